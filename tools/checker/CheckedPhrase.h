#pragma once

#include <string>

namespace partida {

// One phrase of a language file as the phrase rules see it: its category, its number in the
// category (from 1, as the problem lines name it), its text and its games tags.
struct CheckedPhrase {
    std::string category;
    int number = 0;
    std::string text;
    std::string games;
};

} // namespace partida
