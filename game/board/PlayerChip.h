#pragma once

#include "engine/layout/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/model/Player.h"

#include <optional>

namespace partida {

class Board;
class Image;
template <typename T> class TypeBuilder;

// A player's token on the board's track. It walks one cell per step, eased, and bounces back
// from the last cell; at the end of a walk it asks the current board for the card of its cell,
// or ends the match when it stands on the last cell. Chips that share a cell are fanned out by
// the board; a walking chip goes at full size, above the others.
class PlayerChip : public Component {
  public:
    static constexpr float kStepSeconds = 0.33f;

    // The cell the chip stands on; during a walk, the last cell fully reached.
    int currentCell = 0;

    // The player as the match started; none before SetPlayer.
    const Player* GetPlayer() const { return player_ ? &*player_ : nullptr; }
    void SetPlayer(const Player& player);
    // The board the chip walks on and reports to.
    void SetBoard(Board& board);
    const Image* Circle() const { return circle_.Get(); }
    const Image* Avatar() const { return avatar_.Get(); }
    bool IsWalking() const { return walking_; }

    // Draws the chip above the others and walks `numberCells` cells.
    void Move(int numberCells);
    // Where the chip stands while it does not walk (its share of a crowded cell) and its size.
    void StandAt(Vec2 position, float scale);
    // Where the chip stands at its first frame (a saved match goes on); cell 0 unless set.
    void SetStartCell(int cell) { startCell_ = cell; }
    // Glides straight back to `cell`, which it stands on at once (a move undone).
    void ReturnTo(int cell);

    static void Describe(TypeBuilder<PlayerChip>& type);

  protected:
    void OnFirstFrame() override;

  private:
    bool CheckGameOver() const;
    Task Walk(int numberCells);
    Task Step(int nextCell);
    Task Slide(Vec2 target);
    Task Return(int left);
    void PlaceAt(Vec2 position);

    std::optional<Player> player_;
    Ref<Board> board_;
    Ref<Image> circle_;
    Ref<Image> avatar_;
    Vec2 position_;
    bool walking_ = false;
    int startCell_ = 0;
};

} // namespace partida
