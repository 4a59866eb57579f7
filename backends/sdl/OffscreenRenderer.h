#pragma once

#include "backends/sdl/DrawListRenderer.h"
#include "backends/sdl/FontCache.h"
#include "backends/sdl/SdlLibrary.h"
#include "engine/core/Color.h"
#include "engine/ui/DrawList.h"

#include <filesystem>
#include <memory>

struct SDL_Surface;
struct SDL_Renderer;

namespace partida {

// Draws frames into memory with SDL's software renderer, with no display: snapshots to PNG and
// the pixels for tests. Pictures, fonts and labels stay cached between frames.
class OffscreenRenderer {
  public:
    static constexpr int kWidth = static_cast<int>(DrawList::kCanvasWidth);
    static constexpr int kHeight = static_cast<int>(DrawList::kCanvasHeight);

    // Null, with an error line, when SDL cannot start.
    static std::unique_ptr<OffscreenRenderer> Create(int width = kWidth, int height = kHeight,
                                                     FontFiles fonts = FontFiles::Find());
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    void Render(const DrawList& list);
    // Writes the last frame; false, with an error line, when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
    // A pixel of the last frame (black outside it).
    Color Pixel(int x, int y) const;
    int Width() const { return width_; }
    int Height() const { return height_; }
    const DrawListRenderer& Drawer() const { return *drawer_; }

  private:
    struct FreeSurface {
        void operator()(SDL_Surface* surface) const;
    };
    struct DestroyRenderer {
        void operator()(SDL_Renderer* renderer) const;
    };

    OffscreenRenderer(int width, int height) : width_(width), height_(height) {}

    int width_;
    int height_;
    std::unique_ptr<SdlLibrary> library_;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<SDL_Surface, FreeSurface> surface_;
    std::unique_ptr<SDL_Renderer, DestroyRenderer> renderer_;
    std::unique_ptr<DrawListRenderer> drawer_;
};

} // namespace partida
