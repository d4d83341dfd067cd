// Level 2's own data on the engine: its file name and flags, its music and walkthrough
// number, its navigation extras, the loose objects of room 1, the names of its objects.
#include <algorithm>

#include "platform/runtime/runtime.h"
#include "platform/runtime/text_field.h"
#include "tests/escape2/support.h"

namespace l2test {
namespace {

// Drives the running level with short play scripts and then checks its flags, clips, sounds and
// saved file. Tests that need a certain situation call startAt with a view, the objects in the bar
// and the flags already set; calling it again within a test sets up a new situation. The first
// test instead comes in through the title and leaves by Home, so it covers what a new player's
// file receives.
TEST_F(Level2Test, StartsFreshAndSavesUnderItsOwnFile) {
    EXPECT_EQ(level().fileName(), "917Vantor2.conf");
    // Reading the sounds also clears the record, so the next call returns what was played since
    // this one.
    soundsPlayed();
    ASSERT_TRUE(playToFirstRoom());
    auto sounds = soundsPlayed();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Esc_soundBg2"), sounds.end());
    ASSERT_TRUE(play("click **.WalkThroughMc"));
    EXPECT_EQ(shell().walkthroughs, std::vector<int>{2});
    ASSERT_TRUE(play("click **.zoom11\nclick **.Home_btn"));
    auto file = readLevelFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->value("labelname").asString(), "zoom11");
    // No puzzle was solved on the way: looking at zoom11 is what sets this flag, and the lock of
    // puz12 waits for it.
    EXPECT_TRUE(file->value("puzzlesolved3").asBool());
    EXPECT_TRUE(file->value("puzzlesolved4").isUndefined());  // only flags that were set
}

TEST_F(Level2Test, ResumesTheFlagsItFindsAndFalseForTheRest) {
    ASSERT_TRUE(startAt("zoom12", {}, {"puzzlesolved3", "puzzlesolved4"}));
    EXPECT_TRUE(flag("puzzlesolved4"));
    EXPECT_FALSE(flag("skull3"));
    // A solved clip comes back on its last frame, with the reward armed because skull3 is not
    // among the flags found.
    ASSERT_TRUE(play("expect frame **.puz12 6"));
    EXPECT_TRUE(level().pickupArmed(clip("puz12.skull3")));
}

TEST_F(Level2Test, RoomOneHidesTheLooseObjectsTakenAndArmsNone) {
    ASSERT_TRUE(startAt("main1", {}, {"feather2", "flower3"}));
    ASSERT_TRUE(
        play("expect hidden **.feather2\nexpect hidden **.flower3\nexpect visible **.feather1\n"
             "expect visible **.flower1"));
    for (const char* loose : {"feather1", "feather3", "flower1", "flower2"})
        EXPECT_FALSE(level().pickupArmed(clip(loose))) << loose;
    // The close-up obeys the same flag as the room, so a taken object cannot be picked up a second
    // time there.
    ASSERT_TRUE(play("click **.zoom2\nexpect hidden **.feather2"));
}

TEST_F(Level2Test, NamesShowWhileAnObjectIsPressed) {
    ASSERT_TRUE(startAt("main2", {14, 24, 15, 23}));
    struct Case {
        int object;
        const char* name;
    };
    // Objects 14 and 24 are different torches that share one name.
    for (auto c : {Case{14, "torch"}, Case{24, "torch"}, Case{23, "gold"}}) {
        ASSERT_TRUE(play("press **.[strName=i" + std::to_string(c.object) + "]"));
        EXPECT_EQ(art().text("txtObject")->text(), c.name) << c.object;
        ASSERT_TRUE(play("release"));
        // A press and release on one spot is a click, which may open the object's own view; the
        // next case has to start from main2 again.
        if (view() != "main2") {
            ASSERT_TRUE(play("click **.closeBtn"));
        }
    }
    // Inside the pipe's view the gold neither opens its own view nor drags.
    ASSERT_TRUE(play("click **.[strName=i15]\nexpect label **.gameMc iner1\npress **.[strName=i23]"));
    EXPECT_EQ(art().text("txtObject")->text(), "gold");
    EXPECT_EQ(view(), "iner1");
    EXPECT_EQ(session->runtime().dragged(), nullptr);
    ASSERT_TRUE(play("release"));
}

TEST_F(Level2Test, TheRingViewLeadsOnToTheKeySafe) {
    ASSERT_TRUE(startAt("zoom21"));
    // The way back from zoom22 leads to the room, not to zoom21 through which it was reached.
    ASSERT_TRUE(
        play("click **.zoom21A\nexpect label **.gameMc zoom22\nclick **.downbtn\nexpect label **.gameMc main2"));
}

TEST_F(Level2Test, TheStuckDrawerNeverMoves) {
    ASSERT_TRUE(startAt("zoom31"));
    ASSERT_TRUE(play("click **.puz31\nwait 300\nexpect frame **.puz31 1"));
    EXPECT_FALSE(level().hotspotArmed(clip("puz31")));
}

TEST_F(Level2Test, TheDoorLightShowsTheThrownSwitch) {
    // The light w1 exists on the door's second frame, so the door must be open in both cases;
    // puzzlesolved26 then moves the light from frame 1 to 2.
    ASSERT_TRUE(startAt("zoom29", {}, {"puzzlesolved36"}));
    ASSERT_TRUE(play("expect frame **.puz29 2\nexpect frame **.puz29.w1 1"));
    ASSERT_TRUE(startAt("zoom29", {}, {"puzzlesolved36", "puzzlesolved26"}));
    ASSERT_TRUE(play("expect frame **.puz29.w1 2"));
}

}  // namespace
}  // namespace l2test
