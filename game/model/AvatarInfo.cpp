/*
 * Turns the JSON text of the avatar list into AvatarInfo entries. ReadList refuses a document that
 * is not an array, then gives each element to FromJson and keeps one entry per element, parsed or
 * not.
 */
#include "game/model/AvatarInfo.h"

#include "engine/core/Log.h"
#include "game/content/JsonFile.h"

namespace partida {

namespace {

std::optional<AvatarInfo> FromJson(const nlohmann::ordered_json& entry) {
    if (!entry.is_object()) return std::nullopt;
    AvatarInfo info;
    const auto sprite = entry.find("spriteName");
    // A missing spriteName is allowed and leaves the name empty; a present one of another kind,
    // such as 5 or null, is malformed.
    if (sprite == entry.end()) return info;
    if (!sprite->is_string()) return std::nullopt;
    info.spriteName = sprite->get<std::string>();
    return info;
}

} // namespace

std::optional<std::vector<AvatarInfo>> AvatarInfo::ReadList(std::string_view text,
                                                            std::string_view path) {
    const auto document = JsonFile::Parse(text, path);
    if (!document) return std::nullopt;
    if (!document->is_array()) {
        Log::Error(std::string(path) + " is not a JSON array of avatars");
        return std::nullopt;
    }
    std::vector<AvatarInfo> list;
    list.reserve(document->size());
    for (std::size_t i = 0; i < document->size(); ++i) {
        auto info = FromJson((*document)[i]);
        if (!info) {
            Log::Error(std::string(path) + ": avatar " + std::to_string(i) +
                       " is not an object with a text spriteName");
        }
        // For three elements of which the middle one is the number 7, that one becomes an empty
        // entry and the third keeps index 2.
        list.push_back(info.value_or(AvatarInfo{}));
    }
    return list;
}

} // namespace partida
