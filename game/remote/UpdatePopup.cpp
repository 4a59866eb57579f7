/*
 * Refreshes the three labels before handing over to the base popup's Show, so the popup does not
 * open with texts of a former language; a label whose reference is empty is skipped.
 */
#include "game/remote/UpdatePopup.h"

#include "engine/scene/TypeBuilder.h"

namespace partida {

void UpdatePopup::Describe(TypeBuilder<UpdatePopup>& type) {
    DescribePopup(type);
    type.Field("titleText", &UpdatePopup::titleText)
        .Field("messageText", &UpdatePopup::messageText)
        .Field("buttonText", &UpdatePopup::buttonText)
        .Operation("Show", &UpdatePopup::Show);
}

void UpdatePopup::Show() {
    if (LocalizedText* text = titleText.Get()) text->SetText();
    if (LocalizedText* text = messageText.Get()) text->SetText();
    if (LocalizedText* text = buttonText.Get()) text->SetText();
    InfoPopup::Show();
}

} // namespace partida
