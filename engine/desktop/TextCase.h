#pragma once

#include <string>
#include <string_view>

namespace partida {

// Simple (one character to one character) Unicode case mapping, so a text's length never
// changes: "ß" stays "ß" in upper case.
class TextCase {
  public:
    static std::string Upper(std::string_view utf8);
    static std::string Lower(std::string_view utf8);
    // Lower case, then the first character raised.
    static std::string FirstUpper(std::string_view utf8);
};

} // namespace partida
