/*
 * Switches the intro's element on and off and passes control on to the main menu, which it looks
 * up through NavigationController at the moment of the step. The first-run marker is written only
 * on that forward step, so merely showing or hiding the intro leaves it unset.
 */
#include "game/menus/CarouselController.h"

#include "engine/core/Log.h"
#include "engine/scene/Element.h"
#include "engine/scene/TypeBuilder.h"
#include "game/menus/MainMenuController.h"
#include "game/model/StoredArrayCodec.h"
#include "game/startup/NavigationController.h"
#include "game/ui/LocalizedText.h"

namespace partida {

void CarouselController::Describe(TypeBuilder<CarouselController>& type) {
    type.Field("texts", &CarouselController::texts_)
        .Operation("ShowContainer", &CarouselController::ShowContainer)
        .Operation("HideContainer", &CarouselController::HideContainer)
        .Operation("NextContainer", &CarouselController::NextContainer)
        .Operation("PrevContainer", &CarouselController::PrevContainer);
}

void CarouselController::ShowContainer() {
    // Labels get their text before the element is activated, so the pages do not appear with old
    // wording.
    for (const Ref<LocalizedText>& text : texts_) {
        if (text) text->SetText();
    }
    GetElement().SetActive(true);
}

void CarouselController::HideContainer() {
    GetElement().SetActive(false);
}

void CarouselController::NextContainer() {
    NavigationController* navigation = NavigationController::Instance();
    MainMenuController* menu = navigation ? navigation->mainMenuController.Get() : nullptr;
    // Checked before anything changes: without a menu the intro stays on screen and the marker is
    // not stored.
    if (!menu) {
        Log::Error("The intro carousel finds no main menu to show");
        return;
    }
    menu->ShowContainer();
    StoredArrayCodec::SetBool("CarouselShown", true);
    HideContainer();
}

void CarouselController::PrevContainer() {
    NotImplemented("CarouselController", "PrevContainer");
}

} // namespace partida
