#pragma once

#include "backends/sdl/CanvasViewport.h"
#include "backends/sdl/DrawListRenderer.h"
#include "backends/sdl/FontCache.h"
#include "backends/sdl/SdlLibrary.h"
#include "engine/ui/DrawList.h"

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace partida {

// The program's window: resizable, high-DPI aware, the canvas letterboxed in it, drawn with
// the GPU renderer when there is one (vsync) and SDL's software renderer otherwise.
class DesktopWindow {
  public:
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };
    struct Options {
        Size size{450, 800};
        std::string title = "Partida";
        bool fullScreen = false;
        // Mapped only once the first frame is ready (Show), so no blank window waits for the
        // game to load.
        bool hidden = true;
    };

    // Whether a window can be shown at all (a display, or a video driver asked for).
    static bool HasDisplay();
    // Null when there is no display (the caller says so), or with an error line when the
    // window or its renderer cannot be made.
    static std::unique_ptr<DesktopWindow> Open(const Options& options,
                                               FontFiles fonts = FontFiles::Find());
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Clears, draws the list and presents.
    void Draw(const DrawList& list);
    // Maps a hidden window; on X11 this returns once it is mapped, and its expose follows.
    void Show();
    bool Shown() const { return shown_; }
    void ToggleFullScreen();
    bool FullScreen() const;
    // In window coordinates (points, not pixels); the windowed size while in full screen.
    Size WindowSize() const;
    Size PixelSize() const;
    CanvasViewport Viewport() const;
    // A point of the window (as mouse events give it) in canvas units.
    CanvasViewport::Point ToCanvas(float windowX, float windowY) const;
    // Whether presenting waits for the display; without it the caller paces frames.
    bool HasVsync() const { return vsync_; }
    int RefreshRate() const;
    unsigned Id() const;
    // Text entry with the system's input method while a field has focus.
    void SetTextInput(bool active, const Rect& fieldCanvasRect);
    const DrawListRenderer& Drawer() const { return *drawer_; }

  private:
    struct DestroyWindow {
        void operator()(SDL_Window* window) const;
    };
    struct DestroyRenderer {
        void operator()(SDL_Renderer* renderer) const;
    };

    DesktopWindow() = default;

    std::unique_ptr<SdlLibrary> library_;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<SDL_Window, DestroyWindow> window_;
    std::unique_ptr<SDL_Renderer, DestroyRenderer> renderer_;
    std::unique_ptr<DrawListRenderer> drawer_;
    Size windowedSize_;
    bool vsync_ = false;
    bool shown_ = false;
    bool textInput_ = false;
};

} // namespace partida
