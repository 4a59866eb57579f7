#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/startup/IGeneralContainer.h"

#include <vector>

namespace partida {

class LanguageButton;
class LocalizedText;
template <typename T> class TypeBuilder;

// The first-run language screen: a row of flags, one marked, and the play control. Before its
// first frame it applies the current language again through its button, so the choice is
// reported even when nobody taps.
class InitIllustratorController final : public Component, public IGeneralContainer {
  public:
    static void Describe(TypeBuilder<InitIllustratorController>& type);

    // The handler of every flag: marks it alone and switches to its language.
    void SelectLanguage(LanguageButton* button);

    void ShowContainer() override;
    void HideContainer() override;
    void NextContainer() override;
    void PrevContainer() override;

  protected:
    void OnFirstFrame() override;

  private:
    void RefreshTexts();

    std::vector<Ref<LanguageButton>> languageButtons_;
    Ref<LocalizedText> playText_;
    // The screen's other fixed labels (the title), refreshed with the play label.
    std::vector<Ref<LocalizedText>> texts_;
};

} // namespace partida
