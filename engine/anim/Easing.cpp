/*
 * Maps a fraction of the way between two keys to an eased fraction, and ease names to their
 * values. Names must match exactly, in lower case.
 */
#include "engine/anim/Easing.h"

#include <algorithm>

namespace partida {

float Ease::Apply(Easing easing, float t) {
    // Clamping makes every curve start at 0 and end at 1.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (easing) {
    case Easing::Linear:
        return t;
    case Easing::In:
        return t * t;
    case Easing::Out:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case Easing::InOut:
        return t * t * (3.0f - 2.0f * t);
    case Easing::Step:
        return t < 1.0f ? 0.0f : 1.0f;
    case Easing::OutBack: {
        constexpr float overshoot = 1.70158f;
        const float u = t - 1.0f;
        // At t = 0.5, u is -0.5 and the result is about 1.088.
        return 1.0f + u * u * ((overshoot + 1.0f) * u + overshoot);
    }
    }
    return t;
}

std::optional<Easing> Ease::Parse(std::string_view name) {
    if (name == "linear") return Easing::Linear;
    if (name == "in") return Easing::In;
    if (name == "out") return Easing::Out;
    if (name == "inout") return Easing::InOut;
    if (name == "step") return Easing::Step;
    if (name == "outback") return Easing::OutBack;
    return std::nullopt;
}

} // namespace partida
