#include "engine/anim/AnimationPlayer.h"

#include "engine/testing/SceneHarness.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>
#include <sstream>

namespace partida {
namespace {

class Probe : public Component {
  public:
    static void Describe(TypeBuilder<Probe>& type) {
        type.Operation("Mark", std::function<void(Probe&, const Argument&)>(
                                   [](Probe& probe, const Argument& arg) {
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

TEST_F(AnimationPlayerTest, AClipMovesItsTracksAndFiresEachEventOnce) {
    ASSERT_NE(player, nullptr);
    ui.Find("Thing/Dot")->SetActive(true);
    player->Play("Slide");
    ui.Step();
    EXPECT_EQ(probe->marks, Marks{"start"}) << "an event at 0 fires in the first step";
    EXPECT_FALSE(ui.Find("Thing/Dot")->ActiveSelf());
    EXPECT_NEAR(ui.Find("Thing")->Transform().anchoredPosition.x, 100.0f / 30.0f, 1e-3);

    ui.StepSeconds(0.25);
    EXPECT_EQ(probe->marks, (Marks{"start", "1.5"}));
    EXPECT_TRUE(ui.Find("Thing/Dot")->ActiveSelf()) << "active holds from its key";
    ui.StepSeconds(0.5);
    EXPECT_EQ(probe->marks, (Marks{"start", "1.5", "end"}));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(ui.Find("Thing")->Transform().anchoredPosition, (Vec2{100, 0}));
    EXPECT_FLOAT_EQ(ui.Get<Image>("Thing/Bar")->FillAmount(), 1.0f);
    EXPECT_EQ(ui.Get<Image>("Thing/Bar")->GetColor(), (Color{1, 1, 1, 128.0f / 255.0f}));
}

TEST_F(AnimationPlayerTest, ATriggerPlaysItsStateAndALoopFiresEveryTurn) {
    player->SetTrigger("Wrong");
    EXPECT_EQ(player->CurrentState(), "Pulse");
    ui.StepSeconds(1.0);
    EXPECT_EQ(probe->marks, Marks(5, "beat"));
    EXPECT_TRUE(player->IsPlaying());
    ui.Find("Thing")->SetActive(false);
    EXPECT_FALSE(player->IsPlaying()) << "hiding stops the player";
}

TEST_F(AnimationPlayerTest, AnEventMayStartAnotherStateAndUnknownStatesAreReported) {
    player->Play("Chain");
    ui.StepSeconds(0.2);
    EXPECT_EQ(player->CurrentState(), "Slide");
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(probe->marks, Marks{"start"});

    player->Play("Nope");
    EXPECT_EQ(player->CurrentState(), "Slide");
    EXPECT_TRUE(ui.Log().Contains("No animation state Nope on Thing"));
}

} // namespace
} // namespace partida
