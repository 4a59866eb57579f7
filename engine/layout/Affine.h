#pragma once

#include "engine/layout/Vec2.h"

namespace partida {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
class Affine {
  public:
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    // Translate, then rotate (degrees, counter-clockwise), then scale: the map of a child's
    // local space into its parent's.
    static Affine FromPlacement(Vec2 translation, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    // this after inner: (this * inner)(p) = this(inner(p)).
    Affine operator*(const Affine& inner) const;
    // The identity when the map cannot be inverted (a zero scale).
    Affine Inverse() const;
    // Length of the mapped unit axes and the angle of the mapped x axis.
    Vec2 ScaleFactors() const;
    float RotationDegrees() const;
};

} // namespace partida
