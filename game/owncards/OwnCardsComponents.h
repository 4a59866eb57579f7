#pragma once

namespace partida {

class ComponentRegistry;

// The component types of the own cards screen.
class OwnCardsComponents {
  public:
    static void Register(ComponentRegistry& registry);
};

} // namespace partida
