#pragma once

#include "engine/services/RemoteConfig.h"

#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace partida {

// Remote configuration read over HTTP(S), whatever carries the request: a small JSON object of
// text settings. A good answer is origin remote and is cached; a failed fetch (no answer, an
// error status, a timeout, more than the size limit, not a JSON object) falls back to the cache
// (origin cached, under the same size limit) or to the defaults (origin default).
class HttpRemoteConfig : public RemoteConfig {
  public:
    struct Limits {
        std::chrono::milliseconds timeout{5000};
        std::size_t maxBytes = 64 * 1024;
    };

    std::string GetString(std::string_view key, std::string_view fallback) const override;

  protected:
    // What a request brings back: the body of a successful answer, or why it failed.
    struct Answer {
        bool ok = false;
        std::string body;
        std::string reason;
    };

    explicit HttpRemoteConfig(Limits limits) : limits_(limits) {}

    const Limits& GetLimits() const { return limits_; }
    // Main thread: takes the answer (or the cache, or the defaults) and tells the subscribers.
    void Finish(const Answer& answer);
    // Why an answer over the size limit failed.
    std::string TooLargeReason() const;

    // At most `limit` bytes of the cached answer, or none when there is no cache.
    virtual std::optional<std::string> LoadCache(std::size_t limit) const = 0;
    virtual void StoreCache(const std::string& body) const = 0;

  private:
    using Settings = std::map<std::string, std::string, std::less<>>;

    bool ReadCache(Settings& settings) const;
    static bool Parse(const std::string& text, Settings& settings);

    Limits limits_;
    Settings settings_;
};

} // namespace partida
