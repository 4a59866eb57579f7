/*
 * Wraps the JSON parser so that its exception becomes an error line and an empty result, which
 * callers must check before they use the document.
 */
#include "game/content/JsonFile.h"

#include "engine/core/Log.h"

#include <string>

namespace partida {

std::optional<nlohmann::ordered_json> JsonFile::Parse(std::string_view text,
                                                      std::string_view path) {
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::exception& error) {
        Log::Error(std::string(path) + " is not valid JSON: " + error.what());
        return std::nullopt;
    }
}

} // namespace partida
