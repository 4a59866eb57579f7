#pragma once

#include "engine/resources/ResourceStore.h"
#include "engine/ui/Graphic.h"

namespace partida {

// A picture tinted by the colour, or a plain (optionally rounded) colour rectangle without one.
// The fill amount (0 to 1) cuts it from the left: a loading bar.
class Image : public Graphic {
  public:
    const PicturePtr& GetPicture() const { return picture_; }
    void SetPicture(PicturePtr picture) { picture_ = std::move(picture); }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return preserveAspect_; }
    float CornerRadius() const { return cornerRadius_; }

    void Emit(DrawList& out, float opacity) const override;

    static void Describe(TypeBuilder<Image>& type);

  private:
    PicturePtr picture_;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
    float cornerRadius_ = 0.0f;
};

} // namespace partida
