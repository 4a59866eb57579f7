#pragma once

#include "game/board/CardState.h"

#include <string>
#include <vector>

namespace partida {

// A phrase taken out of its category's pool during a match, as written (placeholders unfilled).
struct DrawnPhrase {
    std::string category;
    std::string text;

    bool operator==(const DrawnPhrase&) const = default;
};

// A board match in progress as it is saved between runs: enough to put every token back, give
// the turn to the same player and show the same card.
struct MatchRecord {
    static constexpr int kVersion = 1;

    // The level as the catalogue names it; its lower-cased id is the board id.
    std::string levelId;
    // The players' names in the order of play.
    std::vector<std::string> players;
    // The cell of each player's token, in the order of play.
    std::vector<int> cells;
    // Whose turn it is, into `players`.
    int turn = 0;
    // NONE while the die waits; otherwise the card of the current player's cell is up.
    CardState card = CardState::NONE;
    // The card's text as shown (placeholders filled) while a card is up.
    std::string phrase;
    float seconds = 0.0f;
    std::vector<DrawnPhrase> drawn;

    bool operator==(const MatchRecord&) const = default;
};

} // namespace partida
