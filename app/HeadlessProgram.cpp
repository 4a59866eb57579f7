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

#include <chrono>
#include <cmath>
#include <iostream>
#include <random>
#include <string>
#include <thread>

namespace partida {

namespace {

constexpr auto kStartLimit = std::chrono::seconds(60);

bool Started() {
    const LoadingScreen* loading = LoadingScreen::Instance();
    return !loading || loading->GameStarted();
}

// Frames run far faster than real time here, while the app services report from a worker
// thread in real time: until the first screen is open, each frame also gives that thread a
// moment, and the wait is bounded by the clock rather than by frames.
bool StepUntilStarted(FrameLoop& frames) {
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    while (!Started()) {
        if (std::chrono::steady_clock::now() > deadline) {
            Log::Error("The first screen did not open within " +
                       std::to_string(kStartLimit.count()) + " s.");
            return false;
        }
        frames.Step(FrameLoop::kFixedFrameSeconds);
        if (!Started()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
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
