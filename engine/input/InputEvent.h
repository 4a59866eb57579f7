#pragma once

#include "engine/input/Key.h"
#include "engine/layout/Vec2.h"

#include <string>

namespace partida {

// One input event, as a backend or the test harness queues it. Positions are canvas units
// (top left, y down); mouse and touch are one pointer. Wheel steps: positive y scrolls up.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Text, Key };

    Kind kind = Kind::PointerMove;
    Vec2 position;
    Vec2 wheel;
    Key key = Key::Enter;
    std::string text;
};

} // namespace partida
