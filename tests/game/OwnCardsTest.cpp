/*
 * Checks the rules for cards written by the players, and how those cards and the per-level switch
 * are stored. Check judges one text against its category and the cards already there, Save writes
 * the categories to the preferences, and Load reads them back, applying the card rules again to
 * what it finds. The storage tests also write raw values under the "OwnCards_" keys, to show what
 * Load does with content that Save would not have written.
 */
#include "game/model/OwnCards.h"

#include "GameTestSupport.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/model/StoredArrayCodec.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

using gametest::GameWorld;
using Cards = std::vector<std::string>;
using P = OwnCardProblem;

// Length is counted in UTF-16 code units, from 2 to 200. An emoji counts as two: 196 + 2 + 1 = 199
// units pass although they are 201 bytes, while 199 + 2 = 201 units are too long.
TEST(OwnCards, TheEditorRefusesWhatBreaksTheRules) {
    GameWorld world;
    const std::string emoji = "\xF0\x9F\x98\x80"; // one character, two code units
    const Cards truths = {"What do you hide?", "{turn}, sing for {otherPlayer}"};
    struct Case {
        const char* category;
        std::string text;
        // Index of the card being edited, which is left out of the search for repeats; kNew
        // compares with all of them. Index 0 therefore accepts the first card's own text, and
        // index 1 still finds it repeated.
        std::size_t replacing;
        P problem;
    };
    const std::vector<Case> cases = {
        {"truth", "", OwnCards::kNew, P::Empty},
        {"truth", "a", OwnCards::kNew, P::TooShort},
        {"truth", "ab", OwnCards::kNew, P::None},
        {"truth", emoji, OwnCards::kNew, P::None}, // two units
        {"truth", std::string(200, 'x'), OwnCards::kNew, P::None},
        {"truth", std::string(201, 'x'), OwnCards::kNew, P::TooLong},
        {"truth", std::string(196, 'x') + emoji + "x", OwnCards::kNew, P::None}, // 201 bytes
        {"truth", std::string(199, 'x') + emoji, OwnCards::kNew, P::TooLong},
        {"truth", "{turn} and {otherPlayer} swap seats", OwnCards::kNew, P::None},
        {"truth", "{player} sings", OwnCards::kNew, P::Braces},
        {"truth", "a {turn", OwnCards::kNew, P::Braces},
        {"truth", "turn} away", OwnCards::kNew, P::Braces},
        {"truth", "{Turn} sings", OwnCards::kNew, P::Braces},
        {"nhie", "Never have I ever met {otherPlayer}'s mother", OwnCards::kNew, P::None},
        {"nhie", "{turn} has never lied", OwnCards::kNew, P::TurnWithoutTurns},
        {"mlt", "Who would call {turn} at 3 am?", OwnCards::kNew, P::TurnWithoutTurns},
        {"wyr", "{turn}: tea or coffee?", OwnCards::kNew, P::TurnWithoutTurns},
        {"drink", "{turn} drinks a sip", OwnCards::kNew, P::None},
        {"truth", "WHAT DO YOU HIDE?", OwnCards::kNew, P::Repeated}, // in any letter case
        {"truth", "What do you hide?", 0, P::None},                  // the card being edited
        {"truth", "what do you hide?", 1, P::Repeated},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OwnCards::Check(c.category, c.text, truths, c.replacing), c.problem)
            << c.category << ": " << c.text;
    }
    // Only the ends are trimmed. A text of nothing but blanks becomes empty, which Check refuses
    // as Empty.
    EXPECT_EQ(OwnCards::Clean("  \t two words \t "), "two words");
    EXPECT_EQ(OwnCards::Clean("   "), "");
}

// Save writes a key for every category, including those without cards, and Load leaves such empty
// categories out of its result, so the map comes back equal.
TEST(OwnCards, EveryCategoryIsWrittenInOneGoAndReadBack) {
    GameWorld world;
    PreferenceStore& prefs = world.platform.Prefs();
    // The "|" inside a card is also the character that ends the header of a stored array, so it
    // must survive the round trip.
    const OwnCards::Cards cards = {{"truth", {"{turn}, who was your first crush?", "Zoë|Ana?"}},
                                   {"wyr", {"Would you rather fly or swim?"}}};
    ASSERT_TRUE(OwnCards::Save(cards));
    for (const std::string& category : OwnCards::Categories())
        EXPECT_TRUE(prefs.HasKey("OwnCards_" + category)) << category;
    EXPECT_EQ(prefs.GetString("OwnCards_dare"), "Aw==|");
    EXPECT_EQ(OwnCards::Load(), cards);
    EXPECT_EQ(world.log.ProblemCount(), 0);
}

// A value that can't be read as a text array costs its whole category and logs one line. In a
// readable array just the cards that break a rule are dropped, with a line for each.
TEST(OwnCards, WhatCannotBeReadIsLeftOutWithAnErrorLine) {
    GameWorld world;
    PreferenceStore& prefs = world.platform.Prefs();
    prefs.SetString("OwnCards_truth", "not an array");
    prefs.SetInt("OwnCards_dare", 7);
    // Five of the six fall out: a turn where the category has none, a text of one character,
    // blanks at the ends, a repeat in another letter case and an unknown placeholder. "Never ever"
    // stays because it comes before its repeat.
    StoredArrayCodec::SetStringArray("OwnCards_nhie", Cards{"{turn} never did", "Never ever", "a",
                                                            " spaced ", "never ever", "{x}"});
    StoredArrayCodec::SetIntArray("OwnCards_event", {1, 2});
    StoredArrayCodec::SetStringArray("OwnCards_drink", Cards{"Everyone drinks"});

    const OwnCards::Cards loaded = OwnCards::Load();
    EXPECT_EQ(loaded, (OwnCards::Cards{{"nhie", {"Never ever"}}, {"drink", {"Everyone drinks"}}}));
    EXPECT_EQ(world.log.Count("Corrupt preference file for OwnCards_truth"), 1);
    EXPECT_EQ(world.log.Count("Corrupt preference file for OwnCards_dare"), 1);
    EXPECT_EQ(world.log.Count("Corrupt preference file for OwnCards_event"), 1);
    EXPECT_EQ(
        world.log.Count("A stored card of OwnCards_nhie breaks the card rules and is left out"), 5);

    // The next save writes over what could not be read.
    ASSERT_TRUE(OwnCards::Save(loaded));
    // The first load's errors are cleared, so a second load without problems shows that Save
    // replaced the unreadable values, the integer under "OwnCards_dare" among them.
    world.log.Clear();
    EXPECT_EQ(OwnCards::Load(), loaded);
    EXPECT_EQ(world.log.ProblemCount(), 0);
}

// The switch is off until set, and setting it for one level id leaves the others alone.
TEST(OwnCards, TheOnlyOurCardsSwitchIsKeptPerLevel) {
    GameWorld world;
    EXPECT_FALSE(OwnCards::OnlyOwnCards("nhie"));
    ASSERT_TRUE(OwnCards::SetOnlyOwnCards("nhie", true));
    EXPECT_TRUE(OwnCards::OnlyOwnCards("nhie"));
    EXPECT_FALSE(OwnCards::OnlyOwnCards("tod"));
    const auto categories = [](const char* id, LevelType type) {
        Level level;
        level.id = id;
        level.type = type;
        return OwnCards::LevelCategories(level);
    };
    // The mode "tod" draws from two categories and "mlt" from the one of its own name. The board
    // gets five, without "mlt" and "wyr".
    EXPECT_EQ(categories("tod", LevelType::MODE), (Cards{"truth", "dare"}));
    EXPECT_EQ(categories("mlt", LevelType::MODE), Cards{"mlt"});
    EXPECT_EQ(categories("hot", LevelType::BOARD),
              (Cards{"truth", "dare", "nhie", "drink", "event"}));
}

} // namespace
} // namespace partida
