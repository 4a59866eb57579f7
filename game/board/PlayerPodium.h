#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace partida {

class Image;
class Label;
class PlayerChip;
template <typename T> class TypeBuilder;

// One podium place: the chip's colour circle and avatar, and the player's name.
class PlayerPodium : public Component {
  public:
    void Fill(const PlayerChip& chip);

    static void Describe(TypeBuilder<PlayerPodium>& type);

  private:
    Ref<Image> circle_;
    Ref<Image> avatar_;
    Ref<Label> playerName_;
};

} // namespace partida
