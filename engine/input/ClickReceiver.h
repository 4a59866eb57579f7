#pragma once

#include "engine/input/PointerData.h"

namespace partida {

// A component that takes clicks: a press and a release on it, without a drag between.
class ClickReceiver {
  public:
    virtual ~ClickReceiver() = default;
    virtual bool AcceptsClicks() const = 0;
    virtual void OnClick(const PointerData& pointer) = 0;
};

} // namespace partida
