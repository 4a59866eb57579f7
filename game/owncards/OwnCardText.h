#pragma once

#include "engine/ui/InputField.h"

#include <string>
#include <string_view>
#include <vector>

namespace partida {

// How a card of the group's own looks while it is written and listed: "{turn}" and
// "{otherPlayer}" as chips named in the current language.
class OwnCardText {
  public:
    // The chips of the card editor's field.
    static std::vector<InputField::Chip> Chips();
    // Rich label markup of the card: the chips bold in kChipColor, the rest as written.
    static std::string Markup(std::string_view card);

    static constexpr std::string_view kChipColor = "#FFC940";
};

} // namespace partida
