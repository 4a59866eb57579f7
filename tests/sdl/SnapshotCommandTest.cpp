/*
 * Runs the snapshot command as a console would, with a list of arguments and an error text to
 * fill, and checks the files written and the arguments refused.
 */
#include "backends/sdl/SnapshotCommand.h"

#include "tests/sdl/TestLayout.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace partida {
namespace {

using Command = std::function<bool(const std::vector<std::string>&, std::string&)>;

TEST(SnapshotCommand, WritesTheFrameOnScreenAsPng) {
    const TestLayout layout(PARTIDA_TEST_FIXTURES);
    DrawList frame = layout.Build();
    const Command snapshot = SnapshotCommand(frame);
    const auto folder = std::filesystem::path("snapshots") / "command";
    // Removes earlier results, so the sizes compared below come from this run and the command has
    // to create the folder itself.
    std::filesystem::remove_all(folder);
    std::string error;
    ASSERT_TRUE(snapshot({(folder / "full.png").string()}, error)) << error;
    ASSERT_TRUE(snapshot({(folder / "small.png").string(), "450x800"}, error)) << error;
    EXPECT_GT(std::filesystem::file_size(folder / "full.png"),
              std::filesystem::file_size(folder / "small.png"));

    // In turn: no path, a wrong extension, an unreadable size, a size that is refused, and one
    // argument too many.
    for (const auto& bad : std::vector<std::vector<std::string>>{
             {}, {"out.jpg"}, {"out.png", "big"}, {"out.png", "10x10"}, {"a.png", "1x1", "x"}}) {
        error.clear();
        EXPECT_FALSE(snapshot(bad, error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(snapshot({"/proc/no/such/folder/out.png"}, error));
}

} // namespace
} // namespace partida
