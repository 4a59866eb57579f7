#include "app/HeadlessProgram.h"

#include "app/ScriptRunner.h"
#include "engine/core/HeadlessPlatform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/testing/SceneDriver.h"
#include "engine/ui/EngineComponents.h"
#include "game/popups/PopupComponents.h"
#include "game/startup/HeadlessStartup.h"
#include "game/ui/UiComponents.h"

#include <cmath>
#include <iostream>
#include <random>

namespace partida {

int HeadlessProgram::Run(const std::filesystem::path& programPath) {
    HeadlessPlatform::Options settings;
    settings.resources =
        options_.resources ? *options_.resources : ResourceStore::FindRoot(programPath);
    settings.dataDir = options_.dataDir;
    settings.seed = options_.seed ? *options_.seed : std::random_device{}();
    settings.logToStderr = true;
    HeadlessPlatform platform(std::move(settings));
    HeadlessStartup startup;
    startup.Start();

    // The run lasts the requested time, and at least until the game data has loaded.
    const auto frames =
        static_cast<long>(std::lround(options_.seconds / FrameLoop::kFixedFrameSeconds));
    if (options_.script) {
        while (!startup.Done())
            platform.Frames().Step(FrameLoop::kFixedFrameSeconds);
        ComponentRegistry registry;
        EngineComponents::Register(registry);
        UiComponents::Register(registry);
        PopupComponents::Register(registry);
        Scene scene(platform.Frames(), registry, platform.Resources());
        SceneDriver driver(scene, platform.Frames());
        ScriptRunner runner(scene, driver, std::cout);
        return runner.Run(*options_.script, std::cerr);
    }
    for (long frame = 0; frame < frames || !startup.Done(); ++frame)
        platform.Frames().Step(FrameLoop::kFixedFrameSeconds);
    return 0;
}

} // namespace partida
