#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>

namespace partida {

// Colours as layout files write them: "#RRGGBB" or "#RRGGBBAA" (alpha last, opaque when
// absent); each channel is its byte value / 255.
class HexColor {
  public:
    static std::optional<Color> Parse(std::string_view text);
    static std::string Format(const Color& color);
};

} // namespace partida
