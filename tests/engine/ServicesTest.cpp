/*
 * Checks three small services: seeded random numbers, analytics written as JSON lines, and app
 * services that answer through callbacks. The analytics tests send events to a file in the
 * temporary folder and look at the file or the log once the writer is destroyed. The app services
 * test steps a headless platform by one frame to have its callbacks run.
 */
#include "engine/core/HeadlessPlatform.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/desktop/JsonlAnalytics.h"
#include "engine/services/LocalAppServices.h"
#include "engine/services/RecordingAnalytics.h"

#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace partida {
namespace {

// The upper bound is exclusive: Range(1, 7) gives 1 to 6. Both generators must draw equally often,
// because each draw moves its generator on and the pairs are compared step by step.
TEST(Random, StaysInItsRangeAndRepeatsWithTheSameSeed) {
    Random a(42);
    Random b(42);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int value = a.Range(1, 7);
        EXPECT_EQ(value, b.Range(1, 7));
        seen.insert(value);
    }
    // A set keeps each value once, so equality shows both that nothing fell outside the range and
    // that all six values came up.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(a.Range(5, 5), 5) << "an empty range gives its lower bound";
    EXPECT_EQ(a.Range(-3, -2), -3);
}

TEST(JsonlAnalytics, WritesOneObjectPerLineOnceEnabled) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // file.
    const auto file = std::filesystem::temp_directory_path() /
                      ("partida-analytics-" + std::to_string(::getpid()) + ".jsonl");
    std::filesystem::remove(file);
    {
        // The inner scope destroys the writer before the file is read back, so the lines do not
        // have to be on disk any earlier.
        JsonlAnalytics analytics(file);
        analytics.Send("Dropped_before_enable");
        analytics.Enable();
        analytics.Send("SetLanguage_fr_FR");
        analytics.Send("ExitBoard_classic", {{"minutes", 1.5f}});
        analytics.Send("ExitMode_\"tod\"", {{"minutes", 0.1f}, {"phrases", 9.0f}});
    }
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // The event sent before Enable is missing. Numbers come out in short form, 9.0f as 9 and 0.1f
    // as 0.1, and quotes inside a name are escaped.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         R"({"name":"SetLanguage_fr_FR"})",
                         R"({"name":"ExitBoard_classic","params":{"minutes":1.5}})",
                         R"({"name":"ExitMode_\"tod\"","params":{"minutes":0.1,"phrases":9}})"}));
}

// A FIFO (or anything but a regular file) in the analytics file's place never holds the game:
// it is refused, once, with an error line.
TEST(JsonlAnalytics, AFifoInItsPlaceIsRefusedOnceAndNeverBlocks) {
    HeadlessPlatform platform(HeadlessPlatform::Options::WithResources(PARTIDA_SOURCE_DIR
                                                                       "/resources"));
    LogCapture capture(platform.Logs());
    const auto file = std::filesystem::temp_directory_path() /
                      ("partida-fifo-" + std::to_string(::getpid()) + ".jsonl");
    std::filesystem::remove(file);
    // Opening a FIFO for writing normally waits for a reader, and none ever comes here, so a plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    {
        JsonlAnalytics analytics(file);
        analytics.Enable();
        for (int i = 0; i < 20; ++i)
            analytics.Send("SetLanguage_en_US");
    }
    std::filesystem::remove(file);
    // Twenty events were sent, yet one problem is logged: the refusal is not repeated per event.
    EXPECT_EQ(capture.ProblemCount(), 1) << ::testing::PrintToString(capture.Texts());
    EXPECT_TRUE(capture.Texts().back().find("is not written") != std::string::npos);
}

TEST(LocalAppServices, ReportsItsOutcomeAtTheStartOfTheNextFrame) {
    HeadlessPlatform platform(
        HeadlessPlatform::Options::WithResources(PARTIDA_SOURCE_DIR "/resources"));
    LocalAppServices ok;
    LocalAppServices failing("no network");
    // The callbacks hold this list by reference, so it must live until the frame that runs them.
    std::vector<std::string> outcomes;
    ok.InitializeAsync("production", [&](const AppServices::Result& r) {
        outcomes.push_back(r.ok ? "ok" : r.error);
    });
    failing.InitializeAsync("production", [&](const AppServices::Result& r) {
        outcomes.push_back(r.ok ? "ok" : r.error);
    });
    // Neither callback runs inside InitializeAsync, so a caller can finish its own setup first.
    EXPECT_TRUE(outcomes.empty());
    platform.StepFrames(1);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"ok", "no network"})) << "in the order asked";
}

} // namespace
} // namespace partida
