/*
 * Checks a saved match in two ways: as text that goes through the codec, and as a stored
 * preference that must still fit the roster and the catalogue. Both start from the same sample
 * record, whose three names are also the fixture's roster. A match is offered when its text
 * decodes, its level is still a board, its names are those of the roster and its tokens fit the
 * track; in the refused cases tested here the preference is emptied and one line is logged.
 */
#include "game/board/MatchRecordCodec.h"

#include "../GameTestSupport.h"
#include "game/board/MatchSaver.h"
#include "game/model/Level.h"
#include "game/model/Player.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace partida {
namespace {

using gametest::GameWorld;

// Keeps the codec's rules all at once, so that one change breaks one rule: three different names
// with a cell each, a turn within 0..2, and a card that is up while the token of turn 2 stands on
// cell 7, away from the start. The ë takes two bytes in UTF-8 and so carries a character beyond
// ASCII through the round trip.
MatchRecord Sample() {
    MatchRecord record;
    record.levelId = "hot";
    record.players = {"Ana", "Luis", "Zoë"};
    record.cells = {3, 0, 7};
    record.turn = 2;
    record.card = CardState::SHOWING;
    record.phrase = "Zoë, tell Ana a secret.";
    record.seconds = 42.5f;
    record.drawn = {{"truth", "{turn}, tell {otherPlayer} a secret."}, {"hot1", "Wink."}};
    return record;
}

TEST(MatchRecordCodec, WritesOneCompactVersionedObjectAndReadsItBack) {
    const MatchRecord record = Sample();
    const std::string text = MatchRecordCodec::Encode(record);
    // The keys come in alphabetical order and without spaces, which lets the whole text be
    // compared. The adjacent raw literals join into one string.
    EXPECT_EQ(text, R"({"card":"SHOWING","cells":[3,0,7],"drawn":[["truth","{turn}, tell )"
                    R"({otherPlayer} a secret."],["hot1","Wink."]],"level":"hot","phrase":)"
                    R"("Zoë, tell Ana a secret.","players":["Ana","Luis","Zoë"],"seconds":42.5,)"
                    R"("turn":2,"v":1})");
    const auto decoded = MatchRecordCodec::Decode(text);
    ASSERT_TRUE(decoded.record) << decoded.problem;
    EXPECT_EQ(*decoded.record, record);
}

// Each case breaks the sample in one way; the reason names what is wrong.
TEST(MatchRecordCodec, RefusesEveryMalformedRecordWithItsReason) {
    const std::string good = MatchRecordCodec::Encode(Sample());
    // Changes the first match in a copy, so the good text serves all the cases. The fragment has
    // to occur in it, as replace throws for a position past the end.
    auto with = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct Case {
        std::string text;
        std::string problem;
    };
    // Some cases depend on the order or the combination of checks. Blanks one byte over the limit
    // are refused for their size and not as broken JSON, so the size is looked at first. In
    // [3,0,0] each cell is valid by itself, but the turn is 2 and the card is showing, so the
    // player to move would hold a card while still on cell 0. Names of 1 and 16 units lie just
    // outside the accepted lengths.
    const std::vector<Case> cases = {
        {"", "it is not JSON"},
        {"\x01garbage", "it is not JSON"},
        {good.substr(0, good.size() / 2), "it is not JSON"},
        {"[1,2]", "it is not a JSON object"},
        {std::string(MatchRecordCodec::kMaxBytes + 1, ' '), "it is larger than 1 MiB"},
        {with("\"v\":1", "\"v\":2"), "version 2 is not 1"},
        {with("\"v\":1", "\"v\":\"1\""), "\"v\" is not a whole number"},
        {with(",\"level\":\"hot\"", ""), "\"level\" is missing"},
        {with("\"level\":\"hot\"", "\"level\":7"), "\"level\" is not a text"},
        {with("\"level\":\"hot\"", "\"level\":\"\""), "\"level\" has 0 bytes"},
        {with("[\"Ana\",\"Luis\",\"Zoë\"]", "[\"Ana\"]"), "1 players"},
        {with("\"Luis\"", "\"Ana\""), "\"Ana\" plays twice"},
        {with("\"Luis\"", "\"L\""), "the name \"L\" has 1 units"},
        {with("\"Luis\"", "\"Sixteen units xx\""), "the name \"Sixteen units xx\" has 16 units"},
        {with("\"Luis\"", "null"), "a player's name is not a text"},
        {with("[3,0,7]", "[3,0]"), "2 cells for 3 players"},
        {with("[3,0,7]", "[3,-1,7]"), "a cell -1 is outside 0..9999"},
        {with("[3,0,7]", "[3,0.5,7]"), "a cell is not a whole number"},
        {with("\"turn\":2", "\"turn\":3"), "\"turn\" 3 is outside 0..2"},
        {with("\"SHOWING\"", "\"FLIPPED\""), "\"FLIPPED\" is no card state"},
        {with("[3,0,7]", "[3,0,0]"), "a card is up for a token on the start cell"},
        {with("42.5", "-1"), "the time played -1.000000 is out of range"},
        {with("42.5", "1e300"), "the time played " + std::to_string(1e300) + " is out of range"},
        {with("[\"hot1\",\"Wink.\"]", "[\"hot1\"]"), "a drawn phrase is not a pair of texts"},
        {with("[\"hot1\",\"Wink.\"]", "[\"hot1\",\"\"]"),
         "a drawn phrase has an empty or oversized part"},
    };
    for (const Case& c : cases) {
        const auto decoded = MatchRecordCodec::Decode(c.text);
        EXPECT_FALSE(decoded.record) << c.text;
        EXPECT_EQ(decoded.problem, c.problem) << c.text;
    }
}

class SavedMatchFit : public ::testing::Test {
  protected:
    // The members, the world among them, are built before this body runs, so the roster and the
    // catalogue are filled in a world that already exists.
    SavedMatchFit() {
        for (const char* name : {"Ana", "Luis", "Zoë"})
            Player::GetPlayers().push_back(std::make_unique<Player>(name, 0));
        auto& levels = GameState::Shared().levels.emplace();
        // One level is a board and the other is not, which lets a test tell an id that is unknown
        // from one that is known but cannot be played on a track.
        for (const auto& [id, type] :
             {std::pair{"hot", LevelType::BOARD}, std::pair{"tod", LevelType::MODE}}) {
            Level level;
            level.id = id;
            level.type = type;
            levels[id] = level;
        }
        // Drops whatever the setup has logged, so that the tests see just the lines of saving and
        // loading.
        world.log.Clear();
    }
    std::optional<MatchRecord> Load() { return MatchSaver::LoadFitting(cells); }

    GameWorld world;
    // Every board here has a track of 40 cells.
    MatchSaver::CellCount cells = [](std::string_view) { return 40; };
};

// Loading does not use the match up: the stored text is still there afterwards, and nothing is
// logged.
TEST_F(SavedMatchFit, AMatchThatStillFitsIsOfferedAndStaysSaved) {
    MatchSaver::Save(Sample());
    const auto loaded = Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, Sample());
    EXPECT_FALSE(world.platform.Prefs().GetString(MatchSaver::kKey).empty());
    EXPECT_TRUE(world.log.Texts().empty()) << ::testing::PrintToString(world.log.Texts());
}

// What changed since the match was saved, and the line that drops it.
TEST_F(SavedMatchFit, AMatchThatNoLongerFitsIsDroppedWithAnInformationLine) {
    struct Case {
        std::string what;
        std::function<void(MatchRecord&)> change;
        std::string line;
    };
    auto& roster = Player::GetPlayers();
    // A change works either on the record or on the shared roster, and it runs later, inside the
    // loop. Names are compared exactly, so ANA is not Ana. Cells count from 0, which makes 39 the
    // last cell of a track of 40 and already too far for a saved match.
    const std::vector<Case> cases = {
        {"deleted player", [&](MatchRecord&) { roster.pop_back(); },
         "Saved match dropped: Zoë is no longer in the roster"},
        {"renamed player", [&](MatchRecord&) { roster[1]->playerName = "Lucho"; },
         "Saved match dropped: Luis is no longer in the roster"},
        {"renamed in case only", [&](MatchRecord&) { roster[0]->playerName = "ANA"; },
         "Saved match dropped: Ana is no longer in the roster"},
        {"added player",
         [&](MatchRecord&) { roster.push_back(std::make_unique<Player>("Marta", 0)); },
         "Saved match dropped: the roster has players who were not in the match"},
        {"board gone", [](MatchRecord& r) { r.levelId = "party"; },
         "Saved match dropped: the board party is no longer in the catalogue"},
        {"level now a deck", [](MatchRecord& r) { r.levelId = "tod"; },
         "Saved match dropped: the board tod is no longer in the catalogue"},
        {"track shorter", [](MatchRecord& r) { r.cells[2] = 39; },
         "Saved match dropped: a token stands on cell 39 of a track of 40"},
    };
    for (const Case& c : cases) {
        MatchRecord record = Sample();
        const auto names = std::vector<std::string>{"Ana", "Luis", "Zoë"};
        // Rebuilt for each case, because the change before may have removed, renamed or added a
        // player.
        roster.clear();
        for (const std::string& name : names)
            roster.push_back(std::make_unique<Player>(name, 0));
        // The record has to be changed before it is saved, and the log is cleared after that, so
        // the one line compared below comes from loading.
        c.change(record);
        MatchSaver::Save(record);
        world.log.Clear();
        EXPECT_FALSE(Load()) << c.what;
        EXPECT_EQ(world.log.Texts(), std::vector<std::string>{c.line}) << c.what;
        EXPECT_EQ(world.platform.Prefs().GetString(MatchSaver::kKey), "") << c.what;
    }
}

TEST_F(SavedMatchFit, UnreadableDataIsDroppedAndNothingElseIsTouched) {
    PreferenceStore& prefs = world.platform.Prefs();
    // A neighbouring key, there to show at the end that dropping a match leaves other preferences
    // as they were.
    prefs.SetString("PlayerNames", "AwMC|AnaBo");
    // Four ways to be unreadable: broken JSON, JSON that is no object, bytes that are not UTF-8,
    // and an object with the right version but without the other fields.
    for (const std::string garbage : {"{", "null", "\xff\xfe", "{\"v\":1}"}) {
        prefs.SetString(MatchSaver::kKey, garbage);
        world.log.Clear();
        EXPECT_FALSE(Load()) << garbage;
        ASSERT_EQ(world.log.Texts().size(), 1u);
        // Compared by its beginning, as the reason in the brackets differs from case to case.
        EXPECT_TRUE(world.log.Texts()[0].starts_with("Saved match dropped: it cannot be read ("))
            << world.log.Texts()[0];
        EXPECT_EQ(prefs.GetString(MatchSaver::kKey), "");
    }
    EXPECT_EQ(prefs.GetString("PlayerNames"), "AwMC|AnaBo");
    world.log.Clear();
    // The last round left the key empty. That counts as having no match, not as a dropped one, so
    // no line is logged.
    EXPECT_FALSE(Load()) << "nothing saved";
    EXPECT_TRUE(world.log.Texts().empty());
}

} // namespace
} // namespace partida
