// The waiting time against the server's clock: which entries ask the time, the grid step, a
// reply that comes after the grid ran again (open at once or after a one-shot timer), a
// failed request and a reply that is not a time.
#include "tests/levelselect/support.h"

namespace {

using escape_server::Fault;
using lstest::SelectionTest;
namespace keys = levelselect::keys;

// A progress file with three levels completed, the last one `secondsAgo` before the server's
// time; level 4 waits.
class Waiting : public SelectionTest {
protected:
    void arrange(std::int64_t secondsAgo) {
        auto o = amf3::makeObject();
        o->set(keys::numLevelPlaying, 3);
        o->set(keys::numLevelCompleted, 3);
        o->set(keys::endTime, static_cast<double>(kServerTime - secondsAgo));
        writeProgress(o);
        start();
        sel()->isWaitingTimeRemove_level[4] = false;
        sel()->initGameSelectionMenu();
    }
    void enter(int level) {
        int page = (level - 1) / 2 + 1;
        while (sel()->clip("icon_clip1")->currentFrame() < page) run("click game1.L2");
        run("click game1.icon_clip1.a" + std::to_string(level));
        // The waiting level is entered as if it were open, to reach its first load.
        sel()->isWaitingTimeRemove_level[level] = true;
        sel()->checkLevelStatus();
        run("click game1.icon_clip2");
        ASSERT_TRUE(until([&] { return shownArt() != nullptr; }));
    }
    void leaveAndRebuildTheGrid() {
        script(R"(
            wait 600
            click game1.gameMc.btnPlay
            wait 600
            click game1.gameMc.backbtn
            click game1.gameMc.Home_btn
            click game1.Homebtn
        )");
    }
    // Requests of the time route (the movie route counts as well, so count before and after).
    int requests() { return server->requestCount(); }
};

TEST_F(SelectionTest, FreshInstallAsksNoTime) {
    start();
    int before = server->requestCount();
    run("click game1.L2");
    run("click game1.icon_clip1.a3");
    run("click game1.icon_clip2");
    ASSERT_TRUE(until([&] { return shownArt() != nullptr; }));
    EXPECT_EQ(server->requestCount(), before + 1) << "the movie and no time request";
    EXPECT_EQ(sel()->timeRequestsInFlight(), 0u);
}

TEST_F(Waiting, GridStepStoresTheCounters) {
    arrange(1000);
    auto stored = readProgress();
    EXPECT_EQ(stored->value(keys::numLevelPlaying).asInt(), 4);
    EXPECT_EQ(stored->value(keys::numLevelCompleted).asInt(), 3);
    EXPECT_EQ(sel()->numLevelPlaying, 4);
}

TEST_F(Waiting, OnlyALevelBeyondTheCompletedAsksTheTime) {
    arrange(1000);
    int before = requests();
    enter(2);
    EXPECT_EQ(requests(), before + 0) << "level 2 is packaged: no request at all";
    EXPECT_EQ(sel()->timeRequestsInFlight(), 0u);
    leaveAndRebuildTheGrid();
    before = requests();
    enter(4);
    ASSERT_TRUE(until([&] { return sel()->timeRequestsInFlight() == 0; }));
    EXPECT_EQ(requests(), before + 2) << "the movie and one time request";
    EXPECT_EQ(sel()->numCurrentTime, static_cast<double>(kServerTime));
}

TEST_F(Waiting, FailedRequestWritesTheInternetNotice) {
    arrange(1000);
    // Nothing answers at the time server; the movies still come.
    shell().timeServer = "http://127.0.0.1:1";
    enter(5);
    ASSERT_TRUE(until([&] { return sel()->timeRequestsInFlight() == 0; }));
    EXPECT_FALSE(sel()->timer);
    script(R"(
        wait 600
        click game1.gameMc.btnPlay
        wait 600
        click game1.gameMc.backbtn
        click game1.gameMc.Home_btn
    )");
    run("expect text game1.txtInfo " + std::string(levelselect::kInternetText));
}

TEST_F(Waiting, ReplyAfterTheGridRanAgainOpensTheNextLevel) {
    arrange(200);  // more than the two minutes
    // The reply waits on the server until the player is back on a rebuilt grid.
    server->setFault({Fault::Kind::Pause, 0, 404, 0});
    sel()->getGameLoadTime(4);
    ASSERT_EQ(sel()->timeRequestsInFlight(), 1u);
    run("click game1.Homebtn");
    ASSERT_TRUE(sel()->isCheckingTime);
    sel()->isWaitingTimeRemove_level[4] = false;
    run("click game1.L2");
    run("click game1.icon_clip1.a4");
    run("expect visible game1.icon_clip2.mc.mcLock");
    server->clearFault();
    server->resume();
    ASSERT_TRUE(until([&] { return sel()->timeRequestsInFlight() == 0; }));
    EXPECT_TRUE(sel()->isWaitingTimeRemove_level[4]);
    EXPECT_EQ(sel()->numLevelPlaying, 4);
    run("expect hidden game1.icon_clip1.a4.mcLock");
    run("expect hidden game1.icon_clip2.mc.mcLock");
    EXPECT_EQ(readProgress()->value(keys::numLevelPlaying).asInt(), 4);
    EXPECT_FALSE(sel()->timer);
}

TEST_F(Waiting, ReplyBeforeTheWaitEndsStartsOneTimer) {
    arrange(30);  // 90 seconds still to wait
    sel()->isCheckingTime = true;
    sel()->htmlLoaded(std::to_string(kServerTime));
    ASSERT_TRUE(sel()->timer);
    EXPECT_TRUE(sel()->timer->running());
    EXPECT_DOUBLE_EQ(sel()->timer->delay(), 90'000);
    EXPECT_FALSE(sel()->isWaitingTimeRemove_level[4]);

    // A second check replaces the first wait: one timer runs.
    auto first = sel()->timer;
    sel()->htmlLoaded(std::to_string(kServerTime + 30));
    EXPECT_FALSE(first->running());
    EXPECT_TRUE(sel()->timer->running());
    EXPECT_DOUBLE_EQ(sel()->timer->delay(), 60'000);

    // When it fires the grid step runs again: the counters are written.
    std::filesystem::remove(progressPath());
    run("wait 59000");
    EXPECT_FALSE(std::filesystem::exists(progressPath()));
    run("wait 1500");
    auto stored = readProgress();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->value(keys::numLevelPlaying).asInt(), 4);
    EXPECT_FALSE(sel()->timer->running());
}

TEST_F(Waiting, ReplyWithoutTheGridRunChangesOnlyTheTime) {
    arrange(200);
    sel()->isCheckingTime = false;
    sel()->htmlLoaded(std::to_string(kServerTime + 5));
    EXPECT_EQ(sel()->numCurrentTime, static_cast<double>(kServerTime + 5));
    EXPECT_FALSE(sel()->isWaitingTimeRemove_level[4]);
    EXPECT_FALSE(sel()->timer);
}

TEST_F(Waiting, ReplyThatIsNoTimeIsAFailure) {
    arrange(30);
    for (const char* body : {"", "<html>busy</html>", "NaN", "12abc"}) {
        run("expect text game1.txtInfo \"\"");
        sel()->isCheckingTime = true;
        sel()->htmlLoaded(body);
        EXPECT_FALSE(sel()->timer) << body;
        run("expect text game1.txtInfo " + std::string(levelselect::kInternetText));
        sel()->text("txtInfo")->setText("");
    }
    // The same through the server.
    server->setFault({Fault::Kind::Garbage});
    sel()->isCheckingTime = true;
    sel()->gettime();
    ASSERT_TRUE(until([&] { return sel()->timeRequestsInFlight() == 0; }));
    server->clearFault();
    EXPECT_FALSE(sel()->timer);
    run("expect text game1.txtInfo " + std::string(levelselect::kInternetText));
}

}  // namespace
