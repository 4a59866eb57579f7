#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/model/Player.h"

#include <optional>

namespace partida {

class Image;
class Label;
class OpacityGroup;
template <typename T> class TypeBuilder;

// One entry of a turn strip: the player's colour circle, avatar and name. The screen that owns
// the strip dims every entry but the current player's through SetHighlighted, which also shows
// the entry's marker.
class PlayerTurn : public Component {
  public:
    static constexpr float kDimmedAlpha = 0.4f;

    // The player shown, as the strip was built; none before SetPlayer.
    const Player* GetPlayer() const { return player_ ? &*player_ : nullptr; }
    void SetPlayer(const Player& player);
    void SetHighlighted(bool highlighted);
    float Alpha() const;
    bool Marked() const;

    static void Describe(TypeBuilder<PlayerTurn>& type);

  private:
    std::optional<Player> player_;
    Ref<Image> circle_;
    Ref<Image> avatar_;
    Ref<Label> text_;
    Ref<OpacityGroup> group_;
    Ref<Element> marker_;
};

} // namespace partida
