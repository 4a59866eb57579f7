/*
 * Runs the built program on script files through the shell and judges it from outside, by its exit
 * code, its output and its error stream. RunScript gives each run a temporary folder, reads both
 * streams back from it and removes it. One script must pass and print the element tree; the other
 * must stop at its first failed expectation.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace partida {
namespace {

struct ScriptRun {
    int exitCode;
    std::string out;
    std::string err;
};

std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The program on the demo layout, with a data folder of its own.
ScriptRun RunScript(const char* script) {
    // The process id and the script name keep test processes running side by side out of each
    // other's folders.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("partida-script-" + std::to_string(::getpid()) + "-" + script);
    // A folder left by an aborted run with the same id would bring old preferences into this one.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string command =
        std::string(PARTIDA_PROGRAM) + " --headless --data-dir " + dir.string() +
        " --resources " PARTIDA_SOURCE_DIR "/resources --script " PARTIDA_TEST_FIXTURES
        "/layouts/" +
        script + " >" + (dir / "out").string() + " 2>" + (dir / "err").string();
    const int status = std::system(command.c_str());
    // The exit status means something only after a normal exit; a run ended by a signal becomes
    // -1, which neither test accepts. Both streams are read here, before the folder is removed.
    ScriptRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(dir / "out"),
                  Slurp(dir / "err")};
    std::filesystem::remove_all(dir);
    return run;
}

TEST(DemoScript, TheDemoLayoutWorksThroughEveryComponentAndDumpsItsTree) {
    const ScriptRun run = RunScript("demo.script");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The game's scene runs beside the demo; its version check, with no address to fetch
    // from, reports its defaults.
    std::string err = run.err;
    const std::string remoteDefaults =
        "[error] No se pudo obtener la configuración remota. Usando valores predeterminados.\n";
    // Removes one occurrence at most, so a second report of the same error still fails the check
    // below.
    if (const auto at = err.find(remoteDefaults); at != std::string::npos)
        err.erase(at, remoteDefaults.size());
    EXPECT_EQ(err.find("[error]"), std::string::npos) << run.err;
    // Each entry is searched for as a part of the output. Those ending in a line break also fix
    // the end of the line, including the rectangle; the others leave it open.
    for (const char* line : {
             "Demo/Status  [Label]  \"Name entered\"  (60, 660, 960, 70)\n",
             "Demo/Name  [Image,InputField]  \"An\"",
             "Demo/List/Viewport/Content/Row[5]/Caption  [Label]  \"Row 6 · the last\"",
             "Demo/Pages/Panel/Page2  [Image]  (120, 1330, 840, 360)\n",
         }) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    }
    EXPECT_EQ(run.out.find("Demo/Popup"), std::string::npos) << "a hidden element is not dumped";
}

TEST(DemoScript, TheFirstFailedExpectationEndsTheRunWithItsLine) {
    const ScriptRun run = RunScript("failing.script");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(
                  "failing.script:4: expect-text Demo/Status \"Still nothing\": expected \"Still "
                  "nothing\", got \"Pressed!\""),
              std::string::npos)
        << run.err;
}

} // namespace
} // namespace partida
