#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace partida::testing {

// A one-thread HTTP server on 127.0.0.1 with a free port, answering every request with the
// same canned response until it is destroyed. With `silent` it accepts and never answers.
class LocalHttpServer {
  public:
    LocalHttpServer(std::string body, int status = 200, bool silent = false);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url() const;
    int Requests() const { return requests_; }

  private:
    void Serve();

    std::string body_;
    int status_;
    bool silent_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

} // namespace partida::testing
