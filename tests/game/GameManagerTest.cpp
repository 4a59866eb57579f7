/*
 * Checks how the game picks, stores and changes its language, and how localized texts and phrases
 * follow it. The language, the palette and the texts are reached through static members of
 * GameManager, so tests set the language themselves before relying on it. Several tests count log
 * lines or events, because a cached text and a freshly read one look alike.
 */
#include "game/startup/GameManager.h"

#include "GameTestSupport.h"
#include "game/content/StyledText.h"
#include "game/content/TextManager.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

using gametest::GameWorld;
using gametest::TempFolder;

const GameManager::Palette kPalette = {Color::Black(), Color::White()};

// The world is declared first, because the preferences and the phrases below are references into
// it. Tests that need the manager running call Create themselves, after storing any preferences it
// should find.
class GameManagerTest : public ::testing::Test {
  protected:
    void Create() {
        // Registered before OnCreate, which loads the phrases and so needs the text manager in
        // place.
        phrases.Register();
        game.OnCreate();
    }
    GameWorld world;
    PreferenceStore& prefs = world.platform.Prefs();
    TextManager& phrases = world.Add<TextManager>();
    GameManager game{kPalette};
};

TEST_F(GameManagerTest, TheStoredLanguageIsKeptOnlyWhenSupportedExactly) {
    // A supported name has to match to the letter. Different case, a hyphen for the underscore or
    // a trailing space all fall back to en_US.
    const std::vector<std::pair<std::optional<std::string>, std::string>> cases = {
        {std::nullopt, "en_US"}, {"es_419", "es_419"}, {"de_DE", "de_DE"}, {"it_IT", "en_US"},
        {"ES_es", "en_US"},      {"es-ES", "en_US"},   {"", "en_US"},      {"fr_FR ", "en_US"},
    };
    for (const auto& [stored, expected] : cases) {
        // CheckLanguage writes its choice back, so without this the next case would find the
        // language of the one before.
        prefs.DeleteAll();
        if (stored) prefs.SetString("language", *stored);
        GameManager::CheckLanguage();
        EXPECT_EQ(GameManager::lang, expected) << stored.value_or("(none)");
        EXPECT_EQ(prefs.GetString("language"), expected) << "written back";
    }
}

TEST_F(GameManagerTest, CreationPublishesTheSharedPaletteAndLoadsThePhrases) {
    prefs.SetString("language", "es_ES");
    Create();
    // Compares the pointers, so an equal copy would fail. The colour added below therefore shows
    // through the static member as well: 2 + 1 = 3.
    EXPECT_EQ(GameManager::colors, game.colorsList) << "the very list, not a copy";
    game.colorsList->push_back(Color::Clear());
    EXPECT_EQ(GameManager::colors->size(), 3u);
    EXPECT_EQ(GameManager::lang, "es_ES");
    EXPECT_EQ(phrases.GetPhraseFromCategoryBoard("truth", "classic", 0), "Una verdad clásica");
    EXPECT_EQ(world.log.ProblemCount(), 0);
}

TEST_F(GameManagerTest, ChangeLanguageAlwaysReportsAndReloadsThePhrasesWhereTheyWere) {
    Create();
    auto& events = world.Events();
    // Two mode draws leave only the "couple" phrase of "truth" in its pool.
    phrases.GetPhraseFromCategoryMode("truth", "");
    phrases.GetPhraseFromCategoryMode("truth", "");
    // Changing to the current language is not skipped: each call reports its event and reloads the
    // phrases.
    GameManager::ChangeLanguage("en_US");
    GameManager::ChangeLanguage("en_US");
    EXPECT_EQ(events.Count("SetLanguage_en_US"), 2) << "also for the current language";
    // Had the reload filled the pool again, this draw would find a phrase at once and no reset
    // would be reported.
    phrases.GetPhraseFromCategoryMode("truth", "");
    EXPECT_EQ(events.Count("ModeReset_truth"), 1)
        << "the reloaded pool goes on where it was, so this draw refills it";

    // A file for de_DE is missing, yet the change goes through: the language is stored, its texts
    // are found and phrases can still be drawn.
    GameManager::ChangeLanguage("de_DE");
    EXPECT_EQ(GameManager::lang, "de_DE");
    EXPECT_EQ(prefs.GetString("language"), "de_DE");
    EXPECT_EQ(GameManager::GetLocalizedText("truth"), "Wahrheit");
    EXPECT_EQ(world.log.Count("Localization file de_DE not found!"), 1);
    EXPECT_NE(phrases.GetPhraseFromCategoryMode("truth", ""), "") << "earlier phrases stay";
}

TEST_F(GameManagerTest, TextsLoadOncePerLanguageAndMissingKeysGiveStars) {
    TempFolder folder;
    folder.Write("Texts/LocalizedTexts/en_US.json", R"({"a": "first"})");
    // A second world over the folder, so that the lookups below read the files written here and
    // not the fixture's.
    GameWorld local(HeadlessPlatform::Options::WithResources(folder.Path()));
    GameManager::SetLanguage("en_US");
    EXPECT_EQ(GameManager::GetLocalizedText("a"), "first");
    // Changing the file under a loaded language shows whether a lookup reads it again.
    folder.Write("Texts/LocalizedTexts/en_US.json", R"({"a": "second"})");
    EXPECT_EQ(GameManager::GetLocalizedText("a"), "first") << "read once";
    EXPECT_EQ(GameManager::GetLocalizedText("b"), "***");
    EXPECT_EQ(GameManager::GetLocalizedText(""), "***");
    // Setting the same language again is enough to drop the loaded texts, so the next lookup reads
    // the changed file.
    GameManager::SetLanguage("en_US");
    EXPECT_EQ(GameManager::GetLocalizedText("a"), "second") << "dropped by SetLanguage";
}

TEST_F(GameManagerTest, BrokenTextFilesGiveStarsEverywhere) {
    TempFolder folder;
    folder.Write("Texts/LocalizedTexts/en_US.json", R"(["a", "first"])");
    folder.Write("Texts/LocalizedTexts/de_DE.json", R"({"a": "erste",)");
    // A value of the wrong type costs just its own key: a gives stars while b is still found.
    folder.Write("Texts/LocalizedTexts/fr_FR.json", R"({"a": 1, "b": "deux"})");
    GameWorld local(HeadlessPlatform::Options::WithResources(folder.Path()));
    struct Case {
        const char* lang;
        const char* textOfA;
        const char* textOfB;
        std::vector<std::string> lines;
    };
    // No file is written for es_ES, which makes it the case of the missing file.
    const std::vector<Case> cases = {
        {"en_US", "***", "***", {}}, // a root that is not an object is silent
        {"es_ES", "***", "***", {"Localization file es_ES not found!"}},
        {"de_DE", "***", "***", {"Texts/LocalizedTexts/de_DE is not valid JSON: "}},
        {"fr_FR", "***", "deux", {"Texts/LocalizedTexts/fr_FR: the text of a is not a string"}},
    };
    for (const Case& c : cases) {
        GameManager::SetLanguage(c.lang);
        // Cleared after the language is set, so the lines counted are those of the lookups.
        local.log.Clear();
        // Six lookups per language, with at most one line expected: a failed load is remembered
        // just like a good one.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(GameManager::GetLocalizedText("a"), c.textOfA) << c.lang;
            EXPECT_EQ(GameManager::GetLocalizedText("b"), c.textOfB) << c.lang;
        }
        const auto lines = local.log.Texts();
        // Equal sizes are required before the loop, which indexes both lists. It compares
        // beginnings, since the parser's message may follow.
        ASSERT_EQ(lines.size(), c.lines.size()) << c.lang << ": once per language, not per lookup";
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].rfind(c.lines[i], 0), 0u) << lines[i];
    }
}

TEST_F(GameManagerTest, StylesChangeCaseWithoutChangingLength) {
    struct Case {
        std::string text;
        TextStyle style;
        std::string shown;
    };
    // FIRST_UPPER also lowers the rest, as in "éCOLE" to "École". The sharp s stays one letter
    // instead of becoming SS, and the stars of a missing text pass through unchanged.
    const std::vector<Case> cases = {
        {"hELLO wORLD", TextStyle::FIRST_UPPER, "Hello world"},
        {"hELLO wORLD", TextStyle::UPPERCASE, "HELLO WORLD"},
        {"hELLO wORLD", TextStyle::LOWERCASE, "hello world"},
        {"hELLO wORLD", TextStyle::DONT_MODIFY, "hELLO wORLD"},
        {"Straße", TextStyle::UPPERCASE, "STRAßE"},
        {"éCOLE", TextStyle::FIRST_UPPER, "École"},
        {"", TextStyle::FIRST_UPPER, ""},
        {"***", TextStyle::UPPERCASE, "***"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StyledText::Apply(c.text, c.style), c.shown) << c.text;
}

} // namespace
} // namespace partida
