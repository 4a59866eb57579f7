#include "game/board/LeaderboardController.h"

namespace partida {

void LeaderboardController::Describe(TypeBuilder<LeaderboardController>& /*type*/) {}

} // namespace partida
