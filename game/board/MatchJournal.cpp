/*
 * Follows a move from roll to card so that it can be undone, and saves the match. Rolled opens a
 * move in rolling_, Landed completes it and hands it to lastMove_, and TakeUndo takes it from
 * there; the two are never filled together. drawn_ has to change in step with the phrase pools of
 * TextManager, and Save compares a fresh Record with saved_ before it writes.
 */
#include "game/board/MatchJournal.h"

#include "engine/scene/Element.h"
#include "game/board/Board.h"
#include "game/board/BoardController.h"
#include "game/board/Card.h"
#include "game/board/MatchSaver.h"
#include "game/board/PlayerChip.h"
#include "game/content/TextManager.h"

#include <utility>

namespace partida {

namespace {

// Where the card stands as the record keeps it: a card being drawn is already up.
CardState CardUp(const Card* card) {
    if (!card || !card->GetElement().ActiveInHierarchy()) return CardState::NONE;
    return card->State() == CardState::SHOWING ? CardState::SHOWING : CardState::WAITING_FLIP;
}

bool SameButTime(MatchRecord a, const MatchRecord& b) {
    // The first record is a copy, so levelling its seconds leaves the caller's own alone.
    a.seconds = b.seconds;
    return a == b;
}

} // namespace

void MatchJournal::Continue(const MatchRecord& record) {
    drawn_ = record.drawn;
    cardPhrase_ = record.phrase;
    rolling_.reset();
    lastMove_.reset();
    // Counts as already saved, so Save writes nothing until more than the time played has changed.
    saved_ = record;
    if (TextManager* texts = TextManager::Instance()) {
        for (const DrawnPhrase& phrase : drawn_)
            texts->TakeOut(phrase.category, phrase.text);
    }
}

void MatchJournal::Rolled(int seat, int from) {
    lastMove_.reset();
    rolling_ = Move{seat, from, {}, {}};
}

void MatchJournal::Landed(std::string category, std::string phrase, std::string shown) {
    cardPhrase_ = std::move(shown);
    // No roll is open after Continue or Finished; then only the card's text is taken and there is
    // nothing to undo.
    if (!rolling_) return;
    Move move = *std::exchange(rolling_, std::nullopt);
    move.category = std::move(category);
    move.phrase = std::move(phrase);
    if (!move.phrase.empty()) drawn_.push_back({move.category, move.phrase});
    lastMove_ = std::move(move);
}

void MatchJournal::Finished() {
    rolling_.reset();
    lastMove_.reset();
}

std::optional<MatchJournal::Move> MatchJournal::TakeUndo() {
    auto move = std::exchange(lastMove_, std::nullopt);
    if (!move) return move;
    cardPhrase_.clear();
    if (!move->phrase.empty()) {
        // Only the newest entry is removed, and only if it is this move's phrase, so earlier draws
        // stay listed.
        if (!drawn_.empty() && drawn_.back() == DrawnPhrase{move->category, move->phrase})
            drawn_.pop_back();
        if (TextManager* texts = TextManager::Instance())
            texts->PutBack(move->category, move->phrase);
    }
    return move;
}

MatchRecord MatchJournal::Record(const Board& board) const {
    MatchRecord record;
    record.levelId = board.boardController ? board.boardController->level.id : board.boardId;
    for (const Ref<PlayerChip>& chip : board.Chips()) {
        // An empty reference still adds a name and a cell, which keeps both lists in step with the
        // seats that turn indexes.
        const Player* player = chip ? chip->GetPlayer() : nullptr;
        record.players.push_back(player ? player->playerName : std::string());
        record.cells.push_back(chip ? chip->currentCell : 0);
    }
    record.turn = board.turn;
    record.card = CardUp(board.CardPopup());
    if (record.card != CardState::NONE) record.phrase = cardPhrase_;
    record.seconds = board.SecondsInBoard();
    record.drawn = drawn_;
    return record;
}

void MatchJournal::Save(const Board& board) {
    MatchRecord record = Record(board);
    if (saved_ && SameButTime(*saved_, record)) return;
    MatchSaver::Save(record);
    saved_ = std::move(record);
}

} // namespace partida
