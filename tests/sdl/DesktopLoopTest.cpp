/*
 * Runs the desktop loop on a real SDL window with the dummy driver and a scripted game, and checks
 * when it steps, draws, waits and stops. The fake game records what the loop hands it and reports
 * fields that tests set as its frame, motion and focused field. Run takes a condition that ends
 * it, and the totals tell how often the loop drew, stepped or woke. Input is put into SDL's own
 * queue.
 */
#include "backends/sdl/DesktopLoop.h"

#include "tests/sdl/TestLayout.h"

#include <SDL2/SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>

namespace partida {
namespace {

// A game without logic: tests write its public fields to steer the loop and read them back to see
// what arrived.
class FakeGame final : public DesktopLoop::Game {
  public:
    void Input(const DesktopEvent& event) override { inputs.push_back(event.kind); }
    void Step(float, int width, int height) override {
        ++steps;
        pixels = {width, height};
        // The image is as wide as the step count, so no two steps give the same frame. While this
        // is off the frame stays as it was.
        if (changing) {
            frame.Clear();
            frame.Add(TestLayout::Image({0, 0, static_cast<float>(steps), 10}, Color::White()));
        }
    }
    const DrawList& Frame() const override { return frame; }
    bool Moving() const override { return moving; }
    std::optional<Rect> FocusedField() const override { return field; }

    DrawList frame;
    bool moving = false;
    bool changing = false;
    int steps = 0;
    DesktopWindow::Size pixels;
    std::optional<Rect> field;
    std::vector<DesktopEvent::Kind> inputs;
};

class DesktopLoopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        // SDL picks its video driver when the window opens, so the variable must be set before
        // this.
        window_ = DesktopWindow::Open(DesktopWindow::Options{});
        ASSERT_NE(window_, nullptr);
        // Opening the window queues events of its own, which would otherwise count as input or
        // wake the loop.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { ::unsetenv("SDL_VIDEODRIVER"); }
    DesktopLoop Loop() {
        DesktopLoop::Options options;
        // A short wait, so that a test needing several idle wakes ends within milliseconds.
        options.idleWaitMilliseconds = 5;
        return DesktopLoop(*window_, game_, options);
    }

    std::unique_ptr<DesktopWindow> window_;
    FakeGame game_;
};

// The frame never changes and no input comes, so four wakes must not lead to a second draw. The
// step limit of 6 leaves room for the steps around the start.
TEST_F(DesktopLoopTest, AStillScreenIsDrawnOnceAndThenSleeps) {
    auto loop = Loop();
    loop.Run([&] { return loop.Totals().wakes >= 4; });
    EXPECT_EQ(loop.Totals().draws, 1u);
    EXPECT_LE(loop.Totals().steps, 6u) << "one step per wake, no spinning";
    EXPECT_EQ(game_.pixels, (DesktopWindow::Size{450, 800}));
}

TEST_F(DesktopLoopTest, MovingFramesAreDrawnWhenTheyChange) {
    game_.moving = true;
    auto loop = Loop();
    loop.Run([&] { return game_.steps >= 5; });
    EXPECT_EQ(loop.Totals().draws, 1u) << "moving, but nothing new to show";
    // A moving game is stepped without the idle wait, so no wake is counted.
    EXPECT_EQ(loop.Totals().wakes, 0u);

    game_.changing = true;
    // A second loop starts with totals of its own, while the game's step count goes on from the
    // first run; hence 10 and not 5.
    auto changing = Loop();
    changing.Run([&] { return game_.steps >= 10; });
    EXPECT_EQ(changing.Totals().draws, changing.Totals().steps);
}

TEST_F(DesktopLoopTest, TheHiddenWindowIsShownFirstAndItsFirstFrameDrawnOnItsExpose) {
    ASSERT_FALSE(window_->Shown());
    DesktopLoop::Options options;
    // Ten minutes, far longer than the test takes, so the first draw can only be due to the expose
    // event.
    options.exposeWaitMilliseconds = 600000;
    DesktopLoop loop(*window_, game_, options);
    bool exposed = false;
    // The condition also plays the desktop's part: once the window is shown it queues a single
    // expose event, then waits for the draw.
    loop.Run([&] {
        if (window_->Shown() && !exposed) {
            EXPECT_EQ(loop.Totals().draws, 0u) << "nothing drawn before the window shows";
            SDL_Event expose{};
            expose.type = SDL_WINDOWEVENT;
            expose.window.event = SDL_WINDOWEVENT_EXPOSED;
            expose.window.windowID = window_->Id();
            SDL_PushEvent(&expose);
            exposed = true;
        }
        return loop.Totals().draws >= 1;
    });
    EXPECT_TRUE(exposed);
    EXPECT_EQ(loop.Totals().draws, 1u);
}

TEST_F(DesktopLoopTest, InputReachesTheGameAndClosingEndsTheRun) {
    // The whole sequence is queued before the loop exists. The quit event comes last, so that the
    // press and the key are handled first.
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&down);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    auto loop = Loop();
    // No condition is given, so only the quit event ends this call.
    loop.Run();
    // The quit itself is not passed on to the game.
    EXPECT_EQ(game_.inputs, (std::vector<DesktopEvent::Kind>{DesktopEvent::Kind::PointerDown,
                                                             DesktopEvent::Kind::Back}));
}

TEST_F(DesktopLoopTest, TextInputIsOnOnlyWhileAFieldHasTheFocus) {
    auto loop = Loop();
    game_.field = Rect{100, 100, 600, 120};
    loop.Run([&] { return game_.steps >= 1; });
    EXPECT_TRUE(SDL_IsTextInputActive());
    game_.field.reset();
    // The same loop runs again, so it has to notice that the field it saw before is gone and turn
    // text input off.
    loop.Run([&] { return game_.steps >= 2; });
    EXPECT_FALSE(SDL_IsTextInputActive());
}

} // namespace
} // namespace partida
