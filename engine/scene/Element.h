#pragma once

#include "engine/core/Verify.h"
#include "engine/layout/RectTransform.h"
#include "engine/scene/Component.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace partida {

class Scene;

// A node of the scene tree: a name, an active flag, a rectangle, ordered children and
// components, all owned. Created by a Scene (CreateElement, Instantiate, layouts).
// Shown means active in the hierarchy: this element and every ancestor active, under the root.
class Element {
  public:
    ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Element* Parent() const { return parent_; }
    Scene& GetScene() const { return *scene_; }

    std::size_t ChildCount() const { return children_.size(); }
    // `index` < ChildCount().
    Element& Child(std::size_t index) const {
        PARTIDA_VERIFY(index < children_.size(), "Child(" + std::to_string(index) + ") of " +
                                                     std::to_string(children_.size()) +
                                                     " children");
        return *children_[index];
    }
    // The first child of that name, or nullptr.
    Element* FindChild(std::string_view name) const;
    // A path from here: names joined by "/", ".." for the parent, "." for this element, and
    // "name[n]" for the n-th (from 0) child of that name. nullptr when nothing matches.
    Element* Find(std::string_view path) const;
    // Names from the root's child down to this element, joined by "/" ("" for the root).
    std::string Path() const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    // Moves this element under `parent`, keeping its rectangle's fields; the show state of the
    // subtree follows the new parent. Refused (error line) for the root or into own subtree.
    void SetParent(Element& parent);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }
    // Destroys this element with everything under it. It leaves the tree at once (its
    // components' OnDisable and OnDestroy run now, references to it read as empty) and its
    // memory is freed at the end of the frame, so a handler may destroy its own element.
    void Destroy();
    void DestroyChildren();

    RectTransform& Transform() { return transform_; }
    const RectTransform& Transform() const { return transform_; }
    // The pivot in canvas units (y up, origin bottom left), from the last layout pass.
    Vec2 WorldPosition() const { return transform_.WorldPosition(); }
    // Puts the pivot at a canvas point, through the parent's placement of the last layout pass.
    void SetWorldPosition(Vec2 position);

    template <typename T> T* GetComponent() const;
    // This element first, then its subtree in order; inactive elements only when asked.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <typename T, typename... Args> T& AddComponent(Args&&... args);
    Component& AddComponent(std::unique_ptr<Component> component);
    std::size_t ComponentCount() const { return components_.size(); }
    // `index` < ComponentCount().
    Component& ComponentAt(std::size_t index) const {
        PARTIDA_VERIFY(index < components_.size(),
                       "ComponentAt(" + std::to_string(index) + ") of " +
                           std::to_string(components_.size()) + " components");
        return *components_[index];
    }
    // Union of the components' roles (Component::Role).
    std::uint8_t Roles() const { return roles_; }

    // Expires when the element is destroyed; what Ref watches.
    std::weak_ptr<const bool> Life() const { return life_; }

  private:
    friend class Scene;
    Element(Scene& scene, std::string name);

    template <typename T> void CollectComponents(std::vector<T*>& out, bool includeInactive) const;

    Scene* scene_;
    Element* parent_ = nullptr;
    std::string name_;
    std::vector<std::unique_ptr<Element>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform transform_;
    std::shared_ptr<bool> life_;
    std::uint8_t roles_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
};

template <typename T> T* Element::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->IsDestroyed())
            return typed;
    }
    return nullptr;
}

template <typename T> T* Element::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
void Element::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    CollectComponents(out, includeInactive);
}

template <typename T>
void Element::CollectComponents(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
    }
    for (const auto& child : children_)
        child->CollectComponents(out, includeInactive);
}

template <typename T, typename... Args> T& Element::AddComponent(Args&&... args) {
    return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <typename T> T* Component::GetComponent() const {
    return element_->GetComponent<T>();
}

} // namespace partida
