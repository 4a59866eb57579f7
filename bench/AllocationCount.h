#pragma once

#include <atomic>
#include <cstddef>

namespace partida {

// Counts heap allocations in the benchmark program (its global operator new counts them), so a
// benchmark can report how many a frame makes.
class AllocationCount {
  public:
    static std::size_t Now() { return count_.load(std::memory_order_relaxed); }
    static void Note() { count_.fetch_add(1, std::memory_order_relaxed); }

  private:
    static inline std::atomic<std::size_t> count_{0};
};

} // namespace partida
