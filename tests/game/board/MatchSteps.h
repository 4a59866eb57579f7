/*
 * Drives the open board by clicking its controls and waiting until the screen has caught up, and
 * reads back what is shown and saved. The steps build on each other: Roll, then Flip, then
 * Discard, each leaving the state that the next one clicks on. The board is looked up on each call
 * and not kept.
 */
#pragma once

#include "../SceneLaunch.h"
#include "game/board/Board.h"
#include "game/board/Card.h"
#include "game/board/MatchRecordCodec.h"
#include "game/board/MatchSaver.h"
#include "game/board/PlayerChip.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace partida::boardtest {

// The current board's match played step by step as the players would (roll and walk, flip,
// discard), with what it shows and what it saved.
class MatchSteps {
  public:
    // Keeps a reference only, so the launched game must outlive this object.
    explicit MatchSteps(gametest::SceneLaunch& game) : game_(game) {}

    Board& Current() const { return *Board::Instance(); }
    Card& CardOf() const { return *Current().CardPopup(); }
    bool CardShown() const { return CardOf().GetElement().ActiveInHierarchy(); }
    // The limit ends a wait whose condition never comes true; the false result then fails the
    // caller's assertion.
    bool Until(const std::function<bool()>& done) { return game_.StepUntil(done, 20.0); }
    PlayerChip& ChipOf(int seat) const {
        return *Current().Chips()[static_cast<std::size_t>(seat)];
    }
    int Turn() const { return Current().turn; }
    std::string Path(std::string_view below) const {
        return Current().GetElement().Path() + "/" + std::string(below);
    }
    bool Over() const { return game_.Shown("Scene/Leaderboard"); }

    // The die for the current player, until the card is up or the match is over.
    void Roll() {
        // Taken before the click, so the same chip is watched throughout.
        PlayerChip& chip = ChipOf(Turn());
        ASSERT_TRUE(game_.ui.Click(Path("Safe/Bottom/Die")));
        ASSERT_TRUE(Until([&] { return chip.IsWalking(); }));
        ASSERT_TRUE(Until([&] {
            // A roll that ends the match brings up no card, so the leaderboard is the other way
            // out of this wait.
            return Over() || (!chip.IsWalking() && CardOf().State() == CardState::WAITING_FLIP);
        }));
    }
    void Flip() {
        ASSERT_TRUE(game_.ui.Click(Path("CardPopup/Safe/Face")));
        ASSERT_TRUE(Until([&] { return CardOf().State() == CardState::SHOWING; }));
    }
    void Discard() {
        // The same face as in Flip; the state of the card decides what the tap does.
        ASSERT_TRUE(game_.ui.Click(Path("CardPopup/Safe/Face")));
        ASSERT_TRUE(Until([&] { return !CardShown(); }));
    }
    void WholeTurn() {
        // Meant for a turn that does not end the match, as Flip needs a card.
        Roll();
        Flip();
        Discard();
    }

    std::optional<MatchRecord> Saved() const {
        // Empty both when nothing is saved and when the text cannot be decoded.
        return MatchRecordCodec::Decode(game_.ui.Prefs().GetString(MatchSaver::kKey)).record;
    }
    std::vector<int> Cells() const {
        std::vector<int> cells;
        for (const auto& chip : Current().Chips())
            cells.push_back(chip->currentCell);
        return cells;
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const auto& chip : Current().Chips())
            names.push_back(chip->GetPlayer()->playerName);
        return names;
    }
    std::string Phrase() const {
        return game_.ui.TextOf(Path("CardPopup/Safe/Face/Front/Phrase")).value_or("");
    }
    bool UndoShown() const { return game_.Shown(Path("UndoLayer/Undo")); }

  private:
    gametest::SceneLaunch& game_;
};

} // namespace partida::boardtest
