#pragma once

#include "engine/services/RemoteConfig.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace partida {

// Remote configuration read over HTTP(S) with libcurl on a worker thread: a small JSON object
// of text settings. A good answer is origin remote and is cached in a file; a failed fetch (no
// answer, an error status, a timeout, more than the size limit, not a JSON object) falls back
// to the cache (origin cached) or to the defaults (origin default). Certificates are verified.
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

    void Fetch();
    // The body of a successful answer, or the reason it failed.
    bool Download(std::string& body, std::string& reason) const;
    static bool Parse(const std::string& text, Settings& settings);
    void StoreCache(const std::string& body) const;
    void Use(Settings settings);

    Options options_;
    mutable std::mutex mutex_;
    Settings settings_;
    std::thread worker_;
};

} // namespace partida
