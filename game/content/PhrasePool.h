#pragma once

#include <string>
#include <vector>

namespace partida {

// A phrase and its games tags (searched for substrings only).
struct Phrase {
    std::string text;
    std::string games;
};

// One category's phrases in file order, each text once. Removing a phrase keeps the order of
// the others.
using PhrasePool = std::vector<Phrase>;

} // namespace partida
