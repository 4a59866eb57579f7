#pragma once

#include "engine/scene/Component.h"

namespace partida {

class Element;
template <typename T> class TypeBuilder;

// Places the shown children of its element one after another, from the top left, along one
// axis (left to right, or top to bottom), with padding and spacing. Each child keeps its own
// size along the axis; across it, it is aligned (start, centre, end) or, with
// controlChildSize, stretched to the space inside the padding. With fitContent the element's
// own size along the axis becomes the children's total (its anchors must not stretch along
// that axis). Children get top-left anchors.
class LayoutGroup : public Component {
  public:
    enum class Axis { Horizontal, Vertical };
    enum class Alignment { Start, Center, End };

    explicit LayoutGroup(Axis axis) : axis_(axis) { SetRoles(kArranges); }

    void FitSelf(Element& element) const;
    void ArrangeChildren(Element& element) const;

    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    void SetFitContent(bool fit) { fitContent_ = fit; }

    // Defined for HorizontalLayoutGroup and VerticalLayoutGroup.
    template <typename T> static void DescribeGroup(TypeBuilder<T>& type);

  private:
    float ContentLength(const Element& element) const;
    static bool Counts(const Element& child);

    Axis axis_;
    float paddingLeft_ = 0.0f;
    float paddingRight_ = 0.0f;
    float paddingTop_ = 0.0f;
    float paddingBottom_ = 0.0f;
    float spacing_ = 0.0f;
    Alignment childAlignment_ = Alignment::Start;
    bool controlChildSize_ = false;
    bool fitContent_ = false;
};

} // namespace partida
