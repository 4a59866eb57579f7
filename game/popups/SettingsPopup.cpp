#include "game/popups/SettingsPopup.h"

#include "engine/core/Platform.h"
#include "engine/services/DeviceServices.h"
#include "game/startup/GameManager.h"
#include "game/startup/NavigationController.h"
#include "game/ui/Utils.h"

namespace partida {

void SettingsPopup::OnEnable() {
    if (LocalizedText* text = rateText_.Get()) text->SetText();
    if (LocalizedText* text = contactText_.Get()) text->SetText();
    Show();
}

void SettingsPopup::Close() {
    if (NavigationController* navigation = NavigationController::Instance())
        navigation->HideSettings();
}

void SettingsPopup::Rate_Click() {
    DeviceServices& device = Platform::Current().Device();
    device.OpenUrl("market://details?id=" + device.PackageIdentifier());
}

std::string SettingsPopup::ContactLink() {
    return "mailto:" + Utils::PercentEncode(GameManager::GetLocalizedText("email")) +
           "?subject=" + Utils::PercentEncode(GameManager::GetLocalizedText("need_help")) +
           "&body=" + Utils::PercentEncode(GameManager::GetLocalizedText("write_problem"));
}

void SettingsPopup::Contact_Click() {
    Platform::Current().Device().OpenUrl(ContactLink());
}

void SettingsPopup::Instagram_Click() {
    Platform::Current().Device().OpenUrl(GameManager::GetLocalizedText("instagram_link"));
}

void SettingsPopup::Tiktok_Click() {
    Platform::Current().Device().OpenUrl(GameManager::GetLocalizedText("tiktok_link"));
}

void SettingsPopup::Describe(TypeBuilder<SettingsPopup>& type) {
    DescribePopup(type);
    type.Field("rateText", &SettingsPopup::rateText_)
        .Field("contactText", &SettingsPopup::contactText_)
        .Operation("Rate_Click", &SettingsPopup::Rate_Click)
        .Operation("Contact_Click", &SettingsPopup::Contact_Click)
        .Operation("Instagram_Click", &SettingsPopup::Instagram_Click)
        .Operation("Tiktok_Click", &SettingsPopup::Tiktok_Click);
}

} // namespace partida
