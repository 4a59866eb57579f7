#pragma once

#include "engine/tasks/Task.h"

#include <cstdint>

namespace partida {

// Names a started task. Awaiting it resumes the awaiting task when this one has ended (finished,
// or stopped because its owner went away).
class TaskRef {
  public:
    TaskRef() = default;
    TaskRef(Scheduler* scheduler, std::uint32_t slot, std::uint32_t generation)
        : scheduler_(scheduler), slot_(slot), generation_(generation) {}

    bool Done() const;

    bool await_ready() const { return Done(); }
    void await_suspend(Task::Handle handle) const;
    void await_resume() const noexcept {}

  private:
    Scheduler* scheduler_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace partida
