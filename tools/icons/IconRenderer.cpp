/*
 * Rasterises one SVG afresh for each icon size, so small icons come from the vector shapes and not
 * from a shrunken bitmap. The first size that fails ends the run, and PNGs already written stay on
 * disk.
 */
#include "tools/icons/IconRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cstdio>

namespace partida {

const std::vector<int>& IconRenderer::Sizes() {
    static const std::vector<int> sizes{16, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

IconRenderer::IconRenderer(std::filesystem::path svg, std::string name)
    : svg_(std::move(svg)), name_(std::move(name)) {}

bool IconRenderer::RenderAll(const std::filesystem::path& folder) const {
    for (const int size : Sizes()) {
        const std::string square = std::to_string(size) + "x" + std::to_string(size);
        const auto directory = folder / square / "apps";
        std::error_code error;
        // Passing an error code keeps a failed creation from throwing; a missing folder then
        // surfaces as a failed save in Render.
        std::filesystem::create_directories(directory, error);
        if (!Render(size, directory / (name_ + ".png"))) return false;
    }
    return true;
}

bool IconRenderer::Render(int size, const std::filesystem::path& file) const {
    SDL_RWops* source = SDL_RWFromFile(svg_.c_str(), "rb");
    if (!source) {
        std::fprintf(stderr, "partida_icons: cannot read %s: %s\n", svg_.c_str(), SDL_GetError());
        return false;
    }
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(source, size, size);
    // The loader leaves the stream open, so it is closed here, ahead of the null check, for both
    // outcomes.
    SDL_RWclose(source);
    if (!picture) {
        std::fprintf(stderr, "partida_icons: cannot draw %s: %s\n", svg_.c_str(), IMG_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(picture, file.c_str()) == 0;
    SDL_FreeSurface(picture);
    if (!saved) std::fprintf(stderr, "partida_icons: cannot write %s\n", file.c_str());
    return saved;
}

} // namespace partida
