#pragma once

#include "engine/anim/Easing.h"
#include "engine/scene/Argument.h"

#include <array>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace partida {

// A named animation from a layout or clip file: tracks that move a property of an element
// (the player's own, or one below it by relative path) through keyframes, and events that call
// a named operation on a component of the player's element when the play time passes them.
//
//   {"length": 0.3, "loop": false,
//    "tracks": [{"target": "Panel", "property": "scale",
//                "keys": [{"t": 0, "v": [0.8, 0.8]}, {"t": 0.3, "v": [1, 1], "ease": "outback"}]}],
//    "events": [{"t": 0.3, "call": "Disable", "arg": null, "component": "InfoPopup"}]}
//
// Properties: "position" and "size" ([x, y]: anchored position, sizeDelta), "scale" (a number
// or [x, y]), "rotation" (degrees), "alpha" (an opacity group's, else the graphic's colour
// alpha), "color" ("#RRGGBB[AA]"), "fill" (an image's fill amount), "active" (true/false,
// held until the next key). A key's ease shapes the way from the key before it. The length
// defaults to the last key or event.
class AnimationClip {
  public:
    enum class Property { Position, Size, Scale, Rotation, Alpha, Color, Fill, Active };
    using Value = std::array<float, 4>;

    struct Keyframe {
        float time = 0.0f;
        Value value{};
        Easing ease = Easing::Linear;
    };
    struct Track {
        std::string target;
        Property property = Property::Position;
        std::vector<Keyframe> keys;
    };
    struct Event {
        float time = 0.0f;
        std::string component;
        std::string operation;
        Argument argument;
    };

    // nullptr when the JSON is not an object. A track or event that does not fit is left out,
    // and a member of the wrong type keeps its default, each with a line in `problems`.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json,
                                                   std::vector<std::string>& problems);

    float Length() const { return length_; }
    bool Loops() const { return loop_; }
    const std::vector<Track>& Tracks() const { return tracks_; }
    const std::vector<Event>& Events() const { return events_; }
    // The track's value at `time` (clamped to its first and last keys).
    static Value Sample(const Track& track, float time);

  private:
    float length_ = 0.0f;
    bool loop_ = false;
    std::vector<Track> tracks_;
    std::vector<Event> events_;
};

} // namespace partida
