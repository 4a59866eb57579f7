#pragma once

#include "engine/services/HttpRemoteConfig.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace partida {

// The remote configuration read with libcurl on a worker thread (libcurl is loaded there by the
// first fetch with an address, so the program does not link it), cached in a file (see
// HttpRemoteConfig). Certificates are verified. The answer is handled on the main thread, at
// the frame the frame loop's completions deliver it; a request still in flight when this object
// goes is abandoned at once.
class CurlRemoteConfig final : public HttpRemoteConfig {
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

  protected:
    std::optional<std::string> LoadCache(std::size_t limit) const override;
    void StoreCache(const std::string& body) const override;

  private:
    Answer Download() const;
    void StopWorker();

    Options options_;
    std::atomic<bool> abandon_{false};
    std::thread worker_;
};

} // namespace partida
