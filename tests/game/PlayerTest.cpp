/*
 * Checks the class-wide player roster: colours, repeated names, removal, and restoring from the
 * preferences. The fixture's world clears the roster and supplies the store, and the fixture then
 * sets a known palette of three colours, because making a player takes a colour from it. Restoring
 * runs as a task, so those tests also count its frames.
 */
#include "game/model/Player.h"

#include "GameTestSupport.h"
#include "game/model/StoredArrayCodec.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

using gametest::FrameLog;
using gametest::GameWorld;
using Texts = std::vector<std::string>;

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

class PlayerTest : public ::testing::Test {
  protected:
    // The palette is set in the body, after the world member has been built and has cleared the
    // class-wide state.
    PlayerTest() {
        GameManager::colors =
            std::make_shared<const GameManager::Palette>(GameManager::Palette{kRed, kGreen, kBlue});
    }
    // The roster owns the player; the reference returned must not be used once that player is
    // removed.
    static Player& Add(const std::string& name, int avatar = 0) {
        Player::AddPlayer(std::make_unique<Player>(name, avatar));
        return *Player::GetPlayers().back();
    }
    static Texts Names() {
        Texts names;
        for (const auto& player : Player::GetPlayers())
            names.push_back(player->playerName);
        return names;
    }
    GameWorld world;
};

// The counter moves with every player made and wraps at the palette's size: four players take 0,
// 1, 2 and 0 again, which leaves it at 1. Ed then takes green and moves it to 2.
TEST_F(PlayerTest, EveryPlayerMadeTakesTheNextPaletteColourAndWraps) {
    std::vector<Color> colors;
    for (const char* name : {"Ana", "Bo", "Cy", "Di"})
        colors.push_back(Add(name).color);
    EXPECT_EQ(colors, (std::vector<Color>{kRed, kGreen, kBlue, kRed}));
    Player::RemovePlayer(*Player::GetPlayers()[1]);
    EXPECT_EQ(Add("Ed").color, kGreen) << "a removed player does not give its colour back";
    EXPECT_EQ(Player::colorIndex, 2);
}

TEST_F(PlayerTest, AnEmptyPaletteGivesWhitePlayers) {
    GameManager::colors = std::make_shared<const GameManager::Palette>();
    EXPECT_EQ(Add("Ana").color, Color::White());
    EXPECT_EQ(world.log.Count("The player colour palette is empty; the player is shown in white."),
              1);
    // A palette that was never set is handled like an empty one.
    GameManager::colors.reset();
    EXPECT_EQ(Add("Bo").color, Color::White());
}

// Case is ignored beyond ASCII too, as "JÜRGEN" shows, but blanks count, so "Ana " is a new name.
// The edited player's own entry is skipped, and no other.
TEST_F(PlayerTest, NamesRepeatIgnoringCaseButNotTheEditedPlayer) {
    Player& ana = Add("Ana");
    Add("Jürgen");
    struct Case {
        const char* name;
        const Player* editing;
        bool repeated;
    };
    const std::vector<Case> cases = {
        {"ANA", nullptr, true},    {"Ana", &ana, false},   {"Ana ", nullptr, false},
        {"JÜRGEN", nullptr, true}, {"JÜRGEN", &ana, true}, {"Bo", nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Player::CheckIfNameRepeated(c.name, c.editing), c.repeated) << c.name;
}

TEST_F(PlayerTest, RemovingFindsTheVeryEntryAndStoresTheRoster) {
    Add("Ana", 2);
    Player& second = Add("Ana", 2);
    Add("Bo", 5);
    // Never joins the roster: removal compares identity, so this player matches no entry and
    // nothing is removed.
    const Player lookalike("Bo", 5);
    Player::RemovePlayer(lookalike);
    EXPECT_EQ(Names(), (Texts{"Ana", "Ana", "Bo"})) << "equal fields are not the same player";
    Player::RemovePlayer(second);
    EXPECT_EQ(Names(), (Texts{"Ana", "Bo"}));
    // Removing writes both arrays itself, with no call to SavePlayers.
    EXPECT_EQ(world.platform.Prefs().GetString("PlayerNames"), "AwMC|AnaBo");
    EXPECT_EQ(world.platform.Prefs().GetString("PlayerAvatarsIdx"), "AQIAAAAFAAAA");
}

// The first of the n + 1 steps runs when the task starts, in frame 0, so three players take three
// frames.
TEST_F(PlayerTest, TheRosterIsRestoredOnePlayerPerFrameAfterWhatIsThere) {
    StoredArrayCodec::SetStringArray("PlayerNames", Texts{"Ana", "Bo", "Cy"});
    StoredArrayCodec::SetIntArray("PlayerAvatarsIdx", {4, 0, 99});
    // Takes the first colour, red, which is why the first restored player gets green. Adding does
    // not touch the stored arrays set above.
    Add("Early");
    FrameLog frames(world.platform);
    EXPECT_EQ(world.RunToEnd(Player::LoadPlayers()), 3) << "n players take n + 1 steps";
    EXPECT_EQ(frames.lines, (Texts{"Loading players@0", "Players loaded successfully.@3"}));
    EXPECT_EQ(Names(), (Texts{"Early", "Ana", "Bo", "Cy"}));
    EXPECT_EQ(Player::GetPlayers()[3]->avatarIndex, 99) << "kept even beyond the catalogue";
    EXPECT_EQ(Player::GetPlayers()[1]->color, kGreen) << "restored players take colours too";
}

// With neither array stored there is no mismatch to report, and the single step runs at the start,
// before any frame.
TEST_F(PlayerTest, AFirstRunFinishesInItsFirstStep) {
    EXPECT_EQ(world.RunToEnd(Player::LoadPlayers()), 0);
    EXPECT_EQ(world.log.Texts(), (Texts{"Loading players", "Players loaded successfully."}));
    EXPECT_TRUE(Player::GetPlayers().empty());
}

} // namespace
} // namespace partida
