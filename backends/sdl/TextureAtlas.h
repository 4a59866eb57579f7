#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace partida {

class TextureAtlas;

// Whole pixels in a page.
struct AtlasRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Where a picture or a text piece is drawn from: part of an atlas page or a texture of its own.
struct TextureRegion {
    SDL_Texture* texture = nullptr;
    AtlasRect rect;
    int textureWidth = 0;
    int textureHeight = 0;
};

// A place in an atlas page, held by whoever drew its pixels there; giving it up (destroying
// it) frees its room. A page taken back while the slot is held leaves it no longer `Valid`.
class AtlasSlot {
  public:
    AtlasSlot() = default;
    ~AtlasSlot();
    AtlasSlot(AtlasSlot&& other) noexcept;
    AtlasSlot& operator=(AtlasSlot&& other) noexcept;
    AtlasSlot(const AtlasSlot&) = delete;
    AtlasSlot& operator=(const AtlasSlot&) = delete;

    explicit operator bool() const { return atlas_ != nullptr; }

  private:
    friend class TextureAtlas;
    AtlasSlot(TextureAtlas& atlas, int page, std::uint64_t generation, AtlasRect rect)
        : atlas_(&atlas), page_(page), generation_(generation), rect_(rect) {}
    void Release();

    TextureAtlas* atlas_ = nullptr;
    int page_ = 0;
    std::uint64_t generation_ = 0;
    AtlasRect rect_;
};

// Pictures and text pieces packed into a few large textures, so that a screen draws in a few
// batches of triangles instead of one call per texture. Pages are filled shelf by shelf; a
// page whose slots are all given up starts empty again, and when every page is full the
// emptiest one not drawn from this frame is taken back (its holders draw theirs again). Every
// piece keeps a one-pixel border copied from its edges, so filtering at its edges reads what
// a texture of its own would.
class TextureAtlas {
  public:
    struct Options {
        // A page costs its whole size in memory as soon as it exists.
        int pageSize = 512;
        int maxPages = 16;
        // Larger pieces get textures of their own.
        int maxPieceWidth = 256;
        int maxPieceHeight = 256;
        // Filtered when drawn at another size (pictures), else the nearest pixel (text).
        bool linear = false;
    };

    TextureAtlas(SDL_Renderer& renderer, Options options);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Copies the surface's pixels into a page; an empty slot when the surface is too large or
    // no page has room that may be taken this frame (then the caller keeps a texture of its
    // own).
    AtlasSlot Add(SDL_Surface& surface);
    // Whether the slot's pixels are still in its page.
    bool Valid(const AtlasSlot& slot) const;
    // The slot's pixels, marked as drawn from this frame; no texture for an invalid slot.
    TextureRegion Use(const AtlasSlot& slot);
    void EndFrame() { ++frame_; }

    std::size_t Pages() const { return pages_.size(); }
    int PageSize() const { return options_.pageSize; }

  private:
    friend class AtlasSlot;
    struct DestroyTexture {
        void operator()(SDL_Texture* texture) const;
    };
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };
    struct Page {
        std::unique_ptr<SDL_Texture, DestroyTexture> texture;
        std::vector<Shelf> shelves;
        int nextShelfY = 0;
        std::int64_t liveArea = 0;
        std::uint64_t generation = 0;
        std::uint64_t lastUsed = 0;
    };

    bool CreatePage();
    void Reset(Page& page);
    bool Place(Page& page, int width, int height, AtlasRect& at);
    int PageFor(int width, int height, AtlasRect& at);
    void Upload(Page& page, SDL_Surface& surface, const AtlasRect& at);
    void Release(int page, std::uint64_t generation, const AtlasRect& rect);

    SDL_Renderer& renderer_;
    Options options_;
    std::vector<Page> pages_;
    std::vector<std::uint32_t> scratch_;
    std::uint64_t frame_ = 1;
};

} // namespace partida
