// The reference the game is compared with: a bare SDL2 program with the game's window and
// renderer flags that clears and presents, paced like the game's loop when there is no vsync.

#include <SDL.h>
#include <cstdio>

// Each setup call that fails ends the program with exit code 1 and SDL's own message, before the
// frame loop starts.
int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          450, 800, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The fallback does not ask for vsync, so this renderer normally takes the timed path of the
    // loop.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // The flag is read back from the created renderer because asking for vsync does not guarantee
    // it.
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_DisplayMode mode{};
    // SDL reports a rate of 0 when it is unknown; 60 stands in then and keeps the division below
    // valid.
    const int rate =
        SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    const Uint64 period = SDL_GetPerformanceFrequency() / static_cast<Uint64>(rate);
    std::fprintf(stderr, "bare window: renderer %s%s\n", info.name, vsync ? " with vsync" : "");
    Uint64 next = SDL_GetPerformanceCounter();
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                SDL_DestroyRenderer(renderer);
                SDL_DestroyWindow(window);
                SDL_Quit();
                return 0;
            }
        }
        SDL_SetRenderDrawColor(renderer, 27, 16, 53, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (vsync) continue;
        // The deadline moves on from the last deadline, not from now, so rounding the delay down
        // to whole milliseconds does not add up over frames.
        next += period;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (next > now) {
            SDL_Delay(static_cast<Uint32>((next - now) * 1000 / SDL_GetPerformanceFrequency()));
        } else {
            // After a late frame the schedule restarts here; otherwise the loop would run frames
            // without delay to catch up.
            next = now;
        }
    }
}
