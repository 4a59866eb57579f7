/*
 * Adds the component types of the board screen, the match and the ranking to the registry it
 * receives, each under a string equal to its class name. It keeps no state of its own and is
 * called from GameComponents::Register along with the other groups.
 */
#include "game/board/BoardComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/board/Board.h"
#include "game/board/BoardController.h"
#include "game/board/Card.h"
#include "game/board/LeaderboardController.h"
#include "game/board/LeaderboardOtherPlayer.h"
#include "game/board/PlayerChip.h"
#include "game/board/PlayerPodium.h"
#include "game/board/PlayerTurn.h"
#include "game/board/Waypoint.h"

namespace partida {

void BoardComponents::Register(ComponentRegistry& registry) {
    registry.Add<BoardController>("BoardController");
    registry.Add<LeaderboardController>("LeaderboardController");
    registry.Add<PlayerTurn>("PlayerTurn");
    registry.Add<Waypoint>("Waypoint");
    registry.Add<PlayerChip>("PlayerChip");
    registry.Add<Card>("Card");
    registry.Add<Board>("Board");
    registry.Add<LeaderboardOtherPlayer>("LeaderboardOtherPlayer");
    registry.Add<PlayerPodium>("PlayerPodium");
}

} // namespace partida
