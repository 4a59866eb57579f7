#include "game/board/BoardComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/board/PlayerTurn.h"

namespace partida {

void BoardComponents::Register(ComponentRegistry& registry) {
    registry.Add<PlayerTurn>("PlayerTurn");
}

} // namespace partida
