/*
 * Loads texts and pictures from a small fixture folder through a headless platform's
 * ResourceStore. The checks cover lookup without an extension, folder order, refused paths and a
 * load that finishes on a later frame, and the log tells an ordinary miss from a refusal.
 */
#include "engine/resources/ResourceStore.h"

#include "engine/core/HeadlessPlatform.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

class ResourceStoreTest : public ::testing::Test {
  protected:
    // The platform must stay declared first, because the two members below are initialised from
    // it.
    HeadlessPlatform platform{
        HeadlessPlatform::Options::WithResources(PARTIDA_TEST_FIXTURES "/store")};
    LogCapture capture{platform.Logs()};
    ResourceStore& store = platform.Resources();
};

TEST_F(ResourceStoreTest, LoadsTextsAndPicturesByPathWithoutExtension) {
    EXPECT_EQ(store.LoadText("Texts/hello"),
              std::optional<std::string>("{\"greeting\": \"hola\"}\n"));
    EXPECT_EQ(store.LoadText("Texts/missing"), std::nullopt);

    const PicturePtr face = store.LoadPicture("Faces/2");
    ASSERT_TRUE(face);
    EXPECT_EQ(face->Name(), "2");
    EXPECT_EQ(face->FileFormat(), Picture::Format::Svg);
    EXPECT_FLOAT_EQ(face->Width(), 64.0f);
    EXPECT_FLOAT_EQ(face->Height(), 32.0f);
    EXPECT_EQ(store.LoadPicture("Faces/2"), face) << "kept for the run";
    EXPECT_EQ(store.LoadPicture("Faces/3"), nullptr);
    // The missing text and picture above were ordinary answers and left no problem in the log.
    EXPECT_EQ(capture.ProblemCount(), 0);
}

TEST_F(ResourceStoreTest, AFolderComesInNaturalNameOrder) {
    std::vector<std::string> names;
    for (const PicturePtr& picture : store.LoadAllPictures("Faces"))
        names.push_back(picture->Name());
    // Plain text order would put "10" between "1" and "2".
    EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "7", "10"}));
    EXPECT_TRUE(store.LoadAllPictures("Nowhere").empty());
}

TEST_F(ResourceStoreTest, PathsLeavingTheRootAreRefused) {
    // The second path leads out of the root and back to a file that exists, and is refused all the
    // same. In the third, the first ".." returns to the root and the next one leaves it.
    for (const char* path : {"/etc/passwd", "../store/Texts/hello", "Texts/../../x", ""}) {
        capture.Clear();
        EXPECT_EQ(store.LoadText(path), std::nullopt) << path;
        EXPECT_EQ(capture.Count(std::string("Resource path refused: ") + path), 1) << path;
    }
}

TEST_F(ResourceStoreTest, AnAsynchronousLoadCompletesOnALaterFrame) {
    std::optional<std::string> text;
    std::uint64_t completedOn = 0;
    // The coroutine reaches its captures through this lambda object, so the lambda must live until
    // the task has ended.
    auto load = [&]() -> Task {
        text = co_await store.LoadTextAsync("Texts/hello");
        completedOn = platform.Tasks().FrameIndex();
    };
    platform.Tasks().Start(load());
    EXPECT_FALSE(text);
    platform.StepFrames(1);
    ASSERT_TRUE(text);
    EXPECT_EQ(completedOn, 1u);
}

TEST(NaturalOrder, DigitRunsCompareByValue) {
    EXPECT_TRUE(ResourceStore::NaturalLess("2", "10"));
    EXPECT_TRUE(ResourceStore::NaturalLess("avatar9", "avatar10"));
    EXPECT_TRUE(ResourceStore::NaturalLess("a", "b"));
    // Equal names must compare false both ways, as sorting requires of a less-than.
    EXPECT_FALSE(ResourceStore::NaturalLess("10", "10"));
    EXPECT_TRUE(ResourceStore::NaturalLess("face", "face1"));
}

} // namespace
} // namespace partida
