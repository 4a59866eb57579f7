/*
 * Keeps the interface language, its texts and the palette in GameState's shared object and serves
 * text lookups from them. Creation publishes the palette, then settles the language from the
 * preferences. Each SetLanguage drops the loaded texts, so the next lookup by key alone reads the
 * file of the new language. The phrases are loaded at once instead, through TextManager, which
 * therefore has to be registered earlier.
 */
#include "game/startup/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/services/AnalyticsService.h"
#include "game/content/TextManager.h"
#include "game/content/TextsFile.h"
#include "game/model/StoredArrayCodec.h"
#include "game/startup/GameState.h"
#include "game/ui/Feedback.h"

#include <algorithm>
#include <array>

namespace partida {

namespace {

constexpr std::string_view kLanguageKey = "language";
constexpr std::string_view kDefaultLanguage = "en_US";
constexpr std::array<std::string_view, 5> kLanguages = {"es_ES", "en_US", "de_DE", "fr_FR",
                                                        "es_419"};
// Keys that only an earlier storage layout wrote.
constexpr std::array<std::string_view, 2> kEarlierLayoutKeys = {"NamesArray", "AvatarsArray"};

} // namespace

// These names are references into the shared GameState; its Reset assigns in place, so they stay
// valid and show the emptied values.
std::string& GameManager::lang = GameState::Shared().lang;
std::shared_ptr<const GameManager::Palette>& GameManager::colors = GameState::Shared().colors;
std::optional<TextMap>& GameManager::textsDictionary = GameState::Shared().texts;

void GameManager::Describe(TypeBuilder<GameManager>& type) {
    type.Custom(
        "colorsList",
        [](GameManager& manager, const nlohmann::json& json, BindContext& context) {
            return FieldCodec<Palette>::Read(json, *manager.colorsList, context);
        },
        [](const GameManager& original, GameManager& copy, const CopyMap&) {
            // The copy gets a list of its own; sharing the pointer would make a change to one
            // component's palette appear in the other.
            copy.colorsList = std::make_shared<Palette>(*original.colorsList);
        });
}

void GameManager::OnCreate() {
    // One non-empty array of the earlier layout is enough to clear the whole store. This comes
    // before CheckLanguage, so a language saved alongside is dropped too and the default is
    // chosen.
    for (const std::string_view key : kEarlierLayoutKeys) {
        if (StoredArrayCodec::GetStringArray(key).empty()) continue;
        Log::Info("Preferences of an earlier storage layout found under " + std::string(key) +
                  "; clearing every preference.");
        Platform::Current().Prefs().DeleteAll();
        break;
    }
    colors = colorsList;
    CheckLanguage();
    Feedback::ApplySound();
}

void GameManager::CheckLanguage() {
    const std::string stored = Platform::Current().Prefs().GetString(kLanguageKey);
    // The whole code has to match: "es_MX" is not in the list and gives "en_US", not "es_419".
    const bool supported =
        std::find(kLanguages.begin(), kLanguages.end(), stored) != kLanguages.end();
    SetLanguage(supported ? std::string_view(stored) : kDefaultLanguage);
}

void GameManager::SetLanguage(std::string_view language) {
    lang = std::string(language);
    Platform::Current().Prefs().SetString(kLanguageKey, lang);
    // Dropped ahead of the early return below, so texts of the former language are not served even
    // when no TextManager is registered.
    textsDictionary.reset();
    TextManager* phrases = TextManager::Instance();
    if (!phrases) {
        Log::Error("No TextManager is registered; the phrases of " + lang + " are not loaded.");
        return;
    }
    phrases->LoadPhrases(lang);
}

void GameManager::ChangeLanguage(std::string_view language) {
    Platform::Current().Analytics().Send("SetLanguage_" + std::string(language));
    SetLanguage(language);
}

std::string GameManager::GetLocalizedText(std::string_view key) {
    // A missing file leaves an empty map rather than none, so the dereference below still holds
    // and each lookup gives "***".
    if (!textsDictionary) LoadLocalizationTexts();
    return GetLocalizedText(*textsDictionary, key);
}

std::string GameManager::GetLocalizedText(const TextMap& localizationDictionary,
                                          std::string_view key) {
    const auto found = localizationDictionary.find(key);
    return found == localizationDictionary.end() ? "***" : found->second;
}

void GameManager::LoadLocalizationTexts() {
    // From here on the texts count as loaded, so a missing file is not looked for on every lookup.
    textsDictionary.emplace();
    const std::string path = "Texts/LocalizedTexts/" + lang;
    const auto text = Platform::Current().Resources().LoadText(path);
    if (!text) {
        Log::Error("Localization file " + lang + " not found!");
        return;
    }
    textsDictionary = TextsFile::Read(*text, path);
}

} // namespace partida
