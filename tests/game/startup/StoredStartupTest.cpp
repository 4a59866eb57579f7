/*
 * Checks what startup makes of a preference file on disk: data it must wipe, data it must reset
 * and data it must bring back. Most tests write a file, run a scene over its folder, and then look
 * at the game state or open the file again. Inner blocks end the life of one user of the file
 * before the next opens it, so each reads what was stored and not what another still holds in
 * memory. The last test starts the built program as a separate process and reads its log instead.
 */
#include "../SceneLaunch.h"
#include "engine/desktop/SqlitePreferenceStore.h"
#include "game/content/TextManager.h"
#include "game/model/StoredArrayCodec.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace partida {
namespace {

using gametest::SceneLaunch;
using gametest::TempFolder;
using Texts = std::vector<std::string>;

// The shipped resources with a chosen data folder; tests that pass the same folder twice get a
// second launch over the first one's data.
HeadlessPlatform::Options WithData(const std::filesystem::path& data) {
    auto options = gametest::ShippedContent();
    options.dataDir = data;
    return options;
}

// The roster stored here is consistent, one name with one avatar index, so losing it comes from
// the wipe and not from the mismatch reset tested below.
TEST(StoredStartup, AStoreOfTheEarlierLayoutIsWipedOnTheRealStore) {
    TempFolder data;
    {
        SqlitePreferenceStore store(data.Path() / "preferences.sqlite3");
        store.SetString("NamesArray", "AwM=|Ana");
        store.SetString("language", "de_DE");
        store.SetInt("CarouselShown", 1);
        store.SetString("PlayerNames", "AwM=|Ana");
        store.SetString("PlayerAvatarsIdx", "AQAAAAA=");
    }
    {
        // This block must end before the file is opened again, so that the scene and its store are
        // gone by then.
        SceneLaunch game(WithData(data.Path()));
        game.Launch();
        EXPECT_TRUE(game.Shown("Scene/LanguageScreen"));
        EXPECT_EQ(GameManager::lang, "en_US");
        EXPECT_TRUE(Player::GetPlayers().empty());
    }
    // The language key is back with the default value, while the other keys must be absent, not
    // just empty.
    SqlitePreferenceStore reopened(data.Path() / "preferences.sqlite3");
    EXPECT_EQ(reopened.GetString("language"), "en_US");
    for (const char* key : {"NamesArray", "CarouselShown", "PlayerNames", "PlayerAvatarsIdx"})
        EXPECT_FALSE(reopened.HasKey(key)) << key;
}

// Each case gets its own folder, so a reset in one cannot hide a failure in the next.
TEST(StoredStartup, MismatchedRosterArraysAreResetOnTheRealStore) {
    struct Case {
        std::optional<std::string> names;
        std::optional<std::string> avatars;
    };
    // A missing optional means that the key is not written at all, which differs from a key
    // holding an unreadable value. In each case the number of names and the number of indices
    // differ, for instance one name against no index.
    const std::vector<Case> cases = {
        {"AwMC|AnaBo", "AQAAAAA="}, // two names, one index
        {"AwM=|Ana", std::nullopt},
        {std::nullopt, "AQAAAAA="},
        {"AwM=|Ana", "broken"}, // a corrupt array reads as empty
    };
    for (const Case& c : cases) {
        TempFolder data;
        {
            SqlitePreferenceStore store(data.Path() / "preferences.sqlite3");
            if (c.names) store.SetString("PlayerNames", *c.names);
            if (c.avatars) store.SetString("PlayerAvatarsIdx", *c.avatars);
        }
        {
            SceneLaunch game(WithData(data.Path()));
            game.Launch();
            // Exactly one line per launch, even where both the names and the avatars are involved.
            EXPECT_EQ(game.ui.Log().Count(
                          "Player data is corrupted or mismatched. Resetting saved player data."),
                      1);
            EXPECT_TRUE(Player::GetPlayers().empty());
        }
        SqlitePreferenceStore reopened(data.Path() / "preferences.sqlite3");
        // The reset writes both keys as empty arrays and does not delete them. A key that the case
        // never stored must therefore exist afterwards too.
        EXPECT_EQ(reopened.GetString("PlayerNames"), "Aw==|");
        EXPECT_EQ(reopened.GetString("PlayerAvatarsIdx"), "AQ==");
    }
}

TEST(StoredStartup, TheRosterLanguageAndIntroMarkerComeBackOnTheNextLaunch) {
    TempFolder data;
    {
        SceneLaunch game(WithData(data.Path()));
        game.Launch();
        Player::AddPlayer(std::make_unique<Player>("Zoë", 2));
        // The bar also separates the parts of a stored array, as in the values above, so this name
        // fails to come back if reading splits at every bar. The name before it covers text
        // outside ASCII.
        Player::AddPlayer(std::make_unique<Player>("A|B", 0));
        Player::SavePlayers();
        GameManager::ChangeLanguage("es_ES");
        StoredArrayCodec::SetBool("CarouselShown", true);
    }
    // The second launch shares nothing with the first but the folder, since the first scene was
    // destroyed at the end of its block.
    SceneLaunch game(WithData(data.Path()));
    game.Launch();
    // With the language and the marker stored, startup goes to the menu; the wiped store above
    // leads to the language screen.
    EXPECT_TRUE(game.Shown("Scene/MainMenu"));
    EXPECT_EQ(GameManager::lang, "es_ES");
    ASSERT_EQ(Player::GetPlayers().size(), 2u);
    EXPECT_EQ(Player::GetPlayers()[0]->playerName, "Zoë");
    EXPECT_EQ(Player::GetPlayers()[0]->avatarIndex, 2);
    EXPECT_EQ(Player::GetPlayers()[1]->playerName, "A|B");
}

// The shipped content: every language's files load without a problem line.
TEST(StoredStartup, TheShippedContentLoadsInEveryLanguage) {
    SceneLaunch game;
    game.Launch();
    EXPECT_EQ(Avatar::GetAvatarCount(), 16);
    const std::vector<Level> levels = Level::GetLevels();
    EXPECT_EQ(levels.size(), 10u);
    // Drops what the launch logged, so the count at the end covers only the language changes and
    // lookups in the loop.
    game.ui.Log().Clear();
    for (const char* lang : {"es_ES", "en_US", "de_DE", "fr_FR", "es_419"}) {
        GameManager::SetLanguage(lang);
        for (const Level& level : levels) {
            EXPECT_TRUE(level.buttonSprite) << level.id;
            // The three stars are what a lookup gives for a key without a text.
            EXPECT_NE(GameManager::GetLocalizedText(level.titleKey), "***") << lang << level.id;
            EXPECT_FALSE(Example::GetValues(level.examplesKey, lang).empty()) << lang << level.id;
        }
        EXPECT_NE(TextManager::Instance()->GetPhraseFromCategoryBoard("truth", "classic", 0), "");
    }
    EXPECT_EQ(game.ui.Log().ProblemCount(), 0);
}

TEST(StoredStartup, TheProgramStartsTheSceneAndLogsTheLoadersInOrder) {
    TempFolder data;
    const auto log = data.Path() / "run.log";
    // The log lies beside the program's data folder, not in it. Only the error stream is
    // redirected, and that is where the log lines are expected.
    const std::string command = std::string(PARTIDA_PROGRAM) + " --headless --seconds 0 --seed 3" +
                                " --data-dir " + (data.Path() / "data").string() + " 2>" +
                                log.string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(log);
    Texts lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Keeps just the six loader lines, in the order printed. Other lines between them do no harm,
    // but a missing, repeated or swapped loader line changes the list.
    Texts loaders;
    for (const std::string& line : lines) {
        for (const char* expected :
             {"[info] Loading avatars", "[info] Avatars loaded successfully.",
              "[info] loading levels", "[info] Levels loaded.", "[info] Loading players",
              "[info] Players loaded successfully."}) {
            if (line == expected) loaders.push_back(line);
        }
    }
    // The players are loaded between the start and the end of the level loading, so "Levels
    // loaded." comes last.
    EXPECT_EQ(loaders, (Texts{"[info] Loading avatars", "[info] Avatars loaded successfully.",
                              "[info] loading levels", "[info] Loading players",
                              "[info] Players loaded successfully.", "[info] Levels loaded."}));
    ASSERT_FALSE(lines.empty());
    // Searching backwards from position 0 can only match at the start, so this is a prefix test;
    // the measured time after it may vary.
    EXPECT_EQ(lines.back().rfind("[info] Loaded in: ", 0), 0u) << lines.back();
    // Without a remote configuration address the version check may report its defaults.
    for (const std::string& line : lines) {
        if (line == "[error] No se pudo obtener la configuración remota. Usando valores "
                    "predeterminados.")
            continue;
        EXPECT_EQ(line.rfind("[info] ", 0), 0u) << line;
    }
}

} // namespace
} // namespace partida
