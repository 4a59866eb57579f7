/*
 * Fills a list row with a card's markup and its tap action.
 */
#include "game/owncards/OwnCardRow.h"

#include "engine/ui/Button.h"
#include "engine/ui/RichLabel.h"
#include "game/owncards/OwnCardText.h"

namespace partida {

void OwnCardRow::Set(std::string_view card, std::function<void()> onTap) {
    if (RichLabel* label = text.Get()) label->SetText(OwnCardText::Markup(card));
    if (Button* tap = button.Get()) {
        // A row can be set again; without this the earlier card's action could run as well.
        tap->RemoveAllListeners();
        tap->AddListener(std::move(onTap));
    }
}

void OwnCardRow::Describe(TypeBuilder<OwnCardRow>& type) {
    type.Field("text", &OwnCardRow::text).Field("button", &OwnCardRow::button);
}

} // namespace partida
