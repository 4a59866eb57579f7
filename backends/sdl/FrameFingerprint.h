#pragma once

#include "backends/sdl/DrawCull.h"
#include "engine/ui/DrawList.h"

#include <cstdint>

namespace partida {

// A hash of everything a draw list shows, so the window is drawn again only when a frame
// differs from the one on screen. What lies outside its clip shows nothing and is left out, so
// a change there draws nothing either.
class FrameFingerprint {
  public:
    static std::uint64_t Of(const DrawList& list);
    // The same with the caller's cull, so a frame allocates nothing.
    static std::uint64_t Of(const DrawList& list, DrawCull& cull);
};

} // namespace partida
