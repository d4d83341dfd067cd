// The earn-coins panel: the daily gift against the server's clock (online, offline, the
// notices), the share reward and the rewarded video, and the hand-back to a waiting panel.
#include "platform/net/browser.h"
#include "tests/shell/support.h"

namespace shelltest {
namespace {

constexpr std::int64_t kDay = 86400;

escape_server::Fault fault(escape_server::Fault::Kind kind, int status = 500) {
    escape_server::Fault f;
    f.kind = kind;
    f.status = status;
    return f;
}

class Gift : public ShellTest {
protected:
    // A file whose gift was opened at server time `opened` (not available).
    void writeOpenedAt(std::int64_t opened, int coins = 50) {
        writeSave(coins, {{"numLastGiftOpenTime", static_cast<double>(opened)}, {"isGiftBoxAvaiable", false}});
    }
    void openPanel() { run("click earnbtn\nexpect visible mcEarnCoins"); }
    // From the press on an available gift to the end of its animation (153 frames).
    void playOpening() { run("wait 5200"); }
};

TEST_F(Gift, OnlineOpeningStoresTheReplyAndPaysAtTheEnd) {
    startOnMenu();
    openPanel();
    run("expect frame mcEarnCoins.mcGiftBox 1\nclick mcEarnCoins.mcGiftBox.btnGiftBox\n"
        "expect frame mcEarnCoins.mcGiftBox 3\nexpect hidden LoaderAnim");
    shell::GameShell& g = game();
    EXPECT_EQ(g.numLastGiftOpenTime, kServerTime);
    EXPECT_EQ(readFile()->value("numLastGiftOpenTime").asNumber(), double(kServerTime));
    EXPECT_TRUE(g.isGiftBoxAvaiable);  // online, the flag waits for the payment
    EXPECT_GE(g.randNo1, 100);
    EXPECT_LE(g.randNo1, 150);
    EXPECT_EQ(g.totalCoins, 50);
    // Frame 72 of the animation shows the amount drawn.
    run("wait 2450\nexpect frame mcEarnCoins.mcGiftBox.mcGiftBox.coinNo " + std::to_string(g.GetId));
    EXPECT_EQ(g.totalCoins, 50);
    playOpening();
    run("expect frame mcEarnCoins.mcGiftBox 2\nexpect text mcEarnCoins.txtCoins " + std::to_string(50 + g.randNo1));
    EXPECT_EQ(g.totalCoins, 50 + g.randNo1);
    EXPECT_FALSE(g.isGiftBoxAvaiable);
    auto file = readFile();
    EXPECT_EQ(file->value("isGiftBoxAvaiable"), amf3::Value(false));
    EXPECT_EQ(file->value("tcoin"), amf3::Value(50 + g.randNo1));
}

TEST_F(Gift, DueAfterExactlyOneDayOfServerTime) {
    writeOpenedAt(kServerTime - kDay + 1);  // one second short
    startOnMenu();
    openPanel();
    run("expect frame mcEarnCoins.mcGiftBox 2");
    EXPECT_FALSE(game().isGiftBoxAvaiable);
    run("click mcEarnCoins.btnClose");
    serverTime = kServerTime + 1;  // now exactly a day
    openPanel();
    run("expect frame mcEarnCoins.mcGiftBox 1");
    EXPECT_TRUE(game().isGiftBoxAvaiable);
    EXPECT_EQ(readFile()->value("isGiftBoxAvaiable"), amf3::Value(true));
}

// A stored opening later than a day past the server's now is taken as now and written back:
// the gift comes back a day later instead of never. A time a day ahead or less stands, and one
// no clock can hold is the key's default (0: due at once).
struct FutureGiftCase {
    const char* what;
    double stored;
    bool dueAtOnce;
    double storedAfter;  // the opening time after the first check
};

class FutureGift : public Gift, public ::testing::WithParamInterface<FutureGiftCase> {};

TEST_P(FutureGift, TheGiftRecovers) {
    const FutureGiftCase& c = GetParam();
    writeSave(50, {{"numLastGiftOpenTime", c.stored}, {"isGiftBoxAvaiable", false}});
    startOnMenu();
    openPanel();
    run("expect frame mcEarnCoins.mcGiftBox " + std::string(c.dueAtOnce ? "1" : "2"));
    EXPECT_EQ(static_cast<double>(game().numLastGiftOpenTime), c.storedAfter);
    if (c.dueAtOnce) return;
    EXPECT_EQ(readFile()->value("numLastGiftOpenTime").asNumber(), c.storedAfter);
    run("click mcEarnCoins.btnClose");
    serverTime = static_cast<std::int64_t>(c.storedAfter) + kDay;
    openPanel();
    run("expect frame mcEarnCoins.mcGiftBox 1");
    EXPECT_TRUE(game().isGiftBoxAvaiable);
}

INSTANTIATE_TEST_SUITE_P(
    Times, FutureGift,
    ::testing::Values(FutureGiftCase{"year2096", 4e9, false, double(kServerTime)},
                      FutureGiftCase{"farFuture", 9e15, false, double(kServerTime)},
                      FutureGiftCase{"aDayAhead", double(kServerTime + kDay), false, double(kServerTime + kDay)},
                      FutureGiftCase{"beyondAnyClock", 1e308, true, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Gift, PressWhileNotDueShowsTheNoticeAndChecksAgain) {
    writeOpenedAt(kServerTime - 100);
    startOnMenu();
    openPanel();
    int before = server->requestCount();
    run("expect hidden mcEarnCoins.mcGiftNotFound\nclick mcEarnCoins.mcGiftBox.btnGiftBox\n"
        "expect visible mcEarnCoins.mcGiftNotFound\nexpect frame mcEarnCoins.mcGiftBox 2");
    EXPECT_EQ(server->requestCount(), before + 1);
    run("click mcEarnCoins.mcGiftNotFound.btnClose\nexpect hidden mcEarnCoins.mcGiftNotFound");
    EXPECT_EQ(game().totalCoins, 50);
}

struct OfflineCase {
    std::int64_t recorded;  // the last opening on record (0: none)
    std::int64_t expected;  // the opening time stored offline
};

class OfflineGift : public Gift, public ::testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflineGift, OpensAndPaysWithoutTheServer) {
    const OfflineCase& c = GetParam();
    writeSave(50, {{"numLastGiftOpenTime", static_cast<double>(c.recorded)}, {"isGiftBoxAvaiable", true}});
    startOnMenu();
    server.reset();  // nothing listens any more
    openPanel();
    run("click mcEarnCoins.mcGiftBox.btnGiftBox\nexpect frame mcEarnCoins.mcGiftBox 3\nexpect hidden LoaderAnim");
    shell::GameShell& g = game();
    EXPECT_FALSE(g.isGiftBoxAvaiable);  // offline, spent before the animation
    EXPECT_EQ(g.numLastGiftOpenTime, c.expected);
    EXPECT_EQ(readFile()->value("numLastGiftOpenTime").asNumber(), double(c.expected));
    playOpening();
    EXPECT_EQ(g.totalCoins, 50 + g.randNo1);
    // The payment's availability check fails as well: the server notice.
    run("expect frame mcEarnCoins.mcGiftBox 2\nexpect visible mcEarnCoins.mcSeverNotConnect");
}

INSTANTIATE_TEST_SUITE_P(Gift, OfflineGift,
                         ::testing::Values(OfflineCase{0, 1505194314 + kDay},
                                           OfflineCase{kServerTime - 2 * kDay, kServerTime - kDay}));

TEST_F(Gift, ServerNoticeAndReconnect) {
    writeOpenedAt(kServerTime - kDay);
    serverTime = kServerTime - kDay + 10;  // not due
    startOnMenu();
    server->setFault(fault(escape_server::Fault::Kind::Status, 500));
    openPanel();
    run("expect visible mcEarnCoins.mcSeverNotConnect\nexpect frame mcEarnCoins.mcGiftBox 2");
    server->clearFault();
    serverTime = kServerTime;  // due now
    run("click mcEarnCoins.mcSeverNotConnect.reconnectBtn\nexpect hidden LoaderAnim\n"
        "expect frame mcEarnCoins.mcGiftBox 1\n"
        // A good reply does not take the notice away.
        "expect visible mcEarnCoins.mcSeverNotConnect\n"
        "click mcEarnCoins.mcSeverNotConnect.btnClose\nexpect hidden mcEarnCoins.mcSeverNotConnect");
    EXPECT_TRUE(game().isGiftBoxAvaiable);
}

// A time reply that cannot be a clock of these days is a failed request: the check shows the
// server notice, and the opening goes offline. Taken as a time, a clock of 2128 made the gift
// due at once and, stored as its opening, kept it from ever coming back.
TEST_F(Gift, AReplyThatIsNoTimeIsAFailedRequest) {
    struct Case {
        const char* name;
        std::int64_t clock;
        bool garbage;
    };
    const Case cases[] = {
        {"a clock of 2128", 5'000'000'000, false},
        {"a clock before 1970", -kServerTime, false},
        {"no number", kServerTime, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serverTime = c.clock;
        if (c.garbage) server->setFault(fault(escape_server::Fault::Kind::Garbage));
        else server->clearFault();

        stop();  // before the file is written: a running game may save over it
        writeOpenedAt(kServerTime - 10);
        startOnMenu();
        openPanel();
        run("expect visible mcEarnCoins.mcSeverNotConnect\nexpect frame mcEarnCoins.mcGiftBox 2\n"
            "expect hidden LoaderAnim");
        EXPECT_FALSE(game().isGiftBoxAvaiable);
        EXPECT_EQ(readFile()->value("numLastGiftOpenTime").asNumber(), double(kServerTime - 10));

        stop();
        writeSave(50, {{"numLastGiftOpenTime", static_cast<double>(kServerTime - 2 * kDay)}, {"isGiftBoxAvaiable", true}});
        startOnMenu();
        openPanel();
        run("click mcEarnCoins.mcGiftBox.btnGiftBox\nexpect frame mcEarnCoins.mcGiftBox 3\nexpect hidden LoaderAnim");
        EXPECT_FALSE(game().isGiftBoxAvaiable);  // spent as offline
        EXPECT_EQ(game().numLastGiftOpenTime, kServerTime - kDay);
        EXPECT_EQ(readFile()->value("numLastGiftOpenTime").asNumber(), double(kServerTime - kDay));
    }
}

TEST_F(Gift, HungCheckEndsInTheNoticeAfterTheTimeOut) {
    writeOpenedAt(kServerTime - 10);
    startOnMenu();
    server->setFault(fault(escape_server::Fault::Kind::Status, 503));
    openPanel();
    server->setFault(fault(escape_server::Fault::Kind::Hang));
    run("click mcEarnCoins.mcSeverNotConnect.reconnectBtn\nexpect visible LoaderAnim\n"
        "wait 5000\nexpect visible LoaderAnim\n"
        "wait 16000\nexpect hidden LoaderAnim\nexpect visible mcEarnCoins.mcSeverNotConnect");
}

TEST_F(Gift, HungOpeningEndsInTheOfflineOpening) {
    startOnMenu();
    openPanel();
    server->setFault(fault(escape_server::Fault::Kind::Hang));
    run("click mcEarnCoins.mcGiftBox.btnGiftBox\nexpect visible LoaderAnim\nexpect frame mcEarnCoins.mcGiftBox 1\n"
        "wait 21000\nexpect hidden LoaderAnim\nexpect frame mcEarnCoins.mcGiftBox 3");
    EXPECT_EQ(game().numLastGiftOpenTime, 1505194314 + kDay);
    server->resume();
}

TEST_F(Gift, RefreshDuringTheOpeningPaysExactlyOnce) {
    startOnMenu();
    openPanel();
    run("click mcEarnCoins.mcGiftBox.btnGiftBox\nwait 1000\n"
        // Reopening the panel sets the tiles again; the opening goes on.
        "click mcEarnCoins.btnClose\nclick earnbtn\nexpect frame mcEarnCoins.mcGiftBox 3\nwait 1000");
    shell::GameShell& g = game();
    g.checkALLOffers();
    run("expect frame mcEarnCoins.mcGiftBox 3");
    playOpening();
    EXPECT_EQ(g.totalCoins, 50 + g.randNo1);
    run("expect frame mcEarnCoins.mcGiftBox 2\nwait 6000");
    EXPECT_EQ(g.totalCoins, 50 + g.randNo1);
    EXPECT_FALSE(g.giftOpening());
}

TEST_F(Gift, ClosingThePanelDuringTheAnimationStillPaysAndBringsBackAWaitingPanel) {
    writeSave(20);
    startOnMenu();
    game().WalkThroughfun(5);
    run("expect frame mcWalkthrough 2\nclick mcWalkthrough.btnConfirm\nexpect hidden mcWalkthrough\n"
        "expect visible mcEarnCoins\nclick mcEarnCoins.mcGiftBox.btnGiftBox\nclick mcEarnCoins.btnClose\n"
        "expect hidden mcEarnCoins");
    EXPECT_EQ(game().selectedState, 5);
    playOpening();
    run("expect visible mcWalkthrough\nexpect frame mcWalkthrough 1\nexpect hidden mcEarnCoins\n"
        "expect text mcWalkthrough.txtCoins " + std::to_string(20 + game().randNo1));
    run("click mcWalkthrough.btnConfirm\nexpect opened https://");
    EXPECT_EQ(game().totalCoins, 20 + game().randNo1 - 25);
}

// ---- share -----------------------------------------------------------------------------

class Share : public ShellTest {};

TEST_F(Share, LoginFirstThenTheDialogPays) {
    startOnMenu();
    run("click earnbtn\nclick mcEarnCoins.mcFBShare.btnFBShare");
    const rt::ServiceLog& log = *services().log;
    ASSERT_EQ(log.count("social", "login"), 1);
    EXPECT_EQ(log.last("social", "login")->args, std::vector<std::string>{"public_profile"});
    EXPECT_EQ(log.count("social", "share"), 0);
    EXPECT_EQ(game().totalCoins, 50);
    // Logged in now: the second press opens the dialog.
    run("click mcEarnCoins.mcFBShare.btnFBShare");
    ASSERT_EQ(log.count("social", "share"), 1);
    const rt::ShareContent& content = services().social->lastShare();
    EXPECT_EQ(content.title, "16 Free New Quarvel");
    EXPECT_EQ(content.text, "I Like this Game");
    EXPECT_EQ(content.link, game()._urlStr);
    EXPECT_EQ(content.pictureUrl, game()._image_url);
    run("share finished\nexpect frame mcEarnCoins.mcFBShare 2\nexpect text mcEarnCoins.txtCoins 75");
    EXPECT_EQ(game().totalCoins, 75);
    EXPECT_EQ(readFile()->value("isFacebookAvaiable"), amf3::Value(false));
    // The share check that followed finds no recorded share: the tile stays spent, and a
    // press on it does nothing.
    run("click mcEarnCoins.mcFBShare\nexpect frame mcEarnCoins.mcFBShare 2");
    EXPECT_EQ(log.count("social", "share"), 1);
    EXPECT_FALSE(game().isFacebookAvaiable);

    start();
    toMenu();
    run("click earnbtn\nexpect frame mcEarnCoins.mcFBShare 2");
}

// A share time in the future kept sharing off for ever; it is taken as now, written back,
// and the share is offered again a day later.
TEST_F(Share, AFutureShareTimeIsTakenAsNowAndTheShareComesBack) {
    writeSave(50, {{"lastFbShare", 9e15}, {"isFacebookAvaiable", false}});
    startOnMenu();
    run("click earnbtn\nwait 100\nexpect frame mcEarnCoins.mcFBShare 2");
    EXPECT_EQ(game().lastFbShare, kServerTime);
    EXPECT_EQ(readFile()->value("lastFbShare").asNumber(), double(kServerTime));
    run("click mcEarnCoins.btnClose");
    serverTime = kServerTime + kDay;
    run("click earnbtn\nwait 100\nexpect frame mcEarnCoins.mcFBShare 1");
    EXPECT_TRUE(game().isFacebookAvaiable);
}

TEST_F(Share, CancelledOrFailedDialogChangesNothing) {
    startOnMenu();
    services().social->setLoggedIn(true);
    run("click earnbtn\nclick mcEarnCoins.mcFBShare.btnFBShare\nshare cancelled\n"
        "click mcEarnCoins.mcFBShare.btnFBShare\nshare failed\nexpect frame mcEarnCoins.mcFBShare 1");
    EXPECT_EQ(game().totalCoins, 50);
    EXPECT_TRUE(game().isFacebookAvaiable);
}

// ---- rewarded video ---------------------------------------------------------------------

class Video : public ShellTest {};

TEST_F(Video, EveryRewardPaysAndLeavingEarlyPaysNothing) {
    startOnMenu();
    run("click earnbtn\n"
        "click mcEarnCoins.mcWatchVideo\nad present\nad reward\nad dismiss\n"
        "click mcEarnCoins.mcWatchVideo\nad present\nad reward\nad dismiss\n"
        "expect text mcEarnCoins.txtCoins 70\n"
        "click mcEarnCoins.mcWatchVideo\nad present\nad dismiss\nexpect text mcEarnCoins.txtCoins 70");
    EXPECT_EQ(services().log->last("ads", "showRewardedVideo")->args, std::vector<std::string>{game().Rewaredvideoads});
    EXPECT_EQ(readFile()->value("tcoin"), amf3::Value(70));
}

TEST_F(Video, NothingWithoutTheService) {
    startOnMenu();
    services().ads->supported = false;
    run("click earnbtn\nclick mcEarnCoins.mcWatchVideo");
    EXPECT_EQ(services().log->count("ads", "showRewardedVideo"), 0);
}

struct LiftCase {
    int coins;         // before the video
    bool panelBack;    // the walkthrough panel returns after the video
};

class VideoLift : public ShellTest, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(VideoLift, AVideoBringsBackTheWaitingWalkthroughPanel) {
    writeSave(GetParam().coins);
    startOnMenu();
    game().WalkThroughfun(5);
    run("expect frame mcWalkthrough 2\nclick mcWalkthrough.btnConfirm\nexpect visible mcEarnCoins\n"
        "click mcEarnCoins.mcWatchVideo\nad present\nad reward\nad dismiss");
    if (GetParam().panelBack) {
        run("expect visible mcWalkthrough\nexpect frame mcWalkthrough 1\nexpect hidden mcEarnCoins");
    } else {
        run("expect hidden mcWalkthrough\nexpect visible mcEarnCoins\n"
            "click mcEarnCoins.btnClose\nexpect hidden mcWalkthrough\nexpect hidden mcEarnCoins");
    }
    EXPECT_EQ(game().totalCoins, GetParam().coins + 10);
}

INSTANTIATE_TEST_SUITE_P(Video, VideoLift, ::testing::Values(LiftCase{15, true}, LiftCase{5, false}));

}  // namespace
}  // namespace shelltest
