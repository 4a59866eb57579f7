/*
 * Registers the own cards screen, its list row and its card editor with the component registry,
 * each under its class name.
 */
#include "game/owncards/OwnCardsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/owncards/OwnCardEditor.h"
#include "game/owncards/OwnCardRow.h"
#include "game/owncards/OwnCardsController.h"

namespace partida {

void OwnCardsComponents::Register(ComponentRegistry& registry) {
    registry.Add<OwnCardsController>("OwnCardsController");
    registry.Add<OwnCardRow>("OwnCardRow");
    registry.Add<OwnCardEditor>("OwnCardEditor");
}

} // namespace partida
