#pragma once

#include "game/board/MatchRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace partida {

class Board;

// What a board match keeps besides its tokens: the phrases drawn so far, the card's text while
// it is up, and the last move, which can be undone until the next roll. It also turns the
// board's state into the record that is saved, and saves only what changed.
class MatchJournal {
  public:
    struct Move {
        int seat = 0;
        int from = 0;
        std::string category;
        // The phrase drawn for the move's card, as written; empty when none was drawn.
        std::string phrase;
    };

    // Takes up a saved match: its phrases stay out of the pools, its card keeps its text.
    void Continue(const MatchRecord& record);
    // A roll begins for `seat` standing on `from`: the move before can no longer be undone.
    void Rolled(int seat, int from);
    // The roll's move ended on a card of `category` with `phrase` (as written) shown as `shown`.
    void Landed(std::string category, std::string phrase, std::string shown);
    // The match is over: nothing to undo.
    void Finished();
    bool CanUndo() const { return lastMove_.has_value(); }
    // The last move, once: its phrase goes back to its pool and out of the drawn phrases.
    std::optional<Move> TakeUndo();

    MatchRecord Record(const Board& board) const;
    // Saves the board's record unless it matches the last one saved but for the time played.
    void Save(const Board& board);

  private:
    std::vector<DrawnPhrase> drawn_;
    std::string cardPhrase_;
    std::optional<Move> rolling_;
    std::optional<Move> lastMove_;
    std::optional<MatchRecord> saved_;
};

} // namespace partida
