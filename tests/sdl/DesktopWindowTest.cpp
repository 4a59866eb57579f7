/*
 * Checks how a desktop window maps its pixels to canvas units, and how SDL events become the
 * game's own events. Push queues hand-made SDL events and returns what the collector makes of
 * them, which can be fewer than went in. The last test needs no window: it compares fingerprints
 * of draw lists, which must agree for equal content and differ for changed content.
 */
#include "backends/sdl/DesktopWindow.h"

#include "backends/sdl/DesktopEvents.h"
#include "backends/sdl/FrameFingerprint.h"
#include "tests/sdl/TestLayout.h"

#include <SDL2/SDL.h>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

namespace partida {
namespace {

// The dummy video driver gives a real SDL window with no display behind it.
class DesktopWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        window_ = DesktopWindow::Open(DesktopWindow::Options{});
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override { ::unsetenv("SDL_VIDEODRIVER"); }

    std::vector<DesktopEvent> Push(std::initializer_list<SDL_Event> events) {
        // Copied by value because the list's elements are const and SDL takes a pointer to a
        // changeable event.
        for (auto event : events)
            SDL_PushEvent(&event);
        std::vector<DesktopEvent> out;
        // A new collector for each call, so a button state it remembers does not carry over; a
        // press and its moves must go into the same Push.
        DesktopEvents(*window_).Collect(out, 0);
        return out;
    }
    // Positions are in window pixels, as SDL reports them; the collector turns them into canvas
    // units.
    static SDL_Event Button(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    static SDL_Event Motion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        return event;
    }
    // SDL marks the key events of a held key with a nonzero repeat.
    static SDL_Event Key(SDL_Keycode key, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.repeat = repeat ? 1 : 0;
        return event;
    }

    std::unique_ptr<DesktopWindow> window_;
};

TEST_F(DesktopWindowTest, OpensPortraitAndScalesTheCanvasToIt) {
    EXPECT_EQ(window_->WindowSize(), (DesktopWindow::Size{450, 800}));
    // The canvas is 1080 units wide, so a 450 pixel window has a scale of about 0.417.
    EXPECT_FLOAT_EQ(window_->Viewport().Scale(), 450.0f / 1080.0f);
    // The window's middle: 225 / 0.417 is 540 and 400 / 0.417 is 960, half of a 1080 by 1920
    // canvas.
    const auto centre = window_->ToCanvas(225, 400);
    EXPECT_NEAR(centre.x, 540, 0.5f);
    EXPECT_NEAR(centre.y, 960, 0.5f);
    const TestLayout layout(PARTIDA_TEST_FIXTURES);
    window_->Draw(layout.Build());
    EXPECT_GT(window_->Drawer().Texts().Size(), 0u);
}

TEST_F(DesktopWindowTest, PointerEventsArriveInCanvasUnitsAndMovesOnlyWhilePressed) {
    // Five events go in and three come out: the motion before the press and the one after the
    // release are dropped.
    const auto events = Push({Motion(10, 10), Button(SDL_MOUSEBUTTONDOWN, 45, 80), Motion(90, 160),
                              Button(SDL_MOUSEBUTTONUP, 90, 160), Motion(0, 0)});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, DesktopEvent::Kind::PointerDown);
    // 45 pixels * 1080 / 450 = 108 units, and in the same way 80 becomes 192 and 90 becomes 216.
    EXPECT_NEAR(events[0].x, 108, 0.5f);
    EXPECT_NEAR(events[0].y, 192, 0.5f);
    EXPECT_EQ(events[1].kind, DesktopEvent::Kind::PointerMove);
    EXPECT_EQ(events[2].kind, DesktopEvent::Kind::PointerUp);
    EXPECT_NEAR(events[2].x, 216, 0.5f);
}

TEST_F(DesktopWindowTest, KeysTextAndCompositionBecomeTheGamesEvents) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL's text field is a fixed array; the two bytes of this letter in UTF-8 and the closing
    // zero fit easily.
    std::strcpy(text.text.text, "ñ");
    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    std::strcpy(editing.edit.text, "ka");
    // The cursor stands after the second letter, at the end of the composition.
    editing.edit.start = 2;
    const auto events =
        Push({Key(SDLK_ESCAPE), Key(SDLK_ESCAPE, true), Key(SDLK_RETURN), Key(SDLK_BACKSPACE),
              Key(SDLK_BACKSPACE, true), Key(SDLK_F11), Key(SDLK_a), text, editing});
    using Kind = DesktopEvent::Kind;
    std::vector<Kind> kinds;
    for (const auto& event : events)
        kinds.push_back(event.kind);
    // Nine events give seven. The repeated Escape is dropped, and so is the plain letter key,
    // since typed letters come as text events instead.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Back, Kind::Confirm, Kind::Erase, Kind::Erase,
                                        Kind::ToggleFullScreen, Kind::Text, Kind::Composition}))
        << "a held Backspace repeats; a held Escape does not";
    // Index 5 is the text and 6 the composition, by the order of kinds checked above.
    EXPECT_EQ(events[5].text, "ñ");
    EXPECT_EQ(events[6].text, "ka");
    EXPECT_EQ(events[6].cursor, 2);
}

TEST(FrameFingerprint, ChangesWithWhatIsShown) {
    const TestLayout layout(PARTIDA_TEST_FIXTURES);
    const auto base = FrameFingerprint::Of(layout.Build());
    // Two lists built separately from the same layout must agree, so the value depends on content
    // and not on the list object.
    EXPECT_EQ(FrameFingerprint::Of(layout.Build()), base);
    DrawList moved = layout.Build();
    // One small image more is enough to change the value.
    moved.Add(TestLayout::Image({0, 0, 10, 10}, Color::White()));
    EXPECT_NE(FrameFingerprint::Of(moved), base);
    // The two texts have the same length and differ in the last letter, so a fingerprint of boxes
    // and sizes alone would not tell them apart.
    const std::vector<TextRun> a{TextRun{"Ana"}};
    const std::vector<TextRun> b{TextRun{"Ane"}};
    DrawList first;
    first.Add(TestLayout::Text({0, 0, 100, 100}, a, 40, HorizontalAlign::Left));
    DrawList second;
    second.Add(TestLayout::Text({0, 0, 100, 100}, b, 40, HorizontalAlign::Left));
    EXPECT_NE(FrameFingerprint::Of(first), FrameFingerprint::Of(second));
}

} // namespace
} // namespace partida
