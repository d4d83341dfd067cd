// Objects of Level 2: sets placed on one target, the torch built in stages, spent objects
// leaving the bar, and the clue paper making the wall switch usable as it lands.
#include "tests/escape2/support.h"

namespace l2test {
namespace {

// Plays the use of objects from the bar: each test starts with chosen objects and flags, drags or
// clicks through a script, then compares the flags, the clips' frames and the bar. Progress is
// held in the flags, from which a clip's stage is rebuilt on entering a view, so several tests
// start part-way through a puzzle. The bar is compared as an ordered list, which means the order
// of picking up matters as well as the contents.
TEST_F(Level2Test, FeathersFillTheBoardInOrderWhicheverIsDropped) {
    ASSERT_TRUE(startAt("zoom6", {3, 1, 4, 2}));
    // Object 3 fills slot i1 and sets feather_hit1: slots and flags count how many were placed,
    // not which. The bar, however, loses the very object that was dropped.
    ASSERT_TRUE(play(lines::use(3, "puz5")));
    EXPECT_TRUE(flag("feather_hit1"));
    EXPECT_FALSE(flag("feather_hit2"));
    EXPECT_EQ(clip("puz5.i1")->currentFrame(), clip("puz5.i1")->totalFrames());
    EXPECT_EQ(clip("puz5.i2")->currentFrame(), 1);
    EXPECT_EQ(bar(), (std::vector<int>{1, 4, 2}));
    ASSERT_TRUE(play(lines::use(2, "puz5")));
    EXPECT_TRUE(flag("feather_hit2"));
    EXPECT_EQ(clip("puz5.i2")->currentFrame(), clip("puz5.i2")->totalFrames());
    // Two of the four slots are filled, so the board itself has not moved.
    EXPECT_EQ(clip("puz5")->currentFrame(), 1);
}

TEST_F(Level2Test, ThePlacedObjectsOfASetComeBackAndTheLastCompletesIt) {
    ASSERT_TRUE(startAt("zoom6", {4}, {"feather_hit1", "feather_hit2", "feather_hit3"}));
    // Filled slots come back on their filled frame 4, without being played again.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(clip("puz5.i" + std::to_string(k))->currentFrame(), 4) << k;
    EXPECT_EQ(clip("puz5.i4")->currentFrame(), 1);
    soundsPlayed();
    ASSERT_TRUE(play("drag **.[strName=i4] **.puz5"));
    EXPECT_TRUE(flag("puzzlesolved1"));
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"Esc_slide"});  // at once
    EXPECT_EQ(clip("puz5")->currentFrame(), 1);
    // The flag and the sound come with the drop, the opening later: the board still rests on frame
    // 1 after 150 ms and has reached its last frame 400 ms after that.
    ASSERT_TRUE(play("wait 150\nexpect frame **.puz5 1\nwait 400"));
    EXPECT_EQ(clip("puz5")->currentFrame(), clip("puz5")->totalFrames());
    EXPECT_TRUE(level().pickupArmed(clip("puz5.skull1")));
    EXPECT_TRUE(level().inputOn());
}

// Room 1's copies offer their objects at one visit; each tap takes its own.
TEST_F(Level2Test, EachPickUpOfARoomKeepsItsOwnObject) {
    ASSERT_TRUE(startAt("main1", {}, {"puzzlesolved1", "puzzlesolved2", "puzzlesolved4", "puzzlesolved30"}));
    for (const char* offered : {"puz5.skull1", "puz9.skull2", "puz12.skull3", "cloth.feather4"})
        EXPECT_TRUE(level().pickupArmed(clip(offered))) << offered;
    // The tap order differs from the order in which the objects are listed above, so a pick-up
    // bound to the wrong object would show in the bar. skull2 is left alone and must stay untaken.
    for (const char* taken : {"puz12.skull3", "cloth.feather4", "puz5.skull1"}) {
        rt::MouseEvent e(rt::events::Click, true);
        clip(taken)->dispatchEvent(e);
        // Each object gets time to land before the next tap, so the bar ends up in tap order.
        ASSERT_TRUE(play("wait 2000"));
    }
    EXPECT_EQ(bar(), (std::vector<int>{11, 4, 6}));
    EXPECT_TRUE(flag("skull3"));
    EXPECT_TRUE(flag("feather4"));
    EXPECT_TRUE(flag("skull1"));
    EXPECT_FALSE(flag("skull2"));
}

TEST_F(Level2Test, ADropOnTheRightTargetInTheWrongViewDoesNothing) {
    ASSERT_TRUE(startAt("main2", {16}));
    // The key does belong to puz23, but this is the copy shown in the room, so the drop is refused
    // and the key stays in the bar.
    ASSERT_TRUE(play(lines::use(16, "puz23")));
    EXPECT_FALSE(flag("key_hit1"));
    EXPECT_EQ(bar(), (std::vector<int>{16}));
}

TEST_F(Level2Test, TheTorchIsBuiltStageByStage) {
    ASSERT_TRUE(startAt("main3", {14, 21, 18, 19}));
    ASSERT_TRUE(play("click **.[strName=i14]\nexpect label **.gameMc iner3\nexpect label **.torch2 a1"));
    // Nothing goes in before the torch is opened.
    ASSERT_TRUE(play(lines::use(21, "torch2") + lines::use(18, "torch2")));
    EXPECT_FALSE(flag("lamp_hit"));
    EXPECT_FALSE(flag("battery_hit1"));
    ASSERT_TRUE(play("click **.torch2\nwait 300\nexpect label **.torch2 a2"));
    // The torch is open at a2, yet a battery is still refused because the lamp has to go in first.
    ASSERT_TRUE(play(lines::use(18, "torch2")));
    EXPECT_FALSE(flag("battery_hit1"));
    ASSERT_TRUE(
        play(lines::use(21, "torch2") + "expect label **.torch2 a3\nclick **.torch2.k1\nexpect label **.torch2 a4"));
    // Battery 19 goes in before 18 and still sets battery_hit1; the second one completes the torch
    // at a6.
    ASSERT_TRUE(play(lines::use(19, "torch2") + "expect label **.torch2 a5"));
    EXPECT_TRUE(flag("battery_hit1"));  // whichever battery comes first
    ASSERT_TRUE(play(lines::use(18, "torch2") + "expect label **.torch2 a6"));
    EXPECT_TRUE(flag("puzzlesolved34"));
    ASSERT_TRUE(play(lines::take("torch2.torch3") + "click **.closeBtn\nexpect label **.gameMc main3"));
    EXPECT_EQ(bar(), (std::vector<int>{24}));  // the empty torch is spent
}

TEST_F(Level2Test, ATorchHalfBuiltResumesAtItsStage) {
    // Three steps are done (opened, lamp in, k1 clicked), so the torch resumes three stages after
    // a1, at a4.
    ASSERT_TRUE(startAt("main3", {14}, {"puzzlesolved31", "lamp_hit", "puzzlesolved32"}));
    ASSERT_TRUE(play("click **.[strName=i14]\nexpect label **.torch2 a4"));
    // The click that opens the torch belongs to a1, so neither a hotspot nor a listener may be
    // left at a4.
    EXPECT_FALSE(level().hotspotArmed(clip("torch2")));
    EXPECT_FALSE(clip("torch2")->hasEventListener(rt::events::Click));
}

TEST_F(Level2Test, ThePipeStaysUntilItsGoldIsTaken) {
    ASSERT_TRUE(startAt("main2", {15, 13}));
    // The pipe's slot is hidden while its view is open and shows again after closing, as long as
    // the gold is still inside.
    ASSERT_TRUE(play("click **.[strName=i15]\nexpect label **.gameMc iner1\nexpect hidden **.[strName=i15]"));
    // The gold cannot be examined inside the pipe's view.
    ASSERT_TRUE(play("click **.closeBtn\nexpect label **.gameMc main2\nexpect visible **.[strName=i15]"));
    EXPECT_EQ(bar(), (std::vector<int>{15, 13}));
    ASSERT_TRUE(play("click **.[strName=i15]\n" + lines::use(13, "tube1") + lines::take("tube1.gold")));
    soundsPlayed();
    ASSERT_TRUE(play("click **.closeBtn"));
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"Esc_arrowsnd", "Esc_arrowsnd"}));
    // The pipe and object 13, which freed the gold, have both gone.
    EXPECT_EQ(bar(), (std::vector<int>{23}));
}

TEST_F(Level2Test, SpentObjectsLeaveTheBarWhenPlayStarts) {
    // The saved bar still lists the pipe and the empty torch although the flags say their contents
    // were taken, so both are removed on starting.
    ASSERT_TRUE(startAt("main2", {15, 14, 23}, {"gold", "torch3"}));
    EXPECT_EQ(bar(), (std::vector<int>{23}));
}

TEST_F(Level2Test, TheGoldLeavesTheBarWhenTheKeySafeOpens) {
    ASSERT_TRUE(startAt("zoom22", {23}, {"puzzlesolved27"}));
    ASSERT_TRUE(play(lines::dials("puz22", {10, 2, 8, 9, 1}) + "wait 400"));
    // The gold goes when the safe opens, before the key inside is taken.
    EXPECT_EQ(bar(), (std::vector<int>{}));
    ASSERT_TRUE(play(lines::take("puz22.key1")));
    EXPECT_EQ(bar(), (std::vector<int>{16}));
}

TEST_F(Level2Test, TheSwitchWorksOnceTheCluePaperIsTaken) {
    // The blocks are solved but the paper is still there, so the switch does not react.
    ASSERT_TRUE(startAt("zoom32", {}, {"puzzlesolved25"}));
    ASSERT_TRUE(play("click **.puz32.hand1"));
    EXPECT_FALSE(flag("puzzlesolved26"));
    ASSERT_TRUE(play(lines::take("puz32.clue2")));
    // The switch becomes usable within the same visit, without entering the view again.
    EXPECT_TRUE(clip("puz32.hand1")->buttonMode());
    ASSERT_TRUE(play("click **.puz32.hand1\nexpect frame **.puz32.hand1 2"));
    EXPECT_TRUE(flag("puzzlesolved26"));
    ASSERT_TRUE(startAt("zoom32", {}, {"puzzlesolved25", "clue2", "puzzlesolved26", "torch_hit"}));
    // A switch thrown earlier resumes on frame 3, not on the frame 2 seen right after the press.
    ASSERT_TRUE(play("expect frame **.puz32.hand1 3\nexpect hidden **.puz32.clue2"));
}

}  // namespace
}  // namespace l2test
