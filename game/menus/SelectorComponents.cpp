/*
 * Adds the level selector's component types to the registry it is given, each under a text that
 * repeats the class name. Renaming a class does not change that text, so the two must be kept in
 * step by hand.
 */
#include "game/menus/SelectorComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/menus/AgeCheckPopup.h"
#include "game/menus/ExamplePage.h"
#include "game/menus/LevelButton.h"
#include "game/menus/LevelInfoController.h"
#include "game/menus/LevelSelectorController.h"

namespace partida {

void SelectorComponents::Register(ComponentRegistry& registry) {
    registry.Add<LevelSelectorController>("LevelSelectorController");
    registry.Add<LevelInfoController>("LevelInfoController");
    registry.Add<LevelButton>("LevelButton");
    registry.Add<ExamplePage>("ExamplePage");
    registry.Add<AgeCheckPopup>("AgeCheckPopup");
}

} // namespace partida
