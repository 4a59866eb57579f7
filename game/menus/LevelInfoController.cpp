#include "game/menus/LevelInfoController.h"

namespace partida {

void LevelInfoController::Describe(TypeBuilder<LevelInfoController>& /*type*/) {}

} // namespace partida
