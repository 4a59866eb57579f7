/*
 * Holds the references through which screens reach each other and picks the first one to open. The
 * layout fills the described fields and OnCreate publishes this component as the shared instance.
 * StartGame then hides screens that may have been left active and shows one, chosen by a stored
 * preference. References are tested before use here, so one that is not set is passed over.
 */
#include "game/startup/NavigationController.h"

#include "engine/core/Platform.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "game/board/BoardController.h"
#include "game/board/LeaderboardController.h"
#include "game/menus/CarouselController.h"
#include "game/menus/InitIllustratorController.h"
#include "game/menus/LevelInfoController.h"
#include "game/menus/LevelSelectorController.h"
#include "game/menus/MainMenuController.h"
#include "game/modes/ModeController.h"
#include "game/startup/GameState.h"

namespace partida {

// Bound to GameState's slot, so resetting the shared state also forgets the instance.
Ref<NavigationController>& NavigationController::instance_ = GameState::Shared().navigation;

void NavigationController::Describe(TypeBuilder<NavigationController>& type) {
    type.Field("initIllustratorController", &NavigationController::initIllustratorController)
        .Field("carouselController", &NavigationController::carouselController)
        .Field("mainMenuController", &NavigationController::mainMenuController)
        .Field("levelSelectorController", &NavigationController::levelSelectorController)
        .Field("settingsController", &NavigationController::settingsController)
        .Field("levelInfoController", &NavigationController::levelInfoController)
        .Field("leaderboardController", &NavigationController::leaderboardController)
        .Field("boardController", &NavigationController::boardController)
        .Field("modeController", &NavigationController::modeController)
        .Field("canvas", &NavigationController::canvas)
        .Operation("StartGame", &NavigationController::StartGame)
        .Operation("ShowSettings", &NavigationController::ShowSettings)
        .Operation("HideSettings", &NavigationController::HideSettings);
}

void NavigationController::OnCreate() {
    // The latest instance created takes the slot, unlike LoadingScreen, where the first one is
    // kept.
    instance_ = this;
}

void NavigationController::StartGame() {
    if (initIllustratorController) initIllustratorController->HideContainer();
    if (carouselController) carouselController->HideContainer();
    if (mainMenuController) mainMenuController->HideContainer();
    if (levelSelectorController) levelSelectorController->HideContainer();
    // The settings are a plain Element without HideContainer, so they are switched through their
    // active state.
    if (settingsController) settingsController->SetActive(false);
    if (boardController) boardController->HideContainer();
    if (modeController) modeController->HideContainer();
    if (leaderboardController) leaderboardController->GetElement().SetActive(false);

    // Only a stored 1 counts as done: a missing key reads as 0 and leads to the first-run screen,
    // as does any other value.
    const bool introDone = Platform::Current().Prefs().GetInt("CarouselShown", 0) == 1;
    if (introDone) {
        if (mainMenuController) mainMenuController->ShowContainer();
        return;
    }
    if (initIllustratorController) initIllustratorController->ShowContainer();
}

void NavigationController::ShowSettings() {
    // Only the settings element is switched; the current screen is neither hidden here nor shown
    // again by HideSettings.
    if (settingsController) settingsController->SetActive(true);
}

void NavigationController::HideSettings() {
    if (settingsController) settingsController->SetActive(false);
}

} // namespace partida
