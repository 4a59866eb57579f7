#include "engine/services/HeadlessDevice.h"

#include "engine/core/Log.h"

namespace partida {

HeadlessDevice::HeadlessDevice() : version_(PARTIDA_VERSION) {}

void HeadlessDevice::OpenUrl(std::string_view url) {
    openedUrls_.emplace_back(url);
    Log::Info("Open link: " + std::string(url));
}

} // namespace partida
