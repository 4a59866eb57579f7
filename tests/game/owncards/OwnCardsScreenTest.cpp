/*
 * Writes, edits and deletes the group's own cards through the screen itself, and follows a card
 * from the typed text to storage, the list and the phrases drawn from it. The fixture adds two
 * players and taps through the level selector to the screen. A test picks a category with Tab,
 * opens the editor with NewCard, types, and ends with Tap on Save, Cancel or Delete, which has to
 * happen before the list can be used again. Stored reads what was saved and Row what is listed, so
 * the two can be checked apart. The last test leaves the screen and follows the cards into the
 * info popup and a game.
 */
#include "../selector/SelectorLaunch.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "game/content/TextManager.h"
#include "game/model/OwnCards.h"
#include "game/model/StoredArrayCodec.h"
#include "game/owncards/OwnCardEditor.h"
#include "game/ui/Utils.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

using Texts = std::vector<std::string>;

constexpr const char* kScreen = "Scene/OwnCards";
constexpr const char* kEditor = "Scene/OwnCards/Editor";
constexpr const char* kField = "Scene/OwnCards/Editor/Card/FieldBox/Field";
constexpr const char* kRefusal = "Scene/OwnCards/Editor/Card/Refusal";
constexpr const char* kRows = "Scene/OwnCards/Safe/List/Content";

// The real scene, the level selector open and its "My cards" control tapped.
class OwnCardsScreenTest : public ::testing::Test {
  protected:
    // With just two players, whoever is not on turn must be the other one, which makes the drawn
    // phrases predictable. The click uses EXPECT because a fatal assertion returns from the
    // function, which is not allowed in a constructor.
    OwnCardsScreenTest() {
        for (const char* name : {"Ana", "Luis"})
            Player::AddPlayer(std::make_unique<Player>(name, 0));
        game.OpenSelector();
        EXPECT_TRUE(game.ui.Click("Scene/LevelSelector/Safe/MyCards"));
        game.ui.StepSeconds(0.3);
    }
    // Drags the tab strip until the category's tab stands in the middle, as a player would,
    // then taps it.
    void Tab(std::string_view category) {
        const std::string tab =
            "Scene/OwnCards/Safe/Tabs/Viewport/Content/" + std::string(category);
        // The drag covers the distance from the tab's centre to the middle of the canvas. A tab
        // 200 units right of the middle gives -200, a drag to the left.
        const float x = game.ui.Driver().CenterOf(tab)->x;
        ASSERT_TRUE(game.ui.Drag("Scene/OwnCards/Safe/Tabs", DrawList::kCanvasWidth / 2 - x, 0));
        ASSERT_TRUE(game.ui.Click(tab));
        game.ui.Step();
    }
    // A fatal check in this helper ends just the helper, and the calling test carries on with its
    // next line. The same holds for Tab and Tap.
    void NewCard() {
        ASSERT_TRUE(game.ui.Click("Scene/OwnCards/Safe/NewButton"));
        game.ui.StepSeconds(0.4);
    }
    void Tap(std::string_view control) {
        ASSERT_TRUE(game.ui.Click("Scene/OwnCards/Editor/Card/" + std::string(control)));
        game.ui.StepSeconds(0.4);
    }
    // Reads the saved array under the category's key instead of asking the screen, so a card that
    // was listed but not saved would be noticed.
    Texts Stored(std::string_view category) {
        return StoredArrayCodec::GetStringArray(OwnCards::Key(category));
    }
    // A row that does not exist reads as "-", which cannot be mistaken for the text of a listed
    // card.
    std::string Row(int index) {
        return game.ui.TextOf(std::string(kRows) + "/Card[" + std::to_string(index) + "]/Text")
            .value_or("-");
    }

    selectortest::SelectorLaunch game;
};

// The text is put together from typing and player buttons, both of which add to what the field
// already holds. The blanks at the two ends are there on purpose, to show that saving trims them.
TEST_F(OwnCardsScreenTest, ACardWrittenWithBothPlayersIsListedStoredAndDrawn) {
    EXPECT_TRUE(game.Shown(kScreen));
    EXPECT_FALSE(game.Shown("Scene/LevelSelector"));
    EXPECT_TRUE(game.Shown("Scene/OwnCards/Safe/Empty"));
    NewCard();
    EXPECT_EQ(game.ui.TextOf("Scene/OwnCards/Editor/Card/Title"), "New card");
    EXPECT_EQ(game.ui.TextOf("Scene/OwnCards/Editor/Card/Category"), "Truth");
    EXPECT_FALSE(game.Shown("Scene/OwnCards/Editor/Card/Delete"));
    game.ui.Type(kField, "  ");
    Tap("Chips/Turn");
    game.ui.Type(kField, ", what did you promise ");
    Tap("Chips/Other");
    game.ui.Type(kField, "? ");
    EXPECT_EQ(game.ui.TextOf(kField), "  {turn}, what did you promise {otherPlayer}? ");
    // The field keeps the placeholders while its label shows them in words. Editing works on the
    // first form, so a card can be opened again without losing which player is meant.
    EXPECT_EQ(game.ui.TextOf(std::string(kField) + "/Text"),
              "  a player, what did you promise another player? ");
    Tap("Save");

    EXPECT_FALSE(game.Shown(kEditor));
    EXPECT_FALSE(game.Shown("Scene/OwnCards/Safe/Empty"));
    EXPECT_EQ(Stored("truth"), Texts{"{turn}, what did you promise {otherPlayer}?"});
    EXPECT_EQ(Row(0), "a player, what did you promise another player?");
    EXPECT_EQ(TextManager::Instance()->OwnCardCount("truth"), 1u);
    // The board draw names the player by roster index, so 0 is Ana, while the mode draw below
    // takes the name itself. In both the remaining player fills "{otherPlayer}".
    EXPECT_EQ(TextManager::Instance()->GetOwnPhraseFromCategoryBoard("truth", "classic", 0),
              "Ana, what did you promise Luis?");
    EXPECT_EQ(TextManager::Instance()->GetOwnPhraseFromCategoryMode("truth", "Luis"),
              "Luis, what did you promise Ana?");
    EXPECT_EQ(game.Problems(), "");
}

TEST_F(OwnCardsScreenTest, TheEditorSaysInWordsWhyItRefusesACard) {
    NewCard();
    // Saved first so that the later "SING FOR {otherPlayer}" has something to repeat. That case
    // also shows that capitals make no difference when cards are compared.
    game.ui.Type(kField, "Sing for {otherPlayer}");
    Tap("Save");
    struct Case {
        const char* category;
        std::string typed;
        const char* said;
    };
    // The values sit right at the limits: one character is below the minimum of 2 and 201 is above
    // the maximum of 200. Three blanks count as nothing written, since they are judged after
    // trimming and not as three characters.
    const std::vector<Case> cases = {
        {"truth", "   ", "Write something first."},
        {"truth", "x", "Too short: use at least 2 characters."},
        {"truth", std::string(201, 'x'), "Too long: use at most 200 characters."},
        {"truth", "{player} sings", "Curly brackets are kept for the player buttons."},
        {"truth", "SING FOR {otherPlayer}", "You already have this card."},
        {"nhie", "Never have I ever met {turn}",
         "Nobody has a turn in this deck: use “another player” instead."},
    };
    for (const Case& c : cases) {
        Tab(c.category);
        NewCard();
        game.ui.Type(kField, c.typed);
        Tap("Save");
        EXPECT_TRUE(game.Shown(kEditor)) << c.typed;
        EXPECT_TRUE(game.Shown(kRefusal)) << c.typed;
        // The refusal takes the place of the rules text, so the two are not shown together.
        EXPECT_FALSE(game.Shown("Scene/OwnCards/Editor/Card/Rules")) << c.typed;
        EXPECT_EQ(game.ui.TextOf(kRefusal), c.said);
        // Closes the editor without saving, so that the next case can reach the tabs and start
        // from an empty field.
        Tap("Cancel");
    }
    // The card saved at the start is the only one left, which proves that none of the refused
    // texts was stored in either category.
    EXPECT_EQ(Stored("truth"), Texts{"Sing for {otherPlayer}"});
    EXPECT_EQ(Stored("nhie"), Texts{});

    // Said in the group's language; the next opening shows the rules again.
    GameManager::ChangeLanguage("de_DE");
    NewCard();
    Tap("Save");
    EXPECT_EQ(game.ui.TextOf(kRefusal), "Schreibt zuerst etwas.");
    Tap("Cancel");
    NewCard();
    EXPECT_FALSE(game.Shown(kRefusal));
    EXPECT_TRUE(game.Shown("Scene/OwnCards/Editor/Card/Rules"));
}

// Checks the player button against OwnCards::AllowsTurn, the rule itself, so the screen and the
// rule cannot drift apart. Truth is the contrast: there the button has to work.
TEST_F(OwnCardsScreenTest, DecksWithoutTurnsLockThePlayerWhoseTurnItIs) {
    for (const char* category : {"nhie", "mlt", "wyr", "truth"}) {
        Tab(category);
        NewCard();
        const bool allowed = OwnCards::AllowsTurn(category);
        auto* turn = game.ui.Get<OpacityGroup>("Scene/OwnCards/Editor/Card/Chips/Turn");
        EXPECT_EQ(turn->Interactable(), allowed) << category;
        EXPECT_EQ(turn->Alpha(), allowed ? 1.0f : OwnCardEditor::kLockedAlpha) << category;
        EXPECT_TRUE(game.Shown("Scene/OwnCards/Safe/Hints/" + std::string(category))) << category;
        // The result of the click is left unchecked because a locked button need not accept it.
        // What counts is the field afterwards: a locked button adds nothing, so only
        // "{otherPlayer}" appears.
        game.ui.Click("Scene/OwnCards/Editor/Card/Chips/Turn");
        game.ui.Click("Scene/OwnCards/Editor/Card/Chips/Other");
        EXPECT_EQ(game.ui.TextOf(kField), allowed ? "{turn}{otherPlayer}" : "{otherPlayer}");
        Tap("Cancel");
    }
}

// Three cards are used so that the middle one has a neighbour on each side. Saving an edit must
// keep it at index 1, and deleting index 0 must move the rest up by one.
TEST_F(OwnCardsScreenTest, ATappedCardIsEditedOrDeletedInPlace) {
    Tab("dare");
    for (const char* card : {"First dare", "Second dare", "Third dare"}) {
        NewCard();
        game.ui.Type(kField, card);
        Tap("Save");
    }
    ASSERT_TRUE(game.ui.Click(std::string(kRows) + "/Card[1]"));
    game.ui.StepSeconds(0.4);
    EXPECT_EQ(game.ui.TextOf("Scene/OwnCards/Editor/Card/Title"), "Edit card");
    EXPECT_EQ(game.ui.TextOf(kField), "Second dare");
    // Typing continues after the existing text, so this adds an ending to the card instead of
    // replacing it.
    game.ui.Type(kField, " for {otherPlayer}");
    Tap("Save");
    EXPECT_EQ(Stored("dare"), (Texts{"First dare", "Second dare for {otherPlayer}", "Third dare"}));

    // Keeping a card unchanged is no repeat of itself.
    ASSERT_TRUE(game.ui.Click(std::string(kRows) + "/Card[0]"));
    game.ui.StepSeconds(0.4);
    Tap("Save");
    EXPECT_FALSE(game.Shown(kEditor));

    ASSERT_TRUE(game.ui.Click(std::string(kRows) + "/Card[0]"));
    game.ui.StepSeconds(0.4);
    Tap("Delete");
    EXPECT_EQ(Stored("dare"), (Texts{"Second dare for {otherPlayer}", "Third dare"}));
    EXPECT_EQ(Row(0), "Second dare for another player");
    EXPECT_EQ(TextManager::Instance()->OwnCardCount("dare"), 2u);
    EXPECT_EQ(Stored("truth"), Texts{}) << "every category is written with the others";
}

TEST_F(OwnCardsScreenTest, TheInfoPopupSwitchTurnsOurCardsOnlyOnOnceThereAreAny) {
    ASSERT_TRUE(game.ui.Click("Scene/OwnCards/Safe/Header/Back"));
    game.ui.Step();
    ASSERT_TRUE(game.ui.Click("Scene/LevelSelector/Safe/Tabs/ModesTab"));
    game.OpenInfo(selectortest::SelectorLaunch::kModes, "mlt");
    const std::string row = "Scene/LevelInfo/Panel/OwnCards";
    EXPECT_EQ(game.ui.TextOf(row + "/Count"), "None of yours here yet.");
    EXPECT_FALSE(game.ui.Get<OpacityGroup>(row)->Interactable());
    // The click is made on a row that is not interactable, and the setting must stay off.
    // Otherwise a deck could be limited to own cards while it has none.
    game.ui.Click(row + "/Switch");
    EXPECT_FALSE(OwnCards::OnlyOwnCards("mlt"));
    game.CloseInfo();

    // Puts the card in directly, without the editor. The popup is closed before and opened again
    // after, so the count and the switch are read from a new opening.
    TextManager::Instance()->SetOwnCards("mlt", {"Who would adopt {otherPlayer}?"});
    game.OpenInfo(selectortest::SelectorLaunch::kModes, "mlt");
    EXPECT_EQ(game.ui.TextOf(row + "/Count"), "Own cards for this deck: 1");
    ASSERT_TRUE(game.ui.Click(row + "/Switch"));
    game.ui.StepSeconds(0.3);
    EXPECT_TRUE(OwnCards::OnlyOwnCards("mlt"));
    EXPECT_EQ(game.ui.Get<AnimationPlayer>(row + "/Switch")->CurrentState(), "On");
    ASSERT_TRUE(game.ui.Click("Scene/LevelInfo/Panel/Play"));
    game.ui.StepSeconds(0.5);
    const std::string phrase = game.ui.TextOf("Scene/Mode/PhraseCard/Phrase").value_or("");
    // This deck has no turns, so either player may be named. With a single own card and the switch
    // on, a phrase from the game's own deck would match neither text.
    EXPECT_TRUE(phrase == "Who would adopt Ana?" || phrase == "Who would adopt Luis?") << phrase;
}

} // namespace
} // namespace partida
