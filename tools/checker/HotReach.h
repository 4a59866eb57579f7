#pragma once

#include "tools/checker/CheckedPhrase.h"
#include "tools/checker/DrawGroups.h"

#include <string>
#include <vector>

namespace partida {

// The decks are open to any group, so none of them may draw a hot-only phrase: one of a hot
// grade, or one tagged for spicy boards and for no general board that deals its category
// (DrawGroups::IsHotOnly). Such a phrase is kept off the decks by the tag "couple".
class HotReach {
  public:
    // One problem per hot-only phrase and deck that draws it, for one language's phrases.
    static std::vector<std::string> Check(const std::vector<CheckedPhrase>& phrases,
                                          const DrawGroups& groups);
};

} // namespace partida
