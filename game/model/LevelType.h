/*
 * Tells board levels from mode levels; the values equal the numbers LevelInfo accepts.
 */
#pragma once

namespace partida {

enum class LevelType {
    BOARD = 0,
    MODE = 1,
};

} // namespace partida
