/*
 * Finds elements by path and edits the scene tree: sibling order, parents, active flags and
 * components. A parent owns its children through unique_ptr, so a move takes that pointer out of
 * one list and puts it into another, while parent_ is a plain back pointer. Whatever changes what
 * is shown is passed on to the Scene, which runs the component callbacks and rebuilds its frame
 * list after MarkDirty.
 */
#include "engine/scene/Element.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <charconv>
#include <typeinfo>

namespace partida {

namespace {

// "name[2]" → ("name", 2); "name" → ("name", 0).
std::pair<std::string_view, std::size_t> SplitIndex(std::string_view segment) {
    if (segment.size() < 3 || segment.back() != ']') return {segment, 0};
    const std::size_t open = segment.rfind('[');
    if (open == std::string_view::npos || open == 0) return {segment, 0};
    std::size_t index = 0;
    const char* first = segment.data() + open + 1;
    const char* last = segment.data() + segment.size() - 1;
    const auto result = std::from_chars(first, last, index);
    // Text in the brackets that is not a whole number leaves the segment as it is, so "a[]" and
    // "a[x]" look for a child of exactly that name.
    if (result.ec != std::errc() || result.ptr != last) return {segment, 0};
    return {segment.substr(0, open), index};
}

} // namespace

Element::Element(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), life_(std::make_shared<bool>(true)) {}

Element::~Element() = default;

Element* Element::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

// Takes one segment per turn. For "../row[1]" the first turn moves to the parent; the second
// counts its children named row, passes the one at seen 0 and stops at seen 1. An empty path gives
// this element, and ".." above the top ends the loop with nullptr.
Element* Element::Find(std::string_view path) const {
    const Element* current = this;
    while (!path.empty() && current) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty segments are skipped, so "/a//b" reads as "a/b" from this element, not from the
        // root.
        if (segment.empty() || segment == ".") continue;
        if (segment == "..") {
            current = current->parent_;
            continue;
        }
        const auto [name, wanted] = SplitIndex(segment);
        const Element* next = nullptr;
        std::size_t seen = 0;
        for (const auto& child : current->children_) {
            if (child->name_ != name) continue;
            if (seen++ == wanted) {
                next = child.get();
                break;
            }
        }
        current = next;
    }
    return const_cast<Element*>(current);
}

std::string Element::Path() const {
    // The top of a template has no parent either, so its own name is missing from the paths below
    // it.
    if (!parent_) return "";
    const std::string above = parent_->Path();
    return above.empty() ? name_ : above + "/" + name_;
}

std::size_t Element::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const auto& child) { return child.get() == this; });
    return static_cast<std::size_t>(found - siblings.begin());
}

// The index is the place after removal: in [A, B, C, D], moving A to 2 first leaves [B, C, D] and
// then gives [B, C, A, D]. Larger values end in the last place.
void Element::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const std::size_t from = SiblingIndex();
    const std::size_t to = std::min(index, siblings.size() - 1);
    if (from == to) return;
    std::unique_ptr<Element> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(self));
    scene_->MarkDirty();
}

void Element::SetAsLastSibling() {
    SetSiblingIndex(SIZE_MAX);
}

void Element::SetParent(Element& parent) {
    if (&parent == parent_) return;
    // Climbs from the new parent to the top; meeting this element on the way would mean a subtree
    // that owns itself.
    for (const Element* above = &parent; above; above = above->parent_) {
        if (above == this) {
            Log::Error("Cannot move " + Path() + " under its own subtree");
            return;
        }
    }
    if (!parent_ || destroyed_ || parent.destroyed_) {
        Log::Error("Cannot move " + name_ + ": it is the root, a template or destroyed");
        return;
    }
    // Read before the move, because the old and the new state together decide which callbacks run.
    const bool wasShown = activeInHierarchy_;
    auto& siblings = parent_->children_;
    const std::size_t from = SiblingIndex();
    std::unique_ptr<Element> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    parent_ = &parent;
    parent.children_.push_back(std::move(self));
    // An element shown in both places gets no callbacks, so its components carry on through the
    // move.
    const bool nowShown = activeSelf_ && parent.activeInHierarchy_;
    if (wasShown && !nowShown) scene_->Deactivate(*this);
    if (!wasShown && nowShown) scene_->Activate(*this);
    scene_->MarkDirty();
}

void Element::SetActive(bool active) {
    if (active == activeSelf_ || destroyed_) return;
    // Stored before Activate, which skips elements whose own flag is off.
    activeSelf_ = active;
    scene_->MarkDirty();
    // Without a parent only the scene's root counts as shown, so switching the top of a template
    // runs no callbacks.
    const bool parentShown = parent_ ? parent_->activeInHierarchy_ : this == &scene_->Root();
    if (active && parentShown) scene_->Activate(*this);
    if (!active && activeInHierarchy_) scene_->Deactivate(*this);
}

void Element::Destroy() {
    scene_->DestroyElement(*this);
}

void Element::DestroyChildren() {
    // Gathered first, because Destroy takes entries out of children_.
    std::vector<Element*> children;
    children.reserve(children_.size());
    for (const auto& child : children_)
        children.push_back(child.get());
    // From the back, so that each leaves the end of the list.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        (*it)->Destroy();
}

void Element::SetWorldPosition(Vec2 position) {
    if (!parent_) return;
    transform_.SetLocalPosition(parent_->transform_.World().Inverse().Apply(position));
}

Component& Element::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.element_ = this;
    // typeid looks at the object's real class, not at Component. The type stays null for a class
    // that is not registered, and CloneTree leaves such a component out of copies.
    if (!added.type_) added.type_ = scene_->Registry().Find(typeid(added));
    roles_ |= added.roles_;
    components_.push_back(std::move(component));
    // Under a hidden element the component just waits; Activate enables it once the element is
    // shown.
    if (activeInHierarchy_) scene_->EnableComponent(added);
    return added;
}

} // namespace partida
