#include "engine/services/HeadlessDevice.h"

#include "engine/core/Log.h"
#include "engine/desktop/TextCase.h"

namespace partida {

HeadlessDevice::HeadlessDevice() : version_(PARTIDA_VERSION) {}

void HeadlessDevice::OpenUrl(std::string_view url) {
    openedUrls_.emplace_back(url);
    Log::Info("Open link: " + std::string(url));
}

std::string HeadlessDevice::ToUpper(std::string_view text) const {
    return TextCase::Upper(text);
}

std::string HeadlessDevice::ToLower(std::string_view text) const {
    return TextCase::Lower(text);
}

} // namespace partida
