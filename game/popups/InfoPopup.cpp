/*
 * Gives popups their opening, closing and back handling. No open flag is kept: IsOpen works it out
 * from the element and the animation player's current state, and OnBack relies on that answer.
 */
#include "game/popups/InfoPopup.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Element.h"
#include "engine/scene/TypeBuilder.h"

namespace partida {

void InfoPopup::Describe(TypeBuilder<InfoPopup>& type) {
    DescribePopup(type);
}

void InfoPopup::Show() {
    GetElement().SetActive(true);
    Play("Show");
}

void InfoPopup::Hide() {
    Play("Hide");
}

void InfoPopup::Disable() {
    GetElement().SetActive(false);
}

bool InfoPopup::IsOpen() const {
    if (!GetElement().ActiveInHierarchy()) return false;
    const AnimationPlayer* player = GetComponent<AnimationPlayer>();
    // Without a player the state is empty, so an active element counts as open.
    const std::string_view state = player ? player->CurrentState() : std::string_view();
    return state != "Hide" && state != "Closed";
}

// Returns whether the press was used: a popup already playing "Hide" returns false.
bool InfoPopup::OnBack() {
    if (!IsOpen()) return false;
    Close();
    return true;
}

void InfoPopup::Play(const char* state) {
    AnimationPlayer* player = GetComponent<AnimationPlayer>();
    if (!player) {
        Log::Error("Popup " + GetElement().Path() + " has no animation player for " + state);
        return;
    }
    player->Play(state);
}

} // namespace partida
