/*
 * Runs one launched game through a roll, two card taps, cards of two kinds, a finished match and a
 * muted roll, and reads what the recording audio and the headless device collected. The recorder
 * is shared by all steps, so its counts add up between one Clear and the next.
 */
#include "BoardLaunch.h"
#include "engine/services/RecordingAudio.h"
#include "game/ui/Feedback.h"

#include <gtest/gtest.h>

namespace partida::boardtest {
namespace {

// Each event of a match asks for its own sound (the die has no tap of its own), the roll and
// the winner buzz, and the players' switches silence them.
TEST(BoardFeedback, EachEventAsksForItsSoundAndTheSwitchesSilenceThem) {
    BoardLaunch game({"Ana", "Luis"});
    RecordingAudio& audio = game.ui.Platform().Audio();
    Board& board = game.Open("classic");
    const std::string path = game.BoardPath();
    audio.Clear();
    // Buzzes are checked as a difference from this count, since only the audio record is cleared.
    const int vibrations = game.ui.Platform().Device().Vibrations();
    ASSERT_TRUE(game.ui.Click(path + "/Safe/Bottom/Die"));
    ASSERT_TRUE(game.StepUntil([&] { return game.CardShown(); }));
    // The chip starts on cell 0 and a first roll is too short to bounce, so its cell equals the
    // cells walked.
    const int walked = board.Chips()[0]->currentCell;
    EXPECT_EQ(audio.Played().front(), "die");
    EXPECT_EQ(audio.Count("step"), walked) << "a step sound for every cell walked";
    EXPECT_EQ(audio.Count("tap"), 0);
    EXPECT_EQ(game.ui.Platform().Device().Vibrations(), vibrations + 1) << "the roll buzzes";
    // The first tap turns the card and the second discards it. Each waits for its state because
    // the card ignores taps while it is being drawn.
    for (const CardState awaited : {CardState::WAITING_FLIP, CardState::SHOWING}) {
        ASSERT_TRUE(game.StepUntil([&] { return game.CardOf().State() == awaited; }));
        ASSERT_TRUE(game.ui.Click(path + "/CardPopup/Safe/Face"));
    }
    EXPECT_EQ(audio.Count("flip"), 2);

    board.ShowCard(FirstCellOf(board, CardType::drink));
    EXPECT_EQ(audio.Count("hot"), 0);
    Board& hot = game.Open("hot");
    hot.ShowCard(FirstCellOf(hot, CardType::hot2));
    EXPECT_EQ(audio.Count("hot"), 1);

    hot.GameOver();
    game.ui.StepSeconds(2.0);
    EXPECT_EQ(audio.Count("win"), 1) << "once, as the winner's place appears";
    ASSERT_TRUE(game.ui.Click("Scene/Leaderboard/Safe/Back"));
    EXPECT_EQ(audio.Played().back(), "tap") << "any other button taps";

    Feedback::SetSound(false);
    Feedback::SetVibration(false);
    audio.Clear();
    Board& quiet = game.Open("classic");
    const int before = game.ui.Platform().Device().Vibrations();
    ASSERT_TRUE(game.ui.Click(game.BoardPath() + "/Safe/Bottom/Die"));
    ASSERT_TRUE(game.StepUntil([&] { return game.CardShown(); }));
    EXPECT_TRUE(audio.Played().empty());
    EXPECT_EQ(game.ui.Platform().Device().Vibrations(), before);
    EXPECT_EQ(quiet.Chips().size(), 2u);
    // The fallback of 1 makes a missing key fail, so this proves the switch was stored.
    EXPECT_FALSE(game.ui.Prefs().GetInt(Feedback::kSoundKey, 1));
}

} // namespace
} // namespace partida::boardtest
