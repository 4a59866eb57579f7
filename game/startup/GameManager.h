#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/content/TextMap.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace partida {

template <typename T> class TypeBuilder;

// The application-wide state every screen reads: the interface language, its texts and the
// player colour palette. A scene component; OnCreate is its creation step and runs after
// TextManager's (it loads the phrases of the language) and before anything reads the state.
class GameManager final : public Component {
  public:
    using Palette = std::vector<Color>;

    GameManager() = default;
    explicit GameManager(Palette palette)
        : colorsList(std::make_shared<Palette>(std::move(palette))) {}

    static void Describe(TypeBuilder<GameManager>& type);

    // The palette as configured on this component.
    std::shared_ptr<Palette> colorsList = std::make_shared<Palette>();

    // The current language code; one of the five supported codes after OnCreate.
    static std::string& lang;
    // The player colour palette: the very list of the component's colorsList, shared.
    static std::shared_ptr<const Palette>& colors;

    // Wipes preferences of an earlier storage layout, publishes the palette, fixes the language.
    void OnCreate() override;

    // The stored language, or "en_US" when none or an unsupported one is stored (written back).
    static void CheckLanguage();
    static void SetLanguage(std::string_view language);
    // The user's choice: sends "SetLanguage_" + code, then sets it.
    static void ChangeLanguage(std::string_view language);

    // The text of `key` in the current language, loading the texts on first use; "***" when
    // the texts do not hold the key.
    static std::string GetLocalizedText(std::string_view key);
    static std::string GetLocalizedText(const TextMap& localizationDictionary,
                                        std::string_view key);
    static void LoadLocalizationTexts();

  private:
    static std::optional<TextMap>& textsDictionary;
};

} // namespace partida
