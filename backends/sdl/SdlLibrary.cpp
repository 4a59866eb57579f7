/*
 * Starts SDL's parts in order and undoes the earlier ones if a later one fails. SDL and SDL_ttf
 * count their starts, so several of these objects can live at once, each giving back just what it
 * took.
 */
#include "backends/sdl/SdlLibrary.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <string>

namespace partida {

std::unique_ptr<SdlLibrary> SdlLibrary::Start(Video video) {
    // With no window the flags are 0, which starts no subsystem; the destructor quits with this
    // same value.
    const unsigned flags = video == Video::Window ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : 0u;
    if (SDL_InitSubSystem(flags) != 0) {
        Log::Error(std::string("SDL could not start: ") + SDL_GetError());
        return nullptr;
    }
    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
        SDL_QuitSubSystem(flags);
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG);
    return std::unique_ptr<SdlLibrary>(new SdlLibrary(flags));
}

SdlLibrary::~SdlLibrary() {
    TTF_Quit();
    SDL_QuitSubSystem(flags_);
    // The last user also frees SDL's per-thread state (its error text).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0 && TTF_WasInit() == 0) SDL_Quit();
}

} // namespace partida
