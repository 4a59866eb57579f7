/*
 * Runs one element tree through its life: building and cloning it, showing and hiding parts,
 * destroying them and stepping each frame. Activate and Deactivate turn changes of the tree into
 * component callbacks. Enabled components that have not started wait in pendingStart_ for Update,
 * and frameList_ caches the started ones until dirty_ asks for a rebuild. Destroyed elements move
 * to graveyard_ and are freed only by FreeDestroyed, so loops that hold plain pointers to them can
 * finish first.
 */
#include "engine/scene/Scene.h"

#include "engine/anim/ClipSet.h"
#include "engine/core/Log.h"
#include "engine/frame/FrameLoop.h"
#include "engine/input/InputRouter.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/LayoutPass.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/CopyMap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawPass.h"

#include <algorithm>

namespace partida {

Scene::Scene(FrameLoop& frames, const ComponentRegistry& registry, ResourceStore& resources)
    : frames_(frames), registry_(registry), resources_(resources) {
    root_ = CreateDetached("Canvas");
    RectTransform& canvas = root_->Transform();
    canvas.anchorMin = {0.0f, 0.0f};
    canvas.anchorMax = {1.0f, 1.0f};
    canvas.sizeDelta = {};
    // Set before the Canvas is added, so that AddComponent enables it at once.
    root_->activeInHierarchy_ = true;
    root_->AddComponent<Canvas>();
    input_ = std::make_unique<InputRouter>(*this);
    frames_.AddListener(*this);
    // Gives the root a placement before the first EndFrame.
    ForceLayout();
}

Scene::~Scene() {
    // Unregistered first, so that no frame step reaches a tree that is being taken down.
    frames_.RemoveListener(*this);
    // Every step of leaving runs while the whole tree still exists; only then is it freed.
    Deactivate(*root_);
    // Each Destroy takes its child out of the list, so the count falls until the loop ends.
    while (root_->ChildCount() > 0)
        root_->Child(root_->ChildCount() - 1).Destroy();
    FreeDestroyed();
    input_.reset();
}

Scheduler& Scene::Tasks() const {
    return frames_.Tasks();
}

std::unique_ptr<Element> Scene::CreateDetached(std::string name) {
    // The constructor is private, and make_unique is not a friend, so new is called here directly.
    return std::unique_ptr<Element>(new Element(*this, std::move(name)));
}

Element& Scene::Attach(std::unique_ptr<Element> element, Element& parent, std::size_t index) {
    Element& attached = *element;
    attached.parent_ = &parent;
    auto& siblings = parent.children_;
    const std::size_t at = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), std::move(element));
    MarkDirty();
    // Done last, so the callbacks find the element already in place under its parent.
    if (parent.activeInHierarchy_ && attached.activeSelf_) Activate(attached);
    return attached;
}

Element& Scene::CreateElement(std::string name, Element& parent) {
    return Attach(CreateDetached(std::move(name)), parent);
}

// Builds the elements and default components only, and notes each original with its copy in pairs.
// Fields have to wait, because a reference may lead to an element that the recursion has not
// reached and the map does not know yet.
std::unique_ptr<Element>
Scene::CloneTree(const Element& original, CopyMap& map,
                 std::vector<std::pair<const Component*, Component*>>& pairs) {
    std::unique_ptr<Element> copy = CreateDetached(original.name_);
    // activeInHierarchy_ is not copied: the clone counts as hidden until Attach activates it.
    copy->activeSelf_ = original.activeSelf_;
    copy->transform_ = original.transform_;
    map.Add(original, *copy);
    for (const auto& component : original.components_) {
        const TypeInfo* type = component->Type();
        if (!type) {
            Log::Error("A component of an unregistered type on " + original.Path() +
                       " is left out of its copy");
            continue;
        }
        std::unique_ptr<Component> made = type->Create();
        Component& added = *made;
        added.element_ = copy.get();
        copy->roles_ |= added.roles_;
        copy->components_.push_back(std::move(made));
        map.Add(*component, added);
        pairs.emplace_back(component.get(), &added);
    }
    for (const auto& child : original.children_) {
        std::unique_ptr<Element> childCopy = CloneTree(*child, map, pairs);
        // Linked directly instead of through Attach, so nothing is activated while the copy is
        // incomplete.
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

Element& Scene::Instantiate(const Element& original, Element& parent) {
    CopyMap map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    std::unique_ptr<Element> copy = CloneTree(original, map, pairs);
    // The map now covers the whole subtree, so even a reference from the first component to the
    // last element finds its copy.
    for (const auto& [from, to] : pairs)
        from->Type()->CopyFields(*from, *to, map);
    // A separate pass, so that each OnConfigured finds the fields of all copied components filled
    // in.
    for (const auto& [from, to] : pairs)
        to->OnConfigured();
    return Attach(std::move(copy), parent);
}

Element* Scene::LoadLayout(std::string_view path, Element& parent) {
    return LayoutLoader(*this).Load(path, parent);
}

Element* Scene::Template(std::string_view path) {
    if (const auto found = templates_.find(path); found != templates_.end())
        return found->second.get();
    // Holds the loads still in progress. If template a needs b and b needs a, the second request
    // for a is caught here and gives nullptr instead of recursing without end.
    if (std::find(templatesLoading_.begin(), templatesLoading_.end(), path) !=
        templatesLoading_.end()) {
        Log::Error("Template " + std::string(path) + " is named by itself while it loads");
        return nullptr;
    }
    templatesLoading_.emplace_back(path);
    std::unique_ptr<Element> loaded = LayoutLoader(*this).LoadDetached(path);
    templatesLoading_.pop_back();
    Element* kept = loaded.get();
    // A failed load is not stored, so the next request tries again.
    if (loaded) templates_.emplace(std::string(path), std::move(loaded));
    return kept;
}

const ClipSet* Scene::Clips(std::string_view path) {
    if (const auto found = clipFiles_.find(path); found != clipFiles_.end())
        return found->second.get();
    std::unique_ptr<ClipSet> loaded = LayoutLoader(*this).LoadClips(path);
    const ClipSet* kept = loaded.get();
    // As with templates, only a successful load is kept.
    if (loaded) clipFiles_.emplace(std::string(path), std::move(loaded));
    return kept;
}

// Marks the whole subtree as shown before the first callback runs, so callbacks see one consistent
// state. Elements are gathered first because callbacks may change the child lists.
void Scene::Activate(Element& top) {
    std::vector<Element*> shown;
    auto collect = [&shown](auto& self, Element& element) -> void {
        // An element switched off by its own flag also keeps everything below it hidden.
        if (!element.activeSelf_ || element.activeInHierarchy_ || element.destroyed_) return;
        element.activeInHierarchy_ = true;
        shown.push_back(&element);
        for (const auto& child : element.children_)
            self(self, *child);
    };
    collect(collect, top);
    MarkDirty();
    for (Element* element : shown) {
        // Steps may add components or hide the element; re-read both each time.
        for (std::size_t i = 0; i < element->components_.size(); ++i) {
            if (!element->activeInHierarchy_) break;
            EnableComponent(*element->components_[i]);
        }
    }
}

// Mirrors Activate: the whole subtree reads as hidden before the first OnDisable runs.
void Scene::Deactivate(Element& top) {
    std::vector<Element*> hidden;
    auto collect = [&hidden](auto& self, Element& element) -> void {
        if (!element.activeInHierarchy_) return;
        element.activeInHierarchy_ = false;
        hidden.push_back(&element);
        for (const auto& child : element.children_)
            self(self, *child);
    };
    collect(collect, top);
    MarkDirty();
    for (Element* element : hidden) {
        for (std::size_t i = 0; i < element->components_.size(); ++i) {
            Component& component = *element->components_[i];
            if (!component.enabled_) continue;
            // Cleared before the callback, so OnDisable already sees the component as disabled and
            // its tasks invalidated.
            component.enabled_ = false;
            component.InvalidateTasks();
            component.OnDisable();
        }
    }
}

void Scene::EnableComponent(Component& component) {
    if (component.enabled_ || component.destroyed_) return;
    if (!component.created_) {
        // Set before the call, so that hiding and showing the element inside OnCreate does not run
        // OnCreate twice.
        component.created_ = true;
        component.OnCreate();
        // OnCreate may have changed the state. If it hides its element, the component stays
        // created but not enabled, and the next Activate goes straight to OnEnable. If it also
        // shows the element again, the nested call has already enabled the component.
        if (component.enabled_ || component.destroyed_) return;
        if (!component.element_->activeInHierarchy_) return;
    }
    component.enabled_ = true;
    // Hiding and showing before the first Update queues a component twice; started_ makes Update
    // skip the second entry.
    if (!component.started_) pendingStart_.push_back(&component);
    MarkDirty();
    component.OnEnable();
}

// Works in a fixed order: hide the subtree, run OnDestroy throughout, expire the references, then
// unlink the element. Memory is left to FreeDestroyed.
void Scene::DestroyElement(Element& element) {
    if (element.destroyed_) return;
    if (&element == root_.get() || !element.parent_) {
        Log::Error("Cannot destroy " + (element.parent_ ? element.Path() : element.name_) +
                   ": the root and templates stay");
        return;
    }
    if (element.activeInHierarchy_) Deactivate(element);
    // Gathered after Deactivate, so that children added by OnDisable are included.
    std::vector<Element*> all;
    auto collect = [&all](auto& self, Element& e) -> void {
        all.push_back(&e);
        for (const auto& child : e.children_)
            self(self, *child);
    };
    collect(collect, element);
    for (Element* e : all) {
        for (std::size_t i = 0; i < e->components_.size(); ++i) {
            Component& component = *e->components_[i];
            if (component.destroyed_) continue;
            component.destroyed_ = true;
            component.InvalidateTasks();
            // A component that was never shown had no OnCreate and gets no OnDestroy either.
            if (component.created_) component.OnDestroy();
        }
    }
    // Kept apart from the loop above, so that during OnDestroy a Ref into the same subtree still
    // reads as set.
    for (Element* e : all) {
        e->destroyed_ = true;
        e->life_.reset();
    }
    Element* parent = element.parent_;
    auto& siblings = parent->children_;
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [&](const auto& child) { return child.get() == &element; });
    // If an OnDestroy destroys this same element again, the nested call has already moved it and
    // nothing is found here.
    if (found != siblings.end()) {
        graveyard_.push_back(std::move(*found));
        siblings.erase(found);
    }
    MarkDirty();
}

void Scene::FreeDestroyed() {
    if (graveyard_.empty()) return;
    // Whatever was added under a destroyed element after it left counts as destroyed too.
    auto mark = [](auto& self, Element& e) -> void {
        e.destroyed_ = true;
        e.life_.reset();
        for (const auto& component : e.components_)
            component->destroyed_ = true;
        for (const auto& child : e.children_)
            self(self, *child);
    };
    for (const auto& element : graveyard_)
        mark(mark, *element);
    // Both lists hold plain pointers, so entries of destroyed components must go before the memory
    // does.
    std::erase_if(pendingStart_, [](const Component* c) { return c->destroyed_; });
    std::erase_if(frameList_, [](const Component* c) { return c->destroyed_; });
    // Freeing may run destructors that destroy more; keep going until nothing is left.
    while (!graveyard_.empty()) {
        std::vector<std::unique_ptr<Element>> freeing = std::move(graveyard_);
        // A moved-from vector may hold anything valid, so it is emptied explicitly before
        // destructors can add to it.
        graveyard_.clear();
        freeing.clear();
    }
}

// Lists an element's own components before those of its children, so parents get OnFrame and
// OnAnimate ahead of their descendants.
void Scene::RebuildFrameList() {
    frameList_.clear();
    auto collect = [this](auto& self, const Element& element) -> void {
        if (!element.activeInHierarchy_) return;
        for (const auto& component : element.components_) {
            if (component->enabled_ && component->started_) frameList_.push_back(component.get());
        }
        for (const auto& child : element.children_)
            self(self, *child);
    };
    collect(collect, *root_);
    dirty_ = false;
}

void Scene::BeginFrame() {
    // Has to be raised again during the frame for IsMoving to count it.
    animating_ = false;
    input_->Process();
}

void Scene::Update(float deltaSeconds) {
    // After the swap pendingStart_ is empty, so components enabled by an OnFirstFrame wait for the
    // next Update instead of growing the list being walked.
    std::swap(startBatch_, pendingStart_);
    for (Component* component : startBatch_) {
        // One that is no longer live is dropped unstarted; enabling it later queues it again.
        if (component->started_ || !component->IsLive()) continue;
        component->started_ = true;
        MarkDirty();
        component->OnFirstFrame();
    }
    startBatch_.clear();
    if (dirty_) RebuildFrameList();
    for (std::size_t i = 0; i < frameList_.size(); ++i) {
        Component* component = frameList_[i];
        // An earlier OnFrame may have hidden or destroyed this component, and the list is not
        // rebuilt during the loop.
        if (component->IsLive()) component->OnFrame(deltaSeconds);
    }
}

void Scene::Animate(float deltaSeconds) {
    // OnFrame may have changed the tree since the rebuild in Update.
    if (dirty_) RebuildFrameList();
    for (std::size_t i = 0; i < frameList_.size(); ++i) {
        Component* component = frameList_[i];
        if (component->IsLive()) component->OnAnimate(deltaSeconds);
    }
}

void Scene::EndFrame() {
    // Layout comes before drawing so that this frame's changes are drawn in place, and freeing
    // waits until drawing is done with the tree.
    ForceLayout();
    DrawPass::Run(*root_, draws_, input_->PressedElement());
    FreeDestroyed();
}

void Scene::ForceLayout() {
    LayoutPass::Run(*root_, kCanvasSize);
}

bool Scene::IsMoving() const {
    // Components waiting to start count as well, since their OnFirstFrame is still to come.
    return animating_ || !pendingStart_.empty() || Tasks().LiveCount() > 0 || input_->IsPressed();
}

} // namespace partida
