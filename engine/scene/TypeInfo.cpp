/*
 * Holds what a component type can do: its factory, its fields in a vector searched by name, and
 * its operations in a map. Registration fills these through AddField and AddOperation; afterwards
 * the finders and CopyFields only read them.
 */
#include "engine/scene/TypeInfo.h"

#include "engine/scene/Component.h"

#include <algorithm>

namespace partida {

std::unique_ptr<Component> TypeInfo::Create() const {
    std::unique_ptr<Component> component = factory_();
    // The component keeps a plain pointer to this object, so the TypeInfo must neither move nor
    // die before it.
    component->type_ = this;
    return component;
}

const TypeInfo::Field* TypeInfo::FindField(std::string_view name) const {
    const auto found = std::find_if(fields_.begin(), fields_.end(),
                                    [&](const Field& f) { return f.name == name; });
    return found == fields_.end() ? nullptr : &*found;
}

const TypeInfo::Operation* TypeInfo::FindOperation(std::string_view name) const {
    const auto found = operations_.find(name);
    return found == operations_.end() ? nullptr : &found->second;
}

void TypeInfo::CopyFields(const Component& original, Component& copy, const CopyMap& map) const {
    for (const Field& field : fields_)
        field.copy(original, copy, map);
}

void TypeInfo::AddField(Field field) {
    const auto same = std::find_if(fields_.begin(), fields_.end(),
                                   [&](const Field& f) { return f.name == field.name; });
    if (same != fields_.end()) {
        *same = std::move(field);
        return;
    }
    fields_.push_back(std::move(field));
}

void TypeInfo::AddOperation(std::string name, Operation operation) {
    operations_.insert_or_assign(std::move(name), std::move(operation));
}

} // namespace partida
