/*
 * Shows a title and a message in one popup shared through GameState: OnCreate claims the slot if
 * it is empty and otherwise destroys the newcomer's element.
 */
#include "game/popups/ErrorPopup.h"

#include "engine/scene/Element.h"
#include "engine/scene/TypeBuilder.h"
#include "game/startup/GameState.h"

namespace partida {

Ref<ErrorPopup>& ErrorPopup::instance_ = GameState::Shared().errorPopup;

void ErrorPopup::OnCreate() {
    if (!instance_) {
        instance_ = Ref<ErrorPopup>(this);
        return;
    }
    GetElement().Destroy();
}

void ErrorPopup::ShowMessage(std::string title, std::string message) {
    // The texts are set before Show; a missing label is skipped and the popup still opens.
    if (Label* label = titleText_.Get()) label->SetText(std::move(title));
    if (Label* label = messageText_.Get()) label->SetText(std::move(message));
    Show();
}

void ErrorPopup::Describe(TypeBuilder<ErrorPopup>& type) {
    DescribePopup(type);
    type.Field("titleText", &ErrorPopup::titleText_)
        .Field("messageText", &ErrorPopup::messageText_);
}

} // namespace partida
