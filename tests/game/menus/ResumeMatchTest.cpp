/*
 * Checks that an interrupted match is offered at the next launch, goes on where it stood when
 * accepted, and is forgotten when the player wants a new match or when its players no longer fit
 * the roster. A helper launch plays up to the first open card and returns the stored keys; the
 * tests feed these to new launches and compare the result with the decoded record. The last test
 * checks the wording of the offer on its own, by language and number of players.
 */
#include "../board/MatchSteps.h"
#include "MenuLaunch.h"
#include "game/board/BoardController.h"
#include "game/board/PlayerTurn.h"
#include "game/menus/ResumeOffer.h"
#include "game/model/Level.h"
#include "game/model/Player.h"
#include "game/startup/GameManager.h"
#include "game/startup/NavigationController.h"

#include <gtest/gtest.h>

namespace partida::menutest {
namespace {

using boardtest::MatchSteps;

constexpr const char* kPopup = "Scene/ResumePopup";
const std::vector<std::string> kKeys{"CarouselShown", "language",         "RandomOrder",
                                     "PlayerNames",   "PlayerAvatarsIdx", "SavedMatch"};

StoredValues Keys(MenuLaunch& game) {
    StoredValues values;
    for (const std::string& key : kKeys) {
        if (game.ui.Prefs().HasKey(key)) values[key] = game.ui.Prefs().GetString(key);
    }
    // The loop reads its keys as text, which keeps an emptied SavedMatch as an empty text. These
    // two are integers, so they are set again as such.
    values["CarouselShown"] = 1;
    values["RandomOrder"] = 1;
    return values;
}

// A first run: four players in random order start on the spicy board, the first card is
// turned face up, and the program ends there.
StoredValues InterruptedMatch() {
    MenuLaunch game({{"CarouselShown", 1}, {"RandomOrder", 1}});
    for (const char* name : {"Ana", "Luis", "Irene", "Jordi"})
        Player::AddPlayer(std::make_unique<Player>(name, 1));
    // The next launch compares the saved match with the stored roster, so the roster has to be
    // stored as well.
    Player::SavePlayers();
    for (const Level& level : Level::GetLevels()) {
        if (level.id == "hot") NavigationController::Instance()->boardController->OpenLevel(level);
    }
    MatchSteps steps(game);
    game.ui.Step(2);
    steps.Roll();
    steps.Flip();
    return Keys(game);
}

TEST(ResumeMatch, TheNextLaunchOffersTheMatchAndGoesOnWhereItStood) {
    const StoredValues stored = InterruptedMatch();
    // The record is what the board must show later. Its order of players is random, so names are
    // compared with the record and not with the order in which they were added.
    const MatchRecord saved =
        *MatchRecordCodec::Decode(std::get<std::string>(stored.at("SavedMatch"))).record;
    ASSERT_EQ(saved.card, CardState::SHOWING);

    MenuLaunch game(stored);
    ASSERT_TRUE(game.Shown(kPopup));
    // Four players are too many to list, so two are named and the other 4 - 2 = 2 are counted. The
    // text is read here without its bold tags.
    EXPECT_EQ(game.ui.TextOf(std::string(kPopup) + "/Panel/Summary"),
              "Continue the match on Spicy with " + saved.players[0] + ", " + saved.players[1] +
                  " and 2 more");
    EXPECT_EQ(game.ui.TextOf(std::string(kPopup) + "/Panel/Banner/Title"), "Spicy");
    const Element& faces = *game.ui.Find(std::string(kPopup) + "/Panel/Faces");
    ASSERT_EQ(faces.ChildCount(), 4u);
    for (std::size_t seat = 0; seat < 4; ++seat) {
        const auto* face = faces.Child(seat).GetComponent<PlayerTurn>();
        EXPECT_EQ(face->GetPlayer()->playerName, saved.players[seat]);
        EXPECT_EQ(face->Alpha() == 1.0f, static_cast<int>(seat) == saved.turn);
    }

    ASSERT_TRUE(game.ui.Click(std::string(kPopup) + "/Panel/Continue"));
    game.ui.Step(3);
    MatchSteps steps(game);
    EXPECT_FALSE(game.Shown(kPopup));
    EXPECT_FALSE(game.Shown("Scene/MainMenu"));
    ASSERT_TRUE(game.Shown("Scene/Board/Board_hot"));
    EXPECT_EQ(steps.Order(), saved.players) << "the order of play comes back";
    EXPECT_EQ(steps.Cells(), saved.cells);
    EXPECT_EQ(steps.Turn(), saved.turn);
    EXPECT_GE(steps.Current().SecondsInBoard(), saved.seconds);
    const Element& cells = *steps.Current().GetElement().Find("Safe/Track/Cells");
    for (int seat = 0; seat < 4; ++seat) {
        const int cell = saved.cells[static_cast<std::size_t>(seat)];
        // Squares are compared to avoid a root: with a cell 80 wide the reach is 40, and a token
        // off by (24, 32) gives 576 + 1024 = 1600, just within 40 x 40.
        const Vec2 gap = steps.ChipOf(seat).GetElement().WorldPosition() -
                         steps.Current().CellPosition(cell);
        // Tokens that share a cell fan out over it.
        const float reach = cells.Child(static_cast<std::size_t>(cell)).Transform().Size().x / 2;
        EXPECT_LE(gap.x * gap.x + gap.y * gap.y, reach * reach) << "token " << seat << " on its cell";
    }
    ASSERT_TRUE(steps.Until([&] { return steps.CardOf().State() == CardState::SHOWING; }));
    EXPECT_EQ(steps.Phrase(), saved.phrase) << "the same card, face up again";
    EXPECT_FALSE(steps.UndoShown()) << "a move of an earlier run is not undone";

    steps.Discard();
    steps.Roll();
    const MatchRecord next = *steps.Saved();
    // After seat 3 play returns to seat 0: (3 + 1) % 4 = 0.
    EXPECT_EQ(next.turn, (saved.turn + 1) % 4);
    ASSERT_EQ(next.drawn.size(), 2u);
    EXPECT_EQ(next.drawn[0], saved.drawn[0]) << "the phrases drawn before stay drawn";
    EXPECT_NE(next.drawn[1].text, saved.drawn[0].text);
}

TEST(ResumeMatch, ANewMatchForgetsTheSavedOneForGood) {
    const StoredValues stored = InterruptedMatch();
    MenuLaunch second(stored);
    ASSERT_TRUE(second.Shown(kPopup));
    ASSERT_TRUE(second.ui.Click(std::string(kPopup) + "/Panel/NewMatch"));
    second.ui.StepSeconds(0.5);
    EXPECT_FALSE(second.Shown(kPopup));
    EXPECT_TRUE(second.Shown("Scene/MainMenu"));
    EXPECT_EQ(second.ui.Prefs().GetString("SavedMatch"), "");
    // A third launch from the same keys shows that the choice lasts beyond the launch it was made
    // in.
    MenuLaunch third(Keys(second));
    EXPECT_FALSE(third.Shown(kPopup));
}

TEST(ResumeMatch, AMatchThatNoLongerFitsIsDroppedAtLaunchWithoutAnOffer) {
    StoredValues stored = InterruptedMatch();
    std::string& text = std::get<std::string>(stored.at("SavedMatch"));
    // Changes the name in the match only, not in the roster. The 7 covers five letters and two
    // quotes; the quotes keep the search on a whole name. Were it missing, replace would throw and
    // fail the test.
    text.replace(text.find("\"Jordi\""), 7, "\"Marta\"");
    MenuLaunch game(stored);
    EXPECT_FALSE(game.Shown(kPopup));
    EXPECT_TRUE(game.Shown("Scene/MainMenu"));
    EXPECT_GE(game.LogIndex("Saved match dropped: Marta is no longer in the roster"), 0);
    EXPECT_EQ(game.ui.Prefs().GetString("SavedMatch"), "");
}

TEST(ResumeOffer, TheSummaryNamesThreePlayersAtMostInEveryLanguage) {
    MenuLaunch game;
    struct Case {
        std::string lang;
        std::vector<std::string> names;
        std::string text;
    };
    // Up to three players are named in full; from four on, two are named and the rest counted, so
    // five give 3. A < in a name is escaped so that it cannot open a tag. Spanish turns y into e
    // before an i sound, as in Irene and Hilda, but not before Hielo.
    const std::vector<Case> cases = {
        {"en_US",
         {"Ana", "Luis"},
         "Continue the match on <b>Spicy</b> with <b>Ana</b> and <b>Luis</b>"},
        {"en_US",
         {"Ana", "Luis", "Marta", "Jordi"},
         "Continue the match on <b>Spicy</b> with <b>Ana</b>, <b>Luis</b> and 2 more"},
        {"en_US",
         {"<b>Bo", "Ana"},
         "Continue the match on <b>Spicy</b> with <b>&lt;b>Bo</b> and <b>Ana</b>"},
        {"es_ES",
         {"Ana", "Luis", "Irene"},
         "Continuar la partida en <b>Picante</b> con <b>Ana</b>, <b>Luis</b> e <b>Irene</b>"},
        {"es_ES",
         {"Ana", "Luis", "Irene", "Jordi", "Noa"},
         "Continuar la partida en <b>Picante</b> con <b>Ana</b>, <b>Luis</b> y 3 más"},
        {"es_419",
         {"Ana", "Hilda"},
         "Retomar la partida en <b>Picante</b> con <b>Ana</b> e <b>Hilda</b>"},
        {"es_419",
         {"Ana", "Hielo"},
         "Retomar la partida en <b>Picante</b> con <b>Ana</b> y <b>Hielo</b>"},
        {"de_DE",
         {"Ana", "Luis", "Irene", "Jordi", "Noa"},
         "Zurück zur Partie auf <b>Prickelnd</b> mit <b>Ana</b>, <b>Luis</b> und 3 weiteren"},
        {"fr_FR",
         {"Ana", "Luis", "Zoé"},
         "Reprendre la partie sur <b>Piquant</b> avec <b>Ana</b>, <b>Luis</b> et <b>Zoé</b>"},
    };
    for (const Case& c : cases) {
        // Set before the title is looked up, because the title has to be in the same language as
        // the sentence.
        GameManager::SetLanguage(c.lang);
        EXPECT_EQ(ResumeOffer::Summary(GameManager::GetLocalizedText("level_hot_title"), c.names),
                  c.text);
    }
}

} // namespace
} // namespace partida::menutest
