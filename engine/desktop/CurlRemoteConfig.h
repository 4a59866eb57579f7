#pragma once

#include "engine/services/RemoteConfig.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace partida {

// Remote configuration read over HTTP(S) with libcurl on a worker thread: a small JSON object
// of text settings. A good answer is origin remote and is cached in a file; a failed fetch (no
// answer, an error status, a timeout, more than the size limit, not a JSON object) falls back
// to the cache (origin cached, under the same size limit) or to the defaults (origin default).
// Certificates are verified. The answer is handled on the main thread, at the frame the frame
// loop's completions deliver it; a request still in flight when this object goes is abandoned
// at once.
class CurlRemoteConfig final : public RemoteConfig {
  public:
    struct Options {
        std::string url;
        std::filesystem::path cacheFile;
        std::chrono::milliseconds timeout{5000};
        std::size_t maxBytes = 64 * 1024;
    };

    explicit CurlRemoteConfig(Options options);
    ~CurlRemoteConfig() override;
    CurlRemoteConfig(const CurlRemoteConfig&) = delete;
    CurlRemoteConfig& operator=(const CurlRemoteConfig&) = delete;

    void FetchAsync(const Attributes& user, const Attributes& app) override;
    std::string GetString(std::string_view key, std::string_view fallback) const override;

  private:
    using Settings = std::map<std::string, std::string, std::less<>>;
    // What the worker brings back: the body of a successful answer, or why it failed.
    struct Answer {
        bool ok = false;
        std::string body;
        std::string reason;
    };

    Answer Download() const;
    void Finish(const Answer& answer);
    bool ReadCache(Settings& settings) const;
    static bool Parse(const std::string& text, Settings& settings);
    void StoreCache(const std::string& body) const;
    void StopWorker();

    Options options_;
    Settings settings_;
    std::atomic<bool> abandon_{false};
    // Expires with this object, so an answer delivered later is dropped.
    std::shared_ptr<CurlRemoteConfig*> self_;
    std::thread worker_;
};

} // namespace partida
