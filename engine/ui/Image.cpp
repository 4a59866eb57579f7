/*
 * Turns an image's settings into one draw command per frame, on top of the placement and colour
 * that Graphic::Command supplies.
 */
#include "engine/ui/Image.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/ui/DrawList.h"

#include <algorithm>

namespace partida {

void Image::SetFillAmount(float amount) {
    // Out-of-range amounts are pinned: 1.3 becomes 1 and -0.2 becomes 0.
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Emit(DrawList& out, float opacity) const {
    // A fully transparent colour adds no command at all.
    if (GetColor().a <= 0.0f) return;
    DrawCommand command = Command(DrawCommand::Kind::Image, opacity);
    // A plain pointer: the image keeps ownership. Null means a colour rectangle.
    command.picture = picture_.get();
    command.fillAmount = fillAmount_;
    command.preserveAspect = preserveAspect_;
    command.cornerRadius = cornerRadius_;
    out.Add(command);
}

void Image::Describe(TypeBuilder<Image>& type) {
    DescribeGraphic(type);
    type.Field("picture", &Image::picture_)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("preserveAspect", &Image::preserveAspect_)
        .Field("cornerRadius", &Image::cornerRadius_)
        .Operation("SetFillAmount", &Image::SetFillAmount);
}

} // namespace partida
