/*
 * Enters seven menu component classes in the registry, each under a string equal to its class
 * name.
 */
#include "game/menus/MenuComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/menus/AvatarSelectorPopup.h"
#include "game/menus/CarouselController.h"
#include "game/menus/InitIllustratorController.h"
#include "game/menus/LanguageButton.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/PlayerMenu.h"
#include "game/menus/ResumeOffer.h"

namespace partida {

void MenuComponents::Register(ComponentRegistry& registry) {
    // The template argument picks the class and the string is its registered name. The two are
    // independent, so renaming a class does not change the name it is registered under.
    registry.Add<InitIllustratorController>("InitIllustratorController");
    registry.Add<LanguageButton>("LanguageButton");
    registry.Add<CarouselController>("CarouselController");
    registry.Add<MainMenuController>("MainMenuController");
    registry.Add<PlayerMenu>("PlayerMenu");
    registry.Add<AvatarSelectorPopup>("AvatarSelectorPopup");
    registry.Add<ResumeOffer>("ResumeOffer");
}

} // namespace partida
