#pragma once

namespace partida {

class DrawList;
class Element;

// Fills the draw list from the laid-out tree: shown elements in tree order (later on top),
// each element's graphics before its children, opacity multiplied down through opacity groups
// (a subtree at opacity 0 is left out), a clip area's push and pop around its children.
class DrawPass {
  public:
    static void Run(const Element& root, DrawList& out);
};

} // namespace partida
