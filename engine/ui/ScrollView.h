#pragma once

#include "engine/input/DragReceiver.h"
#include "engine/input/WheelReceiver.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeBuilder.h"

namespace partida {

// Scrolls `content` inside `viewport` (its own element unless set; put a ClipArea on it to
// clip) by dragging and by the wheel, along the axes allowed, never past the content's edges.
// The normalized position is 0 at the left/bottom and 1 at the right/top. The content is
// expected to be a child of the viewport.
class ScrollView : public Component, public DragReceiver, public WheelReceiver {
  public:
    Element* Content() const { return content_.Get(); }
    Element* Viewport() const;
    Vec2 NormalizedPosition() const;
    // Lays out the scene first, so content just built is measured.
    void SetNormalizedPosition(Vec2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position);

    void OnBeginDrag(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    void OnEndDrag(const PointerData& pointer) override;
    void OnWheel(Vec2 steps) override;

    static void Describe(TypeBuilder<ScrollView>& type);

  private:
    struct Bounds {
        Vec2 contentMin;
        Vec2 contentSize;
        Vec2 viewMin;
        Vec2 viewSize;
    };
    bool Measure(Bounds& bounds) const;
    void MoveContent(Vec2 offset);
    void Clamp();

    Ref<Element> content_;
    Ref<Element> viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    float wheelStep_ = 120.0f;
    Vec2 dragStart_;
};

} // namespace partida
