#include "game/board/BoardController.h"

#include "engine/scene/Element.h"

namespace partida {

void BoardController::Describe(TypeBuilder<BoardController>& type) {
    type.Operation("ShowContainer", &BoardController::ShowContainer)
        .Operation("HideContainer", &BoardController::HideContainer)
        .Operation("NextContainer", &BoardController::NextContainer)
        .Operation("PrevContainer", &BoardController::PrevContainer);
}

void BoardController::ShowContainer() {
    GetElement().SetActive(true);
}

void BoardController::HideContainer() {
    GetElement().SetActive(false);
}

void BoardController::NextContainer() {
    NotImplemented("BoardController", "NextContainer");
}

void BoardController::PrevContainer() {
    NotImplemented("BoardController", "PrevContainer");
}

} // namespace partida
