// The content server's routes, its name check, its clock and its faults, seen from plain
// HTTP clients on loopback.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>

#include "net_support.h"
#include "platform/net/endpoints.h"
#include "platform/net/feed.h"

namespace {

using escape_server::ContentServer;
using escape_server::Fault;
using nettest::ServerFixture;

// Sends `request` as is (no client-side clean-up of the path) and returns the status line.
std::string rawStatusLine(int port, const std::string& target) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    // Bounds each recv to five seconds. A server that stays silent makes recv return -1, which
    // ends the read loop, so the test fails on a wrong status line instead of hanging.
    timeval tv{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    // A failed connect leaves the reply empty, and the empty status line then matches none of the
    // expected ones.
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        // The read loop ends only when the server closes, so the request has to ask for that with
        // Connection: close. A connection kept alive would hold the loop until the receive
        // time-out.
        std::string req = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        send(fd, req.data(), req.size(), 0);
        char buf[4096];
        ssize_t n;
        while ((n = recv(fd, buf, sizeof buf, 0)) > 0) reply.append(buf, static_cast<std::size_t>(n));
    }
    close(fd);
    // With no CR LF in the reply, find gives npos and substr returns all that came, so an odd
    // answer shows up whole in the failure message.
    return reply.substr(0, reply.find("\r\n"));
}

// The order of the members matters: the client's initializer reads the port from a server that the
// fixture's constructor has already started. Each test gets its own server and directory, so
// faults, clocks and files don't carry over.
class ServerTest : public ::testing::Test {
protected:
    ServerFixture site;
    httplib::Client http{"127.0.0.1", site.server->port()};

    // Bounds the requests to a server that hangs or cuts its reply short.
    void SetUp() override { http.set_read_timeout(5, 0); }
};

TEST_F(ServerTest, TimeEndpointAnswersTheServerClockInSeconds) {
    auto res = http.Get("/games/GetDate1.php?id=1505194314123");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, "1700000000");
    EXPECT_EQ(res->get_header_value("Content-Type"), "text/plain");

    // The clock is swapped while the server runs, and the very next request must show it.
    site.server->setClock([] { return std::int64_t{1505194314}; });
    res = http.Get("/games/GetDate1.php?id=1");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "1505194314");
}

TEST(ServerClockTest, OffsetIsAddedToTheClock) {
    ContentServer::Config c;
    c.clock = [] { return std::int64_t{1000}; };
    // One day back from 1000 is 1000 - 86400 = -85400: a time before the epoch is written with its
    // sign, neither clamped nor wrapped.
    c.clockOffsetS = -86'400;
    ContentServer server(c);
    ASSERT_TRUE(server.start());
    httplib::Client http("127.0.0.1", server.port());
    auto res = http.Get(rt::endpoints::kTimePath);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "-85400");
}

TEST_F(ServerTest, FeedIsGeneratedOrServedFromItsFile) {
    auto res = http.Get("/Quarvel16/update.xml?12345");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    rt::FeedParse p = rt::parseUpdateFeed(res->body);
    ASSERT_TRUE(p.feed) << p.error;
    // The version comes from feedVersion in the fixture's configuration, through the generated XML
    // and back out of the game's own parser.
    EXPECT_EQ(p.feed->newId, "1.3");

    auto feedFile = site.dir.path() / "feed.xml";
    nettest::writeFile(feedFile, "<x><New id=\"7\"/></x>");
    ContentServer::Config c;
    c.feedFile = feedFile;
    ContentServer fromFile(c);
    ASSERT_TRUE(fromFile.start());
    httplib::Client other("127.0.0.1", fromFile.port());
    res = other.Get(rt::endpoints::kFeedPath);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "<x><New id=\"7\"/></x>");
}

TEST_F(ServerTest, MoviesAreServedByExactNameOnly) {
    const std::string movie = nettest::patternBytes(70'000);
    nettest::writeFile(site.movies / "Escape3.movie", movie);
    nettest::writeFile(site.movies / "Escape16.movie", "sixteen");
    // This file and notes.txt exist, so a 404 for them can only come from the name check, not from
    // a missing file.
    nettest::writeFile(site.movies / "Escape123.movie", "too many digits");
    nettest::writeFile(site.movies / "notes.txt", "not a movie");
    // Placed one level above the movie folder, where ../secret.txt would really find it. A
    // traversal that worked would therefore answer 200.
    nettest::writeFile(site.dir.path() / "secret.txt", "outside the movie directory");
    // The name passes the pattern, so the refusal has to come from the check on what kind of entry
    // it is.
    std::filesystem::create_directories(site.movies / "Escape5.movie");  // a directory, not a file

    auto res = http.Get("/android/Quarvel16/Escape3.movie");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, movie);
    res = http.Get("/android/Quarvel16/Escape16.movie");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "sixteen");
    // Files are read in large pieces: one that ends just where a piece does comes whole.
    const std::string evenPieces = nettest::patternBytes(std::size_t{1} << 17);
    nettest::writeFile(site.movies / "Escape7.movie", evenPieces);
    res = http.Get("/android/Quarvel16/Escape7.movie");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, evenPieces);

    // Escape4.movie is the one well-formed name here with nothing behind it. The others vary case,
    // suffix, depth and encoding, the percent forms testing that decoding doesn't open a way
    // around the name check.
    const char* refused[] = {
        "/android/Quarvel16/Escape123.movie",  "/android/Quarvel16/escape3.movie",
        "/android/Quarvel16/Escape3.movie.bak", "/android/Quarvel16/Escape3.swf",
        "/android/Quarvel16/notes.txt",         "/android/Quarvel16/Escape4.movie",
        "/android/Quarvel16/Escape5.movie",     "/android/Quarvel16/",
        "/android/Quarvel16/../secret.txt",     "/android/Quarvel16/..%2fsecret.txt",
        "/android/Quarvel16/%2e%2e/secret.txt", "/android/Quarvel16/Escape3.movie/../../secret.txt",
        "/android/Quarvel16/Escape3.movie%00",  "/android/Quarvel16//etc/passwd",
        "/android/Quarvel16/%2fetc%2fpasswd",   "/android/Quarvel16/sub/Escape3.movie",
        "/Escape3.movie",                       "/android/Quarvel16/Escape3.movie?../secret.txt=1",
    };
    for (const char* target : refused) {
        SCOPED_TRACE(target);
        std::string status = rawStatusLine(site.server->port(), target);
        if (std::string(target).find('?') != std::string::npos) {
            EXPECT_EQ(status, "HTTP/1.1 200 OK") << "the query is not part of the name";
        } else {
            EXPECT_EQ(status, "HTTP/1.1 404 Not Found");
        }
    }
}

TEST(MovieNameTest, PatternIsEscapeOneOrTwoDigitsDotMovie) {
    for (const char* ok : {"Escape1.movie", "Escape16.movie", "Escape99.movie", "Escape0.movie"})
        EXPECT_TRUE(escape_server::isMovieName(ok)) << ok;
    // The trailing newline catches a match that stops at the end of a line, and the X in place of
    // the dot catches a dot taken as a wildcard.
    for (const char* bad : {"Escape.movie", "Escape100.movie", "Escape1.movie\n", "xEscape1.movie", "Escape1.moviex",
                            "Escape1Xmovie", "../Escape1.movie", "Escape1.movie/", ""})
        EXPECT_FALSE(escape_server::isMovieName(bad)) << bad;
}

TEST_F(ServerTest, OtherRoutesAndMethodsAreRefused) {
    for (const char* path : {"/", "/games/GetDate2.php", "/Quarvel16/", "/android/", "/games/GetDate1.php/x"}) {
        auto res = http.Get(path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 404) << path;
    }
    auto res = http.Post(rt::endpoints::kTimePath, "x", "text/plain");
    ASSERT_TRUE(res);
    // Any error status will do; the test doesn't fix which one.
    EXPECT_GE(res->status, 400);
}

TEST_F(ServerTest, FaultsMakeItMisbehave) {
    nettest::writeFile(site.movies / "Escape3.movie", nettest::patternBytes(10'000));

    // The third value is the status to answer with; the second is the one the delay case further
    // down sets.
    site.server->setFault({Fault::Kind::Status, 0, 500});
    auto res = http.Get(rt::endpoints::kTimePath);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 500);

    site.server->setFault({Fault::Kind::Garbage});
    res = http.Get(rt::endpoints::kFeedPath);
    ASSERT_TRUE(res);
    // Garbage still arrives as a success, so only the parser can notice it.
    EXPECT_EQ(res->status, 200);
    EXPECT_FALSE(rt::parseUpdateFeed(res->body).feed);

    site.server->setFault({Fault::Kind::Truncated});
    res = http.Get("/android/Quarvel16/Escape3.movie");
    // No ASSERT on the result here: a client may report a short body as a failed request or hand
    // over what came. Both pass, and only the full 10,000 bytes with a 200 fail.
    EXPECT_FALSE(res && res->status == 200 && res->body.size() == 10'000u) << "the body must come short";

    site.server->setFault({Fault::Kind::Delay, 50});
    res = http.Get(rt::endpoints::kTimePath);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "1700000000");

    site.server->clearFault();
    res = http.Get(rt::endpoints::kTimePath);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "1700000000");
}

TEST_F(ServerTest, HungRequestEndsOnResumeAndOnStop) {
    site.server->setFault({Fault::Kind::Hang});
    int status = 0;
    // The request blocks until the server lets it go, so it needs its own thread. Its status is
    // read only after the join, which makes the plain int enough.
    std::thread waiting([&] {
        auto res = http.Get(rt::endpoints::kTimePath);
        // A request that got no response becomes -1, which can't be mistaken for the expected 503.
        status = res ? res->status : -1;
    });
    // Resume until the request has reached the server and been let go.
    while (site.server->requestCount() == 0) std::this_thread::yield();
    site.server->resume();
    waiting.join();
    EXPECT_EQ(status, 503);

    // A request still hung when the server stops does not hold the stop up.
    httplib::Client second("127.0.0.1", site.server->port());
    second.set_read_timeout(5, 0);
    // The count runs on from the first request, so reaching 2 means that this one has arrived. Its
    // result is ignored, since only the stop matters.
    std::thread hung([&] { second.Get(rt::endpoints::kTimePath); });
    while (site.server->requestCount() < 2) std::this_thread::yield();
    site.server->stop();
    hung.join();
}

TEST_F(ServerTest, LogsOneLinePerRequestAndBindsLoopback) {
    std::mutex m;
    std::vector<std::string> lines;
    ContentServer::Config c;
    c.clock = [] { return std::int64_t{42}; };
    // The callback runs on the server's threads, hence the lock. It holds references to the mutex
    // and the lines, which are declared before the server and so outlive it.
    c.log = [&](const std::string& line) {
        std::lock_guard lock(m);
        lines.push_back(line);
    };
    ContentServer logged(c);
    ASSERT_TRUE(logged.start());
    EXPECT_EQ(logged.baseUrl(), "http://127.0.0.1:" + std::to_string(logged.port()));
    httplib::Client client("127.0.0.1", logged.port());
    client.Get("/games/GetDate1.php?id=5");
    client.Get("/nothing");
    // The lines are sorted and compared without the lock, so the server has to be stopped first.
    logged.stop();
    // Each request is logged by the thread that answered it, after its reply: two
    // connections may log in either order.
    std::sort(lines.begin(), lines.end());
    // A line holds method, target with its query, status and body size: the clock's 42 is two
    // bytes. Sorting puts /games before /nothing.
    EXPECT_EQ(lines, (std::vector<std::string>{"GET /games/GetDate1.php?id=5 200 2", "GET /nothing 404 9"}));
}

TEST(ServerStartTest, TakenPortIsReported) {
    // Holds its port until the test ends, so the second server can't bind it.
    ServerFixture first;
    ContentServer::Config c;
    c.port = first.server->port();
    ContentServer second(c);
    std::string error;
    EXPECT_FALSE(second.start(&error));
    EXPECT_NE(error.find(std::to_string(c.port)), std::string::npos);
}

}  // namespace
