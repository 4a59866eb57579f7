/*
 * Walks the element tree from parent to child and brings each rectangle up to date, letting an
 * active layout group act around its element's own computation.
 */
#include "engine/layout/LayoutPass.h"

#include "engine/layout/LayoutGroup.h"
#include "engine/scene/Element.h"

namespace partida {

namespace {

LayoutGroup* GroupOf(const Element& element) {
    // Inactive elements get no group here, but Lay still computes their rectangles and those
    // below.
    if (!(element.Roles() & Component::kArranges) || !element.ActiveInHierarchy()) return nullptr;
    for (std::size_t i = 0; i < element.ComponentCount(); ++i) {
        Component& component = element.ComponentAt(i);
        // The cast is unchecked, so kArranges may be set only by components derived from
        // LayoutGroup.
        if ((component.Roles() & Component::kArranges) && !component.IsDestroyed())
            return static_cast<LayoutGroup*>(&component);
    }
    return nullptr;
}

void Lay(Element& element, const RectTransform* parent, Vec2 canvasSize) {
    LayoutGroup* group = GroupOf(element);
    if (group) group->FitSelf(element);
    // Must stay between the two group calls: it reads the sizeDelta FitSelf wrote and yields the
    // size ArrangeChildren uses.
    element.Transform().Compute(parent, canvasSize);
    if (group) group->ArrangeChildren(element);
    for (std::size_t i = 0; i < element.ChildCount(); ++i)
        Lay(element.Child(i), &element.Transform(), canvasSize);
}

} // namespace

void LayoutPass::Run(Element& root, Vec2 canvasSize) {
    Lay(root, nullptr, canvasSize);
}

} // namespace partida
