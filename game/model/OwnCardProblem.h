#pragma once

namespace partida {

// Why a card of the group's own cannot be kept; None when it can.
enum class OwnCardProblem {
    None,
    Empty,
    TooShort,
    TooLong,
    // A brace that is not part of "{turn}" or "{otherPlayer}".
    Braces,
    // "{turn}" in a category that a deck without turns draws: it would show nobody.
    TurnWithoutTurns,
    Repeated,
};

} // namespace partida
