#pragma once

#include "engine/scene/Ref.h"
#include "game/popups/InfoPopup.h"
#include "game/ui/LocalizedText.h"

#include <string>

namespace partida {

// The settings popup with the outbound links. Each time it is enabled it refreshes its two
// labels in the current language and plays "Show".
class SettingsPopup : public InfoPopup {
  public:
    // "market://details?id=" + the package identifier.
    void Rate_Click();
    // "mailto:" + email + "?subject=" + need_help + "&body=" + write_problem, the three
    // interface texts exactly as the texts file holds them (nothing is encoded).
    void Contact_Click();
    void Instagram_Click();
    void Tiktok_Click();

    static std::string ContactLink();
    static void Describe(TypeBuilder<SettingsPopup>& type);

  protected:
    void OnEnable() override;
    // The close control's way: the popup goes at once.
    void Close() override;

  private:
    Ref<LocalizedText> rateText_;
    Ref<LocalizedText> contactText_;
};

} // namespace partida
