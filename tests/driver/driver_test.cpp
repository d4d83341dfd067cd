// The script driver on the sample game: commands, paths, failures, the clock, network
// settling, services and output.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/services/app.h"
#include "platform/net/browser.h"
#include "platform/host/driver.h"
#include "platform/net/endpoints.h"
#include "platform/services/services.h"
#include "server/content_server.h"
#include "tests/driver/sample.h"

namespace rt::testing {
namespace {

// Members are destroyed in reverse order of declaration: the driver goes before the session and
// stream it was built on, and the session before the temporary directory that holds its files.
// Keep that order when adding fields.
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override { startWith({}); }

    // Can be called again within a test to begin afresh, as the table-driven tests do for each
    // case. The movie and its wiring are new each time, but `data` and `out` carry over, so files
    // written and text printed earlier are still there.
    void startWith(DriverOptions options) {
        // The old driver works on the old session, so it is dropped first; the old session is then
        // gone before its successor starts on the same data directory.
        driver.reset();
        session.reset();
        HostOptions o;
        o.headless = true;
        o.simulatedServices = true;
        o.dataDir = data.path().string();
        o.seed = 7;
        std::string error;
        session = Session::start(o, sampleMovie(), error);
        ASSERT_TRUE(session) << error;
        // The sample's behaviour is attached to the movie before a driver exists, so no script
        // line can run on an unwired stage.
        wireSample(*session);
        driver = std::make_unique<Driver>(*session, out, options);
    }

    // Hands back the result without judging it, for tests that expect a failure and look at its
    // line and message.
    DriverResult run(const std::string& script) { return driver->runScript(script); }
    // A failed script is reported with the driver's own description but doesn't end the test, so
    // the checks after it still run.
    void expectOk(const std::string& script) {
        auto r = run(script);
        EXPECT_TRUE(r.ok) << r.describe();
    }
    // Looked up on each call, since startWith replaces the session: a reference kept from before a
    // restart would dangle.
    MovieClip& root() { return *session->root(); }
    // The path is dotted and starts below the root, as in "bar.slot1". The result is dereferenced
    // unchecked, so it must name a clip that exists.
    MovieClip& clip(const std::string& path) { return *root().clip(path); }
    std::string score() { return root().text("score")->text(); }

    TempDir data;
    std::ostringstream out;
    std::unique_ptr<Session> session;
    std::unique_ptr<Driver> driver;
};

// The door's numbers: the click puts it on frame 2 of 10, and 300 ms at 30 frames a second is 9
// frames, enough for the 8 steps left to frame 10, labelled "open".
TEST_F(DriverTest, PlaysThroughTheSample) {
    expectOk(R"(# the door opens from its hotspot and animates to "open"
expect label door closed
click hotspot
expect label door opening
expect frame door 2
wait 300
expect label door open
expect frame door 10
expect visible door
expect hidden secret
expect exists **.[strName=i7]
expect missing bar.slot3
expect text score 0
# the piece is dragged onto its target
drag piece target
expect field piece placed true
expect text score placed
)");
    // The drag kept the pointer's offset: the piece's centre went to the target's centre.
    EXPECT_DOUBLE_EQ(clip("piece").x(), 250);
    EXPECT_DOUBLE_EQ(clip("piece").y(), 150);
    // The release must also end the drag in the runtime; a piece in the right place could still be
    // stuck to the pointer.
    EXPECT_EQ(session->runtime().dragged(), nullptr);
}

// The clock counts microseconds while `wait` takes milliseconds: 1000 becomes 1,000,000, and at 30
// frames a second exactly 30 frames pass.
TEST_F(DriverTest, WaitAdvancesFramesAndTimersOnTheVirtualClock) {
    auto& runtime = session->runtime();
    std::int64_t start = runtime.nowUs();
    std::uint64_t frames = runtime.frameCount();
    expectOk("wait 1000");
    EXPECT_EQ(runtime.nowUs() - start, 1'000'000);
    EXPECT_EQ(runtime.frameCount() - frames, 30u);

    // Pins the timer to the millisecond: after 499 the score is untouched, and one more makes 500,
    // when it rings. Both waits are in one script, so nothing else moves the clock between them.
    expectOk("click timerButton\nwait 499\nexpect text score 0\nwait 1\nexpect text score rang");
    // Fractions of a millisecond add up without drift.
    start = runtime.nowUs();
    // 500 + 500 + 2250 microseconds make 3250. Rounding each wait to whole milliseconds would give
    // another sum.
    expectOk("wait 0.5\nwait 0.5\nwait 2.25");
    EXPECT_EQ(runtime.nowUs() - start, 3250);
}

// One script that must fail, with where and how. A new case needs only a row in the table.
struct FailureCase {
    const char* name;
    std::string script;
    int line;
    // Each piece must occur somewhere in the message; their order and the words between them are
    // not checked.
    std::vector<std::string> says;
    // Changes the stage after the session starts and before the script runs. Left null when the
    // sample as built already shows the failure.
    std::function<void(MovieClip& root)> setup = nullptr;
};

TEST_F(DriverTest, TheFirstFailingLineNamesItselfAndWhatIsThere) {
    const std::vector<FailureCase> cases = {
        {"covered hotspot", "click hotspot\n\nclick covered\nclick hotspot", 3,
         {"covered is covered at (180, 40) by root.cover"}},
        {"hidden hotspot", "click secret", 1, {"secret is hidden"}},
        {"inside a hidden parent", "click bar.slot1", 1, {"is inside root.bar, which is hidden"},
         [](MovieClip& r) { r.clip("bar")->setVisible(false); }},
        {"children keep the pointer from it", "click bar.slot0", 1,
         {"does not take the pointer", "goes to root.bar"},
         [](MovieClip& r) { r.clip("bar")->setMouseChildren(false); }},
        {"nothing takes the pointer", "click hotspot", 1, {"nothing at (120, 40) does"},
         [](MovieClip& r) {
             // Both are switched off so that neither the hotspot nor the root can take the
             // pointer. The case above, where a parent still takes it, expects a message naming
             // that parent instead.
             r.clip("hotspot")->setMouseEnabled(false);
             r.setMouseEnabled(false);
         }},
        {"off the stage", "click piece", 1, {"piece has no visible area"},
         [](MovieClip& r) { r.clip("piece")->setX(-500); }},
        {"unknown name, nearest first", "expect label door closed\nclick dor", 2,
         {"\"dor\" matches nothing in root; its children are: door, bar, "}},
        {"unknown child", "click bar.slot9", 1, {"matches nothing in root.bar", "slot0, slot1, slot2"}},
        {"no named children", "expect exists door.knob", 1, {"it has no named children"}},
        {"filter values", "expect exists **.[strName=i9]", 1,
         {"anything below root", "values of strName there: i5, i6, i7"}},
        {"wrong label", "expect label door open", 1, {"door is at label \"closed\" (frame 1), not \"open\""}},
        {"wrong frame", "expect frame door 3", 1, {"door is on frame 1"}},
        {"wrong text", "expect text score 1", 1, {"score reads \"0\", not \"1\""}},
        {"wrong field", "expect field bar.slot0 strName i6", 1, {"strName is \"i5\", not \"i6\""}},
        {"unset field", "expect field piece placed true", 1, {"placed is not set"}},
        {"not a clip", "expect frame score 1", 1, {"score is a TextField, not a clip"}},
        {"not a text field", "expect text door open", 1, {"door is a MovieClip, not a text field"}},
        {"visible when hidden expected", "expect hidden door", 1, {"door is visible"}},
        {"hidden when visible expected", "expect visible secret", 1, {"secret is hidden"}},
        {"present when missing expected", "expect missing door", 1, {"door exists: root.door"}},
        {"release alone", "release", 1, {"release without a press"}},
        {"ad not loaded", "ad present", 1, {"no ad is waiting to be presented (loaded: nothing"}},
        {"no ad on screen", "ad dismiss", 1, {"no ad is on screen"}},
        {"no share dialog", "share finished", 1, {"no share dialog is open"}},
        {"nothing opened", "expect opened https://example.com/", 1, {"(none was)"}},
        {"no store file", "expect file progress coins 3", 1, {"no file \"progress\""}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own session, because setups hide and move objects and scripts open
        // the door; otherwise a case would depend on those before it.
        startWith({});
        // Must follow startWith, since root() belongs to the session just made.
        if (c.setup) c.setup(root());
        auto r = run(c.script);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.line, c.line);
        for (auto& s : c.says) EXPECT_NE(r.message.find(s), std::string::npos) << r.message;
        // Given a script's file name, the description carries "name:line: ", here "play.txt:3: "
        // for the first case.
        EXPECT_NE(r.describe("play.txt").find("play.txt:" + std::to_string(c.line) + ": "), std::string::npos);
    }
}

// The whole script is checked for form before its first command runs, so a typing error at the end
// can't leave a game half played.
TEST_F(DriverTest, BadLinesAreFoundBeforeAnythingRuns) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"frobnicate door", "unknown command \"frobnicate\""},
        {"expect colour door red", "\"expect\" takes one of: label, frame, visible"},
        {"expect", "\"expect\" needs one of"},
        {"event sleep", "\"event\" takes one of: idle, deactivate, activate"},
        {"wait soon", "MS must be a number"},
        {"wait -5", "MS must be a number"},
        {"expect frame door 0", "N must be a frame number"},
        {"click", "missing PATH: click PATH"},
        {"expect label door", "missing LABEL: expect label PATH LABEL"},
        {"release now", "too many words: release"},
        {"drag piece", "missing PATH: drag PATH PATH"},
        {"click a..b", "an empty element"},
        {"click bar.[strName", "a \"[\" without its \"]\""},
        {"click bar.[strName]", "a filter must read [field=value]"},
        {"click bar.slot0]", "a \"]\" without its \"[\""},
    };
    for (auto& [line, says] : cases) {
        SCOPED_TRACE(line);
        startWith({});
        // The faulty line comes third, behind a good click and a comment. That shows two things at
        // once: comments count as lines, and the good click is held back too.
        auto r = run("click hotspot\n# a comment\n" + line + "\n");
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.line, 3);
        EXPECT_NE(r.message.find(says), std::string::npos) << r.message;
        // The click on line 1 never ran.
        EXPECT_EQ(clip("door").currentLabel(), "closed");
    }
}

// Each path is paired with the object it must settle on when several match: "bar.*" fits all the
// slots and gives slot0, the first. "**" reaches any depth, and "stage" starts above the root.
TEST_F(DriverTest, PathsSelectByNameStarChainAndField) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"root", "root"},
        {"door", "root.door"},
        {"root.door", "root.door"},
        {"bar.*", "root.bar.slot0"},
        {"*.slot1", "root.bar.slot1"},
        {"**.[strName=i7]", "root.bar.slot2"},
        {"bar.[strName=i6]", "root.bar.slot1"},
        {"**.inner", "root.strip.inner"},
        {"stage", "stage"},
        {"stage.*", "root"},
    };
    for (auto& [path, want] : cases) {
        auto m = findPath(root(), path);
        // Has to be fatal, because the next line dereferences the object found.
        ASSERT_TRUE(m) << path << ": " << m.error;
        EXPECT_EQ(describePath(*m.object), want) << path;
    }
    // A star is one level: the slots sit a level below the root's children.
    EXPECT_FALSE(findPath(root(), "*[strName=i6]"));
    // Two stars go two levels down, and the filter applies to the second: any child of any child
    // of the root whose strName is i6. The filter may follow the star directly, without a dot.
    EXPECT_EQ(describePath(*findPath(root(), "*.*[strName=i6]").object), "root.bar.slot1");
}

// Two slots share a field value so that only visibility can decide between them.
TEST_F(DriverTest, TheFirstVisibleMatchWins) {
    clip("bar.slot0").setField("strName", "dup");
    clip("bar.slot1").setField("strName", "dup");
    clip("bar.slot0").setVisible(false);
    EXPECT_EQ(describePath(*findPath(root(), "**.[strName=dup]").object), "root.bar.slot1");
    // Proves that commands choose as findPath does: had the click taken the hidden slot0, it would
    // fail as hidden.
    expectOk("click **.[strName=dup]");
    // None visible: the first match, so "expect hidden" can name it.
    clip("bar.slot1").setVisible(false);
    EXPECT_EQ(describePath(*findPath(root(), "**.[strName=dup]").object), "root.bar.slot0");
    expectOk("expect hidden **.[strName=dup]");
}

TEST_F(DriverTest, ClicksLandInTheVisiblePartOfAClippedObject) {
    // The strip shows 20 of the inner button's 40 pixels.
    Rect area = visibleArea(clip("strip.inner"));
    // x, y, width, height: the part that shows runs from 200 to 220 across and from 80 to 120
    // down, so its centre is (210, 100), where the pointer is expected after the click.
    EXPECT_EQ(area, (Rect{200, 80, 20, 40}));
    int clicks = 0;
    clip("strip.inner").addEventListener(events::Click, Handler([&](Event&) { ++clicks; }));
    expectOk("click strip.inner");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(session->runtime().pointer(), (Point{210, 100}));
    // Half off the stage's left edge: the click goes to the half that shows.
    clip("piece").setX(-20);
    // At x -20 the 40 wide piece spans -20 to 20, and the stage cuts it to 0 to 20.
    EXPECT_EQ(visibleArea(clip("piece")), (Rect{0, 150, 20, 40}));
}

// The three commands must end as one `drag` does, with the piece at the same 250 as in the first
// test.
TEST_F(DriverTest, PressMoveAndReleaseDragByHand) {
    expectOk("press piece\nmove target\nrelease\nexpect field piece placed true");
    EXPECT_DOUBLE_EQ(clip("piece").x(), 250);
}

TEST_F(DriverTest, MovesAndDragsWithStepsLeadThePointerAFrameAStep) {
    std::vector<double> seen;
    int key = 0;
    // Notes the pointer's x on every frame, so the list shows both how many frames a command took
    // and where the pointer stood in each. The key and name identify the listener for its removal
    // at the end.
    root().addEventListener(events::EnterFrame, Handler(&key, "steps", [&](Event&) {
        seen.push_back(session->runtime().pointer().x);
    }));
    expectOk("press piece");
    double from = session->runtime().pointer().x;
    expectOk("move target 4");
    double to = session->runtime().pointer().x;
    ASSERT_EQ(seen.size(), 4u);
    // Four steps divide the way evenly: the frames see the pointer at a quarter, a half, three
    // quarters and the whole of it. The starting point isn't among them.
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(seen[std::size_t(k)], from + (to - from) * (k + 1) / 4) << k;
    expectOk("release\nexpect field piece placed true");
    seen.clear();
    // Takes the piece off the target again, so that the next drag has a distance to cover.
    clip("piece").setX(20);
    expectOk("drag piece target 3");
    // Only the three steps take frames; the press and release around them add none.
    EXPECT_EQ(seen.size(), 3u);
    expectOk("move target");  // without STEPS: at once
    EXPECT_EQ(seen.size(), 3u);
    // A step count must be a number of at least one, so both this and the "x" below are refused.
    EXPECT_FALSE(run("move target 0").ok);
    EXPECT_FALSE(run("drag piece target x").ok);
    root().removeEventListener(events::EnterFrame, Handler(&key, "steps", nullptr));
}

// A window's stand-in: the pointer reaches the session on a grid of `pixel` stage units, as a
// window's whole pixels do, and the frames and calls it sees are kept.
struct CoarseHost : DriverHost {
    // `pixel` divides coordinates, so it must be above zero. The session is held by reference and
    // has to outlive the host.
    explicit CoarseHost(Session& s, double pixel) : session(s), pixel(pixel) {}
    void pointer(Pointer what, Point p) override {
        // Rounds down to the grid: with pixels of 100, (120, 40) becomes (100, 0). With pixels of
        // 1, whole coordinates pass unchanged.
        Point at{std::floor(p.x / pixel) * pixel, std::floor(p.y / pixel) * pixel};
        // Recorded before the session acts on it, so the list keeps the order in which the driver
        // made its calls.
        calls.push_back(what);
        if (what == Pointer::Move) session.pointerMove(at.x, at.y);
        if (what == Pointer::Down) session.pointerDown(at.x, at.y);
        if (what == Pointer::Up) session.pointerUp(at.x, at.y);
    }
    void frameShown() override { ++frames; }
    // An empty answer lets the script go on; any other text stops it and becomes the failure's
    // message.
    std::string stopped() const override { return why; }
    Session& session;
    double pixel;
    std::vector<Pointer> calls;
    int frames = 0;
    std::string why;
};

TEST_F(DriverTest, AHostTakesThePointerAndTheFramesAndCanStopTheScript) {
    CoarseHost host(*session, 1);
    driver = std::make_unique<Driver>(*session, out, DriverOptions{}, &host);
    expectOk("click hotspot\nwait 300\nexpect label door open\ndrag piece target\nexpect field piece placed true");
    using P = DriverHost::Pointer;
    // A click is a move, a press and a release. A drag without a step count moves to the piece,
    // presses, takes five moves to the target and releases.
    std::vector<P> clickThenDrag = {P::Move, P::Down, P::Up, P::Move, P::Down, P::Move, P::Move,
                                    P::Move, P::Move, P::Move, P::Up};
    EXPECT_EQ(host.calls, clickThenDrag);
    // 300 ms at 30 frames a second give 9 frames and the drag's steps 5. It is a lower bound, so
    // further frames do no harm.
    EXPECT_GE(host.frames, 9 + 5) << "every frame of the wait and of the drag is shown";

    host.why = "the window was closed";
    // The door is open, so the expectation would hold: the failure can come only from the host,
    // and it comes at the first line.
    auto r = run("expect label door open\nexpect label door open");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 1);
    EXPECT_EQ(r.message, "the window was closed");
}

TEST_F(DriverTest, APressThatAWindowsPixelsMoveOffItsObjectFails) {
    // Pixels of 100 stage units: the hotspot's centre (120, 40) reaches the game at (100, 0),
    // above it.
    CoarseHost host(*session, 100);
    driver = std::make_unique<Driver>(*session, out, DriverOptions{}, &host);
    auto r = run("click hotspot");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("hotspot is missed: its point (120, 40) reaches the game at (100, 0)"), std::string::npos)
        << r.message;
    // The miss is noticed after the move and before the press, so the game is not left with a
    // button held down.
    EXPECT_FALSE(session->runtime().pointerIsDown()) << "nothing is pressed after the miss";
}

// The App is one instance for the whole process, so the listeners must be gone before `seen` is:
// left behind, they would write to a dead vector in a later test.
TEST_F(DriverTest, AppEventsReachTheApp) {
    std::vector<std::string> seen;
    int key = 0;
    auto record = [&](const char* type) {
        // `type` is captured by value because it is a parameter of `record` and the listener runs
        // long after that returns. The same key and type name the listener again for removal.
        App::instance().addEventListener(type, Handler(&key, type, [&seen, type](Event&) { seen.push_back(type); }));
    };
    for (const char* t : {events::UserIdle, events::Deactivate, events::Activate}) record(t);
    expectOk("event idle\nevent deactivate\nevent activate");
    for (const char* t : {events::UserIdle, events::Deactivate, events::Activate})
        App::instance().removeEventListener(t, Handler(&key, t, nullptr));
    EXPECT_EQ(seen, (std::vector<std::string>{"userIdle", "deactivate", "activate"}));
}

TEST_F(DriverTest, ScriptedAdsAndSharesSendTheirEvents) {
    auto* sim = session->simulatedServices();
    ASSERT_NE(sim, nullptr);
    std::vector<std::string> seen;
    for (const char* t : {serviceEvents::ScreenPresented, serviceEvents::RewardedVideoRewarded,
                          serviceEvents::ScreenDismissed})
        sim->ads->addEventListener(t, Handler([&seen, t](Event&) { seen.push_back(t); }));
    sim->social->addEventListener(serviceEvents::ShareCancelled,
                                  Handler([&seen](Event&) { seen.push_back("shareCancelled"); }));
    // The ad and the share are asked for first, as the game would: the script's commands only
    // answer what is waiting, and fail when nothing is.
    sim->ads->showRewardedVideo(sim->ads->isSupported() ? "unit" : "");
    sim->social->share({"title", "text", "https://example.com", ""});
    expectOk("ad present\nad reward\nad dismiss\nshare cancelled");
    EXPECT_EQ(seen, (std::vector<std::string>{"screenPresented", "rewardedVideoRewarded", "screenDismissed",
                                              "shareCancelled"}));
    // A login the game asks for is answered after the command.
    sim->social->login({"public_profile"});
    // The login was requested outside any command, so the shortest of waits gives the driver a
    // command after which to answer it.
    expectOk("wait 1");
    EXPECT_TRUE(sim->social->isLoggedIn());
}

TEST_F(DriverTest, OpenedPagesAreRecordedNotOpened) {
    ASSERT_TRUE(Browser::recording());
    ASSERT_TRUE(Browser::open("https://example.com/walkthrough?level=3"));
    // A beginning of the address is enough to match, which lets a script leave out the query.
    expectOk("expect opened https://example.com/walk");
    auto r = run("expect opened https://example.org/");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("opened: https://example.com/walkthrough?level=3"), std::string::npos) << r.message;
}

// Shows how values turn into the words a script compares: an array reads as its items joined by
// commas, a dot goes into an object or, counting from 0, an array ("levels.1" is the second item,
// 2), and a missing key reads as "undefined".
TEST_F(DriverTest, StoreFilesReadBackKeyByKey) {
    auto store = amf3::makeObject();
    store->set("coins", 12);
    store->set("ratio", 0.25);
    store->set("name", "Quarvel");
    store->set("levels", amf3::makeArray({1, 2, true}));
    auto nested = amf3::makeObject();
    nested->set("done", true);
    store->set("level3", nested);
    ASSERT_TRUE(session->storage().write("progress", store));
    expectOk(R"(expect file progress coins 12
expect file progress ratio 0.25
expect file progress name Quarvel
expect file progress levels 1,2,true
expect file progress levels.1 2
expect file progress level3.done true
expect file progress nothing undefined)");
    auto r = run("expect file progress coins 13");
    EXPECT_NE(r.message.find("progress coins is \"12\", not \"13\""), std::string::npos) << r.message;
    // A file that does not decode is reported, and left as it is.
    std::ofstream(data.path() / "broken", std::ios::binary) << "\x0a\x0b";
    // The value asked for doesn't matter here: reading stops at the decoding, and the message must
    // say so rather than report a wrong value.
    r = run("expect file broken coins 1");
    EXPECT_NE(r.message.find("does not read"), std::string::npos) << r.message;
    EXPECT_TRUE(std::filesystem::exists(data.path() / "broken"));
}

TEST_F(DriverTest, PrintShowsTheSubtree) {
    expectOk("print door\nprint bar");
    std::string s = out.str();
    // The object asked for is printed with its full path, the children below it by name alone and
    // indented by two spaces. Fields that are set follow as name=value.
    EXPECT_NE(s.find("root.door: MovieClip frame 1/10 \"closed\" stopped at (20, 20) size 40x40"), std::string::npos)
        << s;
    EXPECT_NE(s.find("  slot2: MovieClip frame 1/1 playing at (120, 220) size 40x40 strName=i7"), std::string::npos)
        << s;
}

TEST_F(DriverTest, ScreenshotWritesAPng) {
    // The "shots" directory doesn't exist yet, so the command has to create it.
    auto file = data.path() / "shots" / "door.png";
    expectOk("screenshot " + file.string());
    std::ifstream in(file, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    // A PNG begins with one byte that isn't text, followed by these three letters. The buffer
    // starts zeroed, so a file that wasn't written fails the comparison.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

// A download started by a click completes before the next line, with no virtual time
// passing; a hung one costs a bounded wait and ends in its time-out on the game clock.
class DriverNetworkTest : public DriverTest {
protected:
    // Replaces the base's SetUp rather than calling it, so the one session is started with this
    // test's own settling times.
    void SetUp() override {
        std::filesystem::create_directories(movies.path());
        // The unnamed stream closes at the end of the statement, so all 300,000 bytes are on disk
        // before the server starts.
        std::ofstream(movies.path() / "Escape3.movie", std::ios::binary) << std::string(300'000, 'x');
        escape_server::ContentServer::Config c;
        c.moviesDir = movies.path();
        server = std::make_unique<escape_server::ContentServer>(c);
        std::string error;
        ASSERT_TRUE(server->start(&error)) << error;
        startWith({.settleMs = 3000, .settleWindowMs = 100, .dragSteps = 5});
        std::string url = endpoints::movieUrl(server->baseUrl(), 3);
        auto* score = root().text("score");
        HttpClient* http = &session->http();
        // The listener outlives SetUp, so it copies the pointers and the address. The score shows
        // the body's size or "error", which makes the outcome readable by `expect text`.
        clip("hotspot").addEventListener(events::Click, Handler([http, url, score](Event&) {
            HttpClient::Callbacks cb;
            cb.onComplete = [score](std::string body, int) { score->setText(std::to_string(body.size())); };
            cb.onError = [score](std::string) { score->setText("error"); };
            http->get(url, cb);
        }));
    }

    // The client goes first, so the server has no kept-alive connection to wait out.
    void TearDown() override {
        // Needed explicitly: a derived fixture's members are destroyed before its base's, so the
        // server would otherwise go while the session still stood.
        driver.reset();
        session.reset();
    }

    // Declared before the server so that the directory is removed only after the server that reads
    // from it is gone.
    TempDir movies;
    std::unique_ptr<escape_server::ContentServer> server;
};

TEST_F(DriverNetworkTest, DownloadsSettleBetweenCommands) {
    std::int64_t before = session->runtime().nowUs();
    expectOk("click hotspot\nexpect text score 300000");
    // The download took real time, yet the game's clock must not have moved at all between the
    // click and the expectation.
    EXPECT_EQ(session->runtime().nowUs(), before);
}

TEST_F(DriverNetworkTest, AHungRequestEndsInItsTimeOut) {
    // Set before the click, so that the request it starts is the one that hangs.
    server->setFault({escape_server::Fault::Kind::Hang});
    // Brackets the time-out on the game clock: nothing has happened after 19 seconds, and by 21
    // the error has arrived.
    expectOk("click hotspot\nexpect text score 0\nwait 19000\nexpect text score 0\nwait 2000\nexpect text score error");
    server->resume();
}

}  // namespace
}  // namespace rt::testing
