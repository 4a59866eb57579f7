/*
 * Answers the engine's device requests with SDL, the text helpers and a link opener. A link's
 * answer may come from another thread, so OpenUrl wraps the caller's outcome in a completion
 * ticket instead of calling it directly. Haptics start at the first vibration and the result is
 * remembered. SetWindowSize feeds both the orientation and the default safe area.
 */
#include "backends/sdl/SdlDevice.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/desktop/Graphemes.h"
#include "engine/desktop/TextCase.h"
#include "engine/frame/CompletionQueue.h"
#include "engine/frame/FrameLoop.h"

#include <SDL.h>
#include <cctype>
#include <chrono>

namespace partida {

SdlDevice::SdlDevice(std::string version, std::optional<SafeAreaRect> safeArea, LinkOpener opener)
    : version_(std::move(version)), safeArea_(safeArea), opener_(std::move(opener)) {
    if (opener_) return;
    launcher_ = std::make_unique<LinkLauncher>();
    // The raw pointer stays valid because `opener_` is declared after `launcher_` and so is
    // destroyed before it.
    opener_ = [launcher = launcher_.get()](const std::string& url, LinkLauncher::Done done) {
        launcher->Open(url, std::move(done));
    };
}

SdlDevice::~SdlDevice() {
    // A null device means haptics were not tried, or that Vibrate already shut the subsystem down
    // again.
    if (!haptic_) return;
    SDL_HapticClose(haptic_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

// "market:" passes; "page.html" has no colon, ":x" has nothing before it, and "-a:b" does not
// start with a letter. The casts matter because the ctype functions are undefined for negative
// chars.
bool SdlDevice::HasScheme(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (const char c : url.substr(0, colon)) {
        const auto byte = static_cast<unsigned char>(c);
        if (!std::isalnum(byte) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

void SdlDevice::OpenUrl(std::string_view url, LinkOutcome outcome) {
    const std::string link(url);
    Log::Info("Open link: " + link);
    // The ticket is taken before the opener starts, so the frame loop already expects an answer
    // however soon it comes. The limit is 3500 ms, half a second beyond the launcher's own.
    const CompletionQueue::Ticket ticket = Platform::Current().Frames().Completions().Expect(
        std::chrono::milliseconds(kAnswerLimitMs));
    // The link is captured as a copy, since the caller's view may be gone when the answer arrives.
    auto report = [ticket, link, outcome = std::move(outcome)](bool opened) {
        ticket.Post([link, outcome, opened] {
            if (!opened) Log::Warning("The link could not be opened: " + link);
            if (outcome) outcome(opened);
        });
    };
    if (!HasScheme(link)) {
        // A refused link reports through the same ticket as an opener's answer, so the caller
        // handles one path.
        report(false);
        return;
    }
    opener_(link, std::move(report));
}

void SdlDevice::Vibrate() {
    if (!hapticsTried_) {
        // Set before the attempt, so a failure is neither retried nor logged at later calls.
        hapticsTried_ = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
            haptic_ = SDL_HapticOpen(0);
            // A device that opens but cannot rumble is closed and treated as absent.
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
    // Strength 0.6 of 1 for 120 milliseconds.
    if (haptic_) SDL_HapticRumblePlay(haptic_, 0.6f, 120);
}

std::string SdlDevice::ToUpper(std::string_view text) const {
    return TextCase::Upper(text);
}

std::string SdlDevice::ToLower(std::string_view text) const {
    return TextCase::Lower(text);
}

std::size_t SdlDevice::NextGrapheme(std::string_view text, std::size_t at) const {
    return Graphemes::Next(text, at);
}

std::size_t SdlDevice::PreviousGrapheme(std::string_view text, std::size_t at) const {
    return Graphemes::Previous(text, at);
}

SafeAreaRect SdlDevice::SafeArea() const {
    if (safeArea_) return *safeArea_;
    return {0.0f, 0.0f, pixelWidth_, pixelHeight_};
}

void SdlDevice::SetWindowSize(int pixelWidth, int pixelHeight) {
    pixelWidth_ = static_cast<float>(pixelWidth);
    pixelHeight_ = static_cast<float>(pixelHeight);
    // A square window counts as portrait.
    orientation_ =
        pixelWidth > pixelHeight ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

} // namespace partida
