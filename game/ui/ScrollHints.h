#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeBuilder.h"

namespace partida {

class Image;
class ScrollView;

// Shows at each end of a scroll view that there is more to see that way: `before` (the top, or
// the left with `horizontal`) and `after` (the bottom, or the right) fade in with the content
// hidden beyond them, fully from `fullAt` canvas units on, and are gone at the ends.
class ScrollHints final : public Component {
  public:
    static constexpr float kFullAt = 60.0f;

    static void Describe(TypeBuilder<ScrollHints>& type);

  protected:
    void OnFirstFrame() override;
    void OnAnimate(float deltaSeconds) override;

  private:
    Ref<ScrollView> scroll_;
    Ref<Image> before_;
    Ref<Image> after_;
    bool horizontal_ = false;
    float fullAt_ = kFullAt;
    // The hints' own alphas, as the layout set them.
    float beforeAlpha_ = 1.0f;
    float afterAlpha_ = 1.0f;
};

} // namespace partida
