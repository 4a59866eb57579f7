/*
 * Turns the player tokens of a card into labelled chips, for the editor's field and as rich text
 * for the list.
 */
#include "game/owncards/OwnCardText.h"

#include "engine/ui/RichText.h"
#include "game/startup/GameManager.h"

namespace partida {

std::vector<InputField::Chip> OwnCardText::Chips() {
    return {{"{turn}", GameManager::GetLocalizedText("owncards_chip_turn")},
            {"{otherPlayer}", GameManager::GetLocalizedText("owncards_chip_other")}};
}

std::string OwnCardText::Markup(std::string_view card) {
    const std::vector<InputField::Chip> chips = Chips();
    std::string markup;
    std::string plain;
    while (!card.empty()) {
        const InputField::Chip* found = nullptr;
        for (const InputField::Chip& chip : chips) {
            if (card.starts_with(chip.token)) found = &chip;
        }
        if (!found) {
            // Plain text gathers byte by byte and is escaped in one piece, so characters of
            // several bytes stay whole.
            plain += card.front();
            card.remove_prefix(1);
            continue;
        }
        // For "Hi {turn}!" this writes "Hi " and the chip; the "!" is left for the final return.
        markup += RichText::Escape(plain) + "<b><color=" + std::string(kChipColor) + ">" +
                  RichText::Escape(found->label) + "</color></b>";
        plain.clear();
        card.remove_prefix(found->token.size());
    }
    return markup + RichText::Escape(plain);
}

} // namespace partida
