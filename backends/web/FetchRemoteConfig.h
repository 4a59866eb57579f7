#pragma once

#include "engine/services/HttpRemoteConfig.h"

#include <memory>
#include <string>

namespace partida {

// The remote configuration read with the browser's fetch (see HttpRemoteConfig), the answer
// cached in localStorage. Only http and https addresses are asked; the request carries no
// credentials and is abandoned at the time limit. The answer is handled on the main thread at
// the next frame, through the frame loop's completions; one that arrives after this object has
// gone is dropped.
class FetchRemoteConfig final : public HttpRemoteConfig {
  public:
    static constexpr const char* kCacheItem = "partida.remote-config";

    explicit FetchRemoteConfig(std::string url, Limits limits = {});

    void FetchAsync(const Attributes& user, const Attributes& app) override;

    // One request in the page's hands, and the page's answer to it (partida_fetch_done).
    struct Request;
    static void Answered(std::unique_ptr<Request> request, bool ok, std::string body,
                         std::string reason);

  protected:
    std::optional<std::string> LoadCache(std::size_t limit) const override;
    void StoreCache(const std::string& body) const override;

  private:
    std::string url_;
    // Expires with this object, so an answer delivered later is dropped.
    std::shared_ptr<FetchRemoteConfig*> self_;
};

} // namespace partida
