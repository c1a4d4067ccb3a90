// A real HTTP server on this machine, for tests of downloads.
#pragma once

#include <fmt/core.h>
#include <httplib.h>

#include <string>
#include <string_view>
#include <thread>

namespace support {

/// Runs a server on a free loopback port for as long as it lives.
class Listening {
public:
    explicit Listening(httplib::Server& server)
        : server_(server), port_(server.bind_to_any_port("127.0.0.1")), thread_([&] { server.listen_after_bind(); }) {
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }
    ~Listening() { server_.stop(); }

    [[nodiscard]] std::string address(std::string_view path, std::string_view scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}{}", scheme, port_, path);
    }

private:
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

}  // namespace support
