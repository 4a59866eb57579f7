/*
 * Sizes and places the children of one element in a row or a column, with the same code for both
 * directions picking x or y by axis_. The layout pass calls FitSelf before the element's rectangle
 * is computed and ArrangeChildren after it, since fitting writes the element's sizeDelta and
 * arranging reads its computed size. Both move the children's anchors to the top left corner,
 * which makes sizeDelta a child's whole size. DescribeGroup ties the settings to fields of the
 * layout file.
 */
#include "engine/layout/LayoutGroup.h"

#include "engine/layout/HorizontalLayoutGroup.h"
#include "engine/layout/VerticalLayoutGroup.h"
#include "engine/scene/Element.h"
#include "engine/scene/TypeBuilder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace partida {

// Tests the child's own active flag, not its ancestors'; a destroyed child still in the list takes
// up no room.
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
    // Spacing lies between children, so there is one gap fewer than children counted: three of 50
    // with spacing 10 and padding 5 at both ends give 10 + 150 + 20 = 180.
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
        // With both anchors already at the corner the span is zero and size equals sizeDelta, so
        // nothing needs writing.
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
        // A stretched child makes crossSpace - across zero below, so childAlignment has no effect
        // on it.
        if (controlChildSize_) (horizontal ? t.sizeDelta.y : t.sizeDelta.x) = crossSpace;
        const float along = horizontal ? t.sizeDelta.x : t.sizeDelta.y;
        const float across = horizontal ? t.sizeDelta.y : t.sizeDelta.x;
        // In a column 200 wide with 10 padding on each side, crossSpace is 180, and a centred
        // child 100 wide starts at 10 + 80 * 0.5 = 50. A child wider than the space makes the
        // difference negative and, unless aligned to the start, begins before the padding's edge.
        const float crossOffset = crossStart + (crossSpace - across) * align;
        // The corner in "flow" units: x to the right, y down from the top left.
        const Vec2 corner = horizontal ? Vec2{cursor, crossOffset} : Vec2{crossOffset, cursor};
        // anchoredPosition moves the pivot and its y points up, so the corner is shifted by the
        // pivot's share of the size and y is negated: corner (50, 0), size (100, 40) and a centre
        // pivot give (100, -20).
        t.anchoredPosition = {corner.x + t.sizeDelta.x * t.pivot.x,
                              -(corner.y + t.sizeDelta.y * (1.0f - t.pivot.y))};
        cursor += along + spacing_;
    }
}

template <typename T> void LayoutGroup::DescribeGroup(TypeBuilder<T>& type) {
    type.Custom(
        "padding",
        [](T& group, const nlohmann::json& json, BindContext& context) {
            LayoutGroup& self = group;
            if (json.is_number()) {
                const float all = json.get<float>();
                self.paddingLeft_ = self.paddingRight_ = self.paddingTop_ = self.paddingBottom_ =
                    all;
                return true;
            }
            // All four items are checked before the first is stored, so a refused value leaves the
            // padding as it was.
            const bool four = json.is_array() && json.size() == 4 &&
                              std::all_of(json.begin(), json.end(), [](const nlohmann::json& item) {
                                  return item.is_number();
                              });
            if (four) {
                self.paddingLeft_ = json[0].get<float>();
                self.paddingRight_ = json[1].get<float>();
                self.paddingTop_ = json[2].get<float>();
                self.paddingBottom_ = json[3].get<float>();
                return true;
            }
            context.Error("expects a number or [left, right, top, bottom]");
            return false;
        },
        [](const T& original, T& copy, const CopyMap&) {
            const LayoutGroup& from = original;
            LayoutGroup& to = copy;
            to.paddingLeft_ = from.paddingLeft_;
            to.paddingRight_ = from.paddingRight_;
            to.paddingTop_ = from.paddingTop_;
            to.paddingBottom_ = from.paddingBottom_;
        });
    type.Field("spacing", &LayoutGroup::spacing_)
        .Enum("childAlignment", &LayoutGroup::childAlignment_,
              {{"start", Alignment::Start}, {"center", Alignment::Center}, {"end", Alignment::End}})
        .Field("controlChildSize", &LayoutGroup::controlChildSize_)
        .Field("fitContent", &LayoutGroup::fitContent_);
}

// The template's body is in this .cpp, so each group type that calls DescribeGroup needs its own
// instantiation here to link.
template void LayoutGroup::DescribeGroup(TypeBuilder<HorizontalLayoutGroup>& type);
template void LayoutGroup::DescribeGroup(TypeBuilder<VerticalLayoutGroup>& type);

} // namespace partida
