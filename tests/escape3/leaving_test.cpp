// The seven-node swap left right after its winning tap: the move and the goal test still
// come, whatever view shows and whenever the player leaves, and a game left by Home keeps
// the solve in its file.
#include "levels/escape3/rules.h"
#include "tests/escape3/support.h"

namespace l3test {
namespace {

using namespace levels::escape3;

enum class Leave { Back, Home, HomeThenNextProcess };

struct LeaveCase {
    const char* name;
    Leave leave;
    int afterTapMs;  // the slide takes 500 ms, the test comes 600 ms after it
};

class SwapLeftAfterTheWinningTap : public Level3Test, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(SwapLeftAfterTheWinningTap, StaysSolved) {
    const LeaveCase& c = GetParam();
    ASSERT_TRUE(startAt("zoom20"));
    auto moves = shortestSwap(kSwapStart);
    ASSERT_FALSE(moves.empty());
    std::string taps;
    for (std::size_t i = 0; i + 1 < moves.size(); ++i) taps += "click **.m3zm20.i" + std::to_string(moves[i]) + "\nwait 1200\n";
    ASSERT_TRUE(play(taps + "click **.m3zm20.i" + std::to_string(moves.back()) + "\nwait " +
                     std::to_string(c.afterTapMs)));
    ASSERT_FALSE(flag("puzzlesolved24")) << "the test has not come yet";
    if (c.leave == Leave::Back) {
        ASSERT_TRUE(play("click **.downbtn\nexpect label **.gameMc main3\nwait 1500"));
        EXPECT_TRUE(flag("puzzlesolved24"));
        EXPECT_TRUE(level().inputOn());
        ASSERT_TRUE(play("click **.gameMc.zoom20\nexpect label **.gameMc zoom20"));
        EXPECT_EQ(clip("m3zm20")->currentFrame(), clip("m3zm20")->totalFrames()) << "the next visit shows it open";
        return;
    }
    ASSERT_TRUE(play("click **.Home_btn"));
    auto file = readLevelFile();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->value("puzzlesolved24").asBool(false));
    if (c.leave == Leave::HomeThenNextProcess) {
        restart();
        ASSERT_TRUE(continueGame());
        EXPECT_TRUE(flag("puzzlesolved24"));
        EXPECT_EQ(clip("m3zm20")->currentFrame(), clip("m3zm20")->totalFrames());
    }
}

const LeaveCase kLeaving[] = {
    {"BackAt0", Leave::Back, 0},          {"BackAt50", Leave::Back, 50},
    {"BackAt450", Leave::Back, 450},      {"BackAt550", Leave::Back, 550},
    {"BackAt1050", Leave::Back, 1050},    {"HomeAt50", Leave::Home, 50},
    {"HomeAt550", Leave::Home, 550},      {"HomeAt1050", Leave::Home, 1050},
    {"HomeThenNextProcessAt50", Leave::HomeThenNextProcess, 50},
};

INSTANTIATE_TEST_SUITE_P(Moments, SwapLeftAfterTheWinningTap, ::testing::ValuesIn(kLeaving),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace l3test
