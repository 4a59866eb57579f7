/*
 * Turns clip JSON into tracks and events ordered by time, and works out a track's value at a given
 * moment. FromJson hands each entry to ReadTrack or ReadEvent, which fill it in or return a
 * message saying why it cannot be used. A rejected entry is dropped with a line in the problems
 * while the rest of the clip is kept. Sample relies on what ReadTrack ensures: a track has at
 * least one key, and its keys are in time order.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/layout/HexColor.h"
#include "engine/layout/JsonMember.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace partida {

namespace {

using Json = nlohmann::json;

std::optional<AnimationClip::Property> ParseProperty(const std::string& name) {
    using P = AnimationClip::Property;
    if (name == "position") return P::Position;
    if (name == "size") return P::Size;
    if (name == "scale") return P::Scale;
    if (name == "rotation") return P::Rotation;
    if (name == "alpha") return P::Alpha;
    if (name == "color") return P::Color;
    if (name == "fill") return P::Fill;
    if (name == "active") return P::Active;
    return std::nullopt;
}

// Every property shares the same four floats, and slots a property does not use stay as the caller
// set them, which is zero for a new Keyframe. False means the JSON does not have the form the
// property needs.
bool ReadValue(const Json& json, AnimationClip::Property property, AnimationClip::Value& value) {
    using P = AnimationClip::Property;
    switch (property) {
    case P::Active:
        if (!json.is_boolean()) return false;
        value[0] = json.get<bool>() ? 1.0f : 0.0f;
        return true;
    case P::Color: {
        const auto color =
            json.is_string() ? HexColor::Parse(json.get<std::string>()) : std::nullopt;
        if (!color) return false;
        value = {color->r, color->g, color->b, color->a};
        return true;
    }
    case P::Position:
    case P::Size:
    case P::Scale:
        // A single number scales both axes, so 0.8 is stored as 0.8, 0.8.
        if (property == P::Scale && json.is_number()) {
            value[0] = value[1] = json.get<float>();
            return true;
        }
        if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number())
            return false;
        value[0] = json[0].get<float>();
        value[1] = json[1].get<float>();
        return true;
    case P::Rotation:
    case P::Alpha:
    case P::Fill:
        if (!json.is_number()) return false;
        value[0] = json.get<float>();
        return true;
    }
    return false;
}

// An empty optional means an unsupported type, that is a list or an object. JSON null is a valid
// argument and gives a default Argument.
std::optional<Argument> ReadArgument(const Json& json) {
    if (json.is_null()) return Argument();
    if (json.is_boolean()) return Argument::Bool(json.get<bool>());
    if (json.is_number()) return Argument::Number(json.get<double>());
    if (json.is_string()) return Argument::Text(json.get<std::string>());
    return std::nullopt;
}

// What keeps the track from being played, or nothing when it was read.
std::optional<std::string> ReadTrack(const Json& json, AnimationClip::Track& track) {
    if (!json.is_object()) return "not an object";
    // Type complaints are gathered apart from the clip's problems, because here one wrong type
    // rejects the whole track and the first complaint becomes the reason.
    std::vector<std::string> typed;
    const Json* name = JsonMember::Find(json, "property", JsonMember::Kind::Text, typed);
    const Json* target = JsonMember::Find(json, "target", JsonMember::Kind::Text, typed);
    const Json* keys = JsonMember::Find(json, "keys", JsonMember::Kind::List, typed);
    if (!typed.empty()) return typed.front();
    if (!name) return "needs \"property\"";
    const std::string& property = name->get_ref<const std::string&>();
    // The property has to be known before the keys are read, since it decides which form each "v"
    // must have.
    const auto parsed = ParseProperty(property);
    if (!parsed) return "the property \"" + property + "\" is unknown";
    track.property = *parsed;
    if (target) track.target = target->get<std::string>();
    if (!keys || keys->empty()) return "needs \"keys\"";
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const Json& key = (*keys)[i];
        const std::string at = "keys[" + std::to_string(i) + "]";
        AnimationClip::Keyframe frame;
        // For a key that is not an object both iterators become end(), so the test below reports
        // it like a missing member and never dereferences them.
        const auto t = key.is_object() ? key.find("t") : key.end();
        const auto v = key.is_object() ? key.find("v") : key.end();
        if (t == key.end() || !t->is_number() || v == key.end() ||
            !ReadValue(*v, track.property, frame.value))
            return at + " needs \"t\" and a \"v\" that fits " + property;
        frame.time = t->get<float>();
        if (const auto ease = key.find("ease"); ease != key.end()) {
            const auto parsed =
                ease->is_string() ? Ease::Parse(ease->get<std::string>()) : std::nullopt;
            if (!parsed) return at + ": \"ease\" is not an ease's name";
            frame.ease = *parsed;
        }
        track.keys.push_back(frame);
    }
    // The sort is stable so that keys with equal times keep their file order, which allows a jump.
    // With keys at 0, 0.3, 0.3 and 1, the value heads for the second key until 0.3 and starts from
    // the third at 0.3.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return std::nullopt;
}

// What keeps the event from being fired, or nothing when it was read.
std::optional<std::string> ReadEvent(const Json& json, AnimationClip::Event& event) {
    if (!json.is_object()) return "not an object";
    std::vector<std::string> typed;
    const Json* t = JsonMember::Find(json, "t", JsonMember::Kind::Number, typed);
    const Json* call = JsonMember::Find(json, "call", JsonMember::Kind::Text, typed);
    const Json* component = JsonMember::Find(json, "component", JsonMember::Kind::Text, typed);
    if (!typed.empty()) return typed.front();
    if (!t || !call) return "needs \"t\" and \"call\"";
    event.time = t->get<float>();
    event.operation = call->get<std::string>();
    if (component) event.component = component->get<std::string>();
    // This member is looked up directly because several types are accepted. When it is absent the
    // event keeps its default argument.
    if (const auto arg = json.find("arg"); arg != json.end()) {
        const auto argument = ReadArgument(*arg);
        if (!argument) return "\"arg\" is null, a number, true or false or a text";
        event.argument = *argument;
    }
    return std::nullopt;
}

} // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& json,
                                                       std::vector<std::string>& problems) {
    if (!json.is_object()) {
        problems.push_back("a clip is an object");
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    using Kind = JsonMember::Kind;
    if (const Json* loop = JsonMember::Find(json, "loop", Kind::Flag, problems))
        clip->loop_ = loop->get<bool>();
    float last = 0.0f;
    if (const Json* tracks = JsonMember::Find(json, "tracks", Kind::List, problems)) {
        for (std::size_t i = 0; i < tracks->size(); ++i) {
            // Each entry is read into a new Track, so one that fails halfway leaves nothing behind
            // in the clip.
            Track track;
            if (const auto problem = ReadTrack((*tracks)[i], track)) {
                problems.push_back("tracks[" + std::to_string(i) + "]: " + *problem +
                                   "; the track is left out");
                continue;
            }
            // ReadTrack refuses an empty key list and sorts the keys, so back() exists and holds
            // the track's latest time.
            last = std::max(last, track.keys.back().time);
            clip->tracks_.push_back(std::move(track));
        }
    }
    if (const Json* events = JsonMember::Find(json, "events", Kind::List, problems)) {
        for (std::size_t i = 0; i < events->size(); ++i) {
            Event event;
            if (const auto problem = ReadEvent((*events)[i], event)) {
                problems.push_back("events[" + std::to_string(i) + "]: " + *problem +
                                   "; the event is left out");
                continue;
            }
            last = std::max(last, event.time);
            clip->events_.push_back(std::move(event));
        }
        // Events at the same time stay in file order, and the player fires them in the order of
        // this list.
        std::stable_sort(clip->events_.begin(), clip->events_.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    }
    // A given length wins even when it is shorter than the last key or event; the player then
    // never reaches what lies beyond it.
    const Json* length = JsonMember::Find(json, "length", Kind::Number, problems);
    clip->length_ = length ? length->get<float>() : last;
    return clip;
}

AnimationClip::Value AnimationClip::Sample(const Track& track, float time) {
    const auto& keys = track.keys;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Here the time lies strictly between the first and last keys, so there are at least two and
    // the search stops at the last one at the latest.
    std::size_t next = 1;
    while (keys[next].time <= time)
        ++next;
    const Keyframe& from = keys[next - 1];
    const Keyframe& to = keys[next];
    // A flag cannot be blended, so the earlier key's value holds until the next key's time is
    // reached.
    if (track.property == Property::Active) return from.value;
    const float span = to.time - from.time;
    // The ease comes from the key being approached. For scale 0.8 at 0 and 1 at 0.3, time 0.15
    // gives the fraction 0.5: linear yields 0.9, while outback yields about 1.088 and so a scale
    // of about 1.018, past the target.
    const float e = Ease::Apply(to.ease, span > 0.0f ? (time - from.time) / span : 1.0f);
    Value value{};
    for (std::size_t i = 0; i < value.size(); ++i)
        value[i] = from.value[i] + (to.value[i] - from.value[i]) * e;
    return value;
}

} // namespace partida
