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
}

void PlayerChip::Move(int numberCells) {
    GetElement().SetAsLastSibling();
    StartTask(Walk(numberCells));
}

bool PlayerChip::CheckGameOver() const {
    const Board* board = board_.Get();
    return board && board->CellCount() == currentCell + 1;
}

Task PlayerChip::Walk(int numberCells) {
    walking_ = true;
    int direction = 1;
    for (int remaining = numberCells; remaining > 0; --remaining) {
        if (CheckGameOver()) direction = -1;
        co_await StartTask(Step(currentCell + direction));
    }
    walking_ = false;
    Board* board = board_.Get();
    if (!board) co_return;
    if (CheckGameOver()) {
        board->GameOver();
    } else {
        board->ShowCard(currentCell);
    }
}

void PlayerChip::ReturnTo(int cell) {
    currentCell = cell;
    if (const Board* board = board_.Get()) StartTask(Slide(board->CellPosition(cell)));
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
