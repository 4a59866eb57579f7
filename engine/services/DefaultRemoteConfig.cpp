/*
 * Ends a fetch with origin default through the main completion queue, so subscribers hear it after
 * FetchAsync has returned.
 */
#include "engine/services/DefaultRemoteConfig.h"

#include "engine/core/Platform.h"
#include "engine/frame/FrameLoop.h"

namespace partida {

void DefaultRemoteConfig::FetchAsync(const Attributes& /*user*/, const Attributes& /*app*/) {
    Platform::Current().Frames().Completions().Expect({}).Post([this, alive = Alive()] {
        // The weak pointer is tested before `this` is used, since the object may be destroyed
        // first.
        if (!alive.expired()) Complete({ConfigOrigin::Default});
    });
}

std::string DefaultRemoteConfig::GetString(std::string_view /*key*/,
                                           std::string_view fallback) const {
    return std::string(fallback);
}

} // namespace partida
