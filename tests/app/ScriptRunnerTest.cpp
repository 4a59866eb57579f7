/*
 * Runs small scripts through ScriptRunner against a headless scene and checks the repeat command:
 * its two stop conditions, nesting and error reports. The fixture's "tick" command counts its
 * calls in `ticks`, which tells the tests exactly how many script lines ran. Run returns 0 for a
 * script that succeeded and 1 for one that failed, with the reason in `errors`.
 */
#include "app/ScriptRunner.h"

#include "engine/testing/SceneHarness.h"
#include "engine/ui/Label.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace partida {
namespace {

// A scene with one hidden element, "Goal", that a "tick" command shows on its third call.
class ScriptRunnerTest : public ::testing::Test {
  protected:
    ScriptRunnerTest() : ui(HeadlessPlatform::Options{}), runner(ui.GetScene(), ui.Driver(), out) {
        Scene& scene = ui.GetScene();
        goal = &scene.Attach(scene.CreateDetached("Goal"), scene.Root());
        goal->SetActive(false);
        runner.AddCommand("tick", [this](const std::vector<std::string>&, std::string&) {
            if (++ticks == 3) goal->SetActive(true);
            return true;
        });
        ui.Step();
    }

    int Run(const std::string& script) { return runner.RunText(script, "test.script", errors); }

    // Members are built in declaration order, and the runner's constructor takes the scene, the
    // driver and `out`, so `ui` and `out` must stay above `runner`.
    SceneHarness ui;
    std::ostringstream out;
    std::ostringstream errors;
    ScriptRunner runner;
    Element* goal = nullptr;
    int ticks = 0;
};

// Round one ticks twice and the first line of round two makes the third tick, which shows Goal. A
// condition checked just at the end of a round would let a fourth tick through.
TEST_F(ScriptRunnerTest, RepeatUntilShownStopsBeforeTheNextLineOnceTheElementShows) {
    EXPECT_EQ(Run("repeat 10 until-shown Goal\n  tick\n  tick\nend\nexpect-shown Goal\n"), 0)
        << errors.str();
    EXPECT_EQ(ticks, 3) << "the fourth tick comes after Goal is shown";
}

TEST_F(ScriptRunnerTest, RepeatUntilTextWaitsForTheShownElementToHoldTheText) {
    auto& label = goal->AddComponent<Label>();
    // Writes the tick count into the label, so the text changes from round to round. Goal shows in
    // round three with "tick 3", which must not end the loop; round four brings "tick 4".
    runner.AddCommand("count", [&](const std::vector<std::string>&, std::string&) {
        label.SetText("tick " + std::to_string(ticks));
        return true;
    });
    EXPECT_EQ(Run("repeat 10 until-text Goal \"tick 4\"\n  tick\n  count\nend\n"), 0)
        << errors.str();
    EXPECT_EQ(ticks, 4) << "shown from the third tick, holding the text from the fourth";
}

TEST_F(ScriptRunnerTest, RepeatRunsItsBodyTheGivenNumberOfTimesAndNests) {
    EXPECT_EQ(Run("repeat 2\n  repeat 3\n    tick\n  end\n  # a comment\n  tick\nend\n"), 0)
        << errors.str();
    // Two outer rounds of three inner ticks plus one: 2 * (3 + 1) = 8. The comment line counts for
    // nothing.
    EXPECT_EQ(ticks, 8);
}

TEST_F(ScriptRunnerTest, RepeatFailuresNameTheirLine) {
    struct Case {
        const char* script;
        const char* error; // how the report starts
    };
    const Case cases[] = {
        {"repeat 2 until-shown Goal\n  wait 0\nend\n",
         "test.script:1: repeat 2 until-shown Goal: Goal not shown after 2 rounds\n"},
        {"tick\nrepeat 2\n  tick\n", "test.script:2: repeat 2: has no end\n"},
        {"\nend\n", "test.script:2: end: has no repeat to end\n"},
        {"repeat two\nend\n", "test.script:1: repeat two: needs a whole number of rounds\n"},
        {"repeat 0\nend\n", "test.script:1: repeat 0: needs a whole number of rounds\n"},
        {"repeat 2 until Goal\nend\n",
         "test.script:1: repeat 2 until Goal: reads repeat N [until-shown PATH | until-text PATH "
         "TEXT]\n"},
        {"repeat 2 until-text Goal\nend\n", "test.script:1: repeat 2 until-text Goal: reads "},
        {"repeat 2 until-shown Goal now\nend\n", "test.script:1: repeat 2 until-shown Goal now: "},
        {"repeat 4 until-text Goal \"tick 9\"\n  tick\nend\n",
         "test.script:1: repeat 4 until-text Goal \"tick 9\": Goal did not show \"tick 9\" after 4 "
         "rounds\n"},
        {"repeat 2\n  wait 0\n  click Missing\nend\n", "test.script:3: click Missing: "},
    };
    for (const Case& c : cases) {
        // Ticks and visibility carry over between runs, so they are reset to keep a case from
        // depending on the ones before it.
        errors.str("");
        ticks = 0;
        goal->SetActive(false);
        EXPECT_EQ(Run(c.script), 1) << c.script;
        // Compares just the start, since several expected texts stop before the full wording.
        EXPECT_THAT(errors.str(), ::testing::StartsWith(c.error));
    }
}

} // namespace
} // namespace partida
