/*
 * Pins the hash and the stored text of drawn phrases, and checks that damaged text is refused.
 * Encode and Decode are compared with literal strings, so a format change made in both at once
 * still fails.
 */
#include "game/content/DrawnPhrasesCodec.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

// The stored form outlives versions: these bytes must read the same in every later build.
TEST(DrawnPhrasesCodecTest, TheStoredFormIsFixed) {
    EXPECT_EQ(DrawnPhrasesCodec::Hash(""), 2166136261u);
    EXPECT_EQ(DrawnPhrasesCodec::Hash("a"), 0xE40C292Cu);
    const DrawnPhrasesCodec::Drawn drawn{{"dare", {}}, {"truth", {1, 0x04030201}}};
    const std::string stored = DrawnPhrasesCodec::Encode(drawn);
    // Each value takes four bytes, lowest first: 1 gives 01 00 00 00 and 0x04030201 gives 01 02 03
    // 04, written together as base64.
    EXPECT_EQ(stored, R"({"truth":"AQAAAAECAwQ="})") << "nothing drawn, nothing kept";
    EXPECT_EQ(DrawnPhrasesCodec::Decode(stored),
              (DrawnPhrasesCodec::Drawn{{"truth", {1, 0x04030201}}}));
    EXPECT_EQ(DrawnPhrasesCodec::Decode("{}"), DrawnPhrasesCodec::Drawn{});
}

TEST(DrawnPhrasesCodecTest, AnythingElseIsUnreadable) {
    // "AQAA" is proper base64 but holds three bytes, less than one value.
    for (const char* stored : {"", "null", "[]", R"({"truth": ["AQAAAA=="]})",
                               R"({"truth": "AQAAAA"})", R"({"truth": "AQAA"})", "{\"truth\":"}) {
        EXPECT_FALSE(DrawnPhrasesCodec::Decode(stored)) << stored;
    }
}

} // namespace
} // namespace partida
