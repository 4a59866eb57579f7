#pragma once

#include "engine/core/Color.h"

#include <string_view>

namespace partida {

// Small interface helpers several screens share.
class Utils {
  public:
    // "#RRGGBB" or "#RRGGBBAA" (hex digits in either case; alpha opaque when left out), each
    // channel its byte / 255. Any other text gives opaque white.
    static Color colorFromHexa(std::string_view hexa);
};

} // namespace partida
