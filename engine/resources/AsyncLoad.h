#pragma once

#include "engine/tasks/Task.h"

#include <functional>
#include <utility>

namespace partida {

// An asynchronous resource load, awaited by a task: the task resumes on a later frame with the
// loaded value (co_await gives the value). The read happens when the load completes.
template <typename T> class AsyncLoad {
  public:
    explicit AsyncLoad(std::function<T()> load) : load_(std::move(load)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle handle) const noexcept {
        Task::FrameAwaiter{}.await_suspend(handle);
    }
    T await_resume() { return load_(); }

  private:
    std::function<T()> load_;
};

} // namespace partida
