/*
 * Presses the Back key on one screen after another and checks what closes, what stays and what is
 * recorded. A table pairs a way to reach each screen with the result expected there, and a single
 * loop gives each row its own launch, opens the screen, waits, presses Back once and runs the
 * check. Some checks press Back again to follow a second step. BackLaunch supplies the launch with
 * two players and the shortcuts to the deeper screens.
 */
#include "../menus/MenuLaunch.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/input/Key.h"
#include "game/board/Board.h"
#include "game/board/BoardController.h"
#include "game/board/LeaderboardController.h"
#include "game/menus/LevelInfoController.h"
#include "game/menus/LevelSelectorController.h"
#include "game/menus/MainMenuController.h"
#include "game/modes/ModeController.h"
#include "game/popups/ErrorPopup.h"
#include "game/remote/UpdatePopup.h"
#include "game/startup/LoadingScreen.h"
#include "game/startup/NavigationController.h"
#include "game/ui/CarouselScript.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace partida::menutest {
namespace {

// A launch on the shipped scene with two players, so every screen can be reached.
class BackLaunch : public MenuLaunch {
  public:
    // Adds the players after the launch, then clears the events, so that counts in the checks
    // cover only what a case does itself. The main menu case depends on this when it expects no
    // event at all.
    explicit BackLaunch(const StoredValues& stored) : MenuLaunch(stored) {
        for (const char* name : {"Ana", "Luis"})
            Player::AddPlayer(std::make_unique<Player>(name, 0));
        Events().Clear();
    }
    NavigationController& Nav() const { return *NavigationController::Instance(); }
    // An unknown id quietly gives an empty Level, so a misspelt id shows up only later, in the
    // checks of the screen that was meant to open.
    static Level LevelOf(std::string_view id) {
        for (const Level& level : Level::GetLevels()) {
            if (level.id == id) return level;
        }
        return {};
    }
    void Selector() {
        Nav().mainMenuController->NextContainer();
        ui.StepSeconds(0.6);
    }
    // Calls Play_Click directly and so passes over the information popup; the selector is opened
    // first because that is the screen being left.
    void OpenBoard() {
        Selector();
        Nav().levelSelectorController->Play_Click(LevelOf("classic"));
        ui.StepSeconds(0.6);
    }
    // Sends one key press and then runs frames, because closing is not expected to be visible in
    // the same frame. The checks use it too when they need a further press.
    void Back(double settle = 0.6) {
        ui.Press(Key::Back);
        ui.StepSeconds(settle);
    }
    // Popups of a match lie below the current board's own element, so their paths are built from
    // this one. Inside the body, Board:: still means the class despite this method's name, since
    // lookup before :: ignores functions.
    std::string Board() const { return Board::Instance()->GetElement().Path(); }
};

// One row of the table. With firstRun the launch has nothing stored and begins at the language
// screen; without it the intro counts as seen and the main menu opens. The open step may stay
// empty when the first screen is the one to test.
struct BackCase {
    const char* screen;
    bool firstRun;
    std::function<void(BackLaunch&)> open;
    // What the back control did, checked after it and 0.6 s of frames.
    std::function<void(BackLaunch&)> check;
};

TEST(BackNavigationTest, TheBackControlClosesWhatIsOpenThenDoesWhatTheScreensBackControlDoes) {
    const std::vector<BackCase> cases = {
        {"first-run language screen: nothing behind it", true, [](BackLaunch&) {},
         [](BackLaunch& game) { EXPECT_TRUE(game.Shown("Scene/LanguageScreen")); }},
        {"intro page 3: one page back, never before the first", true,
         [](BackLaunch& game) {
             // Play leaves the language screen for page 1, and the two Next taps lead to page 3.
             // Each step gets its own 0.6 s, so the next control is there to be tapped.
             game.ui.Click("Scene/LanguageScreen/Safe/Play");
             game.ui.StepSeconds(0.6);
             game.ui.Click("Scene/Carousel/Panel/Page1/Next");
             game.ui.StepSeconds(0.6);
             game.ui.Click("Scene/Carousel/Panel/Page2/Next");
             game.ui.StepSeconds(0.6);
         },
         [](BackLaunch& game) {
             auto* pages = game.ui.Get<CarouselScript>("Scene/Carousel/Panel");
             // The loop's own press has gone from page 3 to page 2. Of the two presses below, one
             // reaches page 1 and the other finds no page before it, so the intro must stay open
             // on page 1.
             EXPECT_EQ(pages->CurrentPage(), 2);
             game.Back();
             game.Back();
             EXPECT_EQ(pages->CurrentPage(), 1);
             EXPECT_TRUE(game.Shown("Scene/Carousel"));
         }},
        {"main menu: nothing behind the first screen", false, [](BackLaunch&) {},
         [](BackLaunch& game) {
             EXPECT_TRUE(game.Shown("Scene/MainMenu"));
             // Pressing Back here must leave no trace: neither a change of screen nor a recorded
             // event.
             EXPECT_EQ(game.Events().Events().size(), 0u);
         }},
        {"main menu with the language panel: the panel closes", false,
         [](BackLaunch& game) { game.ui.Click("Scene/MainMenu/Safe/Header/LanguageButton"); },
         [](BackLaunch& game) {
             // Only the panel and the blur behind it go; the press must not reach the menu below
             // as well.
             EXPECT_FALSE(game.Shown("Scene/MainMenu/LanguagePanel"));
             EXPECT_FALSE(game.Shown("Scene/MainMenu/Blur"));
             EXPECT_TRUE(game.Shown("Scene/MainMenu"));
         }},
        {"player editor: cancelled, nobody added", false,
         [](BackLaunch& game) {
             game.ui.Click("Scene/MainMenu/Safe/AddButton");
             game.ui.StepSeconds(0.5);
             // The name is typed but not confirmed. Back has to throw it away, so the roster still
             // holds only the two players from the launch.
             game.ui.Type("Scene/MainMenu/Editor/Card/NameBox/Field", "Marta");
         },
         [](BackLaunch& game) {
             EXPECT_FALSE(game.Shown("Scene/MainMenu/Editor"));
             EXPECT_EQ(Player::GetPlayers().size(), 2u);
             EXPECT_TRUE(game.Shown("Scene/MainMenu"));
         }},
        {"settings over the main menu: closed", false,
         [](BackLaunch& game) { game.Nav().ShowSettings(); },
         [](BackLaunch& game) {
             EXPECT_FALSE(game.Shown("Scene/Settings"));
             EXPECT_TRUE(game.Shown("Scene/MainMenu"));
         }},
        {"level selector: back to the main menu", false, [](BackLaunch& game) { game.Selector(); },
         [](BackLaunch& game) {
             EXPECT_TRUE(game.Shown("Scene/MainMenu"));
             EXPECT_FALSE(game.Shown("Scene/LevelSelector"));
         }},
        {"level information: the popup closes over the selector", false,
         [](BackLaunch& game) {
             game.Selector();
             game.ui.Click("Scene/LevelSelector/Safe/Lists/Boards/Content/classic");
             game.ui.StepSeconds(0.6);
         },
         [](BackLaunch& game) {
             EXPECT_FALSE(game.Shown("Scene/LevelInfo"));
             EXPECT_TRUE(game.Shown("Scene/LevelSelector"));
         }},
        {"board: asks whether to leave; asked again, the question goes", false,
         [](BackLaunch& game) { game.OpenBoard(); },
         [](BackLaunch& game) {
             // The first press only brings up the question. The second takes the question away and
             // counts as staying, so the board is still shown and no exit is recorded.
             EXPECT_TRUE(game.Shown(game.Board() + "/LeavePopup"));
             game.Back();
             EXPECT_FALSE(game.Shown(game.Board() + "/LeavePopup"));
             EXPECT_TRUE(game.Shown("Scene/Board"));
             EXPECT_EQ(game.Count("ExitBoard_classic"), 0);
         }},
        {"board with a card up: asks too, over the card", false,
         [](BackLaunch& game) {
             game.OpenBoard();
             // The card is opened without a wait here; the loop's 0.6 s before the key press
             // covers it.
             Board::Instance()->ShowCard(1);
         },
         [](BackLaunch& game) {
             // Both popups must be up together: the question comes on top and does not close the
             // card, which is still needed if the players stay.
             EXPECT_TRUE(game.Shown(game.Board() + "/LeavePopup"));
             EXPECT_TRUE(game.Shown(game.Board() + "/CardPopup"));
         }},
        {"board with the how-to-play panel: the panel closes, the match goes on", false,
         [](BackLaunch& game) {
             game.OpenBoard();
             Board::Instance()->Instructions_Click();
             game.ui.StepSeconds(0.6);
         },
         [](BackLaunch& game) {
             // The panel takes the press for itself. If it went on to the board, the match could
             // be left by someone who only wanted to close the help.
             EXPECT_FALSE(game.Shown(game.Board() + "/Instructions"));
             EXPECT_TRUE(game.Shown("Scene/Board"));
             EXPECT_EQ(game.Count("ExitBoard_classic"), 0);
         }},
        {"ranking: back to the level selector", false,
         [](BackLaunch& game) {
             game.OpenBoard();
             Board::Instance()->GameOver();
             // The match is ended directly, and a longer wait than usual gives the ranking time to
             // appear before Back is pressed.
             game.ui.StepSeconds(1.5);
         },
         [](BackLaunch& game) {
             EXPECT_TRUE(game.Shown("Scene/LevelSelector"));
             EXPECT_FALSE(game.Shown("Scene/Leaderboard"));
         }},
        {"phrase deck: back to the level selector", false,
         [](BackLaunch& game) {
             game.Selector();
             game.Nav().levelSelectorController->Play_Click(BackLaunch::LevelOf("tod"));
             game.ui.StepSeconds(0.6);
         },
         [](BackLaunch& game) {
             // Unlike the board, a phrase deck asks nothing: one press leaves it, and the exit is
             // recorded exactly once.
             EXPECT_TRUE(game.Shown("Scene/LevelSelector"));
             EXPECT_FALSE(game.Shown("Scene/Mode"));
             EXPECT_EQ(game.Count("ExitMode_tod"), 1);
         }},
        {"error popup: closed", false,
         [](BackLaunch&) { ErrorPopup::Instance()->ShowMessage("Oops", "Try again"); },
         [](BackLaunch& game) {
             EXPECT_FALSE(game.Shown("Scene/ErrorPopup"));
             EXPECT_TRUE(game.Shown("Scene/MainMenu"));
         }},
        {"update popup: stays, the update cannot be put off", false,
         [](BackLaunch& game) {
             game.Selector();
             // Opened over the selector rather than the main menu, because Back would have
             // somewhere to go from there. A press that slipped through would show as a changed
             // screen.
             game.ui.Get<UpdatePopup>("Scene/UpdatePopup")->Show();
         },
         [](BackLaunch& game) {
             EXPECT_TRUE(game.ui.Get<UpdatePopup>("Scene/UpdatePopup")->IsOpen());
             EXPECT_TRUE(game.Shown("Scene/LevelSelector")) << "nothing under it moved";
         }},
        {"loading overlay: nothing under it moves", false,
         [](BackLaunch& game) {
             game.Selector();
             // Here too the selector lies below, so that a press getting past the overlay would be
             // noticed by the return to the main menu.
             LoadingScreen::Instance()->Show();
         },
         [](BackLaunch& game) { EXPECT_TRUE(game.Shown("Scene/LevelSelector")); }},
    };
    // A fresh launch per row keeps the screens, players and events of one case out of the next.
    // The trace adds the row's name to each failure, which is needed because all rows share this
    // loop.
    for (const BackCase& backCase : cases) {
        SCOPED_TRACE(backCase.screen);
        BackLaunch game(backCase.firstRun ? StoredValues{} : StoredValues{{"CarouselShown", 1}});
        backCase.open(game);
        game.ui.StepSeconds(0.6);
        game.Back();
        backCase.check(game);
    }
}

} // namespace
} // namespace partida::menutest
