// The colour board left right after its last move: the move still ends on the board of its
// visit and the goal test still comes, whatever view shows, and Home keeps the solve.
#include "levels/escape9/tables.h"
#include "tests/escape9/support.h"

namespace l9test {
namespace {

using namespace levels::escape9;
using namespace lines;

enum class Leave { Back, Home };

struct LeaveCase {
    const char* name;
    Leave leave;
    int afterMoveMs;  // the cells glide 500 ms and hold 500 ms; the test comes 100 ms later
};

class ColourBoardLeftAfterTheLastMove : public Level9Test, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(ColourBoardLeftAfterTheLastMove, StaysSolved) {
    const LeaveCase& c = GetParam();
    std::vector<std::string> flags;
    for (int k = 1; k <= kButtonSlots; ++k) flags.push_back("button_hit" + std::to_string(k));
    flags.push_back("albtn_hit");
    ASSERT_TRUE(startAt("zoom19", {}, flags));
    std::string moves = colourMoves("puzz19", colourSolution());
    moves = moves.substr(0, moves.rfind("wait "));
    ASSERT_TRUE(play("expect frame **.puzz19 2\n" + moves + "wait " + std::to_string(c.afterMoveMs)));
    ASSERT_FALSE(flag(std::string(kColourSolved))) << "the test has not come yet";
    if (c.leave == Leave::Back) {
        ASSERT_TRUE(play("click **.downbtn\nwait 1500"));
        EXPECT_NE(view(), "zoom19");
        EXPECT_TRUE(flag(std::string(kColourSolved)));
        EXPECT_TRUE(level().inputOn());
        return;
    }
    ASSERT_TRUE(play("click **.Home_btn"));
    auto file = readLevelFile();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->value(std::string(kColourSolved)).asBool(false));
}

const LeaveCase kLeaving[] = {
    {"BackAt0", Leave::Back, 0},
    {"BackAt600", Leave::Back, 600},
    {"BackAt1050", Leave::Back, 1050},
    {"HomeAt600", Leave::Home, 600},
    {"HomeAt1050", Leave::Home, 1050},
};

INSTANTIATE_TEST_SUITE_P(Moments, ColourBoardLeftAfterTheLastMove, ::testing::ValuesIn(kLeaving),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace l9test
