#pragma once

#include "engine/frame/FrameListener.h"
#include "engine/layout/Vec2.h"
#include "engine/scene/Element.h"
#include "engine/ui/DrawList.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace partida {

class ClipSet;
class CopyMap;
class ComponentRegistry;
class FrameLoop;
class InputRouter;
class ResourceStore;
class Scheduler;
class TextMeasurer;

// The single scene: a tree of elements under a root canvas of 1080 x 1920 reference units,
// and the frame stages that run it. Added to the frame loop for its lifetime:
//   BeginFrame  input routing (clicks, drags, typing)
//   Update      first-frame steps, then per-frame steps
//   (tasks)     the frame loop's task pass
//   Animate     animation players
//   EndFrame    layout, the draw list, freeing what was destroyed during the frame
// Structural changes made inside a step (show, hide, copy, destroy) take effect at once for
// the tree; walks in progress skip what left it, and freeing waits for the end of the frame.
class Scene final : public FrameListener {
  public:
    static constexpr Vec2 kCanvasSize{DrawList::kCanvasWidth, DrawList::kCanvasHeight};

    // The registry and the resource store must outlive the scene.
    Scene(FrameLoop& frames, const ComponentRegistry& registry, ResourceStore& resources);
    ~Scene() override;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Element& Root() const { return *root_; }
    Element* Find(std::string_view path) const { return root_->Find(path); }
    const ComponentRegistry& Registry() const { return registry_; }
    ResourceStore& Resources() const { return resources_; }
    FrameLoop& Frames() const { return frames_; }
    Scheduler& Tasks() const;
    InputRouter& Input() const { return *input_; }
    const DrawList& Draws() const { return draws_; }

    // A new empty element, last child of `parent`; shown at once when the parent is.
    Element& CreateElement(std::string name, Element& parent);
    // A deep copy of `original` (an element of the scene or a template) as the last child of
    // `parent`. Components are copied with their configured fields; references into the
    // copied subtree point into the copy. The copies' steps run as they become shown.
    Element& Instantiate(const Element& original, Element& parent);
    // Loads a layout file as the last child of `parent`; nullptr, with an error line, when
    // the file cannot be read.
    Element* LoadLayout(std::string_view path, Element& parent);
    // A layout file kept as a template for Instantiate (never shown itself), read once.
    // nullptr, with an error line, when it cannot be read or names itself while it loads.
    Element* Template(std::string_view path);
    // The clips of a clip file, read once; nullptr when it cannot be read.
    const ClipSet* Clips(std::string_view path);

    // Building blocks for loaders: an element outside the tree, and attaching one (as child
    // `index`, or last), which shows it when its new parent is shown.
    std::unique_ptr<Element> CreateDetached(std::string name);
    Element& Attach(std::unique_ptr<Element> element, Element& parent,
                    std::size_t index = SIZE_MAX);

    // Lays out the whole tree now, so positions read right after changes are current.
    void ForceLayout();
    // The window's drawable size in pixels; the canvas is scaled to fit it. Set by backends.
    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }
    // How text comes out when drawn, where a backend that draws text has installed it; it must
    // outlive the scene or be taken away first.
    TextMeasurer* Measurer() const { return measurer_; }
    void SetMeasurer(TextMeasurer* measurer) { measurer_ = measurer; }
    // Something may change on screen without input: a task runs, an animation plays, a press
    // or first-frame step is pending. The desktop program sleeps while this is false.
    bool IsMoving() const;
    // Set by animation players that advanced this frame.
    void NoteAnimating() { animating_ = true; }

    void BeginFrame() override;
    void Update(float deltaSeconds) override;
    void Animate(float deltaSeconds) override;
    void EndFrame() override;

  private:
    friend class Element;

    void Activate(Element& top);
    void Deactivate(Element& top);
    void EnableComponent(Component& component);
    void DestroyElement(Element& element);
    void FreeDestroyed();
    void RebuildFrameList();
    std::unique_ptr<Element> CloneTree(const Element& original, CopyMap& map,
                                       std::vector<std::pair<const Component*, Component*>>& pairs);
    void MarkDirty() { dirty_ = true; }

    FrameLoop& frames_;
    const ComponentRegistry& registry_;
    ResourceStore& resources_;
    std::unique_ptr<Element> root_;
    std::unique_ptr<InputRouter> input_;
    DrawList draws_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startBatch_;
    std::vector<Component*> frameList_;
    std::vector<std::unique_ptr<Element>> graveyard_;
    std::map<std::string, std::unique_ptr<Element>, std::less<>> templates_;
    std::vector<std::string> templatesLoading_;
    std::map<std::string, std::unique_ptr<ClipSet>, std::less<>> clipFiles_;
    Vec2 screenSize_ = kCanvasSize;
    TextMeasurer* measurer_ = nullptr;
    bool dirty_ = true;
    bool animating_ = false;
};

} // namespace partida
