/*
 * Fetches the remote configuration over HTTP on a worker thread and hands the outcome back through
 * the frame loop's completions. FetchAsync takes a ticket, starts the worker, and the worker posts
 * to that ticket whether the download succeeded, failed or was abandoned. At most one worker
 * exists at a time: a new fetch or the destructor sets a shared flag, which the transfer loop
 * polls, and then joins the thread. The cache methods read and replace a local copy of the body.
 */
#include "engine/desktop/CurlRemoteConfig.h"

#include "engine/core/Platform.h"
#include "engine/desktop/PrivateFiles.h"
#include "engine/desktop/RuntimeLibrary.h"
#include "engine/frame/FrameLoop.h"

#include <curl/curl.h>
#include <fstream>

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

// libcurl's write callback, called once per piece received. A piece that would pass the limit is
// refused whole: with a limit of 100 and 90 bytes held, 20 more make 110, so the body stays at 90.
// Exactly 100 would be accepted.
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

// libcurl, loaded at run time by the first fetch that has an address, on its worker: a start-up
// without one never maps the HTTP stack and its TLS libraries, and one with it does not wait
// for them. Loaded once for the run and never unloaded (TLS libraries do not like it).
struct CurlApi {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_add_handle) multiAdd = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_remove_handle) multiRemove = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    // Empty means usable; any text here makes Ready() false, and the function pointers must not be
    // called then.
    std::string error;

    static const CurlApi& Get() {
        // A local static is initialized once even if several threads arrive together. A failed
        // load is kept as well, so it is not tried again during this run.
        static const CurlApi api = Load();
        return api;
    }

    bool Ready() const { return error.empty(); }

  private:
    static CurlApi Load() {
        // Static, so the library object outlives this call and the pointers bound from it stay
        // usable.
        static RuntimeLibrary library("libcurl.so.4");
        CurlApi api;
        const bool bound = library.Bind("curl_global_init", api.globalInit) &&
                           library.Bind("curl_easy_init", api.easyInit) &&
                           library.Bind("curl_easy_setopt", api.easySetopt) &&
                           library.Bind("curl_easy_getinfo", api.easyGetinfo) &&
                           library.Bind("curl_easy_cleanup", api.easyCleanup) &&
                           library.Bind("curl_easy_strerror", api.easyStrerror) &&
                           library.Bind("curl_multi_init", api.multiInit) &&
                           library.Bind("curl_multi_add_handle", api.multiAdd) &&
                           library.Bind("curl_multi_perform", api.multiPerform) &&
                           library.Bind("curl_multi_poll", api.multiPoll) &&
                           library.Bind("curl_multi_info_read", api.multiInfoRead) &&
                           library.Bind("curl_multi_remove_handle", api.multiRemove) &&
                           library.Bind("curl_multi_cleanup", api.multiCleanup);
        if (!bound) {
            api.error = library.Error();
        } else if (api.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            api.error = "libcurl could not start";
        }
        return api;
    }
};

// Runs one transfer to its end or until `abandon` is set; the transfer's own result.
CURLcode Perform(const CurlApi& curl, CURL* easy, const std::atomic<bool>& abandon) {
    // The multi interface is used for a single transfer because it returns between steps, which
    // gives the loop a chance to look at `abandon`.
    CURLM* multi = curl.multiInit();
    if (!multi) return CURLE_OUT_OF_MEMORY;
    curl.multiAdd(multi, easy);
    // This result stands if the loop ends before libcurl reports the transfer as done, whether
    // through `abandon` or a multi error.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int running = 1;
    while (running > 0 && !abandon) {
        if (curl.multiPerform(multi, &running) != CURLM_OK) break;
        // Sleeps until there is network activity or 50 ms have passed, so the flag is noticed
        // without a busy loop.
        if (running > 0) curl.multiPoll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    int left = 0;
    // The messages must be read before the handle is removed, since removal invalidates them.
    while (const CURLMsg* message = curl.multiInfoRead(multi, &left)) {
        if (message->msg == CURLMSG_DONE) result = message->data.result;
    }
    // Detaches the easy handle but does not free it; it belongs to Download, which still reads the
    // status from it.
    curl.multiRemove(multi, easy);
    curl.multiCleanup(multi);
    return result;
}

} // namespace

// The base class is initialized first, so it reads the timeout and size limit before the options
// are moved into the member.
CurlRemoteConfig::CurlRemoteConfig(Options options)
    : HttpRemoteConfig({options.timeout, options.maxBytes}), options_(std::move(options)) {}

CurlRemoteConfig::~CurlRemoteConfig() {
    // The worker uses `this`, and destroying a joinable std::thread would terminate the program.
    StopWorker();
}

void CurlRemoteConfig::StopWorker() {
    if (!worker_.joinable()) return;
    // The flag goes up before the join so a running transfer stops early, and comes down only
    // after it, so that the old worker cannot miss it and the next one does not start out
    // abandoned.
    abandon_ = true;
    worker_.join();
    abandon_ = false;
}

void CurlRemoteConfig::FetchAsync(const Attributes& /*user*/, const Attributes& /*app*/) {
    // The ticket allows the request's own timeout plus one second. Each path below posts to it,
    // even when there is nothing to say.
    auto ticket =
        Platform::Current().Frames().Completions().Expect(options_.timeout + kHandOverMargin);
    if (options_.url.empty()) {
        // With no address the default is still delivered through the ticket, not from inside this
        // call. `alive` is tested when the posted work runs, because this object may be gone by
        // then.
        ticket.Post([this, alive = Alive()] {
            if (!alive.expired()) Complete({ConfigOrigin::Default});
        });
        return;
    }
    // Must come before the assignment below: assigning to a std::thread that is still joinable
    // terminates the program.
    StopWorker();
    worker_ = std::thread([this, ticket, alive = Alive()] {
        Answer answer = Download();
        // An abandoned request answers nothing; the frame it was due in still goes on.
        if (abandon_) {
            ticket.Post({});
            return;
        }
        // The worker only downloads; Finish is left to the posted work, which owns the answer by
        // then.
        ticket.Post([this, alive, answer = std::move(answer)] {
            if (!alive.expired()) Finish(answer);
        });
    });
}

// Runs on the worker and blocks until the transfer ends. Each failure comes back as a reason in
// the answer, and a body is given only together with `ok`.
CurlRemoteConfig::Answer CurlRemoteConfig::Download() const {
    Answer answer;
    const CurlApi& api = CurlApi::Get();
    if (!api.Ready()) {
        answer.reason = "no HTTP client: " + api.error;
        return answer;
    }
    CURL* curl = api.easyInit();
    if (!curl) {
        answer.reason = "no HTTP client";
        return answer;
    }
    Transfer transfer;
    transfer.limit = options_.maxBytes;
    // Numeric options are written as long because setopt is variadic and reads that type. At most
    // three redirects are followed, and only to https. NOSIGNAL keeps libcurl from using signals
    // for timeouts, which do not suit a worker thread.
    const auto set = api.easySetopt;
    set(curl, CURLOPT_URL, options_.url.c_str());
    set(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    set(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(curl, CURLOPT_FOLLOWLOCATION, 1L);
    set(curl, CURLOPT_MAXREDIRS, 3L);
    set(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    set(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    set(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
    set(curl, CURLOPT_NOSIGNAL, 1L);
    set(curl, CURLOPT_WRITEFUNCTION, Collect);
    set(curl, CURLOPT_WRITEDATA, &transfer);
    const CURLcode result = Perform(api, curl, abandon_);
    long status = 0;
    // The status belongs to the handle, so it is read before the cleanup.
    api.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    api.easyCleanup(curl);
    // Tested first, because refusing a piece also makes `result` a write error, which would hide
    // the real reason.
    if (transfer.tooLarge) {
        answer.reason = TooLargeReason();
    } else if (result != CURLE_OK) {
        answer.reason = api.easyStrerror(result);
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
    // Reads at most `limit` bytes and then shrinks to what arrived: with a limit of 1000, a file
    // of 300 bytes gives a text of 300. A longer file gives only its first `limit` bytes.
    std::string text(limit, '\0');
    cache.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(cache.gcount()));
    return text;
}

void CurlRemoteConfig::StoreCache(const std::string& body) const {
    // An empty path means that no cache is kept.
    if (options_.cacheFile.empty()) return;
    if (options_.cacheFile.has_parent_path())
        PrivateFiles::EnsureFolder(options_.cacheFile.parent_path());
    // Written aside and renamed, so a crash never leaves half a cache.
    const auto partial = options_.cacheFile.string() + ".partial";
    if (!PrivateFiles::EnsureFile(partial)) return;
    {
        // The inner block closes the stream, and so flushes it, before the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << body;
        if (!out) return;
    }
    // With an error_code the rename does not throw; if it fails, the body is simply not cached.
    std::error_code error;
    std::filesystem::rename(partial, options_.cacheFile, error);
}

} // namespace partida
