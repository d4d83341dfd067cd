#include "server/bounded_http.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace escape_server {

namespace {

using Clock = std::chrono::steady_clock;

// Waits stop no longer than this after the server is told to stop.
constexpr auto kStopCheck = std::chrono::milliseconds(20);
constexpr std::size_t kReadPiece = 4096;

Clock::duration seconds(time_t sec, time_t usec) {
    return std::chrono::seconds(sec) + std::chrono::microseconds(usec);
}

enum class Wait { Ready, TimedOut, Ended };

void ipAndPort(const sockaddr_storage& addr, socklen_t len, std::string& ip, int& port) {
    char host[NI_MAXHOST] = "", serv[NI_MAXSERV] = "";
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&addr), len, host, sizeof host, serv, sizeof serv,
                    NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host;
        port = std::atoi(serv);
    }
}

std::string statusLine(int status) {
    switch (status) {
        case 408: return "408 Request Timeout";
        case 431: return "431 Request Header Fields Too Large";
        default: return std::to_string(status) + " Error";
    }
}

}  // namespace

bool bodyWithinLimit(const httplib::Request& req, const RequestLimits& limits) {
    if (req.has_header("Transfer-Encoding")) return false;
    // Read as the library reads it, so both agree on what the body is.
    return req.get_header_value<std::uint64_t>("Content-Length") <= limits.bodyBytes;
}

// One client's socket as the library's stream: reads come from a buffer that holds at most one
// head (and what came with its last piece), and the library is never given more of a request
// than its head and the body's limit.
class BoundedHttpServer::Connection : public httplib::Stream {
public:
    enum class Head { Complete, Closed, TooLarge, TooSlow };

    Connection(const BoundedHttpServer& server, socket_t sock)
        : server_(server),
          sock_(sock),
          readTimeout_(seconds(server.read_timeout_sec_, server.read_timeout_usec_)),
          writeTimeout_(seconds(server.write_timeout_sec_, server.write_timeout_usec_)) {}

    // Until a request's first byte arrives: false when none came in `idle`, or on the end of
    // the connection or of the server.
    bool awaitRequest(Clock::duration idle) {
        return pos_ < buf_.size() || wait(POLLIN, Clock::now() + idle) == Wait::Ready;
    }

    // Reads until the buffer holds a whole head (the request line, the headers and the blank
    // line that ends them) within the limits.
    Head readHead() {
        const RequestLimits& limits = server_.limits_;
        buf_.erase(buf_.begin(), buf_.begin() + static_cast<std::ptrdiff_t>(pos_));
        pos_ = 0;
        const auto deadline = Clock::now() + limits.headTime;
        std::size_t scanned = 0, lines = 0;
        for (;;) {
            for (; scanned < buf_.size(); ++scanned) {
                if (scanned >= limits.headBytes) return Head::TooLarge;
                if (buf_[scanned] != '\n') continue;
                // The library ends the headers at the first line that is only CR LF.
                if (scanned >= 2 && buf_[scanned - 1] == '\r' && buf_[scanned - 2] == '\n') {
                    headLeft_ = scanned + 1;
                    bodyLeft_ = limits.bodyBytes;
                    return Head::Complete;
                }
                if (++lines > limits.headerLines + 1) return Head::TooLarge;  // the request line too
            }
            switch (wait(POLLIN, std::min(deadline, Clock::now() + readTimeout_))) {
                case Wait::Ready: break;
                case Wait::TimedOut: return Head::TooSlow;
                case Wait::Ended: return Head::Closed;
            }
            if (receive() <= 0) return Head::Closed;
        }
    }

    // An answer of our own to a head the library is not given; the connection then ends.
    void refuse(int status) {
        const std::string text = statusLine(status);
        const std::string reply = "HTTP/1.1 " + text + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                                  std::to_string(text.size()) + "\r\nConnection: close\r\n\r\n" + text;
        for (std::size_t sent = 0; sent < reply.size();) {
            ssize_t n = write(reply.data() + sent, reply.size() - sent);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    bool is_readable() const override {
        return pos_ < buf_.size() || wait(POLLIN, Clock::now() + readTimeout_) == Wait::Ready;
    }
    bool is_writable() const override { return wait(POLLOUT, Clock::now() + writeTimeout_) == Wait::Ready; }

    ssize_t read(char* ptr, std::size_t size) override {
        const std::size_t allowed = headLeft_ + bodyLeft_;
        if (allowed == 0) return -1;  // past the body's limit: the request fails
        size = std::min(size, allowed);
        if (pos_ == buf_.size()) {
            if (!is_readable()) return -1;
            ssize_t n = receive();
            if (n <= 0) return n;
        }
        const std::size_t n = std::min(size, buf_.size() - pos_);
        std::memcpy(ptr, buf_.data() + pos_, n);
        pos_ += n;
        const std::size_t fromHead = std::min(n, headLeft_);
        headLeft_ -= fromHead;
        bodyLeft_ -= n - fromHead;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, std::size_t size) override {
        if (!is_writable()) return -1;
        ssize_t n;
        do n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
        while (n < 0 && errno == EINTR);
        return n;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        if (getpeername(sock_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) ipAndPort(addr, len, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        if (getsockname(sock_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) ipAndPort(addr, len, ip, port);
    }
    socket_t socket() const override { return sock_; }

private:
    // Waits in short steps, so that a server told to stop is not held up by a slow client.
    Wait wait(short events, Clock::time_point deadline) const {
        for (;;) {
            if (!server_.serving()) return Wait::Ended;
            const auto now = Clock::now();
            if (now >= deadline) return Wait::TimedOut;
            const auto step = std::min<Clock::duration>(deadline - now, kStopCheck);
            pollfd p{sock_, events, 0};
            const int ms = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(step).count());
            const int r = ::poll(&p, 1, ms);
            if (r > 0) return (p.revents & (events | POLLHUP | POLLERR)) ? Wait::Ready : Wait::Ended;
            if (r < 0 && errno != EINTR) return Wait::Ended;
        }
    }

    ssize_t receive() {
        if (pos_ == buf_.size()) {
            buf_.clear();
            pos_ = 0;
        }
        const std::size_t had = buf_.size();
        buf_.resize(had + kReadPiece);
        ssize_t n;
        do n = ::recv(sock_, buf_.data() + had, kReadPiece, 0);
        while (n < 0 && errno == EINTR);
        buf_.resize(had + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        return n;
    }

    const BoundedHttpServer& server_;
    socket_t sock_;
    Clock::duration readTimeout_, writeTimeout_;
    std::vector<char> buf_;
    std::size_t pos_ = 0;        // the next byte to give the library
    std::size_t headLeft_ = 0;   // of the current head, still to give
    std::size_t bodyLeft_ = 0;   // of the current body, still allowed
};

BoundedHttpServer::BoundedHttpServer(RequestLimits limits) : limits_(limits) {
    set_payload_max_length(limits_.bodyBytes);
    new_task_queue = [this] { return new httplib::ThreadPool(static_cast<std::size_t>(limits_.workers)); };
}

void BoundedHttpServer::setListenBacklog(int connections) {
    if (svr_sock_ != INVALID_SOCKET) ::listen(svr_sock_, connections);
}

bool BoundedHttpServer::process_and_close_socket(socket_t sock) {
    bool ok = true;
    {
        Connection connection(*this, sock);
        for (std::size_t left = keep_alive_max_count_; left > 0 && serving(); --left) {
            if (!connection.awaitRequest(std::chrono::seconds(keep_alive_timeout_sec_))) break;
            const Connection::Head head = connection.readHead();
            if (head != Connection::Head::Complete) {
                if (head == Connection::Head::Closed) break;
                const int status = head == Connection::Head::TooLarge ? 431 : 408;
                connection.refuse(status);
                if (refusalLog_) refusalLog_(status);
                break;
            }
            bool closed = false, hadBody = false;
            ok = process_request(connection, left == 1, closed, [&](httplib::Request& req) {
                // A body the library leaves unread (a GET's, or one past the limit) would be
                // read as the next request: a request with a body is the connection's last.
                hadBody = req.has_header("Transfer-Encoding") || req.get_header_value<std::uint64_t>("Content-Length") > 0;
            });
            if (!ok || closed || hadBody) break;
        }
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

}  // namespace escape_server
