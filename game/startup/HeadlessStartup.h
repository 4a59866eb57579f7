#pragma once

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskOwner.h"
#include "game/content/TextManager.h"
#include "game/startup/GameManager.h"

#include <memory>

namespace partida {

// The game's start-up without a scene: the creation steps in their order (TextManager, then
// GameManager), then the loaders, the avatars first and alone, then the levels and the players
// side by side. Stands in for the scene and its loading screen until they exist.
class HeadlessStartup : public TaskOwner {
  public:
    // The palette the scene's GameManager will be configured with.
    static GameManager::Palette DefaultPalette();

    explicit HeadlessStartup(GameManager::Palette palette = DefaultPalette());

    // Runs the creation steps now and starts the loaders; they advance with the frames.
    void Start();
    // Every loader has finished.
    bool Done() const { return avatarsLoaded && levelsLoaded && playersLoaded; }

  private:
    Task InitializeGameData();
    Task LoadAvatars();
    Task LoadLevels();
    Task LoadPlayers();

    std::unique_ptr<TextManager> textManager;
    std::unique_ptr<GameManager> gameManager;
    bool avatarsLoaded = false;
    bool levelsLoaded = false;
    bool playersLoaded = false;
};

} // namespace partida
