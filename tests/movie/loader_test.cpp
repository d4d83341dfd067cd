// Loading movies at run time: from the package directory on a later runtime event, and from
// a web address through the HTTP client, with progress, completion, io-error and retry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/endpoints.h"
#include "platform/movie/loader.h"
#include "platform/runtime/movie_clip.h"
#include "platform/movie/movie_file.h"
#include "platform/runtime/runtime.h"
#include "platform/net/url_loader.h"
#include "tests/net/net_support.h"

namespace {

using escape_server::Fault;

// A small movie with a main clip holding a named child, and a library symbol.
std::string movieBytes(const std::string& name) {
    auto m = std::make_shared<rt::Movie>();
    m->name = name;
    m->mainSymbol = "main";
    // main never places box, so a successful instantiate("box") can only come from a library
    // lookup, not from the display tree.
    rt::ShapeDef box;
    rt::Path p;
    p.width = p.height = 10;
    p.fill = {true, 0x336699, 1};
    box.paths.push_back(p);
    m->add("box", box);
    rt::ClipDef inner;
    m->add("inner", inner);
    rt::ClipDef main;
    main.frames = 2;
    main.labels = {{2, "two"}};
    rt::Placement child;
    child.depth = 1;
    child.symbol = "inner";
    child.name = "gameMc";
    child.first = 1;
    child.last = 2;
    // One default keyframe. The first keyframe of a placement must sit on its first frame, so
    // changing child.first means giving this key a matching frame.
    child.keys.push_back({});
    main.placements.push_back(child);
    m->add("main", main);
    return rt::writeMovie(*m);
}

// What a loader said, in order: "progress 10/10", "complete", "ioError <text>".
struct Recorder {
    // Only event names and byte counts go here; the text of an ioError is kept apart in lastError,
    // so whole lists can be compared without spelling out messages.
    std::vector<std::string> events;
    std::string lastError;

    // The handlers hold this recorder by address, so it must neither move nor die while the loader
    // can still dispatch.
    void listen(rt::Loader& loader) {
        loader.addEventListener(rt::events::Progress, rt::Handler([this](rt::Event& e) {
            auto& p = static_cast<rt::ProgressEvent&>(e);
            // Cast to integers so the text equals std::to_string of a byte size; a floating-point
            // count would come out as "10.000000/10.000000".
            events.push_back("progress " + std::to_string(std::int64_t(p.bytesLoaded)) + "/" +
                             std::to_string(std::int64_t(p.bytesTotal)));
        }));
        loader.addEventListener(rt::events::Complete, rt::Handler([this](rt::Event&) { events.push_back("complete"); }));
        loader.addEventListener(rt::events::IoError, rt::Handler([this](rt::Event& e) {
            lastError = static_cast<rt::TextEvent&>(e).text;
            events.push_back("ioError");
        }));
    }
    // Looks at the last event only. An outcome left from an earlier load makes this true at once,
    // so clear events before waiting for the next one.
    bool ended() const {
        return !events.empty() && (events.back() == "complete" || events.back() == "ioError");
    }
    // Counts outcomes of either kind since events was last cleared, so one load should give 1, and
    // a failure followed by a successful retry gives 2.
    int ends() const {
        int n = 0;
        for (auto& e : events) n += e == "complete" || e == "ioError";
        return n;
    }
};

class PackageLoad : public ::testing::Test {
protected:
    PackageLoad() : runtime(1280, 800, 30) {
        runtime.setCatchUp(true);
        rt::Loader::setPackageDir(dir.path() / "package");
        std::filesystem::create_directories(dir.path() / "package");
        // The movie set is shared by the whole process, so movies left by another test would upset
        // the counts and the library lookups here.
        rt::MovieSet::instance().clear();
        loader = rt::make<rt::Loader>();
        record.listen(*loader);
    }
    ~PackageLoad() override {
        // The package directory is static state too, and the temporary one goes away with this
        // fixture; put the real one back for later tests.
        rt::Loader::setPackageDir(ESCAPE_PACKAGE_DIR);
        rt::MovieSet::instance().clear();
    }
    void put(const std::string& name, const std::string& bytes) { nettest::writeFile(dir.path() / "package" / name, bytes); }
    // Runs the runtime forward, which is what delivers the outcome of a package load. Until then a
    // started load has reported nothing.
    void settle() { runtime.advanceBy(5000); }

    // Declared first, so the directory exists before the constructor body writes into it and is
    // destroyed only after the loader and runtime are gone.
    nettest::TempDir dir;
    rt::Runtime runtime;
    std::shared_ptr<rt::Loader> loader;
    Recorder record;
};

TEST_F(PackageLoad, CompletesOnALaterEventWithProgressFirst) {
    std::string bytes = movieBytes("Escape1");
    put("Escape1.movie", bytes);
    loader->load("Escape1.movie");
    EXPECT_TRUE(record.events.empty()) << "nothing happens inside load()";
    EXPECT_TRUE(loader->loading());
    settle();
    std::string size = std::to_string(bytes.size());
    EXPECT_EQ(record.events, (std::vector<std::string>{"progress " + size + "/" + size, "complete"}));
    EXPECT_FALSE(loader->loading());
    ASSERT_TRUE(loader->movie());
    EXPECT_EQ(loader->movie()->name, "Escape1");
    ASSERT_TRUE(loader->content());
    EXPECT_EQ(loader->content()->symbol()->id, "main");
    EXPECT_TRUE(loader->content()->find("gameMc")) << "a fresh instance with its frame-1 children";
    // Its library is found through the movie set, until it is unloaded.
    EXPECT_TRUE(rt::MovieSet::instance().instantiate("box"));
    loader->unload();
    // The fixture emptied the set, so this movie was the only source of box; the lookup fails as
    // soon as unload() takes it out.
    EXPECT_FALSE(rt::MovieSet::instance().instantiate("box"));
    EXPECT_FALSE(loader->movie());
}

TEST_F(PackageLoad, FailuresAreIoErrorsWithAReason) {
    put("Bad.movie", "{\"format\": \"escape-movie\", \"version\": 1, \"name\":");
    put("Other.movie", "{\"format\": \"swf\"}");
    nettest::writeFile(dir.path() / "Secret.movie", movieBytes("Secret"));  // beside the package
    struct Case {
        const char* url;
        const char* expect;
    };
    // Names with a directory part are refused as names, so Secret.movie, which is a good movie, is
    // never used. The file: case is judged as an address and gets a different message.
    const Case cases[] = {
        {"Escape9.movie", "no movie \"Escape9.movie\" in the package"},
        {"Bad.movie", "movie \"Bad.movie\" cannot be used: malformed movie file"},
        {"Other.movie", "not an escape movie"},
        {"../Secret.movie", "is not a movie file name"},
        {"sub/Escape1.movie", "is not a movie file name"},
        {"", "is not a movie file name"},
        {"file:///etc/passwd", "is not an http or https address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        record.events.clear();
        loader->load(c.url);
        EXPECT_TRUE(record.events.empty());
        settle();
        // No progress precedes the failure, even for Bad.movie and Other.movie, whose bytes were
        // there to read.
        EXPECT_EQ(record.events, std::vector<std::string>{"ioError"});
        EXPECT_NE(record.lastError.find(c.expect), std::string::npos) << record.lastError;
        EXPECT_FALSE(loader->movie());
        EXPECT_FALSE(loader->loading());
    }
}

TEST_F(PackageLoad, RetryAfterAFailureLoads) {
    loader->load("Escape2.movie");
    settle();
    ASSERT_EQ(record.events, std::vector<std::string>{"ioError"});
    put("Escape2.movie", movieBytes("Escape2"));
    loader->load("Escape2.movie");
    settle();
    EXPECT_EQ(record.events.back(), "complete");
    EXPECT_EQ(record.ends(), 2);
    ASSERT_TRUE(loader->content());
}

// A retry from inside the io-error listener (the retry button's path) also works.
TEST_F(PackageLoad, RetryFromTheErrorListener) {
    bool retried = false;
    loader->addEventListener(rt::events::IoError, rt::Handler([&](rt::Event&) {
        // One retry only. If the second load failed as well, an unguarded listener would go on
        // loading forever.
        if (retried) return;
        retried = true;
        put("Escape2.movie", movieBytes("Escape2"));
        loader->load("Escape2.movie");
    }));
    loader->load("Escape2.movie");
    settle();
    EXPECT_EQ(record.events.front(), "ioError");
    EXPECT_EQ(record.events.back(), "complete");
}

TEST_F(PackageLoad, ANewLoadOrCloseDropsTheOneInFlight) {
    put("A.movie", movieBytes("A"));
    put("B.movie", movieBytes("B"));
    loader->load("A.movie");
    loader->load("B.movie");
    settle();
    // One outcome, not two: the load of A is dropped without even an ioError.
    EXPECT_EQ(record.ends(), 1);
    ASSERT_TRUE(loader->movie());
    EXPECT_EQ(loader->movie()->name, "B");

    record.events.clear();
    // The loader still holds B here. load() lets go of B and close() then cancels A, so no movie
    // is left and no event is sent.
    loader->load("A.movie");
    loader->close();
    settle();
    EXPECT_TRUE(record.events.empty());
    EXPECT_FALSE(loader->movie()) << "a new load unloads what the loader held";
}

TEST_F(PackageLoad, ALoaderDroppedInFlightIsHarmless) {
    put("A.movie", movieBytes("A"));
    loader->load("A.movie");
    // This drops the fixture's only reference while the result is still pending. Delivery must
    // cope with the loader being gone and must not leave A in the movie set.
    loader.reset();
    settle();
    EXPECT_TRUE(record.events.empty());
    EXPECT_TRUE(rt::MovieSet::instance().movies().empty());
}

// A movie loaded again replaces its older copy in the movie set (no pile-up over grid runs).
TEST_F(PackageLoad, LoadingAMovieAgainReplacesItsOlderCopy) {
    put("Escape1.movie", movieBytes("Escape1"));
    put("Other.movie", movieBytes("Other"));
    auto second = rt::make<rt::Loader>();
    auto third = rt::make<rt::Loader>();
    loader->load("Escape1.movie");
    third->load("Other.movie");
    settle();
    second->load("Escape1.movie");
    settle();
    auto& movies = rt::MovieSet::instance().movies();
    // The newer Escape1 takes over the older one's slot instead of going to the end, so the order
    // stays Escape1, Other.
    ASSERT_EQ(movies.size(), 2u);
    EXPECT_EQ(movies[0], second->movie());
    EXPECT_EQ(movies[1], third->movie());
    EXPECT_NE(loader->movie(), second->movie());
    EXPECT_TRUE(loader->content()) << "the older content lives on where it is shown";
}

// A released movie leaves the movie set; the package file is read again by remake(), at once.
TEST_F(PackageLoad, ReleaseGivesTheMovieBackAndRemakeReadsThePackageFileAgain) {
    put("Escape1.movie", movieBytes("Escape1"));
    loader->load("Escape1.movie");
    settle();
    // This must be weak: a strong pointer here would keep the movie alive and the expired() check
    // below could not succeed.
    std::weak_ptr<rt::Movie> first = loader->movie();
    loader->release();
    EXPECT_TRUE(loader->released());
    EXPECT_TRUE(first.expired()) << "nothing holds the released movie";
    EXPECT_TRUE(rt::MovieSet::instance().movies().empty());
    EXPECT_FALSE(loader->content());

    std::string error;
    record.events.clear();
    auto again = loader->remake(error);
    ASSERT_TRUE(again) << error;
    EXPECT_TRUE(record.events.empty()) << "no events: the movie is there when remake returns";
    EXPECT_FALSE(loader->released());
    EXPECT_EQ(loader->movie(), again);
    EXPECT_EQ(rt::MovieSet::instance().movies(), std::vector<rt::MoviePtr>{again});
    EXPECT_TRUE(rt::MovieSet::instance().instantiate("box"));

    // A file that is no movie any more: remake says why and nothing joins the set.
    loader->release();
    put("Escape1.movie", "{ not a movie");
    EXPECT_FALSE(loader->remake(error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(rt::MovieSet::instance().movies().empty());
    EXPECT_FALSE(loader->remake(error)) << "still released: the next try reads the file again";
    std::filesystem::remove(dir.path() / "package" / "Escape1.movie");
    EXPECT_FALSE(loader->remake(error));
}

TEST_F(PackageLoad, OnlyALoadedMovieIsReleasedAndANewLoadForgetsTheKeptFile) {
    std::string error;
    loader->release();
    EXPECT_FALSE(loader->released()) << "nothing loaded";
    EXPECT_FALSE(loader->remake(error));
    put("Escape1.movie", movieBytes("Escape1"));
    put("Escape2.movie", movieBytes("Escape2"));
    loader->load("Escape1.movie");
    // The load is still pending, so release() has no effect on it and it completes in the settle()
    // below. Only the next release() takes the movie away.
    loader->release();
    EXPECT_FALSE(loader->released()) << "a load in flight is not released";
    settle();
    loader->release();
    loader->load("Escape2.movie");
    EXPECT_FALSE(loader->released());
    settle();
    EXPECT_EQ(loader->movie()->name, "Escape2");
}

// ---- from a web address ------------------------------------------------------------------

class AddressLoad : public ::testing::Test {
protected:
    AddressLoad() : runtime(1280, 800, 30) {
        runtime.setCatchUp(true);
        rt::MovieSet::instance().clear();
        loader = rt::make<rt::Loader>(&client);
        record.listen(*loader);
    }
    ~AddressLoad() override { rt::MovieSet::instance().clear(); }

    std::string movieUrl(int level) const { return rt::endpoints::movieUrl(site.server->baseUrl(), level); }
    void putMovie(int level, const std::string& bytes) {
        nettest::writeFile(site.movies / rt::endpoints::movieFileName(level), bytes);
    }
    // Waits for ended(), so events must hold no earlier outcome when this is called.
    bool finish() { return nettest::pumpUntil(client, [&] { return record.ended(); }); }

    nettest::ServerFixture site;
    // The client reads its clock from here and no test moves it, so client time stands still. It
    // is declared before the client that reads it.
    std::int64_t nowUs = 0;
    rt::HttpClient client{[this] { return nowUs; }};
    rt::Runtime runtime;
    std::shared_ptr<rt::Loader> loader;
    Recorder record;
};

TEST_F(AddressLoad, DownloadsWithProgressThenCompletes) {
    std::string bytes = movieBytes("Escape3");
    putMovie(3, bytes);
    loader->load(movieUrl(3));
    EXPECT_TRUE(record.events.empty());
    ASSERT_TRUE(finish());
    // The number of progress events depends on how the download arrives, so only the last two
    // events are fixed.
    ASSERT_GE(record.events.size(), 2u);
    std::string size = std::to_string(bytes.size());
    EXPECT_EQ(record.events[record.events.size() - 2], "progress " + size + "/" + size);
    EXPECT_EQ(record.events.back(), "complete");
    EXPECT_EQ(record.ends(), 1);
    ASSERT_TRUE(loader->content());
    EXPECT_TRUE(loader->content()->find("gameMc"));
}

TEST_F(AddressLoad, FailuresAreIoErrors) {
    putMovie(5, "<html>not a movie</html>");
    struct Case {
        const char* name;
        Fault fault;
        int level;
        const char* expect;
    };
    // The faults meet good movies at levels 3 and 4, so each failure there comes from the fault
    // itself. Nothing is stored at level 9. A garbage reply fails as a movie, a truncated one
    // already as a download.
    const Case cases[] = {
        {"missing", {}, 9, "404"},
        {"server error", {Fault::Kind::Status, 0, 500}, 3, "500"},
        {"not a movie", {}, 5, "cannot be used: malformed movie file"},
        {"garbage reply", {Fault::Kind::Garbage}, 3, "cannot be used"},
        {"cut short", {Fault::Kind::Truncated}, 4, "cannot download"},
    };
    putMovie(3, movieBytes("Escape3"));
    putMovie(4, movieBytes("Escape4"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for every case, the ones without a fault included, since an empty Fault clears the
        // one before it.
        site.server->setFault(c.fault);
        record.events.clear();
        loader->load(movieUrl(c.level));
        ASSERT_TRUE(finish());
        EXPECT_EQ(record.events.back(), "ioError");
        EXPECT_EQ(record.ends(), 1);
        EXPECT_NE(record.lastError.find(c.expect), std::string::npos) << record.lastError;
        EXPECT_FALSE(loader->movie());
    }
}

TEST_F(AddressLoad, RetryAfterAFailureDownloads) {
    loader->load(movieUrl(7));
    ASSERT_TRUE(finish());
    ASSERT_EQ(record.events.back(), "ioError");
    putMovie(7, movieBytes("Escape7"));
    loader->load(movieUrl(7));  // the retry button: the same address again
    // Drops the first failure before waiting, or finish() would see it and return at once. Nothing
    // of the new load is lost, since load() dispatches nothing itself.
    record.events.clear();
    ASSERT_TRUE(finish());
    EXPECT_EQ(record.events.back(), "complete");
    EXPECT_EQ(record.ends(), 1);
    EXPECT_EQ(loader->movie()->name, "Escape7");
}

// A download released is made again from its kept copy, without asking the server.
TEST_F(AddressLoad, ADownloadReleasedIsRemadeWithoutAnotherRequest) {
    putMovie(3, movieBytes("Escape3"));
    loader->load(movieUrl(3));
    ASSERT_TRUE(finish());
    loader->release();
    EXPECT_TRUE(rt::MovieSet::instance().movies().empty());
    int requests = site.server->requestCount();
    // Were the movie fetched again, it would now be unreadable, so the name check below also shows
    // that the kept copy was used.
    putMovie(3, "changed on the server meanwhile");
    std::string error;
    auto again = loader->remake(error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->name, "Escape3");
    EXPECT_EQ(site.server->requestCount(), requests);
    EXPECT_EQ(rt::MovieSet::instance().movies().size(), 1u);
}

// Without an HTTP client the failure still comes on a later event, never inside load().
TEST(AddressLoadWithoutClient, FailsOnALaterEvent) {
    rt::Runtime runtime(1280, 800, 30);
    // A loader made without a client depends on the shared one, so the test means something only
    // while there is none.
    ASSERT_EQ(rt::UrlLoader::sharedClient(), nullptr);
    auto loader = rt::make<rt::Loader>();
    Recorder record;
    record.listen(*loader);
    loader->load("http://127.0.0.1:1/android/Quarvel16/Escape3.movie");
    EXPECT_TRUE(record.events.empty());
    runtime.advanceBy(5000);
    EXPECT_EQ(record.events, std::vector<std::string>{"ioError"});
    EXPECT_NE(record.lastError.find("no HTTP client"), std::string::npos) << record.lastError;
}

}  // namespace
