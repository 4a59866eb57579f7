/*
 * Decides whether controls may react by walking from an element up through its parents. One group
 * with interactable_ off blocks its whole subtree, and a nested group cannot turn it back on.
 */
#include "engine/ui/OpacityGroup.h"

#include "engine/scene/Element.h"
#include "engine/scene/TypeBuilder.h"

namespace partida {

bool OpacityGroup::AllowsInteraction(const Element& element) {
    for (const Element* e = &element; e; e = e->Parent()) {
        // The role bits spare elements without a group the component scan below.
        if (!(e->Roles() & kGroups)) continue;
        for (std::size_t i = 0; i < e->ComponentCount(); ++i) {
            const Component& component = e->ComponentAt(i);
            if ((component.Roles() & kGroups) &&
                !static_cast<const OpacityGroup&>(component).interactable_)
                return false;
        }
    }
    return true;
}

void OpacityGroup::Describe(TypeBuilder<OpacityGroup>& type) {
    type.Field("alpha", &OpacityGroup::alpha_)
        .Field("blocksInput", &OpacityGroup::blocksInput_)
        .Field("interactable", &OpacityGroup::interactable_)
        .Operation("SetAlpha", &OpacityGroup::SetAlpha)
        .Operation("SetBlocksInput", &OpacityGroup::SetBlocksInput)
        .Operation("SetInteractable", &OpacityGroup::SetInteractable);
}

} // namespace partida
