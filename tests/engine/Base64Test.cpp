/*
 * Checks Base64 encoding and decoding against fixed pairs, and that the decoder turns down
 * malformed text with an empty optional.
 */
#include "engine/core/Base64.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    // Converting a char to std::uint8_t keeps the byte, so "\xFB" becomes 0xFB even where char is
    // signed.
    return {text.begin(), text.end()};
}

TEST(Base64, MatchesTheRfcVectorsBothWays) {
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF", "+/8="},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), Bytes(plain)) << encoded;
    }
}

TEST(Base64, RefusesWhatIsNotCanonical) {
    // Covers wrong padding, text after padding, foreign characters and leftover bits: in "Zh=="
    // the h is 33, binary 100001, whose low four bits belong to no byte and must be zero, as in
    // "Zg==".
    for (const char* text :
         {"Zg=", "Zg", "Z===", "====", "Zg==Zg==", "Zm9v\n", "Zm-v", "Zh==", "Zm9=", "Zg=a"}) {
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
    }
}

} // namespace
} // namespace partida
