#pragma once

#include "engine/scene/Component.h"

namespace partida {

// Clips everything under its element to the element's rectangle (a scroll view's viewport);
// the pointer cannot hit what is clipped away.
class ClipArea final : public Component {
  public:
    ClipArea() { SetRoles(kClips); }
};

} // namespace partida
