/*
 * Makes ModeController known to the component registry, under its own class name.
 */
#include "game/modes/ModeComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/modes/ModeController.h"

namespace partida {

void ModeComponents::Register(ComponentRegistry& registry) {
    registry.Add<ModeController>("ModeController");
}

} // namespace partida
