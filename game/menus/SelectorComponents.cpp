#include "game/menus/SelectorComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/menus/ExamplePage.h"
#include "game/menus/LevelButton.h"

namespace partida {

void SelectorComponents::Register(ComponentRegistry& registry) {
    registry.Add<LevelButton>("LevelButton");
    registry.Add<ExamplePage>("ExamplePage");
}

} // namespace partida
