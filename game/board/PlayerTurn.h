#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace partida {

class Image;
class Label;
class OpacityGroup;
class Player;
template <typename T> class TypeBuilder;

// One entry of a turn strip: the player's colour circle, avatar and name. The screen that owns
// the strip dims every entry but the current player's through SetHighlighted.
class PlayerTurn : public Component {
  public:
    static constexpr float kDimmedAlpha = 0.4f;

    // The roster entry shown; the roster outlives every strip built from it.
    const Player* GetPlayer() const { return player_; }
    void SetPlayer(const Player& player);
    void SetHighlighted(bool highlighted);
    float Alpha() const;

    static void Describe(TypeBuilder<PlayerTurn>& type);

  private:
    const Player* player_ = nullptr;
    Ref<Image> circle_;
    Ref<Image> avatar_;
    Ref<Label> text_;
    Ref<OpacityGroup> group_;
};

} // namespace partida
