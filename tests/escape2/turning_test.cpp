// The turning puzzles in their close-ups: the disc (one turn at a time, a turn ends on its
// count, leaving the view ends it), the rings and the blocks.
#include "levels/escape2/tables.h"
#include "platform/runtime/runtime.h"
#include "tests/escape2/support.h"
#include "tests/escape2/walkthrough.h"

namespace l2test {
namespace {

using namespace levels::escape2;

// Every test begins in the disc's close-up and reads the disc from the running movie.
class DiscTest : public Level2Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test looks for the disc without
    // its view.
    void SetUp() override { ASSERT_TRUE(startAt("zoom26")); }
    // Looked up anew on each call, so it stays right after a test restarts the level or leaves the
    // view and comes back.
    rt::MovieClip& rot() { return *clip("puz26.rot"); }
    int litCells() {
        int n = 0;
        // A lit cell shows frame 2; each comparison adds 1 or 0 to the count.
        for (int k = 1; k <= kDiscCells; ++k) n += rot().clip("i" + std::to_string(k))->currentFrame() == 2;
        return n;
    }
    // Steps single frames past the driver, which lets a test stop exactly one frame short of a
    // turn's end.
    void frames(int n) {
        for (int i = 0; i < n; ++i) session->runtime().stepFrame();
    }
};

TEST_F(DiscTest, ATurnLastsItsFramesAndFlipsTheCellThatStopsUnderTheMarker) {
    struct Case {
        const char* button;
        int frames;
        double degrees;
    };
    for (auto c : {Case{"S2", kTurnFramesS2, -135}, Case{"S1", kTurnFramesS1, -90}}) {
        // Starting again sets the disc back, so the second case's angle is not added to the
        // first's.
        ASSERT_TRUE(startAt("zoom26"));
        ASSERT_TRUE(play(std::string("click **.puz26.") + c.button));
        // One frame before the end the turn still runs, fr has counted every frame so far and no
        // cell has flipped: the flip belongs to the last frame.
        frames(c.frames - 1);
        EXPECT_TRUE(level().discTurning()) << c.button;
        EXPECT_EQ(level().fr, c.frames - 1);
        EXPECT_EQ(litCells(), 0);
        frames(1);
        EXPECT_FALSE(level().discTurning()) << c.button;
        EXPECT_EQ(level().fr, 0);
        EXPECT_NEAR(rot().rotation(), c.degrees, 1e-9);
        EXPECT_EQ(litCells(), 1);
        // The frame listener lives only as long as the turn. One left behind could turn the disc
        // further, which the five extra frames would show.
        EXPECT_FALSE(art().hasEventListener(rt::events::EnterFrame));
        frames(5);
        EXPECT_NEAR(rot().rotation(), c.degrees, 1e-9) << "the disc stops";
    }
}

TEST_F(DiscTest, PressesDuringATurnAreNotASecondTurn) {
    ASSERT_TRUE(play("click **.puz26.S2"));
    frames(4);
    ASSERT_TRUE(play("click **.puz26.S2\nclick **.puz26.S1"));
    // Four frames have already gone by, so this is more than the first turn needs. Had a later
    // press counted, the angle would differ from -135 or a turn would still be running.
    frames(kTurnFramesS2);
    EXPECT_FALSE(level().discTurning());
    EXPECT_NEAR(rot().rotation(), -135, 1e-9);
    EXPECT_EQ(litCells(), 1);
}

TEST_F(DiscTest, LeavingTheViewEndsTheTurn) {
    ASSERT_TRUE(play("click **.puz26.S2"));
    frames(3);
    // Makes sure a turn really is under way; otherwise the checks after leaving would pass for
    // nothing.
    ASSERT_TRUE(art().hasEventListener(rt::events::EnterFrame));
    ASSERT_TRUE(play("click **.downbtn\nexpect label **.gameMc main3"));
    EXPECT_FALSE(level().discTurning());
    EXPECT_EQ(level().fr, 0);
    EXPECT_FALSE(art().hasEventListener(rt::events::EnterFrame));
    // The wait gives anything left of the turn time to act. Back in the view the disc is at 0 with
    // no cell lit, so a broken-off turn leaves no trace.
    ASSERT_TRUE(play("wait 1000\nclick **.zoom26"));
    EXPECT_EQ(rot().rotation(), 0);
    EXPECT_EQ(litCells(), 0);
}

TEST_F(DiscTest, EightTurnsOf135LightEveryCellAndOpenTheDisc) {
    std::string turns;
    // Each turn needs its wait, since a press during a turn is ignored. The stops are 135, 270,
    // 45, 180, 315, 90, 225 and 0 degrees: eight different places in three full circles.
    for (int i = 0; i < 8; ++i) turns += "click **.puz26.S2\nwait 600\n";
    ASSERT_TRUE(play(turns + "wait 300"));
    EXPECT_TRUE(flag("puzzlesolved40"));
    EXPECT_EQ(clip("puz26")->currentFrame(), clip("puz26")->totalFrames());
    ASSERT_TRUE(play(lines::take("puz26.battery2")));
    EXPECT_EQ(bar(), (std::vector<int>{19}));
}

// ---- the rings -------------------------------------------------------------------------------

TEST_F(Level2Test, TheRingsOpenAfterTheGoalOnlyWithTheirClue) {
    // The flag stands for the clue; the next test makes the same presses without it and the rings
    // stay shut.
    ASSERT_TRUE(startAt("zoom21", {}, {"puzzlesolved20"}));
    // This reading is dropped so that the next one covers only the presses.
    soundsPlayed();
    ASSERT_TRUE(play(lines::presses("puz21", walkthrough::kRingPresses)));
    EXPECT_TRUE(flag("puzzlesolved38"));
    EXPECT_FALSE(clip("puz21.n1")->buttonMode());
    // The flag is set and the buttons are disarmed at once, but the clip opens only after a delay.
    EXPECT_EQ(clip("puz21")->currentFrame(), 1);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{});  // ring presses are silent
    ASSERT_TRUE(play("wait 400"));
    EXPECT_EQ(clip("puz21")->currentFrame(), clip("puz21")->totalFrames());
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"Esc_slide"});
}

TEST_F(Level2Test, TheRingGoalWithoutTheClueDisarmsAndStartsAgainNextVisit) {
    ASSERT_TRUE(startAt("zoom21"));
    ASSERT_TRUE(play(lines::presses("puz21", walkthrough::kRingPresses) + "wait 400"));
    EXPECT_FALSE(flag("puzzlesolved38"));
    EXPECT_EQ(clip("puz21")->currentFrame(), 1);
    EXPECT_FALSE(clip("puz21.n2")->buttonMode());
    // The visit to zoom20 supplies the clue, and coming back lays the rings out from their start
    // again.
    ASSERT_TRUE(play("click **.downbtn\nclick **.zoom20\nclick **.downbtn\nclick **.zoom21"));
    EXPECT_EQ(clip("puz21.i3")->currentFrame(), kRingStart[3]);
    ASSERT_TRUE(play(lines::presses("puz21", walkthrough::kRingPresses) + "wait 400"));
    EXPECT_TRUE(flag("puzzlesolved38"));
}

// The delayed opening acts only on the clip of the shown view and is dropped with it.
TEST_F(Level2Test, LeavingBeforeTheRingsOpenDropsTheDelayedPlay) {
    ASSERT_TRUE(startAt("zoom21", {}, {"puzzlesolved20"}));
    ASSERT_TRUE(play(lines::presses("puz21", walkthrough::kRingPresses)));
    // Shows that the opening really was waiting, so the 0 below means it was dropped and not that
    // it never existed.
    EXPECT_EQ(level().pendingSteps(), 1u);
    ASSERT_TRUE(play("click **.downbtn\nwait 500\nexpect label **.gameMc main2"));
    EXPECT_EQ(level().pendingSteps(), 0u);
    EXPECT_TRUE(level().inputOn());
    EXPECT_EQ(clip("puz21")->currentFrame(), clip("puz21")->totalFrames());  // the room shows it open
}

// ---- the blocks ------------------------------------------------------------------------------

TEST_F(Level2Test, TheBlocksStartLaidOutAndOpenWhenEverySumIs34) {
    ASSERT_TRUE(startAt("zoom32"));
    for (int k = 1; k <= kBlockCells; ++k)
        EXPECT_EQ(clip("puz32.i" + std::to_string(k))->currentFrame(), kBlockStart[static_cast<std::size_t>(k)]);
    soundsPlayed();
    auto presses = walkthrough::kBlockPresses;
    // Holding back the twelfth press shows that the flag comes with the last one and not earlier.
    presses.pop_back();
    ASSERT_TRUE(play(lines::presses("puz32", presses)));
    EXPECT_FALSE(flag("puzzlesolved25"));
    ASSERT_TRUE(play(lines::presses("puz32", {walkthrough::kBlockPresses.back()})));
    EXPECT_TRUE(flag("puzzlesolved25"));
    EXPECT_FALSE(clip("puz32.n1")->buttonMode());
    // One click for each press, the solving one included, and no sound of the opening yet.
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>(walkthrough::kBlockPresses.size(), "Esc_click"));
    ASSERT_TRUE(play("wait 500"));
    EXPECT_EQ(clip("puz32")->currentFrame(), clip("puz32")->totalFrames());
    EXPECT_TRUE(level().pickupArmed(clip("puz32.clue2")));
}

}  // namespace
}  // namespace l2test
