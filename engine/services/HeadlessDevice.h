#pragma once

#include "engine/services/DeviceServices.h"

#include <string>
#include <vector>

namespace partida {

// A device without a screen or a system to hand links to: links and vibrations are logged and
// counted, a link is reported as not opened (unless told to open them), the safe area and
// orientation are whatever was set.
class HeadlessDevice final : public DeviceServices {
  public:
    HeadlessDevice();

    void OpenUrl(std::string_view url, LinkOutcome outcome) override;
    std::string AppVersion() const override { return version_; }
    void Vibrate() override { ++vibrations_; }
    SafeAreaRect SafeArea() const override { return safeArea_; }
    ScreenOrientation Orientation() const override { return orientation_; }
    std::string ToUpper(std::string_view text) const override;
    std::string ToLower(std::string_view text) const override;
    std::size_t NextGrapheme(std::string_view text, std::size_t at) const override;
    std::size_t PreviousGrapheme(std::string_view text, std::size_t at) const override;

    void SetAppVersion(std::string version) { version_ = std::move(version); }
    void SetSafeArea(SafeAreaRect area) { safeArea_ = area; }
    void SetOrientation(ScreenOrientation orientation) { orientation_ = orientation; }
    void SetOpensLinks(bool opens) { opensLinks_ = opens; }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    int Vibrations() const { return vibrations_; }

  private:
    std::string version_;
    SafeAreaRect safeArea_{0.0f, 0.0f, 1080.0f, 1920.0f};
    ScreenOrientation orientation_ = ScreenOrientation::Portrait;
    std::vector<std::string> openedUrls_;
    int vibrations_ = 0;
    bool opensLinks_ = false;
};

} // namespace partida
