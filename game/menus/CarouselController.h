#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/startup/IGeneralContainer.h"

#include <vector>

namespace partida {

class LocalizedText;
template <typename T> class TypeBuilder;

// The intro pages of the first run. Its forward step opens the main menu and stores the
// first-run marker, so later launches skip the language screen and the intro.
class CarouselController final : public Component, public IGeneralContainer {
  public:
    static void Describe(TypeBuilder<CarouselController>& type);

    void ShowContainer() override;
    void HideContainer() override;
    void NextContainer() override;
    // The intro has no way back: an error line, nothing changes.
    void PrevContainer() override;

  private:
    std::vector<Ref<LocalizedText>> texts_;
};

} // namespace partida
