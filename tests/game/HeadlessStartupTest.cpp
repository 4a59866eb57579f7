/*
 * Runs the game's start-up frame by frame on a headless platform and judges it by the class-wide
 * state, the stored preferences and the log lines it leaves. Launch drives a start-up inside a
 * GameWorld, whose reset clears the class-wide state, so a roster or language seen in a later
 * world must have come from the store. Tests on a real store share one TempFolder between scopes:
 * the database is seeded or filled in one scope, and opened again after that scope has closed it.
 * The last test runs the built program as a process instead.
 */
#include "game/startup/HeadlessStartup.h"

#include "GameTestSupport.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/content/StyledText.h"
#include "game/model/StoredArrayCodec.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace partida {
namespace {

using gametest::FrameLog;
using gametest::GameWorld;
using gametest::TempFolder;
using Texts = std::vector<std::string>;

// Steps frames until the start-up is done; the frames it took.
int Launch(GameWorld& world, HeadlessStartup& startup) {
    // Start already runs the first loader's first step, before any frame is stepped: "Loading
    // avatars" is stamped with frame 0.
    startup.Start();
    int frames = 0;
    // The bound turns a start-up that never ends into a result of 1000 instead of a hang.
    while (!startup.Done() && frames < 1000) {
        world.platform.StepFrames(1);
        ++frames;
    }
    return frames;
}

// With a data folder the platform keeps its preferences in preferences.sqlite3 there, so they
// outlive the world.
HeadlessPlatform::Options WithData(const std::filesystem::path& resources,
                                   const std::filesystem::path& data) {
    auto options = HeadlessPlatform::Options::WithResources(resources);
    options.dataDir = data;
    return options;
}

// The avatars end on frame 4 and both other loaders start in that same frame. Two players need two
// more frames (4 + 2 = 6) and four levels nine (4 + 9 = 13), so the levels set the length of the
// launch.
TEST(HeadlessStartup, AvatarsLoadAloneThenLevelsAndPlayersSideBySide) {
    GameWorld world;
    StoredArrayCodec::SetStringArray("PlayerNames", Texts{"Ana", "Bo"});
    StoredArrayCodec::SetIntArray("PlayerAvatarsIdx", {0, 2});
    // The sink takes itself off the platform's logs when it goes, so it has to be declared after
    // the world.
    FrameLog frames(world.platform);
    HeadlessStartup startup;
    EXPECT_EQ(Launch(world, startup), 13);
    EXPECT_EQ(frames.lines, (Texts{
                                "Loading avatars@0",
                                "Avatars loaded successfully.@4",
                                "loading levels@4",
                                "Loading players@4",
                                "Players loaded successfully.@6",
                                "Levels loaded.@13",
                            }));
    EXPECT_EQ(GameManager::lang, "en_US");
    EXPECT_EQ(GameManager::colors->size(), HeadlessStartup::DefaultPalette().size());
    EXPECT_EQ(TextManager::Instance()->GetPhraseFromCategoryBoard("pairs", "couple", 1),
              "Only for couples");
    ASSERT_EQ(Player::GetPlayers().size(), 2u);
    EXPECT_EQ(Avatar::GetAvatarSprite(Player::GetPlayers()[1]->avatarIndex)->Name(), "owl");
}

// The stored roster is a matching pair, one name and one index, so an empty roster afterwards
// comes from the wipe and not from the mismatch reset.
TEST(HeadlessStartup, AStoreOfTheEarlierLayoutIsWipedOnTheRealStore) {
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
        GameWorld world(WithData(gametest::GameFixture(), data.Path()));
        HeadlessStartup startup;
        Launch(world, startup);
        EXPECT_EQ(GameManager::lang, "en_US");
        EXPECT_TRUE(Player::GetPlayers().empty());
        EXPECT_EQ(world.log.ProblemCount(), 0);
    }
    SqlitePreferenceStore reopened(data.Path() / "preferences.sqlite3");
    // The language key exists again after the wipe, now with the default instead of "de_DE"; the
    // other keys stay gone.
    EXPECT_EQ(reopened.GetString("language"), "en_US");
    for (const char* key : {"NamesArray", "CarouselShown", "PlayerNames", "PlayerAvatarsIdx"})
        EXPECT_FALSE(reopened.HasKey(key)) << key;
}

// A roster is restored only when both arrays hold the same number of entries. An absent value
// leaves its key unwritten, which counts as a mismatch when the other key is there.
TEST(HeadlessStartup, MismatchedRosterArraysAreResetOnTheRealStore) {
    struct Case {
        std::optional<std::string> names;
        std::optional<std::string> avatars;
    };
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
            GameWorld world(WithData(gametest::GameFixture(), data.Path()));
            HeadlessStartup startup;
            Launch(world, startup);
            EXPECT_EQ(world.log.Count(
                          "Player data is corrupted or mismatched. Resetting saved player data."),
                      1);
            EXPECT_TRUE(Player::GetPlayers().empty());
        }
        SqlitePreferenceStore reopened(data.Path() / "preferences.sqlite3");
        // Unlike the wipe, the reset keeps both keys and writes them even where only one was
        // stored before.
        EXPECT_EQ(reopened.GetString("PlayerNames"), "Aw==|");
        EXPECT_EQ(reopened.GetString("PlayerAvatarsIdx"), "AQ==");
    }
}

// The folder is declared outside both worlds, so the database is still there for the second launch
// and is removed last.
TEST(HeadlessStartup, TheRosterAndLanguageComeBackOnTheNextLaunch) {
    TempFolder data;
    {
        GameWorld world(WithData(gametest::GameFixture(), data.Path()));
        HeadlessStartup startup;
        Launch(world, startup);
        Player::AddPlayer(std::make_unique<Player>("Zoë", 2));
        // The stored text puts a "|" between its header and the names, so a name holding one shows
        // that reading does not split on it.
        Player::AddPlayer(std::make_unique<Player>("A|B", 0));
        // Adding a player does not store the roster; without this call the second launch would
        // find none.
        Player::SavePlayers();
        GameManager::ChangeLanguage("es_ES");
    }
    GameWorld world(WithData(gametest::GameFixture(), data.Path()));
    HeadlessStartup startup;
    Launch(world, startup);
    EXPECT_EQ(GameManager::lang, "es_ES");
    ASSERT_EQ(Player::GetPlayers().size(), 2u);
    EXPECT_EQ(Player::GetPlayers()[0]->playerName, "Zoë");
    EXPECT_EQ(Player::GetPlayers()[0]->avatarIndex, 2);
    EXPECT_EQ(Player::GetPlayers()[1]->playerName, "A|B");
    EXPECT_EQ(world.log.ProblemCount(), 0);
}

// The shipped content: every language's files load without a problem line.
TEST(HeadlessStartup, TheShippedContentLoadsInEveryLanguage) {
    GameWorld world(HeadlessPlatform::Options::WithResources(PARTIDA_SOURCE_DIR "/resources"));
    HeadlessStartup startup;
    Launch(world, startup);
    EXPECT_EQ(Avatar::GetAvatarCount(), 16);
    const std::vector<Level> levels = Level::GetLevels();
    EXPECT_EQ(levels.size(), 10u);
    for (const char* lang : {"es_ES", "en_US", "de_DE", "fr_FR", "es_419"}) {
        // Titles and phrases follow the current language, so it is switched before each pass,
        // while the examples take the language as an argument.
        GameManager::SetLanguage(lang);
        for (const Level& level : levels) {
            EXPECT_TRUE(level.buttonSprite) << level.id;
            EXPECT_NE(GameManager::GetLocalizedText(level.titleKey), "***") << lang << level.id;
            EXPECT_FALSE(Example::GetValues(level.examplesKey, lang).empty()) << lang << level.id;
        }
        EXPECT_NE(TextManager::Instance()->GetPhraseFromCategoryBoard("truth", "classic", 0), "");
    }
    // Problem lines pile up over the launch and all five languages, so one check at the end covers
    // them together.
    EXPECT_EQ(world.log.ProblemCount(), 0);
}

TEST(HeadlessStartup, TheProgramLogsTheLoadersLines) {
    TempFolder data;
    // The log lies beside the program's data folder, not in it, and receives the program's error
    // stream.
    const auto log = data.Path() / "run.log";
    const std::string command = std::string(PARTIDA_PROGRAM) + " --headless --seconds 0 --seed 3" +
                                " --data-dir " + (data.Path() / "data").string() + " 2>" +
                                log.string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(log);
    Texts lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Keeps just the loaders' lines, in the order the program wrote them; the order of the list
    // below has no effect.
    Texts loaders;
    for (const std::string& line : lines) {
        for (const char* expected :
             {"[info] Loading avatars", "[info] Avatars loaded successfully.",
              "[info] loading levels", "[info] Levels loaded.", "[info] Loading players",
              "[info] Players loaded successfully."}) {
            if (line == expected) loaders.push_back(line);
        }
    }
    // A new data folder holds no roster, so the players finish in their first step, ahead of the
    // levels.
    EXPECT_EQ(loaders, (Texts{"[info] Loading avatars", "[info] Avatars loaded successfully.",
                              "[info] loading levels", "[info] Loading players",
                              "[info] Players loaded successfully.", "[info] Levels loaded."}));
    // Without a remote configuration address the version check may report its defaults.
    for (const std::string& line : lines) {
        if (line == "[error] No se pudo obtener la configuración remota. Usando valores "
                    "predeterminados.")
            continue;
        // Finding the prefix at position 0 means the line starts with it, so any other warning or
        // error fails here.
        EXPECT_EQ(line.rfind("[info] ", 0), 0u) << line;
    }
}

} // namespace
} // namespace partida
