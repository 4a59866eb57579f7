/*
 * Plays whole matches with PlayTurn and compares every turn with rules worked out here. One test
 * goes from the main menu to the ranking on each board, one runs thousands of turns across the
 * boards, and one replays a seeded match and compares hashes. Each hands PlayTurn a step and a tap
 * function, which decide how time passes and how a button is pressed, so the same turn code serves
 * real clicks and direct calls. Fixed seeds make the rolls and phrases repeatable.
 */
#include "../PhraseBook.h"
#include "BoardLaunch.h"
#include "BoardTurn.h"
#include "engine/frame/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/Utils.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace partida::boardtest {
namespace {

const char* const kBoards[] = {"classic", "hammered", "hot", "couple", "flash", "xxl"};

// Where a chip on `from` stops after `roll` on a track whose last cell is `last`.
int Landing(int from, int roll, int last) {
    // A roll past the end walks the surplus back: from 37 with 5 and a last cell of 39, 78 - 37 -
    // 5 gives 36. It allows for one bounce, which is enough for a roll of six or less on these
    // tracks.
    return from + roll <= last ? from + roll : 2 * last - from - roll;
}

TEST(BoardPlay, WholeSeededMatchOnEveryBoardFromTheSelectorToTheRankingAndBack) {
    for (const char* id : kBoards) {
        BoardLaunch game({"Ana", "Luis", "Marta"}, "en_US", 11);
        game.ui.Click("Scene/MainMenu/Safe/StartButton");
        game.ui.Step(30);
        ASSERT_TRUE(game.Shown("Scene/LevelSelector")) << id;
        // Scroll the list to the level's button, as a player would, then tap it.
        const std::string list = "Scene/LevelSelector/Safe/Lists/Boards";
        Element* button = game.ui.Find(list + "/Content/" + id);
        ASSERT_NE(button, nullptr) << id;
        Utils::SnapTo(*game.ui.Get<ScrollView>(list), *button);
        game.ui.Step();
        ASSERT_TRUE(game.ui.Click(list + "/Content/" + id)) << id;
        game.ui.StepSeconds(0.6);
        ASSERT_TRUE(game.ui.Click("Scene/LevelInfo/Panel/Play"))
            << id << game.ui.Driver().LastError();
        game.ui.Step(3);
        ASSERT_TRUE(game.Shown(BoardLaunch::kBoard)) << id;
        ASSERT_EQ(game.Current().boardId, id);
        const int last = game.Current().CellCount() - 1;

        auto step = [&] { game.ui.Step(); };
        auto tap = [&](const std::string& path) { EXPECT_TRUE(game.ui.Click(path)) << path; };
        int turns = 0;
        int expectedPlayer = 0;
        // The limit of 400 turns ends a match that never finishes, and the leaderboard check after
        // the loop then fails.
        for (bool over = false; !over && turns < 400; ++turns) {
            const Turn turn = PlayTurn(game, step, tap);
            EXPECT_EQ(turn.player, expectedPlayer);
            ASSERT_GE(turn.face, 1);
            ASSERT_LE(turn.face, 6);
            EXPECT_EQ(turn.cell, Landing(turn.from, turn.face, last));
            over = turn.gameOver;
            // The winning turn goes to the ranking without a card, so it has no phrase.
            if (!over) {
                EXPECT_FALSE(turn.phrase.empty()) << id << " cell " << turn.cell;
            }
            expectedPlayer = (expectedPlayer + 1) % 3;
        }
        ASSERT_TRUE(game.Shown("Scene/Leaderboard")) << id << " after " << turns << " turns";
        EXPECT_FALSE(game.Shown(BoardLaunch::kBoard));
        game.ui.StepSeconds(2.0);
        EXPECT_EQ(game.ui.TextOf("Scene/Leaderboard/Safe/List/Viewport/Content/Row[0]/Cell"),
                  std::to_string(last));
        ASSERT_TRUE(game.ui.Click("Scene/Leaderboard/Safe/Back"));
        EXPECT_TRUE(game.Shown("Scene/LevelSelector")) << id;
        // The exit event belongs to leaving a match midway; one played to the end must not send
        // it.
        EXPECT_EQ(game.ui.Analytics().Count(std::string("ExitBoard_") + id), 0);
        EXPECT_EQ(game.Problems(), "") << id;
    }
}

// Long frames (a quarter of a second) keep ten thousand turns quick; the timings of the match
// are frame-rate independent, so nothing but the number of frames changes.
TEST(BoardPlay, SoakOfTenThousandSeededTurnsAcrossTheBoards) {
    constexpr int kTurns = 10000;
    const std::vector<std::string> names{"Qzx", "Wvq", "Jkp", "Xyw"};
    BoardLaunch game(names, "en_US", 2024);
    FrameLoop& frames = game.ui.Platform().Frames();
    auto step = [&] { frames.Step(0.25f); };
    // Presses the button directly, with no pointer and no search for what lies under it. A path
    // without a button is skipped silently.
    auto tap = [&](const std::string& path) {
        if (Button* button = game.ui.Get<Button>(path)) button->Click();
    };
    const gametest::PhraseBook book;
    gametest::RepeatCheck repeats;
    int turns = 0;
    int matches = 0;
    bool allLandingsRight = true;
    bool allRepeatsAllowed = true;
    while (turns < kTurns) {
        // The index wraps, so the matches go through the six boards in turn.
        const std::string id = kBoards[matches++ % std::size(kBoards)];
        game.Screen().OpenLevel(BoardLaunch::LevelOf(id));
        // Two frames, as in BoardLaunch::Open: the first is the board's and the second its chips'.
        step();
        step();
        const int last = game.Current().CellCount() - 1;
        // The turn count runs on across matches, so the last match may stop midway at the limit.
        for (bool over = false; !over && turns < kTurns; ++turns) {
            const Turn turn = PlayTurn(game, step, tap);
            allLandingsRight &= turn.cell == Landing(turn.from, turn.face, last);
            over = turn.gameOver;
            if (over) {
                // Leaves the ranking so that the next match can open. The winning turn still
                // counts, as continue runs the increment before the loop ends.
                game.Ranking().Back_Click();
                continue;
            }
            const int index = book.Find(turn.category, turn.phrase,
                                        names[static_cast<std::size_t>(turn.player)], names);
            // A phrase that is not in the book has a negative index and never reaches the repeat
            // check.
            const bool allowed = index >= 0 && repeats.Add(turn.category, index,
                                                           book.BoardFitting(turn.category, id));
            EXPECT_TRUE(allowed) << id << " " << turn.category << ": " << turn.phrase;
            allRepeatsAllowed &= allowed;
            // Leaves the match, and the flag then ends the outer loop, so one bad phrase does not
            // bring thousands of failures. The turn is not counted, so the total below fails as
            // well.
            if (!allowed) break;
        }
        if (!allRepeatsAllowed) break;
    }
    EXPECT_EQ(turns, kTurns);
    EXPECT_TRUE(allLandingsRight);
    EXPECT_GT(matches, static_cast<int>(std::size(kBoards))) << "every board played";
    EXPECT_GT(repeats.Refills(), 0) << "long enough to refill pools";
    EXPECT_EQ(game.Problems(), "");
}

// Passing the previous result as `hash` continues it, so hashing turn by turn equals hashing the
// joined text. The cast keeps bytes above 127 from being sign-extended, and the multiplication
// wraps as unsigned arithmetic does.
std::uint64_t Fnv1a(std::string_view text, std::uint64_t hash = 1469598103934665603ull) {
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

TEST(BoardPlay, SeededMatchReplaysExactly) {
    auto play = [] {
        BoardLaunch game({"Ana", "Luis", "Marta"}, "en_US", 99);
        game.Open("classic");
        auto step = [&] { game.ui.Step(); };
        auto tap = [&](const std::string& path) { game.ui.Click(path); };
        std::uint64_t hash = Fnv1a("");
        for (bool over = false; !over;) {
            const Turn turn = PlayTurn(game, step, tap);
            over = turn.gameOver;
            // The separators keep fields apart: without them face 1 on cell 12 and face 11 on cell
            // 2 would give the same text.
            hash = Fnv1a(std::to_string(turn.player) + ":" + std::to_string(turn.face) + ":" +
                             std::to_string(turn.cell) + ":" + turn.phrase + "|",
                         hash);
        }
        return hash;
    };
    const std::uint64_t first = play();
    // Each run has a launch of its own, so state carried over from the first would show here. The
    // fixed value below also changes with the order of the random draws, the phrase texts or the
    // rules.
    EXPECT_EQ(play(), first);
    EXPECT_EQ(first, 1194210401096510366u) << "golden hash of the seeded match";
}

} // namespace
} // namespace partida::boardtest
