#include "game/startup/GameState.h"

namespace partida {

GameState::GameState() = default;
GameState::~GameState() = default;
GameState::GameState(GameState&&) noexcept = default;
GameState& GameState::operator=(GameState&&) noexcept = default;

GameState& GameState::Shared() {
    static GameState state;
    return state;
}

void GameState::Reset() {
    // Assigned in place: the class-wide names refer to this very object.
    Shared() = GameState();
}

} // namespace partida
