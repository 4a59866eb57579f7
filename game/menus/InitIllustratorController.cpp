#include "game/menus/InitIllustratorController.h"

#include "engine/scene/Element.h"

namespace partida {

void InitIllustratorController::Describe(TypeBuilder<InitIllustratorController>& type) {
    type.Operation("ShowContainer", &InitIllustratorController::ShowContainer)
        .Operation("HideContainer", &InitIllustratorController::HideContainer)
        .Operation("NextContainer", &InitIllustratorController::NextContainer)
        .Operation("PrevContainer", &InitIllustratorController::PrevContainer);
}

void InitIllustratorController::ShowContainer() {
    GetElement().SetActive(true);
}

void InitIllustratorController::HideContainer() {
    GetElement().SetActive(false);
}

void InitIllustratorController::NextContainer() {
    NotImplemented("InitIllustratorController", "NextContainer");
}

void InitIllustratorController::PrevContainer() {
    NotImplemented("InitIllustratorController", "PrevContainer");
}

} // namespace partida
