/*
 * Hands work from other threads to the thread that runs the frames. Expect creates a state shared
 * by the queue and its ticket, Post fills it under the hub's mutex, and DeliverDue takes posted
 * work out under the same mutex. The list of expected states is not guarded by that mutex, so Post
 * never touches it.
 */
#include "engine/frame/CompletionQueue.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace partida {

// Shared by the queue and its ticket states, so a late Post still has a mutex to lock once the
// queue is gone.
struct CompletionQueue::Hub {
    std::mutex mutex;
    std::condition_variable posted;
};

struct CompletionQueue::Ticket::State {
    std::shared_ptr<Hub> hub;
    std::chrono::steady_clock::time_point deadline;
    std::function<void()> work;
    bool posted = false;
};

void CompletionQueue::Ticket::Post(std::function<void()> work) const {
    if (!state_) return;
    {
        const std::lock_guard lock(state_->hub->mutex);
        if (state_->posted) return;
        state_->work = std::move(work);
        state_->posted = true;
    }
    state_->hub->posted.notify_all();
}

CompletionQueue::CompletionQueue(Pacing pacing) : pacing_(pacing), hub_(std::make_shared<Hub>()) {}

CompletionQueue::~CompletionQueue() = default;

CompletionQueue::Ticket CompletionQueue::Expect(std::chrono::milliseconds waitLimit) {
    auto state = std::make_shared<Ticket::State>();
    state->hub = hub_;
    state->deadline = std::chrono::steady_clock::now() + waitLimit;
    expected_.push_back(state);
    return Ticket(std::move(state));
}

void CompletionQueue::DeliverDue() {
    if (expected_.empty()) return;
    // Only what was expected before this frame is due; a completion may expect another.
    const std::size_t due = expected_.size();
    std::vector<std::function<void()>> ready;
    {
        std::unique_lock lock(hub_->mutex);
        if (pacing_ == Pacing::Lockstep) {
            for (std::size_t i = 0; i < due; ++i) {
                const Ticket::State& state = *expected_[i];
                // Deadlines are absolute, so waiting in turn does not add them up: two completions
                // expected together with 100 ms limits hold the frame for about 100 ms, not 200.
                hub_->posted.wait_until(lock, state.deadline, [&state] { return state.posted; });
            }
        }
        // Unposted entries close up in order and stay for the next frame. With A, B and C due and
        // only B posted, A and C move to slots 0 and 1, and slot 2 is erased.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < due; ++i) {
            if (expected_[i]->posted) {
                ready.push_back(std::move(expected_[i]->work));
            } else {
                expected_[kept++] = std::move(expected_[i]);
            }
        }
        expected_.erase(expected_.begin() + static_cast<std::ptrdiff_t>(kept),
                        expected_.begin() + static_cast<std::ptrdiff_t>(due));
    }
    // Runs after the mutex is released, because a completion may call Post, which locks it again.
    for (std::function<void()>& work : ready) {
        if (work) work();
    }
}

} // namespace partida
