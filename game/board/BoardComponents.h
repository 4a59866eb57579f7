#pragma once

namespace partida {

class ComponentRegistry;

// Registers the board game's components: the board screen and the board, its cells, chips,
// card and turn strip, and the ranking screen with its rows and podium places.
class BoardComponents {
  public:
    static void Register(ComponentRegistry& registry);
};

} // namespace partida
