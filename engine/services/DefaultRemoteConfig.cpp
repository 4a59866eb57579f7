#include "engine/services/DefaultRemoteConfig.h"

namespace partida {

void DefaultRemoteConfig::FetchAsync(const Attributes& /*user*/, const Attributes& /*app*/) {
    Complete({ConfigOrigin::Default});
}

std::string DefaultRemoteConfig::GetString(std::string_view /*key*/,
                                           std::string_view fallback) const {
    return std::string(fallback);
}

} // namespace partida
