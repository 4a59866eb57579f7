#pragma once

#include "tools/checker/CheckedPhrase.h"
#include "tools/checker/DrawGroups.h"

#include <string>
#include <vector>

namespace partida {

// A deck without turns fills "{turn}" with nothing, so no phrase it can draw may use it.
class PlaceholderReach {
  public:
    // One problem per such phrase and deck, for one language's phrases.
    static std::vector<std::string> Check(const std::vector<CheckedPhrase>& phrases,
                                          const DrawGroups& groups);
};

} // namespace partida
