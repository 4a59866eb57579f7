/*
 * Ties the navigation and each screen class to the name under which a layout refers to it. The
 * strings have to match those in the layouts, so changing one here breaks the layouts that use it,
 * while renaming a class does not. Registration has to come before a layout with these names is
 * loaded.
 */
#include "game/startup/ScreenComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/board/BoardController.h"
#include "game/board/LeaderboardController.h"
#include "game/menus/CarouselController.h"
#include "game/menus/InitIllustratorController.h"
#include "game/menus/LevelInfoController.h"
#include "game/menus/LevelSelectorController.h"
#include "game/menus/MainMenuController.h"
#include "game/modes/ModeController.h"
#include "game/startup/NavigationController.h"

namespace partida {

void ScreenComponents::Register(ComponentRegistry& registry) {
    registry.Add<NavigationController>("NavigationController");
    registry.Add<InitIllustratorController>("InitIllustratorController");
    registry.Add<CarouselController>("CarouselController");
    registry.Add<MainMenuController>("MainMenuController");
    registry.Add<LevelSelectorController>("LevelSelectorController");
    registry.Add<LevelInfoController>("LevelInfoController");
    registry.Add<LeaderboardController>("LeaderboardController");
    registry.Add<BoardController>("BoardController");
    registry.Add<ModeController>("ModeController");
}

} // namespace partida
