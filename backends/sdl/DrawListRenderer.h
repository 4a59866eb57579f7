#pragma once

#include "backends/sdl/CanvasViewport.h"
#include "backends/sdl/DrawCull.h"
#include "backends/sdl/FontCache.h"
#include "backends/sdl/GeometryBatches.h"
#include "backends/sdl/PictureCache.h"
#include "backends/sdl/TextCache.h"
#include "backends/sdl/TextureAtlas.h"
#include "engine/ui/DrawList.h"

#include <cstddef>
#include <vector>

struct SDL_Color;
struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_FPoint;

namespace partida {

// Draws the engine's draw list with an SDL renderer: the canvas placed by a viewport, bars
// around it (black, or the colour of a plain backdrop over the whole canvas), pictures tinted
// and cut by their fill amount, rounded colour rectangles, text with its caret, and nested
// clips (each one inside the one before). What lies outside the current clip is not submitted;
// pictures and text pieces come from atlas pages and everything upright goes to SDL in a few
// batches of triangles, one per texture and clip.
class DrawListRenderer {
  public:
    // What the last frame handed to SDL.
    struct Counts {
        std::size_t commands = 0;
        std::size_t culled = 0;
        // Texture copies, triangle batches and fills.
        std::size_t submitted = 0;
    };

    DrawListRenderer(SDL_Renderer& renderer, FontCache& fonts);
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    // Clears the output and draws the list; the caller presents.
    void Draw(const DrawList& list, const CanvasViewport& viewport);

    const PictureCache& Pictures() const { return pictures_; }
    const TextCache& Texts() const { return texts_; }
    const TextureAtlas& Atlas() const { return atlas_; }
    const Counts& LastFrame() const { return counts_; }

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
    void AddCornerCore(int centres, int ring, int perCorner);
    bool ClippedAway() const;
    void Draw(const TextureRegion& region, const SDL_Rect& source, const SDL_FRect& destination,
              const SDL_Color& colour, float rotation, const SDL_FPoint& pivot);
    void Fill(const SDL_FRect* rect);
    void AddQuad(SDL_Texture* texture, const SDL_FRect& destination, const SDL_FRect& coordinates,
                 const SDL_Color& colour);
    void Flush();
    Rect FitPicture(const DrawCommand& command, const Rect& pixels) const;

    SDL_Renderer& renderer_;
    // Before the caches, whose slots point into it.
    TextureAtlas atlas_;
    PictureCache pictures_;
    TextCache texts_;
    GeometryBatches batches_;
    CanvasViewport viewport_;
    DrawCull cull_;
    Counts counts_;
    std::vector<ClipRect> clips_;
    std::vector<OutlinePoint> outline_;
    // The piece being built, before it joins a batch.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace partida
