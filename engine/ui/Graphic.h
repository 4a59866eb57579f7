#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/DrawCommand.h"

namespace partida {

class DrawList;
template <typename T> class TypeBuilder;

// A component that draws: it adds its commands to the draw list at its element's place in
// the tree. A raycast target is what the pointer hits (images by default, texts not).
class Graphic : public Component {
  public:
    Graphic() { SetRoles(kDraws); }

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    bool IsRaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // `opacity` is that of the opacity groups above.
    virtual void Emit(DrawList& out, float opacity) const = 0;

    template <typename T> static void DescribeGraphic(TypeBuilder<T>& type) {
        type.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget_);
    }

  protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) { SetRoles(kDraws); }
    // A command placed on the element, with this graphic's colour and the given opacity.
    DrawCommand Command(DrawCommand::Kind kind, float opacity) const;

  private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

} // namespace partida
