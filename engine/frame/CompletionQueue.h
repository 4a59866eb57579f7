#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>

namespace partida {

// Work finished away from the main thread (a worker, a platform callback), handed to the main
// thread at the start of a frame. Each completion is announced on the main thread with Expect
// and is due at the next frame. Real-time pacing delivers whatever has arrived by then;
// lockstep pacing (headless runs, tests) holds that frame until every due completion has
// arrived or its wait limit has passed, so a run replays frame for frame however busy the
// machine is. Of the completions that have arrived, each frame runs them in the order they were
// expected.
class CompletionQueue {
  public:
    enum class Pacing { RealTime, Lockstep };

    // Where one expected completion is posted: once, from any thread. Posting again, or after
    // the queue is gone, does nothing.
    class Ticket {
      public:
        void Post(std::function<void()> work) const;

      private:
        friend class CompletionQueue;
        struct State;
        explicit Ticket(std::shared_ptr<State> state) : state_(std::move(state)) {}
        std::shared_ptr<State> state_;
    };

    explicit CompletionQueue(Pacing pacing);
    ~CompletionQueue();
    CompletionQueue(const CompletionQueue&) = delete;
    CompletionQueue& operator=(const CompletionQueue&) = delete;

    // Main thread. `waitLimit` bounds how long a lockstep frame waits for it, counted from now.
    Ticket Expect(std::chrono::milliseconds waitLimit);
    // Main thread, at the start of a frame: runs the completions due.
    void DeliverDue();
    // Expected and not run yet.
    std::size_t Pending() const { return expected_.size(); }

  private:
    struct Hub;

    Pacing pacing_;
    std::shared_ptr<Hub> hub_;
    std::deque<std::shared_ptr<Ticket::State>> expected_;
};

} // namespace partida
