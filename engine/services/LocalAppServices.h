#pragma once

#include "engine/services/AppServices.h"

#include <optional>
#include <string>

namespace partida {

// App services that need no server: initialisation completes on the main thread at the start
// of the next frame, with the configured outcome (success unless a failure text is given).
class LocalAppServices final : public AppServices {
  public:
    explicit LocalAppServices(std::optional<std::string> failure = std::nullopt);

    void InitializeAsync(const std::string& environment, Completion completion) override;

  private:
    std::optional<std::string> failure_;
};

} // namespace partida
