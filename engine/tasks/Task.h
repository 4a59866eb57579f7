#pragma once

#include "engine/core/Coroutine.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace partida {

class Scheduler;

// A cooperative task: a coroutine resumed by the frame loop. Create one by calling a function
// that returns Task, then hand it to Scheduler::Start (or a component's StartTask), which runs
// its first step at once. Inside, co_await one of:
//   Task::NextFrame()          resume on the next frame
//   Task::Seconds(s)           resume once s seconds of frame time have accumulated
//   Task::Until(condition)     resume on the first frame the condition holds (tested once a frame;
//                              no wait at all when it already holds). Pass a named lambda when it
//                              captures anything with a destructor: g++ 12 destroys such a
//                              temporary twice inside co_await.
//   a TaskRef                  resume when that task has ended (at once if it already has)
//   an AsyncLoad               resume on a later frame with the loaded value
class Task {
  public:
    struct WaitState {
        enum class Kind : std::uint8_t { None, Frame, Seconds, Until, Task };
        Kind kind = Kind::None;
        std::uint64_t sinceFrame = 0;
        float seconds = 0.0f;
        double elapsed = 0.0;
        std::function<bool()> until;
        std::uint32_t targetSlot = 0;
        std::uint32_t targetGeneration = 0;
    };

    struct promise_type {
        Scheduler* scheduler = nullptr;
        std::uint32_t slot = 0;
        WaitState wait;

        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // Nothing throws across a frame: an escaping exception ends the task with an error line.
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    struct FrameAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle handle) const noexcept;
        void await_resume() const noexcept {}
    };
    struct SecondsAwaiter {
        float seconds;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle handle) const noexcept;
        void await_resume() const noexcept {}
    };
    struct UntilAwaiter {
        std::function<bool()> condition;
        bool await_ready() const { return condition(); }
        void await_suspend(Handle handle);
        void await_resume() const noexcept {}
    };

    static FrameAwaiter NextFrame() { return {}; }
    static SecondsAwaiter Seconds(float seconds) { return {seconds}; }
    static UntilAwaiter Until(std::function<bool()> condition) { return {std::move(condition)}; }

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    // Gives the coroutine to the scheduler; the Task object is empty afterwards.
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    explicit Task(Handle handle) : handle_(handle) {}
    Handle handle_;
};

} // namespace partida
