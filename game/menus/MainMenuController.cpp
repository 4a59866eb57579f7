#include "game/menus/MainMenuController.h"

#include "engine/scene/Element.h"

namespace partida {

void MainMenuController::Describe(TypeBuilder<MainMenuController>& type) {
    type.Operation("ShowContainer", &MainMenuController::ShowContainer)
        .Operation("HideContainer", &MainMenuController::HideContainer)
        .Operation("NextContainer", &MainMenuController::NextContainer)
        .Operation("PrevContainer", &MainMenuController::PrevContainer);
}

void MainMenuController::ShowContainer() {
    GetElement().SetActive(true);
}

void MainMenuController::HideContainer() {
    GetElement().SetActive(false);
}

void MainMenuController::NextContainer() {
    NotImplemented("MainMenuController", "NextContainer");
}

void MainMenuController::PrevContainer() {
    NotImplemented("MainMenuController", "PrevContainer");
}

} // namespace partida
