#include "server/content_server.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/net/endpoints.h"
#include "server/bounded_http.h"

namespace escape_server {

namespace {

namespace endpoints = rt::endpoints;

// No request holds a worker thread longer than this, even if nobody resumes it.
constexpr auto kLongestHold = std::chrono::seconds(120);

// None of a number, XML or a movie.
constexpr char kGarbageBytes[] = "\x89garbage<<& not a number, not XML\x01\xff";
const std::string kGarbage(kGarbageBytes, sizeof kGarbageBytes - 1);

std::int64_t systemSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// In large reads into a string sized once: a level's movie through a string stream, copied
// through its growing buffer and out again, kept its downloader waiting over a millisecond.
bool readFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    out.clear();
    if (!ec) out.reserve(static_cast<std::size_t>(size));
    std::vector<char> chunk(std::size_t{1} << 16);
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0)
        out.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    return in.eof() && !in.bad();
}

// The real path of `name` in `folder`, every link followed, when it is a regular file that
// lies in the folder's own real path: a link to another movie of the folder is served, a link
// out of it (to "../secret.txt", to "/etc/passwd") is not. The folder itself may be a link.
std::optional<std::filesystem::path> realPathInside(const std::filesystem::path& folder, const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path realFolder = fs::canonical(folder, ec);
    if (ec) return std::nullopt;
    fs::path real = fs::canonical(folder / name, ec);
    if (ec || !fs::is_regular_file(real, ec)) return std::nullopt;
    const fs::path within = real.lexically_relative(realFolder);
    if (within.empty() || *within.begin() == "..") return std::nullopt;
    return real;
}

std::string escapeXmlAttribute(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

bool isMovieName(const std::string& name) {
    // ^Escape[0-9]{1,2}\.movie$
    const std::string prefix = "Escape", suffix = ".movie";
    if (name.size() < prefix.size() + 1 + suffix.size() || name.size() > prefix.size() + 2 + suffix.size()) return false;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    if (name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
    for (std::size_t i = prefix.size(); i < name.size() - suffix.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return false;
    }
    return true;
}

struct ContentServer::Impl {
    Config config;
    BoundedHttpServer http;
    std::thread thread;

    mutable std::mutex mutex;
    std::condition_variable wake;
    Fault fault;
    std::uint64_t resumes = 0;
    std::uint64_t faultResumes = 0;  // `resumes` when the fault was set
    bool stopping = false;
    std::atomic<int> requests{0};
    std::atomic<int> feedRequests{0};
    std::atomic<bool> loopEnded{false};

    Fault currentFault() const {
        std::lock_guard lock(mutex);
        return fault;
    }

    // Waits until resume() has been called since the fault was set, stop, or `limit`;
    // true unless stopping. Measured from setFault rather than from the request's arrival,
    // so a resume() that overtakes a request on its way in still lets it go.
    bool holdUntilResumed(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex);
        wake.wait_for(lock, limit, [&] { return stopping || resumes != faultResumes; });
        return !stopping;
    }

    std::int64_t now() const {
        std::lock_guard lock(mutex);
        return (config.clock ? config.clock() : systemSeconds()) + config.clockOffsetS;
    }

    void routes();
    void reply(httplib::Response& res, std::string body, const char* type);
    void replyPaused(httplib::Response& res, std::string body, const char* type, std::size_t first);
    std::string feedBody() const;
};

void ContentServer::Impl::routes() {
    http.Get(endpoints::kTimePath, [this](const httplib::Request&, httplib::Response& res) {
        reply(res, std::to_string(now()), "text/plain");
    });
    http.Get(endpoints::kFeedPath, [this](const httplib::Request&, httplib::Response& res) {
        ++feedRequests;
        reply(res, feedBody(), "application/xml");
    });
    http.Get(std::string(endpoints::kMoviePath) + "(.*)", [this](const httplib::Request& req, httplib::Response& res) {
        std::string name = req.matches[1];
        std::string body;
        std::optional<std::filesystem::path> file;
        if (isMovieName(name) && !config.moviesDir.empty()) file = realPathInside(config.moviesDir, name);
        if (!file || !readFile(*file, body)) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        reply(res, std::move(body), "application/octet-stream");
    });
    // An idle kept-alive connection holds a worker until this runs out: keep it short
    // (reconnecting on loopback costs nothing).
    http.set_keep_alive_timeout(1);
    // A client that sends nothing for this long loses its connection (a slow head is cut off
    // at the head's own time limit whatever the gaps).
    http.set_read_timeout(2);
    // Headers and body leave in separate sends; with Nagle's wait the body of a small
    // answer sat behind the client's delayed acknowledgement (about 40 ms on loopback).
    http.set_tcp_nodelay(true);
    // Address reuse for quick restarts, but no port sharing: a second server on a taken
    // port must fail rather than split the requests.
    http.set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // A body past the limit is refused before a byte of it is read, and ends its connection.
    auto refuseBody = [](httplib::Response& res) {
        res.status = 413;
        res.set_content("request body too large", "text/plain");
    };
    http.set_pre_routing_handler([this, refuseBody](const httplib::Request& req, httplib::Response& res) {
        ++requests;
        if (bodyWithinLimit(req, http.limits())) return httplib::Server::HandlerResponse::Unhandled;
        refuseBody(res);
        return httplib::Server::HandlerResponse::Handled;
    });
    // Else a client that asks first would be told to go on sending the body.
    http.set_expect_100_continue_handler([this, refuseBody](const httplib::Request& req, httplib::Response& res) {
        if (bodyWithinLimit(req, http.limits())) return 100;
        refuseBody(res);
        return 413;
    });
    http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty()) res.set_content(res.status == 404 ? "not found" : "error", "text/plain");
    });
    if (config.log) {
        http.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
            config.log(req.method + " " + req.target + " " + std::to_string(res.status) + " " +
                       std::to_string(res.body.empty() ? res.content_length_ : res.body.size()));
        });
        http.setRefusalLog([this](int status) { config.log("- - " + std::to_string(status) + " 0"); });
    }
}

std::string ContentServer::Impl::feedBody() const {
    std::string body;
    if (!config.feedFile.empty() && readFile(config.feedFile, body)) return body;
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<update>\n  <New id=\"" +
           escapeXmlAttribute(config.feedVersion) + "\"/>\n</update>\n";
}

void ContentServer::Impl::reply(httplib::Response& res, std::string body, const char* type) {
    Fault f = currentFault();
    switch (f.kind) {
        case Fault::Kind::None: break;
        case Fault::Kind::Delay:
            if (!holdUntilResumed(std::chrono::milliseconds(f.delayMs))) return;
            break;
        case Fault::Kind::Status:
            res.status = f.status;
            res.set_content("error " + std::to_string(f.status), "text/plain");
            return;
        case Fault::Kind::Garbage: body = kGarbage; break;
        case Fault::Kind::Truncated: {
            auto shared = std::make_shared<std::string>(std::move(body));
            res.set_content_provider(shared->size(), type,
                                     [shared](std::size_t, std::size_t, httplib::DataSink& sink) {
                                         sink.write(shared->data(), shared->size() / 2);
                                         return false;  // closes the connection mid-body
                                     });
            return;
        }
        case Fault::Kind::Pause: replyPaused(res, std::move(body), type, f.pauseAfterBytes); return;
        case Fault::Kind::Hang:
            if (!holdUntilResumed(kLongestHold)) return;
            res.status = 503;
            res.set_content("released", "text/plain");
            return;
    }
    res.set_content(std::move(body), type);
}

void ContentServer::Impl::replyPaused(httplib::Response& res, std::string body, const char* type, std::size_t first) {
    auto shared = std::make_shared<std::string>(std::move(body));
    first = std::min(first, shared->size());
    res.set_content_provider(shared->size(), type,
                             [this, shared, first](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                 if (offset < first) return sink.write(shared->data() + offset, first - offset);
                                 if (!holdUntilResumed(kLongestHold)) return false;
                                 return sink.write(shared->data() + offset, shared->size() - offset);
                             });
}

ContentServer::ContentServer(Config config) : impl_(std::make_unique<Impl>()) {
    impl_->config = std::move(config);
    impl_->routes();
}

ContentServer::~ContentServer() { stop(); }

bool ContentServer::start(std::string* error) {
    if (impl_->thread.joinable()) return true;
    const Config& c = impl_->config;
    int port = c.port;
    if (port == 0) {
        port = impl_->http.bind_to_any_port(c.bind);
    } else if (!impl_->http.bind_to_port(c.bind, port)) {
        port = -1;
    }
    if (port <= 0) {
        if (error) *error = "cannot listen on " + c.bind + ":" + std::to_string(c.port);
        return false;
    }
    port_ = port;
    impl_->http.setListenBacklog(128);
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = false;
    }
    impl_->loopEnded = false;
    impl_->thread = std::thread([this] {
        impl_->http.listen_after_bind();
        impl_->loopEnded = true;
    });
    // The library's stop() only acts on a running loop, so a stop() right after start()
    // must find it running. Connections queue on the bound socket meanwhile.
    while (!impl_->http.is_running() && !impl_->loopEnded) std::this_thread::yield();
    return true;
}

void ContentServer::stop() {
    if (!impl_->thread.joinable()) return;
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->wake.notify_all();
    impl_->http.stop();
    impl_->thread.join();
}

std::string ContentServer::baseUrl() const {
    const std::string& host = impl_->config.bind;
    bool v6 = host.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port_);
}

void ContentServer::setFault(Fault fault) {
    std::lock_guard lock(impl_->mutex);
    impl_->fault = fault;
    impl_->faultResumes = impl_->resumes;
}

void ContentServer::resume() {
    {
        std::lock_guard lock(impl_->mutex);
        ++impl_->resumes;
    }
    impl_->wake.notify_all();
}

void ContentServer::setClock(std::function<std::int64_t()> clock) {
    std::lock_guard lock(impl_->mutex);
    impl_->config.clock = std::move(clock);
}

int ContentServer::requestCount() const { return impl_->requests.load(); }
int ContentServer::feedRequestCount() const { return impl_->feedRequests.load(); }

}  // namespace escape_server
