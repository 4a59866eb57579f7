#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeBuilder.h"

namespace partida {

// A panel of the single scene shown over or between the screens.
class LeaderboardController final : public Component {
  public:
    static void Describe(TypeBuilder<LeaderboardController>& type);
};

} // namespace partida
