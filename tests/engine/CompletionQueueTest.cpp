/*
 * Checks when promised work runs: Expect hands out a ticket with a time limit, Post on it supplies
 * the completion, possibly from another thread, and DeliverDue runs what is due. In lockstep
 * DeliverDue waits for the post up to the limit; in real time it takes only what is there. Pending
 * counts tickets still open.
 */
#include "engine/frame/CompletionQueue.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace partida {
namespace {

using Pacing = CompletionQueue::Pacing;
using namespace std::chrono_literals;

TEST(CompletionQueue, LockstepHoldsTheDueFrameUntilAWorkerHasPosted) {
    CompletionQueue queue(Pacing::Lockstep);
    std::vector<std::string> ran;
    auto ticket = queue.Expect(10s);
    std::thread worker([ticket, &ran] {
        std::this_thread::sleep_for(30ms);
        ticket.Post([&ran] { ran.push_back("fetched"); });
    });
    // The worker posts only after about 30 ms, so this call has to wait for it, well within the 10
    // s limit.
    queue.DeliverDue();
    EXPECT_EQ(ran, std::vector<std::string>{"fetched"}) << "at the first frame, however late";
    EXPECT_EQ(queue.Pending(), 0u);
    worker.join();
}

TEST(CompletionQueue, RealTimeDeliversWhatHasArrivedAndTheRestLater) {
    CompletionQueue queue(Pacing::RealTime);
    std::vector<std::string> ran;
    auto ticket = queue.Expect(10s);
    queue.DeliverDue();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(queue.Pending(), 1u);
    // Joined at once, so the post has surely happened before the next delivery and no sleep is
    // needed.
    std::thread([ticket, &ran] { ticket.Post([&ran] { ran.push_back("late"); }); }).join();
    queue.DeliverDue();
    EXPECT_EQ(ran, std::vector<std::string>{"late"});
}

TEST(CompletionQueue, CompletionsRunInTheOrderExpectedNotTheOrderPosted) {
    CompletionQueue queue(Pacing::Lockstep);
    std::vector<std::string> ran;
    auto first = queue.Expect(1s);
    auto second = queue.Expect(1s);
    second.Post([&ran] { ran.push_back("second"); });
    // A ticket counts once: this second post must leave no trace in the list below.
    second.Post([&ran] { ran.push_back("posted twice"); });
    first.Post([&ran] { ran.push_back("first"); });
    queue.DeliverDue();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST(CompletionQueue, AWorkExpectedByACompletionIsDueAtTheFrameAfter) {
    CompletionQueue queue(Pacing::Lockstep);
    std::vector<std::string> ran;
    queue.Expect(1s).Post([&] {
        ran.push_back("outer");
        // Posted while the outer completion is still running, yet it must wait for the next
        // DeliverDue.
        queue.Expect(1s).Post([&ran] { ran.push_back("inner"); });
    });
    queue.DeliverDue();
    EXPECT_EQ(ran, std::vector<std::string>{"outer"});
    queue.DeliverDue();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST(CompletionQueue, APastLimitLetsTheFrameGoAndAPostAfterTheQueueIsGoneIsDropped) {
    std::vector<std::string> ran;
    auto queue = std::make_unique<CompletionQueue>(Pacing::Lockstep);
    auto never = queue->Expect(20ms);
    queue->DeliverDue();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(queue->Pending(), 1u) << "still delivered if it comes";
    queue.reset();
    // The ticket outlives its queue, so Post must cope with the queue being gone.
    never.Post([&ran] { ran.push_back("too late"); });
    EXPECT_TRUE(ran.empty());
}

} // namespace
} // namespace partida
