#pragma once

#include <cstdint>
#include <random>

namespace partida {

// The shared random generator. Its sequence depends only on the seed (no library-specific
// distributions), so seeded runs repeat on every platform.
class Random {
  public:
    explicit Random(std::uint32_t seed = std::random_device{}());

    void Seed(std::uint32_t seed);
    // A whole number in [min, maxExclusive); returns min when the range is empty.
    int Range(int min, int maxExclusive);

  private:
    std::mt19937 engine_;
};

} // namespace partida
