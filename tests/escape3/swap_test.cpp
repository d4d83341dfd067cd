// The seven-node swap in the level: refused and taken taps, taps during a move, the goal and
// the opening 200 ms later, and a new start on every visit.
#include "levels/escape3/rules.h"
#include "tests/escape3/support.h"

namespace l3test {
namespace {

using namespace levels::escape3;

std::vector<int> frames(rt::MovieClip& board) {
    std::vector<int> f;
    for (int k = 1; k <= kSwapNodes; ++k) f.push_back(board.clip("i" + std::to_string(k))->currentFrame());
    return f;
}

TEST_F(Level3Test, TheSwapTakesOnlyTapsNextToTheEmptyNode) {
    ASSERT_TRUE(startAt("zoom20"));
    auto& board = *clip("m3zm20");
    EXPECT_EQ(frames(board), (std::vector<int>{7, 6, 1, 4, 3, 2, 5}));
    ASSERT_TRUE(play("click **.m3zm20.i5\nwait 600"));
    EXPECT_EQ(frames(board), (std::vector<int>{7, 6, 1, 4, 3, 2, 5}));
    EXPECT_TRUE(board.clip("i5")->filters().empty());
    // A taken tap; a second tap during the slide is not taken.
    ASSERT_TRUE(play("click **.m3zm20.i2\nwait 100"));
    EXPECT_TRUE(level().swapMoving());
    EXPECT_FALSE(board.clip("i2")->filters().empty());
    EXPECT_FALSE(play("click **.m3zm20.i1")) << "the board takes no tap while a picture slides";
    ASSERT_TRUE(play("wait 600"));
    EXPECT_FALSE(level().swapMoving());
    EXPECT_EQ(frames(board), (std::vector<int>{7, 1, 6, 4, 3, 2, 5}));
    EXPECT_TRUE(board.clip("i2")->filters().empty());
    EXPECT_TRUE(level().inputOn());
    // Left unsolved, it starts over at the next visit.
    ASSERT_TRUE(play("click **.downbtn\nclick **.gameMc.zoom20"));
    EXPECT_EQ(frames(*clip("m3zm20")), (std::vector<int>{7, 6, 1, 4, 3, 2, 5}));
}

TEST_F(Level3Test, TheSwapsGoalOpensTheBoardAndOffersTheFrame) {
    ASSERT_TRUE(startAt("zoom20"));
    std::string taps;
    for (int node : shortestSwap(kSwapStart)) taps += "click **.m3zm20.i" + std::to_string(node) + "\nwait 600\n";
    ASSERT_TRUE(play(taps + "wait 50"));
    EXPECT_TRUE(flag("puzzlesolved24"));
    EXPECT_EQ(clip("m3zm20")->currentFrame(), 1) << "the board opens 200 ms after the test";
    ASSERT_TRUE(play("wait 400"));
    EXPECT_EQ(clip("m3zm20")->currentFrame(), clip("m3zm20")->totalFrames());
    EXPECT_TRUE(level().pickupArmed(clip("m3zm20.mc")));
    // Solved, room 3 shows the open board with the frame.
    ASSERT_TRUE(play("click **.downbtn\nexpect label **.gameMc main3"));
    EXPECT_EQ(clip("m3zm20")->currentFrame(), clip("m3zm20")->totalFrames());
    EXPECT_TRUE(level().pickupArmed(clip("m3zm20.mc")));
}

}  // namespace
}  // namespace l3test
