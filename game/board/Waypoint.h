#pragma once

#include "engine/scene/Component.h"
#include "game/board/CardType.h"

namespace partida {

template <typename T> class TypeBuilder;

// One cell of a board's track; its place in the cell container is its index.
class Waypoint : public Component {
  public:
    CardType type = CardType::NONE;

    static void Describe(TypeBuilder<Waypoint>& type);
};

} // namespace partida
