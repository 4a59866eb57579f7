/*
 * Opens a link by starting a separate program with the link as its argument, then follows that
 * process on a watcher thread. Open returns without waiting for the outcome. The callback runs at
 * most once, on the watcher thread, or on the caller's thread if the program cannot be started.
 */
#include "backends/sdl/LinkLauncher.h"

#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace partida {

namespace {

constexpr auto kPoll = std::chrono::milliseconds(20);

// Input and output of the opener go nowhere.
class QuietActions {
  public:
    // These actions apply in the child only, so the streams of this process stay as they are.
    QuietActions() {
        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions_, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions_, 2, "/dev/null", O_WRONLY, 0);
    }
    ~QuietActions() { posix_spawn_file_actions_destroy(&actions_); }
    QuietActions(const QuietActions&) = delete;
    QuietActions& operator=(const QuietActions&) = delete;
    const posix_spawn_file_actions_t* Get() const { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_;
};

void Watch(std::stop_token stop, pid_t pid, const LinkLauncher::Done& done) {
    const auto answerBy = std::chrono::steady_clock::now() +
                          std::chrono::duration<double>(LinkLauncher::kAnswerSeconds);
    bool told = false;
    auto tell = [&](bool opened) {
        if (!told && done) done(opened);
        told = true;
    };
    for (;;) {
        int status = 0;
        // WNOHANG keeps the wait from blocking, so the deadline and the stop request are checked
        // on every pass. This call also reaps the child once it ends.
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid) {
            tell(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            return;
        }
        if (ended < 0) {
            tell(false);
            return;
        }
        // An opener still running at the deadline counts as success. The loop goes on so the child
        // is reaped later, and its exit status then changes nothing.
        if (std::chrono::steady_clock::now() >= answerBy) tell(true);
        // A stop before any answer ends the watch without calling back.
        if (stop.stop_requested()) return;
        std::this_thread::sleep_for(kPoll);
    }
}

} // namespace

std::string LinkLauncher::DefaultProgram() {
#ifdef __APPLE__
    return "open";
#else
    return "xdg-open";
#endif
}

LinkLauncher::LinkLauncher(std::string program) : program_(std::move(program)) {}

LinkLauncher::~LinkLauncher() = default;

void LinkLauncher::Open(const std::string& url, Done done) {
    // Copies are needed because argv takes writable strings. No shell is involved, so characters
    // such as & in the link need no quoting.
    std::string program = program_;
    std::string link = url;
    char* argv[] = {program.data(), link.data(), nullptr};
    const QuietActions actions;
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), actions.Get(), nullptr, argv, environ) != 0) {
        if (done) done(false);
        return;
    }
    const std::lock_guard lock(mutex_);
    // Finished watchers are dropped at the next Open. Their flag is set as the thread's last step,
    // so the join on destruction is short.
    std::erase_if(watchers_, [](const Watcher& watcher) { return watcher.finished->load(); });
    auto finished = std::make_shared<std::atomic<bool>>(false);
    watchers_.push_back(
        {finished, std::jthread([pid, finished, done = std::move(done)](std::stop_token stop) {
             Watch(stop, pid, done);
             finished->store(true);
         })});
}

} // namespace partida
