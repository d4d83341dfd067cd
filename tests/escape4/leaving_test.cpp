// The ball board left right after its last move: the move still ends and the goal test still
// comes, whatever view shows and whenever the player leaves, and Home keeps the solve.
#include "tests/escape4/walkthrough.h"

namespace l4test {
namespace {

enum class Leave { Back, Home, HomeThenNextProcess };

struct LeaveCase {
    const char* name;
    Leave leave;
    int afterMoveMs;  // the cells slide 500 ms and settle 500 ms; the test comes 100 ms later
};

class BoardLeftAfterTheLastMove : public Level4Test, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(BoardLeftAfterTheLastMove, StaysSolved) {
    const LeaveCase& c = GetParam();
    ASSERT_TRUE(startAt("zoom10", {}, {"knob_hit1"}));
    std::string moves = walkthrough::board();
    const std::string lastWait = "wait 1200\n";
    ASSERT_EQ(moves.substr(moves.size() - lastWait.size()), lastWait) << "the way out ends with a ball move";
    moves.resize(moves.size() - lastWait.size());
    ASSERT_TRUE(play(moves + "wait " + std::to_string(c.afterMoveMs)));
    ASSERT_FALSE(flag("puzzlesolved8")) << "the test has not come yet";
    if (c.leave == Leave::Back) {
        ASSERT_TRUE(play("click **.downbtn\nexpect label **.gameMc main2\nwait 1500"));
        EXPECT_TRUE(flag("puzzlesolved8"));
        EXPECT_TRUE(level().inputOn());
        ASSERT_TRUE(play("click **.zm9_mc.zoom10\nexpect label **.gameMc zoom10"));
        EXPECT_EQ(clip("zm10_mc")->currentFrame(), clip("zm10_mc")->totalFrames()) << "the next visit shows it open";
        return;
    }
    ASSERT_TRUE(play("click **.Home_btn"));
    auto file = readLevelFile();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->value("puzzlesolved8").asBool(false));
    if (c.leave == Leave::HomeThenNextProcess) {
        restart();
        ASSERT_TRUE(continueGame());
        EXPECT_TRUE(flag("puzzlesolved8"));
    }
}

const LeaveCase kLeaving[] = {
    {"BackAt0", Leave::Back, 0},       {"BackAt300", Leave::Back, 300},
    {"BackAt700", Leave::Back, 700},   {"BackAt1050", Leave::Back, 1050},
    {"HomeAt300", Leave::Home, 300},   {"HomeAt1050", Leave::Home, 1050},
    {"HomeThenNextProcessAt700", Leave::HomeThenNextProcess, 700},
};

INSTANTIATE_TEST_SUITE_P(Moments, BoardLeftAfterTheLastMove, ::testing::ValuesIn(kLeaving),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace l4test
