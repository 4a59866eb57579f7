#pragma once

#include "backends/sdl/FontCache.h"
#include "backends/sdl/TextLayouter.h"
#include "backends/sdl/TextureAtlas.h"
#include "engine/ui/DrawCommand.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace partida {

// Labels laid out and rendered to textures once per distinct input (texts, styles, sizes, box,
// alignment, caret); drawing the same label again reuses them. Glyphs are rendered white so
// that colours and opacity apply at draw time without a rebuild; colour emoji are rendered in
// their own colours. The pieces live in the text atlas where they fit.
class TextCache {
  public:
    struct DestroyTexture {
        void operator()(SDL_Texture* texture) const;
    };
    struct Piece {
        AtlasSlot slot;
        // Only for a piece too large for the atlas.
        std::unique_ptr<SDL_Texture, DestroyTexture> texture;
        float x = 0.0f;
        float y = 0.0f;
        int width = 0;
        int height = 0;
        int run = 0;
        // Colour emoji keep their own colours; only opacity applies.
        bool colour = false;
    };
    struct Entry {
        std::vector<Piece> pieces;
        bool hasCaret = false;
        float caretX = 0.0f;
        float caretY = 0.0f;
        float caretHeight = 0.0f;
        int pixelSize = 0;
        std::uint64_t lastUsed = 0;
    };

    TextCache(SDL_Renderer& renderer, FontCache& fonts, TextureAtlas& atlas);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The label of a text command in a box of whole pixels, `scale` pixels per canvas unit.
    const Entry& Get(const DrawCommand& command, float scale, int boxWidth, int boxHeight);
    // Where a piece of a label just got is drawn from.
    TextureRegion Region(const Piece& piece);
    // Drops labels not drawn during the last `keepFrames` frames.
    void EndFrame(std::uint64_t keepFrames = 300);

    // Labels laid out and rendered since the start; a cache hit adds nothing.
    std::size_t Builds() const { return builds_; }
    std::size_t Size() const { return entries_.size(); }

  private:
    void MakeKey(const DrawCommand& command, float scale, int boxWidth, int boxHeight);
    Entry Build(const DrawCommand& command, float scale, int boxWidth, int boxHeight);
    bool Valid(const Entry& entry) const;

    SDL_Renderer& renderer_;
    FontCache& fonts_;
    TextureAtlas& atlas_;
    TextLayouter layouter_;
    std::unordered_map<std::string, Entry> entries_;
    std::string key_;
    std::uint64_t frame_ = 0;
    std::size_t builds_ = 0;
};

} // namespace partida
