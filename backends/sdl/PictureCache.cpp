/*
 * Turns pictures into texture regions, decoding each only when its key is not cached. Get forms
 * the key from the file and raster width, drops an entry whose atlas slot is no longer valid, and
 * calls Build on a miss. Build reads its key from `key_`, so Get must set that first. EndFrame
 * advances the frame counter that Get stamps on entries, and sweeps out those long undrawn.
 */
#include "backends/sdl/PictureCache.h"

#include "backends/sdl/SdlPtr.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace partida {

void PictureCache::DestroyTexture::operator()(SDL_Texture* texture) const {
    if (texture) SDL_DestroyTexture(texture);
}

PictureCache::~PictureCache() = default;

// Rounds up to the next power of 2^(1/4), within 8 to 4096. Widths 100 and 105 both give step 27,
// 2^6.75 = 107.6, so 108. The small subtraction keeps a width already on a step there despite
// float error: 128 is step 28 and stays 128.
int PictureCache::RasterWidth(float width) {
    const float clamped = std::clamp(width, 8.0f, 4096.0f);
    const float steps = std::ceil(std::log2(clamped) * 4.0f - 1e-4f);
    return std::min(4096, static_cast<int>(std::ceil(std::exp2(steps / 4.0f))));
}

TextureRegion PictureCache::Get(const Picture& picture, float pixelWidth, float pixelHeight) {
    int rasterWidth = 0;
    if (picture.FileFormat() == Picture::Format::Svg) {
        // Enough pixels for both directions, whatever the drawn aspect.
        const float natural = std::max(picture.Width(), 1.0f);
        const float aspect = natural / std::max(picture.Height(), 1.0f);
        // The larger need wins. A 200 x 100 picture drawn at 100 x 100 has aspect 2, so its height
        // asks for a width of 200, which rounds up to 216.
        rasterWidth = RasterWidth(std::max(pixelWidth, pixelHeight * aspect));
    }
    // A picture that is not an SVG keeps width 0 here, so all its drawn sizes share one entry. The
    // string is a member so its buffer is reused between calls.
    key_ = picture.File().native();
    key_ += '#';
    key_ += std::to_string(rasterWidth);
    auto found = textures_.find(key_);
    // A picture whose atlas page was taken back is made again.
    if (found != textures_.end() && !found->second.texture && !atlas_.Valid(found->second.slot)) {
        textures_.erase(found);
        found = textures_.end();
    }
    if (found == textures_.end()) {
        // A failed key stays in the set, so a bad file is not decoded and logged again on each
        // frame that draws it.
        if (failed_.contains(key_)) return {};
        if (!Build(picture, rasterWidth)) {
            failed_.insert(key_);
            return {};
        }
        found = textures_.find(key_);
    }
    found->second.lastUsed = frame_;
    return Region(found->second);
}

TextureRegion PictureCache::Region(const Entry& entry) {
    if (!entry.texture) return atlas_.Use(entry.slot);
    return TextureRegion{entry.texture.get(), AtlasRect{0, 0, entry.width, entry.height},
                         entry.width, entry.height};
}

bool PictureCache::Build(const Picture& picture, int rasterWidth) {
    ++builds_;
    const std::string file = picture.File().string();
    SdlPtr<SDL_Surface, SDL_FreeSurface> surface;
    if (picture.FileFormat() == Picture::Format::Svg) {
        std::ifstream in(picture.File(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        // SDL_image's parser leaks on text with no svg element, so such files stop here.
        if (bytes.find("<svg") != std::string::npos) {
            SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
            // Height 0 lets SDL_image derive it from the width, keeping the aspect. The loader
            // leaves the source open, hence the close below; `bytes` has to outlive both, as the
            // source reads it in place.
            surface.reset(IMG_LoadSizedSVG_RW(source, rasterWidth, 0));
            SDL_RWclose(source);
        } else {
            // Gives the shared failure branch below a reason to print.
            IMG_SetError("not an SVG file");
        }
    } else {
        surface.reset(IMG_Load(file.c_str()));
    }
    if (!surface) {
        Log::Error("Picture could not be drawn: " + picture.ResourcePath() + ": " + IMG_GetError());
        return false;
    }
    Entry entry{atlas_.Add(*surface), nullptr, surface->w, surface->h, frame_};
    // An empty slot means the atlas did not take the picture, so it gets a texture of its own.
    // Region later tells the two cases apart by whether `texture` is set.
    if (!entry.slot) {
        entry.texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
        if (!entry.texture) {
            Log::Error("Picture could not be drawn: " + picture.ResourcePath() + ": " +
                       SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    }
    textures_.insert_or_assign(key_, std::move(entry));
    return true;
}

// Sweeps on every 64th frame only, so an entry can outstay `keepFrames` by up to 63 frames. With
// 300, one last drawn in frame 10 is too old from frame 311 and goes at frame 320.
void PictureCache::EndFrame(std::uint64_t keepFrames) {
    ++frame_;
    if (frame_ % 64 != 0) return;
    std::erase_if(textures_,
                  [&](const auto& entry) { return frame_ - entry.second.lastUsed > keepFrames; });
}

} // namespace partida
