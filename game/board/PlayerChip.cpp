/*
 * Moves a token along the board's cells as chained frame tasks: a walk awaits one step per cell,
 * and a step awaits a slide that shifts the token a little each frame. The board supplies the cell
 * positions, is told to rearrange a cell when the token leaves it or settles on it, and gets the
 * report at the end of a walk. The walking flag and the current cell are updated before the board
 * is told to arrange, so it can see the token's new state.
 */
#include "game/board/PlayerChip.h"

#include "engine/frame/FrameLoop.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/board/Board.h"
#include "game/model/Avatar.h"
#include "game/model/Player.h"
#include "game/ui/Feedback.h"

#include <algorithm>

namespace partida {

void PlayerChip::SetBoard(Board& board) {
    board_ = board;
}

void PlayerChip::SetPlayer(const Player& player) {
    player_ = player;
    if (circle_) circle_->SetColor(player.color);
    if (avatar_) avatar_->SetPicture(Avatar::GetAvatarSprite(player.avatarIndex));
}

void PlayerChip::OnFirstFrame() {
    currentCell = startCell_;
    Board* board = board_.Get();
    if (!board || board->CellCount() == 0) return;
    // The board and its cells were copied this frame: lay them out before reading a place.
    GetScene().ForceLayout();
    PlaceAt(board->CellPosition(currentCell));
    board->ArrangeCell(currentCell);
}

void PlayerChip::Move(int numberCells) {
    GetElement().SetAsLastSibling();
    StartTask(Walk(numberCells));
}

void PlayerChip::StandAt(Vec2 position, float scale) {
    PlaceAt(position);
    GetElement().Transform().scale = {scale, scale};
}

bool PlayerChip::CheckGameOver() const {
    const Board* board = board_.Get();
    // On a track of 10 cells this holds at cell 9; without a board it is false.
    return board && board->CellCount() == currentCell + 1;
}

Task PlayerChip::Walk(int numberCells) {
    walking_ = true;
    GetElement().Transform().scale = {1.0f, 1.0f};
    if (Board* board = board_.Get()) board->ArrangeCell(currentCell);
    int direction = 1;
    // The direction turns once and stays turned: on 10 cells, 4 steps from cell 7 go 8, 9, 8, 7. A
    // count of zero or less takes no step, yet the cell is still reported below.
    for (int remaining = numberCells; remaining > 0; --remaining) {
        if (CheckGameOver()) direction = -1;
        co_await StartTask(Step(currentCell + direction));
    }
    // Cleared before the board check, so a chip whose board has gone does not stay marked as
    // walking.
    walking_ = false;
    Board* board = board_.Get();
    if (!board) co_return;
    board->ArrangeCell(currentCell);
    if (CheckGameOver()) {
        board->GameOver();
    } else {
        board->ShowCard(currentCell);
    }
}

void PlayerChip::ReturnTo(int cell) {
    // Kept for the task, since currentCell is overwritten before it starts and the cell left must
    // be rearranged too.
    const int left = currentCell;
    currentCell = cell;
    StartTask(Return(left));
}

Task PlayerChip::Return(int left) {
    Board* board = board_.Get();
    if (!board) co_return;
    // Aside while it glides, so the cells it leaves and reaches fan the right chips.
    walking_ = true;
    GetElement().Transform().scale = {1.0f, 1.0f};
    board->ArrangeCell(left);
    co_await StartTask(Slide(board->CellPosition(currentCell)));
    walking_ = false;
    board->ArrangeCell(currentCell);
}

Task PlayerChip::Step(int nextCell) {
    Board* board = board_.Get();
    if (!board) co_return;
    co_await StartTask(Slide(board->CellPosition(nextCell)));
    currentCell = nextCell;
    Feedback::Play("step");
}

Task PlayerChip::Slide(Vec2 target) {
    float elapsed = 0.0f;
    while (elapsed < kStepSeconds) {
        elapsed += GetScene().Frames().DeltaTime();
        const float t = std::clamp(elapsed / kStepSeconds, 0.0f, 1.0f);
        // The start is the place reached so far, not the first one, which gives the easing: from 0
        // to 90 in three equal frames it passes 30, 70 and 90.
        PlaceAt(position_ + (target - position_) * t);
        co_await Task::NextFrame();
    }
    PlaceAt(target);
}

void PlayerChip::PlaceAt(Vec2 position) {
    position_ = position;
    GetElement().SetWorldPosition(position);
}

void PlayerChip::Describe(TypeBuilder<PlayerChip>& type) {
    type.Field("circle", &PlayerChip::circle_)
        .Field("avatar", &PlayerChip::avatar_)
        .Field("currentCell", &PlayerChip::currentCell)
        .Operation("Move", &PlayerChip::Move);
}

} // namespace partida
