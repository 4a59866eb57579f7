/*
 * Hands chips standing on chosen cells to the ranking and checks the order, the podium, the timing
 * of the reveal and what leaving it does. Finish opens a new classic board, sets the cells in
 * roster order and shows the leaderboard without any roll; Read then collects the texts present at
 * that moment. Places appear over time, so the tests step the clock between checks and an early
 * read sees only part of the ranking.
 */
#include "BoardLaunch.h"
#include "engine/ui/Image.h"

namespace partida::boardtest {
namespace {

constexpr const char* kRows = "Scene/Leaderboard/Safe/List/Viewport/Content";
constexpr const char* kPodium = "Scene/Leaderboard/Safe/Podium";

struct Ranking {
    std::vector<std::string> podium;
    std::vector<std::string> rows;
};

// A podium name that does not exist is skipped, while a row lacking a text reads as a question
// mark, so the gap shows up in the comparison. The list itself must exist.
Ranking Read(const BoardLaunch& game) {
    Ranking ranking;
    for (const char* place : {"FirstPos", "SecondPos", "ThirdPos"}) {
        const std::string path = std::string(kPodium) + "/" + place + "/Podium/Name";
        if (game.ui.Find(path)) ranking.podium.push_back(game.ui.TextOf(path).value_or("?"));
    }
    const Element& rows = *game.ui.Find(kRows);
    for (std::size_t i = 0; i < rows.ChildCount(); ++i) {
        const std::string row = std::string(kRows) + "/Row[" + std::to_string(i) + "]";
        ranking.rows.push_back(game.ui.TextOf(row + "/Position").value_or("?") + " " +
                               game.ui.TextOf(row + "/Name").value_or("?") + " " +
                               game.ui.TextOf(row + "/Cell").value_or("?"));
    }
    return ranking;
}

// A match of `names` whose chips stand on `cells`, handed to the ranking.
void Finish(BoardLaunch& game, const std::vector<int>& cells) {
    Board& board = game.Open("classic");
    // There must be no more cells than players; chips beyond the given cells keep the one they
    // opened on.
    for (std::size_t i = 0; i < cells.size(); ++i)
        board.Chips()[i]->currentCell = cells[i];
    game.Screen().ShowLeaderboard(board.Chips());
}

TEST(BoardLeaderboard, PlacesGoByCellAndTiesKeepRosterOrder) {
    struct Case {
        std::vector<std::string> roster;
        std::vector<int> cells;
        std::vector<std::string> podium;
        std::vector<std::string> rows;
    };
    // The second roster swaps B and C, which tie on 20, so breaking ties by name would fail there.
    // In the third, D and E tie on 12 and take places two and three ahead of A on 3.
    const Case cases[] = {
        {{"A", "B", "C", "D"},
         {39, 20, 20, 5},
         {"A", "B", "C"},
         {"1. A 39", "2. B 20", "3. C 20", "4. D 5"}},
        {{"A", "C", "B", "D"},
         {39, 20, 20, 5},
         {"A", "C", "B"},
         {"1. A 39", "2. C 20", "3. B 20", "4. D 5"}},
        {{"A", "B", "C", "D", "E"},
         {3, 39, 0, 12, 12},
         {"B", "D", "E"},
         {"1. B 39", "2. D 12", "3. E 12", "4. A 3", "5. C 0"}},
    };
    for (const Case& c : cases) {
        BoardLaunch game(c.roster);
        Finish(game, c.cells);
        EXPECT_TRUE(game.Shown("Scene/Leaderboard"));
        EXPECT_FALSE(game.Shown(BoardLaunch::kBoard));
        EXPECT_EQ(Read(game).rows.size(), 1u) << "the first place at once";
        // Half a second for each place and a small margin: four players wait 2.1 s.
        game.ui.StepSeconds(0.5 * static_cast<double>(c.roster.size()) + 0.1);
        const Ranking ranking = Read(game);
        EXPECT_EQ(ranking.podium, c.podium);
        EXPECT_EQ(ranking.rows, c.rows);
        EXPECT_TRUE(game.Shown(std::string(kPodium) + "/ThirdPos"));
        EXPECT_EQ(game.Problems(), "");
    }
}

TEST(BoardLeaderboard, PlacesAppearHalfASecondApart) {
    BoardLaunch game({"A", "B", "C", "D", "E"});
    Finish(game, {1, 2, 3, 4, 5});
    std::vector<int> framesAtRow;
    // Rows are counted before each step, so an entry is the first frame at which that many rows
    // were seen. Five rows have four gaps of 30 frames, which gives the 120 below.
    for (int frame = 0; frame < 200; ++frame) {
        const auto rows = static_cast<std::size_t>(game.ui.Find(kRows)->ChildCount());
        if (rows > framesAtRow.size()) framesAtRow.push_back(frame);
        game.ui.Step();
    }
    ASSERT_EQ(framesAtRow.size(), 5u);
    EXPECT_EQ(framesAtRow.back() - framesAtRow.front(), 120) << "two seconds at 60 frames";
    const auto& podium = *game.ui.Get<Image>(std::string(kPodium) + "/FirstPos/Podium/Circle");
    // The fifth player stands furthest, on cell 5, so the first place carries the colour of roster
    // index 4.
    EXPECT_EQ(podium.GetColor(), Player::GetPlayers()[4]->color);
}

const std::string kThird = std::string(kPodium) + "/ThirdPos";

TEST(BoardLeaderboard, TwoPlayersHideTheThirdPlaceOnceRevealed) {
    BoardLaunch game({"A", "B"});
    Finish(game, {10, 39});
    const std::string& third = kThird;
    EXPECT_TRUE(game.Shown(third)) << "keeps its visibility during the reveal";
    // Both rows are in by now, but the third place goes only after half a second for each of the
    // two players, at about 1 s, between this check and the next.
    game.ui.StepSeconds(0.9);
    EXPECT_TRUE(game.Shown(third));
    EXPECT_EQ(Read(game).rows, (std::vector<std::string>{"1. B 39", "2. A 10"}));
    game.ui.StepSeconds(0.2);
    EXPECT_FALSE(game.Shown(third));
    EXPECT_EQ(Read(game).podium, (std::vector<std::string>{"B", "A"}));

    Player::AddPlayer(std::make_unique<Player>("C", 0));
    Finish(game, {10, 39, 2});
    game.ui.StepSeconds(2.0);
    EXPECT_TRUE(game.Shown(third)) << "three players show it again";
}

TEST(BoardLeaderboard, BackDuringTheRevealLeavesAtOnceAndAddsNoMoreRows) {
    BoardLaunch game({"A", "B", "C", "D"});
    Finish(game, {1, 2, 3, 4});
    // Rows come at 0 and 0.5 s, so two of the four are in when the player leaves.
    game.ui.StepSeconds(0.6);
    ASSERT_EQ(game.ui.Find(kRows)->ChildCount(), 2u);
    ASSERT_TRUE(game.ui.Click("Scene/Leaderboard/Safe/Back"));
    EXPECT_TRUE(game.Shown("Scene/LevelSelector"));
    EXPECT_FALSE(game.Shown("Scene/Leaderboard"));
    // Long enough for the two remaining places to appear if the reveal were still running.
    game.ui.StepSeconds(2.0);
    EXPECT_EQ(game.ui.Find(kRows)->ChildCount(), 2u);
    EXPECT_TRUE(game.ui.Find(BoardLaunch::kBoard)->ChildCount() == 1u) << "the board stays";

    Finish(game, {5, 1, 1, 1});
    EXPECT_EQ(Read(game).rows, (std::vector<std::string>{"1. A 5"}))
        << "a new ranking starts clean";
}

} // namespace
} // namespace partida::boardtest
