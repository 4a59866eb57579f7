/*
 * Adds the popup and widget component types to the registry, each under its class name.
 */
#include "game/popups/PopupComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/popups/ChangeBetweenSprites.h"
#include "game/popups/ErrorPopup.h"
#include "game/popups/InfoPopup.h"
#include "game/popups/NoticeToast.h"
#include "game/popups/SettingSwitch.h"
#include "game/popups/SettingsPopup.h"

namespace partida {

void PopupComponents::Register(ComponentRegistry& registry) {
    // ErrorPopup and SettingsPopup derive from InfoPopup but still need entries of their own; a
    // new component type needs its line here too.
    registry.Add<InfoPopup>("InfoPopup");
    registry.Add<ErrorPopup>("ErrorPopup");
    registry.Add<SettingsPopup>("SettingsPopup");
    registry.Add<ChangeBetweenSprites>("ChangeBetweenSprites");
    registry.Add<NoticeToast>("NoticeToast");
    registry.Add<SettingSwitch>("SettingSwitch");
}

} // namespace partida
