/*
 * Runs the popup as a loop between taps and animation clips. Draw shows the element and starts a
 * clip, Click_Card locks the button and starts the next one, and ChangeState stores the new state,
 * unlocks the button and tells the board. The state is therefore moved by ChangeState and Close,
 * not by the tap itself, and SetBoard must have run before a discard can pass the turn.
 */
#include "game/board/Card.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/scene/Element.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/board/Board.h"

namespace partida {

void Card::SetBoard(Board& board) {
    board_ = board;
}

void Card::SetPictures(PicturePtr front, PicturePtr back) {
    if (frontImage_) frontImage_->SetPicture(std::move(front));
    if (backImage_) backImage_->SetPicture(std::move(back));
}

void Card::SetTitle(std::string title) {
    if (backText_) backText_->SetText(std::move(title));
}

void Card::SetPhrase(std::string phrase) {
    if (cardText_) cardText_->SetText(std::move(phrase));
}

void Card::Draw() {
    GetElement().SetActive(true);
    Play("Draw");
}

void Card::Click_Card() {
    // Draw does not touch the state, so after a Close taps start nothing until ChangeState has
    // moved it off NONE.
    if (state_ == CardState::NONE) return;
    if (button_) button_->SetInteractable(false);
    Play(state_ == CardState::WAITING_FLIP ? "Flip" : "Discard");
}

void Card::ChangeState(CardState nextState) {
    // Stored before the board is told, so State() already gives the new value inside CardChanged
    // or ChangeTurn.
    state_ = nextState;
    if (button_) button_->SetInteractable(true);
    Board* board = board_.Get();
    if (!board) return;
    if (state_ == CardState::NONE) {
        board->ChangeTurn();
    } else {
        board->CardChanged();
    }
}

void Card::Close() {
    // Set directly rather than through ChangeState, which would call ChangeTurn for NONE.
    state_ = CardState::NONE;
    if (button_) button_->SetInteractable(true);
    GetElement().SetActive(false);
}

void Card::Play(std::string_view clip) {
    if (animator_) animator_->Play(clip);
}

void Card::Describe(TypeBuilder<Card>& type) {
    type.Field("frontImage", &Card::frontImage_)
        .Field("backImage", &Card::backImage_)
        .Field("cardText", &Card::cardText_)
        .Field("backText", &Card::backText_)
        .Field("button", &Card::button_)
        .Field("animator", &Card::animator_)
        .Enum("state", &Card::state_,
              {{"NONE", CardState::NONE},
               {"WAITING_FLIP", CardState::WAITING_FLIP},
               {"SHOWING", CardState::SHOWING}})
        .Operation("Click_Card", &Card::Click_Card)
        .Operation("ChangeState", &Card::ChangeState);
}

} // namespace partida
