#pragma once

#include <optional>
#include <string_view>

namespace partida {

// The minimum-version check.
class UpdateController {
  public:
    // Whether `current` is at least `min`, or none when either is not a version: 2 to 4
    // "."-separated decimal components from 0 to 2^31 - 1, each with optional white space
    // around it and an optional leading "+". A build or revision left out counts as -1, below
    // every given one, so "1.4" is below "1.4.0".
    static std::optional<bool> IsVersionGreaterOrEqual(std::string_view current,
                                                       std::string_view min);
};

} // namespace partida
