#pragma once

#include <optional>
#include <string_view>

namespace partida {

// How a value moves between two keyframes; t and the result run from 0 to 1 (OutBack
// overshoots a little before settling).
enum class Easing { Linear, In, Out, InOut, Step, OutBack };

class Ease {
  public:
    static float Apply(Easing easing, float t);
    // "linear", "in", "out", "inout", "step", "outback".
    static std::optional<Easing> Parse(std::string_view name);
};

} // namespace partida
