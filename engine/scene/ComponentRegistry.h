#pragma once

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeInfo.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace partida {

// Maps the component type names of layout files to their types. Filled once at start-up by
// plain calls (EngineComponents::Register, then the game's), never by static initialisers:
//   registry.Add<Image>("Image");
// Add runs T::Describe when T declares one and returns the builder for more.
class ComponentRegistry {
  public:
    template <typename T> TypeBuilder<T> Add(std::string name) {
        auto [info, added] = Insert(std::move(name), typeid(T), [] {
            return std::unique_ptr<Component>(std::make_unique<T>());
        });
        TypeBuilder<T> builder(*info);
        if constexpr (requires(TypeBuilder<T> & b) { T::Describe(b); }) {
            if (added) T::Describe(builder);
        }
        return builder;
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <typename T> const TypeInfo* Find() const { return Find(typeid(T)); }
    // Every registered type, in the order added.
    std::vector<const TypeInfo*> Types() const;

  private:
    // The existing type when the name is taken (and false).
    std::pair<TypeInfo*, bool> Insert(std::string name, std::type_index type,
                                      TypeInfo::Factory factory);

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::map<std::string, TypeInfo*, std::less<>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
};

} // namespace partida
