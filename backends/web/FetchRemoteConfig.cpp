/*
 * Starts a browser fetch for the configuration and brings the answer back as a posted completion.
 * FetchAsync takes a ticket first, then either posts a result itself or hands the page a
 * heap-allocated Request. The page returns it through partida_fetch_done, which passes it to
 * Answered, and that posts Finish.
 */
#include "backends/web/FetchRemoteConfig.h"

#include "backends/web/PageText.h"
#include "backends/web/WebBridge.h"
#include "engine/core/Platform.h"
#include "engine/frame/FrameLoop.h"

#include <emscripten/emscripten.h>

namespace partida {

namespace {

// Beyond the request's own limit, for the page to hand its answer over.
constexpr std::chrono::milliseconds kHandOverMargin{1000};

bool IsHttp(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

} // namespace

struct FetchRemoteConfig::Request {
    CompletionQueue::Ticket ticket;
    std::weak_ptr<FetchRemoteConfig*> config;
};

FetchRemoteConfig::FetchRemoteConfig(std::string url, Limits limits)
    : HttpRemoteConfig(limits), url_(std::move(url)),
      self_(std::make_shared<FetchRemoteConfig*>(this)) {}

void FetchRemoteConfig::FetchAsync(const Attributes& /*user*/, const Attributes& /*app*/) {
    auto ticket =
        Platform::Current().Frames().Completions().Expect(GetLimits().timeout + kHandOverMargin);
    if (url_.empty()) {
        ticket.Post([this] { Complete({ConfigOrigin::Default}); });
        return;
    }
    if (!IsHttp(url_)) {
        ticket.Post([this] { Finish({false, {}, "only http and https addresses are fetched"}); });
        return;
    }
    auto request = std::make_unique<Request>(Request{std::move(ticket), self_});
    // Ownership leaves as a raw pointer, so partida_fetch_done must be called exactly once for
    // each request: it deletes the Request.
    partida_js_fetch(request.release(), url_.c_str(), static_cast<int>(GetLimits().timeout.count()),
                     static_cast<int>(GetLimits().maxBytes));
}

std::optional<std::string> FetchRemoteConfig::LoadCache(std::size_t limit) const {
    auto text = PageText::Take(partida_js_storage_get(kCacheItem));
    if (text && text->size() > limit) text->resize(limit);
    return text;
}

void FetchRemoteConfig::StoreCache(const std::string& body) const {
    // A failed write answers with a message; Take frees it and the failure is ignored.
    PageText::Take(partida_js_storage_set(kCacheItem, body.c_str()));
}

void FetchRemoteConfig::Answered(std::unique_ptr<Request> request, bool ok, std::string body,
                                 std::string reason) {
    request->ticket.Post(
        [config = request->config, answer = Answer{ok, std::move(body), std::move(reason)}] {
            // The lock fails once the object is destroyed, and the answer is then dropped.
            if (const auto alive = config.lock()) (*alive)->Finish(answer);
        });
    // The posted answer waits for a frame, so one is asked for.
    partida_js_request_frame();
}

} // namespace partida

// The page's answer: the body when `ok`, else why the request failed. Takes the request back.
extern "C" EMSCRIPTEN_KEEPALIVE void partida_fetch_done(void* request, int ok, const char* body,
                                                        const char* reason) {
    using partida::FetchRemoteConfig;
    // Only the text that matches ok is read, so the page may pass null for the other.
    FetchRemoteConfig::Answered(std::unique_ptr<FetchRemoteConfig::Request>(
                                    static_cast<FetchRemoteConfig::Request*>(request)),
                                ok != 0, ok ? body : "", ok ? "" : reason);
}
