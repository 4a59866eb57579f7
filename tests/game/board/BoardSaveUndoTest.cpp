/*
 * Plays whole matches in a launched game and checks what each step leaves in the preferences, what
 * an undo takes back and whose turn follows. MatchSteps clicks the controls and waits for the walk
 * and the card; the saved text is then decoded and compared with the live board. The steps object
 * looks the current board up afresh on each call, so it goes on working after another level has
 * been opened.
 */
#include "BoardLaunch.h"
#include "MatchSteps.h"
#include "game/board/MatchOrder.h"
#include "game/board/PlayerTurn.h"
#include "game/content/TextManager.h"

#include <algorithm>

namespace partida::boardtest {
namespace {

TEST(BoardMatchSave, EveryWholeStepOfATurnIsSavedAsItStands) {
    BoardLaunch game({"Ana", "Luis"});
    game.Open("classic");
    MatchSteps steps(game);
    auto saved = steps.Saved();
    ASSERT_TRUE(saved) << "the match is saved as it starts";
    EXPECT_EQ(saved->levelId, "classic");
    EXPECT_EQ(saved->players, (std::vector<std::string>{"Ana", "Luis"}));
    EXPECT_EQ(saved->cells, (std::vector<int>{0, 0}));
    EXPECT_EQ(saved->turn, 0);
    EXPECT_EQ(saved->card, CardState::NONE);

    // Roll comes back once the card waits to be flipped, so the save read next already holds both
    // the end of the walk and the drawn card.
    steps.Roll();
    saved = steps.Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->cells, steps.Cells()) << "the token where its walk ended";
    EXPECT_GT(saved->cells[0], 0);
    EXPECT_EQ(saved->card, CardState::WAITING_FLIP) << "a card being drawn is up";
    EXPECT_EQ(saved->phrase, steps.Phrase());
    ASSERT_EQ(saved->drawn.size(), 1u);
    EXPECT_EQ(saved->drawn[0].text, TextManager::Instance()->LastDrawn());
    // Kept so that the save after the discard can be shown to hold a longer time played.
    const float rolledAt = saved->seconds;

    steps.Flip();
    EXPECT_EQ(steps.Saved()->card, CardState::SHOWING);
    steps.Discard();
    saved = steps.Saved();
    EXPECT_EQ(saved->card, CardState::NONE);
    EXPECT_EQ(saved->phrase, "");
    EXPECT_EQ(saved->turn, 1);
    EXPECT_GT(saved->seconds, rolledAt);
    EXPECT_EQ(game.Problems(), "");
}

TEST(BoardMatchSave, LeavingOrFinishingTheMatchClearsIt) {
    BoardLaunch game({"Ana", "Luis"});
    game.Open("classic");
    MatchSteps steps(game);
    steps.WholeTurn();
    ASSERT_TRUE(steps.Saved());
    game.Current().Back_Click();
    EXPECT_TRUE(steps.Saved()) << "kept while the leave question is open";
    game.Current().LeaveConfirm_Click();
    // Read as raw text: Saved() gives no record both for an empty value and for one that cannot be
    // decoded, so it could not prove that the key was cleared.
    EXPECT_EQ(game.ui.Prefs().GetString(MatchSaver::kKey), "");

    game.Open("flash");
    // The cap of 300 turns makes a match that never ends fail at the assertion below instead of
    // looping on. The leaderboard is looked for again after the roll because the walk itself can
    // finish the match, and then there is no card to flip.
    for (int turn = 0; turn < 300 && !game.Shown("Scene/Leaderboard"); ++turn) {
        steps.Roll();
        if (!game.Shown("Scene/Leaderboard")) {
            steps.Flip();
            steps.Discard();
        }
    }
    ASSERT_TRUE(game.Shown("Scene/Leaderboard"));
    EXPECT_EQ(game.ui.Prefs().GetString(MatchSaver::kKey), "");
    EXPECT_EQ(game.Problems(), "");
}

TEST(BoardUndo, TakesTheLastMoveBackOnceUntilTheNextPlayerRolls) {
    BoardLaunch game({"Ana", "Luis", "Marta"});
    game.Open("classic");
    MatchSteps steps(game);
    EXPECT_FALSE(steps.UndoShown());
    const MatchRecord start = *steps.Saved();

    // Taken back with its card still up: the card closes and Ana rolls again.
    steps.Roll();
    ASSERT_TRUE(steps.UndoShown());
    const std::string drawn = TextManager::Instance()->LastDrawn();
    ASSERT_TRUE(game.ui.Click(steps.Path("UndoLayer/Undo")));
    game.ui.Step();
    EXPECT_FALSE(game.CardShown());
    EXPECT_EQ(game.CardOf().State(), CardState::NONE);
    EXPECT_EQ(steps.Turn(), 0);
    EXPECT_EQ(steps.Cells(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(game.Current().canThrow);
    EXPECT_FALSE(steps.UndoShown()) << "one step only";
    MatchRecord undone = *steps.Saved();
    // The time played is the one field allowed to differ. With it evened out the records are
    // compared whole, the drawn list included.
    undone.seconds = start.seconds;
    EXPECT_EQ(undone, start) << "saved as before the roll, the phrase no longer drawn";
    EXPECT_TRUE(steps.Until([&] {
        // The gap is compared squared, so 0.25 stands for a distance of 0.5. The chip's
        // currentCell is back at 0 right after the click, but its picture may still be on the way,
        // hence the wait.
        const Vec2 gap =
            steps.ChipOf(0).GetElement().WorldPosition() - game.Current().CellPosition(0);
        return gap.x * gap.x + gap.y * gap.y < 0.25f;
    })) << "the token glides back onto its cell";

    // Taken back after its card was discarded: the turn comes back from Luis to Ana.
    steps.WholeTurn();
    ASSERT_EQ(steps.Turn(), 1);
    ASSERT_TRUE(steps.UndoShown());
    ASSERT_TRUE(game.ui.Click(steps.Path("UndoLayer/Undo")));
    EXPECT_EQ(steps.Turn(), 0);
    EXPECT_EQ(steps.ChipOf(0).currentCell, 0);
    EXPECT_FALSE(steps.UndoShown());
    // Called directly, because the button is hidden by now and offers nothing to click.
    game.Current().Undo_Click();
    EXPECT_EQ(steps.Turn(), 0) << "a second undo does nothing";

    // Once the next player has rolled, the move before is the group's for good.
    steps.WholeTurn();
    // Luis has walked but his card is still up, so the turn is still 1. The undo therefore leaves
    // it at 1 and sends just his token back to cell 0.
    steps.Roll();
    ASSERT_EQ(steps.Turn(), 1);
    const std::vector<int> cells = steps.Cells();
    ASSERT_TRUE(game.ui.Click(steps.Path("UndoLayer/Undo")));
    EXPECT_EQ(steps.Cells()[0], cells[0]) << "Ana's move stays; only Luis's is taken back";
    EXPECT_EQ(steps.Cells()[1], 0);
    EXPECT_EQ(steps.Turn(), 1);
    EXPECT_EQ(game.Problems(), "");
}

// The card names the player whose turn it is, also when the order of play is not the roster's.
TEST(BoardOrder, RandomOrderShufflesOncePerMatchFromTheSharedGenerator) {
    const std::vector<std::string> names{"Ana", "Luis", "Marta", "Jordi", "Noa"};
    int named = 0;
    // Plays three matches of six turns in a fresh game and returns the order of each. The setting
    // is made before the first board opens, since the order is read from the opened board.
    auto orders = [&names, &named](bool random, std::uint32_t seed) {
        BoardLaunch game(names, "en_US", seed);
        MatchOrder::SetRandom(random);
        std::vector<std::vector<std::string>> seen;
        for (int match = 0; match < 3; ++match) {
            game.Open("classic");
            MatchSteps steps(game);
            std::vector<std::string> order;
            for (const auto& entry : game.Current().Turns())
                order.push_back(entry->GetPlayer()->playerName);
            EXPECT_EQ(steps.Order(), order) << "turn strip and tokens in one order";
            // Six turns for five players, so at least one of them comes up twice.
            for (int turn = 0; turn < 6; ++turn) {
                const std::string& current = order[static_cast<std::size_t>(steps.Turn())];
                steps.Roll();
                const std::string raw = TextManager::Instance()->LastDrawn();
                const std::string shown = steps.Phrase();
                // A phrase can be checked by its first words only if its raw text opens with the
                // placeholder; others are passed over. The counter, shared by the three runs,
                // proves at the end that such a phrase did come up.
                if (raw.starts_with("{turn}")) {
                    ++named;
                    EXPECT_TRUE(shown.starts_with(current + ",")) << current << ": " << shown;
                }
                steps.Flip();
                steps.Discard();
            }
            EXPECT_EQ(steps.Saved()->players, order) << "saved in the order of play";
            seen.push_back(order);
        }
        return seen;
    };
    for (const auto& order : orders(false, 3))
        EXPECT_EQ(order, names);
    const auto shuffled = orders(true, 3);
    EXPECT_EQ(orders(true, 3), shuffled) << "a seeded run deals the same orders";
    // Taken by value so that sorting leaves the dealt orders intact. Equal sorted lists mean that
    // nobody was lost or doubled by the shuffle.
    for (auto order : shuffled) {
        std::sort(order.begin(), order.end());
        auto sorted = names;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(order, sorted);
    }
    // A shuffle can by chance give the roster's own order, so one differing match of the three is
    // enough.
    EXPECT_TRUE(std::any_of(shuffled.begin(), shuffled.end(),
                            [&](const auto& order) { return order != names; }));
    EXPECT_NE(shuffled[0], shuffled[1]) << "each match draws its own order";
    EXPECT_GT(named, 0) << "no card named the player whose turn it was";
}

} // namespace
} // namespace partida::boardtest
