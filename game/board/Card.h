#pragma once

#include "engine/resources/ResourceStore.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/board/CardState.h"

#include <string>

namespace partida {

class AnimationPlayer;
class Board;
class Button;
class Image;
class Label;
template <typename T> class TypeBuilder;

// The card popup of a board: drawn back up, flipped by a tap to show its phrase, discarded by
// a second tap, which passes the turn. Its animations report their ends through ChangeState.
class Card : public Component {
  public:
    CardState State() const { return state_; }

    void SetPictures(PicturePtr front, PicturePtr back);
    void SetTitle(std::string title);
    void SetPhrase(std::string phrase);
    // Shows the popup and plays "Draw".
    void Draw();

    void Click_Card();
    void ChangeState(CardState nextState);
    // Puts the card away at once, whatever it is playing, without passing the turn.
    void Close();
    // The board whose turn a discard passes.
    void SetBoard(Board& board);

    static void Describe(TypeBuilder<Card>& type);

  private:
    void Play(std::string_view clip);

    Ref<Image> frontImage_;
    Ref<Image> backImage_;
    Ref<Label> cardText_;
    Ref<Label> backText_;
    Ref<Button> button_;
    Ref<AnimationPlayer> animator_;
    Ref<Board> board_;
    CardState state_ = CardState::NONE;
};

} // namespace partida
