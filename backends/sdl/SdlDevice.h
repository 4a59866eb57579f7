#pragma once

#include "backends/sdl/LinkLauncher.h"
#include "engine/services/DeviceServices.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct _SDL_Haptic;

namespace partida {

// The desktop as a device: links go to the system's opener (LinkLauncher: never a shell, its
// output kept out of the game's log) and whether they opened is told at a later frame, a rumble
// where a haptic device exists and an information line where none does, and the safe area as
// the whole window in its pixels (origin bottom left, as a phone reports it) unless one is
// given, to try notches. Only a link that starts with a scheme ("market:", "https:") is handed
// over, so nothing typed can pass for one of the opener's options.
class SdlDevice final : public DeviceServices {
  public:
    // Hands a link to the system and tells, from any thread, whether it opened.
    using LinkOpener = std::function<void(const std::string& url, LinkLauncher::Done done)>;
    // How long a frame in lockstep waits for the opener's answer.
    static constexpr int kAnswerLimitMs =
        static_cast<int>(LinkLauncher::kAnswerSeconds * 1000) + 500;

    SdlDevice(std::string version, std::optional<SafeAreaRect> safeArea, LinkOpener opener = {});
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    void OpenUrl(std::string_view url, LinkOutcome outcome) override;
    // Letters, then letters, digits, "+", "-" or "." up to a ":".
    static bool HasScheme(std::string_view url);
    std::string AppVersion() const override { return version_; }
    void Vibrate() override;
    SafeAreaRect SafeArea() const override;
    ScreenOrientation Orientation() const override { return orientation_; }
    std::string ToUpper(std::string_view text) const override;
    std::string ToLower(std::string_view text) const override;
    std::size_t NextGrapheme(std::string_view text, std::size_t at) const override;
    std::size_t PreviousGrapheme(std::string_view text, std::size_t at) const override;

    // The window's drawable size: the whole-window safe area and the orientation follow it.
    void SetWindowSize(int pixelWidth, int pixelHeight);

  private:
    std::string version_;
    std::optional<SafeAreaRect> safeArea_;
    std::unique_ptr<LinkLauncher> launcher_;
    LinkOpener opener_;
    ScreenOrientation orientation_ = ScreenOrientation::Portrait;
    float pixelWidth_ = 1080.0f;
    float pixelHeight_ = 1920.0f;
    bool hapticsTried_ = false;
    _SDL_Haptic* haptic_ = nullptr;
};

} // namespace partida
