// Helpers for the network tests: a temporary directory, a content server on an ephemeral
// loopback port, and a bounded loop that drives the HTTP client until something happens.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include <httplib.h>

#include <thread>

#include "platform/net/http.h"
#include "server/content_server.h"

namespace nettest {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("escape-net-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void writeFile(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// Bytes that show a truncation or a reordering: position-dependent values.
inline std::string patternBytes(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131 + i / 251) & 0xff);
    return s;
}

// Pumps (with short waits on the sockets) until done() or the real-time bound; the
// loopback server answers in microseconds, so the bound is only reached by a fault.
inline bool pumpUntil(rt::HttpClient& client, const std::function<bool()>& done, int boundMs = 5000) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.pump(10);
    }
    return true;
}

// A server on 127.0.0.1 with its own movie directory and a fixed clock.
struct ServerFixture {
    static constexpr std::int64_t kServerTime = 1'700'000'000;

    TempDir dir;
    std::filesystem::path movies = dir.path() / "movies";
    std::unique_ptr<escape_server::ContentServer> server;

    ServerFixture() {
        std::filesystem::create_directories(movies);
        escape_server::ContentServer::Config c;
        c.moviesDir = movies;
        c.feedVersion = "1.3";
        c.clock = [] { return kServerTime; };
        server = std::make_unique<escape_server::ContentServer>(c);
        server->start();
    }
    std::string url(const std::string& path) const { return server->baseUrl() + path; }
};

// A bare server on 127.0.0.1 for routes the content server does not have (redirects,
// bodies without a length). One request per connection, so that stopping is quick.
class LocalServer {
public:
    httplib::Server http;

    LocalServer() { http.set_keep_alive_max_count(1); }
    ~LocalServer() { stop(); }
    // Call after adding the routes.
    void start() {
        port_ = http.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }
    void stop() {
        if (!thread_.joinable()) return;
        http.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    int port_ = 0;
    std::thread thread_;
};

}  // namespace nettest
