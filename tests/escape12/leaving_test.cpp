// zoom10's slide: how a move looks on its way (the piece crosses, settles where it arrived,
// then both cells stand at home with their new frames), and its last move left before the
// goal test: the solve still comes, whatever view shows, and Home keeps it.
#include <cmath>

#include "levels/escape12/rules.h"
#include "levels/escape12/tables.h"
#include "tests/escape12/solver.h"
#include "tests/escape12/support.h"

namespace l12test {
namespace {

using namespace levels::escape12;
using namespace lines;

const std::vector<std::string> kBalls = {"i4_hit", "i5_hit", "i6_hit"};

// The moves of the way out without the wait after the last one.
std::string movesUpToTheLast() {
    std::string moves = slideMoves();
    return moves.substr(0, moves.rfind("wait "));
}

TEST_F(Level12Test, ASlidingPieceSettlesWhereItArrivedBeforeTheCellsTradeFrames) {
    ASSERT_TRUE(startAt("zoom10", {}, kBalls));
    auto* piece = clip("m1zm10.b3");
    auto* cell = clip("m1zm10.b1");
    const rt::Point home{piece->x(), piece->y()}, there{cell->x(), cell->y()};
    auto distance = [](rt::Point a, rt::Point b) { return std::hypot(a.x - b.x, a.y - b.y); };
    ASSERT_GT(distance(home, there), 10);
    const int pieceFrame = piece->currentFrame();
    struct Moment {
        int atMs;
        double pieceAt;   // 0: its home, 1: the cell's place
        bool newFrames;   // the two cells show the move made
        bool input;
    };
    const Moment moments[] = {
        {250, -1, false, false}, {600, 1, false, false}, {900, 1, false, false}, {1200, 0, true, true},
    };
    ASSERT_TRUE(play("click **.m1zm10.b3\nclick **.m1zm10.b1"));
    int now = 0;
    for (const auto& m : moments) {
        SCOPED_TRACE(m.atMs);
        ASSERT_TRUE(play("wait " + std::to_string(m.atMs - now)));
        now = m.atMs;
        const rt::Point at{piece->x(), piece->y()};
        if (m.pieceAt < 0) {
            EXPECT_GT(distance(at, home), 1) << "on its way";
            EXPECT_GT(distance(at, there), 1) << "on its way";
        } else {
            EXPECT_LT(distance(at, m.pieceAt == 1 ? there : home), 0.01);
        }
        EXPECT_EQ(piece->currentFrame(), m.newFrames ? kSlideEmpty : pieceFrame);
        EXPECT_EQ(cell->currentFrame(), m.newFrames ? pieceFrame : kSlideEmpty);
        EXPECT_EQ(level().inputOn(), m.input);
    }
}

enum class Leave { Back, Home, HomeThenNextProcess };

struct LeaveCase {
    const char* name;
    Leave leave;
    int afterMoveMs;  // input is back 1 s after the move; the test comes 100 ms later
};

class SlideLeftAfterTheLastMove : public Level12Test, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(SlideLeftAfterTheLastMove, StaysSolved) {
    const LeaveCase& c = GetParam();
    ASSERT_TRUE(startAt("zoom10", {}, kBalls));
    ASSERT_TRUE(play(movesUpToTheLast() + "wait " + std::to_string(c.afterMoveMs)));
    ASSERT_FALSE(flag("puzzlesolved17")) << "the test has not come yet";
    if (c.leave == Leave::Back) {
        ASSERT_TRUE(play("click **.downbtn\nexpect label **.gameMc zoom9\nwait 1500"));
        EXPECT_TRUE(flag("puzzlesolved17"));
        EXPECT_TRUE(level().inputOn());
        ASSERT_TRUE(play(enter("zoom10")));
        EXPECT_EQ(clip("m1zm10")->currentFrame(), clip("m1zm10")->totalFrames()) << "the next visit shows it solved";
        return;
    }
    ASSERT_TRUE(play("click **.Home_btn"));
    auto file = readLevelFile();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->value("puzzlesolved17").asBool(false));
    if (c.leave == Leave::HomeThenNextProcess) {
        restart();
        ASSERT_TRUE(continueGame());
        EXPECT_TRUE(flag("puzzlesolved17"));
        EXPECT_EQ(clip("m1zm10")->currentFrame(), clip("m1zm10")->totalFrames());
    }
}

// Input comes back on the first frame after the settling ends, so the moments lie in the last
// few tens of milliseconds before the test.
const LeaveCase kLeaving[] = {
    {"BackAt1075", Leave::Back, 1075},
    {"BackAt1095", Leave::Back, 1095},
    {"HomeAt1075", Leave::Home, 1075},
    {"HomeAt1095", Leave::Home, 1095},
    {"HomeThenNextProcessAt1085", Leave::HomeThenNextProcess, 1085},
};

INSTANTIATE_TEST_SUITE_P(Moments, SlideLeftAfterTheLastMove, ::testing::ValuesIn(kLeaving),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace l12test
