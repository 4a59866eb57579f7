/*
 * Drives the phrase mode screen of the real scene with clicks and simulated frames, then compares
 * what is shown, logged and sent to analytics with values worked out here. The fixture launches
 * the scene, adds three players, and clears the log and the analytics last, so a test reads just
 * the traces it caused itself. Open starts a deck by id, clicks on its controls draw phrases, and
 * Back leaves the screen before another deck is opened. The tests do not fix which phrase comes
 * up, so the card's text is looked up in a set of candidates built from the en_US phrase file.
 */
#include "game/modes/ModeController.h"

#include "../PhraseBook.h"
#include "../SceneLaunch.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/desktop/TextCase.h"
#include "engine/layout/HexColor.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "game/GameComponents.h"
#include "game/board/PlayerTurn.h"
#include "game/model/Level.h"
#include "game/model/Player.h"
#include "game/startup/LoadingScreen.h"
#include "game/startup/NavigationController.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace partida {
namespace {

using Texts = std::vector<std::string>;

// Works on its own copy of the text. `from` must not be empty, because an empty search text
// matches at every position and the loop might not end. An empty `to` is fine: "{turn}, sing" with
// "{turn}" replaced by "" gives ", sing".
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that itself contains `from` is
    // not replaced again and cannot keep the loop going.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Every text a mode draw of `category` can show for the player `turn` (empty without turns),
// with any of `others` for "{otherPlayer}".
std::set<std::string> PossiblePhrases(std::string_view category, const std::string& turn,
                                      const Texts& others) {
    // The folder macro has to be a string literal, since it is joined to the path at compile time.
    // A file that cannot be opened makes the parse throw, so the test fails instead of comparing
    // with an empty set.
    std::ifstream in(PARTIDA_SOURCE_DIR "/resources/Texts/LocalizedPhrases/en_US.json");
    const auto phrases = nlohmann::json::parse(in);
    std::set<std::string> possible;
    for (const auto& phrase : phrases.at(std::string(category))) {
        // The turn is filled in once per phrase and the result is then copied for each other
        // player. With turn "Ana" and others "Luis" and "Marta", a phrase using both placeholders
        // gives two texts; one without "{otherPlayer}" gives the same text twice, which the set
        // keeps once. With no others the set stays empty.
        const std::string named = ReplaceAll(phrase.at("text").get<std::string>(), "{turn}", turn);
        for (const std::string& other : others)
            possible.insert(ReplaceAll(named, "{otherPlayer}", other));
    }
    return possible;
}

// The real scene, started, with a roster of its own and the phrase mode screen at hand.
class ModeScreen : public ::testing::Test {
  protected:
    // The roster is filled after the launch and its two seconds have run, and the events and the
    // log are cleared last. Clearing earlier would leave startup entries behind and break the
    // tests that compare the complete list of events.
    ModeScreen() {
        game.Launch();
        ui.StepSeconds(2);
        for (const char* name : {"Ana", "Luis", "Marta"})
            Player::AddPlayer(std::make_unique<Player>(name, 0));
        mode = NavigationController::Instance()->modeController.Get();
        events().Clear();
        ui.Log().Clear();
    }

    RecordingAnalytics& events() { return ui.Analytics(); }
    // Returns the messages rather than a count, so a comparison with an empty list prints the
    // unexpected errors when it fails.
    Texts Errors() {
        Texts errors;
        for (const auto& line : ui.Log().Lines()) {
            if (line.level == LogLevel::Error) errors.push_back(line.text);
        }
        return errors;
    }

    // Hands back a copy, so a test can change the id of its level without touching the shared
    // list. An unknown id records a failure but does not stop the test, which goes on with a
    // default level.
    static Level LevelOf(std::string_view id) {
        for (const Level& level : Level::GetLevels()) {
            if (level.id == id) return level;
        }
        ADD_FAILURE() << "no level " << id;
        return {};
    }
    // Goes straight to the controller instead of through the level selector, then plays one frame.
    // EachExitReportsTheRunTotals takes that frame into account when it works out how long to
    // wait.
    void Open(std::string_view id) {
        mode->OpenLevel(LevelOf(id));
        ui.Step();
    }
    // The "?" stands for a missing label, which keeps it apart from a card that is there but
    // empty: several tests expect exactly "".
    std::string Phrase() const { return ui.TextOf("Scene/Mode/PhraseCard/Phrase").value_or("?"); }
    bool Shown(std::string_view path) const { return game.Shown(path); }
    // The values come in strip order, so an index here is also the player's index in the roster
    // and can be compared with Turn().
    std::vector<float> Opacities() const {
        std::vector<float> alphas;
        for (const auto& entry : mode->TurnList())
            alphas.push_back(entry->Alpha());
        return alphas;
    }
    std::string ColorOf(std::string_view path) const {
        return HexColor::Format(ui.Get<Image>(path)->GetColor());
    }

    // Must stay above `ui`: members are initialised in the order they are declared, and `ui` is
    // bound to a part of this object.
    gametest::SceneLaunch game;
    SceneHarness& ui = game.ui;
    ModeController* mode = nullptr;
};

// With three players the turn goes from none to 0, 1, 2 and back to 0, so the fourth choice is
// there to prove the wrap. The two controls are mixed to show that both advance the same turn
// while each draws from its own category.
TEST_F(ModeScreen, TruthOrDarePassesTheTurnAtEachChoiceAndNamesThatPlayer) {
    Open("tod");
    EXPECT_EQ(events().Names(), Texts{"ModeStarted_tod"});
    EXPECT_EQ(Phrase(), "");
    EXPECT_TRUE(Shown("Scene/Mode/TodArea"));
    EXPECT_FALSE(Shown("Scene/Mode/NextArea"));
    EXPECT_EQ(ColorOf("Scene/Mode/Header/Back"), "#CE3783");
    EXPECT_EQ(ui.TextOf("Scene/Mode/TodArea/Hint"), GameManager::GetLocalizedText("mode_tod_hint"));
    EXPECT_EQ(ui.TextOf("Scene/Mode/TodArea/Dare/Label"),
              TextCase::Upper(GameManager::GetLocalizedText("mode_dare")));
    // A fatal check, because the comparisons below count on exactly three entries.
    ASSERT_EQ(mode->TurnList().size(), 3u);
    EXPECT_EQ(Opacities(), (std::vector<float>{1, 1, 1})) << "no turn before the first choice";

    struct Choice {
        const char* control;
        const char* category;
        int turn;
    };
    const Choice choices[] = {{"Scene/Mode/TodArea/Truth", "truth", 0},
                              {"Scene/Mode/TodArea/Dare", "dare", 1},
                              {"Scene/Mode/TodArea/Dare", "dare", 2},
                              {"Scene/Mode/TodArea/Truth", "truth", 0}};
    const Texts names{"Ana", "Luis", "Marta"};
    for (const Choice& choice : choices) {
        ASSERT_TRUE(ui.Click(choice.control));
        EXPECT_EQ(mode->Turn(), choice.turn);
        // Everyone is dimmed except the player on turn. For turn 1 the expected list is dimmed, 1,
        // dimmed.
        std::vector<float> expected(3, PlayerTurn::kDimmedAlpha);
        expected[static_cast<std::size_t>(choice.turn)] = 1.0f;
        EXPECT_EQ(Opacities(), expected);
        // The player on turn is taken out of the candidates, so a phrase that pairs somebody with
        // themselves is not accepted. At turn 1, Luis is removed and "{otherPlayer}" may be Ana or
        // Marta.
        Texts others = names;
        others.erase(others.begin() + choice.turn);
        EXPECT_TRUE(PossiblePhrases(choice.category, names[choice.turn], others).contains(Phrase()))
            << choice.category << ": " << Phrase();
    }
    EXPECT_FALSE(ui.Get<AnimationPlayer>("Scene/Mode/PhraseCard")->IsPlaying())
        << "a choice does not shake the phrase";
    // Four choices make four phrases. The opening adds none here, unlike in the plain decks, where
    // a phrase is drawn at once and counted.
    EXPECT_EQ(mode->PhrasesSkipped(), 4.0f);
    EXPECT_EQ(Errors(), Texts{});
}

// Runs once with a roster that fits the strip and once with one that needs scrolling. Each run
// makes one choice more than there are players, so with 12 players pick 12 gives turn 12 % 12 = 0
// and the strip has to come all the way back to the first entry.
TEST_F(ModeScreen, TheStripKeepsThePlayerOnTurnInViewWithoutJumpingAndTheCardNamesThem) {
    // Puts the elements in the same canvas space, so that the edges of an entry, the viewport and
    // the content can be compared directly.
    auto bounds = [](const Element& element) {
        return element.Transform().CanvasBounds(DrawList::kCanvasHeight);
    };
    for (const int count : {4, 12}) {
        SCOPED_TRACE(std::to_string(count) + " players");
        // Drops the fixture's players, and on the second pass those of the first, so the strip
        // holds exactly `count` entries.
        Player::GetPlayers().clear();
        Texts names;
        for (int i = 1; i <= count; ++i) {
            names.push_back("Bartholomew " + std::to_string(100 + i));
            Player::AddPlayer(std::make_unique<Player>(names.back(), 0));
        }
        Open("tod");
        ui.StepSeconds(0.5);
        EXPECT_FALSE(Shown("Scene/Mode/PhraseCard/Turn")) << "nobody is named before a choice";
        const Rect view = bounds(*ui.Find("Scene/Mode/TurnStrip/Viewport"));
        const Element& content = *ui.Find("Scene/Mode/TurnStrip/Viewport/Content");
        // Measured after the half second of settling and before any choice. It is the position the
        // four-player strip must keep through all its picks.
        const Rect start = bounds(content);
        for (int pick = 0; pick < count + 1; ++pick) {
            ASSERT_TRUE(
                ui.Click(pick % 2 ? "Scene/Mode/TodArea/Dare" : "Scene/Mode/TodArea/Truth"));
            ui.StepSeconds(0.5);
            const int turn = pick % count;
            const Rect entry =
                bounds(mode->TurnList()[static_cast<std::size_t>(turn)]->GetElement());
            // Half a unit of slack on both sides absorbs rounding in the layout, while an entry
            // that is really cut off still fails.
            EXPECT_GE(entry.x, view.x - 0.5f) << "pick " << pick;
            EXPECT_LE(entry.x + entry.width, view.x + view.width + 0.5f) << "pick " << pick;
            EXPECT_TRUE(mode->TurnList()[static_cast<std::size_t>(turn)]->Marked());
            EXPECT_EQ(ui.TextOf("Scene/Mode/PhraseCard/Turn"),
                      names[static_cast<std::size_t>(turn)] + "'s turn");
            // When the content is wider than the view, its left edge may not lie inside the view
            // and its right edge may not end before the view does. Together the two checks rule
            // out a gap at either end of the strip.
            const Rect now = bounds(content);
            if (count == 4) {
                EXPECT_EQ(now, start) << "four fit: the strip stays put";
            } else {
                EXPECT_LE(now.x, view.x + 0.5f) << "nothing empty before the first";
                EXPECT_GE(now.x + now.width, view.x + view.width - 0.5f) << "nor after the last";
            }
        }
        ui.Click("Scene/Mode/Header/Back");
        ui.StepSeconds(0.5);
    }
}

// Two choices leave the turn at 1, so finding -1 after the second opening proves a reset. Had the
// turn carried on, the next choice would give 2 instead of 0.
TEST_F(ModeScreen, TheTurnStartsOverWithEveryOpening) {
    Open("tod");
    ui.Click("Scene/Mode/TodArea/Truth");
    ui.Click("Scene/Mode/TodArea/Truth");
    ui.Click("Scene/Mode/Header/Back");
    Open("tod");
    EXPECT_EQ(mode->Turn(), -1);
    EXPECT_EQ(mode->TurnList().size(), 3u) << "the strip is rebuilt, not added to";
    ui.Click("Scene/Mode/TodArea/Dare");
    EXPECT_EQ(mode->Turn(), 0);
}

TEST_F(ModeScreen, PlainDecksTakeTheirColoursAndDrawAtOnce) {
    struct Deck {
        const char* id;
        const char* back;
        const char* next;
        const char* gradient;
    };
    const Deck decks[] = {{"mlt", "#D07733", "#E1448E", "#F5DD08"},
                          {"nhie", "#0B9BCB", "#0098C9", "#B3D0E8"},
                          {"wyr", "#0B9BCB", "#0098C9", "#B3D0E8"}};
    for (const Deck& deck : decks) {
        SCOPED_TRACE(deck.id);
        Open(deck.id);
        // The list must hold this one event. That works because the loop clears the events after
        // leaving each deck; otherwise the exit event of the previous deck would come first.
        EXPECT_EQ(events().Names(), Texts{std::string("ModeStarted_") + deck.id});
        EXPECT_TRUE(Shown("Scene/Mode/NextArea"));
        EXPECT_FALSE(Shown("Scene/Mode/TodArea"));
        EXPECT_EQ(ColorOf("Scene/Mode/Header/Back"), deck.back);
        EXPECT_EQ(ColorOf("Scene/Mode/NextArea/Next"), deck.next);
        EXPECT_EQ(ColorOf("Scene/Mode/NextArea/Gradient"), deck.gradient);
        // No turns: "{turn}" gives nothing, "{otherPlayer}" anyone.
        EXPECT_TRUE(PossiblePhrases(deck.id, "", {"Ana", "Luis", "Marta"}).contains(Phrase()))
            << Phrase();
        EXPECT_EQ(mode->Turn(), -1);
        EXPECT_EQ(Opacities(), (std::vector<float>{1, 1, 1}));
        ui.Click("Scene/Mode/Header/Back");
        events().Clear();
    }
    EXPECT_EQ(Errors(), Texts{});
}

// Ids are matched with their case: "TOD" gets the Next control instead of the truth and dare pair,
// and its draws look for a category called "TOD", which the phrases do not have. The result is an
// empty card and a log line, not a screen that stops.
TEST_F(ModeScreen, AnIdInAnotherCaseIsAPlainDeckOfItsOwnCategory) {
    Level level = LevelOf("tod");
    level.id = "TOD";
    mode->OpenLevel(level);
    ui.Step();
    EXPECT_TRUE(Shown("Scene/Mode/NextArea"));
    EXPECT_FALSE(Shown("Scene/Mode/TodArea"));
    // The same colour as the Next control of nhie and wyr, so an id that is not recognised ends up
    // with that look.
    EXPECT_EQ(ColorOf("Scene/Mode/NextArea/Next"), "#0098C9");
    EXPECT_EQ(Phrase(), "");
    EXPECT_TRUE(ui.Log().Contains("Categoría TOD no encontrada."));
    EXPECT_TRUE(ui.Click("Scene/Mode/NextArea/Next")) << "the screen goes on working";
    // Draws that find no phrase are counted as well: one at the opening and one for the click make
    // 2.
    EXPECT_EQ(mode->PhrasesSkipped(), 2.0f);
}

TEST_F(ModeScreen, TheNextControlShakesThePhrase) {
    Open("nhie");
    // Gives whatever plays at the opening time to end. The check that nothing is playing then ties
    // the shake to the click that follows.
    ui.StepSeconds(1);
    auto* shake = ui.Get<AnimationPlayer>("Scene/Mode/PhraseCard");
    ASSERT_FALSE(shake->IsPlaying());
    const std::string first = Phrase();
    ASSERT_TRUE(ui.Click("Scene/Mode/NextArea/Next"));
    EXPECT_EQ(shake->CurrentState(), "Shake");
    EXPECT_TRUE(shake->IsPlaying());
    EXPECT_NE(Phrase(), first);
}

// The counters run over the whole launch: each exit reports the totals so far, and time with
// the screen hidden does not count.
TEST_F(ModeScreen, EachExitReportsTheRunTotals) {
    struct Play {
        const char* id;
        int seconds;
        int nextClicks;
        float minutes;
        float phrases;
    };
    // The expected values are running totals. The first play has 120 seconds and 1 + 5 phrases,
    // giving 2 minutes and 6; the second adds 60 seconds and 1 + 2 phrases, giving 3 minutes and
    // 9.
    const Play plays[] = {{"nhie", 120, 5, 2.0f, 6.0f}, {"wyr", 60, 2, 3.0f, 9.0f}};
    for (const Play& play : plays) {
        Open(play.id);
        // Each click is taken as one frame of 1/60 second, like the opening. For five clicks the
        // wait is 120 - 6/60 = 119.9 seconds, which brings the whole visit to 120.
        for (int i = 0; i < play.nextClicks; ++i)
            ui.Click("Scene/Mode/NextArea/Next");
        // Opening and the clicks took frames of their own: play out the rest of the time.
        ui.StepSeconds(play.seconds - (play.nextClicks + 1) / 60.0);
        events().Clear();
        ASSERT_TRUE(ui.Click("Scene/Mode/Header/Back"));
        ASSERT_EQ(events().Events().size(), 1u);
        const auto& exit = events().Events()[0];
        EXPECT_EQ(exit.name, std::string("ExitMode_") + play.id);
        // The tolerance of 0.002 minutes is 0.12 seconds, about seven frames, so small differences
        // in frame counting pass while the hidden time below would not.
        EXPECT_NEAR(exit.parameters.at("minutes"), play.minutes, 0.002);
        EXPECT_EQ(exit.parameters.at("phrases"), play.phrases);
        EXPECT_FALSE(Shown("Scene/Mode"));
        EXPECT_TRUE(Shown("Scene/LevelSelector"));
        // Half a minute with the screen closed. If it were counted, the second exit would report
        // 3.5 minutes instead of 3.
        ui.StepSeconds(30);
    }
}

// Both calls are made with no deck open, and each has to leave one error in the log rather than do
// nothing silently.
TEST_F(ModeScreen, NeitherForwardNorBackStepIsSupported) {
    mode->NextContainer();
    mode->PrevContainer();
    EXPECT_EQ(Errors().size(), 2u);
}

// More phrases than any deck holds: the pools refill as they run dry, and no draw comes back
// empty or with a placeholder left in it.
TEST_F(ModeScreen, EveryDeckPlaysPastItsSize) {
    // The controls are clicked in rotation, and the categories are the pools those clicks draw
    // from, which differ from the deck's id in the case of tod.
    struct Deck {
        const char* id;
        Texts controls;
        Texts categories;
    };
    const Deck decks[] = {
        {"tod", {"Scene/Mode/TodArea/Truth", "Scene/Mode/TodArea/Dare"}, {"truth", "dare"}},
        {"mlt", {"Scene/Mode/NextArea/Next"}, {"mlt"}},
        {"nhie", {"Scene/Mode/NextArea/Next"}, {"nhie"}},
        {"wyr", {"Scene/Mode/NextArea/Next"}, {"wyr"}}};
    const gametest::PhraseBook book;
    for (const Deck& deck : decks) {
        SCOPED_TRACE(deck.id);
        Open(deck.id);
        std::size_t largest = 0;
        for (const std::string& category : deck.categories)
            largest = std::max(largest, book.DeckFitting(category).size());
        // Every control gets one click more than the largest pool holds. With pools of 10 and 8
        // phrases, tod would need (10 + 1) * 2 = 22 clicks, 11 for each, so both pools run out at
        // least once.
        const std::size_t draws = (largest + 1) * deck.controls.size();
        for (std::size_t i = 0; i < draws; ++i) {
            ASSERT_TRUE(ui.Click(deck.controls[i % deck.controls.size()]));
            const std::string phrase = Phrase();
            ASSERT_FALSE(phrase.empty());
            // One opening brace is enough to show that a placeholder was not filled in, whichever
            // one it was.
            ASSERT_EQ(phrase.find('{'), std::string::npos) << phrase;
        }
        ui.Click("Scene/Mode/Header/Back");
        for (const std::string& category : deck.categories)
            EXPECT_GT(events().Count("ModeReset_" + category), 0) << "the draws outrun the deck";
    }
    EXPECT_EQ(Errors(), Texts{});
}

} // namespace
} // namespace partida
