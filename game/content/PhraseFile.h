#pragma once

#include "game/content/PhrasePool.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace partida {

// Reads a phrase file: an object of category key to an array of {"text", "games"} objects.
class PhraseFile {
  public:
    using Categories = std::vector<std::pair<std::string, PhrasePool>>;

    // The categories in file order. None, with an error line naming `path`, when the text is
    // not JSON or its root is not an object. A category that is not an array, or a phrase that
    // is not an object with a string "text" (and a string "games", absent meaning none), is
    // left out with an error line.
    static std::optional<Categories> Read(std::string_view text, std::string_view path);
};

} // namespace partida
