/*
 * Keeps the random-order switch as 0 or 1 in the preferences and builds the seat order from it;
 * with the switch off, four players get 0, 1, 2, 3 and the generator is not touched.
 */
#include "game/board/MatchOrder.h"

#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferenceStore.h"

#include <numeric>
#include <utility>

namespace partida {

bool MatchOrder::RandomOn() {
    return Platform::Current().Prefs().GetInt(kRandomKey, 0) != 0;
}

void MatchOrder::SetRandom(bool on) {
    Platform::Current().Prefs().SetInt(kRandomKey, on ? 1 : 0);
}

std::vector<int> MatchOrder::ForNewMatch(std::size_t players) {
    std::vector<int> order(players);
    std::iota(order.begin(), order.end(), 0);
    if (!RandomOn()) return order;
    Random& random = Platform::Current().Rng();
    // Fisher-Yates with the shared generator's own range, the same on every platform.
    for (std::size_t i = players; i > 1; --i) {
        // Draws from the first i places, the last of them included, so an entry may stay where it
        // is; three players take two draws.
        const auto j = static_cast<std::size_t>(random.Range(0, static_cast<int>(i)));
        std::swap(order[i - 1], order[j]);
    }
    return order;
}

} // namespace partida
