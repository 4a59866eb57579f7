#pragma once

#include "game/model/LevelType.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace partida {

// One entry of "Parameters/LevelsInfo", filled by member name. Members left out keep these
// empty values.
struct LevelInfo {
    std::string id;
    LevelType type = LevelType::BOARD;
    std::string titleKey;
    std::string infoKey;
    std::string examplesKey;
    std::string popupColor;
    std::string gradientColor;
    std::string gooseSpriteName;
    std::string buttonSpriteName;

    // The entries of a JSON array, in file order. Members LevelInfo lacks are ignored; `type`
    // is 0, 1, "BOARD" or "MODE". None, with an error line naming `path`, when the text is not
    // a JSON array; an entry that is not such an object is left out with an error line.
    static std::optional<std::vector<LevelInfo>> ReadList(std::string_view text,
                                                          std::string_view path);
};

} // namespace partida
