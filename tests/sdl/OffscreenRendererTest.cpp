/*
 * Renders draw lists into an offscreen target and reads the result back as pixels, draw counts,
 * texture build counts and log lines. The cases cover letterboxing, clipping, texture reuse, a
 * picture that fails to load, and how far commands may be regrouped into batches without changing
 * what is seen. Most use a fresh renderer and layout from the fixture; the size cases create their
 * own outputs. Rendering has to come before sampling, and lists refer to runs and pictures owned
 * elsewhere, so those stay alive across the renders.
 */
#include "backends/sdl/OffscreenRenderer.h"

#include "engine/core/HeadlessPlatform.h"
#include "engine/core/LogCapture.h"
#include "tests/sdl/TestLayout.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace partida {
namespace {

// Alpha is not compared. The default tolerance of 0.04 is about ten steps of an 8-bit channel,
// which leaves room for rounding and blending.
bool Near(Color a, Color b, float tolerance = 0.04f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class OffscreenRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        renderer_ = OffscreenRenderer::Create();
        // A fatal failure in SetUp keeps the test body from running, so the bodies use the
        // renderer without checking it again.
        ASSERT_NE(renderer_, nullptr);
    }
    std::unique_ptr<OffscreenRenderer> renderer_;
    // Lists from Build point into this layout, which lives as long as the test does.
    TestLayout layout_{PARTIDA_TEST_FIXTURES};
};

TEST_F(OffscreenRendererTest, DrawsTheTestLayout) {
    const DrawList list = layout_.Build();
    renderer_->Render(list);
    EXPECT_TRUE(renderer_->SavePng("snapshots/sdl-test-layout.png"));
    const auto& r = *renderer_;
    // The layout's content starts at x 60, so x 20 shows bare background.
    EXPECT_TRUE(Near(r.Pixel(20, 1000), TestLayout::kBackground));
    EXPECT_FALSE(Near(r.Pixel(210, 210), TestLayout::kBackground)) << "the SVG badge";
    // The three samples at y 210 are the centres of the 300-unit tiles: 60 + 150, 390 + 150 and
    // 720 + 150.
    EXPECT_TRUE(Near(r.Pixel(540, 210), Color{0.9f, 0.2f, 0.2f, 1.0f})) << "the tinted picture";
    EXPECT_TRUE(Near(r.Pixel(870, 210), Color{40 / 255.0f, 120 / 255.0f, 230 / 255.0f, 1.0f}));
}

TEST(OffscreenRendererSizes, TheCanvasIsLetterboxedIntoAnyOutputWithItsBackdropInTheBars) {
    const TestLayout layout(PARTIDA_TEST_FIXTURES);
    const DrawList list = layout.Build();
    for (const auto& [width, height] : {std::pair{450, 800}, std::pair{800, 800}}) {
        auto small = OffscreenRenderer::Create(width, height);
        ASSERT_NE(small, nullptr);
        small->Render(list);
        EXPECT_TRUE(small->SavePng("snapshots/sdl-test-layout-" + std::to_string(width) + "x" +
                                   std::to_string(height) + ".png"));
        // Both sizes scale by 800 / 1920, about 0.417, giving a canvas 450 pixels wide. An
        // 800-pixel output therefore has bars of (800 - 450) / 2 = 175, while the 450-pixel one
        // has none.
        const float scale = std::min(width / 1080.0f, height / 1920.0f);
        const int left = (width - static_cast<int>(1080 * scale)) / 2;
        EXPECT_TRUE(Near(small->Pixel(left + 5, height / 2), TestLayout::kBackground));
        // Only an output with side bars has a pixel to sample left of the canvas.
        if (left > 2) {
            EXPECT_TRUE(Near(small->Pixel(left - 2, height / 2), TestLayout::kBackground))
                << "a bar, in the colour of the full-canvas backdrop";
        }
    }

    auto wide = OffscreenRenderer::Create(800, 800);
    ASSERT_NE(wide, nullptr);
    DrawList card;
    // The same full-canvas rectangle and colour as the layout's backdrop, but with rounded
    // corners, which is enough to leave the bars black.
    DrawCommand rounded;
    rounded.rect = Rect{0, 0, 1080, 1920};
    rounded.color = TestLayout::kBackground;
    rounded.cornerRadius = 40.0f;
    card.Add(rounded);
    wide->Render(card);
    EXPECT_TRUE(Near(wide->Pixel(5, 400), Color::Black())) << "only a plain rectangle bleeds";
    EXPECT_TRUE(Near(wide->Pixel(400, 400), TestLayout::kBackground));
}

TEST_F(OffscreenRendererTest, TheLayoutCutsBarsAndClipsTheScrollView) {
    renderer_->Render(layout_.Build());
    const auto& r = *renderer_;
    const Rect bar = TestLayout::kTrackRect;
    const int middleY = static_cast<int>(bar.y + bar.height / 2);
    // The bar is filled to one half, so its edge lies at 60 + 480 = 540; the samples at x 300 and
    // 780 fall on either side.
    EXPECT_TRUE(
        Near(r.Pixel(static_cast<int>(bar.x + bar.width * 0.25f), middleY), TestLayout::kBar));
    EXPECT_TRUE(
        Near(r.Pixel(static_cast<int>(bar.x + bar.width * 0.75f), middleY), TestLayout::kTrack));
    // Two units in from both sides is about 40 from the centre of a corner of radius 30, hence
    // outside the rounding.
    EXPECT_TRUE(Near(r.Pixel(static_cast<int>(bar.x + 2), static_cast<int>(bar.y + 2)),
                     TestLayout::kBackground))
        << "a rounded corner";

    const Rect view = TestLayout::kViewport;
    // Rows reach from x 80 to 1000 and their short captions start at the left, so x 900 meets
    // plain row colour.
    const int rowX = 900;
    EXPECT_TRUE(Near(r.Pixel(rowX, static_cast<int>(view.y + 20)), TestLayout::kRow));
    // Row 0 spans y 430 to 520 and the view starts at 490, so without the clip y 485 would show
    // the row.
    EXPECT_TRUE(Near(r.Pixel(rowX, static_cast<int>(view.y - 5)), TestLayout::kBackground))
        << "the first row is cut at the top of the view";
    // Row 3 spans y 730 to 820 and the view ends at 740, so y 745 would show it too.
    EXPECT_TRUE(
        Near(r.Pixel(rowX, static_cast<int>(view.y + view.height + 5)), TestLayout::kBackground))
        << "the last row is cut at its bottom";
}

TEST_F(OffscreenRendererTest, NestedClipsIntersect) {
    DrawList list;
    DrawCommand clip;
    clip.kind = DrawCommand::Kind::PushClip;
    clip.rect = {100, 100, 400, 400};
    list.Add(clip);
    clip.rect = {300, 300, 400, 400};
    list.Add(clip);
    // White over the whole canvas makes the clip itself visible: only 300 to 500 both ways may
    // turn white.
    list.Add(TestLayout::Image({0, 0, 1080, 1920}, Color::White()));
    DrawCommand pop;
    pop.kind = DrawCommand::Kind::PopClip;
    list.Add(pop);
    // One pop leaves the outer clip from 100 to 500, so this corner box must not appear.
    list.Add(TestLayout::Image({0, 0, 50, 50}, Color::White()));
    list.Add(pop);
    // There are two pushes and three pops; the box drawn after this one shows that drawing is
    // unclipped again.
    list.Add(pop);
    list.Add(TestLayout::Image({1000, 0, 50, 50}, Color::White()));
    renderer_->Render(list);
    const auto& r = *renderer_;
    EXPECT_TRUE(Near(r.Pixel(400, 400), Color::White()));
    EXPECT_TRUE(Near(r.Pixel(200, 200), Color::Black())) << "outside the inner clip";
    EXPECT_TRUE(Near(r.Pixel(600, 600), Color::Black())) << "outside the outer clip";
    EXPECT_TRUE(Near(r.Pixel(20, 20), Color::Black())) << "still inside the outer clip";
    EXPECT_TRUE(Near(r.Pixel(1020, 20), Color::White())) << "an extra pop changes nothing";
}

TEST_F(OffscreenRendererTest, TexturesAreBuiltOncePerInput) {
    DrawList list = layout_.Build();
    renderer_->Render(list);
    const auto& drawer = renderer_->Drawer();
    const auto pictures = drawer.Pictures().Builds();
    const auto texts = drawer.Texts().Builds();
    // Without builds in the first frame, the equal counts after the second would prove nothing.
    EXPECT_GT(pictures, 0u);
    EXPECT_GT(texts, 0u);
    renderer_->Render(list);
    EXPECT_EQ(drawer.Pictures().Builds(), pictures);
    EXPECT_EQ(drawer.Texts().Builds(), texts);

    const std::vector<TextRun> runs{TextRun{"Hola"}};
    DrawCommand label = TestLayout::Text({0, 0, 400, 100}, runs, 40, HorizontalAlign::Left);
    list.Add(label);
    renderer_->Render(list);
    EXPECT_EQ(drawer.Texts().Builds(), texts + 1);
    label.color = Color{1, 0, 0, 0.5f};
    label.opacity = 0.5f;
    // The layout is built again rather than extending the old list, which already holds the label
    // in its first colour.
    DrawList recoloured = layout_.Build();
    recoloured.Add(label);
    renderer_->Render(recoloured);
    EXPECT_EQ(drawer.Texts().Builds(), texts + 1) << "colour and opacity apply at draw time";

    // The layout draws the same badge at 300 units, so the size is the only new input.
    auto bigger = TestLayout::Picture({0, 0, 900, 900}, layout_.Badge(), Color::White());
    recoloured.Add(bigger);
    renderer_->Render(recoloured);
    EXPECT_EQ(drawer.Pictures().Builds(), pictures + 1)
        << "an SVG drawn larger is rasterised again";
}

TEST_F(OffscreenRendererTest, AnUnreadablePictureLogsOnceAndDrawsNothing) {
    // The platform supplies the log that the capture listens to.
    HeadlessPlatform platform(HeadlessPlatform::Options::WithResources(PARTIDA_TEST_FIXTURES));
    LogCapture capture(platform.Logs());
    ::partida::Picture broken("sdl/broken", std::string(PARTIDA_TEST_FIXTURES) + "/sdl/broken.svg",
                              Picture::Format::Svg, 10, 10);
    DrawList list;
    list.Add(TestLayout::Picture({0, 0, 500, 500}, broken, Color::White()));
    renderer_->Render(list);
    // The second render tries the same picture again and must add no further log line.
    renderer_->Render(list);
    EXPECT_TRUE(Near(renderer_->Pixel(250, 250), Color::Black()));
    const auto texts = capture.Texts();
    // Fatal, because the next line reads the first entry.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].starts_with("Picture could not be drawn: sdl/broken")) << texts[0];
}

TEST_F(OffscreenRendererTest, RowsOfPlatePictureAndCaptionGoToSdlInTwoBatches) {
    std::vector<std::vector<TextRun>> captions;
    // The captions are filled before any command is made: growing the outer vector later could
    // move its elements and leave the commands' pointers dangling.
    for (int row = 0; row < 8; ++row)
        captions.push_back({TextRun{"Row " + std::to_string(row)}});
    DrawList list;
    for (int row = 0; row < 8; ++row) {
        // Rows are 150 apart and 140 high, so they do not overlap and the plates can be drawn
        // together ahead of the pictures and captions.
        const float top = 40.0f + 150.0f * static_cast<float>(row);
        auto plate = TestLayout::Image({40, top, 1000, 140}, TestLayout::kRow);
        plate.cornerRadius = 30;
        list.Add(plate);
        list.Add(TestLayout::Picture({60, top + 10, 120, 120}, layout_.Badge(), Color::White()));
        list.Add(TestLayout::Text({220, top, 800, 140}, captions[row], 56, HorizontalAlign::Left));
    }
    renderer_->Render(list);
    EXPECT_EQ(renderer_->Drawer().LastFrame().submitted, 2u)
        << "the plates, then the pictures and captions from one atlas page";
    // The last row starts at 40 + 150 * 7 = 1090; y 1095 is just inside its plate, and (120, 1160)
    // below is the centre of its badge.
    EXPECT_TRUE(Near(renderer_->Pixel(600, 40 + 150 * 7 + 5), TestLayout::kRow))
        << "the last plate, around its caption";
    EXPECT_FALSE(Near(renderer_->Pixel(120, 40 + 150 * 7 + 70), TestLayout::kRow))
        << "the last picture, over its plate";
}

TEST_F(OffscreenRendererTest, WhatOverlapsKeepsItsOrder) {
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    const Color tint{0.2f, 0.9f, 0.2f, 1};
    DrawList list;
    list.Add(TestLayout::Image({0, 0, 600, 600}, red));
    list.Add(TestLayout::Picture({100, 100, 300, 300}, layout_.White(), tint));
    list.Add(TestLayout::Image({300, 300, 200, 200}, blue));
    list.Add(TestLayout::Image({700, 700, 100, 100}, red));
    renderer_->Render(list);
    // This point lies in the red plate, the picture and the blue plate, so it shows whichever was
    // drawn last.
    EXPECT_TRUE(Near(renderer_->Pixel(350, 350), blue)) << "the last plate stays on top";
    EXPECT_TRUE(Near(renderer_->Pixel(200, 200), tint));
    EXPECT_TRUE(Near(renderer_->Pixel(50, 50), red));
    EXPECT_TRUE(Near(renderer_->Pixel(750, 750), red));
    // The batches are the two red plates, the picture, and the blue plate.
    EXPECT_EQ(renderer_->Drawer().LastFrame().submitted, 3u)
        << "the blue plate cannot join the red batch beneath the picture; the far one can";
}

TEST(CanvasViewport, LetterboxesTheCanvas) {
    struct Case {
        int width;
        int height;
        float scale;
        float x;
        float y;
    };
    // At 800x800 the canvas is 1920 * 0.417 = 800 high and 450 wide, so x is 175. At 900x2400 the
    // width limits the scale to 0.833, the canvas is 1600 high, and y is (2400 - 1600) / 2 = 400.
    for (const auto& c : {Case{1080, 1920, 1.0f, 0, 0}, Case{450, 800, 450.0f / 1080, 0, 0},
                          Case{800, 800, 800.0f / 1920, 175, 0}, Case{1080, 2400, 1.0f, 0, 240},
                          Case{900, 2400, 900.0f / 1080, 0, 400}}) {
        const auto viewport = CanvasViewport::Fit(c.width, c.height);
        EXPECT_FLOAT_EQ(viewport.Scale(), c.scale) << c.width << "x" << c.height;
        const Rect canvas = viewport.CanvasPixels();
        // One pixel of tolerance allows the canvas edge to be rounded to whole pixels.
        EXPECT_NEAR(canvas.x, c.x, 1.0f);
        EXPECT_NEAR(canvas.y, c.y, 1.0f);
        // Mapping the canvas centre to pixels and back must return it, whichever side the bars are
        // on.
        const auto back = viewport.ToCanvas(viewport.ToPixels(CanvasViewport::Point{540, 960}));
        EXPECT_NEAR(back.x, 540, 0.01f);
        EXPECT_NEAR(back.y, 960, 0.01f);
    }
}

} // namespace
} // namespace partida
