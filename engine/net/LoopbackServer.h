#pragma once
// Test servers on 127.0.0.1 with an ephemeral port: a cpp-httplib server running on its own
// thread, and a bare socket that accepts connections and drops them without an answer.
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace engine::testing {

class LoopbackServer {
public:
    LoopbackServer() = default;
    ~LoopbackServer() { Stop(); }

    httplib::Server server;

    // Starts serving the routes set on `server` so far.
    void Start() {
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() before the loop runs would be lost and the join would hang.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop() {
        stopping = true;
        if (thread.joinable()) {
            server.stop();
            thread.join();
        }
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    // For handlers that wait: true once the test is over, so nothing blocks the shutdown.
    bool Stopping() const { return stopping; }
    void SleepUnlessStopping(std::chrono::milliseconds total) {
        auto until = std::chrono::steady_clock::now() + total;
        while (!stopping && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    int port = 0;

private:
    std::thread thread;
    std::atomic<bool> stopping{false};
};

// Accepts connections, reads what the client sends (until it goes quiet) and closes them
// unanswered; keeps the bytes of the last request.
class DroppingServer {
public:
    DroppingServer() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd, 4);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        thread = std::thread([this] {
            while (true) {
                int c = ::accept(fd, nullptr, nullptr);
                if (c < 0 || stopping) {
                    if (c >= 0) ::close(c);
                    return;
                }
                std::string got;
                pollfd p{c, POLLIN, 0};
                while (got.size() < 65536 && ::poll(&p, 1, 100) > 0) {
                    char buffer[4096];
                    ssize_t n = ::recv(c, buffer, sizeof buffer, 0);
                    if (n <= 0) break;
                    got.append(buffer, static_cast<size_t>(n));
                }
                {
                    std::lock_guard lock(mutex);
                    received = got;
                }
                ::close(c);
            }
        });
    }
    ~DroppingServer() {
        stopping = true;
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
        thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    std::string LastRequest() {
        std::lock_guard lock(mutex);
        return received;
    }

    int port = 0;

private:
    std::mutex mutex;
    std::string received;
    int fd = -1;
    std::thread thread;
    std::atomic<bool> stopping{false};
};

}  // namespace engine::testing
