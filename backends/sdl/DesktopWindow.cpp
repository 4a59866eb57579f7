/*
 * Owns the SDL window, its renderer and the drawer, and maps between window points, output pixels
 * and canvas units. Open builds them in order and returns null at the first step that fails, so
 * the other methods can rely on a window and a renderer. The viewport is worked out from the
 * current output size at each use, so a resize needs no notice here. SDL reports mouse positions
 * and window sizes in points, while drawing uses pixels, and the two differ on high-DPI displays.
 */
#include "backends/sdl/DesktopWindow.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace partida {

void DesktopWindow::DestroyWindow::operator()(SDL_Window* window) const {
    if (window) SDL_DestroyWindow(window);
}

void DesktopWindow::DestroyRenderer::operator()(SDL_Renderer* renderer) const {
    if (renderer) SDL_DestroyRenderer(renderer);
}

namespace {

// A variable that is set but empty counts as unset.
bool Set(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

} // namespace

bool DesktopWindow::HasDisplay() {
#if defined(__linux__)
    // Judged from the environment alone, so it can be asked before SDL has started.
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER");
#else
    return true;
#endif
}

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const Options& options, FontFiles fonts) {
    std::unique_ptr<DesktopWindow> window(new DesktopWindow());
    // The window sleeps between events; a screensaver is the system's business.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (!HasDisplay()) return nullptr;
    window->library_ = SdlLibrary::Start(SdlLibrary::Video::Window);
    if (!window->library_) return nullptr;
    // SDL falls back to drawing nowhere when it finds no display; only asking for that counts.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // These drivers show nothing, so they are accepted only when SDL_VIDEODRIVER is set; otherwise
    // the answer is null, as with no display.
    if ((driver == "offscreen" || driver == "dummy") && !Set("SDL_VIDEODRIVER")) return nullptr;
    window->fonts_ = std::make_unique<FontCache>(std::move(fonts));
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window->shown_ = !options.hidden;
    // The same 90 x 160 floor is set as the window's minimum below, so the first size and later
    // resizing agree.
    window->windowedSize_ = {std::max(options.size.width, 90), std::max(options.size.height, 160)};
    window->window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, window->windowedSize_.width,
                                           window->windowedSize_.height, flags));
    if (!window->window_) {
        Log::Error(std::string("The window could not be opened: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->window_.get(), 90, 160);
    window->renderer_.reset(SDL_CreateRenderer(
        window->window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // The software renderer is asked for without vsync, and is tried only when the accelerated one
    // fails.
    if (!window->renderer_) {
        window->renderer_.reset(
            SDL_CreateRenderer(window->window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!window->renderer_) {
        Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window->renderer_.get(), &info);
    // Read back from the renderer, because asking for vsync does not ensure getting it.
    window->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info(std::string("Renderer: ") + info.name + (window->vsync_ ? " with vsync" : ""));
    window->drawer_ = std::make_unique<DrawListRenderer>(*window->renderer_, *window->fonts_);
    // SDL may turn text input on when video starts; stopping it makes the state agree with
    // textInput_, which begins false.
    SDL_StopTextInput();
    return window;
}

// Members are destroyed in reverse order of declaration: drawer, renderer, window, fonts, then the
// library. The renderer thus goes before its window, and both before SDL itself.
DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::Draw(const DrawList& list) {
    drawer_->Draw(list, Viewport());
    SDL_RenderPresent(renderer_.get());
}

void DesktopWindow::Show() {
    if (shown_) return;
    shown_ = true;
    SDL_ShowWindow(window_.get());
}

bool DesktopWindow::FullScreen() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void DesktopWindow::ToggleFullScreen() {
    // Saved before the switch, because WindowSize answers with this value while the window is in
    // full screen.
    if (!FullScreen()) windowedSize_ = WindowSize();
    SDL_SetWindowFullscreen(window_.get(), FullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

DesktopWindow::Size DesktopWindow::WindowSize() const {
    if (FullScreen()) return windowedSize_;
    Size size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

DesktopWindow::Size DesktopWindow::PixelSize() const {
    Size size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
}

CanvasViewport DesktopWindow::Viewport() const {
    const Size pixels = PixelSize();
    return CanvasViewport::Fit(pixels.width, pixels.height);
}

// Goes from points to pixels, then from pixels to canvas units. In a 450 x 800 window with 900 x
// 1600 pixels the ratio is 2, so x = 225 becomes pixel 450 and, at a scale of 0.8333, canvas 540,
// the middle.
CanvasViewport::Point DesktopWindow::ToCanvas(float windowX, float windowY) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const Size pixels = PixelSize();
    const float ratioX = static_cast<float>(pixels.width) / static_cast<float>(std::max(width, 1));
    const float ratioY =
        static_cast<float>(pixels.height) / static_cast<float>(std::max(height, 1));
    return Viewport().ToCanvas({windowX * ratioX, windowY * ratioY});
}

int DesktopWindow::RefreshRate() const {
    SDL_DisplayMode mode{};
    // A failed lookup gives a negative index, and the first display is used instead.
    const int display = std::max(SDL_GetWindowDisplayIndex(window_.get()), 0);
    // SDL gives 0 for an unknown rate; 60 stands in, so callers get a positive number.
    if (SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 60;
    return mode.refresh_rate;
}

unsigned DesktopWindow::Id() const {
    return SDL_GetWindowID(window_.get());
}

// The loop calls this once a pass, so SDL is called only when the state flips. The rectangle is
// read only when entry starts; on stopping it can be empty.
void DesktopWindow::SetTextInput(bool active, const Rect& fieldCanvasRect) {
    if (active == textInput_) return;
    textInput_ = active;
    if (!active) {
        SDL_StopTextInput();
        return;
    }
    // The input method places its candidate window next to the field.
    int width = 1;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    const Size pixels = PixelSize();
    const Rect rect = Viewport().ToPixels(fieldCanvasRect);
    // The reverse of the ratio in ToCanvas, as SDL takes the area in points. With 900 pixels over
    // 450 points it is 0.5, so a field at pixel 90 is reported at 45.
    const float toWindow =
        static_cast<float>(width) / static_cast<float>(std::max(pixels.width, 1));
    SDL_Rect area{static_cast<int>(rect.x * toWindow), static_cast<int>(rect.y * toWindow),
                  static_cast<int>(rect.width * toWindow),
                  static_cast<int>(rect.height * toWindow)};
    // Given before entry starts, so the input method knows the place from the outset.
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

} // namespace partida
