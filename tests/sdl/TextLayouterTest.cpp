/*
 * Pins down how TextLayouter breaks, shrinks, cuts and aligns text and where it puts the caret,
 * using real fonts but drawing nothing. Each test builds runs and passes them to Lay, which makes
 * a plain command, lets the test adjust it and returns the layout to inspect. Fonts differ in
 * their exact widths, so the expectations are mostly bounds, comparisons between two layouts or a
 * pixel of tolerance.
 */
#include "backends/sdl/TextLayouter.h"

#include "backends/sdl/FontCache.h"
#include "backends/sdl/SdlLibrary.h"
#include "tests/sdl/TestLayout.h"

#include <functional>
#include <gtest/gtest.h>

namespace partida {
namespace {

class TextLayouterTest : public ::testing::Test {
  protected:
    // Starts from size 40 at scale 1, aligned to the top left, so pixelSize can be compared with
    // 40 directly. `adjust` runs last and can override any of this.
    TextLayout Lay(const std::vector<TextRun>& runs, float width, float height,
                   const std::function<void(DrawCommand&)>& adjust = {}) {
        DrawCommand command =
            TestLayout::Text(Rect{0, 0, width, height}, runs, 40, HorizontalAlign::Left);
        command.verticalAlign = VerticalAlign::Top;
        if (adjust) adjust(command);
        return layouter_.Layout(command, 1.0f, width, height);
    }
    // The right edge of the widest line, or 0 for a layout without pieces.
    static float Right(const TextLayout& layout) {
        float right = 0;
        for (const auto& piece : layout.pieces)
            right = std::max(right, piece.x + piece.width);
        return right;
    }

    // Declared first so that it starts before the fonts are opened and is torn down after them.
    std::unique_ptr<SdlLibrary> library_ = SdlLibrary::Start(SdlLibrary::Video::None);
    FontCache fonts_{FontFiles::Find()};
    TextLayouter layouter_{fonts_};
};

TEST_F(TextLayouterTest, EveryCharacterOfTheFiveLanguagesHasAGlyph) {
    for (const auto face : {FontFace::Body, FontFace::Title}) {
        for (const auto& phrase : TestLayout::Phrases()) {
            for (const bool bold : {false, true}) {
                // The added signs and accented letters are checked in both faces and weights, even
                // where no phrase happens to use them.
                const std::vector<TextRun> runs{TextRun{phrase + " «¿¡ÀÉÎÕÜŸÇÑßœæ€»", bold}};
                const auto layout = Lay(runs, 600, 900, [&](DrawCommand& c) { c.font = face; });
                EXPECT_EQ(layout.missingGlyphs, 0) << phrase;
            }
        }
        const std::vector<TextRun> han{TextRun{"好"}};
        EXPECT_EQ(Lay(han, 600, 100, [&](DrawCommand& c) { c.font = face; }).missingGlyphs, 0)
            << "from a fallback font";
    }
}

TEST_F(TextLayouterTest, WrapsAtSpacesAndBreaksWordsWiderThanTheBox) {
    const std::vector<TextRun> words{TextRun{"uno dos tres cuatro cinco seis"}};
    const auto wide = Lay(words, 2000, 400);
    EXPECT_EQ(wide.lineCount, 1);
    const auto narrow = Lay(words, 200, 400);
    EXPECT_GE(narrow.lineCount, 3);
    EXPECT_LE(Right(narrow), 201.0f) << "shaping a whole line may differ by a pixel";
    EXPECT_TRUE(narrow.fits);

    // The box is 2000 high, so it is the broken word and not the height that makes `fits` false.
    const std::vector<TextRun> longWord{TextRun{"Donaudampfschifffahrtsgesellschaft"}};
    const auto broken = Lay(longWord, 150, 2000);
    EXPECT_GE(broken.lineCount, 3);
    EXPECT_LE(Right(broken), 151.0f);
    EXPECT_FALSE(broken.fits) << "a broken word counts as not fitting, so shrinking comes first";

    const auto unwrapped = Lay(words, 200, 400, [](DrawCommand& c) { c.wrap = false; });
    EXPECT_EQ(unwrapped.lineCount, 1);
    EXPECT_FALSE(unwrapped.fits);

    // The empty line between the two breaks counts as well: "one", "two", "" and "four".
    const std::vector<TextRun> lines{TextRun{"one\ntwo\n\nfour"}};
    EXPECT_EQ(Lay(lines, 2000, 400).lineCount, 4);
}

TEST_F(TextLayouterTest, AOneLineTextThatDoesNotFitIsCutWithAnEllipsis) {
    // Joins the pieces back into the text as it would be seen, so that it can be compared with the
    // name.
    auto shown = [](const TextLayout& layout) {
        std::string text;
        for (const auto& piece : layout.pieces)
            text += piece.text;
        return text;
    };
    const std::vector<TextRun> name{TextRun{"Maximiliane Fox"}};
    // Returns an adjuster for a single line with an ellipsis. A minimum of 0 turns shrinking off,
    // so the cut can be tested alone.
    auto cut = [](float minimum) {
        return [minimum](DrawCommand& c) {
            c.wrap = false;
            c.ellipsis = true;
            c.minFontSize = minimum;
        };
    };
    const auto roomy = Lay(name, 2000, 100, cut(0));
    EXPECT_EQ(shown(roomy), "Maximiliane Fox") << "a text that fits is left whole";

    const auto narrow = Lay(name, 180, 100, cut(0));
    EXPECT_EQ(narrow.lineCount, 1);
    EXPECT_TRUE(narrow.fits);
    EXPECT_LE(Right(narrow), 181.0f);
    const std::string text = shown(narrow);
    ASSERT_TRUE(text.ends_with("…")) << text;
    // The ellipsis takes three bytes in UTF-8; without them the rest has to be the start of the
    // name.
    EXPECT_TRUE(std::string("Maximiliane Fox").starts_with(text.substr(0, text.size() - 3)));
    // More than six bytes means that at least four of the name stay beside the three of the
    // ellipsis.
    EXPECT_GT(text.size(), 6u) << "as much of the name as fits stays";
    EXPECT_EQ(narrow.pixelSize, 40);

    const auto shrunk = Lay(name, 180, 100, cut(30));
    EXPECT_EQ(shrunk.pixelSize, 30) << "shrinking comes first, the cut after";
    // At 30 pixels the letters are narrower than at 40, so more of the name fits into the same
    // 180.
    EXPECT_GT(shown(shrunk).size(), text.size());

    const std::vector<TextRun> accents{TextRun{"Éléonore Çağlar"}};
    const std::string accented = shown(Lay(accents, 150, 100, cut(0)));
    EXPECT_TRUE(accented.ends_with("…"));
    EXPECT_TRUE(std::string("Éléonore Çağlar").starts_with(accented.substr(0, accented.size() - 3)))
        << "cut between whole characters: " << accented;

    const auto wrapped = Lay(name, 180, 400, [](DrawCommand& c) { c.ellipsis = true; });
    EXPECT_GE(wrapped.lineCount, 2) << "a wrapping text is never cut";
}

TEST_F(TextLayouterTest, FrenchPunctuationStaysWithItsWord) {
    const std::vector<TextRun> runs{TextRun{"aaaa bbbb cccc dddd eeee ffff gggg :"}};
    // Tries 83 widths from 120 to 694, so that the line end falls at many places in the text, the
    // gap before the colon among them.
    for (float width = 120; width < 700; width += 7) {
        const auto layout = Lay(runs, width, 2000);
        for (const auto& piece : layout.pieces) {
            EXPECT_FALSE(piece.text.starts_with(":")) << "width " << width;
        }
    }
}

TEST_F(TextLayouterTest, ShrinksToFitDownToTheMinimumSize) {
    const std::vector<TextRun> runs{TextRun{"Wer würfelt, überquert die Straße"}};
    auto shrink = [](DrawCommand& c) { c.minFontSize = 10; };
    const auto fitted = Lay(runs, 300, 50, shrink);
    EXPECT_LT(fitted.pixelSize, 40);
    EXPECT_GE(fitted.pixelSize, 10);
    EXPECT_TRUE(fitted.fits);
    EXPECT_FALSE(Lay(runs, 300, 50, [](DrawCommand& c) { c.minFontSize = 10; }).pieces.empty());

    auto floor = [](DrawCommand& c) { c.minFontSize = 30; };
    // The text still does not fit at 30, and the size goes no lower; the same box went below 40
    // with a minimum of 10.
    EXPECT_EQ(Lay(runs, 300, 50, floor).pixelSize, 30) << "stops at the minimum";
    EXPECT_EQ(Lay(runs, 300, 50).pixelSize, 40) << "no minimum, no shrinking";
    EXPECT_EQ(Lay(runs, 3000, 500, shrink).pixelSize, 40) << "fits already";

    // The second run asks for 80 in a box 40 high, so the line has to shrink. Both runs scale
    // together, which keeps "big" taller than "small ".
    const std::vector<TextRun> sized{TextRun{"small "}, TextRun{"big", false, false, {}, 80}};
    const auto both = Lay(sized, 200, 40, shrink);
    ASSERT_EQ(both.pieces.size(), 2u);
    EXPECT_GT(both.pieces[1].height, both.pieces[0].height) << "a run's own size shrinks along";
}

TEST_F(TextLayouterTest, AlignsLinesAndBlocks) {
    const std::vector<TextRun> runs{TextRun{"Hola"}};
    const auto left = Lay(runs, 500, 300);
    const auto right = Lay(runs, 500, 300, [](DrawCommand& c) {
        c.horizontalAlign = HorizontalAlign::Right;
        c.verticalAlign = VerticalAlign::Bottom;
    });
    const auto centre = Lay(runs, 500, 300, [](DrawCommand& c) {
        c.horizontalAlign = HorizontalAlign::Center;
        c.verticalAlign = VerticalAlign::Middle;
    });
    ASSERT_EQ(left.pieces.size(), 1u);
    const auto& l = left.pieces[0];
    EXPECT_FLOAT_EQ(l.x, 0.0f);
    // Flush right means that the piece ends at the box's edge, 500; centred, it leaves half of the
    // remaining width on each side.
    EXPECT_NEAR(right.pieces[0].x + l.width, 500.0f, 0.5f);
    EXPECT_NEAR(centre.pieces[0].x, (500.0f - l.width) / 2.0f, 0.5f);
    EXPECT_FLOAT_EQ(l.y, 0.0f);
    // Bottom lies below middle and middle below top, whose y is 0, so the order holds whatever the
    // line height.
    EXPECT_GT(right.pieces[0].y, centre.pieces[0].y);
    EXPECT_GT(centre.pieces[0].y, 0.0f);
}

TEST_F(TextLayouterTest, PlacesTheCaretByByte) {
    const std::vector<TextRun> runs{TextRun{"Begoña"}};
    // Measures a prefix by laying it out alone; the caret after that prefix should stand at its
    // right edge, give or take a pixel of rounding.
    const auto widthOf = [&](const std::string& text) {
        const std::vector<TextRun> prefix{TextRun{text}};
        return Lay(prefix, 900, 100).pieces.at(0).width;
    };
    auto caretAt = [&](int byte) {
        return Lay(runs, 900, 100, [&](DrawCommand& c) { c.caretByte = byte; });
    };
    // "Begoña" has seven bytes: B, e, g and o are 0 to 3, ñ takes 4 and 5, and a is 6. So 4 is
    // before ñ, 6 after it, 7 the end, and 5 falls inside ñ and goes back to 4. An offset past the
    // end, such as 99, stops at the end.
    EXPECT_FLOAT_EQ(caretAt(0).caretX, 0.0f);
    EXPECT_NEAR(caretAt(4).caretX, widthOf("Bego"), 1.0f);
    EXPECT_NEAR(caretAt(7).caretX, widthOf("Begoña"), 1.0f) << "after the two bytes of ñ";
    EXPECT_NEAR(caretAt(6).caretX, widthOf("Begoñ"), 1.0f);
    EXPECT_NEAR(caretAt(5).caretX, widthOf("Bego"), 1.0f) << "inside ñ snaps before it";
    EXPECT_NEAR(caretAt(99).caretX, widthOf("Begoña"), 1.0f);
    EXPECT_FALSE(Lay(runs, 900, 100).hasCaret);

    const std::vector<TextRun> empty{TextRun{""}};
    // An empty text has no piece to measure, yet its caret needs a place and a height: centred in
    // 900 it stands at 450.
    const auto centred = Lay(empty, 900, 100, [](DrawCommand& c) {
        c.caretByte = 0;
        c.horizontalAlign = HorizontalAlign::Center;
    });
    EXPECT_TRUE(centred.hasCaret);
    EXPECT_FLOAT_EQ(centred.caretX, 450.0f);
    EXPECT_GT(centred.caretHeight, 30.0f);

    const std::vector<TextRun> twoLines{TextRun{"ab\ncd"}};
    // Byte 3 is the "c", just after the line break at byte 2, so the caret belongs at the start of
    // the second line and not at the end of the first.
    const auto second = Lay(twoLines, 900, 300, [](DrawCommand& c) { c.caretByte = 3; });
    EXPECT_FLOAT_EQ(second.caretX, 0.0f);
    EXPECT_GT(second.caretY, 30.0f);
}

} // namespace
} // namespace partida
