#pragma once

#include "engine/layout/Vec2.h"

namespace partida {

class Element;

// Computes every element's rectangle from the root down; a shown element's layout group
// (Component::kArranges) places its children before they are computed.
class LayoutPass {
  public:
    static void Run(Element& root, Vec2 canvasSize);
};

} // namespace partida
