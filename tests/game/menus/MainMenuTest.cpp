/*
 * Drives the main menu through clicks, typing and elapsed time, and compares four views of one
 * roster: the rows on screen, the Player list in memory, the encoded strings in the preference
 * store and the events sent. The base fixture starts a launch with the intro done, and its helpers
 * add players through the editor as a user would. A derived fixture starts with three stored
 * players instead. Typing adds to the text already in the field, and the screen is often read only
 * after a frame or a wait, so the order of clearing, typing and stepping matters.
 */
#include "MenuLaunch.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/resources/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/menus/AvatarSelectorPopup.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/PlayerMenu.h"
#include "game/model/Avatar.h"
#include "game/model/Player.h"
#include "game/model/StoredArrayCodec.h"
#include "game/startup/GameManager.h"
#include "game/startup/NavigationController.h"

#include <gtest/gtest.h>

namespace partida::menutest {
namespace {

constexpr const char* kMenu = "Scene/MainMenu";
constexpr const char* kEditor = "Scene/MainMenu/Editor";
constexpr const char* kField = "Scene/MainMenu/Editor/Card/NameBox/Field";
constexpr const char* kRows = "Scene/MainMenu/Safe/List/Content";
constexpr const char* kCounter = "Scene/MainMenu/Editor/Card/NameBox/Field/Counter";

// The value 1 takes the launch past the language screen and the intro, straight to the menu tested
// here.
StoredValues IntroDone() {
    return {{"CarouselShown", 1}};
}

// Builds a store that already holds a roster. The two lists go together by position: Ana, Bea,
// Cris with 2, 0, 5 gives Ana avatar 2, Bea avatar 0 and Cris avatar 5.
StoredValues WithRoster(const std::vector<std::string>& names, const std::vector<int>& avatars) {
    auto store = IntroDone();
    // The codec writes through the installed platform: encode on a scratch one.
    HeadlessPlatform scratch(HeadlessPlatform::Options::WithResources(PARTIDA_TEST_FIXTURES));
    StoredArrayCodec::SetStringArray("PlayerNames", names);
    StoredArrayCodec::SetIntArray("PlayerAvatarsIdx", avatars);
    // Both arrays are stored as encoded text, so they are fetched as strings, the integers too.
    // This has to happen while scratch is alive.
    store["PlayerNames"] = scratch.Prefs().GetString("PlayerNames");
    store["PlayerAvatarsIdx"] = scratch.Prefs().GetString("PlayerAvatarsIdx");
    return store;
}

// Starts a new launch for each test, since the launch is a member and the test framework builds a
// fresh fixture per test.
class MainMenuTest : public ::testing::Test {
  protected:
    explicit MainMenuTest(StoredValues stored = IntroDone()) : game(stored) {}

    // Opens the editor for a new player, types the name and confirms.
    void TryAdd(std::string_view name) {
        // A failed ASSERT in a helper leaves only the helper, so the calling test goes on with its
        // next line.
        ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Safe/AddButton"));
        // Time for the editor to open; the same wait after confirming gives an accepted editor
        // time to close.
        game.ui.StepSeconds(0.4);
        if (!name.empty()) {
            ASSERT_TRUE(game.ui.Type(kField, name));
        }
        ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Editor/Card/Confirm"));
        game.ui.StepSeconds(0.4);
    }
    void Add(std::string_view name) {
        TryAdd(name);
        ASSERT_FALSE(EditorOpen()) << name << " was refused";
    }
    bool EditorOpen() const { return game.Shown(kEditor); }
    std::string_view FieldState() const {
        return game.ui.Get<AnimationPlayer>(kField)->CurrentState();
    }
    // Indexes start at 0 and follow the order on screen, so after a deletion the rows behind it
    // answer to a lower index: Cris moves from 2 to 1 when Bea goes.
    std::string Row(int index) const {
        return std::string(kRows) + "/PlayerRow[" + std::to_string(index) + "]";
    }
    std::size_t RowCount() const { return game.ui.Find(kRows)->ChildCount(); }
    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        // A row without a name text shows up as a question mark, so the comparison fails with a
        // readable list instead of a bad access.
        for (std::size_t i = 0; i < RowCount(); ++i)
            names.push_back(game.ui.TextOf(Row(static_cast<int>(i)) + "/Name").value_or("?"));
        return names;
    }
    std::string Stored(const char* key) { return game.ui.Prefs().GetString(key); }

    MenuLaunch game;
};

TEST_F(MainMenuTest, AddingTwoPlayersStoresThemAndRefusesARepeatedName) {
    ASSERT_TRUE(game.Shown(kMenu));
    EXPECT_EQ(RowCount(), 0u);
    Add("Ana");
    Add("Luis");
    EXPECT_EQ(Stored("PlayerNames"), "AwME|AnaLuis");
    // The avatar was not changed in the editor, so both players have index 0, which is also the
    // avatar01 of the two events below.
    EXPECT_EQ(StoredArrayCodec::GetIntArray("PlayerAvatarsIdx"), (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Ana", "Luis"}));
    EXPECT_EQ(game.Count("AvatarSelected_avatar01"), 2);

    TryAdd("ana");
    EXPECT_TRUE(EditorOpen()) << "a refused name keeps the editor open";
    EXPECT_EQ(FieldState(), "RedWrong");
    EXPECT_EQ(game.ui.TextOf(kField), "ana") << "with the typed text";
    EXPECT_EQ(Stored("PlayerNames"), "AwME|AnaLuis");
    EXPECT_EQ(Player::GetPlayers().size(), 2u);

    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Editor/Card/Cancel"));
    game.ui.StepSeconds(0.4);
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(game.ui.Get<Image>(kField)->GetColor(), Color::White()) << "closing clears the red";
}

// One name to type and what the editor must make of it.
struct NameCase {
    const char* name;
    // The counter while it is in the field, and why it is refused (none: accepted).
    const char* counter;
    const char* refusal;
};

TEST_F(MainMenuTest, NamesAreCountedInUtf16UnitsFromTwoToFifteen) {
    // Order matters, because accepted names stay in the roster: al at the end is refused because
    // Al was added before it. Bartholomew Lee is 11 + 1 + 3 = 15 units and fits; Bartholomew Leo!
    // is 16 and does not.
    const NameCase cases[] = {
        {"", "0/15", "editor_error_empty"},
        {"A", "1/15", "editor_error_short"},
        {"Al", "2/15", nullptr},
        {"Bartholomew Lee", "15/15", nullptr},
        {"Bartholomew Leo!", "16/15", "editor_error_long"},
        {"\xF0\x9F\x98\x80", "2/15", nullptr}, // one character outside the BMP: two units
        {"Z\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
         "\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
         "15/15", nullptr}, // 1 + 7 x 2
        {"ZZ\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
         "\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
         "16/15", "editor_error_long"},
        {"   ", "3/15", nullptr}, // only blanks, kept as typed
        {"al", "2/15", "editor_error_taken"},
    };
    std::size_t players = 0;
    AvatarSelectorPopup* editor = game.ui.Get<AvatarSelectorPopup>(kEditor);
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Safe/AddButton"));
        game.ui.StepSeconds(0.4);
        ASSERT_TRUE(game.ui.Type(kField, c.name));
        EXPECT_EQ(game.ui.TextOf(kCounter), c.counter);
        ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Editor/Card/Confirm"));
        game.ui.StepSeconds(0.4);
        if (!c.refusal) {
            ++players;
            EXPECT_FALSE(EditorOpen());
            EXPECT_EQ(Player::GetPlayers().back()->playerName, c.name);
        } else {
            EXPECT_TRUE(EditorOpen());
            EXPECT_EQ(FieldState(), "RedWrong");
            EXPECT_EQ(editor->Message(), GameManager::GetLocalizedText(c.refusal))
                << "the refusal is explained in words";
            // The refused text is still in the field and typing would add to it, so the editor is
            // reset before the next case.
            editor->ResetData();
            game.ui.StepSeconds(0.4);
        }
        // Checked after refusals too: neither the list in memory nor the stored one may grow then.
        EXPECT_EQ(Player::GetPlayers().size(), players);
        EXPECT_EQ(StoredArrayCodec::GetStringArray("PlayerNames").size(), players);
    }
}

TEST_F(MainMenuTest, ARefusalLooksRefusedUntilTheNameIsGoodAndTooLongShowsAtOnce) {
    Add("Ana");
    AvatarSelectorPopup* editor = game.ui.Get<AvatarSelectorPopup>(kEditor);
    const Color white = Color::White();
    auto field = [&] { return game.ui.Get<Image>(kField)->GetColor(); };
    TryAdd("ANA");
    EXPECT_EQ(editor->Message(), "Someone already has that name.");
    EXPECT_NE(field(), white);
    // Typing adds to the refused text, so the field now holds ANAZ, four units and not taken.
    ASSERT_TRUE(game.ui.Type(kField, "Z"));
    EXPECT_EQ(editor->Message(), GameManager::GetLocalizedText("editor_hint"))
        << "a good name takes the refusal away at once";
    EXPECT_EQ(field(), white);
    EXPECT_FALSE(editor->ShowsRefusal());
    // Time for the refusal's animation to run on, had it not been stopped when the name became
    // good.
    game.ui.StepSeconds(0.5);
    EXPECT_EQ(field(), white) << "and the refusal's animation does not paint it again";

    // ANAZ plus eleven letters makes 4 + 11 = 15, the longest name allowed, so the hint stays.
    ASSERT_TRUE(game.ui.Type(kField, std::string(11, 'x')));
    EXPECT_EQ(game.ui.TextOf(kCounter), "15/15");
    EXPECT_EQ(editor->Message(), GameManager::GetLocalizedText("editor_hint"));
    ASSERT_TRUE(game.ui.Type(kField, "y"));
    EXPECT_EQ(game.ui.TextOf(kCounter), "16/15");
    EXPECT_EQ(editor->Message(), "Too long: 15 characters at most.")
        << "too long is said while typing, before any confirmation";
    // 16 + 20 would be 36, but the field holds no more than 24 units. That cap lies above the
    // limit of 15, so a name that is too long can be seen and corrected.
    ASSERT_TRUE(game.ui.Type(kField, std::string(20, 'w')));
    EXPECT_EQ(game.ui.TextOf(kCounter), "24/15") << "the field stops at 24, and says why";
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Editor/Card/Cancel"));
    game.ui.StepSeconds(0.4);

    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Safe/Header/LanguageButton"));
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/LanguagePanel/Options/de_DE"));
    TryAdd("A");
    EXPECT_EQ(editor->Message(), "Zu kurz: mindestens 2 Zeichen.");
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Editor/Card/Cancel"));
    game.ui.StepSeconds(0.4);
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Safe/AddButton"));
    game.ui.StepSeconds(0.4);
    EXPECT_EQ(editor->Message(), "2 bis 15 Zeichen. Jeder Name nur einmal.")
        << "a new opening starts from the hint";
    EXPECT_EQ(game.ui.TextOf(kCounter), "0/15");
}

TEST_F(MainMenuTest, EditingARowRenamesItInPlaceWithoutAnEvent) {
    Add("Ana");
    Add("Bea");
    const Color anaColor = Player::GetPlayers()[0]->color;
    // Adding the two players sent events of its own, so they are cleared before the edit is
    // watched.
    game.Events().Clear();

    ASSERT_TRUE(game.ui.Click(Row(0)));
    game.ui.StepSeconds(0.4);
    ASSERT_TRUE(EditorOpen());
    EXPECT_EQ(game.ui.TextOf(kField), "Ana");
    EXPECT_EQ(game.ui.Get<Image>("Scene/MainMenu/Editor/Card/AvatarRow/Circle")->GetColor(),
              anaColor);

    // Moves the avatar from 0 to 1. The choice outlasts the refused BEA below and is stored with
    // the accepted name.
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Editor/Card/AvatarRow/Next"));
    // The editor opened with Ana in it; without clearing, the typed text would make AnaBEA, which
    // is not taken.
    game.ui.Get<InputField>(kField)->SetText("");
    ASSERT_TRUE(game.ui.Type(kField, "BEA"));
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Editor/Card/Confirm"));
    EXPECT_EQ(FieldState(), "RedWrong") << "another player's name in other letters";

    game.ui.Get<InputField>(kField)->SetText("");
    ASSERT_TRUE(game.ui.Type(kField, "ANA"));
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Editor/Card/Confirm"));
    game.ui.StepSeconds(0.4);
    EXPECT_FALSE(EditorOpen()) << "her own name in other letters is hers";
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"ANA", "Bea"}));
    EXPECT_EQ(Player::GetPlayers()[0]->avatarIndex, 1);
    EXPECT_EQ(Player::GetPlayers()[0]->color, anaColor);
    EXPECT_EQ(game.ui.Get<Image>(Row(0) + "/Circle/Avatar")->GetPicture(),
              Avatar::GetAvatarSprite(1));
    EXPECT_EQ(Stored("PlayerNames"), "AwMD|ANABea");
    EXPECT_EQ(StoredArrayCodec::GetIntArray("PlayerAvatarsIdx"), (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(game.Events().Events().size(), 0u) << "editing sends nothing";
}

TEST_F(MainMenuTest, TheColourPreviewIsTheNextColourAndCancellingKeepsTheRotation) {
    // New players take these colours in order, and the preview shows the next one without using it
    // up.
    const auto& palette = *GameManager::colors;
    const auto preview = [&] {
        return game.ui.Get<Image>("Scene/MainMenu/Editor/Card/AvatarRow/Circle")->GetColor();
    };
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Safe/AddButton"));
    EXPECT_EQ(preview(), palette[0]);
    // Cancelling must not consume the colour: Ana still gets palette[0], and only then does the
    // preview move to palette[1].
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Editor/Card/Cancel"));
    game.ui.StepSeconds(0.4);
    Add("Ana");
    EXPECT_EQ(Player::GetPlayers()[0]->color, palette[0]);
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Safe/AddButton"));
    EXPECT_EQ(preview(), palette[1]);
    ASSERT_TRUE(game.ui.Type(kField, "Bea"));
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Editor/Card/Confirm"));
    // No time has passed since the click, so the player must exist as soon as confirm is clicked,
    // not after a wait for the editor to close.
    EXPECT_EQ(Player::GetPlayers()[1]->color, palette[1]);
    EXPECT_EQ(game.ui.Get<Image>(Row(1) + "/Circle")->GetColor(), palette[1]);
}

TEST_F(MainMenuTest, TheArrowsWrapAroundTheAvatarCatalogue) {
    const int count = Avatar::GetAvatarCount();
    // With a single avatar both arrows would stay at 0, and the wrap could not be told from no
    // move.
    ASSERT_GT(count, 1);
    auto* editor = game.ui.Get<AvatarSelectorPopup>(kEditor);
    const auto shown = [&] {
        return game.ui.Get<Image>("Scene/MainMenu/Editor/Card/AvatarRow/Circle/Avatar")
            ->GetPicture();
    };
    const auto state = [&] {
        return game.ui.Get<AnimationPlayer>("Scene/MainMenu/Editor/Card/AvatarRow/Circle/Avatar")
            ->CurrentState();
    };
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Safe/AddButton"));
    game.ui.StepSeconds(0.4);
    EXPECT_EQ(editor->CurrentAvatarIdx(), 0);
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Editor/Card/AvatarRow/Prev"));
    EXPECT_EQ(editor->CurrentAvatarIdx(), count - 1) << "from the first to the last";
    EXPECT_EQ(state(), "Previous");
    EXPECT_EQ(shown(), Avatar::GetAvatarSprite(count - 1));
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Editor/Card/AvatarRow/Next"));
    EXPECT_EQ(editor->CurrentAvatarIdx(), 0) << "from the last to the first";
    EXPECT_EQ(state(), "Next");

    // Two steps from 0 select index 2, whose picture is avatar03: indexes count from 0, the names
    // from 01.
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Editor/Card/AvatarRow/Next"));
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Editor/Card/AvatarRow/Next"));
    ASSERT_TRUE(game.ui.Type(kField, "Ana"));
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Editor/Card/Confirm"));
    EXPECT_EQ(game.Count("AvatarSelected_" + Avatar::GetAvatarSprite(2)->Name()), 1);
    EXPECT_EQ(game.Count("AvatarSelected_avatar03"), 1);
}

TEST_F(MainMenuTest, StartingNeedsTwoPlayersAndOpensTheLevelSelector) {
    Add("Ana");
    // With one player the refusal shows on the add button, the control that would help.
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Safe/StartButton"));
    EXPECT_EQ(game.ui.Get<AnimationPlayer>("Scene/MainMenu/Safe/AddButton")->CurrentState(),
              "Wrong");
    EXPECT_TRUE(game.Shown(kMenu));
    EXPECT_FALSE(game.Shown("Scene/LevelSelector"));
    // Searches by prefix, because a start event with any number of players would be wrong here.
    for (const auto& name : game.Events().Names())
        EXPECT_FALSE(name.starts_with("StartPlayers_")) << name;
    EXPECT_TRUE(game.Shown("Scene/MainMenu/Safe/Placeholder"));

    Add("Luis");
    game.ui.Step();
    EXPECT_FALSE(game.Shown("Scene/MainMenu/Safe/Placeholder")) << "two players need no hint";
    Add("Marta");
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Safe/StartButton"));
    EXPECT_EQ(game.Count("StartPlayers_3"), 1);
    EXPECT_TRUE(game.Shown("Scene/LevelSelector"));
    EXPECT_FALSE(game.Shown(kMenu));
}

TEST_F(MainMenuTest, TheLanguagePanelSwitchesTheLanguageAndCloses) {
    const char* panel = "Scene/MainMenu/LanguagePanel";
    const char* blur = "Scene/MainMenu/Blur";
    EXPECT_FALSE(game.Shown(panel));
    EXPECT_FALSE(game.Shown(blur));
    EXPECT_EQ(
        game.ui.Get<Image>("Scene/MainMenu/Safe/Header/LanguageButton/Flag")->GetPicture()->Name(),
        "en_US");
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Safe/Header/LanguageButton"));
    EXPECT_TRUE(game.Shown(panel));
    EXPECT_TRUE(game.Shown(blur));
    EXPECT_TRUE(game.Shown("Scene/MainMenu/LanguagePanel/Options/en_US/Check"));
    EXPECT_FALSE(game.Shown("Scene/MainMenu/LanguagePanel/Options/de_DE/Check"));
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Safe/Header/Title"));
    EXPECT_FALSE(game.Shown(panel)) << "tapping beside the panel closes it";
    EXPECT_FALSE(game.Shown(blur));

    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Safe/Header/LanguageButton"));
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/LanguagePanel/Options/de_DE"));
    // One tap has to reach the event, the stored preference, the flag in the header and the texts
    // on screen, with no frame step in between.
    EXPECT_EQ(game.Count("SetLanguage_de_DE"), 1);
    EXPECT_EQ(game.ui.Prefs().GetString("language"), "de_DE");
    EXPECT_EQ(
        game.ui.Get<Image>("Scene/MainMenu/Safe/Header/LanguageButton/Flag")->GetPicture()->Name(),
        "de_DE");
    EXPECT_EQ(game.ui.TextOf("Scene/MainMenu/Safe/Header/Title"), "Wer spielt mit?");
    EXPECT_EQ(game.ui.TextOf("Scene/MainMenu/Safe/StartButton/Label"), "STARTEN");
    EXPECT_EQ(game.ui.TextOf("Scene/MainMenu/Safe/AddButton/Body/Label"), "HINZUFÜGEN");
    EXPECT_EQ(game.ui.TextOf("Scene/MainMenu/Safe/Placeholder"),
              "Füge mindestens zwei Personen hinzu, um zu starten.");
    EXPECT_FALSE(game.Shown(panel));
    EXPECT_FALSE(game.Shown(blur));
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Safe/Header/LanguageButton"));
    EXPECT_TRUE(game.Shown("Scene/MainMenu/LanguagePanel/Options/de_DE/Check"));
    EXPECT_FALSE(game.Shown("Scene/MainMenu/LanguagePanel/Options/en_US/Check"));
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Safe/Header/LanguageButton"));

    // The editor was closed during the switch; its texts must be German all the same.
    ASSERT_TRUE(game.ui.Click("Scene/MainMenu/Safe/AddButton"));
    EXPECT_EQ(game.ui.TextOf("Scene/MainMenu/Editor/Card/Confirm/Label"), "FERTIG");
}

// The base argument is evaluated first, so the scratch platform in WithRoster is gone before the
// launch under test is built.
class StoredRosterTest : public MainMenuTest {
  protected:
    StoredRosterTest() : MainMenuTest(WithRoster({"Ana", "Bea", "Cris"}, {2, 0, 5})) {}
};

TEST_F(StoredRosterTest, RowsMirrorTheRosterAndADeletionIsStoredAtOnce) {
    ASSERT_EQ(RowNames(), (std::vector<std::string>{"Ana", "Bea", "Cris"}));
    EXPECT_EQ(game.ui.Get<Image>(Row(0) + "/Circle/Avatar")->GetPicture(),
              Avatar::GetAvatarSprite(2));
    // Cris is at index 2 now but at 1 after the deletion, so the colour is taken beforehand.
    const Color crisColor = Player::GetPlayers()[2]->color;

    ASSERT_TRUE(game.ui.Click(Row(1) + "/Delete"));
    EXPECT_FALSE(EditorOpen()) << "the delete control does not open the editor";
    // Checked before another frame is stepped: storing does not wait for the row to disappear.
    EXPECT_EQ(Stored("PlayerNames"), "AwME|AnaCris");
    EXPECT_EQ(StoredArrayCodec::GetIntArray("PlayerAvatarsIdx"), (std::vector<std::int32_t>{2, 5}));
    game.ui.Step();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Ana", "Cris"}));
    EXPECT_EQ(Player::GetPlayers()[1]->color, crisColor);
    EXPECT_EQ(game.ui.Get<Image>(Row(1) + "/Circle")->GetColor(), crisColor);
    EXPECT_FALSE(game.Shown("Scene/MainMenu/Safe/Placeholder"));
    ASSERT_TRUE(game.ui.Click(Row(0) + "/Delete"));
    game.ui.Step();
    EXPECT_TRUE(game.Shown("Scene/MainMenu/Safe/Placeholder")) << "one player left asks again";

    auto* menu = NavigationController::Instance()->mainMenuController.Get();
    // A second show must not fill the list again: one player with rows built twice would count 2.
    menu->HideContainer();
    menu->ShowContainer();
    game.ui.Step(2);
    EXPECT_EQ(RowCount(), 1u) << "showing again builds no rows";
}

} // namespace
} // namespace partida::menutest
