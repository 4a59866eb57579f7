/*
 * Checks when the age question comes between the Play button and a level. The fixture launches the
 * shipped scene, turns the stored answer back to 0 and opens the selector; Play and Tap then walk
 * through the information popup and the question. What the tests compare is which screens are
 * shown, the stored answer and the count of OpenLevel events.
 */
#include "engine/prefs/PreferenceStore.h"
#include "game/board/BoardController.h"
#include "game/menus/AgeCheckPopup.h"
#include "game/selector/SelectorLaunch.h"

#include <gtest/gtest.h>

namespace partida::selectortest {
namespace {

using L = SelectorLaunch;

constexpr const char* kAgeCheck = "Scene/AgeCheck";

// The selector on a store where the group has not said yes yet.
class AgeCheckTest : public ::testing::Test {
  protected:
    // The launch has already finished when this body runs, since members are constructed first.
    // SelectorLaunch stores a yes for its other users, so the answer must be set to 0 here.
    AgeCheckTest() {
        Prefs().SetInt(AgeCheckPopup::kAnswerKey, 0);
        game.OpenSelector();
    }
    PreferenceStore& Prefs() { return Platform::Current().Prefs(); }
    // The fallback of -1 tells a missing key from a stored 0.
    int StoredAnswer() { return Prefs().GetInt(AgeCheckPopup::kAnswerKey, -1); }
    // A failed ASSERT inside this helper or Tap leaves only the helper; the test itself goes on.
    void Play(std::string_view list, std::string_view id) {
        game.OpenInfo(list, id);
        ASSERT_TRUE(game.ui.Click("Scene/LevelInfo/Panel/Play"));
        game.ui.StepSeconds(0.5);
    }
    void Tap(const char* button) {
        ASSERT_TRUE(game.ui.Click(std::string(kAgeCheck) + "/Panel/" + button));
        game.ui.StepSeconds(0.5);
    }
    SelectorLaunch game;
};

TEST_F(AgeCheckTest, NoKeepsTheLevelClosedAndAsksAgainNextTime) {
    Play(L::kBoards, "hot");
    EXPECT_TRUE(game.Shown(kAgeCheck));
    EXPECT_EQ(game.ui.TextOf("Scene/AgeCheck/Panel/Yes/Label"), "YES, ALL OF US");
    EXPECT_EQ(game.Events().Count("OpenLevel_hot"), 0);

    Tap("No");
    EXPECT_FALSE(game.Shown(kAgeCheck));
    EXPECT_FALSE(game.Shown(L::kInfo));
    EXPECT_TRUE(game.Shown(L::kSelector));
    EXPECT_FALSE(game.Shown("Scene/Board"));
    EXPECT_EQ(StoredAnswer(), 0);

    Play(L::kBoards, "couple");
    EXPECT_TRUE(game.Shown(kAgeCheck)) << "a no is asked again";
    EXPECT_EQ(game.Problems(), "");
}

TEST_F(AgeCheckTest, YesOpensTheLevelAndIsNeverAskedAgain) {
    Play(L::kBoards, "couple");
    Tap("Yes");
    EXPECT_EQ(StoredAnswer(), 1);
    EXPECT_FALSE(game.Shown(kAgeCheck));
    EXPECT_TRUE(game.Shown("Scene/Board"));
    EXPECT_EQ(game.Events().Count("OpenLevel_couple"), 1);

    // OpenSelector hides only the main menu, so the board is switched off by hand before the
    // second round.
    NavigationController::Instance()->boardController->GetElement().SetActive(false);
    game.OpenSelector();
    Play(L::kBoards, "hot");
    EXPECT_FALSE(game.Shown(kAgeCheck));
    EXPECT_EQ(game.Events().Count("OpenLevel_hot"), 1);
}

TEST_F(AgeCheckTest, OnlyTheSpicyLevelsAsk) {
    for (const char* id : {"classic", "hammered"}) {
        game.OpenSelector();
        Play(L::kBoards, id);
        EXPECT_FALSE(game.Shown(kAgeCheck)) << id;
        EXPECT_EQ(game.Events().Count(std::string("OpenLevel_") + id), 1) << id;
        NavigationController::Instance()->boardController->GetElement().SetActive(false);
    }
    // The mode's button stands on the other tab, which has to be opened before Play can tap it.
    game.OpenSelector();
    ASSERT_TRUE(game.ui.Click("Scene/LevelSelector/Safe/Tabs/ModesTab"));
    Play(L::kModes, "tod");
    EXPECT_FALSE(game.Shown(kAgeCheck));
    EXPECT_TRUE(game.Shown("Scene/Mode"));
}

} // namespace
} // namespace partida::selectortest
