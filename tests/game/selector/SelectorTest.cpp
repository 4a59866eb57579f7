/*
 * Drives the level selector and its information popup through the real scene, by taps and drags on
 * element paths. Each test starts its own SelectorLaunch, opens the selector, usually taps a level
 * to bring up the popup, and then compares shown elements, label texts and analytics events with
 * the levels catalogue. The tests also cover what must survive or be reset between two showings:
 * buttons are kept, while the tab, the scroll position and the example pages start over. Several
 * end by requiring that no warning or error about these screens was logged.
 */
#include "engine/anim/AnimationPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "game/menus/LevelButton.h"
#include "game/model/Example.h"
#include "game/model/Level.h"
#include "game/selector/SelectorLaunch.h"
#include "game/startup/GameManager.h"
#include "game/ui/CarouselScript.h"

#include <gtest/gtest.h>

namespace partida::selectortest {
namespace {

using L = SelectorLaunch;

std::vector<std::string> ChildNames(const Element& parent) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        names.push_back(parent.Child(i).Name());
    return names;
}

// Addresses rather than names, so that comparing two results tells whether the very same elements
// are still there in the same order. The pointers hold only while the elements live.
std::vector<const Element*> Children(const Element& parent) {
    std::vector<const Element*> children;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        children.push_back(&parent.Child(i));
    return children;
}

// Gives "-" when no text is found, so that a missing title fails as a readable mismatch.
std::string ButtonTitle(SelectorLaunch& game, std::string_view list, std::string_view id) {
    return game.ui.TextOf(std::string(list) + "/Content/" + std::string(id) + "/Title")
        .value_or("-");
}

// The current animation state tells which tab looks chosen: "Select" for the open one, "Deselect"
// for the other.
std::string_view State(SelectorLaunch& game, std::string_view tab) {
    return game.ui
        .Get<AnimationPlayer>(std::string("Scene/LevelSelector/Safe/Tabs/") + std::string(tab))
        ->CurrentState();
}

// Returns a copy. An unknown id is reported with ADD_FAILURE, because the ASSERT macros cannot be
// used in a function that returns a value; the test then goes on with an empty Level.
Level LevelOf(std::string_view id) {
    for (const Level& level : Level::GetLevels()) {
        if (level.id == id) return level;
    }
    ADD_FAILURE() << "no level " << id;
    return {};
}

TEST(Selector, BuildsEachLevelOnItsTabOnceAndRefreshesTheLabelsInTheLanguage) {
    SelectorLaunch game;
    game.OpenSelector();
    const std::vector<std::string> boards = {"classic", "hammered", "hot",
                                             "couple",  "flash",    "xxl"};
    const std::vector<std::string> modes = {"tod", "mlt", "nhie", "wyr"};
    EXPECT_EQ(ChildNames(game.Content(L::kBoards)), boards);
    EXPECT_EQ(ChildNames(game.Content(L::kModes)), modes);
    EXPECT_EQ(ButtonTitle(game, L::kBoards, "classic"), "Classic");
    // Kept from the first showing to be compared by address after the second. Equal names alone
    // would not reveal buttons that had been destroyed and built again.
    const auto firstBoards = Children(game.Content(L::kBoards));
    const auto firstModes = Children(game.Content(L::kModes));

    // The language changes between two showings, so the labels have to follow it while the buttons
    // stay the same. A label set only when its button was built would still read "Classic" instead
    // of "Klassiker".
    game.Selector().PrevContainer();
    GameManager::ChangeLanguage("de_DE");
    game.Selector().ShowContainer();
    game.ui.Step();

    EXPECT_EQ(Children(game.Content(L::kBoards)), firstBoards);
    EXPECT_EQ(Children(game.Content(L::kModes)), firstModes);
    const struct {
        std::string path;
        std::string german;
    } labels[] = {
        {"Scene/LevelSelector/Safe/Header/Title", "Wählt ein Spiel"},
        {"Scene/LevelSelector/Safe/Tabs/BoardsTab/Label", "SPIELBRETTER"},
        {"Scene/LevelSelector/Safe/Tabs/ModesTab/Label", "KARTENSTAPEL"},
        {std::string(L::kBoards) + "/Content/classic/Title", "Klassiker"},
        {std::string(L::kModes) + "/Content/tod/Title", "Wahrheit oder Pflicht"},
    };
    for (const auto& label : labels)
        EXPECT_EQ(game.ui.TextOf(label.path).value_or("-"), label.german) << label.path;
    EXPECT_EQ(game.Problems(), "");
}

TEST(Selector, EveryShowingOpensTheBoardsTabScrolledToTheTop) {
    SelectorLaunch game;
    game.OpenSelector();
    EXPECT_TRUE(game.Shown(L::kBoards));
    EXPECT_FALSE(game.Shown(L::kModes));
    EXPECT_EQ(State(game, "BoardsTab"), "Select");
    EXPECT_EQ(State(game, "ModesTab"), "Deselect");

    // The pointer is used again after the selector has been closed and reopened, so the scroll
    // view has to be the same object throughout.
    auto* boardsScroll = game.ui.Get<ScrollView>(L::kBoards);
    ASSERT_TRUE(game.ui.Drag(std::string(L::kBoards) + "/Content/hot", 0.0f, -500.0f));
    // The position is 1 at the top and falls as the list scrolls down. This makes sure the drag
    // really moved it; otherwise the check for 1 at the end would prove nothing.
    EXPECT_LT(boardsScroll->VerticalNormalizedPosition(), 0.99f);

    ASSERT_TRUE(game.ui.Click("Scene/LevelSelector/Safe/Tabs/ModesTab"));
    EXPECT_TRUE(game.Shown(L::kModes));
    EXPECT_FALSE(game.Shown(L::kBoards));
    EXPECT_EQ(State(game, "BoardsTab"), "Deselect");
    EXPECT_EQ(State(game, "ModesTab"), "Select");

    // The selector is left on the modes tab with the boards list still scrolled, so the next
    // showing has both to undo.
    ASSERT_TRUE(game.ui.Click("Scene/LevelSelector/Safe/Header/Back"));
    EXPECT_TRUE(game.Shown("Scene/MainMenu"));
    EXPECT_FALSE(game.Shown(L::kSelector));

    game.OpenSelector();
    EXPECT_TRUE(game.Shown(L::kBoards));
    EXPECT_FALSE(game.Shown(L::kModes));
    EXPECT_EQ(State(game, "BoardsTab"), "Select");
    EXPECT_FLOAT_EQ(boardsScroll->VerticalNormalizedPosition(), 1.0f);
}

// Compares the popup with the catalogue's own entry for the level rather than with fixed colours
// and texts, so a change of colour or description in the content does not break the test. The
// title, the button labels and the number of examples are fixed here.
TEST(Selector, EachOpeningOfThePopupShowsTheLevelAndItsExamplesOnePanelWidthApart) {
    SelectorLaunch game;
    game.OpenSelector();
    game.OpenInfo(L::kBoards, "classic");
    ASSERT_TRUE(game.Shown(L::kInfo));
    EXPECT_EQ(game.Events().Count("CheckInfo_classic"), 1);

    const Level classic = LevelOf("classic");
    EXPECT_EQ(game.ui.TextOf("Scene/LevelInfo/Panel/Title"), "Classic");
    EXPECT_EQ(game.ui.TextOf("Scene/LevelInfo/Panel/ExamplesTitle"), "FOR EXAMPLE");
    EXPECT_EQ(game.ui.TextOf("Scene/LevelInfo/Panel/Play/Label"), "PLAY");
    EXPECT_EQ(game.ui.TextOf("Scene/LevelInfo/Panel/Description/Content"),
              GameManager::GetLocalizedText(classic.infoKey));
    EXPECT_EQ(game.ui.Get<Image>("Scene/LevelInfo/Panel/Background")->GetColor(),
              classic.popupColor);
    EXPECT_EQ(game.ui.Get<Image>("Scene/LevelInfo/Panel/Glow/Gradient")->GetColor(),
              classic.gradientColor);
    EXPECT_FALSE(game.Shown("Scene/LevelInfo/Panel/Goose"));

    const std::vector<std::string> examples = Example::GetValues(classic.examplesKey, "en_US");
    // Both counts are asserted before the loop, which indexes the examples and the pages up to 2.
    ASSERT_EQ(examples.size(), 3u);
    Element& pages = game.Pages();
    ASSERT_EQ(pages.ChildCount(), 3u);
    const float width = pages.Transform().Size().x;
    // With a width of 0 the expected positions would all be 0 and the spacing check would pass for
    // pages lying on top of each other.
    EXPECT_GT(width, 0.0f);
    for (std::size_t i = 0; i < 3; ++i) {
        // The pages stand side by side from the left edge: for a width of 800 they are at 0, 800
        // and 1600.
        EXPECT_FLOAT_EQ(pages.Child(i).Transform().anchoredPosition.x,
                        static_cast<float>(i) * width);
        EXPECT_EQ(pages.Child(i).GetComponentInChildren<RichLabel>()->ShownText(), examples[i]);
    }
    EXPECT_EQ(game.ui.Find("Scene/LevelInfo/Panel/Dots")->ChildCount(), 3u);

    game.CloseInfo();
    EXPECT_FALSE(game.Shown(L::kInfo));
    // The second opening must count a second event but replace the pages instead of adding to
    // them: the count stays 3 and does not become 6.
    game.OpenInfo(L::kBoards, "classic");
    EXPECT_EQ(game.Events().Count("CheckInfo_classic"), 2);
    EXPECT_EQ(game.Pages().ChildCount(), 3u);
    EXPECT_EQ(game.Problems(), "");
}

TEST(Selector, ReopeningBringsTheSwipedExamplesBackToTheFirstPage) {
    SelectorLaunch game;
    game.OpenSelector();
    game.OpenInfo(L::kBoards, "hot");
    const float width = game.Pages().Transform().Size().x;
    // A drag to the left by 0.4 of the width is enough to turn the page. The second of frames
    // after it lets the strip settle before its position is read.
    ASSERT_TRUE(game.ui.Drag(std::string(L::kPages) + "/ExampleTemplate", -0.4f * width, 0.0f));
    game.ui.StepSeconds(1.0);
    // Pages are counted from 1 and the strip moves left by one width per page, so page 2 puts it
    // at -width and page 1 at 0.
    EXPECT_EQ(game.ui.Get<CarouselScript>(L::kPages)->CurrentPage(), 2);
    EXPECT_FLOAT_EQ(game.Pages().Transform().anchoredPosition.x, -width);

    game.CloseInfo();
    // The strip was left at -width when the popup closed, so opening has to reset both the
    // position and the page number, even for the same level.
    game.OpenInfo(L::kBoards, "hot");
    EXPECT_FLOAT_EQ(game.Pages().Transform().anchoredPosition.x, 0.0f);
    EXPECT_EQ(game.ui.Get<CarouselScript>(L::kPages)->CurrentPage(), 1);
}

TEST(Selector, PlayOpensOnlyTheLastOpenedLevel) {
    SelectorLaunch game;
    game.OpenSelector();
    game.OpenInfo(L::kBoards, "classic");
    game.CloseInfo();
    ASSERT_TRUE(game.ui.Click("Scene/LevelSelector/Safe/Tabs/ModesTab"));
    game.OpenInfo(L::kModes, "tod");
    // Each opening ties Play to its level. The listener from the classic opening must be gone, or
    // a single tap would start classic as well as tod; the event counts below check the same from
    // outside.
    EXPECT_EQ(game.Info().PlayButton()->ListenerCount(), 1u);

    ASSERT_TRUE(game.ui.Click("Scene/LevelInfo/Panel/Play"));
    EXPECT_EQ(game.Events().Count("OpenLevel_tod"), 1);
    EXPECT_EQ(game.Events().Count("OpenLevel_classic"), 0);
    const std::vector<std::string> names = game.Events().Names();
    // Searching one copied list gives two iterators that can be compared: the smaller one is the
    // earlier event. OpenLevel has to be recorded before the mode reports its start.
    const auto opened = std::find(names.begin(), names.end(), "OpenLevel_tod");
    const auto started = std::find(names.begin(), names.end(), "ModeStarted_tod");
    EXPECT_LT(opened, started);
    EXPECT_TRUE(game.Shown("Scene/Mode"));
    EXPECT_FALSE(game.Shown(L::kSelector));
    EXPECT_FALSE(game.Shown(L::kInfo));
}

// The counterpart of the mode case above: a level of the board type leads to the board screen, and
// the selector goes away as well.
TEST(Selector, PlayOnABoardLevelOpensTheBoardScreen) {
    SelectorLaunch game;
    game.OpenSelector();
    game.OpenInfo(L::kBoards, "couple");
    ASSERT_TRUE(game.ui.Click("Scene/LevelInfo/Panel/Play"));
    EXPECT_EQ(game.Events().Count("OpenLevel_couple"), 1);
    EXPECT_TRUE(game.Shown("Scene/Board"));
    EXPECT_FALSE(game.Shown(L::kSelector));
}

TEST(Selector, TheSettingsControlOpensTheSettings) {
    SelectorLaunch game;
    game.OpenSelector();
    ASSERT_TRUE(game.ui.Click("Scene/LevelSelector/Safe/Header/Settings"));
    EXPECT_TRUE(game.Shown("Scene/Settings"));
}

// Board levels only: one without its picture, one without examples in the file, one with none.
constexpr const char* kBoardsOnly = R"([
  {"id": "classic", "type": "BOARD", "titleKey": "level_classic_title", "infoKey": "level_classic_info",
   "examplesKey": "examples_classic", "popupColor": "#CC4A0B", "gradientColor": "#FFA94D",
   "buttonSpriteName": "classic"},
  {"id": "bare", "type": 0, "titleKey": "level_hot_title", "infoKey": "level_hot_info",
   "examplesKey": "examples_nowhere", "popupColor": "#D6214F", "gradientColor": "#FF8787",
   "buttonSpriteName": "no_such_picture"}
])";

// Runs on a catalogue of two boards. Their types are written as "BOARD" and as 0, and both must
// land on the boards tab. The level "bare" names a picture and an examples key that do not exist,
// which must cost it the banner and the pages but neither its button nor its popup, and must log
// no problem.
TEST(Selector, ACatalogueOfBoardsLeavesTheModesEmptyAndLevelsWithoutPictureOrExamplesWork) {
    // Declared before the game so that it is destroyed after it: the scene reads its resources
    // from this folder.
    ContentWithLevels content(kBoardsOnly);
    SelectorLaunch game(content.Path());
    game.OpenSelector();
    EXPECT_EQ(ChildNames(game.Content(L::kBoards)), (std::vector<std::string>{"classic", "bare"}));
    EXPECT_EQ(game.Content(L::kModes).ChildCount(), 0u);
    // Opening a tab whose list is empty must work like any other switch. Going back to the boards
    // is needed before the button of "bare" can be tapped.
    ASSERT_TRUE(game.ui.Click("Scene/LevelSelector/Safe/Tabs/ModesTab"));
    EXPECT_TRUE(game.Shown(L::kModes));
    ASSERT_TRUE(game.ui.Click("Scene/LevelSelector/Safe/Tabs/BoardsTab"));

    EXPECT_FALSE(game.Shown(std::string(L::kBoards) + "/Content/bare/Banner"));
    // "Spicy" is right for "bare": its entry borrows the title key of the shipped level "hot".
    EXPECT_EQ(ButtonTitle(game, L::kBoards, "bare"), "Spicy");
    game.OpenInfo(L::kBoards, "bare");
    EXPECT_TRUE(game.Shown(L::kInfo));
    EXPECT_EQ(game.Events().Count("CheckInfo_bare"), 1);
    EXPECT_EQ(game.Pages().ChildCount(), 0u);
    // The dots follow the number of pages, so no examples means no dots either.
    EXPECT_EQ(game.ui.Find("Scene/LevelInfo/Panel/Dots")->ChildCount(), 0u);
    EXPECT_EQ(game.Problems(), "");
}

} // namespace
} // namespace partida::selectortest
