#pragma once

#include "tools/checker/CheckedPhrase.h"

#include <string>
#include <string_view>

namespace partida {

// Pieces of the checker's problem lines.
class ProblemText {
  public:
    static std::string Quoted(std::string_view text);
    // The start of a text, cut on a character boundary, quoted.
    static std::string Excerpt(std::string_view text);
    // `"nhie" #12`: a phrase by category and number.
    static std::string Name(const CheckedPhrase& phrase);
};

} // namespace partida
