#pragma once

#include "engine/layout/Vec2.h"

namespace partida {

// A component that takes wheel steps while the pointer is over it or something below it.
class WheelReceiver {
  public:
    virtual ~WheelReceiver() = default;
    virtual void OnWheel(Vec2 steps) = 0;
};

} // namespace partida
