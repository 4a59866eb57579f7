#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace partida {

class BoardController;
class Canvas;
class CarouselController;
class InitIllustratorController;
class LeaderboardController;
class LevelInfoController;
class LevelSelectorController;
class MainMenuController;
class ModeController;
template <typename T> class TypeBuilder;

// The registry through which the screens reach each other, and the opening of the first
// screen once the start-up is done. The references are set in the scene's layout.
class NavigationController final : public Component {
  public:
    static void Describe(TypeBuilder<NavigationController>& type);

    static NavigationController* Instance() { return instance_.Get(); }

    // Hides every screen, then opens the main menu once the intro has been completed, else the
    // first-run language screen.
    void StartGame();
    void ShowSettings();
    void HideSettings();

    Ref<InitIllustratorController> initIllustratorController;
    Ref<CarouselController> carouselController;
    Ref<MainMenuController> mainMenuController;
    Ref<LevelSelectorController> levelSelectorController;
    Ref<Element> settingsController;
    Ref<LevelInfoController> levelInfoController;
    Ref<LeaderboardController> leaderboardController;
    Ref<BoardController> boardController;
    Ref<ModeController> modeController;
    // The root drawing surface, for panels fitted to the safe area.
    Ref<Canvas> canvas;

  protected:
    void OnCreate() override;

  private:
    static Ref<NavigationController>& instance_;
};

} // namespace partida
