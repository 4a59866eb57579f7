/*
 * Builds maps from placements, chains and inverts them, and reads scale and angle back out.
 * Throughout, (a, b) is where the unit x axis lands and (c, d) where the unit y axis lands, before
 * the translation.
 */
#include "engine/layout/Affine.h"

#include <cmath>
#include <numbers>

namespace partida {

Affine Affine::FromPlacement(Vec2 translation, float degrees, Vec2 scale) {
    Affine map;
    // Leaves b and c exactly zero, which the shortcuts in ScaleFactors and RotationDegrees depend
    // on.
    if (degrees == 0.0f) {
        map.a = scale.x;
        map.d = scale.y;
    } else {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        map.a = cosine * scale.x;
        map.b = sine * scale.x;
        map.c = -sine * scale.y;
        map.d = cosine * scale.y;
    }
    map.tx = translation.x;
    map.ty = translation.y;
    return map;
}

Affine Affine::operator*(const Affine& inner) const {
    Affine out;
    out.a = a * inner.a + c * inner.b;
    out.b = b * inner.a + d * inner.b;
    out.c = a * inner.c + c * inner.d;
    out.d = b * inner.c + d * inner.d;
    out.tx = a * inner.tx + c * inner.ty + tx;
    out.ty = b * inner.tx + d * inner.ty + ty;
    return out;
}

Affine Affine::Inverse() const {
    const float determinant = a * d - b * c;
    if (determinant == 0.0f) return {};
    Affine out;
    out.a = d / determinant;
    out.b = -b / determinant;
    out.c = -c / determinant;
    out.d = a / determinant;
    // The inverted axes applied to the old translation, negated: a scale of 2 with tx 6 gives a =
    // 0.5 and tx = -3.
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return out;
}

Vec2 Affine::ScaleFactors() const {
    // Most of the tree is neither turned nor skewed.
    if (b == 0.0f && c == 0.0f) return {std::fabs(a), std::fabs(d)};
    return {std::hypot(a, b), std::hypot(c, d)};
}

float Affine::RotationDegrees() const {
    // A negative a goes on to atan2, so a mirrored x axis reads as a half turn.
    if (b == 0.0f && a >= 0.0f) return 0.0f;
    return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>;
}

} // namespace partida
