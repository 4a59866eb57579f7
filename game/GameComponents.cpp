/*
 * Fills the given registry with the game's component types. The larger areas, such as popups,
 * menus and the board, bring their own lists through a Register of their own, while types outside
 * those groups are added directly here, each paired with the string it is registered under. A new
 * type therefore goes into its area's list, or here when it has none.
 */
#include "game/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/board/BoardComponents.h"
#include "game/content/TextManager.h"
#include "game/menus/MenuComponents.h"
#include "game/menus/SelectorComponents.h"
#include "game/modes/ModeComponents.h"
#include "game/popups/PopupComponents.h"
#include "game/remote/UpdateController.h"
#include "game/remote/UpdatePopup.h"
#include "game/startup/GameManager.h"
#include "game/startup/LoadingScreen.h"
#include "game/startup/NavigationController.h"
#include "game/startup/StoreWatch.h"
#include "game/ui/UiComponents.h"

namespace partida {

void GameComponents::Register(ComponentRegistry& registry) {
    UiComponents::Register(registry);
    PopupComponents::Register(registry);
    MenuComponents::Register(registry);
    SelectorComponents::Register(registry);
    BoardComponents::Register(registry);
    ModeComponents::Register(registry);
    registry.Add<NavigationController>("NavigationController");
    registry.Add<TextManager>("TextManager");
    registry.Add<GameManager>("GameManager");
    registry.Add<LoadingScreen>("LoadingScreen");
    registry.Add<UpdateController>("UpdateController");
    registry.Add<UpdatePopup>("UpdatePopup");
    registry.Add<StoreWatch>("StoreWatch");
}

} // namespace partida
