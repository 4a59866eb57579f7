#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/PointerData.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <vector>

namespace partida {

class ClickReceiver;
class DragReceiver;
class Scene;
class TextReceiver;

// Routes queued input at the start of each frame. The pointer hits the topmost shown raycast
// target (later in the draw list is on top) inside every clip area above it; an opacity group
// that does not block input lets the pointer through its whole subtree. A press goes to the
// nearest click receiver and the nearest drag receiver up from what it hit: moving more than
// kDragThreshold from the press starts a drag (and cancels the click); a release without a
// drag clicks when it is over the same receiver. Typing goes to the focused text receiver. The
// back key goes to the shown back receivers, topmost first, until one takes it.
class InputRouter {
  public:
    static constexpr float kDragThreshold = 10.0f;

    explicit InputRouter(Scene& scene) : scene_(scene) {}

    void Push(InputEvent event) { queue_.push_back(std::move(event)); }
    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);
    void Wheel(Vec2 position, Vec2 steps);
    void Text(std::string utf8);
    void KeyPress(Key key);

    // Routes everything queued; the scene calls it at the start of a frame.
    void Process();

    bool IsPressed() const { return pressed_; }
    // The element of the click receiver that a release would click now (pressed on it, still
    // over it, no drag), so it can be drawn pressed; nullptr otherwise.
    const Element* PressedElement() const;
    // The topmost element that takes the pointer at a canvas point (top left, y down).
    Element* HitTest(Vec2 position) const;

    void Focus(Component& receiver);
    void Blur();
    Component* Focused() const;

    // What the device's back control does (Key::Back) when no shown back receiver takes it.
    void SetBackHandler(std::function<void()> handler) { backHandler_ = std::move(handler); }

  private:
    struct Target {
        Ref<Element> element;
        Component* component = nullptr;
        Component* Live() const;
    };
    template <typename R> static Target Nearest(Element* from);
    static void CollectBackReceivers(Element& element, std::vector<Target>& out);
    bool RouteBack();

    void Route(const InputEvent& event);
    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up(Vec2 position);
    PointerData Data(Vec2 delta = {}) const { return {pressPosition_, position_, delta}; }

    Scene& scene_;
    std::vector<InputEvent> queue_;
    std::vector<InputEvent> routing_;
    Target click_;
    Target drag_;
    Target focus_;
    Vec2 pressPosition_;
    Vec2 position_;
    bool pressed_ = false;
    bool dragging_ = false;
    std::function<void()> backHandler_;
};

} // namespace partida
