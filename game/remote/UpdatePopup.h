#pragma once

#include "engine/scene/Ref.h"
#include "game/popups/InfoPopup.h"
#include "game/ui/LocalizedText.h"

namespace partida {

template <typename T> class TypeBuilder;

// The popup that asks for an update; its labels' keys are configured on them. The button's
// label is refreshed with the other two, so it never shows an earlier language.
class UpdatePopup final : public InfoPopup {
  public:
    // Refreshes the labels in the current language, then shows like every popup.
    void Show();
    // The update cannot be put off: the back control does nothing while the popup is up.
    bool OnBack() override { return IsOpen(); }

    static void Describe(TypeBuilder<UpdatePopup>& type);

  private:
    Ref<LocalizedText> titleText;
    Ref<LocalizedText> messageText;
    Ref<LocalizedText> buttonText;
};

} // namespace partida
