/*
 * Fetches a JSON object of settings over HTTP on a worker thread and falls back to the last stored
 * answer when that fails. Fetch downloads, parses, stores the body in the cache file, swaps the
 * settings in and only then reports where they came from, so a caller told of completion already
 * finds the new values. The mutex guards settings_, which the worker replaces while other threads
 * may read it through GetString.
 */
#include "engine/services/CurlRemoteConfig.h"

#include "engine/core/Log.h"

#include <curl/curl.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace partida {

namespace {

struct Download {
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
};

// libcurl calls this for each chunk received, and a return value other than the chunk's size makes
// the transfer fail. With a limit of 100 and 90 bytes held, a chunk of 20 is refused whole, since
// 110 exceeds 100.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& download = *static_cast<Download*>(user);
    const std::size_t bytes = size * count;
    if (download.body.size() + bytes > download.limit) {
        download.tooLarge = true;
        return 0; // aborts the transfer
    }
    download.body.append(data, bytes);
    return bytes;
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

CurlRemoteConfig::CurlRemoteConfig(Options options) : options_(std::move(options)) {
    InitCurlOnce();
}

CurlRemoteConfig::~CurlRemoteConfig() {
    // The worker uses this object, so it has to finish first; destroying a joinable std::thread
    // would also end the program. The wait can last as long as a running transfer.
    if (worker_.joinable()) worker_.join();
}

void CurlRemoteConfig::FetchAsync(const Attributes& /*user*/, const Attributes& /*app*/) {
    // Only one worker exists at a time, so a second fetch blocks the caller until the first has
    // ended.
    if (worker_.joinable()) worker_.join();
    worker_ = std::thread([this] { Fetch(); });
}

std::string CurlRemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
    std::lock_guard lock(mutex_);
    const auto found = settings_.find(key);
    return found == settings_.end() ? std::string(fallback) : found->second;
}

void CurlRemoteConfig::Fetch() {
    if (options_.url.empty()) {
        Complete({ConfigOrigin::Default});
        return;
    }
    std::string body;
    std::string reason;
    Settings fetched;
    // Parse runs only after a successful download, so an empty reason below means that the body
    // arrived but was not an object.
    if (Download(body, reason) && Parse(body, fetched)) {
        StoreCache(body);
        Use(std::move(fetched));
        Complete({ConfigOrigin::Remote});
        return;
    }
    if (reason.empty()) reason = "the answer is not a JSON object";
    Log::Info("Remote configuration not fetched: " + reason);
    std::ifstream cache(options_.cacheFile, std::ios::binary);
    std::ostringstream cached;
    cached << cache.rdbuf();
    Settings fromCache;
    if (cache && Parse(cached.str(), fromCache)) {
        Use(std::move(fromCache));
        Complete({ConfigOrigin::Cached});
        return;
    }
    // Neither source gave settings, so settings_ keeps what it held before.
    Complete({ConfigOrigin::Default});
}

bool CurlRemoteConfig::Download(std::string& body, std::string& reason) const {
    CURL* curl = curl_easy_init();
    if (!curl) {
        reason = "no HTTP client";
        return false;
    }
    // The struct keyword is needed because the member function Download hides the type of the same
    // name here.
    struct Download download;
    download.limit = options_.maxBytes;
    curl_easy_setopt(curl, CURLOPT_URL, options_.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
    // Keeps libcurl from using signals for its timeouts, which is unsuitable in a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    // Checked before the result code, which would report the aborted transfer only as a general
    // write error.
    if (download.tooLarge) {
        reason = "the answer is larger than " + std::to_string(options_.maxBytes) + " bytes";
        return false;
    }
    if (result != CURLE_OK) {
        reason = curl_easy_strerror(result);
        return false;
    }
    if (status != 200) {
        reason = "HTTP status " + std::to_string(status);
        return false;
    }
    body = std::move(download.body);
    return true;
}

bool CurlRemoteConfig::Parse(const std::string& text, Settings& settings) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next test.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) return false;
    for (const auto& [key, value] : document.items()) {
        // Values that aren't strings are skipped: {"a":"1","b":2} yields only "a", and GetString
        // returns the fallback for "b".
        if (value.is_string()) settings[key] = value.get<std::string>();
    }
    return true;
}

void CurlRemoteConfig::StoreCache(const std::string& body) const {
    if (options_.cacheFile.empty()) return;
    std::error_code error;
    if (options_.cacheFile.has_parent_path()) {
        std::filesystem::create_directories(options_.cacheFile.parent_path(), error);
    }
    // Written aside and renamed, so a crash never leaves half a cache.
    const auto partial = options_.cacheFile.string() + ".partial";
    {
        // The inner block closes the stream, flushing it, before the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << body;
        if (!out) return;
    }
    // The error code overload keeps a failed rename from throwing on the worker thread; the
    // fetched settings are used regardless.
    std::filesystem::rename(partial, options_.cacheFile, error);
}

void CurlRemoteConfig::Use(Settings settings) {
    std::lock_guard lock(mutex_);
    settings_ = std::move(settings);
}

} // namespace partida
