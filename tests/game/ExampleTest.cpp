/*
 * Looks up lists of example sentences by key and language, and counts log lines to see when the
 * file is read. A loaded file serves later lookups until the language changes or a key is not
 * found. The tests set the global language to the one they pass, before the lookup.
 */
#include "game/model/Example.h"

#include "GameTestSupport.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

using gametest::GameWorld;
using gametest::TempFolder;
using Texts = std::vector<std::string>;

TEST(Example, TheFileIsReadOncePerLanguage) {
    GameWorld world;
    GameManager::lang = "en_US";
    const Texts english{"Sam, hand out two sips.", "Alex, tell a joke."};
    EXPECT_EQ(Example::GetValues("examples_classic", "en_US"), english);
    EXPECT_EQ(Example::GetValues("examples_classic", "en_US"), english);
    // A key with an empty list counts as found, so it causes no further read and the count below
    // stays at 1.
    EXPECT_EQ(Example::GetValues("examples_quiet", "en_US"), Texts{}) << "empty, yet present";
    EXPECT_EQ(world.log.Count("loading examples"), 1);
    GameManager::lang = "es_ES";
    EXPECT_EQ(Example::GetValues("examples_classic", "es_ES"), Texts{"Sam, reparte dos tragos."});
    EXPECT_EQ(world.log.Count("loading examples"), 2);
}

// An absent key is not remembered: three lookups read the file three times. That costs time but is
// not logged as a problem.
TEST(Example, AKeyTheFileLacksReloadsOnEveryLookup) {
    GameWorld world;
    GameManager::lang = "en_US";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Example::GetValues("examples_none", "en_US"), Texts{});
    EXPECT_EQ(world.log.Count("loading examples"), 3);
    EXPECT_EQ(world.log.ProblemCount(), 0);
}

TEST(Example, BrokenFilesGiveEmptyListsWithALineNamingTheFile) {
    struct Case {
        std::optional<std::string> file;
        Texts values;
        std::string line;
    };
    const std::string path = "Texts/LocalizedExamples/fr_FR";
    // One entry of the wrong type voids the whole list: "a" is not returned from ["a", 1].
    const std::vector<Case> cases = {
        {std::nullopt, {}, "No se encontró el archivo JSON en la carpeta de recursos: " + path},
        {"{\"k\": [", {}, path + " is not valid JSON: "},
        {"[\"k\"]", {}, path + " is not an object of example lists"},
        {R"({"k": ["a", 1], "other": ["b"]})", {}, path + ": the examples of k are not"},
        {R"({"k": "a", "other": ["b"]})", {}, path + ": the examples of k are not"},
    };
    for (const Case& c : cases) {
        // Declared before the world that reads from it, so the folder is destroyed after that
        // world.
        TempFolder folder;
        if (c.file) folder.Write(path + ".json", *c.file);
        GameWorld world(HeadlessPlatform::Options::WithResources(folder.Path()));
        GameManager::lang = "fr_FR";
        EXPECT_EQ(Example::GetValues("k", "fr_FR"), c.values);
        // Exactly one problem per broken file; the check below compares just its beginning, as the
        // parser's message may follow.
        ASSERT_EQ(world.log.ProblemCount(), 1) << c.file.value_or("(none)");
        EXPECT_EQ(world.log.Lines().back().text.rfind(c.line, 0), 0u)
            << world.log.Lines().back().text;
    }
}

} // namespace
} // namespace partida
