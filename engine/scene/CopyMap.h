#pragma once

#include "engine/scene/Ref.h"

#include <type_traits>
#include <unordered_map>

namespace partida {

// While a template is copied: which copy stands for which original, so that references inside
// the copied subtree point inside the copy and references outside it stay as they were.
class CopyMap {
  public:
    void Add(const Element& original, Element& copy) { elements_[&original] = &copy; }
    void Add(const Component& original, Component& copy) { components_[&original] = &copy; }

    Element* Find(const Element* original) const {
        const auto found = elements_.find(original);
        return found == elements_.end() ? nullptr : found->second;
    }
    Component* Find(const Component* original) const {
        const auto found = components_.find(original);
        return found == components_.end() ? nullptr : found->second;
    }

    template <typename T> Ref<T> Remap(const Ref<T>& reference) const {
        T* target = reference.Get();
        if (!target) return reference;
        if constexpr (std::is_same_v<T, Element>) {
            if (Element* copy = Find(target)) return Ref<T>(copy);
        } else {
            if (Component* copy = Find(static_cast<const Component*>(target)))
                return Ref<T>(dynamic_cast<T*>(copy));
        }
        return reference;
    }

  private:
    std::unordered_map<const Element*, Element*> elements_;
    std::unordered_map<const Component*, Component*> components_;
};

} // namespace partida
