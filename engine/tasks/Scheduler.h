#pragma once

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskOwner.h"
#include "engine/tasks/TaskRef.h"

#include <cstdint>
#include <vector>

namespace partida {

// Runs cooperative tasks, one pass per frame, in the order they were started. A task started
// during a frame waits for a later frame before any of its waits can end.
class Scheduler {
  public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the task's first step now. Without an owner the task lives until it ends.
    TaskRef Start(Task task);
    TaskRef Start(Task task, const TaskOwner& owner);

    // Opens frame `frameIndex` with its duration; call before the frame's per-frame steps.
    void BeginFrame(std::uint64_t frameIndex, float deltaSeconds);
    // Resumes every task whose wait has ended. Call once per frame, after the per-frame steps.
    void ResumeTasks();

    bool IsDone(std::uint32_t slot, std::uint32_t generation) const;
    std::uint64_t FrameIndex() const { return frameIndex_; }
    std::size_t LiveCount() const { return live_; }

    // Used by awaiters.
    void AddWaiter(std::uint32_t targetSlot, std::uint32_t waiterSlot);

  private:
    struct Slot {
        Task::Handle handle;
        TaskOwner::Stamp stamp;
        std::uint32_t generation = 0;
        bool alive = false;
        std::vector<std::uint32_t> waiters;
    };
    struct Entry {
        std::uint32_t slot;
        std::uint32_t generation;
    };

    TaskRef Launch(Task task, TaskOwner::Stamp stamp);
    std::uint32_t AcquireSlot();
    bool WaitEnded(Task::WaitState& wait);
    void Resume(std::uint32_t slot);
    void End(std::uint32_t slot);
    void Compact();

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Entry> order_;
    std::uint64_t frameIndex_ = 0;
    float deltaSeconds_ = 0.0f;
    std::size_t live_ = 0;
    bool inPass_ = false;
};

} // namespace partida
