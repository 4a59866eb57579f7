#pragma once

namespace partida {

class ComponentRegistry;

// Registers the game's shared interface components: LocalizedText, SafeArea, CarouselScript.
class UiComponents {
  public:
    static void Register(ComponentRegistry& registry);
};

} // namespace partida
