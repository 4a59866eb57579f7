#include "game/menus/LevelSelectorController.h"

#include "engine/scene/Element.h"

namespace partida {

void LevelSelectorController::Describe(TypeBuilder<LevelSelectorController>& type) {
    type.Operation("ShowContainer", &LevelSelectorController::ShowContainer)
        .Operation("HideContainer", &LevelSelectorController::HideContainer)
        .Operation("NextContainer", &LevelSelectorController::NextContainer)
        .Operation("PrevContainer", &LevelSelectorController::PrevContainer);
}

void LevelSelectorController::ShowContainer() {
    GetElement().SetActive(true);
}

void LevelSelectorController::HideContainer() {
    GetElement().SetActive(false);
}

void LevelSelectorController::NextContainer() {
    NotImplemented("LevelSelectorController", "NextContainer");
}

void LevelSelectorController::PrevContainer() {
    NotImplemented("LevelSelectorController", "PrevContainer");
}

} // namespace partida
