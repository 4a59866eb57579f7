/*
 * Checks the height a text needs at a given width by comparing measurements with each other, since
 * exact heights depend on the font.
 */
#include "backends/sdl/SdlTextMeasurer.h"

#include "tests/sdl/TestLayout.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

TEST(SdlTextMeasurer, ATextIsAsTallAsItsLinesAtItsFullSize) {
    const auto measurer = SdlTextMeasurer::Create();
    ASSERT_NE(measurer, nullptr);
    const std::vector<TextRun> runs{
        TextRun{TestLayout::Phrases()[2] + " " + TestLayout::Phrases()[3]}};
    // The box is too low for the text and a smaller font is allowed, yet neither may reduce the
    // measured height.
    DrawCommand text = TestLayout::Text(Rect{0, 0, 800, 100}, runs, 46, HorizontalAlign::Left);
    text.minFontSize = 20;
    // So wide that nothing wraps, which gives the height of one line.
    const float line = measurer->Height(text, 100000.0f);
    EXPECT_GT(line, 46.0f) << "one line is a little taller than the font size";
    EXPECT_LT(line, 46.0f * 1.6f);
    const float wide = measurer->Height(text, 800.0f);
    const float narrow = measurer->Height(text, 400.0f);
    EXPECT_GE(wide, 3 * line - 1.0f) << "wrapped to its width, not shrunk into a box";
    EXPECT_GT(narrow, 1.5f * wide);
    text.lineSpacing = 1.5f;
    EXPECT_GT(measurer->Height(text, 800.0f), wide * 1.3f);
}

} // namespace
} // namespace partida
