/*
 * Steps the current state's clip once per animation call, writing sampled values to elements and
 * then firing the events that the step passed. Play resets the clock and binds each track to its
 * element; OnAnimate advances the time and runs Apply before Fire, so an event sees the values of
 * its step. Events may call back into this player, so each Play raises a serial number that Fire
 * compares after every call. When Fire reports a change, OnAnimate returns without touching the
 * state of the new run.
 */
#include "engine/anim/AnimationPlayer.h"

#include "engine/core/Log.h"
#include "engine/scene/CallList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace partida {

// Returns -1 when no state has the name; with duplicate names the first one wins.
int AnimationPlayer::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::string_view AnimationPlayer::CurrentState() const {
    return current_ >= 0 ? std::string_view(states_[static_cast<std::size_t>(current_)].name)
                         : std::string_view();
}

void AnimationPlayer::Play(std::string_view state) {
    const int found = FindState(state);
    if (found < 0) {
        Log::Error("No animation state " + std::string(state) + " on " + GetElement().Path());
        return;
    }
    current_ = found;
    time_ = 0.0f;
    playing_ = true;
    // Marks the first step of a run, which must include events at time 0.
    fresh_ = true;
    ++serial_;
    // Elements are looked up once per Play, so one added under a track's path later is picked up
    // only by the next Play.
    Bind(*states_[static_cast<std::size_t>(found)].clip);
}

void AnimationPlayer::SetTrigger(std::string_view trigger) {
    // The first matching trigger wins. A name that matches none is tried as a state, and Play logs
    // the error if that fails too.
    for (const auto& [name, state] : triggers_) {
        if (name == trigger) {
            Play(state);
            return;
        }
    }
    Play(trigger);
}

void AnimationPlayer::Bind(const AnimationClip& clip) {
    // Slots match the clip's tracks by index, so a track whose element is missing gets an empty
    // slot, which Apply skips, instead of shifting the others.
    targets_.resize(clip.Tracks().size());
    for (std::size_t i = 0; i < clip.Tracks().size(); ++i) {
        const std::string& path = clip.Tracks()[i].target;
        Element* element = path.empty() ? &GetElement() : GetElement().Find(path);
        if (!element) {
            Log::Error("Animation target " + path + " not found under " + GetElement().Path());
            targets_[i] = {};
            continue;
        }
        targets_[i] = {Ref<Element>(element), element->GetComponent<Graphic>(),
                       element->GetComponent<Image>(), element->GetComponent<OpacityGroup>()};
    }
}

void AnimationPlayer::Apply(const AnimationClip& clip, float time) {
    using P = AnimationClip::Property;
    for (std::size_t i = 0; i < clip.Tracks().size() && i < targets_.size(); ++i) {
        Element* element = targets_[i].element.Get();
        if (!element) continue;
        const AnimationClip::Track& track = clip.Tracks()[i];
        const AnimationClip::Value v = AnimationClip::Sample(track, time);
        RectTransform& t = element->Transform();
        switch (track.property) {
        case P::Position:
            t.anchoredPosition = {v[0], v[1]};
            break;
        case P::Size:
            t.sizeDelta = {v[0], v[1]};
            break;
        case P::Scale:
            t.scale = {v[0], v[1]};
            break;
        case P::Rotation:
            t.rotation = v[0];
            break;
        case P::Alpha:
            // An opacity group takes precedence over the graphic; with neither, the track has no
            // effect.
            if (targets_[i].group) {
                targets_[i].group->SetAlpha(v[0]);
            } else if (targets_[i].graphic) {
                targets_[i].graphic->SetAlpha(v[0]);
            }
            break;
        case P::Color:
            if (targets_[i].graphic) targets_[i].graphic->SetColor({v[0], v[1], v[2], v[3]});
            break;
        case P::Fill:
            if (targets_[i].image) targets_[i].image->SetFillAmount(v[0]);
            break;
        case P::Active:
            element->SetActive(v[0] >= 0.5f);
            break;
        }
    }
}

bool AnimationPlayer::Fire(const AnimationClip& clip, float from, float to, bool inclusive,
                           unsigned serial) {
    for (const AnimationClip::Event& event : clip.Events()) {
        // The start is normally left out because the step before already covered it. With steps of
        // 0.1, an event at 0.1 fires in the step from 0 to 0.1 and not again in the next.
        const bool after = inclusive ? event.time >= from : event.time > from;
        if (!after || event.time > to) continue;
        CallList::CallOperation(GetElement(), event.component, event.operation, event.argument);
        // The operation may have called Play or Stop or hidden the element, and the remaining
        // events of the old run must then not fire.
        if (serial != serial_ || !playing_ || !IsLive()) return false;
    }
    return true;
}

void AnimationPlayer::OnEnable() {
    if (!defaultState_.empty()) Play(defaultState_);
}

void AnimationPlayer::OnAnimate(float deltaSeconds) {
    if (!playing_ || current_ < 0) return;
    GetScene().NoteAnimating();
    // The clip is shared and kept alive here even if an event replaces the states.
    const std::shared_ptr<const AnimationClip> held =
        states_[static_cast<std::size_t>(current_)].clip;
    const AnimationClip& clip = *held;
    // These values are taken before any event runs, since Play changes them. Clearing fresh_ this
    // early also lets a Play from within an event set it again for its own first step.
    const unsigned serial = serial_;
    const float from = time_;
    const bool inclusive = fresh_;
    fresh_ = false;
    time_ += deltaSeconds;
    const float length = clip.Length();
    // A looping clip of zero length takes the path for clips that end, because fmod by zero gives
    // no usable time.
    if (clip.Loops() && length > 0.0f) {
        if (time_ >= length) {
            // A step over the end is split in two. With length 0.3, time 0.25 and a delta of 0.1,
            // the values at 0.3 are applied and events after 0.25 up to 0.3 fire; then the time
            // wraps to 0.05 and events from 0 to 0.05 fire.
            Apply(clip, length);
            if (!Fire(clip, from, length, inclusive, serial)) return;
            time_ = std::fmod(time_, length);
            Apply(clip, time_);
            // The start is included here so that events at time 0 fire again after the wrap.
            Fire(clip, 0.0f, time_, true, serial);
            return;
        }
        Apply(clip, time_);
        Fire(clip, from, time_, inclusive, serial);
        return;
    }
    const bool ends = time_ >= length;
    // Clamping applies the values at exactly the clip's length, however far the step went past it.
    if (ends) time_ = length;
    Apply(clip, time_);
    if (!Fire(clip, from, time_, inclusive, serial)) return;
    // This comes last because Fire stops early once playing_ is false. It is skipped when an event
    // called Play, as it would otherwise end the new run.
    if (ends) playing_ = false;
}

void AnimationPlayer::Describe(TypeBuilder<AnimationPlayer>& type) {
    type.Custom(
        "states",
        [](AnimationPlayer& player, const nlohmann::json& json, BindContext& context) {
            // The old states go first, so even a value of the wrong type leaves the player without
            // them.
            player.states_.clear();
            auto add = [&](const std::string& state, const std::string& clipName) {
                auto clip = context.FindClip(clipName);
                if (!clip) return false;
                player.states_.push_back({state, std::move(clip)});
                return true;
            };
            bool ok = true;
            if (json.is_object()) {
                for (const auto& [state, clip] : json.items()) {
                    if (!clip.is_string()) {
                        context.Error("maps each state to a clip name");
                        ok = false;
                        continue;
                    }
                    // add comes before ok so that later states are still read after one has
                    // failed.
                    ok = add(state, clip.get<std::string>()) && ok;
                }
                return ok;
            }
            if (json.is_array()) {
                for (const auto& name : json) {
                    if (!name.is_string()) {
                        context.Error("lists clip names");
                        ok = false;
                        continue;
                    }
                    ok = add(name.get<std::string>(), name.get<std::string>()) && ok;
                }
                return ok;
            }
            context.Error("expects {state: clip} or a list of clip names");
            return false;
        },
        [](const AnimationPlayer& original, AnimationPlayer& copy, const CopyMap&) {
            // The copies share the same constant clips. Bound targets are not copied here; Play on
            // the copy finds its own elements.
            copy.states_ = original.states_;
        });
    type.Custom(
        "triggers",
        [](AnimationPlayer& player, const nlohmann::json& json, BindContext& context) {
            if (!json.is_object()) {
                context.Error("expects {trigger: state}");
                return false;
            }
            // Clearing after the type check leaves the earlier triggers in place when the value is
            // not an object.
            player.triggers_.clear();
            for (const auto& [trigger, state] : json.items()) {
                if (state.is_string())
                    player.triggers_.emplace_back(trigger, state.get<std::string>());
            }
            return true;
        },
        [](const AnimationPlayer& original, AnimationPlayer& copy, const CopyMap&) {
            copy.triggers_ = original.triggers_;
        });
    type.Field("defaultState", &AnimationPlayer::defaultState_)
        .Operation("Play", &AnimationPlayer::Play)
        .Operation("SetTrigger", &AnimationPlayer::SetTrigger)
        .Operation("Stop", &AnimationPlayer::Stop);
}

} // namespace partida
