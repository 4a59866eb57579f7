#include "backends/sdl/SdlDevice.h"

#include "engine/core/Log.h"
#include "engine/desktop/TextCase.h"

#include <SDL.h>

namespace partida {

SdlDevice::SdlDevice(std::string version, std::optional<SafeAreaRect> safeArea, LinkOpener opener)
    : version_(std::move(version)), safeArea_(safeArea), opener_(std::move(opener)) {
    if (!opener_) opener_ = [](const char* url) { return SDL_OpenURL(url); };
}

SdlDevice::~SdlDevice() {
    if (!haptic_) return;
    SDL_HapticClose(haptic_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlDevice::OpenUrl(std::string_view url) {
    const std::string link(url);
    Log::Info("Open link: " + link);
    if (link.empty() || opener_(link.c_str()) != 0) {
        Log::Warning("The link could not be opened: " + link);
    }
}

void SdlDevice::Vibrate() {
    if (!hapticsTried_) {
        hapticsTried_ = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
            haptic_ = SDL_HapticOpen(0);
            if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
                SDL_HapticClose(haptic_);
                haptic_ = nullptr;
            }
        }
        if (!haptic_) {
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
            Log::Info("This device cannot vibrate; vibrations are skipped");
        }
    }
    if (haptic_) SDL_HapticRumblePlay(haptic_, 0.6f, 120);
}

std::string SdlDevice::ToUpper(std::string_view text) const {
    return TextCase::Upper(text);
}

std::string SdlDevice::ToLower(std::string_view text) const {
    return TextCase::Lower(text);
}

SafeAreaRect SdlDevice::SafeArea() const {
    if (safeArea_) return *safeArea_;
    return {0.0f, 0.0f, pixelWidth_, pixelHeight_};
}

void SdlDevice::SetWindowSize(int pixelWidth, int pixelHeight) {
    pixelWidth_ = static_cast<float>(pixelWidth);
    pixelHeight_ = static_cast<float>(pixelHeight);
    orientation_ =
        pixelWidth > pixelHeight ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

} // namespace partida
