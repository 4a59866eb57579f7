#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace partida {

class Label;
template <typename T> class TypeBuilder;

// One row of the ranking list: place, name and final cell.
class LeaderboardOtherPlayer : public Component {
  public:
    void Fill(int place, const std::string& name, int cell);

    static void Describe(TypeBuilder<LeaderboardOtherPlayer>& type);

  private:
    Ref<Label> position_;
    Ref<Label> playerName_;
    Ref<Label> cell_;
};

} // namespace partida
