/*
 * Stands in for a real device by recording what is asked of it and answering from values set
 * beforehand. Link outcomes go through the completion queue, so a caller is never called back from
 * inside OpenUrl.
 */
#include "engine/services/HeadlessDevice.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/desktop/Graphemes.h"
#include "engine/desktop/TextCase.h"
#include "engine/frame/CompletionQueue.h"
#include "engine/frame/FrameLoop.h"

namespace partida {

HeadlessDevice::HeadlessDevice() : version_(PARTIDA_VERSION) {}

void HeadlessDevice::OpenUrl(std::string_view url, LinkOutcome outcome) {
    openedUrls_.emplace_back(url);
    Log::Info("Open link: " + std::string(url));
    if (!outcome) return;
    // `opened` is copied now, so a later SetOpensLinks does not change this answer, and the lambda
    // holds no pointer to the device.
    Platform::Current().Frames().Completions().Expect({}).Post(
        [outcome = std::move(outcome), opened = opensLinks_] { outcome(opened); });
}

std::string HeadlessDevice::ToUpper(std::string_view text) const {
    return TextCase::Upper(text);
}

std::string HeadlessDevice::ToLower(std::string_view text) const {
    return TextCase::Lower(text);
}

std::size_t HeadlessDevice::NextGrapheme(std::string_view text, std::size_t at) const {
    return Graphemes::Next(text, at);
}

std::size_t HeadlessDevice::PreviousGrapheme(std::string_view text, std::size_t at) const {
    return Graphemes::Previous(text, at);
}

} // namespace partida
