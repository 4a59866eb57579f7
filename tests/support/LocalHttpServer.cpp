/*
 * Serves canned HTTP replies over plain sockets. The constructor prepares a listening socket and
 * starts the thread that runs Serve, which takes one connection at a time and counts it; the
 * destructor raises the stop flag, waits for the thread and then closes the listener it was
 * polling.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace partida::testing {

LocalHttpServer::LocalHttpServer(std::string body, int status, bool silent)
    : body_(std::move(body)), status_(status), silent_(silent) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname then reports for Url.
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    ::listen(listener_, 8);
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
}

std::string LocalHttpServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/config.json";
}

void LocalHttpServer::Serve() {
    std::vector<int> held;
    while (!stop_) {
        pollfd watch{listener_, POLLIN, 0};
        // The 20 ms limit brings the loop back to the stop flag even when no client connects.
        if (::poll(&watch, 1, 20) <= 0) continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        ++requests_;
        char request[4096];
        (void)::recv(client, request, sizeof request, 0);
        if (silent_) {
            // Kept open until the server stops, so the client waits instead of seeing the
            // connection close.
            held.push_back(client);
            continue;
        }
        const std::string response =
            "HTTP/1.1 " + std::to_string(status_) +
            " Canned\r\nContent-Type: application/json\r\nContent-Length: " +
            std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
        std::size_t sent = 0;
        while (sent < response.size()) {
            // send may take only part of the response, hence the loop; MSG_NOSIGNAL turns a client
            // that hung up into an error result instead of SIGPIPE.
            const auto n =
                ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        ::close(client);
    }
    for (int client : held)
        ::close(client);
}

} // namespace partida::testing
