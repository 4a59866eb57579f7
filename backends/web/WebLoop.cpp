/*
 * Turns page events into scene input and animation frames into game steps. An input event goes to
 * the scene at once and then a frame is requested, so stepping and drawing happen later, in that
 * frame. After drawing, the focused field is compared with what the page last heard, and the page
 * is told only of a difference. The exported C functions at the end forward to the loop pointer
 * they are given, which must point to a live loop.
 */
#include "backends/web/WebLoop.h"

#include "backends/web/WebBridge.h"
#include "engine/frame/FrameLoop.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"

#include <algorithm>
#include <emscripten/emscripten.h>

namespace partida {

WebLoop::WebLoop(Scene& scene, FrameLoop& frames, WebDevice& device)
    : scene_(scene), frames_(frames), device_(device) {
    // Nothing has moved yet, so the first frame has to be asked for here.
    Wake();
}

bool WebLoop::Frame(double timeMilliseconds) {
    // The constructor asks for a frame before SetScripted can be called, so one may still arrive
    // on a scripted page.
    if (scripted_) return false;
    // After a still spell the first step is one frame long, not the time the page was still.
    const double elapsed = running_ && lastFrame_ >= 0.0 ? (timeMilliseconds - lastFrame_) / 1000.0
                                                         : FrameLoop::kFixedFrameSeconds;
    lastFrame_ = timeMilliseconds;
    // While moving, stamps of 1000 and 1016 ms give a 0.016 s step; a clock that went back gives
    // 0, not a negative step.
    frames_.Step(static_cast<float>(std::max(elapsed, 0.0)));
    ++steps_;
    renderer_.Draw(scene_.Draws(), mustDraw_);
    mustDraw_ = false;
    SyncFocus();
    // Read after the step: it decides both whether the page continues and whether the next frame
    // measures real elapsed time.
    running_ = scene_.IsMoving();
    return running_;
}

void WebLoop::Present() {
    renderer_.Draw(scene_.Draws(), true);
    SyncFocus();
}

void WebLoop::Wake() {
    if (!scripted_) partida_js_request_frame();
}

void WebLoop::Pointer(int phase, float x, float y) {
    InputRouter& input = scene_.Input();
    const Vec2 at{x, y};
    // Phases are 0 down, 1 move and 2 up; another value reaches no handler.
    if (phase == 0) input.PointerDown(at);
    if (phase == 1) input.PointerMove(at);
    if (phase == 2) input.PointerUp(at);
    Wake();
}

void WebLoop::Wheel(float x, float y, float steps) {
    scene_.Input().Wheel(Vec2{x, y}, Vec2{0.0f, steps});
    Wake();
}

void WebLoop::Text(const std::string& utf8) {
    scene_.Input().Text(utf8);
    Wake();
}

void WebLoop::KeyPress(int key) {
    if (key < static_cast<int>(Key::Backspace) || key > static_cast<int>(Key::Back)) return;
    scene_.Input().KeyPress(static_cast<Key>(key));
    Wake();
}

void WebLoop::Resize(int pixelWidth, int pixelHeight, float top, float right, float bottom,
                     float left) {
    scene_.SetScreenSize(Vec2{static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)});
    device_.SetViewport(pixelWidth, pixelHeight, top, right, bottom, left);
    // The draw list may come out the same at the new size, so the next draw is forced.
    mustDraw_ = true;
    if (scripted_) {
        Present();
        return;
    }
    Wake();
}

void WebLoop::SyncFocus() {
    // The cast gives null both when nothing is focused and when the focused object is not an
    // InputField.
    const auto* field = dynamic_cast<const InputField*>(scene_.Input().Focused());
    const bool shown = field != nullptr;
    const Rect rect =
        shown ? field->GetElement().Transform().CanvasBounds(DrawList::kCanvasHeight) : Rect{};
    const std::string text = shown ? field->Text() : std::string();
    const int caret = shown ? static_cast<int>(field->Caret()) : -1;
    // The members start out equal to the unfocused state, so the page hears nothing until a field
    // first gains focus.
    if (shown == focusShown_ && rect == focusRect_ && text == focusText_ && caret == focusCaret_)
        return;
    focusShown_ = shown;
    focusRect_ = rect;
    focusText_ = text;
    focusCaret_ = caret;
    partida_js_focus(shown ? 1 : 0, rect.x, rect.y, rect.width, rect.height, text.c_str(), caret);
}

} // namespace partida

extern "C" {

EMSCRIPTEN_KEEPALIVE int partida_frame(partida::WebLoop* loop, double timeMilliseconds) {
    return loop->Frame(timeMilliseconds) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void partida_pointer(partida::WebLoop* loop, int phase, float x, float y) {
    loop->Pointer(phase, x, y);
}

EMSCRIPTEN_KEEPALIVE void partida_wheel(partida::WebLoop* loop, float x, float y, float steps) {
    loop->Wheel(x, y, steps);
}

EMSCRIPTEN_KEEPALIVE void partida_text(partida::WebLoop* loop, const char* utf8) {
    loop->Text(utf8);
}

EMSCRIPTEN_KEEPALIVE void partida_key(partida::WebLoop* loop, int key) {
    loop->KeyPress(key);
}

EMSCRIPTEN_KEEPALIVE void partida_resize(partida::WebLoop* loop, int pixelWidth, int pixelHeight,
                                         float top, float right, float bottom, float left) {
    loop->Resize(pixelWidth, pixelHeight, top, right, bottom, left);
}

EMSCRIPTEN_KEEPALIVE void partida_redraw(partida::WebLoop* loop) {
    loop->Redraw();
}

EMSCRIPTEN_KEEPALIVE void partida_present(partida::WebLoop* loop) {
    loop->Present();
}
}
