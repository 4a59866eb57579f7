#pragma once

#include "engine/services/DeviceServices.h"

#include <functional>
#include <optional>
#include <string>

struct _SDL_Haptic;

namespace partida {

// The desktop as a device: links go to the system's handler (SDL_OpenURL, never a shell), a
// rumble where a haptic device exists and an information line where none does, and the safe
// area as the whole window in its pixels (origin bottom left, as a phone reports it) unless
// one is given, to try notches.
class SdlDevice final : public DeviceServices {
  public:
    // Hands a link to the system; answers 0 on success, like SDL_OpenURL.
    using LinkOpener = std::function<int(const char* url)>;

    SdlDevice(std::string version, std::optional<SafeAreaRect> safeArea, LinkOpener opener = {});
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    void OpenUrl(std::string_view url) override;
    std::string AppVersion() const override { return version_; }
    void Vibrate() override;
    SafeAreaRect SafeArea() const override;
    ScreenOrientation Orientation() const override { return orientation_; }
    std::string ToUpper(std::string_view text) const override;
    std::string ToLower(std::string_view text) const override;

    // The window's drawable size: the whole-window safe area and the orientation follow it.
    void SetWindowSize(int pixelWidth, int pixelHeight);

  private:
    std::string version_;
    std::optional<SafeAreaRect> safeArea_;
    LinkOpener opener_;
    ScreenOrientation orientation_ = ScreenOrientation::Portrait;
    float pixelWidth_ = 1080.0f;
    float pixelHeight_ = 1920.0f;
    bool hapticsTried_ = false;
    _SDL_Haptic* haptic_ = nullptr;
};

} // namespace partida
