#pragma once

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskOwner.h"
#include "engine/tasks/TaskRef.h"

#include <cstdint>

namespace partida {

class Element;
class Scene;
class TypeInfo;

// Behaviour attached to an element. The scene calls the steps below, in this order, each at
// most once per turn of the element's shown state:
//   OnCreate      once, when the element is first active in the hierarchy (at scene load every
//                 active component's OnCreate and OnEnable run before any OnFirstFrame)
//   OnEnable      each time the element becomes shown
//   OnFirstFrame  once, at the first update stage after the first OnEnable, before its first
//                 OnFrame (the same frame when it was enabled during that frame's input)
//   OnFrame(dt)   every frame while shown
//   OnAnimate(dt) every frame while shown, after the frame's task pass (animation players)
//   OnDisable     each time the element stops being shown (also before destruction); the
//                 component's tasks end for good at this point
//   OnDestroy     once, when the element is destroyed, if OnCreate ran
// A step may change the tree (show, hide, copy, destroy); the scene keeps its walks safe.
class Component : public TaskOwner {
  public:
    Component() = default;
    ~Component() override = default;

    Element& GetElement() const { return *element_; }
    Scene& GetScene() const;
    // The registered type, or nullptr for a component of an unregistered class.
    const TypeInfo* Type() const { return type_; }
    // Shown and not destroyed: the state in which the per-frame steps run.
    bool IsLive() const { return enabled_ && !destroyed_; }
    bool IsDestroyed() const { return destroyed_; }

    // The first component of type T on the same element.
    template <typename T> T* GetComponent() const;

    // Runs the task's first step now; the task ends when this component is hidden or destroyed.
    // Refused (an empty TaskRef) while the element is hidden.
    TaskRef StartTask(Task task);

    // Parts of the engine's own frame a component takes part in, fixed at construction.
    enum Role : std::uint8_t { kDraws = 1, kGroups = 2, kClips = 4, kArranges = 8 };
    std::uint8_t Roles() const { return roles_; }

  protected:
    void SetRoles(std::uint8_t roles) { roles_ = roles; }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame(float /*deltaSeconds*/) {}
    virtual void OnAnimate(float /*deltaSeconds*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // After the configured fields were bound from a layout, or copied into a template's copy:
    // the place to rebuild state derived from them.
    virtual void OnConfigured() {}

  private:
    friend class Scene;
    friend class Element;
    friend class TypeInfo;
    friend class LayoutLoader;

    Element* element_ = nullptr;
    const TypeInfo* type_ = nullptr;
    std::uint8_t roles_ = 0;
    bool created_ = false;
    bool enabled_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

} // namespace partida
