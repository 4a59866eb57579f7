/*
 * Turns queued pointer, wheel, text and key events into calls on the components that take them.
 * Process empties the queue through Route; a hit test walks down the element tree, and Nearest
 * climbs from the hit element to a component with the wanted interface. Down records the click and
 * drag targets, Move may turn the press into a drag, and Up ends it as a drag or a click. Handlers
 * may destroy components, so a stored target is checked with Live before it is called.
 */
#include "engine/input/InputRouter.h"

#include "engine/input/BackReceiver.h"
#include "engine/input/ClickReceiver.h"
#include "engine/input/DragReceiver.h"
#include "engine/input/TextReceiver.h"
#include "engine/input/WheelReceiver.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/OpacityGroup.h"

#include <cmath>

namespace partida {

namespace {

// One group that does not block input is enough, even beside others that do. The role is tested
// before the cast because static_cast checks nothing.
bool LetsPointerThrough(const Element& element) {
    if (!(element.Roles() & Component::kGroups)) return false;
    for (std::size_t i = 0; i < element.ComponentCount(); ++i) {
        const Component& component = element.ComponentAt(i);
        if (!(component.Roles() & Component::kGroups)) continue;
        if (!static_cast<const OpacityGroup&>(component).BlocksInput()) return true;
    }
    return false;
}

// The graphic only makes the element a target; the area tested is the element's own transform. An
// element without such a graphic is not hit itself, but its children still can be.
bool IsTarget(const Element& element, Vec2 world) {
    if (!(element.Roles() & Component::kDraws)) return false;
    for (std::size_t i = 0; i < element.ComponentCount(); ++i) {
        const Component& component = element.ComponentAt(i);
        if (!(component.Roles() & Component::kDraws) || component.IsDestroyed()) continue;
        if (static_cast<const Graphic&>(component).IsRaycastTarget())
            return element.Transform().ContainsWorldPoint(world);
    }
    return false;
}

bool Clips(const Element& element) {
    if (!(element.Roles() & Component::kClips)) return false;
    for (std::size_t i = 0; i < element.ComponentCount(); ++i) {
        const Component& component = element.ComponentAt(i);
        if ((component.Roles() & Component::kClips) && !component.IsDestroyed()) return true;
    }
    return false;
}

Element* Hit(Element& element, Vec2 world) {
    if (!element.ActiveInHierarchy() || LetsPointerThrough(element)) return nullptr;
    // Leaves before the children are searched, so that content scrolled out of a clip area cannot
    // be hit where it is not visible.
    if (Clips(element) && !element.Transform().ContainsWorldPoint(world)) return nullptr;
    // Last child first, and the element itself after its children: the reverse of the draw order,
    // so the first hit is the topmost.
    for (std::size_t i = element.ChildCount(); i-- > 0;) {
        if (Element* found = Hit(element.Child(i), world)) return found;
    }
    return IsTarget(element, world) ? &element : nullptr;
}

} // namespace

// Topmost first: what is drawn later (later children, and children over their parent) comes
// before what it covers.
void InputRouter::CollectBackReceivers(Element& element, std::vector<Target>& out) {
    if (!element.ActiveInHierarchy()) return;
    for (std::size_t i = element.ChildCount(); i-- > 0;)
        CollectBackReceivers(element.Child(i), out);
    for (std::size_t i = element.ComponentCount(); i-- > 0;) {
        Component& component = element.ComponentAt(i);
        if (component.IsLive() && dynamic_cast<BackReceiver*>(&component))
            out.push_back({Ref<Element>(element), &component});
    }
}

bool InputRouter::RouteBack() {
    std::vector<Target> receivers;
    // The whole list is gathered before any handler runs, because OnBack may change the tree. Each
    // entry is then checked again, so one that an earlier handler destroyed or hid is skipped.
    CollectBackReceivers(scene_.Root(), receivers);
    for (const Target& target : receivers) {
        Component* live = target.Live();
        if (live && live->GetElement().ActiveInHierarchy() &&
            dynamic_cast<BackReceiver&>(*live).OnBack())
            return true;
    }
    return false;
}

Component* InputRouter::Target::Live() const {
    // The component is a plain pointer, so it is followed only once the element reference has
    // shown that its owner still exists.
    if (!element.Get() || !component || !component->IsLive()) return nullptr;
    return component;
}

// The first live match on the closest level wins, so a press on a label inside a button reaches
// the button. The receiver interfaces do not derive from Component, hence the dynamic_cast. A null
// start, when nothing was hit, gives an empty target.
template <typename R> InputRouter::Target InputRouter::Nearest(Element* from) {
    for (Element* element = from; element; element = element->Parent()) {
        for (std::size_t i = 0; i < element->ComponentCount(); ++i) {
            Component& component = element->ComponentAt(i);
            if (component.IsLive() && dynamic_cast<R*>(&component))
                return {Ref<Element>(element), &component};
        }
    }
    return {};
}

void InputRouter::PointerDown(Vec2 position) {
    Push({InputEvent::Kind::PointerDown, position, {}, Key::Enter, {}});
}

void InputRouter::PointerMove(Vec2 position) {
    Push({InputEvent::Kind::PointerMove, position, {}, Key::Enter, {}});
}

void InputRouter::PointerUp(Vec2 position) {
    Push({InputEvent::Kind::PointerUp, position, {}, Key::Enter, {}});
}

void InputRouter::Wheel(Vec2 position, Vec2 steps) {
    Push({InputEvent::Kind::Wheel, position, steps, Key::Enter, {}});
}

void InputRouter::Text(std::string utf8) {
    Push({InputEvent::Kind::Text, {}, {}, Key::Enter, std::move(utf8)});
}

void InputRouter::KeyPress(Key key) {
    Push({InputEvent::Kind::Key, {}, {}, key, {}});
}

void InputRouter::Process() {
    if (queue_.empty()) return;
    // Handlers may queue more input; that waits for the next frame.
    std::swap(routing_, queue_);
    // Push appends to the other vector, so a handler that queues input cannot invalidate this
    // loop.
    for (const InputEvent& event : routing_)
        Route(event);
    routing_.clear();
}

Element* InputRouter::HitTest(Vec2 position) const {
    // Canvas y runs down and world y runs up: a canvas y of 0, the top edge, becomes
    // kCanvasHeight.
    return Hit(scene_.Root(), {position.x, DrawList::kCanvasHeight - position.y});
}

void InputRouter::Route(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::Kind::PointerDown:
        Down(event.position);
        break;
    case InputEvent::Kind::PointerMove:
        Move(event.position);
        break;
    case InputEvent::Kind::PointerUp:
        Up(event.position);
        break;
    case InputEvent::Kind::Wheel: {
        const Target wheel = Nearest<WheelReceiver>(HitTest(event.position));
        if (Component* live = wheel.Live())
            dynamic_cast<WheelReceiver&>(*live).OnWheel(event.wheel);
        break;
    }
    case InputEvent::Kind::Text:
        if (Component* live = focus_.Live()) dynamic_cast<TextReceiver&>(*live).OnText(event.text);
        break;
    case InputEvent::Kind::Key:
        if (event.key == Key::Back) {
            // Back is dealt with before the focus is looked at, so a focused receiver does not get
            // it through OnKey.
            if (!RouteBack() && backHandler_) backHandler_();
        } else if (Component* live = focus_.Live()) {
            dynamic_cast<TextReceiver&>(*live).OnKey(event.key);
        }
        break;
    }
}

void InputRouter::Down(Vec2 position) {
    pressed_ = true;
    dragging_ = false;
    pressPosition_ = position_ = position;
    Element* hit = HitTest(position);
    click_ = Nearest<ClickReceiver>(hit);
    drag_ = Nearest<DragReceiver>(hit);
    // A press that only stopped a motion loses its click target but keeps its drag target, so the
    // same press can still start a drag.
    if (Component* drag = drag_.Live(); drag && dynamic_cast<DragReceiver&>(*drag).OnPress())
        click_ = {};
    // Runs once the click target is settled: pressing the focused component again keeps its focus,
    // and pressing anything else, or nothing, removes it.
    if (focus_.Live() && focus_.component != click_.component) Blur();
}

void InputRouter::Move(Vec2 position) {
    const Vec2 delta = position - position_;
    // Stored before the early returns, because PressedElement hit-tests this position even when
    // nothing can be dragged.
    position_ = position;
    if (!pressed_) return;
    Component* drag = drag_.Live();
    if (!drag) return;
    if (!dragging_) {
        const Vec2 moved = position - pressPosition_;
        // Measured from the press and not from the last event, so slow movement adds up. A move of
        // (6, 7) is about 9.2 and remains a press; (6, 8) is exactly 10 and starts the drag.
        if (std::hypot(moved.x, moved.y) < kDragThreshold) return;
        dragging_ = true;
        dynamic_cast<DragReceiver&>(*drag).OnBeginDrag(Data(delta));
        // OnBeginDrag may have destroyed the receiver, so it is looked up again. The move that
        // starts a drag sends both calls, with the same delta.
        drag = drag_.Live();
        if (!drag) return;
    }
    dynamic_cast<DragReceiver&>(*drag).OnDrag(Data(delta));
}

void InputRouter::Up(Vec2 position) {
    if (!pressed_) return;
    // A release at a new place counts as a move first, so a jump past the threshold ends as a drag
    // and not as a click.
    if (position != position_) Move(position);
    pressed_ = false;
    if (dragging_) {
        dragging_ = false;
        if (Component* drag = drag_.Live()) dynamic_cast<DragReceiver&>(*drag).OnEndDrag(Data());
    } else if (Component* pressed = click_.Live()) {
        // Hit again at the release, so a receiver that was hidden or covered since the press is
        // not clicked.
        const Target released = Nearest<ClickReceiver>(HitTest(position));
        auto& receiver = dynamic_cast<ClickReceiver&>(*pressed);
        if (released.component == pressed && receiver.AcceptsClicks()) receiver.OnClick(Data());
    }
    click_ = {};
    drag_ = {};
}

// Repeats the conditions that Up sets for a click, without calling OnClick. The two must change
// together, or an element would be drawn pressed that a release does not click.
const Element* InputRouter::PressedElement() const {
    if (!pressed_ || dragging_) return nullptr;
    Component* pressed = click_.Live();
    if (!pressed || !dynamic_cast<ClickReceiver&>(*pressed).AcceptsClicks()) return nullptr;
    if (Nearest<ClickReceiver>(HitTest(position_)).component != pressed) return nullptr;
    return &pressed->GetElement();
}

void InputRouter::Focus(Component& receiver) {
    if (focus_.Live() == &receiver) return;
    // Checked before Blur, so that a component that takes no typing leaves the present focus
    // alone.
    if (!dynamic_cast<TextReceiver*>(&receiver)) return;
    Blur();
    focus_ = {Ref<Element>(receiver.GetElement()), &receiver};
    dynamic_cast<TextReceiver&>(receiver).OnFocus();
}

void InputRouter::Blur() {
    Component* focused = focus_.Live();
    // Cleared before the call, so OnBlur finds nothing focused and a Blur from inside it does not
    // recurse.
    focus_ = {};
    if (focused) dynamic_cast<TextReceiver&>(*focused).OnBlur();
}

Component* InputRouter::Focused() const {
    return focus_.Live();
}

} // namespace partida
