/*
 * Draws whole numbers from a seeded Mersenne Twister, mapping its 32-bit output to a range without
 * bias.
 */
#include "engine/core/Random.h"

namespace partida {

Random::Random(std::uint32_t seed) : engine_(seed) {}

void Random::Seed(std::uint32_t seed) {
    engine_.seed(seed);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened to 64 bits first, as the difference of two ints can overflow an int.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    // For a span of 10 the limit is 4294967290, so the top six draws are thrown away and each
    // remainder has equally many draws. The number of draws used can therefore vary.
    std::uint64_t draw = engine_();
    while (draw >= limit)
        draw = engine_();
    return static_cast<int>(static_cast<std::int64_t>(min) +
                            static_cast<std::int64_t>(draw % span));
}

} // namespace partida
