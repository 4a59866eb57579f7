/*
 * Renders draw lists with SDL's software renderer into a 32-bit surface in memory and reads the
 * result back, as a PNG or pixel by pixel. Create builds a chain in which the renderer borrows the
 * surface and the drawer borrows renderer and fonts; the members are declared in that order, so
 * they are destroyed in reverse. Render has to come first, since SavePng and Pixel read whatever
 * the surface holds.
 */
#include "backends/sdl/OffscreenRenderer.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <string>
#include <system_error>

namespace partida {

void OffscreenRenderer::FreeSurface::operator()(SDL_Surface* surface) const {
    if (surface) SDL_FreeSurface(surface);
}

void OffscreenRenderer::DestroyRenderer::operator()(SDL_Renderer* renderer) const {
    if (renderer) SDL_DestroyRenderer(renderer);
}

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height,
                                                             FontFiles fonts) {
    std::unique_ptr<OffscreenRenderer> offscreen(new OffscreenRenderer(width, height));
    offscreen->library_ = SdlLibrary::Start(SdlLibrary::Video::None);
    if (!offscreen->library_) return nullptr;
    offscreen->fonts_ = std::make_unique<FontCache>(std::move(fonts));
    offscreen->surface_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (offscreen->surface_) {
        offscreen->renderer_.reset(SDL_CreateSoftwareRenderer(offscreen->surface_.get()));
    }
    // This one test covers both steps: without a surface no renderer was made either.
    if (!offscreen->renderer_) {
        Log::Error(std::string("Offscreen drawing could not start: ") + SDL_GetError());
        return nullptr;
    }
    offscreen->drawer_ =
        std::make_unique<DrawListRenderer>(*offscreen->renderer_, *offscreen->fonts_);
    return offscreen;
}

OffscreenRenderer::~OffscreenRenderer() = default;

void OffscreenRenderer::Render(const DrawList& list) {
    drawer_->Draw(list, CanvasViewport::Fit(width_, height_));
    // SDL may queue drawing commands; presenting runs them, so the surface holds the finished
    // frame before anyone reads it.
    SDL_RenderPresent(renderer_.get());
}

bool OffscreenRenderer::SavePng(const std::filesystem::path& file) const {
    std::error_code error;
    // The error is dropped here because a folder that could not be made also makes the save below
    // fail, which is reported.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (IMG_SavePNG(surface_.get(), file.string().c_str()) != 0) {
        Log::Error("Snapshot could not be written: " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

Color OffscreenRenderer::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Black();
    // Rows lie `pitch` bytes apart, and a pixel takes 4. With a pitch of 4320, pixel (3, 2) starts
    // at byte 2 * 4320 + 12 = 8652.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + x * 4, sizeof(value));
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

} // namespace partida
