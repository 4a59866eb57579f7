// The level and avatar loaders over any file: each must end, with what it could read. The
// first byte chooses the catalogue.
#include "FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace partida;
    if (size == 0) return 0;
    FuzzWorld& world = FuzzWorld::Get();
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    FuzzWorld::ResetGameState();
    // No entry is shorter than two bytes, and each takes at most two frames.
    const long frames = 4 + static_cast<long>(size);
    if (data[0] % 2 == 0) {
        world.Write("Parameters/LevelsInfo", text);
        world.RunToEnd(Level::LoadLevels(), frames);
        for (const Level& level : Level::GetLevels())
            if (level.popupColor.a < 0.0f || level.popupColor.a > 1.0f) std::abort();
    } else {
        world.Write("Parameters/AvatarsInfo", text);
        world.RunToEnd(Avatar::LoadAvatars(), frames);
        Avatar::GetAvatarSprite(Avatar::GetAvatarCount());
    }
    return 0;
}
