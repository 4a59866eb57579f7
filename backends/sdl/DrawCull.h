#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/DrawCommand.h"

#include <vector>

namespace partida {

// Follows a draw list's clips in canvas units and tells which pictures, rectangles and labels
// can show: one whose rectangle, turned by its rotation, misses the current clip (each clip
// inside the one before, the first one the canvas) draws nothing and need not be submitted.
// A label may run past its rectangle when it cannot shrink enough, so it keeps its own size
// and its font size of slack on every side.
class DrawCull {
  public:
    DrawCull() { Reset(); }

    // Starts a new list.
    void Reset();
    // Called for every command in order. Clip commands are followed (and answer true); an
    // image or text answers whether it can show.
    bool Visible(const DrawCommand& command);
    // The command's rectangle turned about its pivot, as an upright rectangle.
    static Rect Bounds(const DrawCommand& command);

  private:
    std::vector<Rect> clips_;
};

} // namespace partida
