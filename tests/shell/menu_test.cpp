// The menu's game tiles and their locks, and the update notice against the feed.
#include "platform/services/app.h"
#include "platform/net/browser.h"
#include "platform/runtime/movie.h"
#include "shell/clips.h"
#include "tests/shell/support.h"

namespace shelltest {
namespace {

// One row of the lock table: the flags put in the save, and whether tiles 2 and 3 must then be
// open on the menu.
struct LockCase {
    std::vector<const char*> flags;  // stored true
    bool tile2Open, tile3Open;
};

class TileLocks : public ShellTest, public ::testing::WithParamInterface<LockCase> {};

// Flags missing from the row are left out of the save altogether, not stored as false. The file is
// written before the start because the locks are set from it on the way to the menu.
TEST_P(TileLocks, FollowTheStoredFlags) {
    auto o = amf3::makeObject();
    o->set("isCoinAdded", true);
    o->set("tcoin", 50);
    for (const char* f : GetParam().flags) o->set(f, true);
    writeFile(o);
    startOnMenu();
    // An open lock must be both on frame 2 and hidden, a closed one both on frame 1 and visible,
    // so a change to just one of the two fails.
    auto expectLock = [this](const std::string& tile, bool open) {
        if (open) run("expect frame " + tile + ".lock1 2\nexpect hidden " + tile + ".lock1");
        else run("expect frame " + tile + ".lock1 1\nexpect visible " + tile + ".lock1");
    };
    expectLock("mcGame2", GetParam().tile2Open);
    expectLock("mcGame3", GetParam().tile3Open);
}

// Tile 2 opens on isKestrinCompleted or isTamselOpened. isTamselCompleted opens tile 3 when
// isKestrinCompleted is stored too, but alone opens neither tile. isPorrickOpened opens tile 3
// even while tile 2 stays locked.
INSTANTIATE_TEST_SUITE_P(
    Menu, TileLocks,
    ::testing::Values(LockCase{{}, false, false}, LockCase{{"isKestrinCompleted"}, true, false},
                      LockCase{{"isTamselOpened"}, true, false},
                      LockCase{{"isKestrinCompleted", "isTamselCompleted"}, true, true},
                      LockCase{{"isTamselCompleted"}, false, false}, LockCase{{"isPorrickOpened"}, false, true}));

class GameTiles : public ShellTest {
protected:
    // Game clip 1 without the level selection's code, so that its frames stay where the
    // shell puts them.
    void standInForGame1() {
        // The movie is built on first use and kept until the process ends, so clips made from it
        // in several tests share one definition.
        static const rt::MoviePtr movie = [] {
            auto m = std::make_shared<rt::Movie>();
            rt::ClipDef d;
            d.frames = 2;
            // Both frames stop, so a change of frame in the test can only come from the shell's
            // code.
            d.actions = {{1, {"stop"}}, {2, {"stop"}}};
            m->add("stand-in", d);
            return m;
        }();
        auto stand = movie->instantiateClip("stand-in");
        stand->setName("game1");
        // The old clip goes first; with two children named game1, a lookup by name could still
        // find the real one.
        game().removeChild(game().getChildByName("game1"));
        game().addChild(stand);
    }
};

TEST_F(GameTiles, OnlyTheFirstTileTakesPresses) {
    startOnMenu();
    standInForGame1();
    run("click mcGame2\nclick mcGame3\nexpect frame game2 1\nexpect frame game3 1\nexpect frame game1 1");
    // 0 means that no tile has been chosen yet, which is the case VisFun has to tolerate next.
    EXPECT_EQ(game().selectedGameId, 0);
    // The way back before any tile was chosen does nothing.
    game().VisFun();
    run("expect frame game1 1\nclick mcGame1\nexpect frame game1 2");
    EXPECT_EQ(game().selectedGameId, 1);
    // VisFun sends the chosen game's clip back to frame 1. The press after it shows that the tile
    // works again and not just once.
    game().VisFun();
    run("expect frame game1 1\nclick mcGame1\nexpect frame game1 2");
}

TEST_F(GameTiles, AllLevelsCompletedOpensTile2) {
    startOnMenu();
    // Called directly, in place of playing through the levels. It has to do two things: open the
    // lock already on the display and store the flag.
    game().KestrinFin();
    run("expect hidden mcGame2.lock1\nexpect visible mcGame3.lock1");
    EXPECT_EQ(readFile()->value("isKestrinCompleted"), amf3::Value(true));
    // The new session has to get the open lock from the save, since the first session's clips are
    // gone.
    start();
    toMenu();
    run("expect hidden mcGame2.lock1");
}

// ---- update notice -------------------------------------------------------------------------

struct VersionCase {
    // Set as the running app's version before the menu appears.
    const char* app;
    // Served as the feed's version by the test server.
    const char* feed;
    bool shown;
};

// The app's version is process-wide: each test puts it back.
class UpdateFeed : public ShellTest {
protected:
    // The version is read before the test body can change it and put back by the destructor, so a
    // failed ASSERT that leaves the test early still restores it.
    UpdateFeed() : savedVersion(rt::App::instance().version()) {}
    ~UpdateFeed() override { rt::App::instance().setVersion(savedVersion); }
    std::string savedVersion;
};

class UpdateNotice : public UpdateFeed, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(UpdateNotice, ShowsForANewerNumber) {
    const VersionCase& c = GetParam();
    rt::App::instance().setVersion(c.app);
    // The server with this row's feed has to be up before the session opens, because the session
    // is given the server's address then.
    startServer(c.feed);
    startOnMenu();
    if (!c.shown) {
        run("expect hidden mcUpdateNotice");
        return;
    }
    // The store button is pressed first, while the notice is still visible; opening the store page
    // does not close the notice, closeBtn does.
    run("expect visible mcUpdateNotice\nexpect label mcUpdateNotice.txt1 english\n"
        "expect label mcUpdateNotice.txt2 english\nclick mcUpdateNotice.goStoreBtn\nexpect opened " +
        game()._urlStr + "\nclick mcUpdateNotice.closeBtn\nexpect hidden mcUpdateNotice");
}

// Compared as text, "10" would sort before "2" and the third row would show nothing. A version
// that is not a number, on either side, keeps the notice hidden, as do equal versions.
INSTANTIATE_TEST_SUITE_P(Menu, UpdateNotice,
                         ::testing::Values(VersionCase{"1.2", "1.3", true}, VersionCase{"1.3", "1.3", false},
                                           VersionCase{"2", "10", true},  // numbers, not texts
                                           VersionCase{"10", "2", false},
                                           VersionCase{"1.0.0", "2", false},  // two dots: not a number
                                           VersionCase{"1.2", "1.3.1", false}));

TEST_F(UpdateFeed, NoticeFollowsTheLanguageChosen) {
    rt::App::instance().setVersion("1.2");
    startServer("1.3");
    start();
    toTitle();
    run("click mcLanguage.l14\nclick Titlecontinue\nexpect visible mcUpdateNotice\n"
        "expect label mcUpdateNotice.txt1 spanish\nexpect label mcUpdateNotice.txt2 spanish");
}

// A minute of the menu asks for the feed once; so does a notice whose art loops, which
// comes back to its frame 1 every few frames, and a notice shown stays shown.
TEST_F(UpdateFeed, AskedOncePerAppearance) {
    rt::App::instance().setVersion("1.2");
    startServer("1.3");
    startOnMenu();
    run("wait 60000\nexpect visible mcUpdateNotice");
    EXPECT_EQ(server->feedRequestCount(), 1);

    static const rt::MoviePtr movie = [] {
        auto m = std::make_shared<rt::Movie>();
        rt::ClipDef d;
        d.className = "UpdateNotice";
        // Three frames without a stop action make the clip loop: at 30 frames a second it is back
        // on frame 1 about 600 times in the minute below.
        d.frames = 3;
        m->add("looping notice", d);
        return m;
    }();
    auto looping = movie->instantiateClip("looping notice");
    // Makes sure the class name was bound to the shell's class; a plain clip would also be visible
    // and would prove nothing about the feed.
    ASSERT_TRUE(dynamic_cast<shell::UpdateNotice*>(looping.get()));
    looping->setName("mcLoopingNotice");
    game().addChild(looping);
    run("wait 60000\nexpect visible mcLoopingNotice");
    EXPECT_TRUE(looping->isPlaying());
    // One request from the menu's own notice and one from the looping clip. isPlaying above
    // confirms that the clip really kept looping.
    EXPECT_EQ(server->feedRequestCount(), 2);
}

TEST_F(UpdateFeed, ABadFeedLeavesTheNoticeHidden) {
    rt::App::instance().setVersion("1.2");
    server.reset();
    escape_server::ContentServer::Config c;
    c.feedFile = dir.path() / "feed.xml";
    // The closing tag lacks its final bracket, so the XML is not well formed. The id 9 is above
    // 1.2, so a reader that accepted the broken text would show the notice and fail the test.
    nettest::writeFile(c.feedFile, "<feed><New id=\"9\"></feed");
    server = std::make_unique<escape_server::ContentServer>(c);
    ASSERT_TRUE(server->start());
    startOnMenu();
    run("expect hidden mcUpdateNotice");
    // And without a server at all.
    server.reset();
    startOnMenu();
    run("expect hidden mcUpdateNotice");
}

// ---- rating prompt ----------------------------------------------------------------------------

class Rating : public ShellTest {};

TEST_F(Rating, PromptOnlyWhileTheVersionIsNotRated) {
    start();
    game().checkRFun();
    game().checkRFun();
    const rt::ServiceLog& log = *services().log;
    ASSERT_EQ(log.count("rating", "prompt"), 2);  // offered at each finish
    EXPECT_EQ(log.last("rating", "prompt")->args,
              (std::vector<std::string>{"Write your suggestion", "Please Rate and Write Review To know your Feedback!"}));
    // Once the version is rated, checkRFun stops prompting and the count stays at 2. rFun does not
    // look at this flag and still goes to rateNow; what holds it back is supported being false, as
    // set below.
    services().rating->rated = true;
    game().checkRFun();
    EXPECT_EQ(log.count("rating", "prompt"), 2);
    game().rFun();
    EXPECT_EQ(log.count("rating", "rateNow"), 1);
    services().rating->supported = false;
    game().rFun();
    EXPECT_EQ(log.count("rating", "rateNow"), 1);
}

TEST_F(Rating, UnsupportedServicesAreLeftAlone) {
    // A device with none of the services: start-up goes on and calls nothing.
    rt::Session::setClassRegistrar(shell::registerGameClasses);
    // The options are filled in by hand because start() would supply the recording services. Here
    // none are set, while the data directory and server stay those of the test.
    rt::HostOptions o;
    o.headless = true;
    o.dataDir = dataDir().string();
    o.serverUrl = server->baseUrl();
    std::string error;
    session = rt::Session::open(o, error);
    ASSERT_TRUE(session) << error;
    driver = std::make_unique<rt::Driver>(*session, out);
    toMenu();
    EXPECT_EQ(game().totalCoins, 50);
    // These presses lead to the video ad and the share, which have no service behind them. The
    // test passes if nothing breaks and the balance stays at 50, so no reward is paid without a
    // service.
    run("click earnbtn\nclick mcEarnCoins.mcWatchVideo\nclick mcEarnCoins.mcFBShare.btnFBShare");
    game().checkRFun();
    game().funCalGoogleVideo();
    EXPECT_EQ(game().totalCoins, 50);
}

}  // namespace
}  // namespace shelltest
