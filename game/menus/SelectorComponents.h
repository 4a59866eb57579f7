#pragma once

namespace partida {

class ComponentRegistry;

// The level selector's component types: the screen, its level buttons, the information popup
// and its example pages.
class SelectorComponents {
  public:
    static void Register(ComponentRegistry& registry);
};

} // namespace partida
