/*
 * Builds small element trees in code and checks where they end up and what is drawn for them.
 * Transforms use a canvas of 1080 by 1920 with y up, while draw placements have y down from the
 * top left, so expected values often need turning over. A change to a transform shows only after
 * ForceLayout or a Step; the draw list needs the Step.
 */
#include "engine/layout/VerticalLayoutGroup.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

class LayoutAndDrawTest : public ::testing::Test {
  protected:
    LayoutAndDrawTest()
        : ui(HeadlessPlatform::Options::WithResources(PARTIDA_TEST_FIXTURES "/layouts")) {}

    // The Image gives the element something to draw, so it appears in the draw list. Without a
    // parent it goes under the scene's root, and the scene keeps it.
    Element& Box(const char* name, Element* parent = nullptr) {
        Element& element =
            ui.GetScene().CreateElement(name, parent ? *parent : ui.GetScene().Root());
        element.AddComponent<Image>();
        return element;
    }
    Rect Drawn(const Element& element) const {
        return element.Transform().DrawPlacement(Scene::kCanvasSize.y).rect;
    }

    SceneHarness ui;
};

TEST_F(LayoutAndDrawTest, RectanglesFollowAnchorsPivotPositionSizeAndScale) {
    struct Case {
        const char* what;
        RectTransform rect;
        Rect drawn; // top left, y down
    };
    // Built member by member so that a case can leave out the scale and the rotation keeps its
    // default.
    auto make = [](Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 pos, Vec2 size,
                   Vec2 scale = {1, 1}) {
        RectTransform t;
        t.anchorMin = anchorMin;
        t.anchorMax = anchorMax;
        t.pivot = pivot;
        t.anchoredPosition = pos;
        t.sizeDelta = size;
        t.scale = scale;
        return t;
    };
    // For the stretched box a size of -100 is added to the anchored span: 1080 - 100 = 980 wide,
    // with 50 on either side. The scaled one is 600 by 200 about (540, 960), so it starts at (240,
    // 860). The strip reaches from 50 to 150 above the bottom edge, and 1920 - 150 = 1770 is its
    // top with y down.
    const Case cases[] = {
        {"top left corner",
         make({0, 1}, {0, 1}, {0, 1}, {100, -200}, {300, 100}),
         {100, 200, 300, 100}},
        {"stretched with margins",
         make({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100}),
         {50, 50, 980, 1820}},
        {"centred and scaled about the pivot",
         make({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100}, {2, 2}),
         {240, 860, 600, 200}},
        {"bottom strip, y up",
         make({0, 0}, {1, 0}, {0.5f, 0}, {0, 50}, {0, 100}),
         {0, 1770, 1080, 100}},
    };
    for (const Case& c : cases) {
        Element& box = Box(c.what);
        box.Transform() = c.rect;
        ui.GetScene().ForceLayout();
        EXPECT_EQ(Drawn(box), c.drawn) << c.what;
        const Vec2 scale = box.Transform().DrawPlacement(Scene::kCanvasSize.y).scale;
        // Size leaves the scale out: for the scaled case it is 300, and 300 * 2 gives the 600
        // drawn.
        EXPECT_EQ(c.drawn.width, box.Transform().Size().x * scale.x) << c.what;
        box.Destroy();
    }
}

TEST_F(LayoutAndDrawTest, ChildrenAreLaidOutInTheirParentAndWorldPositionsRoundTrip) {
    Element& parent = Box("Parent");
    parent.Transform().sizeDelta = {400, 400};
    parent.Transform().rotation = 90.0f;
    Element& child = Box("Child", &parent);
    // With anchors and pivot all at the top right, the child's position is exactly the parent's
    // corner.
    child.Transform().anchorMin = child.Transform().anchorMax = child.Transform().pivot = {1, 1};
    child.Transform().sizeDelta = {100, 50};
    ui.GetScene().ForceLayout();
    // The parent's top right corner, turned a quarter counter-clockwise about the centre.
    const Vec2 corner = child.WorldPosition();
    // The corner lies at (200, 200) from the centre, and a quarter turn counter-clockwise takes it
    // to (-200, 200).
    EXPECT_NEAR(corner.x, 540 - 200, 1e-3);
    EXPECT_NEAR(corner.y, 960 + 200, 1e-3);
    EXPECT_NEAR(child.Transform().DrawPlacement(1920).rotation, -90.0f, 1e-4)
        << "clockwise in the draw list";

    // The parent is still turned, so the position has to be converted into its rotated space and
    // come back out the same.
    child.SetWorldPosition({500, 900});
    ui.GetScene().ForceLayout();
    EXPECT_NEAR(child.WorldPosition().x, 500, 1e-3);
    EXPECT_NEAR(child.WorldPosition().y, 900, 1e-3);
}

TEST_F(LayoutAndDrawTest, AVerticalGroupStacksShownChildrenAndFitsItsHeight) {
    Element& list = ui.GetScene().CreateElement("List", ui.GetScene().Root());
    list.Transform().sizeDelta = {500, 0};
    // The pivot on the top edge keeps the top in place while the fitted height grows downwards.
    list.Transform().pivot = {0.5f, 1.0f};
    list.Transform().anchoredPosition = {0, 500};
    auto& group = list.AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(10);
    group.SetFitContent(true);
    const float heights[] = {100, 50, 80, 70};
    for (float h : heights)
        Box("Row", &list).Transform().sizeDelta = {200, h};
    // Hides the row of height 80.
    list.Child(2).SetActive(false);
    ui.Step();
    EXPECT_EQ(list.Transform().Size().y, 100 + 10 + 50 + 10 + 70) << "the hidden row takes no room";
    const float listTop = Drawn(list).y;
    EXPECT_EQ(Drawn(list.Child(0)).y - listTop, 0);
    EXPECT_EQ(Drawn(list.Child(1)).y - listTop, 110);
    // 100 + 10 + 50 + 10 = 170: the last row closes up as if the hidden one were not there.
    EXPECT_EQ(Drawn(list.Child(3)).y - listTop, 170);
    EXPECT_EQ(Drawn(list.Child(3)).x, Drawn(list).x) << "aligned to the start";
}

TEST_F(LayoutAndDrawTest, TheDrawListFollowsTheTreeWithOpacityAndClips) {
    Element& panel = Box("Panel");
    panel.AddComponent<OpacityGroup>().SetAlpha(0.5f);
    panel.AddComponent<ClipArea>();
    Element& inner = Box("Inner", &panel);
    inner.AddComponent<OpacityGroup>().SetAlpha(0.5f);
    // Has a label but no image, so it adds just the text command.
    Element& caption = ui.GetScene().CreateElement("Caption", inner);
    caption.AddComponent<Label>().SetText("Hola");
    Box("Hidden", &panel).SetActive(false);
    Element& faded = Box("Faded", &panel);
    faded.AddComponent<OpacityGroup>().SetAlpha(0.0f);
    Box("Front");
    ui.Step();

    using K = DrawCommand::Kind;
    const auto& commands = ui.Draws().Commands();
    // Stops the test on a wrong count, since the tables below have six entries and are read by the
    // same index.
    ASSERT_EQ(commands.size(), 6u);
    const K kinds[] = {K::Image, K::PushClip, K::Image, K::Text, K::PopClip, K::Image};
    // Opacity multiplies down the tree: 0.5 * 0.5 = 0.25 for Inner and its caption. Hidden and the
    // fully transparent Faded give no command at all. The entries for the two clip commands are
    // not compared.
    const float opacities[] = {0.5f, 1.0f, 0.25f, 0.25f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i].kind, kinds[i]) << i;
        if (kinds[i] == K::Image || kinds[i] == K::Text) {
            EXPECT_FLOAT_EQ(commands[i].opacity, opacities[i]) << i;
        }
    }
    // The clip is the panel's own rectangle, and it is pushed after the panel's image, so it
    // applies to the children only.
    EXPECT_EQ(commands[1].rect, Drawn(panel));
    ASSERT_NE(commands[3].runs, nullptr);
    EXPECT_EQ(commands[3].runs->front().text, "Hola");
}

} // namespace
} // namespace partida
