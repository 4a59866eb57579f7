#include "engine/desktop/CurlRemoteConfig.h"

#include "engine/core/Platform.h"
#include "engine/desktop/PrivateFiles.h"
#include "engine/frame/FrameLoop.h"

#include <curl/curl.h>
#include <fstream>
#include <mutex>

namespace partida {

namespace {

// How often a transfer in flight looks whether it is abandoned.
constexpr int kPollMilliseconds = 50;
// Beyond the request's own time limit, for the thread to start and hand its answer over.
constexpr std::chrono::milliseconds kHandOverMargin{1000};

struct Transfer {
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.limit) {
        transfer.tooLarge = true;
        return 0; // aborts the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Runs one transfer to its end or until `abandon` is set; the transfer's own result.
CURLcode Perform(CURL* easy, const std::atomic<bool>& abandon) {
    CURLM* multi = curl_multi_init();
    if (!multi) return CURLE_OUT_OF_MEMORY;
    curl_multi_add_handle(multi, easy);
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int running = 1;
    while (running > 0 && !abandon) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) break;
        if (running > 0) curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE) result = message->data.result;
    }
    curl_multi_remove_handle(multi, easy);
    curl_multi_cleanup(multi);
    return result;
}

} // namespace

CurlRemoteConfig::CurlRemoteConfig(Options options)
    : HttpRemoteConfig({options.timeout, options.maxBytes}), options_(std::move(options)),
      self_(std::make_shared<CurlRemoteConfig*>(this)) {
    InitCurlOnce();
}

CurlRemoteConfig::~CurlRemoteConfig() {
    StopWorker();
}

void CurlRemoteConfig::StopWorker() {
    if (!worker_.joinable()) return;
    abandon_ = true;
    worker_.join();
    abandon_ = false;
}

void CurlRemoteConfig::FetchAsync(const Attributes& /*user*/, const Attributes& /*app*/) {
    auto ticket =
        Platform::Current().Frames().Completions().Expect(options_.timeout + kHandOverMargin);
    const std::weak_ptr<CurlRemoteConfig*> self = self_;
    if (options_.url.empty()) {
        ticket.Post([this] { Complete({ConfigOrigin::Default}); });
        return;
    }
    StopWorker();
    worker_ = std::thread([this, ticket, self] {
        Answer answer = Download();
        ticket.Post([self, answer = std::move(answer)] {
            if (const auto alive = self.lock()) (*alive)->Finish(answer);
        });
    });
}

CurlRemoteConfig::Answer CurlRemoteConfig::Download() const {
    Answer answer;
    CURL* curl = curl_easy_init();
    if (!curl) {
        answer.reason = "no HTTP client";
        return answer;
    }
    Transfer transfer;
    transfer.limit = options_.maxBytes;
    curl_easy_setopt(curl, CURLOPT_URL, options_.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    const CURLcode result = Perform(curl, abandon_);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (transfer.tooLarge) {
        answer.reason = TooLargeReason();
    } else if (result != CURLE_OK) {
        answer.reason = curl_easy_strerror(result);
    } else if (status != 200) {
        answer.reason = "HTTP status " + std::to_string(status);
    } else {
        answer.ok = true;
        answer.body = std::move(transfer.body);
    }
    return answer;
}

std::optional<std::string> CurlRemoteConfig::LoadCache(std::size_t limit) const {
    std::ifstream cache(options_.cacheFile, std::ios::binary);
    if (!cache) return std::nullopt;
    std::string text(limit, '\0');
    cache.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(cache.gcount()));
    return text;
}

void CurlRemoteConfig::StoreCache(const std::string& body) const {
    if (options_.cacheFile.empty()) return;
    if (options_.cacheFile.has_parent_path())
        PrivateFiles::EnsureFolder(options_.cacheFile.parent_path());
    // Written aside and renamed, so a crash never leaves half a cache.
    const auto partial = options_.cacheFile.string() + ".partial";
    if (!PrivateFiles::EnsureFile(partial)) return;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << body;
        if (!out) return;
    }
    std::error_code error;
    std::filesystem::rename(partial, options_.cacheFile, error);
}

} // namespace partida
