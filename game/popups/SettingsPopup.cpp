/*
 * Opens the outbound links of the settings popup. Each click method puts together a link and the
 * text for its failure and gives both to Open, which passes them on to Utils::OpenLink. The store
 * link is built from the package identifier, the others from interface texts.
 */
#include "game/popups/SettingsPopup.h"

#include "engine/core/Platform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/services/DeviceServices.h"
#include "game/startup/GameManager.h"
#include "game/startup/NavigationController.h"
#include "game/ui/Utils.h"

namespace partida {

// Activating the element is enough to open the popup, because Show is called from here.
void SettingsPopup::OnEnable() {
    if (LocalizedText* text = rateText_.Get()) text->SetText();
    if (LocalizedText* text = contactText_.Get()) text->SetText();
    Show();
}

// Reached from OnBack in the base class; it leaves the closing to the navigation controller
// instead of playing "Hide".
void SettingsPopup::Close() {
    if (NavigationController* navigation = NavigationController::Instance())
        navigation->HideSettings();
}

void SettingsPopup::Open(const std::string& url, std::string failed) {
    // The callback owns copies of the notice reference and the text and does not capture the
    // popup, so it can run after the popup is gone.
    Utils::OpenLink(url, [notice = notice_, failed = std::move(failed)] {
        if (NoticeToast* toast = notice.Get()) toast->ShowText(failed);
    });
}

std::string SettingsPopup::LinkFailed() {
    return GameManager::GetLocalizedText("link_failed_notice");
}

void SettingsPopup::Rate_Click() {
    Open("market://details?id=" + Platform::Current().Device().PackageIdentifier(), LinkFailed());
}

// Each text is encoded on its own, while the separators stay plain. An "&" inside the subject
// becomes "%26" and so cannot start a new field.
std::string SettingsPopup::ContactLink() {
    return "mailto:" + Utils::PercentEncode(GameManager::GetLocalizedText("email")) +
           "?subject=" + Utils::PercentEncode(GameManager::GetLocalizedText("need_help")) +
           "&body=" + Utils::PercentEncode(GameManager::GetLocalizedText("write_problem"));
}

void SettingsPopup::Contact_Click() {
    // Without a mail program the address can still be written to by hand.
    Open(ContactLink(), GameManager::GetLocalizedText("contact_failed_notice") + " " +
                            GameManager::GetLocalizedText("email"));
}

void SettingsPopup::Instagram_Click() {
    Open(GameManager::GetLocalizedText("instagram_link"), LinkFailed());
}

void SettingsPopup::Tiktok_Click() {
    Open(GameManager::GetLocalizedText("tiktok_link"), LinkFailed());
}

void SettingsPopup::Describe(TypeBuilder<SettingsPopup>& type) {
    // Adds Show, Hide and Disable for this type as well.
    DescribePopup(type);
    type.Field("rateText", &SettingsPopup::rateText_)
        .Field("contactText", &SettingsPopup::contactText_)
        .Field("notice", &SettingsPopup::notice_)
        .Operation("Rate_Click", &SettingsPopup::Rate_Click)
        .Operation("Contact_Click", &SettingsPopup::Contact_Click)
        .Operation("Instagram_Click", &SettingsPopup::Instagram_Click)
        .Operation("Tiktok_Click", &SettingsPopup::Tiktok_Click);
}

} // namespace partida
