#include "engine/ui/Button.h"

#include "engine/core/Platform.h"
#include "engine/scene/Element.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/services/AudioService.h"
#include "engine/ui/OpacityGroup.h"

namespace partida {

void Button::Click() {
    onClick_.Invoke();
    // A handler may add or remove handlers, or destroy this button (kept until the frame
    // ends): walk by index over what is there when each step begins.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        const std::function<void()> handler = listeners_[i];
        handler();
    }
}

bool Button::AcceptsClicks() const {
    return interactable_ && OpacityGroup::AllowsInteraction(GetElement());
}

void Button::OnClick(const PointerData&) {
    if (Platform* platform = Platform::TryCurrent()) platform->Audio().Play(sound_);
    Click();
}

void Button::Describe(TypeBuilder<Button>& type) {
    type.Field("interactable", &Button::interactable_)
        .Field("sound", &Button::sound_)
        .Field("onClick", &Button::onClick_)
        .Operation("SetInteractable", &Button::SetInteractable)
        .Operation("Click", &Button::Click);
}

} // namespace partida
