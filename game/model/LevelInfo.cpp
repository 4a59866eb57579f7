/*
 * Turns the JSON text of the level list into LevelInfo entries. ReadList requires an array and
 * gives each element to FromJson, which fills the text members through ReadText and the type
 * through TypeFromJson. A member of the wrong kind makes its whole entry invalid, and ReadList
 * then leaves that entry out.
 */
#include "game/model/LevelInfo.h"

#include "engine/core/Log.h"
#include "game/content/JsonFile.h"

#include <utility>

namespace partida {

namespace {

using Json = nlohmann::ordered_json;

// JSON values of different kinds are never equal: 1 and "MODE" are accepted, while "1" and "mode"
// are not.
std::optional<LevelType> TypeFromJson(const Json& value) {
    if (value == 0 || value == "BOARD") return LevelType::BOARD;
    if (value == 1 || value == "MODE") return LevelType::MODE;
    return std::nullopt;
}

// Fills `field` from the member `name` when present; false when it is not a text.
bool ReadText(const Json& entry, const char* name, std::string& field) {
    const auto member = entry.find(name);
    // Absence counts as success and leaves the field as it was; only a present member of another
    // kind, null included, fails.
    if (member == entry.end()) return true;
    if (!member->is_string()) return false;
    field = member->get<std::string>();
    return true;
}

std::optional<LevelInfo> FromJson(const Json& entry) {
    if (!entry.is_object()) return std::nullopt;
    LevelInfo info;
    // Pairs each member name with the address of its field in `info`, so that one loop fills them
    // all. A new text member of LevelInfo needs a row here to be read.
    const std::pair<const char*, std::string*> texts[] = {
        {"id", &info.id},
        {"titleKey", &info.titleKey},
        {"infoKey", &info.infoKey},
        {"examplesKey", &info.examplesKey},
        {"popupColor", &info.popupColor},
        {"gradientColor", &info.gradientColor},
        {"gooseSpriteName", &info.gooseSpriteName},
        {"buttonSpriteName", &info.buttonSpriteName},
    };
    for (const auto& [name, field] : texts) {
        if (!ReadText(entry, name, *field)) return std::nullopt;
    }
    if (const auto type = entry.find("type"); type != entry.end()) {
        const auto parsed = TypeFromJson(*type);
        if (!parsed) return std::nullopt;
        info.type = *parsed;
    }
    return info;
}

} // namespace

std::optional<std::vector<LevelInfo>> LevelInfo::ReadList(std::string_view text,
                                                          std::string_view path) {
    const auto document = JsonFile::Parse(text, path);
    if (!document) return std::nullopt;
    if (!document->is_array()) {
        Log::Error(std::string(path) + " is not a JSON array of levels");
        return std::nullopt;
    }
    std::vector<LevelInfo> list;
    list.reserve(document->size());
    for (std::size_t i = 0; i < document->size(); ++i) {
        auto info = FromJson((*document)[i]);
        if (!info) {
            // The number is the position in the file, counted from 0, even when earlier entries
            // were left out and the list is shorter.
            Log::Error(std::string(path) + ": level " + std::to_string(i) +
                       " is not a level object and is left out");
            continue;
        }
        list.push_back(std::move(*info));
    }
    return list;
}

} // namespace partida
