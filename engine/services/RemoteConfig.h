#pragma once

#include "engine/services/ConfigOrigin.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace partida {

// Remote configuration: a fetch whose completion is announced on the main thread, at the start
// of a later frame, with the origin of the values; and text settings read with a default.
class RemoteConfig {
  public:
    using Attributes = std::map<std::string, std::string>;
    struct Response {
        ConfigOrigin origin = ConfigOrigin::Default;
    };
    using FetchCompleted = std::function<void(const Response&)>;

    virtual ~RemoteConfig() = default;

    void SubscribeFetchCompleted(FetchCompleted handler);
    // Main thread.
    virtual void FetchAsync(const Attributes& user, const Attributes& app) = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;

  protected:
    // Main thread: tells the subscribers.
    void Complete(Response response);
    // Expires with this object: a completion that runs later checks it first.
    std::weak_ptr<const bool> Alive() const { return alive_; }

  private:
    std::vector<FetchCompleted> handlers_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

} // namespace partida
