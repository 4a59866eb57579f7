#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeBuilder.h"

#include <algorithm>

namespace partida {

class Element;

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

} // namespace partida
