/*
 * Turns a JSON object into a key-to-text map; a bad member costs only its own entry, and the rest
 * still load.
 */
#include "game/content/TextsFile.h"

#include "engine/core/Log.h"
#include "game/content/JsonFile.h"

#include <string>

namespace partida {

TextMap TextsFile::Read(std::string_view text, std::string_view path) {
    TextMap texts;
    const auto document = JsonFile::Parse(text, path);
    // The presence test comes first because the root's type can be asked only of a parsed
    // document.
    if (!document || !document->is_object()) return texts;
    texts.reserve(document->size());
    for (const auto& [key, value] : document->items()) {
        if (!value.is_string()) {
            Log::Error(std::string(path) + ": the text of " + key + " is not a string");
            continue;
        }
        texts.insert_or_assign(key, value.get<std::string>());
    }
    return texts;
}

} // namespace partida
