/*
 * Looks up example texts by key in a map held in the shared GameState. GetValues reloads the map
 * through LoadExamples when the key is missing or the language asked for is not the loaded one.
 * LoadExamples reads the file synchronously and takes its language from GameManager::lang; the
 * argument of GetValues is only compared.
 */
#include "game/model/Example.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/resources/ResourceStore.h"
#include "game/content/JsonFile.h"
#include "game/startup/GameManager.h"
#include "game/startup/GameState.h"

namespace partida {

namespace {

std::optional<std::vector<std::string>> ReadTexts(const nlohmann::ordered_json& value) {
    if (!value.is_array()) return std::nullopt;
    std::vector<std::string> texts;
    texts.reserve(value.size());
    for (const auto& text : value) {
        // One element that is not a text refuses the whole list, so a key never gets part of its
        // examples.
        if (!text.is_string()) return std::nullopt;
        texts.push_back(text.get<std::string>());
    }
    return texts;
}

} // namespace

std::optional<std::string>& Example::lang = GameState::Shared().examplesLanguage;
std::unordered_map<std::string, std::vector<std::string>>& Example::examples =
    GameState::Shared().examples;

std::vector<std::string> Example::GetValues(std::string_view key, std::string_view language) {
    auto found = examples.find(std::string(key));
    // Before the first load `lang` holds no value and so differs from whatever language is asked
    // for.
    if (found == examples.end() || lang != language) {
        LoadExamples();
        // The reload cleared the map, which made the old iterator invalid, so the key is looked up
        // again.
        found = examples.find(std::string(key));
    }
    return found == examples.end() ? std::vector<std::string>{} : found->second;
}

void Example::LoadExamples() {
    Log::Info("loading examples");
    examples.clear();
    lang = GameManager::lang;
    const std::string path = "Texts/LocalizedExamples/" + *lang;
    const auto text = Platform::Current().Resources().LoadText(path);
    if (!text) {
        Log::Error("No se encontró el archivo JSON en la carpeta de recursos: " + path);
        return;
    }
    const auto document = JsonFile::Parse(*text, path);
    if (!document) return;
    if (!document->is_object()) {
        Log::Error(path + " is not an object of example lists");
        return;
    }
    for (const auto& [exampleKey, value] : document->items()) {
        auto texts = ReadTexts(value);
        if (!texts) {
            Log::Error(path + ": the examples of " + exampleKey + " are not a list of texts");
            // Only this key is skipped; the other lists of the file still load.
            continue;
        }
        examples.insert_or_assign(exampleKey, std::move(*texts));
    }
}

} // namespace partida
