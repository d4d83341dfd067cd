// Navigation by hotspot names, gates, inner views and the resume rule.
#include "tests/engine/test_level.h"

namespace enginetest {
namespace {

// Checks which view a name leads to, what a gate holds back, and how an inner view opened from the
// bar hands the player back. The table rows run through one parameterised test that shows a start
// view, clicks a hotspot and compares the resulting view and sound count. The other tests use the
// plain fixture and either click through play() or call navigate() and show() directly. Inner-view
// tests follow lastFrame, lastobj and the bar, which must agree again once the view is left.
struct NavCase {
    const char* name;
    const char* from;
    const char* hotspot;
    const char* to;
    // The expected count: 1 in the rows that change the view, 0 in those that stay where they are.
    int arrows;  // "Esc_arrowsnd" plays
};

class Navigation : public EngineTest, public ::testing::WithParamInterface<NavCase> {};

// bmain1 loses its first letter and leads to main1, while fzoom1 does not lead to zoom1. zoom2
// stays shut here because nothing in the row sets lamp_on.
const NavCase kRows[] = {
    {"CloseUpByItsName", "main1", "zoom1", "zoom1", 1},
    {"RoomByItsName", "main1", "main2", "main2", 1},
    {"AliasBmain1", "main2", "bmain1", "main1", 1},
    {"DownbtnToTheRoomOfTheCloseUp", "zoom3", "downbtn", "main2", 1},
    {"NameBeginningWithF", "main1", "fzoom1", "main1", 0},
    {"GatedWhileItsFlagIsClear", "main1", "zoom2", "main1", 0},
    {"DisplayButton", "main1", "pausebut", "main1", 0},
};

TEST_P(Navigation, FollowsTheClickedName) {
    const NavCase& c = GetParam();
    ASSERT_TRUE(playToFirstRoom());
    // Enters the start view without a click; the sounds are cleared after it, so only the click's
    // own are counted.
    level().show(c.from);
    clearSounds();
    ASSERT_TRUE(play(std::string("click **.") + c.hotspot));
    EXPECT_EQ(view(), c.to);
    auto played = soundsPlayed();
    // Counts one name instead of comparing the whole list, so other sounds a click may cause do
    // not fail a row.
    EXPECT_EQ(std::count(played.begin(), played.end(), "Esc_arrowsnd"), c.arrows);
}

// The row names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Rows, Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, NamesNavigateWithoutAHotspotInTheView) {
    ASSERT_TRUE(playToFirstRoom());
    struct Case {
        const char* name;
        // What navigate() returns. It tells whether the name was acted on, not whether the view
        // changed: bmain1 gives true although main1 is already showing.
        bool acts;
        const char* to;
    } cases[] = {{"dmain3", false, "main1"},  // no "main3" in this art: nothing, not even a sound
                 {"main13", false, "main1"},
                 {"i1", false, "main1"},
                 {"zoom21A", false, "main1"},
                 {"main", false, "main1"},
                 {"zoom77", false, "main1"},
                 {"bmain1", true, "main1"}};
    for (auto& c : cases) {
        // Starts each name from the same view, so that an earlier move cannot hide a wrong one.
        level().show("main1");
        EXPECT_EQ(level().navigate(c.name), c.acts) << c.name;
        EXPECT_EQ(view(), c.to) << c.name;
    }
    EXPECT_TRUE(level().navigate("zoom3"));
    EXPECT_EQ(view(), "zoom3");
}

TEST_F(EngineTest, GateOpensWithItsFlag) {
    ASSERT_TRUE(playToFirstRoom());
    // The lamp sets lamp_on, the flag this gate waits for; the wait gives input time to come back
    // before the next click.
    ASSERT_TRUE(play("click **.lamp\nwait 300\nclick **.zoom2\nexpect label **.gameMc zoom2"));
    EXPECT_TRUE(level().flag("lamp_on"));
}

TEST_F(EngineTest, ASilentGateLeadsOnWithoutASound) {
    restartWith([](TestLevel& l) { l.gatesForTest()["zoom2"].silent = true; });
    ASSERT_TRUE(playToFirstRoom());
    clearSounds();
    ASSERT_TRUE(play("click **.zoom2\nexpect label **.gameMc main1"));
    EXPECT_TRUE(soundsPlayed().empty()) << "shut, it does nothing";
    ASSERT_TRUE(play("click **.lamp\nwait 300"));
    // Drops the lamp's click, leaving only what the walk through the open gate plays.
    clearSounds();
    ASSERT_TRUE(play("click **.zoom2\nexpect label **.gameMc zoom2"));
    auto played = soundsPlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), "Esc_arrowsnd"), 0);
}

TEST_F(EngineTest, DownbtnLeadsToTheCloseUpsRoomWhateverTheWayIn) {
    ASSERT_TRUE(playToFirstRoom());
    level().show("zoom3");  // reached from main1, though its room is main2
    ASSERT_TRUE(play("click **.downbtn\nexpect label **.gameMc main2"));
}

TEST_F(EngineTest, InnerViewOpensFromTheBarAndClosesBackToItsView) {
    ASSERT_TRUE(playToFirstRoom());
    // obj2 is the first pick-up, so it lands in slot i1; the wait lets the pick-up finish before
    // the slot is used.
    ASSERT_TRUE(play("click **.zoom1\nclick **.obj2\nwait 2000\nclick **.i1"));
    EXPECT_EQ(view(), "iner1");
    // The pair that leads back: the view to return to and the slot whose object is being examined.
    EXPECT_EQ(level().lastFrame, "zoom1");
    EXPECT_EQ(level().lastobj, "i1");
    EXPECT_FALSE(clip("mcContent.mcContainer.i1")->visible());
    // The slot is hidden but still taken, so its place in the bar is kept for the object's return.
    EXPECT_TRUE(level().placed[1]);
    // Pressing it again inside the inner view does nothing.
    level().slot(1)->setVisible(true);
    ASSERT_TRUE(play("click **.i1\nexpect label **.gameMc iner1"));
    level().slot(1)->setVisible(false);
    clearSounds();
    ASSERT_TRUE(play("click **.closeBtn\nexpect label **.gameMc zoom1\nexpect visible **.i1"));
    // One tap on closeBtn leaves two entries of the same sound. The list is compared whole, so one
    // more or one fewer fails.
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"Esc_arrowsnd", "Esc_arrowsnd"}));
}

// A move out of an open inner view by anything but "closeBtn" ends it the same way: the
// examined object is back in the bar, usable again, and what the view spent has left it.
TEST_F(EngineTest, AnyMoveOutOfAnInnerViewClosesIt) {
    struct Move {
        const char* name;
        std::function<void(TestLevel&)> go;
        const char* lands;
    } moves[] = {
        {"a timed move", [](TestLevel& l) { l.later(200, [&l] { l.show("main2"); }); }, "main2"},
        {"a timed move tied to the view's clip", [](TestLevel& l) {
             // Tied to a clip of the inner view, the step runs only while that clip is shown; the
             // move itself then takes the clip away.
             l.later(200, l.artClip("clue"), [&l] { l.show("zoom3"); });
         }, "zoom3"},
        {"a level's script", [](TestLevel& l) { l.show("main1"); }, "main1"},
        {"a carry by a hotspot's name", [](TestLevel& l) { l.navigate("main2"); }, "main2"},
    };
    // Runs the four moves twice, with the clue unread and then read, since reading it spends the
    // examined object.
    for (bool spent : {false, true})
        for (auto& m : moves) {
            SCOPED_TRACE(std::string(m.name) + (spent ? ", clue read" : ""));
            // A new save and restart for each combination, so nothing carries over. Slot i2 holds
            // object 3, the one that opens iner1.
            writeLevelFile(savedGame("zoom1", {2, 3}));
            restart();
            ASSERT_TRUE(play("wait 400\nclick **.btnContinue\nclick **.i2\nexpect label **.gameMc iner1"));
            if (spent) {
                ASSERT_TRUE(play("click **.clue\nwait 300"));
            }
            m.go(level());
            // The wait outlasts the 200 ms timers; for the moves that act at once it changes
            // nothing.
            ASSERT_TRUE(play("wait 300\nexpect label **.gameMc " + std::string(m.lands)));
            EXPECT_TRUE(level().lastFrame.empty());
            EXPECT_TRUE(level().lastobj.empty());
            EXPECT_EQ(bar(), spent ? std::vector<int>{2} : (std::vector<int>{2, 3}));
            // With the clue read, object 3 is gone and there is nothing left to examine again.
            if (spent) continue;
            EXPECT_TRUE(level().slot(2)->visible());
            ASSERT_TRUE(play("click **.i2\nexpect label **.gameMc iner1"));
            // The second visit must lead back to where the move landed, not to zoom1, which shows
            // that the return view was recorded afresh.
            ASSERT_TRUE(play("click **.closeBtn\nexpect label **.gameMc " + std::string(m.lands)));
        }
}

TEST_F(EngineTest, ClosingAnInnerViewDropsWhatItSpent) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("click **.zoom1\nclick **.obj1\nwait 2000\nclick **.obj2\nwait 2000\nclick **.i2"));
    ASSERT_TRUE(play("click **.clue\nwait 300\nclick **.closeBtn\nexpect label **.gameMc zoom1"));
    // Object 3 has left both the bar on screen and the stored records; object 2 stays in both.
    EXPECT_EQ(bar(), std::vector<int>{2});
    EXPECT_EQ(records(), std::vector<int>{2});
}

TEST_F(EngineTest, HomeInAnInnerViewResumesInTheViewItWasOpenedFrom) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("click **.zoom1\nclick **.obj2\nwait 2000\nclick **.i1\nexpect label **.gameMc iner1"));
    ASSERT_TRUE(play("click **.Home_btn"));
    restart();
    // The save names zoom1 and not iner1, so the player resumes outside the inner view with the
    // examined object back in its slot.
    ASSERT_TRUE(play("wait 400\nclick **.btnContinue\nexpect label **.gameMc zoom1\nexpect visible **.i1"));
    EXPECT_EQ(bar(), std::vector<int>{3});
}

TEST_F(EngineTest, SpentObjectsLeaveTheBarAtTheStartOfPlay) {
    auto saved = savedGame("main1", {2, 3, 4});
    // clue_seen marks object 3 as spent. Though the save still lists it, the bar is filled with 2
    // and 4, in their old order.
    saved->set("clue_seen", true);
    writeLevelFile(saved);
    restart();
    ASSERT_TRUE(play("wait 400\nclick **.btnContinue"));
    EXPECT_EQ(bar(), (std::vector<int>{2, 4}));
}

}  // namespace
}  // namespace enginetest
