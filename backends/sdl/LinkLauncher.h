#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace partida {

// Hands links to the desktop's opener program, started without a shell and with its input and
// output on /dev/null, so nothing it prints reaches the game's log. It has opened the link when
// it exits with status 0; one still running after kAnswerSeconds has handed the link to
// something that stays open (a browser), which counts as opened too. Each opener is watched on
// a thread of its own until it exits or the launcher goes (within one poll).
class LinkLauncher {
  public:
    static constexpr double kAnswerSeconds = 3.0;
    // Told once, on the watching thread.
    using Done = std::function<void(bool opened)>;

    // `program` is looked up on PATH unless it holds a "/".
    explicit LinkLauncher(std::string program = DefaultProgram());
    ~LinkLauncher();
    LinkLauncher(const LinkLauncher&) = delete;
    LinkLauncher& operator=(const LinkLauncher&) = delete;

    void Open(const std::string& url, Done done);

    static std::string DefaultProgram();

  private:
    struct Watcher {
        std::shared_ptr<std::atomic<bool>> finished;
        std::jthread thread;
    };

    std::string program_;
    std::mutex mutex_;
    std::vector<Watcher> watchers_;
};

} // namespace partida
