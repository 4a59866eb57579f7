#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace partida {

// One entry of "Parameters/AvatarsInfo", filled by member name.
struct AvatarInfo {
    // The picture under "Avatars/"; empty when the entry leaves it out.
    std::string spriteName;

    // The entries of a JSON array, in file order; members AvatarInfo lacks are ignored. None,
    // with an error line naming `path`, when the text is not a JSON array. A malformed entry
    // is kept without a picture name (with an error line) so that later indexes stay put.
    static std::optional<std::vector<AvatarInfo>> ReadList(std::string_view text,
                                                           std::string_view path);
};

} // namespace partida
