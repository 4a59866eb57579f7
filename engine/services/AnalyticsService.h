#pragma once

#include <map>
#include <string>
#include <string_view>

namespace partida {

// Custom usage events with optional 32-bit float parameters. Events sent before Enable are
// dropped; sending never fails in a way the caller sees.
class AnalyticsService {
  public:
    using Parameters = std::map<std::string, float, std::less<>>;

    virtual ~AnalyticsService() = default;

    // Asks the service to initialise itself at every launch.
    void InitializeOnEveryLaunch() { initializeOnLaunch_ = true; }
    bool InitializesOnEveryLaunch() const { return initializeOnLaunch_; }
    void Enable() { enabled_ = true; }
    bool Enabled() const { return enabled_; }

    void Send(std::string_view name) { Send(name, {}); }
    void Send(std::string_view name, const Parameters& parameters) {
        if (enabled_) Deliver(name, parameters);
    }

  protected:
    virtual void Deliver(std::string_view name, const Parameters& parameters) = 0;

  private:
    bool enabled_ = false;
    bool initializeOnLaunch_ = false;
};

} // namespace partida
