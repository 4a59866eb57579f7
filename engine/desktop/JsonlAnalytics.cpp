#include "engine/desktop/JsonlAnalytics.h"

#include "engine/core/Log.h"
#include "engine/desktop/PrivateFiles.h"
#include "engine/services/AnalyticsLine.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace partida {

namespace {
// Long enough for a busy machine, short enough that a stalled disk never holds the exit.
constexpr auto kExitWait = std::chrono::milliseconds(3000);
} // namespace

// Owned jointly by the service and its thread, so a thread still stuck on a stalled disk when
// the service goes keeps what it uses.
class JsonlAnalytics::Writer {
  public:
    explicit Writer(std::filesystem::path file) : file_(std::move(file)) {}
    ~Writer() {
        if (fd_ >= 0) ::close(fd_);
    }

    void Push(std::string line) {
        {
            const std::lock_guard lock(mutex_);
            lines_.push_back(std::move(line));
        }
        wake_.notify_one();
    }
    // The failure to report, once.
    std::string TakeFailure() {
        const std::lock_guard lock(mutex_);
        if (failure_.empty() || failureTaken_) return {};
        failureTaken_ = true;
        return failure_;
    }
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || !lines_.empty(); });
            if (lines_.empty()) break;
            std::string batch;
            while (!lines_.empty()) {
                batch += lines_.front();
                lines_.pop_front();
            }
            lock.unlock();
            Write(batch);
            lock.lock();
        }
        done_ = true;
        lock.unlock();
        wake_.notify_all();
    }
    // Asks the thread to end once the queue is written; true when it has within `limit`.
    bool Finish(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        stop_ = true;
        wake_.notify_all();
        return wake_.wait_for(lock, limit, [this] { return done_; });
    }

  private:
    void Write(const std::string& batch) {
        if (!failure_.empty()) return;
        if (fd_ < 0 && !Open()) return;
        // Whole lines or nothing: a full disk must not leave half an event for the next one.
        const off_t before = ::lseek(fd_, 0, SEEK_END);
        if (!WriteAll(batch)) {
            Fail(std::string("it could not be written: ") + std::strerror(errno));
            if (before >= 0) (void)!::ftruncate(fd_, before);
        }
    }
    bool WriteAll(std::string_view bytes) {
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t count = ::write(fd_, bytes.data() + written, bytes.size() - written);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return false;
            written += static_cast<std::size_t>(count);
        }
        return true;
    }
    // A line cut by an earlier crash is ended, so the next event starts a line of its own.
    void EndCutLine() {
        const off_t size = ::lseek(fd_, 0, SEEK_END);
        char last = '\n';
        if (size > 0 && ::pread(fd_, &last, 1, size - 1) == 1 && last != '\n') WriteAll("\n");
    }
    bool Open() {
        if (file_.has_parent_path()) PrivateFiles::EnsureFolder(file_.parent_path());
        // Non-blocking and no links followed: a FIFO or a device never holds the thread.
        fd_ =
            ::open(file_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                   S_IRUSR | S_IWUSR);
        if (fd_ < 0) {
            Fail(std::string("it could not be opened: ") + std::strerror(errno));
            return false;
        }
        struct stat info {};
        if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd_);
            fd_ = -1;
            Fail("it is not a regular file");
            return false;
        }
        EndCutLine();
        return true;
    }
    void Fail(std::string why) {
        const std::lock_guard lock(mutex_);
        failure_ = "Analytics file " + file_.string() + " is not written: " + std::move(why) + ".";
    }

    std::filesystem::path file_;
    int fd_ = -1;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> lines_;
    std::string failure_;
    bool failureTaken_ = false;
    bool stop_ = false;
    bool done_ = false;
};

JsonlAnalytics::JsonlAnalytics(std::filesystem::path file)
    : writer_(std::make_shared<Writer>(std::move(file))) {
    std::thread([writer = writer_] { writer->Run(); }).detach();
}

JsonlAnalytics::~JsonlAnalytics() {
    if (!writer_->Finish(kExitWait))
        Log::Error("Analytics events still queued at exit were not written: the disk did not "
                   "take them in time.");
    if (const std::string failure = writer_->TakeFailure(); !failure.empty()) Log::Error(failure);
}

void JsonlAnalytics::Deliver(std::string_view name, const Parameters& parameters) {
    if (const std::string failure = writer_->TakeFailure(); !failure.empty()) Log::Error(failure);
    writer_->Push(AnalyticsLine::Of(name, parameters) + '\n');
}

} // namespace partida
