#pragma once

#include "game/content/TextMap.h"

#include <string_view>

namespace partida {

// Reads an interface texts file: a JSON object of key to text.
class TextsFile {
  public:
    // The texts of the file. A root that is not an object gives no texts and no line; text that
    // is not JSON, and members whose value is not a string (skipped), give an error line that
    // names `path`.
    static TextMap Read(std::string_view text, std::string_view path);
};

} // namespace partida
