/*
 * Tests animation playback on a loaded layout and the reading of clips from JSON. The playback
 * tests start a state on the element "Thing", step the harness's time and then look at transforms,
 * images and the calls that clip events made on a Probe component. The JSON test needs no scene:
 * it feeds AnimationClip::FromJson faulty values and compares the reported problems with what
 * remains of the clip.
 */
#include "engine/anim/AnimationPlayer.h"

#include "engine/testing/SceneHarness.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace partida {
namespace {

// Records the calls of animation events in the order they arrive. Its "Mark" operation takes the
// event's raw argument, so number and text arguments both end up as text in `marks`.
class Probe : public Component {
  public:
    static void Describe(TypeBuilder<Probe>& type) {
        type.Operation("Mark", std::function<void(Probe&, const Argument&)>(
                                   [](Probe& probe, const Argument& arg) {
                                       // A stream prints 1.5 as "1.5", the form the tests compare
                                       // with; std::to_string would give "1.500000".
                                       std::ostringstream text;
                                       if (arg.GetKind() == Argument::Kind::Number) {
                                           text << arg.AsNumber();
                                       } else {
                                           text << arg.AsText();
                                       }
                                       probe.marks.push_back(text.str());
                                   }));
    }
    std::vector<std::string> marks;
};

class AnimationPlayerTest : public ::testing::Test {
  protected:
    // The Probe type is registered through the harness's callback, so that the layout loaded
    // afterwards can carry a Probe on "Thing". The step lets the loaded scene run a frame before
    // the tests take hold of it.
    AnimationPlayerTest()
        : ui(HeadlessPlatform::Options::WithResources(PARTIDA_TEST_FIXTURES "/layouts"),
             [](ComponentRegistry& registry) { registry.Add<Probe>("Probe"); }) {
        ui.Load("Animated");
        ui.Step();
        player = ui.Get<AnimationPlayer>("Thing");
        probe = ui.Get<Probe>("Thing");
    }

    SceneHarness ui;
    AnimationPlayer* player = nullptr;
    Probe* probe = nullptr;
};

using Marks = std::vector<std::string>;

// Follows the Slide clip from its first step to its end. The marks are compared as a whole list at
// three points, so an event fired twice, late or out of order would show.
TEST_F(AnimationPlayerTest, AClipMovesItsTracksAndFiresEachEventOnce) {
    ASSERT_NE(player, nullptr);
    // Dot starts out shown so that the clip's hiding it in the first step can be seen.
    ui.Find("Thing/Dot")->SetActive(true);
    player->Play("Slide");
    ui.Step();
    EXPECT_EQ(probe->marks, Marks{"start"}) << "an event at 0 fires in the first step";
    EXPECT_FALSE(ui.Find("Thing/Dot")->ActiveSelf());
    // One step covers a thirtieth of the way to the final x of 100, about 3.33.
    EXPECT_NEAR(ui.Find("Thing")->Transform().anchoredPosition.x, 100.0f / 30.0f, 1e-3);

    ui.StepSeconds(0.25);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(probe->marks, (Marks{"start", "1.5"}));
    EXPECT_TRUE(ui.Find("Thing/Dot")->ActiveSelf()) << "active holds from its key";
    // Runs past the clip's end: the player stops by itself, and the animated values stay at their
    // last keys.
    ui.StepSeconds(0.5);
    EXPECT_EQ(probe->marks, (Marks{"start", "1.5", "end"}));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(ui.Find("Thing")->Transform().anchoredPosition, (Vec2{100, 0}));
    EXPECT_FLOAT_EQ(ui.Get<Image>("Thing/Bar")->FillAmount(), 1.0f);
    EXPECT_EQ(ui.Get<Image>("Thing/Bar")->GetColor(), (Color{1, 1, 1, 128.0f / 255.0f}));
}

TEST_F(AnimationPlayerTest, ATriggerPlaysItsStateAndALoopFiresEveryTurn) {
    // The state is checked right after the trigger, with no step between, so the trigger has to
    // take effect at once.
    player->SetTrigger("Wrong");
    EXPECT_EQ(player->CurrentState(), "Pulse");
    ui.StepSeconds(1.0);
    // Five copies of "beat": the clip's event fired five times in one second of looping, and the
    // player still runs.
    EXPECT_EQ(probe->marks, Marks(5, "beat"));
    EXPECT_TRUE(player->IsPlaying());
    ui.Find("Thing")->SetActive(false);
    EXPECT_FALSE(player->IsPlaying()) << "hiding stops the player";
}

TEST_F(AnimationPlayerTest, AnEventMayStartAnotherStateAndUnknownStatesAreReported) {
    // Chain's event starts Slide while Chain is being played. The single "start" mark shows that
    // Slide's opening event fired once and that its later ones are still to come.
    player->Play("Chain");
    ui.StepSeconds(0.2);
    EXPECT_EQ(player->CurrentState(), "Slide");
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(probe->marks, Marks{"start"});

    // An unknown name leaves the current state in place and is reported in the log.
    player->Play("Nope");
    EXPECT_EQ(player->CurrentState(), "Slide");
    EXPECT_TRUE(ui.Log().Contains("No animation state Nope on Thing"));
}

// What a clip should look like after reading: the exact problem texts in order, the numbers of
// tracks and events that were kept, and the resulting length.
struct ClipCase {
    std::vector<std::string> problems;
    std::size_t tracks;
    std::size_t events;
    float length;
};

TEST(AnimationClipValues, WhatDoesNotFitIsReportedAndLeftOutOrDefaulted) {
    // A valid track ending at 0.5. Placed after the faulty one, it shows that a bad track does not
    // take its neighbours along, and it accounts for the expected count of 1 and length of 0.5.
    const char* good = R"({"property": "alpha", "keys": [{"t": 0, "v": 0}, {"t": 0.5, "v": 1}]})";
    const auto withTrack = [&](const std::string& bad) {
        return R"({"tracks": [)" + bad + ", " + good + "]}";
    };
    // A clip without a usable "length" gets the time of its last kept key or event: 0.25 in the
    // second case, where "long" is refused, and 1 in the last, where just the fifth event stays.
    // One bad key drops its whole track, even if the other keys fit. A null "arg" is accepted.
    const std::vector<std::pair<std::string, ClipCase>> cases = {
        {R"({"loop": 1, "length": 2})", {{"\"loop\" is true or false"}, 0, 0, 2}},
        {R"({"length": "long", "events": [{"t": 0.25, "call": "Mark"}]})",
         {{"\"length\" is a number"}, 0, 1, 0.25f}},
        {R"({"tracks": {"property": "alpha"}, "events": 3})",
         {{"\"tracks\" is a list", "\"events\" is a list"}, 0, 0, 0}},
        {withTrack("5"), {{"tracks[0]: not an object; the track is left out"}, 1, 0, 0.5f}},
        {withTrack(R"({"property": 3, "keys": [{"t": 0, "v": 1}]})"),
         {{"tracks[0]: \"property\" is a text; the track is left out"}, 1, 0, 0.5f}},
        {withTrack(R"({"property": "spin", "keys": [{"t": 0, "v": 1}]})"),
         {{"tracks[0]: the property \"spin\" is unknown; the track is left out"}, 1, 0, 0.5f}},
        {withTrack(R"({"property": "alpha", "target": 1, "keys": [{"t": 0, "v": 1}]})"),
         {{"tracks[0]: \"target\" is a text; the track is left out"}, 1, 0, 0.5f}},
        {withTrack(R"({"property": "alpha", "keys": []})"),
         {{"tracks[0]: needs \"keys\"; the track is left out"}, 1, 0, 0.5f}},
        {withTrack(R"({"property": "scale", "keys": [{"t": 0, "v": 1}, {"t": "1", "v": 2}]})"),
         {{"tracks[0]: keys[1] needs \"t\" and a \"v\" that fits scale; the track is left out"},
          1,
          0,
          0.5f}},
        {withTrack(R"({"property": "alpha", "keys": [{"t": 0, "v": 1, "ease": 4}]})"),
         {{"tracks[0]: keys[0]: \"ease\" is not an ease's name; the track is left out"},
          1,
          0,
          0.5f}},
        {R"({"events": [{"t": "0", "call": "Mark"}, {"t": 0}, {"t": 0, "call": "Mark", "component": 2},
                         {"t": 0, "call": "Mark", "arg": [1]}, {"t": 1, "call": "Mark", "arg": null}]})",
         {{"events[0]: \"t\" is a number; the event is left out",
           "events[1]: needs \"t\" and \"call\"; the event is left out",
           "events[2]: \"component\" is a text; the event is left out",
           "events[3]: \"arg\" is null, a number, true or false or a text; the event is left out"},
          0,
          1,
          1}},
    };
    for (const auto& [json, expected] : cases) {
        // Adds the case's JSON to failure messages, since the cases share the same checks.
        SCOPED_TRACE(json);
        std::vector<std::string> problems;
        const auto clip = AnimationClip::FromJson(nlohmann::json::parse(json), problems);
        // Ends the test here on a null clip, which the checks below would dereference.
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(problems, expected.problems);
        EXPECT_EQ(clip->Tracks().size(), expected.tracks);
        EXPECT_EQ(clip->Events().size(), expected.events);
        EXPECT_FLOAT_EQ(clip->Length(), expected.length);
        // Holds for the case with "loop": 1 too, where the number is refused and the default
        // stays.
        EXPECT_FALSE(clip->Loops());
    }
    std::vector<std::string> problems;
    // A top level that is no object yields no clip at all, unlike the faults above, which cost
    // just the part concerned.
    EXPECT_EQ(AnimationClip::FromJson(nlohmann::json::parse("[1]"), problems), nullptr);
    EXPECT_EQ(problems, std::vector<std::string>{"a clip is an object"});
}

} // namespace
} // namespace partida
