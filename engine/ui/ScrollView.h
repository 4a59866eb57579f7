#pragma once

#include "engine/input/DragReceiver.h"
#include "engine/input/WheelReceiver.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace partida {

template <typename T> class TypeBuilder;

// Scrolls `content` inside `viewport` (its own element unless set; put a ClipArea on it to
// clip) by dragging and by the wheel, along the axes allowed, never past the content's edges.
// A drag let go while moving flings on: the speed of its last kFlingWindow seconds, slowing to
// kDeceleration of itself each second, stopped by an edge, a new press, the wheel or a set
// position. The normalized position is 0 at the left/bottom and 1 at the right/top. Content
// that fits stands at the start (left, top), or in the middle with `centerWhenFits`. The
// content is expected to be a child of the viewport.
class ScrollView : public Component, public DragReceiver, public WheelReceiver {
  public:
    static constexpr float kFlingWindow = 0.1f;
    static constexpr float kDeceleration = 0.135f;
    // Canvas units a second: slower releases do not fling, and a fling ends below kStopSpeed.
    static constexpr float kMinFlingSpeed = 200.0f;
    static constexpr float kMaxFlingSpeed = 8000.0f;
    static constexpr float kStopSpeed = 20.0f;

    Element* Content() const { return content_.Get(); }
    Element* Viewport() const;
    Vec2 NormalizedPosition() const;
    // Lays out the scene first, so content just built is measured.
    void SetNormalizedPosition(Vec2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position);
    // Glides, eased over `seconds` (at once for 0), to where `item` (inside the content) stands
    // as near the middle of the viewport as the content's edges allow. A press, a drag, the
    // wheel or a set position stops the glide where it is.
    void ScrollIntoView(const Element& item, float seconds);
    bool IsGliding() const { return glideSeconds_ > 0.0f; }
    // How much of the content lies beyond the viewport, as of the last layout: before it (x at
    // the left, y at the top) and after it (x at the right, y at the bottom); never negative.
    Vec2 HiddenBefore() const;
    Vec2 HiddenAfter() const;

    bool OnPress() override;
    void OnBeginDrag(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    void OnEndDrag(const PointerData& pointer) override;
    void OnWheel(Vec2 steps) override;
    bool IsFlinging() const { return velocity_ != Vec2{}; }

    static void Describe(TypeBuilder<ScrollView>& type);

  protected:
    void OnFrame(float deltaSeconds) override;
    void OnDisable() override;

  private:
    struct Sample {
        float seconds = 0.0f;
        Vec2 moved;
    };
    struct Bounds {
        Vec2 contentMin;
        Vec2 contentSize;
        Vec2 viewMin;
        Vec2 viewSize;
    };
    bool Measure(Bounds& bounds) const;
    // Moves the content, clamped; what it really moved.
    Vec2 MoveContent(Vec2 offset);
    void Clamp();
    void SampleDrag(float deltaSeconds);
    void Fling(float deltaSeconds);
    void Glide(float deltaSeconds);
    // The move of the content that puts it at `position` (normalized); zero on an axis it
    // does not scroll.
    Vec2 OffsetTo(const Bounds& bounds, Vec2 position) const;

    Ref<Element> content_;
    Ref<Element> viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    float wheelStep_ = 120.0f;
    bool centerWhenFits_ = false;
    Vec2 glideFrom_;
    Vec2 glideTo_;
    float glideTime_ = 0.0f;
    float glideSeconds_ = 0.0f;
    Vec2 dragStart_;
    bool dragging_ = false;
    Vec2 movedThisFrame_;
    std::vector<Sample> samples_;
    Vec2 velocity_;
};

} // namespace partida
