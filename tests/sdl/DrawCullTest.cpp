/*
 * Checks that commands which cannot show are dropped before drawing, first on the cull alone and
 * then through the renderer's counts and the frame fingerprint. The cull is fed commands in list
 * order through one call, which both answers whether a command shows and updates the stack of
 * clips. The later cases render long lists offscreen and compare the counts of culled and
 * submitted work with the rows that fit in the clip.
 */
#include "backends/sdl/DrawCull.h"

#include "backends/sdl/FrameFingerprint.h"
#include "backends/sdl/OffscreenRenderer.h"
#include "tests/sdl/TestLayout.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace partida {
namespace {

DrawCommand Clip(const Rect& rect) {
    DrawCommand push;
    push.kind = DrawCommand::Kind::PushClip;
    push.rect = rect;
    return push;
}

DrawCommand Pop() {
    DrawCommand pop;
    pop.kind = DrawCommand::Kind::PopClip;
    return pop;
}

// The pivot is a fraction of the width: with 1.0, a box from x 0 to 180 turned by 180 degrees
// swings about x 180 and covers 180 to 360.
DrawCommand Turned(const Rect& rect, float degrees, float pivotX) {
    DrawCommand image = TestLayout::Image(rect, Color::White());
    image.rotation = degrees;
    image.pivotX = pivotX;
    return image;
}

TEST(DrawCull, OnlyWhatCanShowInsideTheClipAndTheCanvasIsVisible) {
    // Text commands keep a pointer to these runs, so the vector has to outlive the table of cases.
    const std::vector<TextRun> runs{TextRun{"Hola"}};
    // The clip covers 200 to 600 both ways. A box ending at 150 + 50 = 200 only touches it and
    // counts as hidden. The strip at x 150 turned by 90 degrees stays within 20 units of x 150,
    // short of the clip, although unturned it would reach 250.
    const struct {
        const char* what;
        DrawCommand command;
        bool visible;
    } cases[] = {
        {"inside", TestLayout::Image({300, 300, 50, 50}, Color::White()), true},
        {"straddling the edge", TestLayout::Image({150, 150, 100, 100}, Color::White()), true},
        {"above the clip", TestLayout::Image({300, 100, 50, 50}, Color::White()), false},
        {"ending on the clip's edge", TestLayout::Image({300, 150, 50, 50}, Color::White()), false},
        {"beside the clip", TestLayout::Image({650, 300, 50, 50}, Color::White()), false},
        {"turned about its right end into the clip", Turned({0, 300, 180, 20}, 180.0f, 1.0f), true},
        {"turned about its left end out of the clip", Turned({150, 300, 100, 20}, 90.0f, 0.0f),
         false},
        {"text just past the clip, which may run over its box",
         TestLayout::Text({300, 120, 100, 60}, runs, 40, HorizontalAlign::Left), true},
        {"text far past the clip",
         TestLayout::Text({300, 0, 100, 30}, runs, 20, HorizontalAlign::Left), false},
    };
    for (const auto& c : cases) {
        // A new cull per case keeps one case's clip from narrowing the next.
        DrawCull cull;
        cull.Visible(Clip({200, 200, 400, 400}));
        EXPECT_EQ(cull.Visible(c.command), c.visible) << c.what;
    }
}

TEST(DrawCull, ClipsNestAndAnExtraPopKeepsTheCanvas) {
    DrawCull cull;
    const DrawCommand corner = TestLayout::Image({100, 100, 50, 50}, Color::White());
    const DrawCommand offCanvas = TestLayout::Image({1100, 100, 50, 50}, Color::White());
    EXPECT_TRUE(cull.Visible(corner));
    EXPECT_FALSE(cull.Visible(offCanvas)) << "beyond the canvas";
    cull.Visible(Clip({0, 0, 500, 500}));
    // The two clips leave 300 to 500 both ways, so the box at 350 shows and the one at 600 does
    // not.
    cull.Visible(Clip({300, 300, 500, 500}));
    EXPECT_FALSE(cull.Visible(corner)) << "outside the inner clip";
    EXPECT_TRUE(cull.Visible(TestLayout::Image({350, 350, 10, 10}, Color::White())));
    EXPECT_FALSE(cull.Visible(TestLayout::Image({600, 600, 10, 10}, Color::White())))
        << "inside the inner clip's rectangle but outside the outer one";
    cull.Visible(Pop());
    EXPECT_TRUE(cull.Visible(corner));
    // This pop removes the outer clip; the next one finds no clip left to remove.
    cull.Visible(Pop());
    cull.Visible(Pop());
    EXPECT_FALSE(cull.Visible(offCanvas)) << "the canvas still holds";
    cull.Reset();
    cull.Visible(Clip({0, 0, 0, 0}));
    EXPECT_FALSE(cull.Visible(corner)) << "an empty clip shows nothing";
}

// A long list in a clip, as a scrolled list gives it: a plate and a caption per row.
DrawList LongList(float scrolled, int rows, int redRow = -1) {
    // Static because the returned list points at these runs after the function has ended.
    static const std::vector<TextRun> caption{TextRun{"Row"}};
    DrawList list;
    // The clip covers y 400 to 1200.
    list.Add(Clip({0, 400, 1080, 800}));
    for (int i = 0; i < rows; ++i) {
        // Rows are 120 apart and 100 high. Unscrolled, row 6 starts at 1120 and still shows; row 7
        // starts at 1240, below the clip.
        const Rect row{40, 400 + 120.0f * static_cast<float>(i) - scrolled, 1000, 100};
        const Color colour = i == redRow ? Color{1, 0, 0, 1} : Color{0.2f, 0.3f, 0.7f, 1.0f};
        DrawCommand plate = TestLayout::Image(row, colour);
        plate.cornerRadius = 20;
        list.Add(plate);
        list.Add(TestLayout::Text(row, caption, 40, HorizontalAlign::Left));
    }
    list.Add(Pop());
    return list;
}

TEST(DrawCull, TheRendererSubmitsOnlyTheRowsInView) {
    auto renderer = OffscreenRenderer::Create();
    ASSERT_NE(renderer, nullptr);
    renderer->Render(LongList(0.0f, 1000));
    const auto& counts = renderer->Drawer().LastFrame();
    // 1000 rows of two commands, plus the push and the pop.
    EXPECT_EQ(counts.commands, 2002u);
    // About seven rows show in 800 units; each is a plate and its caption's pieces.
    EXPECT_GT(counts.culled, 1980u);
    EXPECT_LT(counts.submitted, 30u);
    EXPECT_LT(renderer->Drawer().Texts().Size(), 12u) << "no caption laid out out of view";
    const Color inView = renderer->Pixel(500, 450);
    EXPECT_NEAR(inView.b, 0.7f, 0.05f) << "the first row is drawn";
}

TEST(DrawCull, RunsOfRectanglesGoToSdlAsOneBatch) {
    auto renderer = OffscreenRenderer::Create();
    ASSERT_NE(renderer, nullptr);
    DrawList list;
    for (int i = 0; i < 10; ++i) {
        DrawCommand plate = TestLayout::Image({100.0f * static_cast<float>(i), 0, 90, 90},
                                              Color{1.0f, 0.0f, 0.0f, 1.0f});
        // Square and rounded plates alternate, so the single batch also shows that a change of
        // corner radius does not split it.
        plate.cornerRadius = static_cast<float>(i % 2) * 20.0f;
        list.Add(plate);
    }
    renderer->Render(list);
    EXPECT_EQ(renderer->Drawer().LastFrame().submitted, 1u);
    EXPECT_NEAR(renderer->Pixel(45, 45).r, 1.0f, 0.05f);
    EXPECT_NEAR(renderer->Pixel(945, 45).r, 1.0f, 0.05f);
    // The first plate ends at x 90 and the second starts at 100.
    EXPECT_NEAR(renderer->Pixel(95, 45).r, 0.0f, 0.05f) << "between two plates";
}

TEST(DrawCull, AChangeOutOfViewLeavesTheFingerprintAsItIs) {
    const DrawList still = LongList(0.0f, 40);
    // Row 30 starts at 400 + 120 * 30 = 4000, far below the clip's end at 1200; row 1, used next,
    // starts at 520 and is in view.
    EXPECT_EQ(FrameFingerprint::Of(LongList(0.0f, 40, 30)), FrameFingerprint::Of(still))
        << "a row far below the clip turns red: nothing on screen changes";
    EXPECT_NE(FrameFingerprint::Of(LongList(0.0f, 40, 1)), FrameFingerprint::Of(still));
    EXPECT_NE(FrameFingerprint::Of(LongList(10.0f, 40)), FrameFingerprint::Of(still))
        << "scrolling moves what is in view";
}

} // namespace
} // namespace partida
