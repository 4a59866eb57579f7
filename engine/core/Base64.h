#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace partida {

// RFC 4648 base64: the standard alphabet, "=" fill to a multiple of four, no line breaks.
class Base64 {
  public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // None when the text is not canonical base64 (a length that is not a multiple of four, a
    // character outside the alphabet, "=" anywhere but at the end, or fill bits that are not 0).
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

} // namespace partida
