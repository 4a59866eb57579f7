/*
 * Tests the command line parser and default data folder in process, then runs the built program as
 * a child process. The parser tests look at the returned fields and actions. The program test
 * judges by exit status and by the file left in its data folder.
 */
#include "app/CommandLine.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace partida {
namespace {

TEST(CommandLine, ParsesTheOptions) {
    const auto line = CommandLine::Parse(
        {"--headless", "--seconds", "2.5", "--seed", "7", "--data-dir", "/tmp/x"});
    EXPECT_EQ(line.action, CommandLine::Action::Run);
    EXPECT_TRUE(line.headless);
    EXPECT_DOUBLE_EQ(line.seconds, 2.5);
    EXPECT_EQ(line.seed, 7u);
    EXPECT_EQ(line.dataDir, "/tmp/x");

    EXPECT_EQ(CommandLine::Parse({"--version"}).action, CommandLine::Action::Version);
    EXPECT_EQ(CommandLine::Parse({"--help"}).action, CommandLine::Action::Help);
    // In order: a negative seed, an option whose value is missing, a value that is not a number,
    // and an unknown option.
    for (const auto& bad : std::vector<std::vector<std::string>>{
             {"--seed", "-1"}, {"--seconds"}, {"--seconds", "abc"}, {"--frobnicate"}}) {
        EXPECT_EQ(CommandLine::Parse(bad).action, CommandLine::Action::Error) << bad[0];
    }
}

// Checks the order of choice: XDG_DATA_HOME is used when set, and once it is removed the folder
// falls back to .local/share under HOME.
TEST(CommandLine, TheDataFolderFollowsXdg) {
    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(CommandLine::DefaultDataDir(), "/data/home/partida");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/ana", 1);
    EXPECT_EQ(CommandLine::DefaultDataDir(), "/home/ana/.local/share/partida");
}

TEST(Program, HeadlessRunExitsCleanlyOnAFreshDataFolder) {
    // The process id keeps test runs going on at the same time out of one another's folders; ids
    // get reused, so a leftover folder is removed first.
    const auto dir =
        std::filesystem::temp_directory_path() / ("partida-program-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // The log goes beside the data folder, not into it: the shell opens the redirection before the
    // program starts, when the folder does not exist yet.
    const std::string command = std::string(PARTIDA_PROGRAM) +
                                " --headless --seconds 1 --seed 3 --data-dir " + dir.string() +
                                " 2>" + (dir.string() + ".log");
    EXPECT_EQ(std::system(command.c_str()), 0);
    // Shows that the program created the folder given by --data-dir and stored its preferences
    // there.
    EXPECT_TRUE(std::filesystem::exists(dir / "preferences.sqlite3"));
}

} // namespace
} // namespace partida
