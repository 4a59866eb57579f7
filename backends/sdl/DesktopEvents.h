#pragma once

#include "backends/sdl/DesktopEvent.h"
#include "backends/sdl/DesktopWindow.h"

#include <vector>

namespace partida {

// Turns SDL's events into the program's: pointer positions in canvas units, the keys the game
// knows (Escape, Enter, Backspace, F11), text and composition. Pointer moves are reported only
// while pressed, so a mouse passing over a still screen does not wake the game.
class DesktopEvents {
  public:
    explicit DesktopEvents(const DesktopWindow& window) : window_(window) {}

    // Waits up to `timeoutMilliseconds` (0: not at all) for an event, then takes every event
    // waiting. Appends to `out`; answers whether anything arrived.
    bool Collect(std::vector<DesktopEvent>& out, int timeoutMilliseconds);

  private:
    void Translate(const void* sdlEvent, std::vector<DesktopEvent>& out);

    const DesktopWindow& window_;
    bool pressed_ = false;
};

} // namespace partida
