#pragma once

#include "engine/core/Color.h"
#include "engine/resources/ResourceStore.h"
#include "engine/tasks/Task.h"
#include "game/model/LevelType.h"

#include <nlohmann/ordered_map.hpp>
#include <optional>
#include <string>
#include <vector>

namespace partida {

// A level the group can choose, and the catalogue of them (class-wide, by id, in file order).
class Level {
  public:
    std::string id;
    LevelType type = LevelType::BOARD;
    std::string titleKey;
    std::string infoKey;
    std::string examplesKey;
    // The picture from "LevelButtons/" + buttonSpriteName, or none when it was not found.
    PicturePtr buttonSprite;
    Color popupColor;
    Color gradientColor;

    // Fills the catalogue once: a later run, even one started while the first is going on,
    // ends at once. Each level is added after its picture has loaded, one frame apart.
    static Task LoadLevels();
    // A new list of the catalogue's levels in file order; empty before LoadLevels.
    static std::vector<Level> GetLevels();

  private:
    static std::optional<nlohmann::ordered_map<std::string, Level>>& levels;
};

} // namespace partida
