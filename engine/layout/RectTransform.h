#pragma once

#include "engine/core/Rect.h"
#include "engine/layout/Affine.h"
#include "engine/layout/Vec2.h"

namespace partida {

// Where an element's pivot stands in the draw list's space, with its drawn size.
struct Placement {
    Rect rect;             // canvas units, top left, y down; scaled but not rotated
    float rotation = 0.0f; // degrees, clockwise
    float pivotX = 0.5f;   // fractions of rect, from its top left
    float pivotY = 0.5f;
    // The scale the element is drawn at (its own and its parents'): rect is its size times this.
    Vec2 scale{1.0f, 1.0f};
};

// An element's rectangle against its parent, in the manner of a classic 2D interface: the
// anchors are fractions of the parent's rectangle (0,0 bottom left, y up); the pivot is a
// fraction of the element's own rectangle; the anchored position moves the pivot from the
// point between the anchors; sizeDelta is the size beyond the anchors' span. Fields may be set
// at any time; the derived values (Size, World, LocalPosition) are those of the last layout
// pass (Scene::ForceLayout runs one at once).
class RectTransform {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f; // degrees, counter-clockwise

    // Lays this rectangle out in `parent` (nullptr: the root, which fills `canvasSize`).
    void Compute(const RectTransform* parent, Vec2 canvasSize);

    Vec2 Size() const { return size_; }
    // The pivot relative to the parent's pivot, in the parent's units.
    Vec2 LocalPosition() const { return AnchorReference() + anchoredPosition; }
    void SetLocalPosition(Vec2 position) { anchoredPosition = position - AnchorReference(); }
    // Own rectangle in own units: (min corner, size), the pivot at the origin.
    Vec2 LocalMin() const { return -(size_ * pivot); }
    // Own units to canvas units (y up, origin bottom left).
    const Affine& World() const { return world_; }
    // The pivot in canvas units (y up, origin bottom left).
    Vec2 WorldPosition() const { return {world_.tx, world_.ty}; }
    bool ContainsWorldPoint(Vec2 point) const;
    // Axis-aligned bounds in the draw list's space (top left, y down).
    Rect CanvasBounds(float canvasHeight) const;
    Placement DrawPlacement(float canvasHeight) const;
    // The parent's space to own anchors: the point anchors and pivot give for anchoredPosition 0.
    Vec2 AnchorReference() const;

  private:
    Vec2 size_{100.0f, 100.0f};
    Vec2 parentMin_;
    Vec2 parentSize_;
    Affine world_;
};

} // namespace partida
