#pragma once

#include "engine/scene/Ref.h"
#include "game/popups/InfoPopup.h"
#include "game/popups/NoticeToast.h"
#include "game/ui/LocalizedText.h"

#include <string>

namespace partida {

// The settings popup with the outbound links. Each time it is enabled it refreshes its two
// labels in the current language and plays "Show". A link the device cannot open is told on the
// notice: the mail one with the address to write to by hand.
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
    Ref<NoticeToast> notice_;

    // Opens the link; if the device cannot, the notice shows `failed`.
    void Open(const std::string& url, std::string failed);
    static std::string LinkFailed();
};

} // namespace partida
