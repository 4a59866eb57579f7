#include "app/HeadlessProgram.h"

#include "engine/core/HeadlessPlatform.h"
#include "game/startup/HeadlessStartup.h"

#include <cmath>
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
    for (long frame = 0; frame < frames || !startup.Done(); ++frame)
        platform.Frames().Step(FrameLoop::kFixedFrameSeconds);
    return 0;
}

} // namespace partida
