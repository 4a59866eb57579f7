#include "engine/core/Utf16.h"
#include "engine/desktop/TextCase.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

TEST(Utf16, CountsCodeUnits) {
    EXPECT_EQ(Utf16::Length(""), 0u);
    EXPECT_EQ(Utf16::Length("Ana"), 3u);
    EXPECT_EQ(Utf16::Length("Señor"), 5u);
    EXPECT_EQ(Utf16::Length("\xF0\x9F\x98\x80"), 2u); // an emoji outside the basic plane
    EXPECT_EQ(Utf16::Length("\xFF\xFE"), 2u);         // malformed bytes count one each
    EXPECT_EQ(Utf16::BytesForUnits("A\xF0\x9F\x98\x80"
                                   "b",
                                   3),
              5u);
    EXPECT_EQ(Utf16::BytesForUnits("A\xF0\x9F\x98\x80", 2), std::string::npos) << "splits a pair";
    EXPECT_EQ(Utf16::BytesForUnits("Ab", 3), std::string::npos);
}

TEST(TextCase, MapsEachCharacterToOne) {
    EXPECT_EQ(TextCase::Upper("straße"), "STRAßE") << "sharp s keeps its place and the length";
    EXPECT_EQ(TextCase::Upper("¿qué tal, niño?"), "¿QUÉ TAL, NIÑO?");
    EXPECT_EQ(TextCase::Lower("ÉLÈVE ÇA"), "élève ça");
    EXPECT_EQ(TextCase::FirstUpper("hELLO wORLD"), "Hello world");
    EXPECT_EQ(TextCase::FirstUpper("élan"), "Élan");
    EXPECT_EQ(TextCase::FirstUpper(""), "");
    EXPECT_EQ(TextCase::Upper("ok\xFF"), "OK\xFF") << "malformed bytes are kept";
}

} // namespace
} // namespace partida
