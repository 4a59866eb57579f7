#pragma once

namespace partida {

class DrawList;
class Element;

// Fills the draw list from the laid-out tree: shown elements in tree order (later on top),
// each element's graphics before its children, opacity multiplied down through opacity groups
// (a subtree at opacity 0 is left out), a clip area's push and pop around its children. The
// pressed element's subtree is drawn darker, the feedback a finger gets before it lets go.
class DrawPass {
  public:
    static constexpr float kPressedShade = 0.82f;

    static void Run(const Element& root, DrawList& out, const Element* pressed = nullptr);
};

} // namespace partida
