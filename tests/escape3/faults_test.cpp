// Faults of the level's first form, each in the smallest state that shows it: room copies
// acting for one another, a delayed step leaving input off in another view, and a board's
// last slot asking for the room already shown.
#include "tests/escape3/support.h"

namespace l3test {
namespace {

// Room 4 offers five objects at once and holds two clips opened by a tap: each acts for
// itself, whichever is tapped first.
TEST_F(Level3Test, RoomFourGivesEachOfItsFiveObjectsForItsOwnClip) {
    ASSERT_TRUE(startAt("main4", {}, {"puzzlesolved15", "puzzlesolved16", "i20_hit", "puzzlesolved21", "puzzlesolved6"}));
    struct Offer {
        const char* clip;
        int picture;
        const char* flag;
    };
    const Offer offers[] = {{"m4zm32.mc", 21, "cluepaper1_taken"},
                            {"m4zm25.mc", 18, "heart8_taken"},
                            {"m4zm30.mc", 11, "symbol7_taken"},
                            {"m4zm26.mc", 19, "heart9_taken"},
                            {"m4zm28.mc", 10, "symbol6_taken"}};
    for (auto& o : offers) EXPECT_TRUE(level().pickupArmed(clip(o.clip))) << o.clip;
    std::vector<int> expected;
    for (auto& o : offers) {
        SCOPED_TRACE(o.clip);
        EXPECT_FALSE(flag(o.flag));
        ASSERT_TRUE(play(lines::take(o.clip)));
        expected.push_back(o.picture);
        EXPECT_TRUE(flag(o.flag));
        EXPECT_EQ(bar(), expected);
        EXPECT_FALSE(clip(o.clip)->visible());
    }
}

TEST_F(Level3Test, RoomFourOpensTheClipThatWasTapped) {
    ASSERT_TRUE(startAt("main4"));
    EXPECT_TRUE(level().hotspotArmed(clip("m4zm25")));
    EXPECT_TRUE(level().hotspotArmed(clip("m4zm26")));
    ASSERT_TRUE(play("click **.m4zm26\nwait 400"));
    EXPECT_TRUE(flag("puzzlesolved16"));
    EXPECT_FALSE(flag("puzzlesolved15"));
    EXPECT_EQ(clip("m4zm25")->currentFrame(), 1);
    EXPECT_EQ(clip("m4zm26")->currentFrame(), clip("m4zm26")->totalFrames());
    EXPECT_TRUE(level().hotspotArmed(clip("m4zm25")));
    EXPECT_TRUE(level().pickupArmed(clip("m4zm26.mc")));
    ASSERT_TRUE(play("click **.m4zm25\nwait 400"));
    EXPECT_TRUE(flag("puzzlesolved15"));
    EXPECT_TRUE(level().pickupArmed(clip("m4zm25.mc")));
}

// Room 5's four locks are armed together; each checks its own dials and answer.
TEST_F(Level3Test, RoomFiveOpensTheLockWhoseDialsAreRight) {
    ASSERT_TRUE(startAt("main5", {}, {"puzzlesolved18", "clue9_saw", "puzzlesolved19", "puzzlesolved20"}));
    for (const char* lock : {"m5zm33", "m5zm36", "m5zm37", "m5zm35"}) EXPECT_TRUE(level().lockArmed(clip(lock))) << lock;
    // The flask case's answer, set on the flask case while the letter box was armed last.
    ASSERT_TRUE(play(lines::openLock("m5zm37")));
    EXPECT_TRUE(flag("puzzlesolved10"));
    for (const char* other : {"puzzlesolved7", "puzzlesolved8", "puzzlesolved9"}) EXPECT_FALSE(flag(other)) << other;
    EXPECT_TRUE(level().lockArmed(clip("m5zm35")));
    // The letter box's answer on the long chest's dials opens nothing.
    ASSERT_TRUE(play(lines::dials("m5zm33", {3, 1, 1, 3})));
    EXPECT_FALSE(flag("puzzlesolved7"));
    EXPECT_FALSE(flag("puzzlesolved8"));
    ASSERT_TRUE(play(lines::openLock("m5zm35")));
    EXPECT_TRUE(flag("puzzlesolved8"));
    EXPECT_TRUE(level().inputOn());
}

// The case plays 300 ms after the last press; leaving first keeps input on, and the stored
// solve shows the case open at the next visit.
TEST_F(Level3Test, LeavingTheSequenceAtOnceLeavesInputOnAndTheCaseSolved) {
    ASSERT_TRUE(startAt("zoom30", {}, {"clue7_saw"}));
    std::string presses;
    for (const char* b : {"n1", "n2", "n2", "n1", "n2", "n1", "n2", "n1"}) presses += std::string("click **.m4zm30.") + b + "\n";
    ASSERT_TRUE(play(presses + "click **.downbtn\nexpect label **.gameMc main4\nwait 600"));
    EXPECT_TRUE(level().inputOn());
    EXPECT_TRUE(flag("puzzlesolved21"));
    EXPECT_EQ(level().pendingSteps(), 0u);
    ASSERT_TRUE(play("click **.gameMc.zoom31\nexpect label **.gameMc zoom31"));
    ASSERT_TRUE(play("click **.downbtn\nclick **.gameMc.zoom30"));
    EXPECT_EQ(clip("m4zm30")->currentFrame(), clip("m4zm30")->totalFrames());
    ASSERT_TRUE(play(lines::take("m4zm30.mc")));
    EXPECT_EQ(bar(), (std::vector<int>{11}));
}

// A resumed room whose board's last slot is filled but whose ladder has not come down yet:
// the slot asks for the room shown, which moves nowhere and runs its handler no second time.
TEST_F(Level3Test, ABoardsLastSlotInItsOwnRoomMovesNowhere) {
    struct Case {
        const char* room;
        std::vector<std::string> flags;
        const char* ladder;
        const char* ladderDown;
        const char* zoom;
    };
    const Case cases[] = {
        {"main2", {"i5_hit", "i6_hit", "i7_hit", "i8_hit", "puzzlesolved12"}, "m2leader", "puzzlesolved27", "zoom24"},
        {"main4", {"i9_hit", "i10_hit", "i11_hit", "i12_hit", "puzzlesolved22"}, "m4leader", "puzzlesolved28", "zoom38"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.room);
        ASSERT_TRUE(startAt(c.room, {}, c.flags));
        ASSERT_TRUE(play("wait 100"));
        EXPECT_EQ(view(), c.room);
        EXPECT_TRUE(flag(c.ladderDown));
        EXPECT_EQ(clip(c.ladder)->currentFrame(), clip(c.ladder)->totalFrames());
        EXPECT_TRUE(level().inputOn());
        // From then on the board's close-up is a place to stay.
        ASSERT_TRUE(play(std::string("click **.gameMc.") + c.zoom + "\nwait 400\nexpect label **.gameMc " + c.zoom));
    }
}

}  // namespace
}  // namespace l3test
