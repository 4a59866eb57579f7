/*
 * Pins the stored text form of string arrays, 32-bit integer arrays and flags, so that a change of
 * format fails a comparison. The tests either write with the codec and look at the raw string in
 * the test world's preferences, or plant a raw string and read it back through the codec. A value
 * that cannot be read gives an empty array and one log line, so both are checked together;
 * malformed bytes in names also log the line but are read as replacement characters. Loops that
 * compare log lines clear the log before each case.
 */
#include "game/model/StoredArrayCodec.h"

#include "GameTestSupport.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

using gametest::GameWorld;
using Strings = std::vector<std::string>;
using Ints = std::vector<std::int32_t>;

class StoredArrayCodecTest : public ::testing::Test {
  protected:
    // Declared before prefs, whose initialiser reaches into it: members are built in declaration
    // order.
    GameWorld world;
    PreferenceStore& prefs = world.platform.Prefs();
};

// The stored text is base64 of a marker byte 3 and one length byte per string, then "|" and the
// strings run together. "AwMC" decodes to 3, 3, 2, so "AnaBo" splits into "Ana" and "Bo". Lengths
// count UTF-16 code units and not bytes: "AwAD" gives "Zoë" length 3 although its UTF-8 takes four
// bytes. Since the lengths do the splitting, a "|" inside a name needs no escape.
TEST_F(StoredArrayCodecTest, StringArraysAreStoredInTheirExactFormAndReadBack) {
    const std::string outsideBmp = "\xF0\x9F\x98\x80"; // one character, two code units
    struct Case {
        Strings strings;
        std::string stored;
    };
    const std::vector<Case> cases = {
        {{"Ana", "Bo"}, "AwMC|AnaBo"}, {{}, "Aw==|"},
        {{"A|na", "|"}, "AwQB|A|na|"}, {{outsideBmp + "x"}, "AwM=|" + outsideBmp + "x"},
        {{"", "Zoë"}, "AwAD|Zoë"},     {{std::string(255, 'a')}, "A/8=|" + std::string(255, 'a')},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(StoredArrayCodec::SetStringArray("k", c.strings));
        EXPECT_EQ(prefs.GetString("k"), c.stored);
        EXPECT_EQ(StoredArrayCodec::GetStringArray("k"), c.strings) << c.stored;
    }
    EXPECT_EQ(world.log.ProblemCount(), 0);
}

// One unfit entry refuses the whole array, even after acceptable ones, and the key keeps its
// earlier value. The limit of 255 is the most that a single length byte can hold.
TEST_F(StoredArrayCodecTest, RefusedStringsLeaveTheOldValue) {
    ASSERT_TRUE(StoredArrayCodec::SetStringArray("names", Strings{"Ana"}));
    struct Case {
        std::vector<std::optional<std::string>> strings;
        std::string line;
    };
    const std::vector<Case> cases = {
        {{std::string(256, 'a')},
         "Strings cannot be longer than 255 characters when setting names"},
        // 128 characters outside the basic plane are 256 code units.
        {{std::string(),
          [] {
              std::string s;
              for (int i = 0; i < 128; ++i)
                  s += "\xF0\x9F\x98\x80";
              return s;
          }()},
         "Strings cannot be longer than 255 characters when setting names"},
        {{"Bo", std::nullopt}, "Can't save null entries in the string array when setting names"},
    };
    for (const Case& c : cases) {
        world.log.Clear();
        EXPECT_FALSE(StoredArrayCodec::SetStringArray("names", c.strings));
        EXPECT_EQ(world.log.Texts(), Strings{c.line});
        EXPECT_EQ(prefs.GetString("names"), "AwM=|Ana");
    }
}

TEST_F(StoredArrayCodecTest, BadStoredStringArraysReadAsEmptyWithTheirErrorLine) {
    struct Case {
        std::string stored;
        std::string line;
    };
    // "AwMD" decodes to 3, 3, 3 and so asks for six units where "AnaBo" has five. "AQMC" begins
    // with 1, the marker of an integer array, so it is reported as the wrong type and not as
    // corrupt.
    const std::vector<Case> cases = {
        {"AnaBo", "Corrupt preference file for k"},
        {"Aw|Ana", "Corrupt preference file for k"}, // "|" at position 2
        {"Aw=|Ana", "Corrupt preference file for k"},
        {"AwMD|AnaBo", "Corrupt preference file for k"}, // second string runs past the end
        {"A@MC|AnaBo", "Corrupt preference file for k"}, // not base64
        {"AQMC|AnaBo", "k is not a string array"},
        // A length that cuts a character in two cannot be a stored name.
        {"AwE=|\xF0\x9F\x98\x80", "Corrupt preference file for k"},
    };
    for (const Case& c : cases) {
        world.log.Clear();
        prefs.SetString("k", c.stored);
        EXPECT_TRUE(StoredArrayCodec::GetStringArray("k").empty()) << c.stored;
        EXPECT_EQ(world.log.Texts(), Strings{c.line}) << c.stored;
    }
    // Text beyond the declared lengths is no error: 3 + 2 units are taken and the rest is dropped
    // without a log line.
    world.log.Clear();
    prefs.SetString("k", "AwMC|AnaBo and more");
    EXPECT_EQ(StoredArrayCodec::GetStringArray("k"), (Strings{"Ana", "Bo"})) << "tail ignored";
    EXPECT_TRUE(StoredArrayCodec::GetStringArray("missing").empty());
    EXPECT_EQ(world.log.ProblemCount(), 0) << "a missing key is silent";
}

TEST_F(StoredArrayCodecTest, MalformedBytesReadAsReplacementsSoWhatIsReadSavesAndReadsBack) {
    // A lead byte ending one name and continuation bytes starting the next would join into
    // one character once saved again, shifting every later name.
    prefs.SetString("k", "AwICAg==|\xFF\xF6\xA3\xA3"
                         "Bo");
    // UTF-8 for U+FFFD, which is one code unit. The header holds three lengths of 2 and each of
    // the four bad bytes becomes one replacement, so the first two names take two each and "Bo"
    // stays aligned.
    const std::string bad = "\xEF\xBF\xBD";
    const Strings read = StoredArrayCodec::GetStringArray("k");
    EXPECT_EQ(read, (Strings{bad + bad, bad + bad, "Bo"}));
    EXPECT_EQ(world.log.Texts(), Strings{"Corrupt preference file for k"});
    ASSERT_TRUE(StoredArrayCodec::SetStringArray("k", read));
    EXPECT_EQ(StoredArrayCodec::GetStringArray("k"), read);
}

// The form is a marker byte 1 and four bytes per value, lowest byte first, all in base64 without a
// separator. "AQAAAAAFAAAA" decodes to 1, then 0 0 0 0, then 5 0 0 0.
TEST_F(StoredArrayCodecTest, IntArraysAreStoredInTheirExactFormAndReadBack) {
    struct Case {
        Ints values;
        std::string stored;
    };
    // The smallest value is written as a subtraction because 2147483648 does not fit a 32-bit int
    // before the minus sign is applied.
    const std::vector<Case> cases = {
        {{0, 5}, "AQAAAAAFAAAA"},
        {{}, "AQ=="},
        {{-1}, "Af////8="},
        {{2147483647, -2147483647 - 1}, "Af///38AAACA"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(StoredArrayCodec::SetIntArray("k", c.values));
        EXPECT_EQ(prefs.GetString("k"), c.stored);
        EXPECT_EQ(StoredArrayCodec::GetIntArray("k"), c.values) << c.stored;
    }
    EXPECT_EQ(world.log.ProblemCount(), 0);
}

TEST_F(StoredArrayCodecTest, BadStoredIntArraysReadAsEmptyWithTheirErrorLine) {
    struct Case {
        // Part of the case because the error line must name the key that was read.
        std::string key;
        std::string stored;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"k", "", "Corrupt preference file for k"},
        {"k", "AQAA", "Corrupt preference file for k"}, // 3 bytes: not 1 + 4n
        {"k", "AQ=", "Corrupt preference file for k"},
        {"k", "not base64!", "Corrupt preference file for k"},
        // 1 + 4 bytes, valid base64, but the marker of a string array.
        {"PlayerAvatarsIdx", "AwAAAAA=", "PlayerAvatarsIdx is not a Int32 array"},
    };
    for (const Case& c : cases) {
        world.log.Clear();
        prefs.SetString(c.key, c.stored);
        EXPECT_TRUE(StoredArrayCodec::GetIntArray(c.key).empty()) << c.stored;
        EXPECT_EQ(world.log.Texts(), Strings{c.line}) << c.stored;
    }
}

TEST_F(StoredArrayCodecTest, FlagsAreTheIntegersOneAndZero) {
    // A key that was never set reads as false.
    EXPECT_FALSE(StoredArrayCodec::GetBool("CarouselShown"));
    EXPECT_TRUE(StoredArrayCodec::SetBool("CarouselShown", true));
    EXPECT_EQ(prefs.GetInt("CarouselShown"), 1);
    EXPECT_TRUE(StoredArrayCodec::GetBool("CarouselShown"));
    StoredArrayCodec::SetBool("CarouselShown", false);
    // The default of 7 would come back if SetBool had removed the key, so 0 proves that false is
    // stored as a value.
    EXPECT_EQ(prefs.GetInt("CarouselShown", 7), 0);
    prefs.SetInt("CarouselShown", 2);
    EXPECT_FALSE(StoredArrayCodec::GetBool("CarouselShown")) << "only exactly 1 is true";
}

} // namespace
} // namespace partida
