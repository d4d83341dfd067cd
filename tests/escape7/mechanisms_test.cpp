// Level 7's mechanisms in the running level, each from a saved game that sets the scene: the
// device between its switches, a resume into the close-up without a back view, Home during
// the exit, the hammer's animation, the drops the boards refuse, the nine buttons without
// their clue, and a room arming its copies.
#include <gtest/gtest.h>

#include "tests/escape7/support.h"
#include "tests/support/level_file.h"

namespace l7test {
namespace {

using namespace lines;

const std::vector<std::string> kBoardAtA7 = {"i7_hit", "i6_hit", "i9_hit", "i10_hit", "i14_hit", "i15_hit"};

std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// k1 thrown, k2 not: entering zoom16 shows the device's last frame with k2 armed, after a
// resume and after a way in through the board alike, and k2 leads out.
TEST_F(Level7Test, TheDeviceBetweenItsSwitchesStillLeadsOut) {
    const auto flags = with(kBoardAtA7, {"i2_hit", "i3_hit", "puzzlesolved25", "puzzlesolved26"});
    ASSERT_TRUE(startAt("zoom16", {}, flags));
    auto* device = clip("puz16");
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->currentFrame(), device->totalFrames());
    ASSERT_TRUE(play("click **.downbtn\nclick **.zoom23\nexpect label **.puz23 a7\nclick **.puz23.zoom16"));
    device = clip("puz16");
    EXPECT_EQ(device->currentFrame(), device->totalFrames());
    ASSERT_TRUE(play("click **.puz16.k2\nexpect label **.gameMc zoom25\nwait 1200\nexpect label **.gameMc cong"));
    EXPECT_FALSE(flag("puzzlesolved26"));  // the finish reset the level
}

TEST_F(Level7Test, TheDeviceReplaysItsHistoryByJumps) {
    ASSERT_TRUE(startAt("zoom16", {}, {"i2_hit"}));
    EXPECT_EQ(clip("puz16")->currentFrame(), 139);
    ASSERT_TRUE(startAt("zoom16", {}, {"i2_hit", "i3_hit"}));
    EXPECT_EQ(clip("puz16")->currentFrame(), 140);
    // k1 waits for the six parts and stays armed.
    ASSERT_TRUE(play("click **.puz16.k1\nwait 400\nexpect frame **.puz16 140"));
    EXPECT_FALSE(flag("puzzlesolved26"));
}

TEST_F(Level7Test, DownFromACloseUpWithoutABackViewLeadsToTheFirstRoom) {
    ASSERT_TRUE(startAt("zoom33"));
    EXPECT_EQ(level().backFrame, "");
    ASSERT_TRUE(play("click **.downbtn\nexpect label **.gameMc main1"));
}

TEST_F(Level7Test, DownFromZoom33ReturnsToTheBackViewSetBefore) {
    ASSERT_TRUE(startAt("main4"));
    ASSERT_TRUE(play("click **.zoom30\nclick **.downbtn\nclick **.zoom33\nclick **.downbtn\nexpect label **.gameMc main4"));
}

// Home in the 200 ms between the exit's last frame and "cong" takes no press: the level
// finishes all the same.
TEST_F(Level7Test, HomeDuringTheExitStillFinishes) {
    for (int at : {30, 100, 150}) {
        SCOPED_TRACE(at);
        ASSERT_TRUE(startAt("zoom25", {}, {"puzzlesolved27"}));
        auto* exit = clip("puz25");
        ASSERT_NE(exit, nullptr);
        int wait = static_cast<int>((exit->totalFrames() - 1) * 1000 / 30.0) + at;
        ASSERT_TRUE(play("wait " + std::to_string(wait)));
        ASSERT_EQ(exit->currentFrame(), exit->totalFrames());
        ASSERT_EQ(view(), "zoom25");
        ASSERT_TRUE(play("click **.Home_btn\nwait 1000"));
        EXPECT_EQ(view(), "cong");
        EXPECT_EQ(selection().finishes, 1);
        EXPECT_TRUE(readLevelFile()->empty());
    }
}

// After the hammer the board plays on from "a2" through its animation to "a3".
TEST_F(Level7Test, TheHammerPlaysTheBoardThroughItsAnimation) {
    ASSERT_TRUE(startAt("zoom23", {6}, {"i7_hit"}));
    ASSERT_TRUE(play("expect label **.puz23 a2"));
    auto* board = clip("puz23");
    int a2 = board->currentFrame();
    ASSERT_TRUE(play(use(6, "puz23.hit", 100)));
    EXPECT_GT(board->currentFrame(), a2 + 1);
    EXPECT_LT(board->currentFrame(), board->frameOfLabel("a3"));
    ASSERT_TRUE(play("wait 600\nexpect label **.puz23 a3"));
    EXPECT_TRUE(flag("i6_hit"));
    EXPECT_TRUE(level().inputOn());
}

// Drops the boards refuse go back to the bar and set nothing.
TEST_F(Level7Test, RefusedDropsGoBackToTheBar) {
    struct Case {
        const char* view;
        std::vector<std::string> flags;
        int object;
        const char* target;
        const char* unset;
    } cases[] = {
        {"zoom23", {}, 9, "puz23.hit", "i9_hit"},                      // a thread before the bar
        {"zoom23", {}, 6, "puz23.hit", "i6_hit"},                      // the hammer before the bar
        {"zoom23", {"i7_hit"}, 10, "puz23.hit", "i9_hit"},             // a thread at "a2"
        {"zoom24", kBoardAtA7, 3, "puz24", "i3_hit"},                  // the battery before the screwdriver
        {"zoom24", with(kBoardAtA7, {"i2_hit"}), 16, "puz24", "i16_hit"},  // the conductor before it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " object " + std::to_string(c.object));
        ASSERT_TRUE(startAt(c.view, {c.object}, c.flags));
        ASSERT_TRUE(play(use(c.object, c.target)));
        EXPECT_FALSE(flag(c.unset));
        EXPECT_EQ(bar(), (std::vector<int>{c.object}));
        EXPECT_TRUE(level().inputOn());
    }
}

// The whole order before the clue was seen opens nothing; the press after it is a mismatch.
TEST_F(Level7Test, TheNineButtonsWithoutTheirClue) {
    ASSERT_TRUE(startAt("zoom12"));
    ASSERT_TRUE(play(presses({3, 7, 5, 9, 1}) + "wait 300\nexpect frame **.puz12 1\nexpect frame **.puz12.N9 2"));
    EXPECT_EQ(level().st12, "N3N7N5N9N1");
    ASSERT_TRUE(play(presses({3}) + "expect frame **.puz12.N3 1\nexpect frame **.puz12.N9 1"));
    EXPECT_EQ(level().st12, "");
    EXPECT_FALSE(flag("puzzlesolved11"));
    // Seen, the order opens the board.
    ASSERT_TRUE(play("click **.downbtn\nclick **.main3\nclick **.zoom11\nclick **.downbtn\nclick **.main4\nclick **.zoom12\n" +
                     presses({3, 7, 5, 9, 1}) + "wait 400\nexpect visible **.puz12.obj6"));
    EXPECT_TRUE(flag("puzzlesolved11"));
}

// The study arms every copy for itself: locks A, B and E and the tap clips of zoom8 and zoom21.
TEST_F(Level7Test, TheStudyArmsEachCopyForItself) {
    ASSERT_TRUE(startAt("main3"));
    for (const char* lock : {"puzz2", "puz4", "puz18"}) EXPECT_TRUE(level().lockArmed(clip(lock))) << lock;
    for (const char* tap : {"puz8", "puz21"}) EXPECT_TRUE(level().hotspotArmed(clip(tap))) << tap;
}

// Lock B open and zoom5's animation not yet run: a resume into zoom4 moves on to zoom5, whose
// animation runs and offers the screwdriver.
TEST_F(Level7Test, LockBHandsOverToZoom5UntilItsAnimationHasRun) {
    writeLevelFile(testsupport::savedGame("zoom4", {}, {"puzzlesolved20"}));
    restart();
    ASSERT_TRUE(continueGame());
    ASSERT_TRUE(play("expect label **.gameMc zoom5\nwait 800\n" + take("puz5.obj2")));
    EXPECT_TRUE(flag("puzzlesolved5"));
    EXPECT_EQ(bar(), (std::vector<int>{2}));
    ASSERT_TRUE(play("click **.downbtn\nclick **.zoom4\nexpect label **.gameMc zoom4"));
}

}  // namespace
}  // namespace l7test
