/*
 * Answers device requests by calling the page, and keeps the safe area and orientation that
 * SetViewport works out for later reads. Text views are copied first, since the page needs a
 * terminating null. OpenUrl reports its outcome through a completion instead of inside the call.
 */
#include "backends/web/WebDevice.h"

#include "backends/web/PageText.h"
#include "backends/web/WebBridge.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/frame/CompletionQueue.h"
#include "engine/frame/FrameLoop.h"

#include <algorithm>
#include <cctype>

namespace partida {

namespace {

constexpr int kVibrationMilliseconds = 120;

// The scheme, lower-cased, of an address that has one.
std::string SchemeOf(std::string_view url) {
    // "HTTPS:" gives "https"; an address without a colon gives an empty scheme, which OpenUrl
    // refuses.
    const auto colon = url.find(':');
    if (colon == std::string_view::npos) return {};
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

std::string MapCase(std::string_view text, bool upper) {
    const std::string copy(text);
    // When the page answers null, the text comes back unchanged.
    return PageText::Take(partida_js_case(copy.c_str(), upper ? 1 : 0)).value_or(copy);
}

} // namespace

void WebDevice::OpenUrl(std::string_view url, LinkOutcome outcome) {
    const std::string link(url);
    Log::Info("Open link: " + link);
    const std::string scheme = SchemeOf(link);
    const bool opened =
        opensLinks_ && (scheme == "http" || scheme == "https" || scheme == "mailto");
    // The browser does not say whether a tab opened; a link it was handed counts as opened.
    if (opened) partida_js_open_url(link.c_str());
    // The lambda keeps its own copy of the link, because the caller's view may be gone when it
    // runs.
    Platform::Current().Frames().Completions().Expect({}).Post([link, outcome, opened] {
        if (!opened) Log::Warning("The link could not be opened: " + link);
        if (outcome) outcome(opened);
    });
    partida_js_request_frame();
}

void WebDevice::Vibrate() {
    // A zero answer is logged the first time only.
    if (partida_js_vibrate(kVibrationMilliseconds) || vibrationReported_) return;
    vibrationReported_ = true;
    Log::Info("This device cannot vibrate; vibrations are skipped");
}

std::string WebDevice::ToUpper(std::string_view text) const {
    return MapCase(text, true);
}

std::string WebDevice::ToLower(std::string_view text) const {
    return MapCase(text, false);
}

std::size_t WebDevice::NextGrapheme(std::string_view text, std::size_t at) const {
    // At or past the end there is no further boundary, so the page is not asked.
    if (at >= text.size()) return text.size();
    const std::string copy(text);
    return static_cast<std::size_t>(partida_js_grapheme(copy.c_str(), static_cast<int>(at), 1));
}

std::size_t WebDevice::PreviousGrapheme(std::string_view text, std::size_t at) const {
    if (at == 0) return 0;
    const std::string copy(text);
    return static_cast<std::size_t>(partida_js_grapheme(copy.c_str(), static_cast<int>(at), 0));
}

void WebDevice::SetViewport(int pixelWidth, int pixelHeight, float top, float right, float bottom,
                            float left) {
    const auto width = static_cast<float>(pixelWidth);
    const auto height = static_cast<float>(pixelHeight);
    // The second value is the bottom inset, as the origin is at the bottom left: 1920 high with
    // insets of 90 above and 60 below gives y 60 and height 1770. Insets larger than the canvas
    // give a size of 0, not a negative one.
    safeArea_ = {left, bottom, std::max(0.0f, width - left - right),
                 std::max(0.0f, height - top - bottom)};
    // A square viewport counts as portrait.
    orientation_ =
        pixelWidth > pixelHeight ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

} // namespace partida
