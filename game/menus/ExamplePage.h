#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string_view>

namespace partida {

class RectTransform;
class RichLabel;
template <typename T> class TypeBuilder;

// One page of the level information popup's examples: the view side of Example, whose
// class-wide cache holds the texts. The popup copies the page template once per example.
class ExamplePage final : public Component {
  public:
    void SetText(std::string_view example);
    RichLabel* Text() const { return text.Get(); }
    // The page's own rectangle, placed by the popup one panel width after the page before.
    RectTransform& Rt() const;

    static void Describe(TypeBuilder<ExamplePage>& type);

  private:
    Ref<RichLabel> text;
};

} // namespace partida
