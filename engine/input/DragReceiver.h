#pragma once

#include "engine/input/PointerData.h"

namespace partida {

// A component that takes drags that start on it or below it (the nearest one up the tree
// wins). A drag begins once the pointer has moved a small distance from the press.
class DragReceiver {
  public:
    virtual ~DragReceiver() = default;
    // A press on it or below it, before any drag (a finger that stops a moving list).
    virtual void OnPress() {}
    virtual void OnBeginDrag(const PointerData& /*pointer*/) {}
    virtual void OnDrag(const PointerData& pointer) = 0;
    virtual void OnEndDrag(const PointerData& pointer) = 0;
};

} // namespace partida
