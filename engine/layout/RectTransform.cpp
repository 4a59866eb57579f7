/*
 * Turns anchors, pivot and offsets into a size and a world transform, and converts the result to
 * the draw list's y-down space. The queries rely on values stored by Compute, which must run on
 * the parent first.
 */
#include "engine/layout/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace partida {

Vec2 RectTransform::AnchorReference() const {
    // With a parent of 200 by 100 and a centre pivot, parentMin_ is (-100, -50), so anchors at (0,
    // 1) give (-100, 50), its top left corner.
    const Vec2 low = parentMin_ + anchorMin * parentSize_;
    const Vec2 high = parentMin_ + anchorMax * parentSize_;
    return low + (high - low) * pivot;
}

void RectTransform::Compute(const RectTransform* parent, Vec2 canvasSize) {
    // The parent values and size_ must be set before LocalPosition and the later LocalMin calls,
    // which read them.
    parentMin_ = parent ? parent->LocalMin() : Vec2{};
    parentSize_ = parent ? parent->size_ : canvasSize;
    size_ = (anchorMax - anchorMin) * parentSize_ + sizeDelta;
    const Affine local = Affine::FromPlacement(LocalPosition(), rotation, scale);
    world_ = parent ? parent->world_ * local : local;
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
    // Testing in own units keeps the check a plain box test under rotation; points on the edges
    // count as inside.
    const Vec2 local = world_.Inverse().Apply(point);
    const Vec2 low = LocalMin();
    return local.x >= low.x && local.y >= low.y && local.x <= low.x + size_.x &&
           local.y <= low.y + size_.y;
}

Rect RectTransform::CanvasBounds(float canvasHeight) const {
    const Vec2 low = LocalMin();
    const Vec2 corners[4] = {world_.Apply(low), world_.Apply({low.x + size_.x, low.y}),
                             world_.Apply({low.x, low.y + size_.y}), world_.Apply(low + size_)};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {minX, canvasHeight - maxY, maxX - minX, maxY - minY};
}

Placement RectTransform::DrawPlacement(float canvasHeight) const {
    const Vec2 factors = world_.ScaleFactors();
    const Vec2 drawn = size_ * factors;
    const Vec2 origin = WorldPosition();
    Placement placement;
    // The pivot stays put and y flips: canvas height 600, pivot at y 100, drawn height 40 and
    // pivot.y 0.25 give a top of 600 - (100 + 30) = 470.
    placement.rect = {origin.x - drawn.x * pivot.x,
                      canvasHeight - (origin.y + drawn.y * (1.0f - pivot.y)), drawn.x, drawn.y};
    placement.rotation = -world_.RotationDegrees();
    placement.pivotX = pivot.x;
    placement.pivotY = 1.0f - pivot.y;
    placement.scale = factors;
    return placement;
}

} // namespace partida
