// The sixteen-button pad, the progressive dials, the dial locks armed side by side in one
// room, and the exit lock's wires and clue.
#include "levels/escape2/tables.h"
#include "tests/escape2/support.h"

namespace l2test {
namespace {

using namespace levels::escape2;

// A tap that reaches a clip directly (room copies sit under their close-ups' hotspots).
void tap(rt::DisplayObject* o) {
    // A failed ASSERT returns from this helper alone; the calling test carries on.
    ASSERT_NE(o, nullptr);
    rt::MouseEvent e(rt::events::Click, true);
    o->dispatchEvent(e);
}

// ---- the pad -----------------------------------------------------------------------------------

TEST_F(Level2Test, APadPressOutOfOrderClearsItAndTheRightOrderSolvesIt) {
    // puzzlesolved6 stands for the clue having been seen; the next test leaves it out and the same
    // order does not solve the pad.
    ASSERT_TRUE(startAt("zoom15", {}, {"puzzlesolved6"}));
    ASSERT_TRUE(play(lines::presses("puz15", {1, 7, 9}, "N")));
    // Each press appends the button's name, and the string must remain a beginning of the full
    // answer.
    EXPECT_EQ(level().st15, "N1N7N9");
    EXPECT_EQ(clip("puz15.N7")->currentFrame(), 2);
    ASSERT_TRUE(play(lines::presses("puz15", {4}, "N")));
    // After 1, 7, 9 the answer goes on with 14, so 4 clears everything. The wrong press is not
    // kept as a new start either: the string is empty, not "N4".
    EXPECT_EQ(level().st15, "");
    for (int k = 1; k <= kPadButtons; ++k) EXPECT_EQ(clip("puz15.N" + std::to_string(k))->currentFrame(), 1) << k;
    EXPECT_TRUE(clip("puz15.N1")->buttonMode());

    // The order has to be entered again from its first button; six right presses out of seven are
    // not enough.
    ASSERT_TRUE(play(lines::presses("puz15", {1, 7, 9, 14, 11, 12}, "N")));
    EXPECT_FALSE(flag("puzzlesolved37"));
    ASSERT_TRUE(play(lines::presses("puz15", {16}, "N")));
    EXPECT_TRUE(flag("puzzlesolved37"));
    // Once solved, the buttons stop taking presses, even before the clip has opened.
    EXPECT_FALSE(clip("puz15.N1")->buttonMode());
    ASSERT_TRUE(play("wait 300"));
    EXPECT_EQ(clip("puz15")->currentFrame(), clip("puz15")->totalFrames());
}

TEST_F(Level2Test, ThePadWithoutItsClueWaitsAndTheNextPressStartsOver) {
    ASSERT_TRUE(startAt("zoom15"));
    ASSERT_TRUE(play(lines::presses("puz15", {1, 7, 9, 14, 11, 12, 16}, "N")));
    EXPECT_FALSE(flag("puzzlesolved37"));
    // The complete answer stays in the string when the clue is missing.
    EXPECT_EQ(level().st15, std::string(kPadAnswer));
    // Nothing can follow the complete answer, so an eighth press clears it although button 1 is
    // the right first one. That press is used up by the clearing: N1 goes back to frame 1 and the
    // player starts with the next press.
    ASSERT_TRUE(play(lines::presses("puz15", {1}, "N")));
    EXPECT_EQ(level().st15, "");
    EXPECT_EQ(clip("puz15.N1")->currentFrame(), 1);
}

// ---- the progressive dials -------------------------------------------------------------------

TEST_F(Level2Test, ProgressiveDialsSetBeforeTheFirstTestPassAllThreeAtOnce) {
    ASSERT_TRUE(startAt("zoom29"));
    ASSERT_TRUE(play("click **.puz29.n1"));  // not armed before a dial turns
    EXPECT_EQ(clip("puz29.n1")->currentFrame(), 1);
    // The dials start on face 1, so five, two and five presses bring them to 6, 3 and 6. One press
    // of n1 then tests dial after dial and passes all three, leaving n1 on 1 + 3 = 4.
    ASSERT_TRUE(play(lines::presses("puz29", {1, 1, 1, 1, 1, 2, 2, 3, 3, 3, 3, 3}, "i") + "click **.puz29.n1"));
    EXPECT_EQ(clip("puz29.n1")->currentFrame(), 4);
    EXPECT_TRUE(flag("puzzlesolved39"));
    EXPECT_TRUE(flag("puzzlesolved41"));
    EXPECT_TRUE(flag("puzzlesolved36"));
    EXPECT_EQ(level().pendingSteps(), 1u);  // the door is scheduled once, however many tests pass
    // Another press while the door is waiting must not schedule it a second time.
    ASSERT_TRUE(play("click **.puz29.n1"));
    EXPECT_EQ(level().pendingSteps(), 1u);
    // The door is still shut after 400 ms and open after 600 ms.
    ASSERT_TRUE(play("wait 400"));
    EXPECT_EQ(clip("puz29")->currentFrame(), 1);
    ASSERT_TRUE(play("wait 200\nexpect frame **.puz29 2\nclick **.puz29.main4\nexpect label **.gameMc main4"));
}

TEST_F(Level2Test, ProgressiveDialsLockOnlyFromTheFirst) {
    ASSERT_TRUE(startAt("zoom29"));
    // Dial 2 already shows its right face, 3, but dial 1 still shows 1, so the test stops there
    // and nothing locks.
    ASSERT_TRUE(play(lines::presses("puz29", {2, 2}, "i") + "click **.puz29.n1"));
    EXPECT_EQ(clip("puz29.n1")->currentFrame(), 1);
    EXPECT_EQ(clip("puz29.i2")->currentFrame(), 3);
    EXPECT_FALSE(flag("puzzlesolved41"));
    // The first locked: it keeps its face, and dial 2 locks next.
    ASSERT_TRUE(play(lines::presses("puz29", {1, 1, 1, 1, 1}, "i") + "click **.puz29.n1"));
    // One press locks both: dial 1 now shows 6, and dial 2 has kept its 3 since the failed test.
    // Two locked dials put n1 on 1 + 2 = 3.
    EXPECT_EQ(clip("puz29.n1")->currentFrame(), 3);
    EXPECT_TRUE(flag("puzzlesolved39"));
    ASSERT_TRUE(play("click **.puz29.i1"));
    // A locked dial ignores the press; a free one would have gone on from 6 to 1.
    EXPECT_EQ(clip("puz29.i1")->currentFrame(), 6);
    EXPECT_FALSE(flag("puzzlesolved36"));
    // A dial runs through its six faces and back.
    ASSERT_TRUE(play(lines::presses("puz29", {3, 3, 3, 3, 3, 3}, "i")));
    EXPECT_EQ(clip("puz29.i3")->currentFrame(), 1);
}

// ---- locks side by side ------------------------------------------------------------------------

// Every lock in a room keeps its own dials and answer: turning one tests only that one.
TEST_F(Level2Test, EachLockInARoomTestsItsOwnDials) {
    ASSERT_TRUE(startAt("main2", {}, {"puzzlesolved37", "piece_hit", "puzzlesolved27"}));
    ASSERT_TRUE(level().lockArmed(clip("puz16")));
    ASSERT_TRUE(level().lockArmed(clip("puz18")));
    ASSERT_TRUE(level().lockArmed(clip("puz22")));
    // A dial starts on 1 and moves one face per tap, so an answer of a takes a - 1 taps and an
    // answer of 1 takes none. No button confirms: the turn that completes the answer solves the
    // lock.
    for (std::size_t k = 0; k < kAnswer16.size(); ++k)
        for (int t = 1; t < kAnswer16[k]; ++t) tap(clip("puz16.q" + std::to_string(k + 1)));
    EXPECT_TRUE(flag("puzzlesolved7"));
    // The other two locks must remain unsolved and armed; a handler working with another lock's
    // row would show up here.
    EXPECT_FALSE(flag("puzzlesolved10"));
    EXPECT_FALSE(flag("puzzlesolved21"));
    EXPECT_TRUE(level().lockArmed(clip("puz18")));
    EXPECT_TRUE(level().lockArmed(clip("puz22")));
}

TEST_F(Level2Test, EachClickToOpenClipInARoomOpensItself) {
    ASSERT_TRUE(startAt("main3"));
    ASSERT_TRUE(level().hotspotArmed(clip("puz24")));
    ASSERT_TRUE(level().hotspotArmed(clip("puz27")));
    // The tap goes to the clip itself, because a click by position could land on the hotspot above
    // it.
    tap(clip("puz24"));
    // The flag is set as the tap is handled, while the clip still has to play to its last frame
    // and offer its key there.
    EXPECT_TRUE(flag("puzzlesolved22"));
    EXPECT_FALSE(flag("puzzlesolved23"));
    EXPECT_TRUE(level().hotspotArmed(clip("puz27")));
    ASSERT_TRUE(play("wait 400"));
    EXPECT_EQ(clip("puz24")->currentFrame(), clip("puz24")->totalFrames());
    EXPECT_EQ(clip("puz27")->currentFrame(), 1);
    EXPECT_TRUE(level().pickupArmed(clip("puz24.key2")));
}

TEST_F(Level2Test, ALockWaitsForItsClueAndStartsAgainOnTheNextVisit) {
    ASSERT_TRUE(startAt("zoom12"));
    // Without the clue the right dials change nothing, and the lock stays armed.
    ASSERT_TRUE(play(lines::dials("puz12", kAnswer12)));
    EXPECT_FALSE(flag("puzzlesolved4"));
    EXPECT_TRUE(level().lockArmed(clip("puz12")));
    // Visiting zoom11 sets the clue flag. Coming back finds the dials on 1 again, so the answer
    // has to be entered anew; the answer left standing earlier does not open the lock by itself.
    ASSERT_TRUE(
        play("click **.downbtn\nclick **.zoom11\nclick **.downbtn\nclick **.zoom12\nexpect frame **.puz12.q1 1"));
    ASSERT_TRUE(play(lines::dials("puz12", kAnswer12) + "wait 400"));
    EXPECT_TRUE(flag("puzzlesolved4"));
    EXPECT_TRUE(level().pickupArmed(clip("puz12.skull3")));
}

// ---- the exit lock -----------------------------------------------------------------------------

TEST_F(Level2Test, TheExitLockKeepsItsWiresAndStaysShutUntilTheSwitchIsThrown) {
    ASSERT_TRUE(startAt("zoom35", {}, {"puzzlesolved29"}));
    ASSERT_TRUE(play("expect visible **.pop\nexpect visible **.puz35.wire1\nexpect visible **.puz35.wire2"));
    // The book's clue alone is not enough: without puzzlesolved26, the flag of the thrown switch,
    // even the right answer leaves the lock on frame 1.
    ASSERT_TRUE(play(lines::dials("puz35", kAnswer35) + "wait 400"));
    EXPECT_FALSE(flag("puzzlesolved24"));
    EXPECT_EQ(clip("puz35")->currentFrame(), 1);

    // With the switch thrown the wires and pop are hidden, and the same answer now solves the
    // lock.
    ASSERT_TRUE(startAt("zoom35", {}, {"puzzlesolved26", "puzzlesolved29", "puzzlesolved43"}));
    ASSERT_TRUE(play("expect hidden **.pop\nexpect hidden **.puz35.wire1\nexpect hidden **.puz35.wire2"));
    ASSERT_TRUE(play(lines::dials("puz35", kAnswer35)));
    EXPECT_TRUE(flag("puzzlesolved24"));
}

TEST_F(Level2Test, TheExitClueNeedsTheBookAndTheSwitchInEitherOrder) {
    // The switch first, then the book.
    ASSERT_TRUE(startAt("zoom32", {25}, {"puzzlesolved25", "clue2"}));
    ASSERT_TRUE(play("click **.puz32.hand1"));
    EXPECT_TRUE(flag("puzzlesolved26"));
    // puzzlesolved43 needs both halves; the switch has just supplied one and the book is still
    // unread.
    EXPECT_FALSE(flag("puzzlesolved43"));
    ASSERT_TRUE(play("click **.[strName=i25]\nexpect label **.gameMc iner4\nclick **.book\nwait 400"));
    EXPECT_TRUE(flag("puzzlesolved29"));
    EXPECT_TRUE(flag("puzzlesolved43"));
    // The book first, then the switch.
    ASSERT_TRUE(startAt("zoom32", {25}, {"puzzlesolved25", "clue2", "puzzlesolved29"}));
    // The reverse order begins with the book's flag loaded, which does not by itself set the joint
    // one.
    EXPECT_FALSE(flag("puzzlesolved43"));
    ASSERT_TRUE(play("click **.puz32.hand1"));
    EXPECT_TRUE(flag("puzzlesolved43"));
}

}  // namespace
}  // namespace l2test
