/*
 * Gives graphics a common starting command, placed in top-left canvas coordinates.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Element.h"
#include "engine/ui/DrawList.h"

namespace partida {

// Fields specific to pictures or text keep their defaults for the caller to fill. Opacity and
// colour alpha stay separate here; they are not multiplied together.
DrawCommand Graphic::Command(DrawCommand::Kind kind, float opacity) const {
    const Placement placement = GetElement().Transform().DrawPlacement(DrawList::kCanvasHeight);
    DrawCommand command;
    command.kind = kind;
    command.rect = placement.rect;
    command.rotation = placement.rotation;
    command.pivotX = placement.pivotX;
    command.pivotY = placement.pivotY;
    command.scaleX = placement.scale.x;
    command.scaleY = placement.scale.y;
    command.opacity = opacity;
    command.color = color_;
    return command;
}

} // namespace partida
