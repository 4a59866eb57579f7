/*
 * Keeps one TypeInfo for each registered name and finds it by name or by C++ type. The list owns
 * the objects and fixes their order, while both maps hold plain pointers to them.
 */
#include "engine/scene/ComponentRegistry.h"

namespace partida {

std::pair<TypeInfo*, bool> ComponentRegistry::Insert(std::string name, std::type_index type,
                                                     TypeInfo::Factory factory) {
    if (const auto found = byName_.find(name); found != byName_.end())
        return {found->second, false};
    // Passed without a move, because the name still becomes the map key below.
    types_.push_back(std::make_unique<TypeInfo>(name, type, std::move(factory)));
    TypeInfo* info = types_.back().get();
    byName_.emplace(std::move(name), info);
    // emplace keeps an existing entry, so a type added under two names is found by type as the
    // first.
    byType_.emplace(type, info);
    return {info, true};
}

const TypeInfo* ComponentRegistry::Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

const TypeInfo* ComponentRegistry::Find(std::type_index type) const {
    const auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> ComponentRegistry::Types() const {
    std::vector<const TypeInfo*> types;
    for (const auto& type : types_)
        types.push_back(type.get());
    return types;
}

} // namespace partida
