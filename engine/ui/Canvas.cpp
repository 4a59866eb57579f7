/*
 * Reports the scene's current screen size as a rectangle at the origin.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Scene.h"

namespace partida {

Rect Canvas::PixelRect() const {
    const Vec2 size = GetScene().ScreenSize();
    return {0.0f, 0.0f, size.x, size.y};
}

} // namespace partida
