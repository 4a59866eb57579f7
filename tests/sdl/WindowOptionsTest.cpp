/*
 * Feeds argument lists to CommandLine::Parse and checks the fields it returns: one list with the
 * window, safe-area and layout options set, one empty, and a series of malformed ones that must
 * end in the Error action.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

TEST(WindowOptions, ParseSizeFullScreenAndSafeArea) {
    const auto line =
        CommandLine::Parse({"--window", "600x1000", "--fullscreen", "--frame-stats", "--safe-area",
                            "0,0,1080,1820.5", "--layout", "Layout/Demo"});
    ASSERT_EQ(line.action, CommandLine::Action::Run) << line.error;
    EXPECT_EQ(line.windowWidth, 600);
    EXPECT_EQ(line.windowHeight, 1000);
    EXPECT_TRUE(line.fullScreen);
    EXPECT_TRUE(line.frameStats);
    EXPECT_EQ(line.layout, "Layout/Demo");
    ASSERT_TRUE(line.safeArea);
    // 1820.5 has an exact float value, so comparing with == is sound and shows that fractions are
    // kept.
    EXPECT_EQ(*line.safeArea, (SafeAreaRect{0, 0, 1080, 1820.5f}));

    // With no arguments, a zero width and an empty safe area stand for options not given.
    const auto plain = CommandLine::Parse({});
    EXPECT_EQ(plain.windowWidth, 0);
    EXPECT_FALSE(plain.fullScreen);
    EXPECT_FALSE(plain.frameStats);
    EXPECT_FALSE(plain.safeArea);

    // Values are rejected for a missing or surplus number, for letters, and for sizes that are too
    // small or zero; the last list gives a flag without its value.
    for (const auto& bad : std::vector<std::vector<std::string>>{{"--window", "450"},
                                                                 {"--window", "450x"},
                                                                 {"--window", "10x10"},
                                                                 {"--window", "450x800x2"},
                                                                 {"--safe-area", "0,0,1080"},
                                                                 {"--safe-area", "0,0,1080,1920,5"},
                                                                 {"--safe-area", "0,0,0,1920"},
                                                                 {"--safe-area", "a,b,c,d"},
                                                                 {"--safe-area"}}) {
        EXPECT_EQ(CommandLine::Parse(bad).action, CommandLine::Action::Error)
            << bad[0] << " " << (bad.size() > 1 ? bad[1] : "");
    }
}

} // namespace
} // namespace partida
