/*
 * Drives a horizontal strip of items through a headless scene and checks where items stand after
 * scrolling. The fixture loads the layout and keeps a pointer to the view; the tests then scroll,
 * step frames and read an item's left edge in canvas units. Positions are read after a step, since
 * the scene runs frame by frame.
 */
#include "engine/ui/ScrollView.h"

#include "engine/input/InputRouter.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/DrawList.h"

#include <gtest/gtest.h>
#include <string>

namespace partida {
namespace {

// A strip 600 units wide (240 to 840 on the canvas) of six items 200 units wide.
class ScrollViewTest : public ::testing::Test {
  protected:
    ScrollViewTest()
        : ui(HeadlessPlatform::Options::WithResources(PARTIDA_TEST_FIXTURES "/layouts")) {
        ui.Load("Strip");
        ui.Step();
        strip = ui.Get<ScrollView>("Strip");
    }
    Element& Item(int index) {
        return *ui.Find("Strip/Viewport/Content/Item[" + std::to_string(index) + "]");
    }
    // A canvas position, so it moves with the scroll: with the strip at its end, item 0 stands at
    // 240 - 600 = -360.
    float Left(int index) {
        return Item(index).Transform().CanvasBounds(DrawList::kCanvasHeight).x;
    }

    SceneHarness ui;
    ScrollView* strip = nullptr;
};

TEST_F(ScrollViewTest, AnItemScrolledIntoViewStandsInTheMiddleAsFarAsTheEdgesAllow) {
    struct Case {
        int item;
        float left;
        const char* why;
    };
    // Item 2 spans 400 to 600 in the content. Centring it scrolls by 500 - 300 = 200, so its left
    // edge is 240 + 400 - 200 = 440. Item 5 would need 800, but the content is 1200 wide in a view
    // of 600, so the scroll stops at 600.
    const Case cases[] = {
        {0, 240.0f, "the first item keeps the strip at its start, nothing empty before it"},
        {2, 440.0f, "a middle item is centred: its middle at 540"},
        {5, 640.0f, "the last item keeps the strip at its end"},
    };
    for (const Case& c : cases) {
        strip->ScrollIntoView(Item(c.item), 0.0f);
        ui.Step();
        EXPECT_FLOAT_EQ(Left(c.item), c.left) << c.why;
    }

    // The loop left the strip at its end, so this glide covers the whole range, from -360 to 240.
    strip->ScrollIntoView(Item(0), 0.3f);
    ui.Step(9);
    EXPECT_TRUE(strip->IsGliding());
    EXPECT_GT(Left(0), -360.0f);
    EXPECT_LT(Left(0), 240.0f) << "half way it is on its way";
    ui.StepSeconds(0.2);
    EXPECT_FALSE(strip->IsGliding());
    EXPECT_FLOAT_EQ(Left(0), 240.0f);

    strip->ScrollIntoView(Item(5), 0.3f);
    ui.Step(5);
    // The press lands at x 540, the middle of the strip, while the glide towards item 5 is still
    // running.
    ui.GetScene().Input().PointerDown({540.0f, 960.0f});
    ui.Step();
    EXPECT_FALSE(strip->IsGliding()) << "a finger on the strip stops it";
    const float held = Left(5);
    // Longer than the whole 0.3 second glide, so a glide that went on under the finger would show.
    ui.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Left(5), held);
    ui.GetScene().Input().PointerUp({540.0f, 960.0f});
}

TEST_F(ScrollViewTest, ContentThatFitsStandsInTheMiddleAndStaysThere) {
    // Two active items remain, 400 units in a view of 600, so there is nothing to scroll.
    for (int i = 2; i < 6; ++i)
        Item(i).SetActive(false);
    strip->SetHorizontalNormalizedPosition(0.0f);
    ui.Step();
    EXPECT_FLOAT_EQ(Left(0), 340.0f) << "400 units in 600: 100 on each side";
    strip->ScrollIntoView(Item(1), 0.0f);
    ui.Drag("Strip", -150.0f, 0.0f);
    EXPECT_FLOAT_EQ(Left(0), 340.0f) << "neither scrolling to an item nor a drag moves it";
}

} // namespace
} // namespace partida
