// Level 4's puzzles in play: the ball board with its bars, the lever, the circuit, locks and
// sets side by side in a room, the star safe's clue in two halves and the knife's two cuts.
#include "platform/runtime/runtime.h"
#include "tests/escape4/support.h"

namespace l4test {
namespace {

using namespace levels::escape4;
using namespace levels::escape4::pictures;

// ---- the ball board --------------------------------------------------------------------------------

class Level4Board : public Level4Test {
protected:
    ::testing::AssertionResult onBoard() { return startAt("zoom10", {}, {"knob_hit1"}); }
    int cell(int k) { return clip("zm10_mc.i" + std::to_string(k))->currentFrame(); }
    int bar(int k) { return clip("zm10_mc.bar" + std::to_string(k))->currentFrame(); }
    std::string clickCell(int k) { return "click **.zm10_mc.i" + std::to_string(k) + "\n"; }
};

TEST_F(Level4Board, ABallStepsIntoAFreeNeighbourAndNowhereElse) {
    ASSERT_TRUE(onBoard());
    ASSERT_TRUE(play(clickCell(1)));
    EXPECT_EQ(level().ballSelection.selected, 1);
    EXPECT_FALSE(clip("zm10_mc.i1")->filters().empty()) << "the chosen ball glows";
    // Two cells away: the glow goes at once, the choice after 100 ms.
    ASSERT_TRUE(play(clickCell(9)));
    EXPECT_TRUE(clip("zm10_mc.i1")->filters().empty());
    EXPECT_TRUE(level().boardBusy);
    ASSERT_TRUE(play("wait 100"));
    EXPECT_FALSE(level().boardBusy);
    EXPECT_EQ(level().ballSelection.selected, 0);
    EXPECT_EQ(cell(1), kBoardStart[1]);
    // Another ball while one is chosen does nothing; the chosen one again lets go.
    ASSERT_TRUE(play(clickCell(1) + clickCell(3)));
    EXPECT_EQ(level().ballSelection.selected, 1);
    ASSERT_TRUE(play(clickCell(1)));
    EXPECT_EQ(level().ballSelection.selected, 0);
    // Into the pocket's door: the balls change cells after the move.
    ASSERT_TRUE(play(clickCell(1) + clickCell(5) + "wait 1200"));
    EXPECT_EQ(cell(1), kEmpty);
    EXPECT_EQ(cell(5), kBoardStart[1]);
    EXPECT_FALSE(level().boardBusy);
}

TEST_F(Level4Board, ACellUnderABarTakesNoClick) {
    ASSERT_TRUE(onBoard());
    auto r = driver->runLine("click **.zm10_mc.i6");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.describe("line").find("bar1"), std::string::npos) << r.describe("line");
}

TEST_F(Level4Board, BarsSlideByTheirEndsOntoFreeCellsOnly) {
    ASSERT_TRUE(onBoard());
    ASSERT_TRUE(play("click **.zm10_mc.bar1.r1"));
    EXPECT_EQ(bar(1), 2) << "bar2 stands in the way";
    ASSERT_TRUE(play("click **.zm10_mc.bar2.l1"));
    EXPECT_EQ(bar(2), 1);
    ASSERT_TRUE(play("click **.zm10_mc.bar1.l1"));
    EXPECT_EQ(bar(1), 3);
    // A ball on i5 keeps bar4 from rising onto it.
    ASSERT_TRUE(play("click **.zm10_mc.bar1.r1\n" + clickCell(1) + clickCell(5) + "wait 1200\nclick **.zm10_mc.bar4.l1\n"
                     "click **.zm10_mc.bar4.l1"));
    EXPECT_EQ(bar(4), 3);
}

// While a ball is on its way the bars stay: bar1 would otherwise slide onto the ball's new cell.
TEST_F(Level4Board, ABarPressDuringAMoveIsIgnored) {
    ASSERT_TRUE(onBoard());
    ASSERT_TRUE(play(clickCell(1) + clickCell(5) + "wait 200\nclick **.zm10_mc.bar1.l1"));
    EXPECT_EQ(bar(1), 2);
    ASSERT_TRUE(play("wait 1000\nclick **.zm10_mc.bar1.l1"));
    EXPECT_EQ(cell(5), kBoardStart[1]);
    EXPECT_EQ(bar(1), 2) << "the ball now holds i5";
}

TEST_F(Level4Board, LeavingStartsTheBoardAfreshAndTheSolvedBoardStaysOpen) {
    ASSERT_TRUE(onBoard());
    ASSERT_TRUE(play(clickCell(1) + clickCell(5) + "wait 1200\nclick **.zm10_mc.bar2.l1\nclick **.downbtn\n"
                     "click **.zm9_mc.zoom10"));
    EXPECT_EQ(cell(1), kBoardStart[1]);
    EXPECT_EQ(bar(2), kBarStart[2]);
    ASSERT_TRUE(startAt("zoom10", {}, {"knob_hit1", "puzzlesolved8"}));
    ASSERT_TRUE(play("expect frame **.zm10_mc " + std::to_string(clip("zm10_mc")->totalFrames())));
    EXPECT_TRUE(level().pickupArmed(clip("zm10_mc.oc")));
    ASSERT_TRUE(play("click **.downbtn"));
    ASSERT_TRUE(play("expect frame **.zm9_mc " + std::to_string(clip("zm9_mc")->totalFrames())));
}

// A move left half way ends on the board of its visit, which is not kept: nothing of it reaches
// the room or the next visit.
TEST_F(Level4Board, AMoveLeftHalfWayEndsWithItsView) {
    ASSERT_TRUE(onBoard());
    ASSERT_TRUE(play(clickCell(1) + clickCell(5) + "wait 200\nclick **.downbtn\nwait 1500"));
    EXPECT_TRUE(level().inputOn());
    EXPECT_FALSE(flag("puzzlesolved8"));
    ASSERT_TRUE(play("click **.zm9_mc.zoom10"));
    EXPECT_FALSE(level().boardBusy);
    EXPECT_EQ(cell(1), kBoardStart[1]);
    EXPECT_EQ(cell(5), kEmpty);
    ASSERT_TRUE(play(clickCell(1) + clickCell(5) + "wait 1200"));
    EXPECT_EQ(cell(5), kBoardStart[1]);
}

TEST_F(Level4Test, TheKnobBoxWaitsForTheBoard) {
    ASSERT_TRUE(startAt("zoom9", {knob}));
    ASSERT_TRUE(play(lines::use(knob, "zm9_mc") + "wait 400"));
    ASSERT_TRUE(play("expect frame **.zm9_mc " + std::to_string(kKnobBoxWaitFrame) + "\nexpect visible **.zm9_mc.zoom10"));
    EXPECT_EQ(bar(), (std::vector<int>{}));
}

// ---- the lever and the circuit ------------------------------------------------------------------------

TEST_F(Level4Test, TheLeverTurnsOnlyOnceTheScrollIsReadAndResumesAtItsStage) {
    ASSERT_TRUE(startAt("zoom15", {lever, scroll}));
    ASSERT_TRUE(play(lines::use(lever, "zm15_mc") + "wait 400\nexpect frame **.zm15_mc 8"));
    ASSERT_TRUE(play("click **.zm15_mc\nwait 600\nexpect frame **.zm15_mc 8"));
    EXPECT_FALSE(flag("puzzlesolved26"));
    ASSERT_TRUE(play("click **.[strName=i9]\nclick **.in6_mc\nwait 400\nclick **.closeBtn\n"
                     "click **.zm15_mc\nwait 600\nexpect frame **.zm15_mc 22\nclick **.zm15_mc\nwait 600\n"
                     "click **.downbtn\nclick **.zoom15\nexpect frame **.zm15_mc 35"));
    EXPECT_EQ(bar(), (std::vector<int>{scroll}));
    ASSERT_TRUE(play("click **.zm15_mc\nwait 600"));
    EXPECT_EQ(bar(), (std::vector<int>{}));
    EXPECT_TRUE(level().pickupArmed(clip("zm15_mc.oc")));
}

class Level4Circuit : public Level4Test {
protected:
    ::testing::AssertionResult open() { return startAt("zoom17", {}, {"puzzlesolved12"}); }
    std::string plug(int wire, int socket) {
        return "click **.zm17_mc.r" + std::to_string(wire) + "\nclick **.zm17_mc.h" + std::to_string(socket) + "\n";
    }
    int frameOf(const std::string& child) { return clip("zm17_mc." + child)->currentFrame(); }
};

TEST_F(Level4Circuit, APluggedWireKeepsTheEarlierChoiceWithoutItsGlow) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(play(plug(1, 3) + "click **.zm17_mc.r2"));
    EXPECT_FALSE(clip("zm17_mc.r2")->filters().empty());
    ASSERT_TRUE(play("click **.zm17_mc.r1"));
    EXPECT_EQ(level().circuit.selected, 2);
    EXPECT_TRUE(clip("zm17_mc.r2")->filters().empty());
    // The taken socket lies under its plug; a free one takes the wire.
    EXPECT_FALSE(play("click **.zm17_mc.h3"));
    EXPECT_EQ(frameOf("r2"), 1);
    EXPECT_EQ(level().circuit.selected, 2);
    ASSERT_TRUE(play("click **.zm17_mc.h4"));
    EXPECT_EQ(frameOf("r2"), 5);
    EXPECT_EQ(frameOf("h4"), 2);
}

TEST_F(Level4Circuit, AWrongSocketNeedsTheResetAndTheRightPairsOpenItAfter300Ms) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(play(plug(1, 3) + plug(4, 1)));
    EXPECT_EQ(frameOf("b1"), 1);
    ASSERT_TRUE(play("click **.zm17_mc.reset_btn"));
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(frameOf("r" + std::to_string(k)), 1) << k;
    ASSERT_TRUE(play(plug(4, 1) + plug(1, 2)));
    EXPECT_EQ(frameOf("b1"), 2) << "either order";
    ASSERT_TRUE(play(plug(6, 3) + plug(2, 4) + plug(3, 5) + plug(5, 6)));
    EXPECT_TRUE(flag("puzzlesolved13"));
    EXPECT_FALSE(clip("zm17_mc.r1")->buttonMode());
    ASSERT_TRUE(play("wait 250\nexpect frame **.zm17_mc 4\nwait 100"));
    EXPECT_GE(clip("zm17_mc")->currentFrame(), kCircuitOpenFrom);
    ASSERT_TRUE(play("wait 300"));
    EXPECT_TRUE(level().pickupArmed(clip("zm17_mc.oc")));
}

// ---- locks, sets and copies side by side ------------------------------------------------------------------

// Room 2 shows three locks and the cloth at once: each dial turns its own lock, each opened
// lock offers its own object.
TEST_F(Level4Test, TheLocksOfOneRoomEachOpenForThemselves) {
    ASSERT_TRUE(startAt("main2", {}, {"puzzlesolved9", "puzzlesolved20"}));
    for (const char* lock : {"zm8_mc", "zm13_mc", "zm16_mc"}) EXPECT_TRUE(level().lockArmed(clip(lock))) << lock;
    EXPECT_TRUE(level().hotspotArmed(clip("zm7_mc")));
    ASSERT_TRUE(play(lines::dials("zm13_mc", kLockZm13.answer) + "wait 400"));
    EXPECT_TRUE(flag("puzzlesolved10"));
    EXPECT_FALSE(flag("puzzlesolved7"));
    EXPECT_TRUE(level().lockArmed(clip("zm8_mc")));
    ASSERT_TRUE(play(lines::dials("zm8_mc", kLockZm8.answer) + "wait 400"));
    EXPECT_TRUE(flag("puzzlesolved7"));
    EXPECT_FALSE(flag("puzzlesolved11"));
    ASSERT_TRUE(play(lines::take("zm13_mc.oc") + lines::take("zm8_mc.oc") + "click **.zm7_mc\nwait 400\n" +
                     lines::take("zm7_mc.oc")));
    EXPECT_EQ(bar(), (std::vector<int>{scroll, box, knife}));
}

TEST_F(Level4Test, EachWheelHasItsOwnPlaceWhereverItIsDropped) {
    ASSERT_TRUE(startAt("zoom5", {wheel3, wheel1}));
    ASSERT_TRUE(play(lines::use(wheel3, "zm5_mc.n1") + "wait 200"));
    EXPECT_TRUE(flag("wheel_hit3"));
    EXPECT_EQ(clip("zm5_mc.n3")->currentFrame(), clip("zm5_mc.n3")->totalFrames());
    EXPECT_EQ(clip("zm5_mc.n1")->currentFrame(), 1);
    ASSERT_TRUE(play("click **.downbtn\nclick **.zoom5"));
    EXPECT_EQ(clip("zm5_mc.n3")->currentFrame(), clip("zm5_mc.n3")->totalFrames());
    EXPECT_EQ(bar(), (std::vector<int>{wheel1}));
}

TEST_F(Level4Test, TheStarSafeNeedsBothHalvesSeenBeforeItIsArmed) {
    ASSERT_TRUE(startAt("zoom22", {}, {"puzzlesolved15"}));
    ASSERT_TRUE(play(lines::dials("zm22_mc", kLockZm22.answer)));
    EXPECT_FALSE(flag("puzzlesolved16"));
    // The second half seen while the lock is armed counts from its next arming.
    ASSERT_TRUE(startAt("zoom22", {}, {"puzzlesolved15", "puzzlesolved24"}));
    EXPECT_TRUE(flag("puzzlesolved29"));
    ASSERT_TRUE(play(lines::dials("zm22_mc", kLockZm22.answer) + "wait 400"));
    EXPECT_TRUE(flag("puzzlesolved16"));
}

// After its first cut the knife is hidden while the cushion opens, then back in its slot,
// however often the cushion is shown again.
TEST_F(Level4Test, TheKnifeComesBackAfterItsFirstCut) {
    ASSERT_TRUE(startAt("zoom28", {knife, scroll, lever}, {"knife_taken1"}));
    ASSERT_TRUE(play("drag **.[strName=i5] **.zm28_mc"));
    EXPECT_FALSE(level().slot(1)->visible());
    ASSERT_TRUE(play("wait 400"));
    EXPECT_TRUE(level().slot(1)->visible());
    EXPECT_EQ(bar(), (std::vector<int>{knife, scroll, lever}));
    ASSERT_TRUE(play(lines::take("zm28_mc.oc") + "click **.downbtn\nclick **.zoom28\nclick **.downbtn\nclick **.zoom28"));
    EXPECT_EQ(bar(), (std::vector<int>{knife, scroll, lever, paper6}));
}

}  // namespace
}  // namespace l4test
