#pragma once

namespace partida {

class ComponentRegistry;

// Registers the screens and the navigation under their layout names.
class ScreenComponents {
  public:
    static void Register(ComponentRegistry& registry);
};

} // namespace partida
