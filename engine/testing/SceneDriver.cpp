/*
 * Turns element paths into pointer and key input and steps the frame loop so the scene reacts.
 * Click, Drag, Fling and Type resolve the path through CenterOf and Shown, which also record why
 * an element cannot be used; Press goes straight to the input router. Input positions are canvas
 * coordinates, taken after a forced layout. Dump and TextOf only read the tree and run no frames.
 */
#include "engine/testing/SceneDriver.h"

#include "engine/frame/FrameLoop.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <cstdio>

namespace partida {

namespace {

// Turns newlines into spaces so that each element keeps to one line of the dump; quotes and
// backslashes get a backslash.
std::string Quote(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c == '\n' ? ' ' : c;
    }
    return quoted + "\"";
}

// The first kind found wins: an element with both an input field and a label reports the field's
// text.
std::optional<std::string> TextOfElement(const Element& element) {
    if (const auto* field = element.GetComponent<InputField>()) return field->Text();
    if (const auto* label = element.GetComponent<Label>()) return label->Text();
    if (const auto* rich = element.GetComponent<RichLabel>()) return rich->ShownText();
    return std::nullopt;
}

// "name", or "name[k]" for the k-th (from 0) of several siblings of that name, as Find reads it.
std::string Segment(const Element& element) {
    const Element* parent = element.Parent();
    if (!parent) return element.Name();
    // Counts the same-named siblings that come before this one: the third "Row" has two, giving
    // "Row[2]", while the first stays plain "Row".
    std::size_t before = 0;
    for (std::size_t i = 0; i < parent->ChildCount() && &parent->Child(i) != &element; ++i) {
        if (parent->Child(i).Name() == element.Name()) ++before;
    }
    return before == 0 ? element.Name() : element.Name() + "[" + std::to_string(before) + "]";
}

// Appends depth first, parents before children. An inactive element drops its whole subtree. The
// root gets no line and adds nothing to the paths, so they start at its children, as Find expects.
void DumpElement(const Element& element, const std::string& path, std::string& out) {
    if (!element.ActiveInHierarchy()) return;
    if (element.Parent()) {
        std::string kinds;
        for (std::size_t i = 0; i < element.ComponentCount(); ++i) {
            const TypeInfo* type = element.ComponentAt(i).Type();
            if (!kinds.empty()) kinds += ",";
            kinds += type ? type->Name() : "?";
        }
        const Rect r = element.Transform().CanvasBounds(Scene::kCanvasSize.y);
        char rect[96];
        std::snprintf(rect, sizeof rect, "(%.0f, %.0f, %.0f, %.0f)", r.x, r.y, r.width, r.height);
        out += path;
        if (!kinds.empty()) out += "  [" + kinds + "]";
        if (const auto text = TextOfElement(element)) out += "  " + Quote(*text);
        out += std::string("  ") + rect + "\n";
    }
    for (std::size_t i = 0; i < element.ChildCount(); ++i) {
        const Element& child = element.Child(i);
        DumpElement(child, path.empty() ? Segment(child) : path + "/" + Segment(child), out);
    }
}

} // namespace

void SceneDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        frames_.Step(FrameLoop::kFixedFrameSeconds);
}

void SceneDriver::StepSeconds(double seconds) {
    // Rounds up to whole frames. The small subtraction absorbs floating-point error: 0.2 s at 1/60
    // s is 12 frames, and a quotient a hair above 12 would otherwise become 13. Negative times
    // give no frames.
    const auto frames = static_cast<int>(std::ceil(seconds / FrameLoop::kFixedFrameSeconds - 1e-6));
    Step(std::max(frames, 0));
}

Element* SceneDriver::Find(std::string_view path) const {
    return scene_.Find(path);
}

// Finds an element that input can be aimed at, or returns null with the reason in error_. Success
// does not clear error_, so it means something only right after a failure.
Element* SceneDriver::Shown(std::string_view path) {
    Element* element = scene_.Find(path);
    if (!element) {
        error_ = "no element " + std::string(path);
        return nullptr;
    }
    if (!element->ActiveInHierarchy()) {
        error_ = std::string(path) + " is not shown";
        return nullptr;
    }
    return element;
}

std::optional<Vec2> SceneDriver::CenterOf(std::string_view path) {
    Element* element = Shown(path);
    if (!element) return std::nullopt;
    // Must come before the bounds are read, or they could predate changes made since the last
    // layout.
    scene_.ForceLayout();
    const Rect r = element->Transform().CanvasBounds(Scene::kCanvasSize.y);
    return Vec2{r.x + r.width / 2.0f, r.y + r.height / 2.0f};
}

bool SceneDriver::Click(std::string_view path) {
    const auto center = CenterOf(path);
    if (!center) return false;
    scene_.Input().PointerDown(*center);
    scene_.Input().PointerUp(*center);
    Step();
    return true;
}

// Ties the rest to the scroll view's fling window, so that lengthening the window without the rest
// fails to compile.
static_assert(static_cast<float>(SceneDriver::kRestSeconds) >= 2 * ScrollView::kFlingWindow,
              "a rested drag leaves no motion in the fling window");

bool SceneDriver::Drag(std::string_view path, float dx, float dy, int steps) {
    return Move(path, dx, dy, steps, true);
}

bool SceneDriver::Fling(std::string_view path, float dx, float dy, int steps) {
    return Move(path, dx, dy, steps, false);
}

// Shared path of Drag and Fling; `rest` alone tells them apart. The centre is read once, so every
// move is measured from the starting point even if the element travels with the pointer.
bool SceneDriver::Move(std::string_view path, float dx, float dy, int steps, bool rest) {
    const auto center = CenterOf(path);
    if (!center) return false;
    // Keeps the division below defined and guarantees at least one move.
    steps = std::max(steps, 1);
    scene_.Input().PointerDown(*center);
    Step();
    for (int i = 1; i <= steps; ++i) {
        // Fraction of the way done: with dx = 100 and 10 steps the pointer goes to 10, 20 and so
        // on, ending on exactly 100.
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        scene_.Input().PointerMove(*center + Vec2{dx * f, dy * f});
        Step();
    }
    if (rest) StepSeconds(kRestSeconds);
    scene_.Input().PointerUp(*center + Vec2{dx, dy});
    Step();
    return true;
}

bool SceneDriver::Type(std::string_view path, std::string_view text) {
    // The click runs its own frame first, so the field can take the focus before the text is sent.
    if (!Click(path)) return false;
    scene_.Input().Text(std::string(text));
    Step();
    return true;
}

void SceneDriver::Press(Key key) {
    scene_.Input().KeyPress(key);
    Step();
}

// Also reads hidden elements. A missing element and one without text both give nullopt, and error_
// is left alone.
std::optional<std::string> SceneDriver::TextOf(std::string_view path) const {
    const Element* element = scene_.Find(path);
    return element ? TextOfElement(*element) : std::nullopt;
}

std::string SceneDriver::Dump() const {
    std::string out;
    DumpElement(scene_.Root(), "", out);
    return out;
}

} // namespace partida
