/*
 * Runs small coroutines on the scheduler, steps the frames by hand and compares what the tasks
 * recorded with the frame it happened on. Start runs a task up to its first wait; after that, each
 * step raises the frame index by one and resumes the tasks that are due. The tests go through
 * waits for time, frames, conditions and other tasks, then through owners that end their tasks,
 * exceptions and the order of resuming.
 */
#include "engine/tasks/Scheduler.h"

#include "engine/core/HeadlessPlatform.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace partida {
namespace {

// An event reads as "tick@3", the label and the frame index at that moment. The tasks hold the
// recorder by reference, so it must live as long as they may still resume.
struct Recorder {
    Scheduler& scheduler;
    std::vector<std::string> events;
    std::uint64_t Frame() const { return scheduler.FrameIndex(); }
    void Mark(const std::string& what) { events.push_back(what + "@" + std::to_string(Frame())); }
};

class SchedulerTest : public ::testing::Test {
  protected:
    void Step(int frames, float dt) {
        for (int i = 0; i < frames; ++i)
            loop.Step(dt);
    }
    // Declared before the loop and the recorder, which both keep a reference to it.
    Scheduler scheduler;
    FrameLoop loop{scheduler};
    Recorder rec{scheduler, {}};
};

Task WaitSeconds(Recorder& rec, float seconds) {
    rec.Mark("start");
    co_await Task::Seconds(seconds);
    rec.Mark("resumed");
}

struct SecondsCase {
    float wait;
    float frame;
    std::uint64_t resumeFrame;
};

TEST_F(SchedulerTest, SecondsWaitsResumeOnTheFrameTheTimeIsReached) {
    // Sixty float additions of 1/60 need not give exactly 1, so the fourth row also checks that
    // rounding does not push the resume to frame 61.
    const std::vector<SecondsCase> cases = {
        {0.05f, 0.02f, 3}, // 0.06 s accumulated on the 3rd frame, not 0.04 on the 2nd
        {0.05f, 0.05f, 1}, // exactly reached
        {0.0f, 0.02f, 1},  // a zero wait still yields one frame
        {1.0f, 1.0f / 60, 60},
        {0.5f, 1.0f, 1}, // a long frame is clamped to 1/3 s: 0.333 then 0.666
    };
    for (const SecondsCase& c : cases) {
        // A scheduler of its own starts each case at frame 0, so the expected frame numbers do not
        // depend on earlier cases.
        Scheduler local;
        FrameLoop frames(local);
        Recorder r{local, {}};
        local.Start(WaitSeconds(r, c.wait));
        // The second event is "resumed", which ends the loop. The limit of 200 lets a wait that
        // does not end fail the test instead of hanging it; the longest case needs 60 frames.
        for (int i = 0; i < 200 && r.events.size() < 2; ++i)
            frames.Step(c.frame);
        const std::uint64_t expected = c.frame > FrameLoop::kMaxFrameSeconds ? 2 : c.resumeFrame;
        ASSERT_EQ(r.events.size(), 2u) << "wait " << c.wait;
        EXPECT_EQ(r.events[1], "resumed@" + std::to_string(expected)) << "wait " << c.wait;
    }
}

Task NextFrames(Recorder& rec, int count) {
    for (int i = 0; i < count; ++i) {
        co_await Task::NextFrame();
        rec.Mark("tick");
    }
}

TEST_F(SchedulerTest, FirstStepRunsAtStartAndNextFrameResumesOncePerFrame) {
    scheduler.Start(NextFrames(rec, 3));
    // The task has already run inside Start, but it stopped at its first wait before marking
    // anything.
    EXPECT_TRUE(rec.events.empty());
    Step(5, 0.02f);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"tick@1", "tick@2", "tick@3"}));
    EXPECT_EQ(scheduler.LiveCount(), 0u);
}

// The flag is taken by reference, so the condition sees the test change it while the task is
// waiting.
Task WaitFlag(Recorder& rec, const bool& flag) {
    co_await Task::Until([&] { return flag; });
    rec.Mark("until");
}

TEST_F(SchedulerTest, UntilResumesOnTheFirstFrameItsConditionHolds) {
    bool flag = false;
    scheduler.Start(WaitFlag(rec, flag));
    Step(3, 0.02f);
    EXPECT_TRUE(rec.events.empty());
    flag = true;
    Step(1, 0.02f);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"until@4"}));

    Recorder already{scheduler, {}};
    scheduler.Start(WaitFlag(already, flag));
    // No frame is stepped here: the condition holds already, so the task runs to its end inside
    // Start, still on frame 4.
    EXPECT_EQ(already.events, (std::vector<std::string>{"until@4"})) << "no wait when it holds";
}

Task Child(Recorder& rec) {
    co_await Task::NextFrame();
    co_await Task::NextFrame();
    rec.Mark("child done");
}

Task Parent(Recorder& rec) {
    // The child starts on frame 0 and ends on frame 2. The parent resumes within that same frame,
    // and waiting again for the ended child costs no further frame.
    TaskRef child = rec.scheduler.Start(Child(rec));
    co_await child;
    rec.Mark("parent resumed");
    co_await child;
    rec.Mark("ended child awaited at once");
}

TEST_F(SchedulerTest, WaitingForATaskResumesWhenItEnds) {
    scheduler.Start(Parent(rec));
    Step(3, 0.02f);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"child done@2", "parent resumed@2",
                                                    "ended child awaited at once@2"}));
}

class Owner : public TaskOwner {};

TEST_F(SchedulerTest, AnInvalidatedOwnerEndsItsTasksForGood) {
    Owner owner;
    scheduler.Start(NextFrames(rec, 10), owner);
    Step(2, 0.02f);
    // This ends the tasks started so far, not the owner, which can be given new ones straight
    // away.
    owner.InvalidateTasks(); // the element was hidden
    Step(3, 0.02f);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"tick@1", "tick@2"}));
    EXPECT_EQ(scheduler.LiveCount(), 0u);

    scheduler.Start(NextFrames(rec, 1), owner); // shown again: new tasks run
    Step(1, 0.02f);
    // Two frames before the owner was invalidated, three after it and one more make 6.
    EXPECT_EQ(rec.events.back(), "tick@6");
}

TEST_F(SchedulerTest, ADestroyedOwnerEndsItsTasksAndWakesTheirWaiters) {
    auto owner = std::make_unique<Owner>();
    TaskRef child = scheduler.Start(NextFrames(rec, 100), *owner);
    // The task takes the reference to its target by value, so it keeps its own copy across the
    // wait.
    auto waiter = [](Recorder& r, TaskRef target) -> Task {
        co_await target;
        r.Mark("woken");
    };
    scheduler.Start(waiter(rec, child));
    Step(1, 0.02f);
    // The owner goes between frames 1 and 2, so the waiter is woken on frame 2, long before the
    // child's 100 ticks are done.
    owner.reset();
    Step(1, 0.02f);
    EXPECT_TRUE(child.Done());
    EXPECT_EQ(rec.events.back(), "woken@2");
}

Task Throws(Recorder& rec) {
    co_await Task::NextFrame();
    rec.Mark("before");
    throw std::runtime_error("boom");
}

TEST(SchedulerErrors, AnExceptionEndsOnlyItsTaskWithAnErrorLine) {
    HeadlessPlatform platform({});
    LogCapture capture(platform.Logs());
    // The platform's own scheduler is used because the error line is looked for in that platform's
    // log.
    Recorder rec{platform.Tasks(), {}};
    platform.Tasks().Start(Throws(rec));
    // The task throws on the first frame; the second shows that the loop goes on after it.
    platform.StepFrames(2);
    EXPECT_EQ(capture.Count("Task ended by an exception: boom"), 1);
    EXPECT_EQ(platform.Tasks().LiveCount(), 0u);
}

// The name is taken by value on purpose: the string made from the literal is gone once Start has
// returned, while the task reads it a frame later.
Task Named(Recorder& rec, std::string name) {
    co_await Task::NextFrame();
    rec.events.push_back(name);
}

TEST_F(SchedulerTest, TasksResumeInStartOrderAndTheFrameDurationIsClamped) {
    for (const char* name : {"a", "b", "c"})
        scheduler.Start(Named(rec, name));
    // One step of 5 seconds counts as the longest allowed frame, and all three tasks resume within
    // it.
    Step(1, 5.0f);
    EXPECT_FLOAT_EQ(loop.DeltaTime(), FrameLoop::kMaxFrameSeconds);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"a", "b", "c"}));
}

} // namespace
} // namespace partida
