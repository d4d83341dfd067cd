// The content server against clients that lie or dawdle: bodies it does not take, heads past
// their bounds, slow clients holding connections, links out of the movie folder. Raw sockets on
// loopback, every wait bounded by a poll on the socket.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net_support.h"
#include "platform/net/endpoints.h"
#include "server/bounded_http.h"

namespace {

using escape_server::BoundedHttpServer;
using escape_server::ContentServer;
using escape_server::RequestLimits;
using nettest::ServerFixture;
namespace fs = std::filesystem;

// A client that writes exactly what it is given and never blocks past its bounds.
class RawClient {
public:
    explicit RawClient(int port) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
    }
    ~RawClient() { close(fd_); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return connected_; }

    // False once the server has ended the connection (or nothing moved for `boundMs`).
    bool send(const std::string& bytes, int boundMs = 2000) {
        for (std::size_t sent = 0; sent < bytes.size();) {
            ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n > 0) {
                sent += static_cast<std::size_t>(n);
                continue;
            }
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
            pollfd p{fd_, POLLOUT, 0};
            if (::poll(&p, 1, boundMs) <= 0) return false;
        }
        return true;
    }

    // Everything that arrives until the server closes the connection, or nothing more comes
    // for `boundMs`.
    std::string receive(int boundMs = 3000) {
        std::string got;
        for (;;) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, boundMs) <= 0) return got;
            char buf[4096];
            ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) {
                ended_ = true;
                return got;
            }
            got.append(buf, static_cast<std::size_t>(n));
        }
    }

    // Whether the server has answered or closed: a look, without waiting.
    bool heardFrom() {
        pollfd p{fd_, POLLIN, 0};
        return ::poll(&p, 1, 0) > 0;
    }
    bool ended() const { return ended_; }

private:
    int fd_ = -1;
    bool connected_ = false;
    bool ended_ = false;
};

std::string statusLine(const std::string& reply) { return reply.substr(0, reply.find("\r\n")); }

// The time request with `headers` (each ending in CR LF) and nothing after the head.
std::string timeRequest(const std::string& headers) {
    return "GET /games/GetDate1.php?id=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n";
}

std::string headerLines(int n) {
    std::string lines;
    for (int i = 0; i < n; ++i) lines += "X-Line-" + std::to_string(i) + ": v\r\n";
    return lines;
}

class ServerLimits : public ::testing::Test {
protected:
    ServerFixture site;
    int port() const { return site.server->port(); }
};

// The server takes no uploads: a body past its small limit is answered 413 before a byte of it
// is read, and the connection ends, so the rest is never taken in.
TEST_F(ServerLimits, BodyPastTheLimitIsRefusedUnread) {
    struct Case {
        const char* what;
        std::string head;
        std::string status;
    };
    const std::string post = "POST /games/GetDate1.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const Case cases[] = {
        {"a GET with four gigabytes", timeRequest("Content-Length: 4000000000\r\n"), "HTTP/1.1 413 Payload Too Large"},
        {"a POST past the limit", post + "Content-Length: 5000\r\n\r\n", "HTTP/1.1 413 Payload Too Large"},
        {"a length that is no number", post + "Content-Length: -1\r\n\r\n", "HTTP/1.1 413 Payload Too Large"},
        {"a body of unsaid length", post + "Transfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 413 Payload Too Large"},
        {"a client that asks first", post + "Content-Length: 4000000000\r\nExpect: 100-continue\r\n\r\n",
         "HTTP/1.1 413 Payload Too Large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RawClient client(port());
        ASSERT_TRUE(client.connected());
        ASSERT_TRUE(client.send(c.head));
        std::string reply = client.receive();
        EXPECT_EQ(statusLine(reply), c.status);
        EXPECT_TRUE(client.ended()) << "the connection stays open for the body";
        // What the client goes on sending finds the connection gone long before 64 MB.
        bool tookItAll = true;
        for (int mb = 0; mb < 64 && tookItAll; ++mb) tookItAll = client.send(std::string(1 << 20, 'x'));
        EXPECT_FALSE(tookItAll);
    }

    // A small body is within the limit: read (or ignored) and the request answered.
    RawClient small(port());
    ASSERT_TRUE(small.send(timeRequest("Content-Length: 10\r\n") + "0123456789"));
    std::string reply = small.receive();
    EXPECT_EQ(statusLine(reply), "HTTP/1.1 200 OK");
    EXPECT_NE(reply.find("\r\n\r\n1700000000"), std::string::npos) << reply;
}

TEST_F(ServerLimits, HeadPastItsBoundsIsRefused) {
    const RequestLimits limits;
    struct Case {
        const char* what;
        std::string request;
        std::string status;
    };
    const Case cases[] = {
        // With Host and Connection.
        {"as many header lines as allowed",
         timeRequest("Connection: close\r\n" + headerLines(static_cast<int>(limits.headerLines) - 2)), "HTTP/1.1 200 OK"},
        {"one header line too many",
         timeRequest("Connection: close\r\n" + headerLines(static_cast<int>(limits.headerLines) - 1)),
         "HTTP/1.1 431 Request Header Fields Too Large"},
        {"a hundred thousand header lines", timeRequest(headerLines(100'000)),
         "HTTP/1.1 431 Request Header Fields Too Large"},
        {"one header past the bytes", timeRequest("X-Long: " + std::string(limits.headBytes, 'a') + "\r\n"),
         "HTTP/1.1 431 Request Header Fields Too Large"},
        {"a request line past the bytes", "GET /" + std::string(limits.headBytes, 'a') + " HTTP/1.1\r\n\r\n",
         "HTTP/1.1 431 Request Header Fields Too Large"},
        {"a head that never ends", std::string(4 * limits.headBytes, 'a'),
         "HTTP/1.1 431 Request Header Fields Too Large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RawClient client(port());
        ASSERT_TRUE(client.connected());
        client.send(c.request);  // the server may end the connection before it has all of it
        EXPECT_EQ(statusLine(client.receive()), c.status);
    }
    // A head past its bounds on a kept-alive connection ends it; the one before it was answered.
    RawClient client(port());
    client.send(timeRequest("") + timeRequest(headerLines(100'000)));
    std::string replies = client.receive();
    EXPECT_EQ(statusLine(replies), "HTTP/1.1 200 OK");
    EXPECT_NE(replies.find("HTTP/1.1 431 Request Header Fields Too Large"), std::string::npos) << replies;
    EXPECT_TRUE(client.ended());
}

// More slow clients than the library's pool has workers (one per core less one, at least 8),
// each holding its connection with a head it never finishes: the game's requests are answered
// all the same, while the slow ones are still connected and waiting.
TEST_F(ServerLimits, SlowClientsDoNotStarveTheRest) {
    const int slow = static_cast<int>(std::max(8u, std::thread::hardware_concurrency())) + 8;
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < slow; ++i) {
        clients.push_back(std::make_unique<RawClient>(port()));
        ASSERT_TRUE(clients.back()->connected());
        ASSERT_TRUE(clients.back()->send("GET /games/GetDate1.php?id=1 HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: "));
    }
    // Each slow head is held for the server's read time-out (2 s) at least: an answer within a
    // second came past them, not after them.
    for (int round = 0; round < 3; ++round) {
        RawClient game(port());
        ASSERT_TRUE(game.send(timeRequest("Connection: close\r\n")));
        std::string reply = game.receive(1000);
        EXPECT_EQ(statusLine(reply), "HTTP/1.1 200 OK");
    }
    for (auto& c : clients) EXPECT_FALSE(c->heardFrom()) << "a slow client was let go early";
}

// However slowly a head comes, it has a time of its own: a client that sends a byte whenever
// the server has not answered is told 408 at the head's limit, not kept for ever.
TEST(BoundedHttpTest, TricklingHeadIsCutOffAtItsTime) {
    RequestLimits limits;
    limits.headTime = std::chrono::milliseconds(300);
    BoundedHttpServer http(limits);
    http.set_read_timeout(5);
    http.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    int port = http.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread loop([&] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();

    RawClient client(port);
    ASSERT_TRUE(client.send("GET / HTTP/1.1\r\n"));
    const std::string trickle(200, 'a');  // at 50 ms a byte, ten seconds' worth
    std::size_t sent = 0;
    std::string reply;
    for (; sent < trickle.size() && reply.empty(); ++sent) {
        if (!client.send(trickle.substr(sent, 1))) break;
        reply = client.receive(50);
    }
    EXPECT_EQ(statusLine(reply), "HTTP/1.1 408 Request Timeout");
    EXPECT_LT(sent, trickle.size());

    // The read time-out, longer than the head's time, is not what ended it; a prompt client is
    // answered as ever.
    RawClient prompt(port);
    ASSERT_TRUE(prompt.send("GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    EXPECT_EQ(statusLine(prompt.receive()), "HTTP/1.1 200 OK");
    http.stop();
    loop.join();
}

// Links are followed, and a file is served only when its real path lies in the movie folder.
// A folder whose movies are links to one another (or that is itself a link) still serves them.
TEST_F(ServerLimits, LinksOutOfTheMovieFolderAreNotFollowed) {
    const std::string movie = nettest::patternBytes(5'000);
    nettest::writeFile(site.movies / "Escape3.movie", movie);
    fs::create_directories(site.movies / "sub");
    nettest::writeFile(site.movies / "sub" / "kept.bin", movie);
    nettest::writeFile(site.dir.path() / "secret.txt", "outside the movie directory");
    fs::create_symlink("../secret.txt", site.movies / "Escape21.movie");
    fs::create_symlink(site.dir.path() / "secret.txt", site.movies / "Escape22.movie");
    fs::create_symlink("sub/../../secret.txt", site.movies / "Escape23.movie");
    fs::create_symlink("Escape21.movie", site.movies / "Escape24.movie");  // inside, then out
    fs::create_symlink("/etc/passwd", site.movies / "Escape25.movie");
    fs::create_symlink("Escape26.movie", site.movies / "Escape26.movie");  // a loop
    fs::create_symlink("sub", site.movies / "Escape27.movie");              // a folder
    fs::create_symlink("Escape3.movie", site.movies / "Escape8.movie");
    fs::create_symlink("sub/kept.bin", site.movies / "Escape9.movie");
    fs::create_symlink(site.movies / "sub/../Escape3.movie", site.movies / "Escape10.movie");

    struct Case {
        int level;
        int status;
    };
    const Case cases[] = {{21, 404}, {22, 404}, {23, 404}, {24, 404}, {25, 404}, {26, 404}, {27, 404},
                          {3, 200},  {8, 200},  {9, 200},  {10, 200}};
    httplib::Client http("127.0.0.1", port());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        auto res = http.Get("/android/Quarvel16/Escape" + std::to_string(c.level) + ".movie");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        if (c.status == 200) {
            EXPECT_EQ(res->body, movie);
        }
    }

    // The movie folder given as a link to the real one.
    fs::create_directory_symlink(site.movies, site.dir.path() / "linked");
    ContentServer::Config config;
    config.moviesDir = site.dir.path() / "linked";
    ContentServer linked(config);
    ASSERT_TRUE(linked.start());
    httplib::Client other("127.0.0.1", linked.port());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        auto res = other.Get("/android/Quarvel16/Escape" + std::to_string(c.level) + ".movie");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
    }
}

}  // namespace
