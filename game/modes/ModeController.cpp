#include "game/modes/ModeController.h"

#include "engine/scene/Element.h"

namespace partida {

void ModeController::Describe(TypeBuilder<ModeController>& type) {
    type.Operation("ShowContainer", &ModeController::ShowContainer)
        .Operation("HideContainer", &ModeController::HideContainer)
        .Operation("NextContainer", &ModeController::NextContainer)
        .Operation("PrevContainer", &ModeController::PrevContainer);
}

void ModeController::ShowContainer() {
    GetElement().SetActive(true);
}

void ModeController::HideContainer() {
    GetElement().SetActive(false);
}

void ModeController::NextContainer() {
    NotImplemented("ModeController", "NextContainer");
}

void ModeController::PrevContainer() {
    NotImplemented("ModeController", "PrevContainer");
}

} // namespace partida
