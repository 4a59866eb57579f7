/*
 * Draws text with real fonts into an offscreen frame and judges the result by reading pixels back.
 * The fixture's own layouter answers questions about pieces and widths, while the renderer draws a
 * DrawList that starts with a grey background image. The pixel helpers scan rectangles of the last
 * frame, so Render has to run before them, and the rectangles they scan must match where the
 * labels were put. The tests cover emoji colours, the baseline under accented capitals and the
 * reuse of built text when a label is squeezed.
 */
#include "backends/sdl/OffscreenRenderer.h"
#include "backends/sdl/TextLayouter.h"
#include "engine/core/HeadlessPlatform.h"
#include "engine/core/LogCapture.h"
#include "tests/sdl/TestLayout.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace partida {
namespace {

// At 0.2 in each channel the background stays under both pixel thresholds, 0.4 for OwnColour and
// 0.6 for LowestInk, so it never counts as ink.
constexpr Color kGrey{0.2f, 0.2f, 0.2f, 1.0f};

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Red text over grey never lights green or blue; an emoji in its own colours does.
bool OwnColour(Color c) {
    // Blending red over kGrey leaves green and blue between 0 and 0.2, so soft glyph edges stay
    // below 0.4 too.
    return std::max(c.g, c.b) > 0.4f;
}

// Real fonts, a layouter for the pieces and an offscreen renderer for the pixels, with the log
// captured.
class TextDrawingTest : public ::testing::Test {
  protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can use renderer_
    // without checking it.
    void SetUp() override {
        renderer_ = OffscreenRenderer::Create();
        ASSERT_NE(renderer_, nullptr);
    }
    TextLayout Lay(const std::vector<TextRun>& runs, float size = 60) {
        const DrawCommand command =
            TestLayout::Text(Rect{0, 0, 900, 120}, runs, size, HorizontalAlign::Left);
        return layouter_.Layout(command, 1.0f, 900, 120);
    }
    // A piece without a font is what these tests take for an emoji; pieces of ordinary text carry
    // one.
    static int EmojiPieces(const TextLayout& layout) {
        return static_cast<int>(std::count_if(layout.pieces.begin(), layout.pieces.end(),
                                              [](const auto& piece) { return !piece.font; }));
    }
    // Pixels of a rectangle of the last frame that red text cannot have made.
    int OwnColourPixels(const Rect& rect) const {
        int count = 0;
        // The far edges are exclusive, so a 900 x 120 rectangle reads 900 columns and 120 rows.
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x)
                count += OwnColour(renderer_->Pixel(x, y)) ? 1 : 0;
        }
        return count;
    }
    // The lowest row of a rectangle holding a bright pixel (the baseline of capitals).
    int LowestInk(const Rect& rect) const {
        // Scans upwards from the bottom row and stops at the first hit. It looks at the red
        // channel alone, so the text has to be drawn in a colour with strong red. The result is a
        // row of the frame, not of the rectangle, and -1 means no ink.
        for (int y = static_cast<int>(rect.y + rect.height) - 1; y >= static_cast<int>(rect.y);
             --y) {
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x)
                if (renderer_->Pixel(x, y).r > 0.6f) return y;
        }
        return -1;
    }

    HeadlessPlatform platform_{HeadlessPlatform::Options::WithResources(PARTIDA_TEST_FIXTURES)};
    LogCapture log_{platform_.Logs()};
    std::unique_ptr<OffscreenRenderer> renderer_;
    // Members are built in this order and destroyed in reverse, so the library starts before the
    // fonts are opened and outlasts both the fonts and the layouter.
    std::unique_ptr<SdlLibrary> library_ = SdlLibrary::Start(SdlLibrary::Video::None);
    FontCache fonts_{FontFiles::Find()};
    TextLayouter layouter_{fonts_};
};

TEST_F(TextDrawingTest, EmojiInNamesDrawInColourAsOneGlyphEach) {
    struct Name {
        std::string text;
        std::string emoji;
    };
    const std::vector<Name> names{
        {"Ana \U0001F389", "\U0001F389"},
        {"Fam \U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466",
         "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"},
        {"L\u00E9a \U0001F1EB\U0001F1F7", "\U0001F1EB\U0001F1F7"},
        {"Bo \U0001F44D\U0001F3FD", "\U0001F44D\U0001F3FD"},
        {"Sol \u2605\u266B\u2713", ""},
    };
    const std::vector<TextRun> one{TextRun{"\U0001F389"}};
    // The width of a single emoji at size 60 is the yardstick for the joined sequences below. A
    // family or a flag that fell apart into its parts would come out wider than this.
    const int glyph = Lay(one).pieces.at(0).width;
    ASSERT_GT(glyph, 40) << "the colour emoji font (fonts-noto-color-emoji) is installed";

    std::vector<std::vector<TextRun>> runs;
    for (const auto& name : names)
        runs.push_back({TextRun{name.text}});
    DrawList list;
    list.Add(TestLayout::Image(Rect{0, 0, 1080, 1920}, kGrey));
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto layout = Lay(runs[i]);
        const auto emoji = std::find_if(layout.pieces.begin(), layout.pieces.end(),
                                        [](const auto& piece) { return !piece.font; });
        if (names[i].emoji.empty()) {
            EXPECT_EQ(EmojiPieces(layout), 0) << "symbols stay text: " << names[i].text;
        } else {
            // Has to be fatal: with no emoji piece the iterator is the end of the vector and the
            // next two lines would dereference it.
            ASSERT_EQ(EmojiPieces(layout), 1) << names[i].text;
            EXPECT_EQ(emoji->text, names[i].emoji);
            EXPECT_EQ(emoji->width, glyph) << "shaped to one glyph: " << names[i].text;
        }
        EXPECT_EQ(layout.missingGlyphs, 0) << names[i].text;
        // Rows start at 100, 250, 400, 550 and 700 and are 120 high, so 30 empty pixels separate
        // them and one name's emoji cannot be counted for another.
        auto label = TestLayout::Text(Rect{60, 100 + 150.0f * i, 900, 120}, runs[i], 60,
                                      HorizontalAlign::Left);
        label.color = kRed;
        list.Add(label);
    }
    renderer_->Render(list);
    EXPECT_TRUE(renderer_->SavePng("snapshots/sdl-emoji-names.png"));
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The same rectangle as the label's above; change both together.
        const int own = OwnColourPixels(Rect{60, 100 + 150.0f * i, 900, 120});
        if (names[i].emoji.empty()) {
            EXPECT_EQ(own, 0) << names[i].text;
        } else {
            EXPECT_GT(own, 400) << "the emoji keeps its colours under red text: " << names[i].text;
        }
    }
    EXPECT_EQ(log_.ProblemCount(), 0) << ::testing::PrintToString(log_.Texts());
}

TEST_F(TextDrawingTest, CapitalAccentsDoNotMoveTheBaseline) {
    // The title face's capital accents reach above its ascent.
    std::vector<std::vector<TextRun>> words{
        {TextRun{"AMI"}}, {TextRun{"ÄMI"}}, {TextRun{"ÉTÉ"}}, {TextRun{"ÑAN"}}};
    DrawList list;
    list.Add(TestLayout::Image(Rect{0, 0, 1080, 1920}, kGrey));
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The labels start at x 60, 310, 560 and 810 and are 240 wide, which leaves 10 pixels
        // between them and ends at 1050, inside the 1080 canvas.
        auto label = TestLayout::Text(Rect{60 + 250.0f * i, 200, 240, 120}, words[i], 64,
                                      HorizontalAlign::Left);
        label.font = FontFace::Title;
        list.Add(label);
    }
    renderer_->Render(list);
    // None of the words has a letter that goes below the baseline, so the lowest ink is the
    // baseline. The scan covers rows 100 to 399, wider than the label's 200 to 319, so that a word
    // pushed down is still found.
    const int baseline = LowestInk(Rect{60, 100, 240, 300});
    ASSERT_GT(baseline, 200);
    for (std::size_t i = 1; i < words.size(); ++i) {
        EXPECT_EQ(LowestInk(Rect{60 + 250.0f * i, 100, 240, 300}), baseline) << words[i][0].text;
    }
}

TEST_F(TextDrawingTest, AScaledLabelKeepsItsLinesAndIsDrawnSqueezed) {
    const std::vector<TextRun> hint{TextRun{"Tap to flip"}};
    const Rect box{200, 400, 600, 100};
    DrawList list;
    list.Add(TestLayout::Image(Rect{0, 0, 1080, 1920}, kGrey));
    list.Add(TestLayout::Text(box, hint, 60, HorizontalAlign::Center));
    renderer_->Render(list);
    const auto& texts = renderer_->Drawer().Texts();
    // Copies the count now, to be compared after the second frame.
    const auto builds = texts.Builds();

    // Halfway through turning over: a fifth as wide, a little taller, about its centre.
    DrawCommand turning = TestLayout::Text(box, hint, 60, HorizontalAlign::Center);
    turning.scaleX = 0.2f;
    turning.scaleY = 1.06f;
    // The box spans 200 to 800 and 400 to 500. The squeezed one starts at x 440, is 120 wide, and
    // runs from y 397 to 503, so both share the centre (500, 450).
    turning.rect = Rect{box.x + box.width * 0.4f, box.y - 3, box.width * 0.2f, box.height * 1.06f};
    list = DrawList{};
    list.Add(TestLayout::Image(Rect{0, 0, 1080, 1920}, kGrey));
    list.Add(turning);
    renderer_->Render(list);
    EXPECT_EQ(texts.Builds(), builds) << "the same lines at the same size, only drawn narrower";
    // The strip from x 200 to 438 stops two pixels short of the squeezed box. Text still drawn at
    // full width would leave ink here and the result would not be -1.
    EXPECT_EQ(LowestInk(Rect{box.x, box.y - 20, box.width * 0.4f - 2, 140}), -1);
    EXPECT_GT(LowestInk(Rect{turning.rect.x, box.y - 20, turning.rect.width, 140}), 0);
}

} // namespace
} // namespace partida
