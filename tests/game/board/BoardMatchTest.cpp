/*
 * Exercises the parts of a match one at a time: walking chips, the die, the card, the turn, the
 * fan of chips on a shared cell, the leave question and the how-to panel. Game time advances with
 * the frames a test steps, so a test acts, steps for a set time or until a condition holds, and
 * then reads the state. Some actions go through clicks on scene paths; others call the board or a
 * chip directly to fix the starting cell or the card. A finished walk leads to a card or to the
 * leaderboard, and a discarded card passes the turn.
 */
#include "BoardLaunch.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/ui/Image.h"
#include "game/board/PlayerTurn.h"
#include "game/startup/GameManager.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace partida::boardtest {
namespace {

// The search goes on after the inserted text, so a replacement that contains the placeholder is
// not expanded again. `from` must not be empty, because an empty text matches at every position.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Every text a board draw of `category` on `board` can show for the player `turn`.
std::set<std::string> PossiblePhrases(std::string_view category, std::string_view board,
                                      const std::string& turn,
                                      const std::vector<std::string>& others) {
    std::ifstream in(PARTIDA_SOURCE_DIR "/resources/Texts/LocalizedPhrases/en_US.json");
    const auto phrases = nlohmann::json::parse(in);
    std::set<std::string> possible;
    for (const auto& phrase : phrases.at(std::string(category))) {
        // The phrase names its boards in one text, so a board fits when its id occurs anywhere in
        // it.
        if (phrase.at("games").get<std::string>().find(board) == std::string::npos) continue;
        const std::string named = ReplaceAll(phrase.at("text").get<std::string>(), "{turn}", turn);
        // A phrase without another player gives the same text each time and the set keeps one
        // copy. With no others, nothing is added at all.
        for (const std::string& other : others)
            possible.insert(ReplaceAll(named, "{otherPlayer}", other));
    }
    return possible;
}

// The cells a walk reaches, in order, until the chip is idle again.
std::vector<int> Walk(BoardLaunch& game, PlayerChip& chip, int from, int cells) {
    // The cell is set directly, so a walk can begin next to the goal without the rolls that lead
    // there.
    chip.currentCell = from;
    chip.Move(cells);
    std::vector<int> reached;
    int last = from;
    // The limit of 600 frames, ten seconds, ends the loop if the chip never becomes idle.
    for (int frame = 0; frame < 600 && chip.IsWalking(); ++frame) {
        game.ui.Step();
        // Only a change of cell is noted, so the frames spent between two cells add nothing.
        if (chip.currentCell != last) reached.push_back(last = chip.currentCell);
    }
    return reached;
}

TEST(BoardMatch, ChipWalksBouncesAndEndsOnlyExactlyOnTheLastCell) {
    struct Case {
        int from;
        int roll;
        std::vector<int> reached;
        bool gameOver;
    };
    // The last cell is 39. From 37 a roll of 5 would reach 42, three too far, so the chip turns on
    // 39 and walks back to 36; touching 39 on the way does not end the match.
    for (const Case& c : {Case{37, 2, {38, 39}, true}, Case{37, 5, {38, 39, 38, 37, 36}, false},
                          Case{38, 1, {39}, true}, Case{0, 3, {1, 2, 3}, false}}) {
        BoardLaunch game;
        Board& board = game.Open("classic");
        ASSERT_EQ(board.CellCount(), 40);
        PlayerChip& chip = *board.Chips()[0];
        EXPECT_EQ(Walk(game, chip, c.from, c.roll), c.reached) << c.from << " + " << c.roll;
        // One more frame lets the board answer the finished walk with the card or the leaderboard.
        game.ui.Step();
        EXPECT_EQ(game.Shown("Scene/Leaderboard"), c.gameOver) << c.from << " + " << c.roll;
        EXPECT_EQ(game.Shown(BoardLaunch::kBoard), !c.gameOver);
        if (c.gameOver) continue;
        EXPECT_TRUE(game.CardShown());
        const CardType type = board.GetElement()
                                  .Find("Safe/Track/Cells")
                                  ->Child(c.reached.back())
                                  .GetComponent<Waypoint>()
                                  ->type;
        // Types whose name begins with hot share one card style, so their title is looked up under
        // hot; the others use their own name.
        const std::string style =
            ToString(type).find("hot") == 0 ? "hot" : std::string(ToString(type));
        EXPECT_EQ(game.ui.TextOf(game.BoardPath() + "/CardPopup/Safe/Face/Back/Title"),
                  GameManager::GetLocalizedText(style));
        // The chip is alone on the cell it reached, so it stands exactly in the middle.
        EXPECT_EQ(chip.GetElement().WorldPosition(), board.CellPosition(c.reached.back()));
        EXPECT_EQ(game.ui.Analytics().Events().size(), 0u) << "no exit event at the goal";
    }
}

TEST(BoardMatch, StepTakesAThirdOfASecondEasedAndCellChangesOnArrival) {
    BoardLaunch game;
    Board& board = game.Open("classic");
    PlayerChip& chip = *board.Chips()[0];
    const Vec2 start = board.CellPosition(0);
    const Vec2 target = board.CellPosition(1);
    chip.Move(1);
    std::vector<float> progress;
    int frames = 0;
    while (chip.IsWalking() && frames < 100) {
        EXPECT_EQ(chip.currentCell, 0) << "the cell changes only once it is reached";
        game.ui.Step();
        ++frames;
        const Vec2 at = chip.GetElement().WorldPosition();
        // Progress is the share of the x distance covered, from 0 to 1, which needs cells 0 and 1
        // to differ in x.
        progress.push_back((at - start).x / (target - start).x);
    }
    EXPECT_EQ(chip.currentCell, 1);
    // 0.33 s at 60 frames a second is 20 frames of easing (the first one ran in Move), then
    // the arrival frame.
    EXPECT_EQ(frames, 20);
    ASSERT_GE(progress.size(), 3u);
    EXPECT_GT(progress[2] - progress[1], 0.0f);
    // The second frame must cover more ground than the sixteenth, which tells easing out from a
    // constant speed.
    EXPECT_GT(progress[1] - progress[0], progress[15] - progress[14]) << "fast first, slow last";
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);

    // Five steps of 0.33 s are 1.65 s and the arrivals add a few frames, hence 1.7 s with some
    // tolerance. The chip goes on from cell 1, so it ends on 6.
    chip.Move(5);
    frames = 0;
    while (chip.IsWalking() && frames < 600) {
        game.ui.Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, 1.7, 0.1);
    EXPECT_EQ(chip.currentCell, 6);
}

TEST(BoardMatch, SevenDiePicturesRollOneToSixAndTheChipWalksTheLastFace) {
    BoardLaunch game;
    Board& board = game.Open("classic");
    ASSERT_EQ(board.DiceSides().size(), 7u);
    const Image& die = *game.ui.Get<Image>(game.BoardPath() + "/Safe/Bottom/Die");
    std::set<std::string> shown;
    for (int roll = 0; roll < 40; ++roll) {
        PlayerChip& chip = *board.Chips()[static_cast<std::size_t>(board.turn)];
        // Starting each roll from cell 0 makes the final cell equal to the face, as six cells can
        // neither reach the goal nor bounce.
        chip.currentCell = 0;
        board.ThrowDice();
        int faces = 0;
        const PicturePtr* last = nullptr;
        PicturePtr before = die.GetPicture();
        for (int frame = 0; frame < 200 && !chip.IsWalking(); ++frame) {
            // Faces are counted by changes of picture, so the same face twice in a row counts
            // once. That is why the check below sets an upper limit and not an exact number.
            if (die.GetPicture() != before) {
                ++faces;
                before = die.GetPicture();
            }
            shown.insert(die.GetPicture()->Name());
            game.ui.Step();
        }
        // This keeps the address of the die's picture and no copy, so the comparison below reads
        // the face still shown when the walk has ended.
        last = &die.GetPicture();
        EXPECT_LE(faces, Board::kRollFaces);
        ASSERT_TRUE(game.StepUntil([&] { return !chip.IsWalking(); }));
        EXPECT_EQ(std::to_string(chip.currentCell), (*last)->Name()) << "roll " << roll;
        // Puts away the card the landing opened without going through its two taps.
        board.HideCard();
        game.ui.Step();
    }
    // Seven pictures are loaded, yet only six may come up: a seventh name in the set fails, and so
    // does a face missing from all 40 rolls.
    EXPECT_EQ(shown, (std::set<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(game.Problems(), "");
}

TEST(BoardMatch, ADoubleTapOnTheDieStartsOneRoll) {
    BoardLaunch game({"Ana", "Luis"});
    Board& board = game.Open("classic");
    const std::string die = game.BoardPath() + "/Safe/Bottom/Die";
    ASSERT_TRUE(game.ui.Click(die));
    EXPECT_FALSE(board.canThrow);
    // The second tap goes through the button and the next call goes around it, so the board itself
    // has to refuse a roll while canThrow is false.
    game.ui.Click(die);
    board.ThrowDice();
    PlayerChip& ana = *board.Chips()[0];
    ASSERT_TRUE(game.StepUntil([&] { return game.CardShown(); }));
    const int walked = ana.currentCell;
    // Six steps take about two seconds, so a second walk would have moved a chip by the end of
    // this wait.
    game.ui.StepSeconds(3.0);
    EXPECT_EQ(ana.currentCell, walked) << "one walk only";
    EXPECT_EQ(board.Chips()[1]->currentCell, 0);
    EXPECT_EQ(board.turn, 0);
}

TEST(BoardMatch, HotThreeCellShowsTheHotCardWithAHotThreePhraseForThePlayer) {
    BoardLaunch game({"Ana", "Luis", "Marta"});
    Board& board = game.Open("hot");
    // Passing the turn once makes Luis the player named in the phrase and leaves Ana and Marta as
    // the possible others.
    board.ChangeTurn();
    ASSERT_EQ(board.turn, 1);
    const int cell = FirstCellOf(board, CardType::hot3);
    // The search gives -1 when the board has no such cell, which must not reach ShowCard.
    ASSERT_GT(cell, 0);
    board.ShowCard(cell);
    game.ui.Step();
    const std::string card = game.BoardPath() + "/CardPopup/Safe/Face";
    EXPECT_EQ(game.ui.Get<Image>(card + "/Back")->GetPicture()->ResourcePath(), "Cards/Back/hot");
    EXPECT_EQ(game.ui.Get<Image>(card + "/Front")->GetPicture()->ResourcePath(), "Cards/Front/hot");
    EXPECT_EQ(game.ui.TextOf(card + "/Back/Title"), "Spicy");
    const auto phrase = game.ui.TextOf(card + "/Front/Phrase");
    ASSERT_TRUE(phrase);
    // The phrase is drawn at random, so the test accepts any text the phrase file allows for this
    // category, board and player.
    EXPECT_TRUE(PossiblePhrases("hot3", "hot", "Luis", {"Ana", "Marta"}).contains(*phrase))
        << *phrase;
}

TEST(BoardMatch, CardIgnoresTapsWhileDrawnThenFlipsThenDiscardsAndPassesTheTurn) {
    BoardLaunch game({"Ana", "Luis"});
    Board& board = game.Open("classic");
    const int vibrations = game.ui.Platform().Device().Vibrations();
    board.ShowCard(1);
    Card& card = game.CardOf();
    const auto& animator = *card.GetElement().GetComponent<AnimationPlayer>();
    game.ui.Step();
    // The handler is called directly, so it is the card's own state that turns the tap away: NONE
    // lasts until the draw animation is over.
    card.Click_Card();
    EXPECT_EQ(animator.CurrentState(), "Draw");
    EXPECT_EQ(card.State(), CardState::NONE);
    game.ui.StepSeconds(1.0);
    ASSERT_EQ(card.State(), CardState::WAITING_FLIP);

    const std::string face = game.BoardPath() + "/CardPopup/Safe/Face";
    ASSERT_TRUE(game.ui.Click(face));
    EXPECT_EQ(animator.CurrentState(), "Flip");
    // The result of this click is not checked; what matters is that the animator stays in Flip.
    game.ui.Click(face);
    EXPECT_EQ(animator.CurrentState(), "Flip") << "no tap reaches the card while it turns";
    game.ui.StepSeconds(1.0);
    ASSERT_EQ(card.State(), CardState::SHOWING);
    EXPECT_TRUE(game.Shown(face + "/Front"));
    EXPECT_FALSE(game.Shown(face + "/Back"));

    ASSERT_TRUE(game.ui.Click(face));
    // The tap only starts the discard. The turn passes once that has played out, so it is still 0
    // here and 1 a second later.
    EXPECT_EQ(board.turn, 0);
    game.ui.StepSeconds(1.0);
    EXPECT_EQ(card.State(), CardState::NONE);
    EXPECT_EQ(board.turn, 1);
    EXPECT_TRUE(board.canThrow);
    EXPECT_FALSE(game.CardShown());
    // The name of a player who is not on turn is dimmed to 0.4.
    EXPECT_FLOAT_EQ(board.Turns()[0]->Alpha(), 0.4f);
    EXPECT_FLOAT_EQ(board.Turns()[1]->Alpha(), 1.0f);
    EXPECT_EQ(game.ui.Platform().Device().Vibrations(), vibrations + 1);
    board.ChangeTurn();
    EXPECT_EQ(board.turn, 0) << "two players take turns 0, 1, 0";
    EXPECT_EQ(game.Problems(), "");
}

// Each pair of chips on one cell lies at least half a chip apart, so neither hides the other.
void ExpectFannedOut(const std::vector<PlayerChip*>& chips, Vec2 cell, float cellSize) {
    for (std::size_t i = 0; i < chips.size(); ++i) {
        const Element& a = chips[i]->GetElement();
        // A crowded cell may shrink its chips, so the width that counts is the size times the
        // scale.
        const float shown = a.Transform().Size().x * a.Transform().scale.x;
        EXPECT_LE(std::abs(a.WorldPosition().x - cell.x), cellSize) << "chip " << i;
        EXPECT_LE(std::abs(a.WorldPosition().y - cell.y), cellSize) << "chip " << i;
        // Starting after i compares each pair once and never a chip with itself.
        for (std::size_t j = i + 1; j < chips.size(); ++j) {
            const Vec2 apart = a.WorldPosition() - chips[j]->GetElement().WorldPosition();
            // The distance runs between the middles: chips shown 60 wide need at least 30.
            EXPECT_GE(std::hypot(apart.x, apart.y), shown / 2) << "chips " << i << " and " << j;
        }
    }
}

// The pointers are borrowed from the board and must not be used after it is gone.
std::vector<PlayerChip*> ChipsOn(const Board& board, int cell) {
    std::vector<PlayerChip*> chips;
    for (const Ref<PlayerChip>& chip : board.Chips()) {
        if (chip->currentCell == cell) chips.push_back(chip.Get());
    }
    return chips;
}

TEST(BoardMatch, ChipsThatShareACellFanOutSoEachShowsAndTheMovingOneStaysOnTop) {
    for (const int count : {2, 4, 12, 20}) {
        SCOPED_TRACE(std::to_string(count) + " players");
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i)
            names.push_back("P" + std::to_string(i));
        BoardLaunch game(names);
        Board& board = game.Open("classic");
        game.ui.Step();
        // The width of the start cell itself limits how far a chip may lie from its middle.
        const float start =
            game.ui.Find(game.BoardPath() + "/Safe/Track/Cells/Cell0")->Transform().Size().x;
        ExpectFannedOut(ChipsOn(board, 0), board.CellPosition(0), start);
    }

    BoardLaunch game({"Ana", "Luis", "Marta"});
    Board& board = game.Open("classic");
    game.ui.Step();
    const auto walk = [&](int player, int cells) {
        PlayerChip& chip = *board.Chips()[static_cast<std::size_t>(player)];
        chip.Move(cells);
        game.ui.Step();
        // The chip may have been shrunk while it shared a cell, so its full scale has to be back
        // by the first frame of the walk.
        EXPECT_EQ(chip.GetElement().Transform().scale.x, 1.0f) << "a walking chip is full size";
        // Siblings are drawn in order, so the last child of the parent lies on top.
        EXPECT_EQ(&chip.GetElement(),
                  &chip.GetElement().Parent()->Child(chip.GetElement().Parent()->ChildCount() - 1))
            << "and drawn over the others";
        // A failed assertion here leaves only the lambda, and the test goes on with the next walk.
        ASSERT_TRUE(game.StepUntil([&] { return !chip.IsWalking(); }, 5.0));
        // The card is switched off by hand, as a real discard would also pass the turn.
        board.CardPopup()->GetElement().SetActive(false);
    };
    // Player 0 leaves two chips on the start cell and stands alone on 3. Player 2 then joins it
    // there, which leaves player 1 alone on the start cell.
    walk(0, 3);
    EXPECT_EQ(board.Chips()[0]->GetElement().WorldPosition(), board.CellPosition(3))
        << "alone on a cell, in its middle";
    EXPECT_EQ(board.Chips()[0]->GetElement().Transform().scale.x, 1.0f);
    ExpectFannedOut(ChipsOn(board, 0), board.CellPosition(0), 200.0f);
    walk(2, 3);
    ExpectFannedOut(ChipsOn(board, 3), board.CellPosition(3), 150.0f);
    EXPECT_EQ(board.Chips()[1]->GetElement().WorldPosition(), board.CellPosition(0))
        << "the one left behind takes the middle of its cell";
    const Element& moved = board.Chips()[2]->GetElement();
    EXPECT_EQ(moved.SiblingIndex(), moved.Parent()->ChildCount() - 1)
        << "the chip that moved last stays on top";
}

TEST(BoardMatch, LeavingSendsTheMinutesPlayedAndDiscardsTheMatch) {
    BoardLaunch game;
    game.Open("hammered");
    // Opening ran two frames.
    const auto start = game.ui.Platform().Frames().FrameIndex();
    const std::string question = game.BoardPath() + "/LeavePopup";
    ASSERT_TRUE(game.ui.Click(game.BoardPath() + "/Safe/Back"));
    game.ui.StepSeconds(0.5);
    EXPECT_TRUE(game.Shown(question)) << "the back arrow asks first";
    ASSERT_TRUE(game.ui.Click(question + "/Panel/Keep"));
    game.ui.StepSeconds(0.5);
    EXPECT_FALSE(game.Shown(question));
    EXPECT_TRUE(game.ui.Analytics().Events().empty()) << "keeping on playing leaves no trace";
    ASSERT_NE(Board::Instance(), nullptr);

    // The two clicks below take a frame each: 5400 frames in all are 90 seconds.
    const auto asked = static_cast<int>(game.ui.Platform().Frames().FrameIndex() - start);
    // Open ran 2 frames, and with the asked ones and these the total is 5399; the Back click makes
    // it 5400, or 1.5 minutes. The frames spent with the question open count too. The tolerance
    // below is 6 ms, so one frame too many or too few fails.
    game.ui.Step(5400 - 2 - 1 - asked);
    ASSERT_TRUE(game.ui.Click(game.BoardPath() + "/Safe/Back"));
    EXPECT_TRUE(game.ui.Analytics().Events().empty());
    ASSERT_TRUE(game.ui.Click(question + "/Panel/Leave"));
    const auto& events = game.ui.Analytics().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "ExitBoard_hammered");
    // Within float rounding of 5400 sums: well under a frame.
    EXPECT_NEAR(events[0].parameters.at("minutes"), 1.5f, 1e-4f);
    // Until the next Open, Current and BoardPath must not be called, since both dereference this
    // instance.
    EXPECT_EQ(Board::Instance(), nullptr);
    EXPECT_TRUE(game.Shown("Scene/LevelSelector"));
    EXPECT_FALSE(game.Shown(BoardLaunch::kBoard));
    game.Open("classic");
    // One child means that the board left behind is gone from the screen and not merely hidden.
    EXPECT_EQ(game.Screen().GetElement().ChildCount(), 1u);
    EXPECT_FLOAT_EQ(game.Current().SecondsInBoard(), 2.0f / 60.0f) << "a new board counts anew";
}

TEST(BoardMatch, HowToPlayPanelAppearsAtTheTopAndLeavesTheScreen) {
    BoardLaunch game({"Ana", "Luis"}, "de_DE");
    game.Open("classic");
    const std::string panel = game.BoardPath() + "/Instructions";
    ASSERT_TRUE(game.ui.Click(game.BoardPath() + "/Safe/Bottom/HowTo"));
    game.ui.StepSeconds(0.5);
    EXPECT_TRUE(game.Shown(panel));
    // The expected title comes from the same lookup in the chosen language, so the check pins the
    // key and not the wording.
    EXPECT_EQ(game.ui.TextOf(panel + "/Safe/Panel/Title"),
              GameManager::GetLocalizedText("board_howto_title"));
    ASSERT_TRUE(game.ui.Click(panel + "/Safe/Panel/Close"));
    game.ui.StepSeconds(0.5);
    EXPECT_FALSE(game.Shown(panel));
    EXPECT_EQ(game.Problems(), "");
}

} // namespace
} // namespace partida::boardtest
