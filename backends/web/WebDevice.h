#pragma once

#include "engine/services/DeviceServices.h"

#include <string>

namespace partida {

// The browser as a device: links open in a new tab (http, https and mail links only; never a
// script; any other is reported as not opened at the next frame), vibration where the browser has
// it and one information line where it has not, the safe area from the page's safe-area insets
// (device pixels, origin bottom left, as a phone reports it), the orientation from the viewport's
// shape, and the browser's case mapping, kept to one character for one.
class WebDevice final : public DeviceServices {
  public:
    explicit WebDevice(std::string version) : version_(std::move(version)) {}

    void OpenUrl(std::string_view url, LinkOutcome outcome) override;
    std::string AppVersion() const override { return version_; }
    void Vibrate() override;
    SafeAreaRect SafeArea() const override { return safeArea_; }
    ScreenOrientation Orientation() const override { return orientation_; }
    std::string ToUpper(std::string_view text) const override;
    std::string ToLower(std::string_view text) const override;
    // The browser's own grapheme segmentation (Intl.Segmenter where it has it).
    std::size_t NextGrapheme(std::string_view text, std::size_t at) const override;
    std::size_t PreviousGrapheme(std::string_view text, std::size_t at) const override;

    // A page driven by scripts hands no link over, as the headless device has nothing to open
    // them with: each is logged and reported as not opened.
    void SetOpensLinks(bool opens) { opensLinks_ = opens; }

    // The canvas's size in device pixels and the insets the page keeps clear (top, right,
    // bottom, left, in device pixels).
    void SetViewport(int pixelWidth, int pixelHeight, float top, float right, float bottom,
                     float left);

  private:
    std::string version_;
    SafeAreaRect safeArea_{0.0f, 0.0f, 1080.0f, 1920.0f};
    ScreenOrientation orientation_ = ScreenOrientation::Portrait;
    bool vibrationReported_ = false;
    bool opensLinks_ = true;
};

} // namespace partida
