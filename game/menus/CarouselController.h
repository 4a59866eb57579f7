#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeBuilder.h"
#include "game/startup/IGeneralContainer.h"

namespace partida {

// A full-screen screen of the single scene.
class CarouselController final : public Component, public IGeneralContainer {
  public:
    static void Describe(TypeBuilder<CarouselController>& type);

    void ShowContainer() override;
    void HideContainer() override;
    void NextContainer() override;
    void PrevContainer() override;
};

} // namespace partida
