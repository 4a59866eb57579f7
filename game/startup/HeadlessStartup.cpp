/*
 * Drives the start-up as tasks: Start performs the creation steps and launches InitializeGameData,
 * which runs the three loaders. Each loader awaits the static load of its model class and then
 * raises its own flag; the flags order the loaders and together make up Done.
 */
#include "game/startup/HeadlessStartup.h"

#include "engine/core/Platform.h"
#include "engine/tasks/Scheduler.h"
#include "game/model/Avatar.h"
#include "game/model/Level.h"
#include "game/model/Player.h"
#include "game/ui/Utils.h"

namespace partida {

GameManager::Palette HeadlessStartup::DefaultPalette() {
    GameManager::Palette palette;
    for (const char* hexa : {"#C62828", "#651FFF", "#4E342E", "#2196F3", "#C51162", "#EF6C00",
                             "#FF4081", "#1A237E", "#2E7D32", "#009688", "#3F51B5", "#00695C"})
        palette.push_back(Utils::colorFromHexa(hexa));
    return palette;
}

HeadlessStartup::HeadlessStartup(GameManager::Palette palette)
    : textManager(std::make_unique<TextManager>()),
      gameManager(std::make_unique<GameManager>(std::move(palette))) {}

void HeadlessStartup::Start() {
    // OnCreate loads the phrases through the registered TextManager, so with these two calls
    // swapped they would not be loaded.
    textManager->Register();
    gameManager->OnCreate();
    Platform::Current().Tasks().Start(InitializeGameData(), *this);
}

Task HeadlessStartup::InitializeGameData() {
    Scheduler& tasks = Platform::Current().Tasks();
    co_await tasks.Start(LoadAvatars(), *this);
    // Not awaited, so the levels load while the players do; the wait on levelsLoaded at the end
    // joins them again.
    tasks.Start(LoadLevels(), *this);
    co_await tasks.Start(LoadPlayers(), *this);
    co_await Task::Until([this] { return levelsLoaded; });
}

Task HeadlessStartup::LoadAvatars() {
    co_await Platform::Current().Tasks().Start(Avatar::LoadAvatars());
    avatarsLoaded = true;
}

Task HeadlessStartup::LoadLevels() {
    co_await Platform::Current().Tasks().Start(Level::LoadLevels());
    levelsLoaded = true;
}

Task HeadlessStartup::LoadPlayers() {
    co_await Task::Until([this] { return avatarsLoaded; });
    co_await Platform::Current().Tasks().Start(Player::LoadPlayers());
    playersLoaded = true;
}

} // namespace partida
