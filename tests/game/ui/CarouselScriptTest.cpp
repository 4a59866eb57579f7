/*
 * Plays a four-page carousel with drags and button clicks on a headless scene and compares the
 * current page, the panel's offset and the look of the page buttons. Page numbers start at 1 and
 * buttons at 0, and page n rests at an offset of -(n - 1) widths. A release or click starts an
 * eased move, so tests that check the resting place let it settle first. The script also builds
 * its buttons when enabled and destroys pages and buttons when disabled.
 */
#include "game/ui/CarouselScript.h"

#include "engine/input/InputRouter.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/Image.h"
#include "game/ui/UiComponents.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

// One page's width in canvas units, and so the distance between the resting offsets of
// neighbouring pages.
constexpr float kWidth = 1080.0f;

class CarouselScriptTest : public ::testing::Test {
  protected:
    CarouselScriptTest()
        : ui(HeadlessPlatform::Options::WithResources(PARTIDA_TEST_FIXTURES "/layouts"),
             UiComponents::Register) {
        ui.Load("Carousel");
        ui.Step();
        carousel = ui.Get<CarouselScript>("Intro/Panel");
    }

    float PanelX() const { return ui.Find("Intro/Panel")->Transform().anchoredPosition.x; }
    // Longer than the eased move, which takes about thirty frames; reading PanelX sooner gives a
    // place on the way.
    void Settle() { ui.StepSeconds(1.0); }
    Element& Dot(std::size_t i) const { return ui.Find("Intro/Dots")->Child(i); }

    SceneHarness ui;
    CarouselScript* carousel = nullptr;
};

TEST_F(CarouselScriptTest, EnablingBuildsOneMarkedButtonPerPage) {
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->TotalPages(), 4);
    EXPECT_EQ(carousel->CurrentPage(), 1);
    ASSERT_EQ(ui.Find("Intro/Dots")->ChildCount(), 4u);
    EXPECT_EQ(Dot(0).Transform().scale, (Vec2{1.2f, 1.2f}));
    EXPECT_EQ(Dot(1).Transform().scale, (Vec2{1.0f, 1.0f}));
    EXPECT_EQ(ui.Log().ProblemCount(), 0);
}

// The cases share one carousel and must stay in this order, as each starts on the page where the
// one before ended. They place the threshold between 108 units, which settles back, and 216 units,
// which turns the page.
TEST_F(CarouselScriptTest, ADragChangesThePageOnlyPastTheThreshold) {
    struct Case {
        const char* what;
        float dx; // finger movement; negative is leftward
        int page;
        float x;
    };
    const Case cases[] = {
        {"10 % leftward settles back", -0.1f * kWidth, 1, 0.0f},
        {"20 % leftward goes to the next page", -0.2f * kWidth, 2, -kWidth},
        {"20 % rightward goes back", 0.2f * kWidth, 1, 0.0f},
        {"rightward on the first page settles back", 0.5f * kWidth, 1, 0.0f},
        {"three widths move one page", -3.0f * kWidth, 2, -kWidth},
        {"then the next", -0.5f * kWidth, 3, -2.0f * kWidth},
        {"to the last", -0.5f * kWidth, 4, -3.0f * kWidth},
        {"leftward on the last page settles back", -0.5f * kWidth, 4, -3.0f * kWidth},
    };
    for (const Case& c : cases) {
        // The drag has to start on the page in view, so the path follows the current page, such as
        // "Intro/Panel/Page2" after the second case.
        const std::string page = "Intro/Panel/Page" + std::to_string(carousel->CurrentPage());
        ASSERT_TRUE(ui.Drag(page, c.dx, 0.0f)) << c.what;
        Settle();
        EXPECT_EQ(carousel->CurrentPage(), c.page) << c.what;
        EXPECT_FLOAT_EQ(PanelX(), c.x) << c.what;
    }
}

// The finger stays down throughout, so this is the live offset and not the result of a release.
TEST_F(CarouselScriptTest, TheFingerMovesThePanelByAtMostOneWidth) {
    InputRouter& input = ui.GetScene().Input();
    input.PointerDown({540, 960});
    ui.Step();
    // Half a width per step: the second step reaches -1080 and the other four go on to three
    // widths, where the panel must still stand at -1080.
    for (int i = 1; i <= 6; ++i) {
        input.PointerMove({540.0f - static_cast<float>(i) * kWidth / 2.0f, 960.0f});
        ui.Step();
    }
    EXPECT_FLOAT_EQ(PanelX(), -kWidth);
    // Three widths to the right of the press point gives +1080. The limit counts from where the
    // finger went down, not from the last move.
    input.PointerMove({540.0f + 3.0f * kWidth, 960.0f});
    ui.Step();
    EXPECT_FLOAT_EQ(PanelX(), kWidth);
    EXPECT_FLOAT_EQ(ui.Find("Intro/Panel")->Transform().anchoredPosition.y, 0.0f);
}

TEST_F(CarouselScriptTest, APageButtonMovesThereAndMarksItself) {
    // Index 2 is the third button, so page 3 and an offset of -2160.
    ASSERT_TRUE(ui.Click("Intro/Dots/DotTemplate[2]"));
    Settle();
    EXPECT_EQ(carousel->CurrentPage(), 3);
    EXPECT_FLOAT_EQ(PanelX(), -2.0f * kWidth);
    EXPECT_FLOAT_EQ(ui.Find("Intro/Panel")->Transform().anchoredPosition.y, 0.0f);
    // Checks all four, since the first button was marked at the start and must have lost its
    // colour and size.
    for (std::size_t i = 0; i < 4; ++i) {
        const bool selected = i == 2;
        const Color wanted = selected ? Color{1.0f, 136.0f / 255.0f, 0.0f, 1.0f} : Color::White();
        EXPECT_EQ(Dot(i).GetComponent<Image>()->GetColor(), wanted) << i;
        const Vec2 scale = selected ? Vec2{1.2f, 1.2f} : Vec2{1.0f, 1.0f};
        EXPECT_EQ(Dot(i).Transform().scale, scale) << i;
    }
}

TEST_F(CarouselScriptTest, HideButtonsLastHidesThemOnTheLastPageOnly) {
    Element& dots = *ui.Find("Intro/Dots");
    ui.Click("Intro/Dots/DotTemplate[3]");
    // Checked before the move settles: the buttons go as soon as the last page is chosen.
    EXPECT_FALSE(dots.ActiveSelf());
    Settle();
    ASSERT_TRUE(ui.Drag("Intro/Panel/Page4", 0.5f * kWidth, 0.0f));
    // They are back on release as well, while the panel is still on its way to page 3.
    EXPECT_TRUE(dots.ActiveSelf());
    Settle();
    EXPECT_EQ(carousel->CurrentPage(), 3);
}

TEST_F(CarouselScriptTest, TheEasedMoveEndsAfterAboutThirtyFramesExactlyOnTarget) {
    // Counted before the click, as a baseline that leaves out tasks the scene runs anyway.
    const std::size_t tasksBefore = ui.Platform().Tasks().LiveCount();
    ui.Click("Intro/Dots/DotTemplate[1]"); // the movement's first step runs in this frame
    int frames = 1;
    // Compares exactly on purpose, so a move that only comes close runs to the limit of 100 and
    // fails the range check below.
    while (PanelX() != -kWidth && frames < 100) {
        ui.Step();
        ++frames;
    }
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 31);
    EXPECT_EQ(PanelX(), -kWidth) << "exactly, not nearly";
    // Gives the finished task time to leave the list before it is counted.
    ui.Step(2);
    EXPECT_EQ(ui.Platform().Tasks().LiveCount(), tasksBefore) << "the movement has ended";
    EXPECT_EQ(PanelX(), -kWidth);
}

// The new pages are added while the panel is inactive, because the count is taken when it is
// enabled. The page also starts again at 1.
TEST_F(CarouselScriptTest, ReEnablingCountsThePagesThePanelHoldsThen) {
    Element& panel = *ui.Find("Intro/Panel");
    panel.SetActive(false);
    EXPECT_EQ(panel.ChildCount(), 0u) << "disabling destroys the pages";
    EXPECT_EQ(ui.Find("Intro/Dots")->ChildCount(), 0u) << "and the buttons";
    for (const char* name : {"A", "B", "C"})
        ui.GetScene().CreateElement(name, panel);
    panel.SetActive(true);
    EXPECT_EQ(carousel->TotalPages(), 3);
    EXPECT_EQ(carousel->CurrentPage(), 1);
    EXPECT_EQ(ui.Find("Intro/Dots")->ChildCount(), 3u);
}

} // namespace
} // namespace partida
