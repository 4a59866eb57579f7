/*
 * Loads the avatar catalogue from a JSON resource and checks its order, its lookups and its log
 * lines. The load is run to its end in a test world, after which the static lookups answer from
 * the loaded catalogue. An index is a position in the file, so entries without a usable picture
 * must still take up their place.
 */
#include "game/model/Avatar.h"

#include "GameTestSupport.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

using gametest::FrameLog;
using gametest::GameWorld;
using gametest::TempFolder;
using Texts = std::vector<std::string>;

TEST(Avatar, LoadsThePicturesInFileOrderKeepingMissingOnesInPlace) {
    GameWorld world;
    FrameLog frames(world.platform);
    // The file's text, then one frame per picture, without a frame between entries.
    EXPECT_EQ(world.RunToEnd(Avatar::LoadAvatars()), 4);
    // The number after @ is the frame of the line: one frame for the file and three for the
    // pictures make 4.
    EXPECT_EQ(frames.lines, (Texts{"Loading avatars@0", "Avatars loaded successfully.@4"}));
    ASSERT_EQ(Avatar::GetAvatarCount(), 3);
    ASSERT_TRUE(Avatar::GetAvatarSprite(0));
    EXPECT_EQ(Avatar::GetAvatarSprite(0)->Name(), "fox");
    // The second picture is missing, so its place holds null and the owl stays at index 2. A
    // missing picture is not logged as a problem.
    EXPECT_EQ(Avatar::GetAvatarSprite(1), nullptr);
    EXPECT_EQ(Avatar::GetAvatar(2).sprite->Name(), "owl");
    EXPECT_EQ(world.log.ProblemCount(), 0);
}

TEST(Avatar, AnIndexOutsideTheCatalogueGivesNoPicture) {
    GameWorld world;
    world.RunToEnd(Avatar::LoadAvatars());
    // The valid indexes are 0 to 2, so -1 and 3 are the nearest ones outside on each side.
    for (const int idx : {-1, 3, 1000}) {
        world.log.Clear();
        EXPECT_EQ(Avatar::GetAvatarSprite(idx), nullptr);
        EXPECT_EQ(Avatar::GetAvatar(idx).sprite, nullptr);
        // Two lines, because each of the two lookups above logs its own.
        EXPECT_EQ(world.log.Count("No avatar at index " + std::to_string(idx) +
                                  "; the catalogue holds 3."),
                  2);
    }
}

TEST(Avatar, EveryKindOfFileLetsTheLoadFinish) {
    struct Case {
        // Without a value no file is written, which tests the missing resource.
        std::optional<std::string> file;
        int count;
        Texts lines;
    };
    const std::string path = "Parameters/AvatarsInfo";
    // The last case has four entries but two complaints about spriteName: the empty object keeps
    // its place silently, and the fourth entry is refused for its path.
    const std::vector<Case> cases = {
        {std::nullopt, 0, {"Loading avatars", "Failed to load avatars JSON file."}},
        {"[]", 0, {"Loading avatars", "Avatars loaded successfully."}},
        {"[{\"spriteName\": \"fox\"}", 0, {"Loading avatars", path + " is not valid JSON: "}},
        {"null", 0, {"Loading avatars", path + " is not a JSON array of avatars"}},
        {"{\"spriteName\": \"fox\"}",
         0,
         {"Loading avatars", path + " is not a JSON array of avatars"}},
        // Malformed entries keep their place, so the later indexes stay those of the file.
        {"[3, {\"spriteName\": 7}, {}, {\"spriteName\": \"../x\"}]",
         4,
         {"Loading avatars", path + ": avatar 0 is not an object with a text spriteName",
          path + ": avatar 1 is not an object with a text spriteName",
          "Resource path refused: Avatars/../x", "Avatars loaded successfully."}},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        if (c.file) folder.Write(path + ".json", *c.file);
        GameWorld world(HeadlessPlatform::Options::WithResources(folder.Path()));
        world.RunToEnd(Avatar::LoadAvatars());
        EXPECT_EQ(Avatar::GetAvatarCount(), c.count) << c.file.value_or("(none)");
        const Texts lines = world.log.Texts();
        // Stops here on a mismatch, since the loop below indexes both lists with the same counter.
        ASSERT_EQ(lines.size(), c.lines.size()) << c.file.value_or("(none)");
        // Finding the text at position 0 means the line starts with it, so details such as the
        // parser's own message may follow.
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].rfind(c.lines[i], 0), 0u) << lines[i];
    }
}

} // namespace
} // namespace partida
