// The cards and the row swap left right after their last move: the judgement and the swap's
// end still come, whatever view shows, and Home keeps the solve.
#include "tests/escape11/support.h"

namespace l11test {
namespace {

using namespace lines;

enum class Leave { Back, Home };

struct LeaveCase {
    const char* name;
    const char* view;
    const char* solved;
    Leave leave;
    int afterMs;  // the cards are judged 1000 ms after the second; a swap ends 1100 ms after it
};

class GameLeftAfterItsLastMove : public Level11Test, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(GameLeftAfterItsLastMove, StaysSolved) {
    const LeaveCase& c = GetParam();
    ASSERT_TRUE(startAt(c.view));
    std::string moves = std::string(c.view) == "zoom16" ? pairs("mc16", {1, 2, 3, 4, 5, 6, 7, 8})
                                                        : swaps("mc26", rowSwapExchanges());
    moves = moves.substr(0, moves.rfind("wait "));
    ASSERT_TRUE(play(moves + "wait " + std::to_string(c.afterMs)));
    ASSERT_FALSE(flag(c.solved)) << "the test has not come yet";
    if (c.leave == Leave::Back) {
        ASSERT_TRUE(play("click **.downbtn\nwait 1500"));
        EXPECT_NE(view(), c.view);
        EXPECT_TRUE(flag(c.solved));
        // The room's copy of the board, armed on the way out, shows it solved.
        auto* copy = clip(std::string(c.view) == "zoom16" ? "mc16" : "mc26");
        if (copy) {
            EXPECT_EQ(copy->currentFrame(), copy->totalFrames());
        }
        EXPECT_TRUE(level().inputOn());
        return;
    }
    ASSERT_TRUE(play("click **.Home_btn"));
    auto file = readLevelFile();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->value(c.solved).asBool(false));
}

const LeaveCase kLeaving[] = {
    {"CardsBackAt0", "zoom16", "puzzlesolved16", Leave::Back, 0},
    {"CardsBackAt900", "zoom16", "puzzlesolved16", Leave::Back, 900},
    {"CardsHomeAt500", "zoom16", "puzzlesolved16", Leave::Home, 500},
    {"SwapBackAt0", "zoom26", "puzzlesolved26", Leave::Back, 0},
    {"SwapBackAt700", "zoom26", "puzzlesolved26", Leave::Back, 700},
    {"SwapBackAt1050", "zoom26", "puzzlesolved26", Leave::Back, 1050},
    {"SwapHomeAt700", "zoom26", "puzzlesolved26", Leave::Home, 700},
};

INSTANTIATE_TEST_SUITE_P(Moments, GameLeftAfterItsLastMove, ::testing::ValuesIn(kLeaving),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace l11test
