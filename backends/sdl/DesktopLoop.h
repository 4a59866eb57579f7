#pragma once

#include "backends/sdl/DesktopEvent.h"
#include "backends/sdl/DesktopEvents.h"
#include "backends/sdl/DesktopWindow.h"
#include "backends/sdl/DrawCull.h"
#include "engine/core/Rect.h"
#include "engine/ui/DrawList.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace partida {

// The program's loop in real time. While anything moves it steps and draws at the display's
// rate (vsync, or paced to the refresh rate without it); when nothing moves it sleeps on the
// window's events, waking now and then so that work finished elsewhere gets its frame. A
// frame is drawn only when it differs from the one on screen. A hidden window is shown once
// the first frame is ready and that frame is drawn on the window's expose, so the first frame
// drawn is the first one seen and no present goes into a window nobody sees.
class DesktopLoop {
  public:
    using Clock = std::chrono::steady_clock;

    // What the loop drives.
    class Game {
      public:
        virtual ~Game() = default;
        // Input in canvas units; Quit and ToggleFullScreen are the loop's own.
        virtual void Input(const DesktopEvent& event) = 0;
        virtual void Step(float deltaSeconds, int pixelWidth, int pixelHeight) = 0;
        virtual const DrawList& Frame() const = 0;
        // Something may change on screen without input (a task, an animation, a drag).
        virtual bool Moving() const = 0;
        // The input field that has the focus, in canvas units.
        virtual std::optional<Rect> FocusedField() const = 0;
    };
    struct Options {
        // The longest sleep of a still screen.
        int idleWaitMilliseconds = 500;
        // How long the first frame waits for the expose of the window just shown (where none
        // comes: no window manager, some video drivers).
        int exposeWaitMilliseconds = 50;
        // Log a line of frame times each second in which frames were drawn.
        bool frameStats = false;
        // Where the start-up time is counted from.
        Clock::time_point startedAt = Clock::now();
    };
    struct Counts {
        std::uint64_t steps = 0;
        std::uint64_t draws = 0;
        std::uint64_t wakes = 0;
    };

    DesktopLoop(DesktopWindow& window, Game& game, Options options);

    // Runs until the window closes, or until `stop` answers true (asked once a pass).
    void Run(const std::function<bool()>& stop = {});
    const Counts& Totals() const { return counts_; }

  private:
    int WaitMilliseconds(bool moving) const;
    bool Handle(const DesktopEvent& event);
    void DrawIfChanged(Clock::time_point passStart);
    void NoteFrame(double workMilliseconds);

    DesktopWindow& window_;
    Game& game_;
    Options options_;
    DesktopEvents events_;
    std::vector<DesktopEvent> pending_;
    DrawCull cull_;
    Counts counts_;
    Clock::time_point lastStep_;
    Clock::duration period_;
    std::uint64_t shown_ = 0;
    bool mustDraw_ = true;
    bool firstDrawn_ = false;
    // Until when the first frame waits for the expose of the window just shown.
    Clock::time_point exposeDeadline_;
    Clock::time_point statsStart_;
    std::vector<double> frameTimes_;
    double stepMilliseconds_ = 0.0;
    double stepTotal_ = 0.0;
};

} // namespace partida
