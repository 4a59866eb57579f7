#pragma once

#include "engine/ui/DrawCommand.h"

namespace partida {

// Lays text out as the backend that draws it will, so a box can be sized to its text. A backend
// that draws text installs one on the scene; without one, boxes keep their layouts' sizes.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // Canvas units: the height of the command's text laid out at its font size (never shrunk)
    // in a box `width` wide.
    virtual float Height(const DrawCommand& text, float width) = 0;
};

} // namespace partida
