#pragma once

#include "engine/input/PointerData.h"

namespace partida {

// A component that takes drags that start on it or below it (the nearest one up the tree
// wins). A drag begins once the pointer has moved a small distance from the press.
class DragReceiver {
  public:
    virtual ~DragReceiver() = default;
    // A press on it or below it, before any drag. True when the press only stops a motion (a
    // finger on a moving list), so it clicks nothing.
    virtual bool OnPress() { return false; }
    virtual void OnBeginDrag(const PointerData& /*pointer*/) {}
    virtual void OnDrag(const PointerData& pointer) = 0;
    virtual void OnEndDrag(const PointerData& pointer) = 0;
};

} // namespace partida
