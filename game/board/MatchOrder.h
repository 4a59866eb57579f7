#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace partida {

// The order of play of a new board match: the roster's, or, with the group's "Random order"
// switch on (stored, off until switched on), a shuffle drawn once per match from the shared
// generator, so that a seeded run deals the same order again.
class MatchOrder {
  public:
    static constexpr std::string_view kRandomKey = "RandomOrder";

    static bool RandomOn();
    static void SetRandom(bool on);
    // Roster indexes in the order of play for a match of `players`.
    static std::vector<int> ForNewMatch(std::size_t players);
};

} // namespace partida
