#pragma once

#include <functional>
#include <string>

namespace partida {

// The app-services layer that other services (remote configuration) need initialised first.
// The completion may be called on a worker thread: it must only set thread-safe state.
class AppServices {
  public:
    struct Result {
        bool ok = true;
        std::string error;
    };
    using Completion = std::function<void(const Result&)>;

    virtual ~AppServices() = default;
    virtual void InitializeAsync(const std::string& environment, Completion completion) = 0;
};

} // namespace partida
