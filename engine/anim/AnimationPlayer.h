#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace partida {

class Graphic;
class Image;
class OpacityGroup;
template <typename T> class TypeBuilder;

// Plays named states, each a clip of the layout's, on its element and the elements below it.
// Configured in a layout:
//   {"type": "AnimationPlayer", "states": {"Show": "PopupShow", "Hide": "PopupHide"},
//    "triggers": {"Wrong": "Shake"}, "defaultState": "Idle"}
// ("states" may also be a list of clip names used as state names). The default state plays
// each time the element is shown; hiding the element stops the player. Clip events call
// operations on the components of the player's own element.
class AnimationPlayer : public Component {
  public:
    // Starts the state's clip from its beginning; the first step is taken in this frame's
    // animation stage. An unknown state logs an error line and changes nothing.
    void Play(std::string_view state);
    // Plays the state the trigger leads to (or the state of that name).
    void SetTrigger(std::string_view trigger);
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    // The state played last (empty before any).
    std::string_view CurrentState() const;
    float Time() const { return time_; }

    static void Describe(TypeBuilder<AnimationPlayer>& type);

  protected:
    void OnEnable() override;
    void OnDisable() override { playing_ = false; }
    void OnAnimate(float deltaSeconds) override;

  private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
    };
    struct Target {
        Ref<Element> element;
        Graphic* graphic = nullptr;
        Image* image = nullptr;
        OpacityGroup* group = nullptr;
    };

    int FindState(std::string_view name) const;
    void Bind(const AnimationClip& clip);
    void Apply(const AnimationClip& clip, float time);
    // Runs the events in (from, to], or [from, to] when `inclusive`; false when one of them
    // stopped or restarted this player.
    bool Fire(const AnimationClip& clip, float from, float to, bool inclusive, unsigned serial);

    std::vector<State> states_;
    std::vector<std::pair<std::string, std::string>> triggers_;
    std::string defaultState_;
    int current_ = -1;
    float time_ = 0.0f;
    bool playing_ = false;
    bool fresh_ = false;
    unsigned serial_ = 0;
    std::vector<Target> targets_;
};

} // namespace partida
