#pragma once

#include "engine/ui/DrawList.h"

#include <cstdint>

namespace partida {

// A hash of everything a draw list shows, so the window is drawn again only when a frame
// differs from the one on screen.
class FrameFingerprint {
  public:
    static std::uint64_t Of(const DrawList& list);
};

} // namespace partida
