// cpp-httplib's server with bounds on what one connection can make it read, hold and wait for.
//
// The library (0.11 as Debian builds it) reads a request's head line by line with no bound on
// the number of headers or on a line's length until it has all of it, never reads the body of
// a GET (a GET with a body has the body read as the next request's head), and times out only
// between two reads, so a client that trickles a byte now and then holds a worker for ever.
// This server reads each request's head itself first, against the limits below, and hands the
// library only a head that is complete and within them; the body the library then reads is cut
// off at its limit. The connection loop is the library's own (its keep-alive count and idle
// time), on a worker pool of its own size.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>

namespace escape_server {

struct RequestLimits {
    std::size_t headBytes = 16 * 1024;  // the request line and its headers together
    std::size_t headerLines = 100;
    std::size_t bodyBytes = 4 * 1024;  // the server takes no uploads
    // From a head's first byte to its last, however slowly the bytes come.
    std::chrono::milliseconds headTime{5'000};
    int workers = 64;  // connections served at once
};

// True when `req` announces no body past `limits.bodyBytes`. A body of unsaid length (chunked)
// could be any size: refused too.
bool bodyWithinLimit(const httplib::Request& req, const RequestLimits& limits);

class BoundedHttpServer : public httplib::Server {
public:
    explicit BoundedHttpServer(RequestLimits limits = {});

    const RequestLimits& limits() const { return limits_; }
    // After binding: room for `connections` not yet accepted. The library's 5 made a burst of
    // clients past them wait a second each for the kernel to try again.
    void setListenBacklog(int connections);
    // Told the status of each request refused before the library saw it (431: head too large,
    // 408: head too slow). Called on the workers.
    void setRefusalLog(std::function<void(int status)> log) { refusalLog_ = std::move(log); }

private:
    bool process_and_close_socket(socket_t sock) override;
    bool serving() const { return svr_sock_ != INVALID_SOCKET; }

    class Connection;
    RequestLimits limits_;
    std::function<void(int)> refusalLog_;
};

}  // namespace escape_server
