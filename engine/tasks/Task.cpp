/*
 * Connects co_await to the scheduler. Each await_suspend here writes a fresh wait state into the
 * promise, which Scheduler::WaitEnded later reads; waiting on a TaskRef also registers with the
 * target, so its end can resume the waiter directly. Task owns a coroutine until Release hands it
 * over.
 */
#include "engine/tasks/Task.h"

#include "engine/core/Log.h"
#include "engine/tasks/Scheduler.h"

#include <exception>
#include <string>

namespace partida {

void Task::promise_type::unhandled_exception() noexcept {
    try {
        // Rethrows the current exception to learn its type; on return the coroutine reaches its
        // final suspend point, so the scheduler ends it like a finished task.
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("Task ended by an exception: ") + error.what());
    } catch (...) {
        Log::Error("Task ended by an exception.");
    }
}

void Task::FrameAwaiter::await_suspend(Handle handle) const noexcept {
    auto& promise = handle.promise();
    promise.wait = {};
    promise.wait.kind = WaitState::Kind::Frame;
    // The wait cannot end in this same frame.
    promise.wait.sinceFrame = promise.scheduler->FrameIndex();
}

void Task::SecondsAwaiter::await_suspend(Handle handle) const noexcept {
    auto& promise = handle.promise();
    // The reset also returns elapsed to zero.
    promise.wait = {};
    promise.wait.kind = WaitState::Kind::Seconds;
    promise.wait.sinceFrame = promise.scheduler->FrameIndex();
    promise.wait.seconds = seconds;
}

void Task::UntilAwaiter::await_suspend(Handle handle) {
    auto& promise = handle.promise();
    promise.wait = {};
    promise.wait.kind = WaitState::Kind::Until;
    promise.wait.sinceFrame = promise.scheduler->FrameIndex();
    // await_ready has already tested the condition in this frame; the scheduler tests it again
    // from the next one.
    promise.wait.until = std::move(condition);
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        // The coroutine held so far was never released, so it is destroyed here.
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Task::~Task() {
    // Empty after Release; otherwise the coroutine was never started and its body does not run.
    if (handle_) handle_.destroy();
}

bool TaskRef::Done() const {
    return !scheduler_ || scheduler_->IsDone(slot_, generation_);
}

void TaskRef::await_suspend(Task::Handle handle) const {
    auto& promise = handle.promise();
    promise.wait = {};
    promise.wait.kind = Task::WaitState::Kind::Task;
    promise.wait.targetSlot = slot_;
    promise.wait.targetGeneration = generation_;
    // Needs a non-null scheduler_; the waiter is registered by its own slot index.
    scheduler_->AddWaiter(slot_, promise.slot);
}

} // namespace partida
