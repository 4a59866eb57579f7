#pragma once

#include "app/ScriptRunner.h"
#include "backends/web/WebLoop.h"
#include "backends/web/WebPlatform.h"
#include "backends/web/WebTextMeasurer.h"
#include "engine/testing/SceneDriver.h"
#include "game/startup/GameScene.h"

#include <sstream>
#include <string>
#include <string_view>

namespace partida {

// The game in a page: the browser's platform, the game's scene and the page's loop; and the UI
// script runner, so that a test can play the page by script as the headless program is played.
// The page keeps it for its lifetime.
class WebProgram {
  public:
    struct Options {
        WebPlatform::Options platform;
        // Driven by scripts only: the page runs no frames of its own.
        bool scripted = false;
    };

    explicit WebProgram(const Options& options);

    bool Loaded() const { return game_.Loaded(); }
    WebLoop& Loop() { return loop_; }
    // Runs script lines (the first call waits for the first screen, in fixed frames) and
    // answers {"code": N, "out": "...", "errors": "..."}, as the headless program's exit code,
    // standard output and standard error would be.
    const std::string& RunScript(std::string_view text, std::string_view name);
    // Where an element is, without running a frame: {"shown": B, "x", "y", "width", "height"}
    // in canvas units and the "text" of its label or field, or null when there is none.
    const std::string& Find(std::string_view path);

  private:
    // Frames from scripts only, and no link handed to the browser, as in a headless run.
    void BecomeScripted();

    WebPlatform platform_;
    WebTextMeasurer measurer_;
    GameScene game_;
    WebLoop loop_;
    SceneDriver driver_;
    std::ostringstream out_;
    ScriptRunner runner_;
    bool started_ = false;
    std::string answer_;
};

} // namespace partida
