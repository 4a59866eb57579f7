#pragma once

#include "engine/input/Key.h"
#include "engine/layout/Vec2.h"

#include <optional>
#include <string>
#include <string_view>

namespace partida {

class Element;
class FrameLoop;
class Scene;

// Works a scene the way a person would, by element path (from the root's children, as
// Element::Find reads it), with fixed frames: what the test harness and the UI script use.
// Each action queues its input and runs the frames it needs; false means it could not be
// done (no such element, or not shown), with the reason in LastError().
class SceneDriver {
  public:
    SceneDriver(Scene& scene, FrameLoop& frames) : scene_(scene), frames_(frames) {}

    void Step(int frames = 1);
    // Frames of 1/60 s until at least `seconds` have passed.
    void StepSeconds(double seconds);

    Element* Find(std::string_view path) const;
    // The centre of a shown element in canvas units (top left, y down).
    std::optional<Vec2> CenterOf(std::string_view path);

    // Press and release at the element's centre: one frame.
    bool Click(std::string_view path);
    // Press at the centre, move by (dx, dy) canvas units in `steps` moves one frame apart, rest
    // kRestSeconds so that nothing flings, release.
    bool Drag(std::string_view path, float dx, float dy, int steps = 10);
    // The same without the rest: the finger lifts while moving (steps + 2 frames).
    bool Fling(std::string_view path, float dx, float dy, int steps = 10);
    // Clicks the element (an input field takes the focus), then types: two frames.
    bool Type(std::string_view path, std::string_view text);
    // One key to whatever has the focus: one frame.
    void Press(Key key);

    // The text a label, rich label (as shown) or input field on the element holds.
    std::optional<std::string> TextOf(std::string_view path) const;
    // The shown tree: one line per shown element with its path, component types, text and
    // rectangle (canvas units, top left, y down).
    std::string Dump() const;

    const std::string& LastError() const { return error_; }

    static constexpr double kRestSeconds = 0.2;

  private:
    Element* Shown(std::string_view path);
    bool Move(std::string_view path, float dx, float dy, int steps, bool rest);

    Scene& scene_;
    FrameLoop& frames_;
    std::string error_;
};

} // namespace partida
