#pragma once

#include "backends/sdl/TextureAtlas.h"
#include "engine/resources/Picture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;

namespace partida {

// Picture textures: an SVG is rasterised at the size it is drawn, rounded up to a size step so
// that nearby sizes share one texture; a PNG is decoded once. Kept while drawn, in the
// atlas where they fit, else in textures of their own.
class PictureCache {
  public:
    PictureCache(SDL_Renderer& renderer, TextureAtlas& atlas)
        : renderer_(renderer), atlas_(atlas) {}
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Where to draw `picture` from at about the given pixel size; no texture (with one error
    // line per file) when it cannot be decoded.
    TextureRegion Get(const Picture& picture, float pixelWidth, float pixelHeight);
    // Drops textures not drawn during the last `keepFrames` frames.
    void EndFrame(std::uint64_t keepFrames = 300);

    // The raster width an SVG drawn `width` pixels wide is made at: steps of a quarter octave.
    static int RasterWidth(float width);
    std::size_t Builds() const { return builds_; }
    std::size_t Size() const { return textures_.size(); }

  private:
    struct DestroyTexture {
        void operator()(SDL_Texture* texture) const;
    };
    struct Entry {
        AtlasSlot slot;
        std::unique_ptr<SDL_Texture, DestroyTexture> texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    TextureRegion Region(const Entry& entry);
    bool Build(const Picture& picture, int rasterWidth);

    SDL_Renderer& renderer_;
    TextureAtlas& atlas_;
    std::unordered_map<std::string, Entry> textures_;
    std::unordered_set<std::string> failed_;
    std::string key_;
    std::uint64_t frame_ = 0;
    std::size_t builds_ = 0;
};

} // namespace partida
