#pragma once

namespace partida {

class ComponentRegistry;

// Registers the menus' components: the language screen with its flags, the intro carousel,
// the main menu with its rows and the player editor.
class MenuComponents {
  public:
    static void Register(ComponentRegistry& registry);
};

} // namespace partida
