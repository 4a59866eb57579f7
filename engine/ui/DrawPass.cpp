/*
 * Rebuilds the draw list by a recursive walk from the root, passing the accumulated opacity down
 * by value so that siblings do not affect each other. Run clears the list first, so nothing
 * carries over from the previous frame.
 */
#include "engine/ui/DrawPass.h"

#include "engine/scene/Element.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/OpacityGroup.h"

namespace partida {

namespace {

void Emit(const Element& element, float opacity, const Element* pressed, DrawList& out) {
    if (!element.ActiveInHierarchy()) return;
    const std::uint8_t roles = element.Roles();
    bool clips = false;
    // The element's role bits spare the component scan when nothing here groups or clips. The
    // casts below rely on the bits too: a component with kGroups must be an OpacityGroup, one with
    // kDraws a Graphic.
    if (roles & (Component::kGroups | Component::kClips)) {
        for (std::size_t i = 0; i < element.ComponentCount(); ++i) {
            const Component& component = element.ComponentAt(i);
            if (component.IsDestroyed()) continue;
            if (component.Roles() & Component::kGroups)
                opacity *= static_cast<const OpacityGroup&>(component).Alpha();
            if (component.Roles() & Component::kClips) clips = true;
        }
    }
    // Leaves before any push is added, so clips stay paired. Groups at 0.5 and 0.5 pass 0.25 on.
    if (opacity <= 0.0f) return;
    const std::size_t first = out.Size();
    if (roles & Component::kDraws) {
        for (std::size_t i = 0; i < element.ComponentCount(); ++i) {
            const Component& component = element.ComponentAt(i);
            if ((component.Roles() & Component::kDraws) && !component.IsDestroyed())
                static_cast<const Graphic&>(component).Emit(out, opacity);
        }
    }
    if (clips) {
        DrawCommand push;
        push.kind = DrawCommand::Kind::PushClip;
        push.rect = element.Transform().CanvasBounds(DrawList::kCanvasHeight);
        out.Add(push);
    }
    for (std::size_t i = 0; i < element.ChildCount(); ++i)
        Emit(element.Child(i), opacity, pressed, out);
    if (clips) {
        DrawCommand pop;
        pop.kind = DrawCommand::Kind::PopClip;
        out.Add(pop);
    }
    // Runs after the children, so everything added since `first` is darkened with the element.
    if (&element == pressed) out.Shade(first, DrawPass::kPressedShade);
}

} // namespace

void DrawPass::Run(const Element& root, DrawList& out, const Element* pressed) {
    out.Clear();
    Emit(root, 1.0f, pressed, out);
}

} // namespace partida
