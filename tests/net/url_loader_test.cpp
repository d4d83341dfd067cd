// The loader the game's scripts use: events, one request per loader, and loaders that go
// away while their own events run.
#include <gtest/gtest.h>

#include "net_support.h"
#include "platform/net/endpoints.h"
#include "platform/net/url_loader.h"

namespace {

using escape_server::Fault;
using nettest::pumpUntil;

struct Heard {
    std::vector<std::string> events;  // "progress 10/10", "complete", "ioError <text>"
    std::string data;
    // Tests emptiness first, because back() needs an element. rfind with position 0 is a prefix
    // test, so "ioError HTTP status 404" counts as ended whatever its text.
    bool ended() const {
        return !events.empty() && (events.back() == "complete" || events.back().rfind("ioError", 0) == 0);
    }
};

// The handlers keep a raw pointer to the loader: a shared one stored in the loader's own listener
// would keep it alive for good. They also refer to heard, which must outlive the loader's events.
void listen(rt::UrlLoader& loader, Heard& heard) {
    rt::UrlLoader* l = &loader;
    loader.addEventListener(rt::events::Progress, rt::Handler([&heard](rt::Event& e) {
        // A cast to a reference throws if the event has another type, so a wrong type cannot pass
        // unnoticed.
        auto& p = dynamic_cast<rt::ProgressEvent&>(e);
        heard.events.push_back("progress " + std::to_string(static_cast<long>(p.bytesLoaded)) + "/" +
                               std::to_string(static_cast<long>(p.bytesTotal)));
    }));
    loader.addEventListener(rt::events::Complete, rt::Handler([&heard, l](rt::Event&) {
        heard.events.push_back("complete");
        // The body is copied while Complete is being dispatched, which also checks that it is
        // ready by then.
        heard.data = l->data();
    }));
    loader.addEventListener(rt::events::IoError, rt::Handler([&heard](rt::Event& e) {
        heard.events.push_back("ioError " + dynamic_cast<rt::TextEvent&>(e).text);
    }));
}

class UrlLoaderTest : public ::testing::Test {
protected:
    nettest::ServerFixture site;
    std::int64_t nowUs = 0;
    // The client reads its time from nowUs, which no test here advances, so nothing can depend on
    // time passing. It is declared after the server and is therefore destroyed before it.
    rt::HttpClient client{[this] { return nowUs; }};

    std::string timeUrl() const { return rt::endpoints::timeUrl(site.server->baseUrl(), 1); }
};

TEST_F(UrlLoaderTest, ProgressThenCompleteWithTheBody) {
    auto loader = rt::make<rt::UrlLoader>(&client);
    Heard heard;
    loader->load(timeUrl());
    // load() must not dispatch from inside the call, or these late listeners would miss events;
    // the empty check below holds it to that.
    listen(*loader, heard);  // after load(), as the game's scripts do
    EXPECT_TRUE(heard.events.empty());
    ASSERT_TRUE(pumpUntil(client, [&] { return heard.ended(); }));
    // The body "1700000000" has ten bytes, hence 10/10.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"progress 10/10", "complete"}));
    EXPECT_EQ(heard.data, "1700000000");
    EXPECT_EQ(loader->bytesLoaded(), 10u);
    EXPECT_FALSE(loader->loading());
}

TEST_F(UrlLoaderTest, ErrorStatusIsAnIoErrorWithTheReason) {
    auto loader = rt::make<rt::UrlLoader>(&client);
    Heard heard;
    listen(*loader, heard);
    loader->load(site.url("/android/Quarvel16/Escape12.movie"));
    ASSERT_TRUE(pumpUntil(client, [&] { return heard.ended(); }));
    // Exactly one event: an error status brings neither progress nor complete. The fatal form
    // guards the index below.
    ASSERT_EQ(heard.events.size(), 1u);
    EXPECT_EQ(heard.events[0], "ioError HTTP status 404");
    EXPECT_TRUE(loader->data().empty());
}

// A failed request must leave the loader reusable, with its URL still stored and its listeners
// still attached.
TEST_F(UrlLoaderTest, RetryAfterAnErrorLoadsAgain) {
    site.server->setFault({Fault::Kind::Status, 0, 503});
    auto loader = rt::make<rt::UrlLoader>(&client);
    Heard heard;
    listen(*loader, heard);
    loader->load(timeUrl());
    ASSERT_TRUE(pumpUntil(client, [&] { return heard.ended(); }));
    site.server->clearFault();
    loader->load(loader->url());
    // ended() would be true at once here if the old error were still last in the list, so the wait
    // asks for "complete" itself.
    ASSERT_TRUE(pumpUntil(client, [&] { return heard.events.back() == "complete"; }));
    EXPECT_EQ(heard.data, "1700000000");
}

// The second load drops the first without an event: only the five bytes of "three" are reported,
// and no error or body from the time request.
TEST_F(UrlLoaderTest, ANewLoadReplacesTheOneInFlight) {
    nettest::writeFile(site.movies / "Escape3.movie", "three");
    auto loader = rt::make<rt::UrlLoader>(&client);
    Heard heard;
    listen(*loader, heard);
    loader->load(timeUrl());
    loader->load(rt::endpoints::movieUrl(site.server->baseUrl(), 3));
    ASSERT_TRUE(pumpUntil(client, [&] { return heard.ended(); }));
    // Extra pumps give a late answer to the replaced request the chance to show up.
    for (int i = 0; i < 5; ++i) client.pump(2);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"progress 5/5", "complete"}));
    EXPECT_EQ(heard.data, "three");
}

TEST_F(UrlLoaderTest, CloseSilencesTheLoader) {
    auto loader = rt::make<rt::UrlLoader>(&client);
    Heard heard;
    listen(*loader, heard);
    loader->load(timeUrl());
    loader->close();
    // The request is dropped inside close(), without waiting for a pump.
    EXPECT_FALSE(client.active());
    for (int i = 0; i < 5; ++i) client.pump(2);
    EXPECT_TRUE(heard.events.empty());
}

// Releases the loader from each of its three events in turn. The dispatch under way must finish on
// a living object, after which the loader and its request are both gone.
TEST_F(UrlLoaderTest, LoaderReleasedByItsOwnListenerIsSafe) {
    nettest::writeFile(site.movies / "Escape4.movie", nettest::patternBytes(40'000));
    site.server->setFault({Fault::Kind::Pause, 0, 0, 1000});
    struct Case {
        const char* event;
        std::string url;
    };
    // Progress has to come first: the pause is set before the loop and lifted after that case, as
    // the other two need whole answers.
    const Case cases[] = {
        {rt::events::Progress, rt::endpoints::movieUrl(site.server->baseUrl(), 4)},
        {rt::events::Complete, timeUrl()},
        {rt::events::IoError, site.url("/missing")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        auto loader = rt::make<rt::UrlLoader>(&client);
        std::weak_ptr<rt::UrlLoader> watch = loader;
        int heard = 0;
        loader->addEventListener(c.event, rt::Handler([&](rt::Event&) {
            ++heard;
            loader.reset();  // the last reference goes while the loader dispatches
        }));
        loader->load(c.url);
        ASSERT_TRUE(pumpUntil(client, [&] { return heard > 0; }));
        EXPECT_TRUE(watch.expired());
        EXPECT_FALSE(client.active()) << "a released loader drops its request";
        if (std::string(c.event) == rt::events::Progress) site.server->clearFault();
    }
    // By now every loader is gone, so nothing the paused answer still sends can reach a listener.
    site.server->resume();
}

TEST_F(UrlLoaderTest, SharedClientAndMissingClient) {
    auto orphan = rt::make<rt::UrlLoader>();
    Heard none;
    listen(*orphan, none);
    // With neither an own nor a shared client, load() reports the error from inside the call, so
    // no pump is needed before the check.
    rt::UrlLoader::setClient(nullptr);
    orphan->load(timeUrl());
    ASSERT_EQ(none.events.size(), 1u);
    EXPECT_EQ(none.events[0], "ioError no HTTP client");

    rt::UrlLoader::setClient(&client);
    auto loader = rt::make<rt::UrlLoader>();
    Heard heard;
    listen(*loader, heard);
    loader->load(timeUrl());
    ASSERT_TRUE(pumpUntil(client, [&] { return heard.ended(); }));
    EXPECT_EQ(heard.data, "1700000000");
    // The shared pointer is static while the client belongs to this fixture, so it must be cleared
    // before the fixture goes.
    rt::UrlLoader::setClient(nullptr);
}

// The client is destroyed with a request still open. Closing and destroying the loader afterwards
// must not reach for it.
TEST_F(UrlLoaderTest, LoaderOutlivingItsClientIsHarmless) {
    auto loader = rt::make<rt::UrlLoader>();
    {
        rt::HttpClient shortLived([this] { return nowUs; });
        rt::UrlLoader::setClient(&shortLived);
        loader->load(timeUrl());
        rt::UrlLoader::setClient(nullptr);
    }
    loader->close();
    loader.reset();
}

}  // namespace
