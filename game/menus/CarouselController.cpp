#include "game/menus/CarouselController.h"

#include "engine/scene/Element.h"

namespace partida {

void CarouselController::Describe(TypeBuilder<CarouselController>& type) {
    type.Operation("ShowContainer", &CarouselController::ShowContainer)
        .Operation("HideContainer", &CarouselController::HideContainer)
        .Operation("NextContainer", &CarouselController::NextContainer)
        .Operation("PrevContainer", &CarouselController::PrevContainer);
}

void CarouselController::ShowContainer() {
    GetElement().SetActive(true);
}

void CarouselController::HideContainer() {
    GetElement().SetActive(false);
}

void CarouselController::NextContainer() {
    NotImplemented("CarouselController", "NextContainer");
}

void CarouselController::PrevContainer() {
    NotImplemented("CarouselController", "PrevContainer");
}

} // namespace partida
