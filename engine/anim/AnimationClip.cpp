#include "engine/anim/AnimationClip.h"

#include "engine/layout/HexColor.h"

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

Argument ReadArgument(const Json& json) {
    if (json.is_boolean()) return Argument::Bool(json.get<bool>());
    if (json.is_number()) return Argument::Number(json.get<double>());
    if (json.is_string()) return Argument::Text(json.get<std::string>());
    return {};
}

bool ReadTrack(const Json& json, AnimationClip::Track& track, std::string& error) {
    if (!json.is_object() || !json.contains("property") || !json["property"].is_string()) {
        error = "a track needs \"property\"";
        return false;
    }
    const auto property = ParseProperty(json["property"].get<std::string>());
    if (!property) {
        error = "unknown track property " + json["property"].get<std::string>();
        return false;
    }
    track.property = *property;
    track.target = json.value("target", std::string());
    if (!json.contains("keys") || !json["keys"].is_array() || json["keys"].empty()) {
        error = "a track needs \"keys\"";
        return false;
    }
    for (const Json& key : json["keys"]) {
        AnimationClip::Keyframe frame;
        if (!key.is_object() || !key.contains("t") || !key["t"].is_number() || !key.contains("v") ||
            !ReadValue(key["v"], track.property, frame.value)) {
            error = "a key of " + json["property"].get<std::string>() +
                    " needs \"t\" and a fitting \"v\"";
            return false;
        }
        frame.time = key["t"].get<float>();
        if (key.contains("ease")) {
            const auto ease = key["ease"].is_string() ? Ease::Parse(key["ease"].get<std::string>())
                                                      : std::nullopt;
            if (!ease) {
                error = "unknown ease";
                return false;
            }
            frame.ease = *ease;
        }
        track.keys.push_back(frame);
    }
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return true;
}

} // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "a clip is an object";
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->loop_ = json.value("loop", false);
    float last = 0.0f;
    if (json.contains("tracks")) {
        if (!json["tracks"].is_array()) {
            error = "\"tracks\" is a list";
            return nullptr;
        }
        for (const Json& item : json["tracks"]) {
            Track track;
            if (!ReadTrack(item, track, error)) return nullptr;
            last = std::max(last, track.keys.back().time);
            clip->tracks_.push_back(std::move(track));
        }
    }
    if (json.contains("events")) {
        if (!json["events"].is_array()) {
            error = "\"events\" is a list";
            return nullptr;
        }
        for (const Json& item : json["events"]) {
            if (!item.is_object() || !item.contains("t") || !item["t"].is_number() ||
                !item.contains("call") || !item["call"].is_string()) {
                error = "an event needs \"t\" and \"call\"";
                return nullptr;
            }
            Event event;
            event.time = item["t"].get<float>();
            event.operation = item["call"].get<std::string>();
            event.component = item.value("component", std::string());
            if (item.contains("arg")) event.argument = ReadArgument(item["arg"]);
            last = std::max(last, event.time);
            clip->events_.push_back(std::move(event));
        }
        std::stable_sort(clip->events_.begin(), clip->events_.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    }
    clip->length_ =
        json.contains("length") && json["length"].is_number() ? json["length"].get<float>() : last;
    return clip;
}

AnimationClip::Value AnimationClip::Sample(const Track& track, float time) {
    const auto& keys = track.keys;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    std::size_t next = 1;
    while (keys[next].time <= time)
        ++next;
    const Keyframe& from = keys[next - 1];
    const Keyframe& to = keys[next];
    if (track.property == Property::Active) return from.value;
    const float span = to.time - from.time;
    const float e = Ease::Apply(to.ease, span > 0.0f ? (time - from.time) / span : 1.0f);
    Value value{};
    for (std::size_t i = 0; i < value.size(); ++i)
        value[i] = from.value[i] + (to.value[i] - from.value[i]) * e;
    return value;
}

} // namespace partida
