/*
 * Checks the hex colour parser against a table of accepted and rejected strings, naming the input
 * when a row fails.
 */
#include "game/ui/Utils.h"

#include <gtest/gtest.h>
#include <vector>

namespace partida {
namespace {

TEST(Utils, ColorFromHexaReadsSixOrEightHexDigits) {
    struct Case {
        const char* hexa;
        Color color;
    };
    // Each channel is its byte over 255, so BE reads as 190 / 255, and six digits leave alpha at
    // 1. Zero, five, seven and ten digits are refused alike.
    const std::vector<Case> cases = {
        {"#FFBE1B", {1.0f, 190 / 255.0f, 27 / 255.0f, 1.0f}},
        {"#ff0000", {1.0f, 0.0f, 0.0f, 1.0f}},
        {"#00FF0080", {0.0f, 1.0f, 0.0f, 128 / 255.0f}},
        {"#000000FF", {0.0f, 0.0f, 0.0f, 1.0f}},
        {"#aBcDeF00", {0xAB / 255.0f, 0xCD / 255.0f, 0xEF / 255.0f, 0.0f}},
        // Anything else reads as opaque white.
        {"", Color::White()},
        {"#", Color::White()},
        {"FFBE1B", Color::White()},
        {"#FFBE1", Color::White()},
        {"#FFBE1BA", Color::White()},
        {"#FFBE1G", Color::White()},
        {"#FFBE1B ", Color::White()},
        {"#FFBE1B00FF", Color::White()},
        {"red", Color::White()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utils::colorFromHexa(c.hexa), c.color) << c.hexa;
}

} // namespace
} // namespace partida
