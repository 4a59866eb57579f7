#pragma once

namespace partida {

class ComponentRegistry;

// Registers the shared popups and small widgets: InfoPopup, ErrorPopup, SettingsPopup,
// ChangeBetweenSprites.
class PopupComponents {
  public:
    static void Register(ComponentRegistry& registry);
};

} // namespace partida
