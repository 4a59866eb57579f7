#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

namespace partida {

// The root drawing surface, on the scene's root element: its pixel rectangle is the window
// (or device screen) the 1080 x 1920 canvas is scaled to.
class Canvas final : public Component {
  public:
    Rect PixelRect() const;
};

} // namespace partida
