/*
 * Packs small surfaces into a few shared square textures and hands out move-only slots that give
 * their room back when destroyed. Add finds room through PageFor, writes the pixels through Upload
 * and returns a slot holding the page's index and generation; Use turns that slot into a texture
 * region for drawing. Reset raises a page's generation, so slots from before the page was emptied
 * stop matching it. EndFrame advances the counter that protects pages drawn from this frame, so it
 * belongs after the frame's drawing.
 */
#include "backends/sdl/TextureAtlas.h"

#include "backends/sdl/SdlPtr.h"

#include <SDL.h>
#include <algorithm>
#include <cstring>
#include <limits>

namespace partida {

namespace {

// The border of copied edge pixels around every piece.
constexpr int kBorder = 1;

} // namespace

AtlasSlot::~AtlasSlot() {
    Release();
}

// The source loses its atlas pointer, so its destructor gives nothing back and the room is
// released once.
AtlasSlot::AtlasSlot(AtlasSlot&& other) noexcept
    : atlas_(other.atlas_), page_(other.page_), generation_(other.generation_), rect_(other.rect_) {
    other.atlas_ = nullptr;
}

AtlasSlot& AtlasSlot::operator=(AtlasSlot&& other) noexcept {
    if (this == &other) return *this;
    // The room held so far goes back before the new place is taken over; the check above keeps a
    // self-assignment from losing its own.
    Release();
    atlas_ = other.atlas_;
    page_ = other.page_;
    generation_ = other.generation_;
    rect_ = other.rect_;
    other.atlas_ = nullptr;
    return *this;
}

// Calls through a plain pointer, so the atlas must outlive its slots. Clearing the pointer makes a
// second call do nothing.
void AtlasSlot::Release() {
    if (!atlas_) return;
    atlas_->Release(page_, generation_, rect_);
    atlas_ = nullptr;
}

void TextureAtlas::DestroyTexture::operator()(SDL_Texture* texture) const {
    if (texture) SDL_DestroyTexture(texture);
}

TextureAtlas::TextureAtlas(SDL_Renderer& renderer, Options options)
    : renderer_(renderer), options_(options) {}

TextureAtlas::~TextureAtlas() = default;

bool TextureAtlas::CreatePage() {
    std::unique_ptr<SDL_Texture, DestroyTexture> texture(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                          options_.pageSize, options_.pageSize));
    if (!texture) return false;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(),
                            options_.linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // lastUsed starts at 0 while frames count from 1, so a new page does not yet count as drawn
    // from.
    pages_.push_back(Page{std::move(texture), {}, 0, 0, 0, 0});
    Page& page = pages_.back();
    Reset(page);
    return true;
}

// Empties the page's bookkeeping; the pixels stay until new pieces cover them.
void TextureAtlas::Reset(Page& page) {
    page.shelves.clear();
    page.nextShelfY = 0;
    page.liveArea = 0;
    // Slots given out earlier carry the old number: Valid refuses them, and their release no
    // longer touches liveArea.
    ++page.generation;
}

bool TextureAtlas::Place(Page& page, int width, int height, AtlasRect& at) {
    // The lowest shelf that fits, not much taller than the piece; else a new shelf; else any.
    Shelf* best = nullptr;
    for (auto& shelf : page.shelves) {
        if (shelf.height < height || options_.pageSize - shelf.usedWidth < width) continue;
        // Low pieces should not waste tall shelves: a piece 20 high accepts shelves up to 20 + 5 +
        // 2 = 27 and passes over one of 28.
        if (shelf.height > height + height / 4 + 2) continue;
        if (!best || shelf.height < best->height) best = &shelf;
    }
    if (!best && page.nextShelfY + height <= options_.pageSize) {
        page.shelves.push_back(Shelf{page.nextShelfY, height, 0});
        page.nextShelfY += height;
        best = &page.shelves.back();
    }
    // With no height left for a new shelf, a wasteful fit beats none: the first shelf with room is
    // taken, however tall.
    if (!best) {
        for (auto& shelf : page.shelves) {
            if (shelf.height >= height && options_.pageSize - shelf.usedWidth >= width) {
                best = &shelf;
                break;
            }
        }
    }
    if (!best) return false;
    at = AtlasRect{best->usedWidth, best->y, width, height};
    // Shelves fill from left to right only; room given back by one slot is not used again until
    // the whole page is reset.
    best->usedWidth += width;
    return true;
}

int TextureAtlas::PageFor(int width, int height, AtlasRect& at) {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (Place(pages_[i], width, height, at)) return static_cast<int>(i);
    }
    if (static_cast<int>(pages_.size()) < options_.maxPages && CreatePage()) {
        if (Place(pages_.back(), width, height, at)) return static_cast<int>(pages_.size()) - 1;
        // Even an empty page cannot hold the piece, so taking an older page back would not help.
        return -1;
    }
    // The emptiest page not drawn from this frame is taken back: a page drawn from this frame
    // may still have triangles waiting to be drawn from it.
    int emptiest = -1;
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        // On equal areas the earlier page stays chosen.
        if (pages_[i].lastUsed == frame_ || pages_[i].liveArea >= least) continue;
        least = pages_[i].liveArea;
        emptiest = static_cast<int>(i);
    }
    if (emptiest < 0) return -1;
    Reset(pages_[emptiest]);
    return Place(pages_[emptiest], width, height, at) ? emptiest : -1;
}

AtlasSlot TextureAtlas::Add(SDL_Surface& surface) {
    if (surface.w <= 0 || surface.h <= 0 || surface.w > options_.maxPieceWidth ||
        surface.h > options_.maxPieceHeight) {
        return {};
    }
    AtlasRect at;
    // Room is asked for with the border included: a 10 by 6 surface takes 12 by 8, adds 96 to
    // liveArea, and its slot points one pixel in from the corner.
    const int page = PageFor(surface.w + 2 * kBorder, surface.h + 2 * kBorder, at);
    if (page < 0) return {};
    Upload(pages_[page], surface, at);
    pages_[page].liveArea += static_cast<std::int64_t>(at.width) * at.height;
    // About to be drawn from: the rest of a label's pieces must not take this page back.
    pages_[page].lastUsed = frame_;
    return AtlasSlot(*this, page, pages_[page].generation,
                     AtlasRect{at.x + kBorder, at.y + kBorder, surface.w, surface.h});
}

// The piece and a border of its own edge pixels around it.
void TextureAtlas::Upload(Page& page, SDL_Surface& surface, const AtlasRect& at) {
    // Owns the converted copy, when one is needed, until the upload is done.
    SdlPtr<SDL_Surface, SDL_FreeSurface> converted;
    SDL_Surface* source = &surface;
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) return;
        source = converted.get();
    }
    const int width = source->w;
    const int height = source->h;
    scratch_.resize(static_cast<std::size_t>(at.width) * at.height);
    if (SDL_LockSurface(source) != 0) return;
    for (int y = 0; y < at.height; ++y) {
        // Clamping repeats the outer rows: for a piece 3 high, the five output rows read source
        // rows 0, 0, 1, 2 and 2.
        const int row = std::clamp(y - kBorder, 0, height - 1);
        // The pitch is in bytes and may exceed the row's pixels, so rows are stepped in bytes
        // before the cast.
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(source->pixels) + row * source->pitch);
        std::uint32_t* out = scratch_.data() + static_cast<std::size_t>(y) * at.width;
        std::fill(out, out + kBorder, pixels[0]);
        std::memcpy(out + kBorder, pixels, static_cast<std::size_t>(width) * sizeof(std::uint32_t));
        std::fill(out + kBorder + width, out + at.width, pixels[width - 1]);
    }
    SDL_UnlockSurface(source);
    const SDL_Rect rect{at.x, at.y, at.width, at.height};
    SDL_UpdateTexture(page.texture.get(), &rect, scratch_.data(),
                      at.width * static_cast<int>(sizeof(std::uint32_t)));
}

void TextureAtlas::Release(int page, std::uint64_t generation, const AtlasRect& rect) {
    if (page < 0 || page >= static_cast<int>(pages_.size())) return;
    Page& owner = pages_[page];
    // The page was emptied since this slot was made, and its area now counts other pieces;
    // subtracting here would falsify it.
    if (owner.generation != generation) return;
    // The slot's rect leaves the border out, so it is added back to match what Add counted.
    owner.liveArea -=
        static_cast<std::int64_t>(rect.width + 2 * kBorder) * (rect.height + 2 * kBorder);
    if (owner.liveArea <= 0) Reset(owner);
}

// An empty slot has a null atlas and so fails the first test.
bool TextureAtlas::Valid(const AtlasSlot& slot) const {
    return slot.atlas_ == this && slot.page_ < static_cast<int>(pages_.size()) &&
           pages_[slot.page_].generation == slot.generation_;
}

TextureRegion TextureAtlas::Use(const AtlasSlot& slot) {
    if (!Valid(slot)) return {};
    Page& page = pages_[slot.page_];
    page.lastUsed = frame_;
    return TextureRegion{page.texture.get(), slot.rect_, options_.pageSize, options_.pageSize};
}

} // namespace partida
