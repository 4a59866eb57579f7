#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace partida {

// The game counts a text's length in UTF-16 code units (name limits, stored length bytes).
class Utf16 {
  public:
    // Code units of a UTF-8 text: 2 for a character outside the basic plane, else 1.
    // Malformed bytes count one unit each.
    static std::size_t Length(std::string_view utf8);
    // The UTF-8 prefix of `utf8` that holds `units` code units, or npos when the text is shorter
    // or the cut would split a character.
    static std::size_t BytesForUnits(std::string_view utf8, std::size_t units);
    // Byte length of the character that starts at utf8[0] (1 for malformed bytes).
    static std::size_t CharacterBytes(std::string_view utf8);
    // The text with each malformed byte replaced by U+FFFD, one unit for one: malformed pieces
    // joined end to end could otherwise read back as a character neither held.
    static std::string WellFormed(std::string_view utf8);
};

} // namespace partida
