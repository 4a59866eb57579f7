#pragma once

namespace partida {

// The letter case a bound label gives its looked-up text.
enum class TextStyle {
    UPPERCASE = 0,
    LOWERCASE = 1,
    FIRST_UPPER = 2,
    DONT_MODIFY = 3,
};

} // namespace partida
