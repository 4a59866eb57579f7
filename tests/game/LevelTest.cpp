/*
 * Checks how the level catalogue is loaded from its JSON file: the frames it takes, how entries
 * become Level objects, and what is logged for bad input. A GameWorld supplies the resources and
 * clears the catalogue, RunToEnd drives the loading task, and Level::GetLevels then shows the
 * result. The clearing matters because a filled catalogue is not loaded again.
 */
#include "game/model/Level.h"

#include "GameTestSupport.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

using gametest::FrameLog;
using gametest::GameWorld;
using gametest::TempFolder;
using Texts = std::vector<std::string>;

// Keeps the catalogue's order, so comparisons check the order as well as the content.
Texts Ids(const std::vector<Level>& levels) {
    Texts ids;
    for (const Level& level : levels)
        ids.push_back(level.id);
    return ids;
}

// With the fixture's four levels that makes 1 + 4 * 2 = 9 frames. The level without a picture
// takes its two frames as well and logs no problem.
TEST(Level, LoadsOneLevelPerFrameAfterItsPicture) {
    GameWorld world;
    FrameLog frames(world.platform);
    // The text on frame 1, then per level a picture frame and a frame's wait.
    EXPECT_EQ(world.RunToEnd(Level::LoadLevels()), 9);
    EXPECT_EQ(frames.lines, (Texts{"loading levels@0", "Levels loaded.@9"}));
    const std::vector<Level> levels = Level::GetLevels();
    EXPECT_EQ(Ids(levels), (Texts{"classic", "truths", "dares", "plain"}));
    EXPECT_EQ(world.log.ProblemCount(), 0);
}

// A type may be written as a number or as a member's name, and an absent one means BOARD. Absent
// texts stay empty and an absent colour is white.
TEST(Level, EntriesAreMappedByMemberName) {
    GameWorld world;
    world.RunToEnd(Level::LoadLevels());
    const std::vector<Level> levels = Level::GetLevels();
    ASSERT_EQ(levels.size(), 4u);
    const Level& classic = levels[0];
    EXPECT_EQ(classic.type, LevelType::BOARD);
    EXPECT_EQ(classic.titleKey, "level_classic_title");
    EXPECT_EQ(classic.infoKey, "level_classic_info");
    EXPECT_EQ(classic.examplesKey, "examples_classic");
    EXPECT_EQ(classic.popupColor, (Color{1, 0, 0, 1}));
    // The alpha is a byte scaled to the range 0 to 1: 128 / 255 is about 0.502.
    EXPECT_EQ(classic.gradientColor, (Color{0, 1, 0, 128 / 255.0f}));
    ASSERT_TRUE(classic.buttonSprite);
    EXPECT_EQ(classic.buttonSprite->Name(), "classic");
    EXPECT_EQ(levels[1].type, LevelType::MODE) << "type 1";
    EXPECT_EQ(levels[2].type, LevelType::MODE) << "type \"MODE\"";
    EXPECT_EQ(levels[2].buttonSprite, nullptr) << "a missing picture leaves none";
    EXPECT_EQ(levels[3].type, LevelType::BOARD) << "no type";
    EXPECT_EQ(levels[3].titleKey, "");
    EXPECT_EQ(levels[3].popupColor, Color::White()) << "no colour text";
}

TEST(Level, TheCatalogueLoadsOnceAndListsAreCopies) {
    GameWorld world;
    world.RunToEnd(Level::LoadLevels());
    // Drops the first load's lines, so the check below sees what the second load writes, which is
    // nothing, not even its opening line.
    world.log.Clear();
    EXPECT_EQ(world.RunToEnd(Level::LoadLevels()), 0);
    EXPECT_TRUE(world.log.Texts().empty());
    std::vector<Level> first = Level::GetLevels();
    first.clear();
    EXPECT_EQ(Ids(Level::GetLevels()), (Texts{"classic", "truths", "dares", "plain"}));
}

TEST(Level, EveryKindOfFileLetsTheLoadFinish) {
    struct Case {
        std::optional<std::string> file;
        Texts ids;
        // Beginnings of the expected log lines, in order; a parser's own message may follow.
        Texts lines;
    };
    const std::string path = "Parameters/LevelsInfo";
    // Only a file that is a JSON array ends with "Levels loaded.", even an empty one. In the last
    // case, entries 0 to 3 fall to an unknown type number, a type name in the wrong letter case,
    // an id that is no string and an entry that is no object. A colour that can't be read does not
    // cost the level its place and logs nothing.
    const std::vector<Case> cases = {
        {std::nullopt, {}, {"loading levels", "Failed to load levels JSON file."}},
        {"[]", {}, {"loading levels", "Levels loaded."}},
        {"[{\"id\": \"a\"},", {}, {"loading levels", path + " is not valid JSON: "}},
        {"null", {}, {"loading levels", path + " is not a JSON array of levels"}},
        {R"([{"id": "a", "type": 2}, {"id": "b", "type": "board"}, {"id": 3}, [],
             {"id": "c", "popupColor": "red"}, {"id": "c", "type": 1}, {"id": "d"}])",
         {"c", "d"},
         {"loading levels", path + ": level 0 is not a level object",
          path + ": level 1 is not a level object", path + ": level 2 is not a level object",
          path + ": level 3 is not a level object", path + ": level c is listed again",
          "Levels loaded."}},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        if (c.file) folder.Write(path + ".json", *c.file);
        GameWorld world(HeadlessPlatform::Options::WithResources(folder.Path()));
        world.RunToEnd(Level::LoadLevels());
        EXPECT_EQ(Ids(Level::GetLevels()), c.ids) << c.file.value_or("(none)");
        const Texts lines = world.log.Texts();
        // Must stop the test on a difference, since the loop below indexes both lists.
        ASSERT_EQ(lines.size(), c.lines.size()) << c.file.value_or("(none)");
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].rfind(c.lines[i], 0), 0u) << lines[i];
    }
}

} // namespace
} // namespace partida
