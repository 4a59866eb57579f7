#pragma once

#include "engine/services/AppServices.h"

#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace partida {

// App services that need no server: initialisation completes on a worker thread, with the
// configured outcome (success unless a failure text is given).
class LocalAppServices final : public AppServices {
  public:
    explicit LocalAppServices(std::optional<std::string> failure = std::nullopt);
    ~LocalAppServices() override;
    LocalAppServices(const LocalAppServices&) = delete;
    LocalAppServices& operator=(const LocalAppServices&) = delete;

    void InitializeAsync(const std::string& environment, Completion completion) override;

  private:
    std::optional<std::string> failure_;
    std::mutex mutex_;
    std::vector<std::thread> workers_;
};

} // namespace partida
