#pragma once

#include "engine/input/BackReceiver.h"
#include "engine/layout/Vec2.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/board/MatchJournal.h"
#include "game/board/MatchRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace partida {

class AnimationPlayer;
class BoardController;
class Button;
class Card;
class Image;
class Label;
class InfoPopup;
class LocalizedText;
class Player;
class PlayerChip;
class PlayerTurn;
class SafeArea;
class ScrollView;
template <typename T> class TypeBuilder;

// One board match: a turn-strip entry and a chip per player, the turn going round the roster,
// the die rolled for the current player, the chip's walk, and the card of the cell it stops on.
// A new board destroys the previous one and becomes the current board.
class Board : public Component, public BackReceiver {
  public:
    static constexpr int kRollFaces = 20;
    static constexpr float kFaceSeconds = 0.05f;
    static constexpr std::string_view kFallbackDie = "classic";
    // How long the turn strip takes to bring the next player into view.
    static constexpr float kStripSeconds = 0.35f;

    // The current board, or none.
    static Board* Instance() { return instance_.Get(); }

    // Set by the board screen right after copying the template.
    Ref<BoardController> boardController;
    std::string boardId;
    Ref<SafeArea> safeArea;
    // Index of the player whose turn it is; -1 before the first turn.
    int turn = -1;
    bool canThrow = false;

    void ThrowDice();
    void ChangeTurn();
    void ShowCard(int cell);
    void HideCard();
    void GameOver();
    // The back control: asks first whether to leave the match (when the board has the
    // question), since the match is lost on leaving.
    void Back_Click();
    // Leaving, confirmed: the exit event with the minutes played, the level selector, and
    // the match discarded.
    void LeaveConfirm_Click();
    void LeaveCancel_Click();
    void Instructions_Click();
    void InstructionsClose_Click();
    // Closes the how-to-play panel when it is open, else does what the back control does.
    bool OnBack() override;
    void InstantiateTurn();
    void InstantiateChips();

    // Places the chips that stand on `cell` (walking ones aside) so that each shows: one in the
    // middle at full size, more in a grid of smaller chips over the cell, in roster order.
    void ArrangeCell(int cell);
    struct Fan {
        std::vector<Vec2> offsets;
        float scale = 1.0f;
    };
    // `count` chips of `chipSize` over a cell of `cellSize` (canvas units, y up).
    static Fan FanOut(int count, float cellSize, float chipSize);
    // Continues `record` (checked to fit) instead of a new match; call before the first frame.
    void Resume(MatchRecord record);
    // Until the next roll: the last token back where it was, its card closed, the turn back.
    void Undo_Click();
    bool CanUndo() const { return journal_.CanUndo(); }
    // The card popup turned its card face up.
    void CardChanged();

    int CellCount() const;
    // Where cell `cell` stands on screen (last layout pass); the start for a cell off the track.
    Vec2 CellPosition(int cell) const;
    const std::vector<Ref<PlayerChip>>& Chips() const { return chipList_; }
    const std::vector<Ref<PlayerTurn>>& Turns() const { return turnList_; }
    const std::vector<PicturePtr>& DiceSides() const { return diceSides_; }
    float SecondsInBoard() const { return secsInBoard_; }
    Card* CardPopup() const { return cardPopup_.Get(); }

    static void Describe(TypeBuilder<Board>& type);

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame(float deltaSeconds) override;

  private:
    Task Roll();
    int DrawFace() const;
    // Makes the how-to-play text's scroll content as tall as the text (never shorter than the
    // view), so all of it can be scrolled to in any language.
    void FitInstructions();
    std::string CategoryOf(int cell) const;
    void PresentCard(int cell, std::string phrase);
    // The roster in the order of play of this match.
    std::vector<const Player*> SeatedPlayers() const;
    int RosterIndex(int seat) const;
    void ContinueSaved();
    // Draws the saved card again and, if it was face up, turns it.
    Task RestoreCard(CardState saved);
    void SaveMatch();
    void RefreshUndo();

    static Ref<Board>& instance_;

    Ref<ScrollView> scrollRect_;
    Ref<SafeArea> howToPlaySafeArea_;
    Ref<SafeArea> cardSafeArea_;
    Ref<Element> turnTemplate_;
    Ref<Element> turnContainer_;
    Ref<Element> chipTemplate_;
    Ref<Element> chipContainer_;
    Ref<Element> waypointContainer_;
    Ref<Card> cardPopup_;
    Ref<Element> instructions_;
    Ref<LocalizedText> instructionsText_;
    Ref<LocalizedText> instructionsTitle_;
    Ref<LocalizedText> instructionsSubTitle_;
    Ref<ScrollView> instructionsScroll_;
    Ref<LocalizedText> doneText_;
    Ref<Image> diceImage_;
    // "José's turn", beside the die.
    Ref<Label> turnText_;
    Ref<InfoPopup> leavePopup_;
    std::vector<Ref<PlayerTurn>> turnList_;
    std::vector<Ref<PlayerChip>> chipList_;
    std::vector<PicturePtr> diceSides_;
    float secsInBoard_ = 0.0f;

    Ref<Element> undoButton_;
    // Roster index of each seat, in the order of play.
    std::vector<int> seats_;
    std::optional<MatchRecord> resume_;
    MatchJournal journal_;
    bool restoring_ = false;
};

} // namespace partida
