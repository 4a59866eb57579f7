#pragma once

namespace partida {

class ComponentRegistry;

// Registers every component type of the game under its layout name.
class GameComponents {
  public:
    static void Register(ComponentRegistry& registry);
};

} // namespace partida
