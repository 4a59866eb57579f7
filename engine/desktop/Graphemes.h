#pragma once

#include <cstddef>
#include <string_view>

namespace partida {

// Boundaries of user-perceived characters (extended grapheme clusters): a letter with its
// accents, a flag, an emoji with its skin tone or a joined family are each one. Offsets are
// bytes into UTF-8; a malformed byte is a character of its own.
class Graphemes {
  public:
    // The first boundary after `at` (the text's size at the end); `at` must be a boundary.
    static std::size_t Next(std::string_view utf8, std::size_t at);
    // The last boundary before `at` (0 at the start).
    static std::size_t Previous(std::string_view utf8, std::size_t at);
    // The last boundary at or before `at`.
    static std::size_t Floor(std::string_view utf8, std::size_t at);
};

} // namespace partida
