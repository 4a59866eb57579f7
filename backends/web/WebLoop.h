#pragma once

#include "backends/web/WebDevice.h"
#include "backends/web/WebRenderer.h"
#include "engine/core/Rect.h"

#include <cstdint>
#include <string>

namespace partida {

class FrameLoop;
class Scene;

// The page's loop. Frames come from the browser's animation frames, asked for only while the
// scene moves or after input, a resize or an answer arrived: a still page runs no frames. Each
// frame steps the game by the time since the last one (one 1/60 s step after a still spell, so
// nothing jumps) and hands the draw list over when it changed. The page's pointer, wheel, keys
// and typed text arrive through the exported functions below, in canvas units. A scripted page
// (the UI script runner drives it) runs no frames of its own: it only draws on Present.
class WebLoop {
  public:
    WebLoop(Scene& scene, FrameLoop& frames, WebDevice& device);

    // One animation frame at `timeMilliseconds` (the page's clock); true while more are wanted.
    bool Frame(double timeMilliseconds);
    void Pointer(int phase, float x, float y);
    void Wheel(float x, float y, float steps);
    void Text(const std::string& utf8);
    void KeyPress(int key);
    void Resize(int pixelWidth, int pixelHeight, float top, float right, float bottom, float left);
    // Draws the last frame again (a picture or a font arrived).
    void Redraw() { renderer_.Redraw(); }

    void SetScripted() { scripted_ = true; }
    // Draws the current frame now, whatever the loop's state.
    void Present();
    std::uint64_t Steps() const { return steps_; }

  private:
    void Wake();
    void SyncFocus();

    Scene& scene_;
    FrameLoop& frames_;
    WebDevice& device_;
    WebRenderer renderer_;
    double lastFrame_ = -1.0;
    bool running_ = false;
    bool mustDraw_ = true;
    bool scripted_ = false;
    std::uint64_t steps_ = 0;
    // The focus as the page last heard of it.
    bool focusShown_ = false;
    Rect focusRect_;
    std::string focusText_;
    int focusCaret_ = -1;
};

} // namespace partida
