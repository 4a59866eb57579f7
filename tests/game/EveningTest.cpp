#include "PhraseBook.h"
#include "board/BoardLaunch.h"
#include "board/BoardTurn.h"
#include "engine/frame/FrameLoop.h"
#include "engine/ui/Button.h"
#include "game/content/TextManager.h"
#include "game/modes/ModeController.h"

#include <gtest/gtest.h>

namespace partida::boardtest {
namespace {

using gametest::PhraseBook;
using gametest::RepeatCheck;

// Names no phrase holds, so a shown text tells which phrase it was.
const std::vector<std::string> kNames{"Qzx", "Wvq", "Jkp", "Xyw"};
constexpr int kDeckDraws = 300;

// One evening of a group: the four decks, each to 300 draws per category it holds (truth
// or dare: 300 of each), then three board matches, on the real scene. Every phrase shown goes
// through `repeats`, which outlives the evening.
class Evening {
  public:
    Evening(std::uint32_t seed, const std::vector<PreferenceStore::Entry>& stored,
            RepeatCheck& repeats)
        : game(kNames, "en_US", seed, stored), repeats_(repeats) {}

    void PlayDecks() {
        ModeController& mode = *NavigationController::Instance()->modeController;
        for (const char* id : {"tod", "nhie", "mlt", "wyr"}) {
            mode.OpenLevel(BoardLaunch::LevelOf(id));
            game.ui.Step();
            if (std::string_view(id) == "tod") {
                for (int draw = 0; draw < 2 * kDeckDraws; ++draw) {
                    const bool truth = draw % 2 == 0;
                    ASSERT_TRUE(game.ui.Click(truth ? "Scene/Mode/TodArea/Truth"
                                                    : "Scene/Mode/TodArea/Dare"));
                    Seen(truth ? "truth" : "dare", "",
                         kNames[static_cast<std::size_t>(mode.Turn())]);
                }
            } else {
                // Opening a plain deck draws its first phrase.
                for (int draw = 0; draw < kDeckDraws; ++draw) {
                    if (draw > 0) {
                        ASSERT_TRUE(game.ui.Click("Scene/Mode/NextArea/Next"));
                    }
                    Seen(id, "", "");
                }
            }
            ASSERT_TRUE(game.ui.Click("Scene/Mode/Header/Back"));
        }
    }

    // Long frames keep whole matches quick; the match's timings do not depend on the frame rate.
    void PlayMatches() {
        FrameLoop& frames = game.ui.Platform().Frames();
        auto step = [&] { frames.Step(0.25f); };
        auto tap = [&](const std::string& path) {
            if (Button* button = game.ui.Get<Button>(path)) button->Click();
        };
        for (const char* id : {"classic", "hot", "xxl"}) {
            game.Open(id);
            for (int turns = 0; turns < 1000; ++turns) {
                const Turn turn = PlayTurn(game, step, tap);
                if (turn.gameOver) break;
                Seen(turn.category, id, kNames[static_cast<std::size_t>(turn.player)], turn.phrase);
            }
            ASSERT_TRUE(game.Shown("Scene/Leaderboard")) << id;
            game.Ranking().Back_Click();
        }
    }

    // What the store keeps for the next evening.
    std::vector<PreferenceStore::Entry> Stored() {
        const std::string key = TextManager::StoreKey("en_US");
        return {{key, game.ui.Prefs().GetString(key)}};
    }

    int draws = 0;
    BoardLaunch game;

  private:
    // A phrase shown by a deck (`board` empty; `turn` empty without turns) or on a board.
    void Seen(const std::string& category, const std::string& board, const std::string& turn,
              std::optional<std::string> shown = std::nullopt) {
        const std::string text =
            shown.value_or(game.ui.TextOf("Scene/Mode/PhraseCard/Phrase").value_or(""));
        const int index = book_.Find(category, text, turn, kNames);
        ASSERT_GE(index, 0) << category << ": " << text;
        const auto fitting =
            board.empty() ? book_.DeckFitting(category) : book_.BoardFitting(category, board);
        EXPECT_TRUE(repeats_.Add(category, index, fitting))
            << category << " repeats before its pool ran dry: " << text;
        ++draws;
    }

    PhraseBook book_;
    RepeatCheck& repeats_;
};

// A second evening starts where the first ended: across both, no phrase comes back while its
// category still holds one the draw could take. With decks of 300 and more, the decks of one
// evening repeat nothing at all; smaller ones refill, and only once they ran dry.
TEST(Evening, FiveDecksOfThreeHundredAndThreeMatchesRepeatNothingOnTwoEvenings) {
    RepeatCheck repeats;
    std::vector<PreferenceStore::Entry> stored;
    for (const std::uint32_t seed : {41u, 42u}) {
        SCOPED_TRACE(seed);
        Evening evening(seed, stored, repeats);
        evening.PlayDecks();
        evening.PlayMatches();
        EXPECT_GT(evening.draws, 5 * kDeckDraws);
        EXPECT_EQ(evening.game.Problems(), "");
        stored = evening.Stored();
    }
    RecordProperty("refills", repeats.Refills());
}

} // namespace
} // namespace partida::boardtest
