#include "engine/services/LocalAppServices.h"

namespace partida {

LocalAppServices::LocalAppServices(std::optional<std::string> failure)
    : failure_(std::move(failure)) {}

LocalAppServices::~LocalAppServices() {
    for (std::thread& worker : workers_)
        worker.join();
}

void LocalAppServices::InitializeAsync(const std::string& /*environment*/, Completion completion) {
    Result result;
    if (failure_) result = {false, *failure_};
    std::lock_guard lock(mutex_);
    workers_.emplace_back([completion = std::move(completion), result] { completion(result); });
}

} // namespace partida
