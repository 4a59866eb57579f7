/*
 * Tests small interface helpers on a headless scene: scrolling to an item, clearing children,
 * fitting a panel to the safe area and writing localized text. Some tests load a fixture layout
 * and others build their elements by hand. The language and game state are static, so the fixture
 * sets them before each test and resets the state after it. Layout results are mostly read after a
 * stepped frame.
 */
#include "engine/testing/SceneHarness.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "game/startup/GameManager.h"
#include "game/startup/GameState.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/SafeArea.h"
#include "game/ui/UiComponents.h"
#include "game/ui/Utils.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

class UiUtilitiesTest : public ::testing::Test {
  protected:
    UiUtilitiesTest()
        : ui(HeadlessPlatform::Options::WithResources(PARTIDA_TEST_FIXTURES "/layouts"),
             UiComponents::Register) {
        // Runs after the harness is built but before a test loads its layout, so bound texts find
        // a known state and language.
        GameState::Reset();
        GameManager::lang = "en_US";
    }
    ~UiUtilitiesTest() override { GameState::Reset(); }

    SceneHarness ui;
};

TEST_F(UiUtilitiesTest, SnapToPutsTheItemAtTheScrollViewsOrigin) {
    ui.Load("Snap");
    auto* strip = ui.Get<ScrollView>("Strip");
    ASSERT_NE(strip, nullptr);
    Utils::SnapTo(*strip, *ui.Find("Strip/Viewport/Content/Item"));
    // The content's own position is right at once; the world positions below are compared only
    // after a frame.
    EXPECT_EQ(ui.Find("Strip/Viewport/Content")->Transform().LocalPosition(), (Vec2{0.0f, 300.0f}));
    ui.Step();
    const Element& item = *ui.Find("Strip/Viewport/Content/Item");
    // The item ends on the strip's own position, which is the aim; the 300 above is just the shift
    // this layout needs for it.
    EXPECT_EQ(item.WorldPosition(), ui.Find("Strip")->WorldPosition());
}

TEST_F(UiUtilitiesTest, ClearChildrenRemovesEverythingBelowButKeepsTheElement) {
    ui.Load("Snap");
    Element& content = *ui.Find("Strip/Viewport/Content");
    Utils::ClearChildren(content);
    EXPECT_EQ(content.ChildCount(), 0u);
    // Clearing an element that is already empty must do nothing.
    Utils::ClearChildren(content);
    // The same address shows that the element itself was kept and not replaced.
    EXPECT_EQ(ui.Find("Strip/Viewport/Content"), &content);
    ui.Step();
}

// Anchors are fractions of the screen: the area's edges divided by 1000 here. A height of 900 from
// 0 gives a top anchor of 0.9.
TEST_F(UiUtilitiesTest, SafeAreaFitsThePanelAndRefitsWhenTheAreaChanges) {
    ui.GetScene().SetScreenSize({1000.0f, 1000.0f});
    ui.Platform().Device().SetSafeArea({0.0f, 0.0f, 1000.0f, 900.0f});
    Element& panel = ui.GetScene().CreateElement("Panel", ui.GetScene().Root());
    // The canvas is set before the first step, since without one the component only logs a
    // problem, as the next test shows.
    panel.AddComponent<SafeArea>().canvas = ui.GetScene().Root().GetComponent<Canvas>();
    ui.Step();
    EXPECT_EQ(panel.Transform().anchorMin, (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(panel.Transform().anchorMax, (Vec2{1.0f, 0.9f}));

    ui.Platform().Device().SetOrientation(ScreenOrientation::LandscapeLeft);
    // The left edge is 50 / 1000 = 0.05 and the right edge is (50 + 900) / 1000 = 0.95.
    ui.Platform().Device().SetSafeArea({50.0f, 0.0f, 900.0f, 1000.0f});
    ui.Step();
    EXPECT_EQ(panel.Transform().anchorMin, (Vec2{0.05f, 0.0f})) << "re-fitted in the same frame";
    EXPECT_EQ(panel.Transform().anchorMax, (Vec2{0.95f, 1.0f}));
}

TEST_F(UiUtilitiesTest, ASafeAreaWithoutCanvasSaysSoOnce) {
    Element& panel = ui.GetScene().CreateElement("Panel", ui.GetScene().Root());
    panel.AddComponent<SafeArea>();
    ui.Step();
    // A changed area gives the component a reason to fit again, so a count of 1 afterwards shows
    // that the complaint is not repeated.
    ui.Platform().Device().SetSafeArea({0.0f, 0.0f, 10.0f, 10.0f});
    ui.Step();
    EXPECT_EQ(ui.Log().ProblemCount(), 1);
    // The anchors stay in the middle: without a canvas nothing is fitted.
    EXPECT_EQ(panel.Transform().anchorMax, (Vec2{0.5f, 0.5f}));
}

TEST_F(UiUtilitiesTest, LocalizedTextWritesTheStyledTextIntoBothLabels) {
    ui.Load("Popups");
    auto* bound = ui.Get<LocalizedText>("Popups/Bound");
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(ui.TextOf("Popups/Bound"), "") << "a bound label never refreshes by itself";
    struct Case {
        const char* key;
        const char* shown;
    };
    // Both label components sit on the same element, so one SetKey has to reach both. An unknown
    // key shows three stars in place of an empty label.
    for (const Case& c :
         {Case{"hello", "Hello world"}, Case{"street", "Straße"}, Case{"missing", "***"}}) {
        bound->SetKey(c.key);
        EXPECT_EQ(ui.Get<Label>("Popups/Bound")->Text(), c.shown) << c.key;
        EXPECT_EQ(ui.Get<RichLabel>("Popups/Bound")->ShownText(), c.shown) << c.key;
    }
}

} // namespace
} // namespace partida
