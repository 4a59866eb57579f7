#pragma once

namespace partida {

class ComponentRegistry;

// The level selector's component types: the screen, its level buttons, the information popup
// with its example pages, and the age check.
class SelectorComponents {
  public:
    static void Register(ComponentRegistry& registry);
};

} // namespace partida
