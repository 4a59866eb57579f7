/*
 * Builds the level catalogue in the shared GameState and gives out copies of it. LoadLevels parses
 * the file through LevelInfo, then makes each entry a Level by loading its picture and converting
 * its two colour texts. GetLevels may be called while that is going on and returns the levels
 * added so far.
 */
#include "game/model/Level.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "game/model/LevelInfo.h"
#include "game/startup/GameState.h"
#include "game/ui/Utils.h"

namespace partida {

namespace {
constexpr const char* kLevelsFile = "Parameters/LevelsInfo";
} // namespace

std::optional<nlohmann::ordered_map<std::string, Level>>& Level::levels =
    GameState::Shared().levels;

Task Level::LoadLevels() {
    if (levels) co_return;
    Log::Info("loading levels");
    // Set before the first await, since a filled optional is what turns a second run away. It
    // stays set when the read fails, so later runs do not read the file again.
    levels.emplace();
    ResourceStore& resources = Platform::Current().Resources();
    const auto text = co_await resources.LoadTextAsync(kLevelsFile);
    if (!text) {
        Log::Error("Failed to load levels JSON file.");
        co_return;
    }
    const auto list = LevelInfo::ReadList(*text, kLevelsFile);
    if (!list) co_return;
    for (const LevelInfo& info : *list) {
        // The first entry with an id wins. Testing here also spares the picture load for a
        // repeated one.
        if (levels->count(info.id) > 0) {
            Log::Error(std::string(kLevelsFile) + ": level " + info.id +
                       " is listed again; the later entry is left out");
            continue;
        }
        Level level;
        const PicturePtr picture =
            co_await resources.LoadPictureAsync("LevelButtons/" + info.buttonSpriteName);
        level.id = info.id;
        level.type = info.type;
        level.titleKey = info.titleKey;
        level.infoKey = info.infoKey;
        level.examplesKey = info.examplesKey;
        level.buttonSprite = picture;
        level.popupColor = Utils::colorFromHexa(info.popupColor);
        level.gradientColor = Utils::colorFromHexa(info.gradientColor);
        levels->emplace(info.id, std::move(level));
        co_await Task::NextFrame();
    }
    Log::Info("Levels loaded.");
}

std::vector<Level> Level::GetLevels() {
    std::vector<Level> list;
    if (!levels) return list;
    list.reserve(levels->size());
    // Copies are handed out because ordered_map is a vector underneath, and a later emplace may
    // move its elements.
    for (const auto& [id, level] : *levels)
        list.push_back(level);
    return list;
}

} // namespace partida
