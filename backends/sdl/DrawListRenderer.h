#pragma once

#include "backends/sdl/CanvasViewport.h"
#include "backends/sdl/FontCache.h"
#include "backends/sdl/PictureCache.h"
#include "backends/sdl/TextCache.h"
#include "engine/ui/DrawList.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Vertex;

namespace partida {

// Draws the engine's draw list with an SDL renderer: the canvas placed by a viewport, bars
// around it (black, or the colour of a plain backdrop over the whole canvas), pictures tinted
// and cut by their fill amount, rounded colour rectangles, text with its caret, and nested
// clips (each one inside the one before).
class DrawListRenderer {
  public:
    DrawListRenderer(SDL_Renderer& renderer, FontCache& fonts);
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    // Clears the output and draws the list; the caller presents.
    void Draw(const DrawList& list, const CanvasViewport& viewport);

    const PictureCache& Pictures() const { return pictures_; }
    const TextCache& Texts() const { return texts_; }

  private:
    struct ClipRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    struct OutlinePoint {
        float x = 0.0f;
        float y = 0.0f;
        float normalX = 0.0f;
        float normalY = 0.0f;
    };

    bool IsBackdrop(const DrawCommand& command) const;
    void DrawBackdrop(const DrawCommand& command);
    void DrawImage(const DrawCommand& command);
    void DrawRectangle(const DrawCommand& command, const Rect& pixels);
    void DrawText(const DrawCommand& command);
    void PushClip(const Rect& pixels);
    void PopClip();
    void ApplyClip(const ClipRect& clip);
    void BuildOutline(const Rect& pixels, float radius);
    bool ClippedAway() const;
    Rect FitPicture(const DrawCommand& command, const Rect& pixels) const;

    SDL_Renderer& renderer_;
    PictureCache pictures_;
    TextCache texts_;
    CanvasViewport viewport_;
    std::vector<ClipRect> clips_;
    std::vector<OutlinePoint> outline_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace partida
