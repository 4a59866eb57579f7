#pragma once

#include "engine/frame/FrameListener.h"
#include "engine/services/ConfigOrigin.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace partida {

// Remote configuration: a fetch whose completion is announced on the main thread (at the start
// of a frame) with the origin of the values, and text settings read with a default.
class RemoteConfig : public FrameListener {
  public:
    using Attributes = std::map<std::string, std::string>;
    struct Response {
        ConfigOrigin origin = ConfigOrigin::Default;
    };
    using FetchCompleted = std::function<void(const Response&)>;

    void SubscribeFetchCompleted(FetchCompleted handler);
    virtual void FetchAsync(const Attributes& user, const Attributes& app) = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;

    // Delivers finished fetches to the subscribers, on the calling (main) thread.
    void BeginFrame() override;

  protected:
    // Thread-safe: a worker may report a finished fetch.
    void Complete(Response response);

  private:
    std::vector<FetchCompleted> handlers_;
    std::mutex mutex_;
    std::vector<Response> pending_;
};

} // namespace partida
