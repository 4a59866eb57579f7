/*
 * Runs the game without a window, on simulated time. Run builds the platform and the game's scene,
 * then either follows a script, whose exit code it returns, or steps frames for the requested
 * seconds. Both ways need the first screen to open, and a screen that doesn't open ends the run
 * with 1.
 */
#include "app/HeadlessProgram.h"

#include "app/FirstScreen.h"
#include "app/ScriptRunner.h"
#include "engine/core/HeadlessPlatform.h"
#include "engine/desktop/CurlRemoteConfig.h"
#include "engine/testing/SceneDriver.h"
#include "game/startup/GameScene.h"

#if PARTIDA_HAS_SDL
#include "backends/sdl/SdlTextMeasurer.h"
#include "backends/sdl/SnapshotCommand.h"
#endif

#include <cmath>
#include <iostream>
#include <string>

namespace partida {

int HeadlessProgram::Run(const std::filesystem::path& programPath) {
    HeadlessPlatform::Options settings = options_.PlatformOptions(programPath);
    HeadlessPlatform platform(std::move(settings));
    if (options_.safeArea) platform.Device().SetSafeArea(*options_.safeArea);
#if PARTIDA_HAS_SDL
    // Boxes sized to their text come out as a snapshot or a window draws them.
    const auto measurer = SdlTextMeasurer::Create();
#endif
    GameScene game(platform.Frames(), platform.Resources());
    if (!game.Loaded()) return 1;
#if PARTIDA_HAS_SDL
    game.Get().SetMeasurer(measurer.get());
#endif

    if (options_.script) {
        if (!FirstScreen::StepUntilOpen(platform.Frames())) return 1;
        SceneDriver driver(game.Get(), platform.Frames());
        ScriptRunner runner(game.Get(), driver, std::cout);
#if PARTIDA_HAS_SDL
        // Must be added before the script starts, or a "snapshot" line would fail as an unknown
        // command.
        runner.AddCommand("snapshot", SnapshotCommand(game.Get().Draws()));
#endif
        return runner.Run(*options_.script, std::cerr);
    }
    // The run lasts the requested time, and at least until the first screen is open.
    const auto frames =
        static_cast<long>(std::lround(options_.seconds / FrameLoop::kFixedFrameSeconds));
    for (long frame = 0; frame < frames; ++frame)
        platform.Frames().Step(FrameLoop::kFixedFrameSeconds);
    if (!FirstScreen::StepUntilOpen(platform.Frames())) return 1;
    return 0;
}

} // namespace partida
