/*
 * Drives the game in real time. Each pass of Run sleeps on the window's events, hands them to
 * Handle, steps the game and lets DrawIfChanged decide whether to present. The flags mustDraw_ and
 * firstDrawn_ tie the passes together: events and drawing change them, and WaitMilliseconds reads
 * them to choose the next sleep.
 */
#include "backends/sdl/DesktopLoop.h"

#include "backends/sdl/FrameFingerprint.h"
#include "engine/core/Log.h"
#include "engine/frame/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace partida {

namespace {

double Milliseconds(DesktopLoop::Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

} // namespace

DesktopLoop::DesktopLoop(DesktopWindow& window, Game& game, Options options)
    : window_(window), game_(game), options_(options), events_(window) {
    period_ = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / std::max(window.RefreshRate(), 1)));
}

// The cases are tried in order: a due redraw does not wait, a first frame waits for its expose
// deadline, a still game sleeps for the idle time, and a moving one waits out its period. At 60 Hz
// with 5 ms already spent, 11.67 ms remain and the wait is cut to 11.
int DesktopLoop::WaitMilliseconds(bool moving) const {
    if (mustDraw_) return 0;
    // Rounded up, so the wait for the expose sleeps rather than spins.
    if (!firstDrawn_)
        return std::max(0,
                        static_cast<int>(std::ceil(Milliseconds(exposeDeadline_ - Clock::now()))));
    if (!moving) return options_.idleWaitMilliseconds;
    // Presenting with vsync already waits for the display; otherwise wait out the period.
    const auto due = lastStep_ + period_ - Clock::now();
    return std::max(0, static_cast<int>(Milliseconds(due)));
}

void DesktopLoop::Run(const std::function<bool()>& stop) {
    lastStep_ = Clock::now();
    statsStart_ = lastStep_;
    for (;;) {
        if (stop && stop()) return;
        pending_.clear();
        // Asked before the sleep, so it describes the game as the last step left it.
        const bool moving = game_.Moving();
        const int wait = WaitMilliseconds(moving);
        const bool woke = events_.Collect(pending_, wait);
        // Counts sleeps that ran their full time with no event while nothing moved.
        if (!woke && !moving && wait > 0) ++counts_.wakes;
        for (const auto& event : pending_) {
            if (!Handle(event)) return;
        }
        const auto passStart = Clock::now();
        // Measured from one pass start to the next, so the step's delta includes the time slept
        // and the previous draw.
        const float delta = std::chrono::duration<float>(passStart - lastStep_).count();
        lastStep_ = passStart;
        const auto pixels = window_.PixelSize();
        game_.Step(delta, pixels.width, pixels.height);
        stepMilliseconds_ = Milliseconds(Clock::now() - passStart);
        ++counts_.steps;
        // Asked after the step, so a focus change made in this pass reaches the input method at
        // once.
        const auto field = game_.FocusedField();
        window_.SetTextInput(field.has_value(), field.value_or(Rect{}));
        DrawIfChanged(passStart);
    }
}

// Answers false only for Quit, which ends Run without another step or draw.
bool DesktopLoop::Handle(const DesktopEvent& event) {
    switch (event.kind) {
    case DesktopEvent::Kind::Quit:
        return false;
    case DesktopEvent::Kind::ToggleFullScreen:
        window_.ToggleFullScreen();
        mustDraw_ = true;
        return true;
    case DesktopEvent::Kind::Redraw:
        mustDraw_ = true;
        return true;
    default:
        game_.Input(event);
        return true;
    }
}

void DesktopLoop::DrawIfChanged(Clock::time_point passStart) {
    if (!window_.Shown()) {
        window_.Show();
        exposeDeadline_ = Clock::now() + std::chrono::milliseconds(options_.exposeWaitMilliseconds);
        // Showing the window brings an expose, which arrives as Redraw and sets this again.
        // Clearing it holds the first draw back until then or until the deadline.
        mustDraw_ = false;
        return;
    }
    if (!firstDrawn_ && !mustDraw_ && Clock::now() < exposeDeadline_) return;
    const DrawList& frame = game_.Frame();
    // Computed for forced draws too, since shown_ has to match what is on screen for the next
    // comparison.
    const std::uint64_t fingerprint = FrameFingerprint::Of(frame, cull_);
    if (firstDrawn_ && !mustDraw_ && fingerprint == shown_) return;
    window_.Draw(frame);
    shown_ = fingerprint;
    mustDraw_ = false;
    ++counts_.draws;
    const auto drawn = Clock::now();
    if (!firstDrawn_) {
        firstDrawn_ = true;
        char line[64];
        std::snprintf(line, sizeof(line), "First frame drawn after %.0f ms",
                      Milliseconds(drawn - options_.startedAt));
        Log::Info(line);
    }
    if (options_.frameStats) NoteFrame(Milliseconds(drawn - passStart));
}

// Gathers the times of drawn frames and logs them once a second or more has passed. The count
// restarts after a still spell; otherwise one frame after 30 quiet seconds would be logged as 1
// frame in 30 s. The work time runs from the pass start to the end of the present, so it can
// include waiting for vsync.
void DesktopLoop::NoteFrame(double workMilliseconds) {
    const auto now = Clock::now();
    // A still spell is not part of the next second's count.
    if (frameTimes_.empty() && Milliseconds(now - statsStart_) > 1000.0) statsStart_ = now;
    frameTimes_.push_back(workMilliseconds);
    stepTotal_ += stepMilliseconds_;
    const double elapsed = Milliseconds(now - statsStart_) / 1000.0;
    if (elapsed < 1.0) return;
    std::sort(frameTimes_.begin(), frameTimes_.end());
    const double mean =
        std::accumulate(frameTimes_.begin(), frameTimes_.end(), 0.0) / frameTimes_.size();
    // Reads the sorted times at 95 per cent of their number: index 57 of 60 frames, and index 19,
    // the slowest, of 20.
    const double p95 = frameTimes_[std::min(frameTimes_.size() - 1, frameTimes_.size() * 95 / 100)];
    char line[160];
    std::snprintf(line, sizeof(line),
                  "Frames: %zu in %.2f s, work mean %.2f ms, p95 %.2f ms, max %.2f ms "
                  "(the game's step %.2f ms of it)",
                  frameTimes_.size(), elapsed, mean, p95, frameTimes_.back(),
                  stepTotal_ / static_cast<double>(frameTimes_.size()));
    Log::Info(line);
    frameTimes_.clear();
    stepTotal_ = 0.0;
    statsStart_ = now;
}

} // namespace partida
