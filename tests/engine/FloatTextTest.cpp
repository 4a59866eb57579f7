/*
 * Checks the conversion between floats and text both ways. Shortest is compared with std::to_chars
 * over a sweep of bit patterns and some chosen values, the parsers are held to a strict number
 * syntax, and the last test sends values through both.
 */
#include "engine/core/FloatText.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>

namespace partida {
namespace {

std::string StandardShortest(float value) {
    // to_chars writes no terminating zero, so the string is built from the end pointer it returns.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

TEST(FloatText, ShortestMatchesTheStandardLibraryAcrossTheFloats) {
    // Every 20011th bit pattern: each exponent, subnormals, and both signs.
    int compared = 0;
    // The counter has 64 bits because a 32-bit one would wrap round before passing 0xFFFFFFFF and
    // the loop would not end.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 20011) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        if (!std::isfinite(value)) continue;
        ASSERT_EQ(FloatText::Shortest(value), StandardShortest(value)) << "bits " << bits;
        ++compared;
    }
    // The step gives about 214,600 patterns, and the infinities and NaNs skipped are 1 in 128 of
    // them, so some 213,000 remain.
    EXPECT_GT(compared, 200000);
    for (float value : {0.0f, -0.0f, 1.0f, 100.0f, 1e10f, 1.5f, 0.1f, 0.3f, 16777216.0f, 1e-45f,
                        3.4028235e38f, 0.0001f, 123456.7f, 2.0f / 3.0f})
        EXPECT_EQ(FloatText::Shortest(value), StandardShortest(value)) << value;
}

TEST(FloatText, ParsesOnlyPlainFiniteNumbers) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"0", 0.0},
        {"-2.5", -2.5},
        {"12", 12.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"1E-2", 0.01},
        {"2.5e+1", 25.0},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e999", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,5", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatText::ParseDouble(c.text), c.value) << '"' << c.text << '"';
        const auto asFloat = FloatText::ParseFloat(c.text);
        // Both parsers must accept the same texts; the finite values in the table all fit a float.
        EXPECT_EQ(asFloat.has_value(), c.value.has_value()) << '"' << c.text << '"';
    }
    EXPECT_EQ(FloatText::ParseFloat("0.1"), 0.1f) << "rounded once, to float";
    EXPECT_EQ(FloatText::ParseFloat("1e39"), std::nullopt) << "beyond float";
}

TEST(FloatText, ShortestReadsBack) {
    // 7.0e-40f is subnormal, below the smallest normal float of about 1.18e-38.
    for (float value : {0.1f, 1.0f / 3.0f, 7.0e-40f, -123.456f}) {
        EXPECT_EQ(FloatText::ParseFloat(FloatText::Shortest(value)), value);
    }
}

} // namespace
} // namespace partida
