#pragma once

#include "BoardLaunch.h"
#include "engine/ui/Image.h"

#include <string>

namespace partida::boardtest {

// What one turn did, read from the board as a player would see it.
struct Turn {
    int player = -1;
    int from = 0;
    int face = 0;
    int cell = 0;
    bool gameOver = false;
    std::string category;
    std::string phrase;
};

// Plays the current player's turn: the die, the walk, the card flipped and discarded. `step`
// runs one frame; `tap` taps a control by its path.
template <typename StepFn, typename TapFn>
Turn PlayTurn(BoardLaunch& game, StepFn step, TapFn tap) {
    Board& board = game.Current();
    Turn turn;
    turn.player = board.turn;
    PlayerChip& chip = *board.Chips()[static_cast<std::size_t>(turn.player)];
    turn.from = chip.currentCell;
    const std::string path = game.BoardPath();
    tap(path + "/Safe/Bottom/Die");
    const Image& die = *game.ui.Get<Image>(path + "/Safe/Bottom/Die");
    for (int frame = 0; frame < 2000 && !chip.IsWalking(); ++frame)
        step();
    turn.face = std::stoi(die.GetPicture()->Name());
    for (int frame = 0; frame < 2000 && chip.IsWalking(); ++frame)
        step();
    turn.cell = chip.currentCell;
    turn.gameOver = game.Shown("Scene/Leaderboard");
    if (turn.gameOver) return turn;
    const Element& cell = board.GetElement().Find("Safe/Track/Cells")->Child(turn.cell);
    turn.category = std::string(ToString(cell.GetComponent<Waypoint>()->type));
    turn.phrase = game.ui.TextOf(path + "/CardPopup/Safe/Face/Front/Phrase").value_or("");
    Card& card = game.CardOf();
    const std::string face = path + "/CardPopup/Safe/Face";
    for (const CardState awaited : {CardState::WAITING_FLIP, CardState::SHOWING}) {
        for (int frame = 0; frame < 2000 && card.State() != awaited; ++frame)
            step();
        tap(face);
    }
    for (int frame = 0; frame < 2000 && game.CardShown(); ++frame)
        step();
    return turn;
}

} // namespace partida::boardtest
