#include "engine/layout/LayoutGroup.h"

#include "engine/scene/Element.h"

namespace partida {

bool LayoutGroup::Counts(const Element& child) {
    return child.ActiveSelf() && !child.IsDestroyed();
}

float LayoutGroup::ContentLength(const Element& element) const {
    const bool horizontal = axis_ == Axis::Horizontal;
    float total = horizontal ? paddingLeft_ + paddingRight_ : paddingTop_ + paddingBottom_;
    int counted = 0;
    for (std::size_t i = 0; i < element.ChildCount(); ++i) {
        const Element& child = element.Child(i);
        if (!Counts(child)) continue;
        const RectTransform& t = child.Transform();
        total += horizontal ? t.sizeDelta.x : t.sizeDelta.y;
        ++counted;
    }
    if (counted > 1) total += spacing_ * static_cast<float>(counted - 1);
    return total;
}

void LayoutGroup::FitSelf(Element& element) const {
    if (!fitContent_) return;
    RectTransform& own = element.Transform();
    // Children are sized by their sizeDelta once arranged; arranging first makes that so.
    for (std::size_t i = 0; i < element.ChildCount(); ++i) {
        RectTransform& t = element.Child(i).Transform();
        const Vec2 size = (t.anchorMax - t.anchorMin) * own.Size() + t.sizeDelta;
        if (t.anchorMin != Vec2{0.0f, 1.0f} || t.anchorMax != Vec2{0.0f, 1.0f}) t.sizeDelta = size;
        t.anchorMin = t.anchorMax = {0.0f, 1.0f};
    }
    if (axis_ == Axis::Horizontal) {
        own.sizeDelta.x = ContentLength(element);
    } else {
        own.sizeDelta.y = ContentLength(element);
    }
}

void LayoutGroup::ArrangeChildren(Element& element) const {
    const bool horizontal = axis_ == Axis::Horizontal;
    const Vec2 size = element.Transform().Size();
    const float crossStart = horizontal ? paddingTop_ : paddingLeft_;
    const float crossSpace =
        horizontal ? size.y - paddingTop_ - paddingBottom_ : size.x - paddingLeft_ - paddingRight_;
    const float align = childAlignment_ == Alignment::Start    ? 0.0f
                        : childAlignment_ == Alignment::Center ? 0.5f
                                                               : 1.0f;
    float cursor = horizontal ? paddingLeft_ : paddingTop_;
    for (std::size_t i = 0; i < element.ChildCount(); ++i) {
        Element& child = element.Child(i);
        if (!Counts(child)) continue;
        RectTransform& t = child.Transform();
        // Keep the child's size while its anchors become the top left corner.
        t.sizeDelta = (t.anchorMax - t.anchorMin) * size + t.sizeDelta;
        t.anchorMin = t.anchorMax = {0.0f, 1.0f};
        if (controlChildSize_) (horizontal ? t.sizeDelta.y : t.sizeDelta.x) = crossSpace;
        const float along = horizontal ? t.sizeDelta.x : t.sizeDelta.y;
        const float across = horizontal ? t.sizeDelta.y : t.sizeDelta.x;
        const float crossOffset = crossStart + (crossSpace - across) * align;
        // The corner in "flow" units: x to the right, y down from the top left.
        const Vec2 corner = horizontal ? Vec2{cursor, crossOffset} : Vec2{crossOffset, cursor};
        t.anchoredPosition = {corner.x + t.sizeDelta.x * t.pivot.x,
                              -(corner.y + t.sizeDelta.y * (1.0f - t.pivot.y))};
        cursor += along + spacing_;
    }
}

} // namespace partida
