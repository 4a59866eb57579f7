/*
 * Shows whether a language is chosen through two cues set together in SetMarked: the picture's
 * opacity and the border's visibility. No separate flag is kept.
 */
#include "game/menus/LanguageButton.h"

#include "engine/scene/Element.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace partida {

namespace {
constexpr float kFadedAlpha = 0.6f;
}

void LanguageButton::Select() {
    SetMarked(true);
}

void LanguageButton::Deselect() {
    SetMarked(false);
}

bool LanguageButton::IsSelected() const {
    const Element* border = border_.Get();
    // The border is the only record of the selection, so a button without one reads as unselected
    // even after Select.
    return border && border->ActiveSelf();
}

void LanguageButton::SetMarked(bool marked) {
    if (Image* image = langImage_.Get()) image->SetAlpha(marked ? 1.0f : kFadedAlpha);
    if (Element* border = border_.Get()) border->SetActive(marked);
}

void LanguageButton::Describe(TypeBuilder<LanguageButton>& type) {
    type.Field("langImage", &LanguageButton::langImage_)
        .Field("language", &LanguageButton::language_)
        .Field("border", &LanguageButton::border_)
        .Operation("Select", &LanguageButton::Select)
        .Operation("Deselect", &LanguageButton::Deselect);
}

} // namespace partida
