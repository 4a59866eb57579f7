#pragma once

#include "engine/frame/CompletionQueue.h"
#include "engine/frame/FrameListener.h"
#include "engine/tasks/Scheduler.h"

#include <cstdint>
#include <vector>

namespace partida {

// Advances the game one frame at a time. The frame's duration is clamped so that a suspended
// program does not jump ahead when it wakes. Each frame starts by running the completions of
// work done elsewhere that are due (see CompletionQueue for the two pacings).
class FrameLoop {
  public:
    static constexpr float kMaxFrameSeconds = 1.0f / 3.0f;
    static constexpr float kFixedFrameSeconds = 1.0f / 60.0f;

    explicit FrameLoop(Scheduler& scheduler,
                       CompletionQueue::Pacing pacing = CompletionQueue::Pacing::Lockstep)
        : scheduler_(scheduler), completions_(pacing) {}

    // Listeners are not owned; call before or between frames, not during one.
    void AddListener(FrameListener& listener);
    void RemoveListener(FrameListener& listener);

    void Step(float deltaSeconds);

    // Duration of the frame being run, or of the last one between frames.
    float DeltaTime() const { return deltaSeconds_; }
    std::uint64_t FrameIndex() const { return frameIndex_; }
    double TotalSeconds() const { return totalSeconds_; }
    Scheduler& Tasks() { return scheduler_; }
    CompletionQueue& Completions() { return completions_; }

  private:
    Scheduler& scheduler_;
    CompletionQueue completions_;
    std::vector<FrameListener*> listeners_;
    float deltaSeconds_ = 0.0f;
    double totalSeconds_ = 0.0;
    std::uint64_t frameIndex_ = 0;
};

} // namespace partida
