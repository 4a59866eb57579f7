/*
 * Checks text helpers that work on UTF-8 strings: lengths in UTF-16 units, steps between
 * user-perceived characters, and case changes. Offsets into a text are bytes throughout, while the
 * UTF-16 helpers translate between those bytes and code units. Malformed bytes appear in each
 * group and must be counted, stepped over or kept, not dropped.
 */
#include "engine/desktop/Graphemes.h"
#include "engine/desktop/TextCase.h"
#include "engine/core/Utf16.h"
#include "engine/desktop/TextCase.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace partida {
namespace {

TEST(Utf16, CountsCodeUnits) {
    EXPECT_EQ(Utf16::Length(""), 0u);
    EXPECT_EQ(Utf16::Length("Ana"), 3u);
    EXPECT_EQ(Utf16::Length("Señor"), 5u);
    EXPECT_EQ(Utf16::Length("\xF0\x9F\x98\x80"), 2u); // an emoji outside the basic plane
    EXPECT_EQ(Utf16::Length("\xFF\xFE"), 2u);         // malformed bytes count one each
    // A takes one unit and one byte, the emoji two units and four bytes, so three units end at
    // byte 5.
    EXPECT_EQ(Utf16::BytesForUnits("A\xF0\x9F\x98\x80"
                                   "b",
                                   3),
              5u);
    // Two units would end between the halves of the surrogate pair, where no byte offset exists.
    // Asking for more units than the text has gives npos too.
    EXPECT_EQ(Utf16::BytesForUnits("A\xF0\x9F\x98\x80", 2), std::string::npos) << "splits a pair";
    EXPECT_EQ(Utf16::BytesForUnits("Ab", 3), std::string::npos);
}

TEST(Graphemes, KeepsEmojiSequencesAndAccentsWhole) {
    // Each text as its user-perceived characters.
    const std::vector<std::vector<std::string>> cases{
        {"A", "n", "a"},
        {"e\u0301", "!"},                                               // a combining accent
        {"\U0001F389", " ", "x"},                                       // a party popper
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"}, // a family (joiners)
        {"\U0001F1EB\U0001F1F7", "\U0001F1EA\U0001F1F8"},               // two flags in a row
        {"\U0001F44D\U0001F3FD", "o"},                                  // a skin tone
        {"\u2764\uFE0F", "1\uFE0F\u20E3"}, // presentation selector, keycap
        {"a", "\xFF", "b"},                // a malformed byte
    };
    for (const auto& parts : cases) {
        std::string text;
        // Byte offsets of the character borders, both ends included: an e with its accent takes
        // three bytes, so that case gives 0, 3, 4.
        std::vector<std::size_t> bounds{0};
        for (const auto& part : parts) {
            text += part;
            bounds.push_back(text.size());
        }
        std::vector<std::size_t> forward{0};
        // Next has to return an offset beyond the one given, or this loop would not end.
        for (std::size_t at = 0; at < text.size();)
            forward.push_back(at = Graphemes::Next(text, at));
        EXPECT_EQ(forward, bounds) << text;
        std::vector<std::size_t> backward{text.size()};
        // Walks from the end and inserts at the front, so the offsets come out ascending like the
        // expected ones.
        for (std::size_t at = text.size(); at > 0;)
            backward.insert(backward.begin(), at = Graphemes::Previous(text, at));
        EXPECT_EQ(backward, bounds) << text;
        // The last byte of the first character. The family takes 25 bytes, so Floor is asked about
        // byte 24 and must go back to 0.
        EXPECT_EQ(Graphemes::Floor(text, bounds[1] - 1), 0u) << "inside the first: its start";
    }
}

TEST(TextCase, MapsEachCharacterToOne) {
    EXPECT_EQ(TextCase::Upper("straße"), "STRAßE") << "sharp s keeps its place and the length";
    EXPECT_EQ(TextCase::Upper("¿qué tal, niño?"), "¿QUÉ TAL, NIÑO?");
    EXPECT_EQ(TextCase::Lower("ÉLÈVE ÇA"), "élève ça");
    // The rest of the text is lowered, not just the first letter raised.
    EXPECT_EQ(TextCase::FirstUpper("hELLO wORLD"), "Hello world");
    EXPECT_EQ(TextCase::FirstUpper("élan"), "Élan");
    EXPECT_EQ(TextCase::FirstUpper(""), "");
    EXPECT_EQ(TextCase::Upper("ok\xFF"), "OK\xFF") << "malformed bytes are kept";
}

} // namespace
} // namespace partida
