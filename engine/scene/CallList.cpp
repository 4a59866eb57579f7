/*
 * Runs configured calls by looking up each operation by name, through the type information of the
 * target's components, at the moment of the call.
 */
#include "engine/scene/CallList.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeInfo.h"

namespace partida {

void CallList::Invoke() const {
    // A call may change this list (a handler that rebinds its own button), so walk a copy.
    const std::vector<Call> calls = calls_;
    for (const Call& call : calls) {
        // Looked up just before its own call, because an earlier call in the list may have
        // destroyed this target.
        Element* target = call.target.Get();
        if (!target) {
            Log::Error("Call of " + call.operation + " has no target (destroyed or never set)");
            continue;
        }
        CallOperation(*target, call.component, call.operation, call.argument);
    }
}

bool CallList::CallOperation(Element& target, std::string_view componentType,
                             std::string_view operation, const Argument& argument) {
    for (std::size_t i = 0; i < target.ComponentCount(); ++i) {
        Component& component = target.ComponentAt(i);
        const TypeInfo* type = component.Type();
        // Without a registered type there are no operations to search, and a destroyed component
        // can still be in the element's list.
        if (!type || component.IsDestroyed()) continue;
        if (!componentType.empty() && type->Name() != componentType) continue;
        if (const TypeInfo::Operation* found = type->FindOperation(operation)) {
            (*found)(component, argument);
            // Returning at once also ends the walk before the operation's changes to the element
            // can matter to it.
            return true;
        }
    }
    Log::Error("No operation " + std::string(operation) + " on " + target.Path() +
               (componentType.empty() ? "" : " (" + std::string(componentType) + ")"));
    return false;
}

} // namespace partida
