#pragma once

#include "engine/services/RemoteConfig.h"

namespace partida {

// No remote address configured: every fetch ends with the defaults.
class DefaultRemoteConfig final : public RemoteConfig {
  public:
    void FetchAsync(const Attributes& user, const Attributes& app) override;
    std::string GetString(std::string_view key, std::string_view fallback) const override;
};

} // namespace partida
