/*
 * Turns the text of a phrase file into one pool of phrases per category. An unusable root ends the
 * read, whereas a bad category or phrase is logged and skipped while the rest goes on. Each phrase
 * passes ReadPhrase for its shape and then a set of the texts already seen.
 */
#include "game/content/PhraseFile.h"

#include "engine/core/Log.h"
#include "game/content/JsonFile.h"

#include <unordered_set>

namespace partida {

namespace {

// Gives none for a wrong shape and leaves the logging to the caller, which knows the category and
// the index. An empty string still passes as a text.
std::optional<Phrase> ReadPhrase(const nlohmann::ordered_json& phrase) {
    if (!phrase.is_object()) return std::nullopt;
    const auto text = phrase.find("text");
    const auto games = phrase.find("games");
    if (text == phrase.end() || !text->is_string()) return std::nullopt;
    if (games != phrase.end() && !games->is_string()) return std::nullopt;
    return Phrase{text->get<std::string>(), games == phrase.end() ? "" : games->get<std::string>()};
}

} // namespace

std::optional<PhraseFile::Categories> PhraseFile::Read(std::string_view text,
                                                       std::string_view path) {
    const auto document = JsonFile::Parse(text, path);
    if (!document) return std::nullopt;
    const std::string file(path);
    if (!document->is_object()) {
        Log::Error(file + " does not hold an object of phrase categories");
        return std::nullopt;
    }
    Categories categories;
    categories.reserve(document->size());
    for (const auto& [key, phrases] : document->items()) {
        if (!phrases.is_array()) {
            Log::Error(file + ": category " + key + " is not an array of phrases");
            continue;
        }
        PhrasePool pool;
        pool.reserve(phrases.size());
        // Made anew for each category, so the same text may stand in two categories.
        std::unordered_set<std::string> texts;
        // The index counts skipped entries too, so a logged number is the phrase's place in the
        // array, from 0.
        for (std::size_t i = 0; i < phrases.size(); ++i) {
            auto phrase = ReadPhrase(phrases[i]);
            if (!phrase) {
                Log::Error(file + ": phrase " + std::to_string(i) + " of " + key +
                           " is not an object with a text");
                continue;
            }
            // A phrase is known by its text: a repeat would be drawn twice before a refill.
            if (!texts.insert(phrase->text).second) {
                Log::Error(file + ": phrase " + std::to_string(i) + " of " + key +
                           " repeats an earlier text and is left out");
                continue;
            }
            pool.push_back(std::move(*phrase));
        }
        // A category whose phrases were all left out is still kept, with an empty pool.
        categories.emplace_back(key, std::move(pool));
    }
    return categories;
}

} // namespace partida
