#pragma once

namespace partida {

class FrameLoop;

// The game's first screen, which a scripted run waits for before its first line.
class FirstScreen {
  public:
    // Simulated seconds the first screen may take to open before the run counts as failed.
    static constexpr double kLimitSeconds = 60.0;

    static bool IsOpen();
    // Steps fixed 1/60 s frames until it is open; false, with an error line, past the limit.
    static bool StepUntilOpen(FrameLoop& frames);
};

} // namespace partida
