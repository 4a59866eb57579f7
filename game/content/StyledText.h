#pragma once

#include "game/content/TextStyle.h"

#include <string>
#include <string_view>

namespace partida {

// Applies a TextStyle with the device's case rules; each character maps to exactly one, so the
// length never changes.
class StyledText {
  public:
    // FIRST_UPPER lowers the whole text, then raises its first character ("hELLO wORLD" gives
    // "Hello world"); an empty text stays empty.
    static std::string Apply(std::string_view text, TextStyle style);
};

} // namespace partida
