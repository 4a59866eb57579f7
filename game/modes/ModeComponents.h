#pragma once

namespace partida {

class ComponentRegistry;

// Registers the phrase mode screen's components.
class ModeComponents {
  public:
    static void Register(ComponentRegistry& registry);
};

} // namespace partida
