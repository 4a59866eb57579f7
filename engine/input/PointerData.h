#pragma once

#include "engine/layout/Vec2.h"

namespace partida {

// A pointer event as handlers see it, in canvas units (top left, y down, like the draw list):
// where the press began, where the pointer is, and how far it moved since the last event.
struct PointerData {
    Vec2 pressPosition;
    Vec2 position;
    Vec2 delta;
};

} // namespace partida
