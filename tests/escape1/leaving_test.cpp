// The seven-tile swap left while its last move runs: the move is still made on the board of
// its layout and tested, whatever view shows, and Home keeps the solve.
#include "tests/escape1/support.h"
#include "tests/escape1/walkthrough.h"

namespace level1test {
namespace {

enum class Leave { Back, Home };

struct LeaveCase {
    const char* name;
    Leave leave;
    int afterMoveMs;  // the tiles cross in 500 ms and pause 500 ms; the test comes 100 ms later
};

class SwapLeftDuringItsLastMove : public Level1, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(SwapLeftDuringItsLastMove, StaysSolved) {
    const LeaveCase& c = GetParam();
    ASSERT_TRUE(resumeAt("zoom3", {}));
    const auto& order = walkthrough::swapOrder();
    std::string s;
    for (std::size_t i = 0; i + 1 < order.size(); ++i) s += walkthrough::move("mc3", "M", order[i], 7);
    s += "click L.mc3.M" + std::to_string(order.back()) + "\nclick L.mc3.M7\nwait " + std::to_string(c.afterMoveMs);
    ASSERT_TRUE(play(s));
    ASSERT_FALSE(flag("puzzlesolved3")) << "the test has not come yet";
    if (c.leave == Leave::Back) {
        ASSERT_TRUE(play("click L.downbtn\nexpect label L main1\nwait 1500"));
        EXPECT_TRUE(flag("puzzlesolved3"));
        EXPECT_TRUE(level()->inputOn());
        return;
    }
    ASSERT_TRUE(play("click L.Home_btn"));
    auto file = levelFile();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->value("puzzlesolved3").asBool(false));
}

const LeaveCase kLeaving[] = {
    {"BackAt100", Leave::Back, 100},
    {"BackAt700", Leave::Back, 700},
    {"BackAt1050", Leave::Back, 1050},
    {"HomeAt100", Leave::Home, 100},
    {"HomeAt700", Leave::Home, 700},
};

INSTANTIATE_TEST_SUITE_P(Moments, SwapLeftDuringItsLastMove, ::testing::ValuesIn(kLeaving),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace level1test
