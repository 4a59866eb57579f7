/*
 * Keeps the marked flag, the current language and the screen's own labels in step. Both the first
 * frame and a tap go through SelectLanguage, which marks the button, changes the language and then
 * refreshes the labels. Going forward shows the intro carousel and hides this screen.
 */
#include "game/menus/InitIllustratorController.h"

#include "engine/core/Log.h"
#include "engine/scene/Element.h"
#include "engine/scene/TypeBuilder.h"
#include "game/menus/CarouselController.h"
#include "game/menus/LanguageButton.h"
#include "game/startup/GameManager.h"
#include "game/startup/NavigationController.h"
#include "game/ui/LocalizedText.h"

namespace partida {

void InitIllustratorController::Describe(TypeBuilder<InitIllustratorController>& type) {
    type.Field("languageButtons", &InitIllustratorController::languageButtons_)
        .Field("playText", &InitIllustratorController::playText_)
        .Field("texts", &InitIllustratorController::texts_)
        .Operation("SelectLanguage", &InitIllustratorController::SelectLanguage)
        .Operation("ShowContainer", &InitIllustratorController::ShowContainer)
        .Operation("HideContainer", &InitIllustratorController::HideContainer)
        .Operation("NextContainer", &InitIllustratorController::NextContainer)
        .Operation("PrevContainer", &InitIllustratorController::PrevContainer);
}

// The first button whose language equals the current one is applied, and the search stops there.
// If none matches, no button is selected and the language is left alone.
void InitIllustratorController::OnFirstFrame() {
    for (const Ref<LanguageButton>& button : languageButtons_) {
        if (button && button->Language() == GameManager::lang) {
            SelectLanguage(button.Get());
            return;
        }
    }
}

void InitIllustratorController::SelectLanguage(LanguageButton* button) {
    if (!button) {
        Log::Error("SelectLanguage needs a language button");
        return;
    }
    // Clears every button, the chosen one included, so Select has to come after the loop or its
    // mark would be lost.
    for (const Ref<LanguageButton>& each : languageButtons_) {
        if (each) each->Deselect();
    }
    button->Select();
    GameManager::ChangeLanguage(button->Language());
    // Must follow the language change, since the labels look their texts up again here.
    RefreshTexts();
}

void InitIllustratorController::RefreshTexts() {
    if (LocalizedText* text = playText_.Get()) text->SetText();
    for (const Ref<LocalizedText>& text : texts_) {
        if (text) text->SetText();
    }
}

void InitIllustratorController::ShowContainer() {
    RefreshTexts();
    GetElement().SetActive(true);
}

void InitIllustratorController::HideContainer() {
    GetElement().SetActive(false);
}

void InitIllustratorController::NextContainer() {
    NavigationController* navigation = NavigationController::Instance();
    CarouselController* carousel = navigation ? navigation->carouselController.Get() : nullptr;
    // Without a carousel this screen stays visible, so the player is not left with nothing on
    // screen.
    if (!carousel) {
        Log::Error("The language screen finds no intro carousel to show");
        return;
    }
    carousel->ShowContainer();
    HideContainer();
}

// A step back is accepted and changes nothing.
void InitIllustratorController::PrevContainer() {}

} // namespace partida
