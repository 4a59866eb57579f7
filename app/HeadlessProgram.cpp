#include "app/HeadlessProgram.h"

#include "app/ScriptRunner.h"
#include "engine/core/HeadlessPlatform.h"
#include "engine/core/Log.h"
#include "engine/services/CurlRemoteConfig.h"
#include "engine/testing/SceneDriver.h"
#include "game/startup/GameScene.h"
#include "game/startup/LoadingScreen.h"

#if PARTIDA_HAS_SDL
#include "backends/sdl/SnapshotCommand.h"
#endif

#include <cmath>
#include <iostream>
#include <random>
#include <string>

namespace partida {

namespace {

constexpr double kStartLimitSeconds = 60.0;

bool Started() {
    const LoadingScreen* loading = LoadingScreen::Instance();
    return !loading || loading->GameStarted();
}

} // namespace

int HeadlessProgram::Run(const std::filesystem::path& programPath) {
    HeadlessPlatform::Options settings;
    settings.resources =
        options_.resources ? *options_.resources : ResourceStore::FindRoot(programPath);
    settings.dataDir = options_.dataDir;
    settings.seed = options_.seed ? *options_.seed : std::random_device{}();
    settings.logToStderr = true;
    settings.remoteConfig = std::make_unique<CurlRemoteConfig>(CurlRemoteConfig::Options{
        .url = options_.RemoteConfigUrl(), .cacheFile = options_.dataDir / "remote-config.json"});
    HeadlessPlatform platform(std::move(settings));
    GameScene game(platform.Frames(), platform.Resources());
    if (!game.Loaded()) return 1;

    if (options_.script) {
        SceneDriver driver(game.Get(), platform.Frames());
        ScriptRunner runner(game.Get(), driver, std::cout);
#if PARTIDA_HAS_SDL
        runner.AddCommand("snapshot", SnapshotCommand(game.Get().Draws()));
#endif
        return runner.Run(*options_.script, std::cerr);
    }
    // The run lasts the requested time, and at least until the first screen is open; a start-up
    // that never ends would otherwise keep the program running for good.
    const auto frames =
        static_cast<long>(std::lround(options_.seconds / FrameLoop::kFixedFrameSeconds));
    const long startLimit = std::lround(kStartLimitSeconds / FrameLoop::kFixedFrameSeconds);
    for (long frame = 0; frame < frames || !Started(); ++frame) {
        if (frame >= frames && frame >= startLimit) {
            Log::Error("The first screen did not open within " +
                       std::to_string(static_cast<int>(kStartLimitSeconds)) + " s.");
            return 1;
        }
        platform.Frames().Step(FrameLoop::kFixedFrameSeconds);
    }
    return 0;
}

} // namespace partida
