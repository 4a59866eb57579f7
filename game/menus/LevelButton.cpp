/*
 * Fills one level button and ties its tap to the information popup. SetLevel keeps a copy of the
 * level, hands its sprite and title key to the child widgets, and adds a tap handler. The popup is
 * looked up through NavigationController when the tap comes, so it need not exist while the button
 * is being set up.
 */
#include "game/menus/LevelButton.h"

#include "engine/core/Log.h"
#include "engine/scene/Element.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menus/LevelInfoController.h"
#include "game/startup/NavigationController.h"
#include "game/ui/LocalizedText.h"

namespace partida {

void LevelButton::SetLevel(const Level& value) {
    level = value;
    SetButtonImage();
    if (LocalizedText* label = localizedText.Get()) label->SetKey(level.titleKey);
    Button* control = button.Get();
    if (!control) {
        Log::Error("Level button " + GetElement().Path() + " has no button");
        return;
    }
    // The handler carries its own copy of the level and does not capture this, so it reads nothing
    // from the component when it runs.
    control->AddListener([opened = level] {
        NavigationController* navigation = NavigationController::Instance();
        if (!navigation || !navigation->levelInfoController) {
            Log::Error("No level information popup to open " + opened.id);
            return;
        }
        navigation->levelInfoController->Open(opened);
    });
}

void LevelButton::SetButtonImage() {
    Image* image = selectorImage.Get();
    if (!image) return;
    image->SetPicture(level.buttonSprite);
    // Without its picture the banner would be a bare white block under white text.
    image->GetElement().SetActive(level.buttonSprite != nullptr);
}

void LevelButton::Describe(TypeBuilder<LevelButton>& type) {
    type.Field("selectorImage", &LevelButton::selectorImage)
        .Field("button", &LevelButton::button)
        .Field("localizedText", &LevelButton::localizedText)
        .Operation("SetButtonImage", &LevelButton::SetButtonImage);
}

} // namespace partida
