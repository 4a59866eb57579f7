#include "app/HeadlessProgram.h"

#include "app/ScriptRunner.h"
#include "engine/core/HeadlessPlatform.h"
#include "engine/core/Log.h"
#include "engine/desktop/CurlRemoteConfig.h"
#include "engine/testing/SceneDriver.h"
#include "game/startup/GameScene.h"
#include "game/startup/LoadingScreen.h"

#if PARTIDA_HAS_SDL
#include "backends/sdl/SnapshotCommand.h"
#endif

#include <cmath>
#include <iostream>
#include <string>

namespace partida {

namespace {

// Simulated seconds the first screen may take to open before the run counts as failed.
constexpr double kStartLimitSeconds = 60.0;

bool Started() {
    const LoadingScreen* loading = LoadingScreen::Instance();
    return !loading || loading->GameStarted();
}

bool StepUntilStarted(FrameLoop& frames) {
    const auto limit = static_cast<long>(kStartLimitSeconds / FrameLoop::kFixedFrameSeconds);
    for (long frame = 0; frame < limit && !Started(); ++frame)
        frames.Step(FrameLoop::kFixedFrameSeconds);
    if (Started()) return true;
    Log::Error("The first screen did not open within " +
               std::to_string(static_cast<int>(kStartLimitSeconds)) + " s.");
    return false;
}

} // namespace

int HeadlessProgram::Run(const std::filesystem::path& programPath) {
    HeadlessPlatform::Options settings = options_.PlatformOptions(programPath);
    HeadlessPlatform platform(std::move(settings));
    if (options_.safeArea) platform.Device().SetSafeArea(*options_.safeArea);
    GameScene game(platform.Frames(), platform.Resources());
    if (!game.Loaded()) return 1;

    if (options_.script) {
        if (!StepUntilStarted(platform.Frames())) return 1;
        SceneDriver driver(game.Get(), platform.Frames());
        ScriptRunner runner(game.Get(), driver, std::cout);
#if PARTIDA_HAS_SDL
        runner.AddCommand("snapshot", SnapshotCommand(game.Get().Draws()));
#endif
        return runner.Run(*options_.script, std::cerr);
    }
    // The run lasts the requested time, and at least until the first screen is open.
    const auto frames =
        static_cast<long>(std::lround(options_.seconds / FrameLoop::kFixedFrameSeconds));
    for (long frame = 0; frame < frames; ++frame)
        platform.Frames().Step(FrameLoop::kFixedFrameSeconds);
    if (!StepUntilStarted(platform.Frames())) return 1;
    return 0;
}

} // namespace partida
