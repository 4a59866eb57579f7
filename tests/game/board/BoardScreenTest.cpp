#include "BoardLaunch.h"
#include "engine/scene/Scene.h"
#include "game/board/PlayerTurn.h"

namespace partida::boardtest {
namespace {

TEST(BoardScreen, LevelIdPicksTheTemplateAndIsKeptLowerCased) {
    BoardLaunch game;
    struct Case {
        const char* levelId;
        const char* templateName;
        const char* boardId;
    };
    for (const Case& c :
         {Case{"Hot", "Board_hot", "hot"}, Case{"Classic", "Board_classic", "classic"},
          Case{"party", "Board_classic", "party"}, Case{"XXL", "Board_xxl", "xxl"},
          Case{"flash", "Board_flash", "flash"}}) {
        Level level = BoardLaunch::LevelOf("classic");
        level.id = c.levelId;
        game.Screen().OpenLevel(level);
        game.ui.Step();
        ASSERT_NE(Board::Instance(), nullptr) << c.levelId;
        EXPECT_EQ(game.Current().GetElement().Name(), c.templateName) << c.levelId;
        EXPECT_EQ(game.Current().boardId, c.boardId);
        EXPECT_EQ(game.Screen().GetElement().ChildCount(), 1u) << "one board at a time";
        EXPECT_TRUE(game.Shown(BoardLaunch::kBoard));
    }
    EXPECT_EQ(game.Problems(), "Board party: the die needs at least two pictures under "
                               "Dices/party; using Dices/classic\n");
}

TEST(BoardScreen, CardArtIsLoadedOnceForTheRun) {
    BoardLaunch game;
    EXPECT_FALSE(game.Screen().CardsLoaded());
    game.Open("classic");
    ASSERT_TRUE(game.Screen().CardsLoaded());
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
    for (const Ref<PlayerChip>& chip : board.Chips()) {
        EXPECT_EQ(chip->currentCell, 0);
        EXPECT_EQ(chip->GetElement().WorldPosition(), board.CellPosition(0));
    }
    EXPECT_EQ(game.Problems(), "");
}

} // namespace
} // namespace partida::boardtest
