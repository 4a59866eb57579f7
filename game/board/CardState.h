#pragma once

#include <cstdint>

namespace partida {

// Where the card popup stands in its cycle: drawn and waiting to be flipped, then showing its
// phrase until it is discarded.
enum class CardState : std::int32_t {
    NONE = 0,
    WAITING_FLIP = 1,
    SHOWING = 2,
};

} // namespace partida
