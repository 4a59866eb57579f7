/*
 * Steps simulated frames until the loading screen reports that the game has started, or until a
 * time limit runs out.
 */
#include "app/FirstScreen.h"

#include "engine/core/Log.h"
#include "engine/frame/FrameLoop.h"
#include "game/startup/LoadingScreen.h"

#include <string>

namespace partida {

bool FirstScreen::IsOpen() {
    const LoadingScreen* loading = LoadingScreen::Instance();
    return !loading || loading->GameStarted();
}

bool FirstScreen::StepUntilOpen(FrameLoop& frames) {
    const auto limit = static_cast<long>(kLimitSeconds / FrameLoop::kFixedFrameSeconds);
    for (long frame = 0; frame < limit && !IsOpen(); ++frame)
        frames.Step(FrameLoop::kFixedFrameSeconds);
    // Asks again because the loop may have ended at its limit, about 3600 frames, with the last
    // step opening the screen.
    if (IsOpen()) return true;
    Log::Error("The first screen did not open within " +
               std::to_string(static_cast<int>(kLimitSeconds)) + " s.");
    return false;
}

} // namespace partida
