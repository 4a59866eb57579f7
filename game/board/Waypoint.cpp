#include "game/board/Waypoint.h"

#include "engine/scene/TypeBuilder.h"

namespace partida {

void Waypoint::Describe(TypeBuilder<Waypoint>& type) {
    // "type" names the component in a layout.
    type.Enum("cardType", &Waypoint::type, CardTypeNames());
}

} // namespace partida
