// The HTTP client against real servers on loopback, with the game clock virtual.
#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "net_support.h"
#include "platform/net/endpoints.h"
#include "platform/net/http.h"

namespace {

using escape_server::Fault;
using nettest::pumpUntil;

// Collects what one request reported. Completion and error both raise ends, so a request that
// finished twice, or in both ways, shows as 2 instead of being overwritten.
struct Outcome {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
    std::optional<std::string> body;
    int status = 0;
    std::optional<std::string> error;
    int ends = 0;
    bool ended() const { return ends > 0; }
};

// The callbacks hold a reference to the Outcome, so it must stay in place and alive for as long as
// the client may still call them.
rt::HttpClient::Callbacks record(Outcome& o) {
    rt::HttpClient::Callbacks cb;
    cb.onProgress = [&o](std::uint64_t loaded, std::uint64_t total) {
        // Checked at the moment of the call, since the collected lists alone would not show that
        // progress came after the end.
        EXPECT_FALSE(o.ended()) << "progress after the end";
        o.progress.emplace_back(loaded, total);
    };
    cb.onComplete = [&o](std::string body, int status) {
        o.body = std::move(body);
        o.status = status;
        ++o.ends;
    };
    cb.onError = [&o](std::string message) {
        o.error = std::move(message);
        ++o.ends;
    };
    return cb;
}

class HttpTest : public ::testing::Test {
protected:
    nettest::ServerFixture site;
    std::int64_t nowUs = 0;
    // The client reads its time through this lambda, so time-outs and deadlines move only when a
    // test adds to nowUs. Being declared last, the client is destroyed first, while the clock and
    // the server still exist.
    rt::HttpClient client{[this] { return nowUs; }};

    std::string movieUrl(int level) const { return rt::endpoints::movieUrl(site.server->baseUrl(), level); }
    void putMovie(int level, const std::string& bytes) {
        nettest::writeFile(site.movies / rt::endpoints::movieFileName(level), bytes);
    }
    // Pumping here leaves nowUs alone, so a request cannot run into its game-clock time-out while
    // this waits.
    bool finish(const Outcome& o) {
        return pumpUntil(client, [&] { return o.ended(); });
    }
};

TEST_F(HttpTest, ReplyComesWithProgressThenCompletion) {
    Outcome o;
    client.get(rt::endpoints::timeUrl(site.server->baseUrl(), 1'699'999'999'123), record(o));
    EXPECT_TRUE(client.active());
    ASSERT_TRUE(finish(o));
    ASSERT_TRUE(o.body) << o.error.value_or("");
    EXPECT_EQ(*o.body, "1700000000");
    EXPECT_EQ(o.status, 200);
    ASSERT_FALSE(o.progress.empty());
    // The reply is ten digits long, so the last report must be 10 of 10.
    EXPECT_EQ(o.progress.back(), std::make_pair(std::uint64_t{10}, std::uint64_t{10}));
    EXPECT_EQ(o.ends, 1);
    EXPECT_FALSE(client.active());
}

TEST_F(HttpTest, ErrorStatusesAreErrors) {
    struct Case {
        const char* name;
        Fault fault;
        std::string path;
        const char* expect;
    };
    // An empty fault makes the server behave normally, so the first two cases get its own 404. The
    // other two force a status on a path that otherwise answers.
    const Case cases[] = {
        {"unknown path", {}, "/no/such/page", "404"},
        {"missing movie", {}, "/android/Quarvel16/Escape9.movie", "404"},
        {"server error", {Fault::Kind::Status, 0, 500}, rt::endpoints::kTimePath, "500"},
        {"forbidden", {Fault::Kind::Status, 0, 403}, rt::endpoints::kTimePath, "403"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        site.server->setFault(c.fault);
        Outcome o;
        client.get(site.url(c.path), record(o));
        ASSERT_TRUE(finish(o));
        ASSERT_TRUE(o.error);
        EXPECT_NE(o.error->find(c.expect), std::string::npos) << *o.error;
        EXPECT_TRUE(o.progress.empty()) << "an error page is not body";
        EXPECT_EQ(o.ends, 1);
    }
}

TEST_F(HttpTest, RefusedConnectionIsAnError) {
    // The address is taken while the server is still running, then used after it has stopped.
    std::string base = site.server->baseUrl();
    site.server->stop();  // the port is free again: nothing listens there
    Outcome o;
    client.get(base + rt::endpoints::kTimePath, record(o));
    ASSERT_TRUE(finish(o));
    ASSERT_TRUE(o.error);
    EXPECT_FALSE(o.body);
}

TEST_F(HttpTest, AddressesOtherThanHttpAreRefusedOnTheNextPump) {
    const char* bad[] = {"file:///etc/passwd", "ftp://127.0.0.1/Escape3.movie", "gopher://127.0.0.1/",
                         "javascript:alert(1)", "not an address", "", "http://", "/games/GetDate1.php",
                         "dict://127.0.0.1:11211/stat", "HTTP//127.0.0.1/"};
    std::vector<int> ids;
    // Sized up front because record keeps references to the elements; a vector that grew inside
    // the loop could move them.
    std::vector<Outcome> outcomes(std::size(bad));
    for (std::size_t i = 0; i < std::size(bad); ++i) ids.push_back(client.get(bad[i], record(outcomes[i])));
    for (const Outcome& o : outcomes) EXPECT_FALSE(o.ended()) << "no callback from inside get";
    // One pump is enough, as a refused address needs no network.
    client.pump();
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        SCOPED_TRACE(bad[i]);
        EXPECT_TRUE(outcomes[i].error);
        EXPECT_EQ(outcomes[i].ends, 1);
        // Refused requests still get positive, rising ids, so a caller can treat them like others
        // until the error arrives.
        EXPECT_GT(ids[i], 0);
        if (i) {
            EXPECT_GT(ids[i], ids[i - 1]);
        }
    }
    EXPECT_FALSE(client.active());
}

TEST_F(HttpTest, SlowBodyReportsProgressAndItsTotal) {
    const std::string movie = nettest::patternBytes(50'000);
    putMovie(3, movie);
    // The server sends 1000 bytes of the body and then holds the rest until resume.
    site.server->setFault({Fault::Kind::Pause, 0, 0, 1000});
    Outcome o;
    client.get(movieUrl(3), record(o));
    // The first bytes may come in several pieces, so this waits for the thousandth; the exact
    // comparison that follows shows that none beyond the pause were counted.
    ASSERT_TRUE(pumpUntil(client, [&] { return !o.progress.empty() && o.progress.back().first >= 1000; }));
    EXPECT_EQ(o.progress.back(), std::make_pair(std::uint64_t{1000}, std::uint64_t{50'000}));
    EXPECT_FALSE(o.ended());

    site.server->resume();
    ASSERT_TRUE(finish(o));
    ASSERT_TRUE(o.body) << o.error.value_or("");
    EXPECT_EQ(*o.body, movie);
    EXPECT_EQ(o.progress.back(), std::make_pair(std::uint64_t{50'000}, std::uint64_t{50'000}));
    // Each report must add bytes; repeating the same count would fail.
    for (std::size_t i = 1; i < o.progress.size(); ++i) EXPECT_GT(o.progress[i].first, o.progress[i - 1].first);
}

TEST_F(HttpTest, BodyWithoutAnnouncedLengthReportsTotalZero) {
    nettest::LocalServer chunked;
    chunked.http.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
        // Called again with a growing offset: 0, 1000 and 2000 each send a piece, and 3000 ends
        // the body. A chunked reply carries no length, so the client cannot know the total.
        res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
            if (offset < 3000) {
                std::string part(1000, 'x');
                sink.write(part.data(), part.size());
            } else {
                sink.done();
            }
            return true;
        });
    });
    chunked.start();

    Outcome o;
    client.get(chunked.url("/chunked"), record(o));
    ASSERT_TRUE(finish(o));
    ASSERT_TRUE(o.body) << o.error.value_or("");
    EXPECT_EQ(o.body->size(), 3000u);
    for (auto& [loaded, total] : o.progress) EXPECT_EQ(total, 0u);
}

TEST_F(HttpTest, TimeOutRunsOnTheGameClockFromTheLastArrival) {
    // No byte ever: the time-out counts from the start.
    site.server->setFault({Fault::Kind::Hang});
    Outcome hung;
    rt::HttpOptions opt;
    opt.timeoutUs = 20'000'000;
    client.get(site.url(rt::endpoints::kTimePath), record(hung), opt);
    // Spends real time only; nowUs stands still, so the game-clock count has not advanced yet.
    client.settle(100);  // the server is quiet for the whole window
    client.pump();
    // One microsecond short of the limit the request must live. The next microsecond makes exactly
    // 20,000,000, and reaching the limit already counts as a time-out.
    nowUs += 19'999'999;
    client.pump();
    EXPECT_FALSE(hung.ended());
    nowUs += 1;
    client.pump();
    ASSERT_TRUE(hung.error);
    EXPECT_EQ(*hung.error, "time-out");
    EXPECT_EQ(hung.ends, 1);

    // Bytes that arrive restart the count: they are seen at the next pump, 15 s after the
    // start here, and the time-out then runs from there.
    putMovie(4, nettest::patternBytes(10'000));
    site.server->setFault({Fault::Kind::Pause, 0, 0, 500});
    Outcome slow;
    client.get(movieUrl(4), record(slow), opt);
    nowUs += 15'000'000;
    ASSERT_TRUE(pumpUntil(client, [&] { return !slow.progress.empty(); }));
    nowUs += 15'000'000;  // 30 s since the start, 15 since the bytes came
    client.pump();
    EXPECT_FALSE(slow.ended()) << slow.error.value_or("");
    // Now 20 s have passed since the pump that saw the bytes, and 35 s since the start.
    nowUs += 5'000'000;
    client.pump();
    ASSERT_TRUE(slow.error);
    EXPECT_EQ(*slow.error, "time-out");
    // Lets the server finish the reply it is still holding.
    site.server->resume();
}

// A server sending one byte now and then: each restarts the time-out, but the request still
// ends at its deadline on the game clock. The test hands the server each byte it sends.
TEST_F(HttpTest, ATricklingServerMeetsTheDeadline) {
    // Shared by the test thread and the server's thread, so both fields are touched only under the
    // mutex.
    struct Trickle {
        std::mutex m;
        std::condition_variable cv;
        int bytesToSend = 0;
        bool closing = false;
        // Counts bytes instead of just signalling, so a byte given before the server starts to
        // wait is not lost.
        void give() {
            std::lock_guard lock(m);
            ++bytesToSend;
            cv.notify_all();
        }
        void close() {
            std::lock_guard lock(m);
            closing = true;
            cv.notify_all();
        }
    } trickle;
    nettest::LocalServer slow;
    slow.http.Get("/slow", [&trickle](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(1'000'000, "application/octet-stream",
                                 [&trickle](std::size_t, std::size_t, httplib::DataSink& sink) {
                                     // The lock is held from the wait through the decrement, so
                                     // each byte given is sent once.
                                     std::unique_lock lock(trickle.m);
                                     trickle.cv.wait(lock, [&] { return trickle.closing || trickle.bytesToSend > 0; });
                                     // Returning false breaks off the reply.
                                     if (trickle.closing) return false;
                                     --trickle.bytesToSend;
                                     return sink.write("x", 1);
                                 });
    });
    slow.start();
    // Declared after the server, so it is destroyed first, even when an ASSERT leaves the test
    // early. Otherwise the server would be stopping while its handler still waited for a byte.
    struct Closer {
        Trickle& t;
        ~Closer() { t.close(); }  // before the server stops, whatever the test's end
    } closer{trickle};

    Outcome o;
    client.get(slow.url("/slow"), record(o), {.timeoutUs = 20'000'000, .deadlineUs = 60'000'000});
    // Byte n is given at (n - 1) * 10 s, and the clock then moves on by 10 s. Gaps of 10 s never
    // reach the 20 s time-out, but the pump after the sixth byte sees 60 s and meets the deadline.
    // The bound of ten only keeps a request that ignores its deadline from looping on.
    for (int byte = 1; byte <= 10 && !o.ended(); ++byte) {
        trickle.give();
        ASSERT_TRUE(pumpUntil(client, [&] { return o.ended() || (!o.progress.empty() && o.progress.back().first >= std::uint64_t(byte)); }));
        nowUs += 10'000'000;  // well inside the time-out
        client.pump();
    }
    ASSERT_TRUE(o.error) << "still loading after " << nowUs / 1'000'000 << " s";
    EXPECT_EQ(*o.error, "no end within 60 s");
    EXPECT_EQ(nowUs, 60'000'000);
}

TEST_F(HttpTest, SettleWaitsForTheServerOnceThenSkipsAStalledTransfer) {
    // A virtual clock may jump past the time-out before the loopback answer is read;
    // settle gives the transfer real time first. Frames as the headless host runs them:
    // settle, a clock step far over the time-out, pump.
    Outcome o;
    client.get(site.url(rt::endpoints::kTimePath), record(o), {.timeoutUs = 1000});
    for (int frame = 0; frame < 10 && !o.ended(); ++frame) {
        // Must come before the clock step. Each step is a thousand times the 1000 us time-out, so
        // without this wait the first pump could end the request before the answer had been read.
        client.settle(5000);
        nowUs += 1'000'000;
        client.pump();
    }
    ASSERT_TRUE(o.body) << o.error.value_or("");

    site.server->setFault({Fault::Kind::Hang});
    Outcome hung;
    client.get(site.url(rt::endpoints::kTimePath), record(hung));
    auto t0 = std::chrono::steady_clock::now();
    client.settle(100);
    // Waiting out the full 100,000 ms would take 100 s, well over the 50 s checked below.
    client.settle(100000);  // stalled: returns without waiting again
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(50));
    client.cancel(1000);  // unknown ids are fine
    site.server->resume();
}

TEST_F(HttpTest, BodyOverTheLimitIsAnError) {
    putMovie(5, nettest::patternBytes(5000));
    nettest::LocalServer chunked;
    chunked.http.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
            // The limit of 2500 falls inside the third piece, so the client has to notice it while
            // counting.
            std::string part(1000, 'x');
            if (offset < 5000) sink.write(part.data(), part.size()); else sink.done();
            return true;
        });
    });
    chunked.start();

    struct Case {
        const char* name;
        std::string url;
    };
    // The movie announces 5000 bytes, so its length alone shows that it is too big; the chunked
    // reply can be caught only as its bytes arrive.
    const Case cases[] = {
        {"announced length", movieUrl(5)},
        {"no length, counted", chunked.url("/chunked")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome o;
        client.get(c.url, record(o), {.maxBodyBytes = 2500});
        ASSERT_TRUE(finish(o));
        ASSERT_TRUE(o.error);
        EXPECT_NE(o.error->find("size limit"), std::string::npos) << *o.error;
        // Bytes beyond the limit must not be reported, even just before the error.
        for (auto& [loaded, total] : o.progress) EXPECT_LE(loaded, 2500u);
    }
}

TEST_F(HttpTest, TruncatedBodyIsAnError) {
    putMovie(6, nettest::patternBytes(20'000));
    site.server->setFault({Fault::Kind::Truncated});
    Outcome o;
    client.get(movieUrl(6), record(o));
    ASSERT_TRUE(finish(o));
    ASSERT_TRUE(o.error);
    // The part that did arrive must not be handed over as a complete body.
    EXPECT_FALSE(o.body);
}

TEST_F(HttpTest, RedirectsStayWithinHttpAndAreBounded) {
    nettest::LocalServer redirects;
    redirects.http.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("file:///etc/passwd");
    });
    redirects.http.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    // Points at the other server, so following it also means changing port.
    std::string time = site.url(rt::endpoints::kTimePath);
    redirects.http.Get("/to-time", [time](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(time);
    });
    redirects.start();

    Outcome toFile, loop, toTime;
    client.get(redirects.url("/to-file"), record(toFile));
    client.get(redirects.url("/loop"), record(loop));
    client.get(redirects.url("/to-time"), record(toTime));
    // All three run at once on one client, so the endless loop must not hold up the request that
    // can succeed.
    ASSERT_TRUE(pumpUntil(client, [&] { return toFile.ended() && loop.ended() && toTime.ended(); }));
    EXPECT_TRUE(toFile.error);
    EXPECT_TRUE(loop.error);
    ASSERT_TRUE(toTime.body) << toTime.error.value_or("");
    EXPECT_EQ(*toTime.body, "1700000000");
}

TEST_F(HttpTest, CallbacksMayCancelAndStartRequests) {
    putMovie(7, nettest::patternBytes(30'000));
    site.server->setFault({Fault::Kind::Pause, 0, 0, 100});

    // A request cancelled from its own progress callback says nothing more.
    Outcome self;
    // Captured by reference because the id is known only once get returns. That works because get
    // never calls back itself, so the first progress report already finds the id set.
    int selfId = 0;
    auto cb = record(self);
    cb.onProgress = [&](std::uint64_t loaded, std::uint64_t total) {
        self.progress.emplace_back(loaded, total);
        client.cancel(selfId);
    };
    selfId = client.get(movieUrl(7), cb);
    Outcome victim;
    int victimId = client.get(movieUrl(7), record(victim));
    // The victim must have started loading as well, so that the later cancel hits a transfer under
    // way.
    ASSERT_TRUE(pumpUntil(client, [&] { return !self.progress.empty() && !victim.progress.empty(); }));

    // The end of one request cancels another and starts a third.
    site.server->clearFault();
    Outcome first, started;
    auto firstCb = record(first);
    // Runs inside the client's own pump, so it changes the set of requests while that set is being
    // worked on. Cancelling the same id a second time must do nothing.
    firstCb.onComplete = [&](std::string body, int status) {
        first.body = std::move(body);
        first.status = status;
        ++first.ends;
        client.cancel(victimId);
        client.cancel(victimId);
        client.get(site.url(rt::endpoints::kTimePath), record(started));
        client.pump();  // ignored from inside a callback
    };
    client.get(site.url(rt::endpoints::kTimePath), firstCb);
    ASSERT_TRUE(pumpUntil(client, [&] { return started.ended(); }));

    site.server->resume();  // the paused bodies would come now, to nobody
    // Twenty pumps give late bytes a chance to show up; self must still have its single report and
    // victim no end.
    for (int i = 0; i < 20; ++i) client.pump(5);
    EXPECT_EQ(self.progress.size(), 1u);
    EXPECT_FALSE(self.ended());
    EXPECT_FALSE(victim.ended());
    EXPECT_EQ(first.ends, 1);
    EXPECT_TRUE(started.body);
    EXPECT_FALSE(client.active());
}

TEST_F(HttpTest, DestroyingTheClientDropsRequestsSilently) {
    putMovie(8, nettest::patternBytes(10'000));
    site.server->setFault({Fault::Kind::Pause, 0, 0, 10});
    // Declared outside the block so that they can still be read after the client is gone.
    Outcome moving, refused;
    {
        rt::HttpClient local([this] { return nowUs; });
        local.get(movieUrl(8), record(moving));
        // Waits until the transfer is really under way, so the client is destroyed with one
        // request in mid-body and one whose error is still pending.
        ASSERT_TRUE(pumpUntil(local, [&] { return !moving.progress.empty(); }));
        local.get("ftp://nowhere/", record(refused));  // its error would come on the next pump
    }
    EXPECT_FALSE(moving.ended());
    EXPECT_FALSE(refused.ended());
    site.server->resume();
}

}  // namespace
