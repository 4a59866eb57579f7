/*
 * Opens boards in a launched game and checks what the screen puts up: the template and card art
 * behind a level id, the players' strip and chips, and how the strip follows the turn. Positions
 * are compared as canvas rectangles, so a scrolled entry and the view around it share one measure.
 * Changes on screen take frames, so the tests step the game before they read a position.
 */
#include "BoardLaunch.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DrawList.h"
#include "game/board/PlayerTurn.h"

#include <cstdio>

namespace partida::boardtest {
namespace {

TEST(BoardScreen, LevelIdPicksTheTemplateAndIsKeptLowerCased) {
    BoardLaunch game;
    struct Case {
        const char* levelId;
        const char* templateName;
        const char* boardId;
    };
    // The capitals in three of the ids test the lower-casing. The id party has no template of its
    // own: it gets the classic one, yet its boardId stays party.
    for (const Case& c :
         {Case{"Hot", "Board_hot", "hot"}, Case{"Classic", "Board_classic", "classic"},
          Case{"party", "Board_classic", "party"}, Case{"XXL", "Board_xxl", "xxl"},
          Case{"flash", "Board_flash", "flash"}}) {
        // The classic level is just a carrier; with its id replaced, the id alone decides which
        // template comes up.
        Level level = BoardLaunch::LevelOf("classic");
        level.id = c.levelId;
        game.Screen().OpenLevel(level);
        game.ui.Step();
        ASSERT_NE(Board::Instance(), nullptr) << c.levelId;
        EXPECT_EQ(game.Current().GetElement().Name(), c.templateName) << c.levelId;
        EXPECT_EQ(game.Current().boardId, c.boardId);
        // From the second case on this also shows that opening a level took the board before it
        // away.
        EXPECT_EQ(game.Screen().GetElement().ChildCount(), 1u) << "one board at a time";
        EXPECT_TRUE(game.Shown(BoardLaunch::kBoard));
    }
    // The whole text is compared, so a second problem from one of the five levels would fail here
    // too.
    EXPECT_EQ(game.Problems(), "Board party: the die needs at least two pictures under "
                               "Dices/party; using Dices/classic\n");
}

TEST(BoardScreen, CardArtIsLoadedOnceForTheRun) {
    BoardLaunch game;
    EXPECT_FALSE(game.Screen().CardsLoaded());
    game.Open("classic");
    ASSERT_TRUE(game.Screen().CardsLoaded());
    // Held across the next opening, so that the comparison below asks for the very same picture
    // and not for a second one loaded from the same path.
    const PicturePtr front = game.Screen().GetFront("hot");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->ResourcePath(), "Cards/Front/hot");
    game.Open("hot");
    EXPECT_EQ(game.Screen().GetFront("hot"), front);
    for (const char* style : {"drink", "nhie", "truth", "dare", "event", "hot"}) {
        EXPECT_NE(game.Screen().GetFront(style), nullptr) << style;
        EXPECT_NE(game.Screen().GetBack(style), nullptr) << style;
    }
}

TEST(BoardScreen, MatchStartsWithOneEntryAndChipPerPlayerAndTheFirstTurn) {
    BoardLaunch game({"Ana", "Luis"});
    // Counted before the board opens, so the difference below is the one vibration that the start
    // of the match brings.
    const int vibrationsBefore = game.ui.Platform().Device().Vibrations();
    Board& board = game.Open("classic");
    game.ui.Step();
    ASSERT_EQ(board.Turns().size(), 2u);
    ASSERT_EQ(board.Chips().size(), 2u);
    EXPECT_EQ(board.turn, 0);
    EXPECT_TRUE(board.canThrow);
    EXPECT_FLOAT_EQ(board.Turns()[0]->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(board.Turns()[1]->Alpha(), 0.4f);
    EXPECT_EQ(game.ui.Platform().Device().Vibrations(), vibrationsBefore + 1);
    EXPECT_EQ(game.ui.TextOf(game.BoardPath() + "/Safe/Strip/Viewport/Content/TurnEntry[1]/Name"),
              "Luis");
    EXPECT_EQ(game.ui.TextOf(game.BoardPath() + "/Safe/Bottom/Done"), "Tap the die to roll");
    for (const Ref<PlayerChip>& chip : board.Chips())
        EXPECT_EQ(chip->currentCell, 0);
    EXPECT_EQ(game.Problems(), "");
}

// `count` names of 15 UTF-16 units, the longest the editor takes.
std::vector<std::string> LongNames(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        // Eleven letters, a space and three padded digits make 15, as in "Maximiliane 007". The
        // names differ but are equally long up to number 999.
        char name[32];
        std::snprintf(name, sizeof(name), "Maximiliane %03d", i);
        names.emplace_back(name);
    }
    return names;
}

// Looks at the left and right edges only, as the strip moves sideways. The slack absorbs rounding:
// in a view from 0 to 100, an entry starting at -0.4 still counts as inside and one at -0.6 does
// not.
bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.x + inner.width <= outer.x + outer.width + kSlack;
}

// The draw command of the text `text`, or none.
const DrawCommand* TextCommand(const DrawList& draws, const std::string& text) {
    for (const DrawCommand& command : draws.Commands()) {
        // Compares the first run with the whole text, so a text split into several runs is not
        // found. The returned pointer leads into the draw list and is good only as long as that
        // list keeps its commands.
        if (command.kind == DrawCommand::Kind::Text && command.runs && !command.runs->empty() &&
            command.runs->front().text == text)
            return &command;
    }
    return nullptr;
}

TEST(BoardScreen, EachPlayerComesIntoTheStripOnTheirTurnMarkedAndNamedBesideTheDie) {
    // Strips of two and four players fit the view, those of twelve and twenty have to scroll; the
    // checks below part at 4.
    for (const int count : {2, 4, 12, 20}) {
        SCOPED_TRACE(std::to_string(count) + " players");
        const std::vector<std::string> names = LongNames(count);
        BoardLaunch game(names);
        Board& board = game.Open("classic");
        game.ui.StepSeconds(0.5);
        const Element& viewport = *game.ui.Find(game.BoardPath() + "/Safe/Strip/Viewport");
        const Element& content = *game.ui.Find(game.BoardPath() + "/Safe/Strip/Viewport/Content");
        const Rect view = viewport.Transform().CanvasBounds(DrawList::kCanvasHeight);
        const Rect start = content.Transform().CanvasBounds(DrawList::kCanvasHeight);
        if (count <= 4) {
            EXPECT_NEAR(start.x + start.width / 2, view.x + view.width / 2, 0.5f)
                << "a strip that fits stands in the middle, nothing empty on one side";
        }
        const DrawCommand* name = TextCommand(game.ui.Draws(), names[0]);
        ASSERT_NE(name, nullptr);
        EXPECT_FALSE(name->wrap) << "a name stays on one line";
        EXPECT_TRUE(name->ellipsis) << "and is cut with an ellipsis when it is too long";
        for (int turn = 0; turn < count; ++turn) {
            // The checks that follow pick the entry and the name by this index, so the board has
            // to agree on it first.
            ASSERT_EQ(board.turn, turn);
            const auto& entries = board.Turns();
            const Rect entry =
                entries[static_cast<std::size_t>(turn)]->GetElement().Transform().CanvasBounds(
                    DrawList::kCanvasHeight);
            EXPECT_TRUE(Inside(entry, view)) << "turn " << turn;
            for (std::size_t i = 0; i < entries.size(); ++i)
                EXPECT_EQ(entries[i]->Marked(), static_cast<int>(i) == turn);
            EXPECT_EQ(game.ui.TextOf(game.BoardPath() + "/Safe/Bottom/Turn"),
                      names[static_cast<std::size_t>(turn)] + "'s turn");
            const Rect now = content.Transform().CanvasBounds(DrawList::kCanvasHeight);
            if (count <= 4) {
                EXPECT_EQ(now, start) << "a strip that fits never moves";
            } else {
                // The arguments are the other way round than for the entry: the view must lie
                // inside the content, so that scrolling to the first or last player leaves no gap
                // at either end.
                EXPECT_TRUE(Inside(view, now)) << "a longer strip always fills the view";
            }
            // Passes the turn on without a roll or a card, then gives the strip half a second to
            // move before it is measured again.
            board.ChangeTurn();
            game.ui.StepSeconds(0.5);
        }
    }
}

} // namespace
} // namespace partida::boardtest
