// Level 14 left while a step waits: the peg board's last jump and its win test, the carry to
// zoom11 after zoom15's right button. Also how a jump looks (the picked peg crosses over the
// one it jumps) and zoom12's chest as the room left it.
#include "tests/escape14/support.h"

namespace l14test {
namespace {

using namespace lines;

const std::pair<int, int> kJumps[] = {{6, 4},  {3, 5},  {11, 3},  {9, 7},   {2, 9},  {3, 11}, {10, 8},
                                      {12, 4}, {1, 8},  {14, 12}, {11, 13}, {16, 9}, {8, 10}};

enum class Leave { Back, Home, HomeThenNextProcess };

struct LeaveCase {
    const char* name;
    Leave leave;
    int afterJumpMs;  // the jump lands after 500 ms, the win test comes 100 ms later
};

class PegBoardLeftAfterTheLastJump : public Level14Test, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(PegBoardLeftAfterTheLastJump, StaysSolved) {
    const LeaveCase& c = GetParam();
    ASSERT_TRUE(startAt("zoom21"));
    std::string jumps;
    for (std::size_t i = 0; i + 1 < std::size(kJumps); ++i) jumps += peg(kJumps[i].first, kJumps[i].second);
    auto [from, to] = kJumps[std::size(kJumps) - 1];
    ASSERT_TRUE(play(jumps + "click **.puz10.i" + std::to_string(from) + "\nclick **.puz10.i" + std::to_string(to) +
                     "\nwait " + std::to_string(c.afterJumpMs)));
    ASSERT_FALSE(flag("puzzlesolved20")) << "the win test has not come yet";
    if (c.leave == Leave::Back) {
        ASSERT_TRUE(play("click **.downbtn\nexpect label **.gameMc main5\nwait 1000"));
        EXPECT_TRUE(flag("puzzlesolved20"));
        EXPECT_EQ(view(), "main5") << "the move to zoom22 shows only from the board";
        EXPECT_TRUE(level().inputOn());
        return;
    }
    ASSERT_TRUE(play("click **.Home_btn"));
    auto file = readLevelFile();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->value("puzzlesolved20").asBool(false));
    if (c.leave == Leave::HomeThenNextProcess) {
        restart();
        ASSERT_TRUE(continueGame());
        EXPECT_TRUE(flag("puzzlesolved20"));
    }
}

const LeaveCase kLeaving[] = {
    {"BackAt0", Leave::Back, 0},     {"BackAt300", Leave::Back, 300}, {"BackAt550", Leave::Back, 550},
    {"HomeAt0", Leave::Home, 0},     {"HomeAt300", Leave::Home, 300}, {"HomeAt550", Leave::Home, 550},
    {"HomeThenNextProcessAt300", Leave::HomeThenNextProcess, 300},
};

INSTANTIATE_TEST_SUITE_P(Moments, PegBoardLeftAfterTheLastJump, ::testing::ValuesIn(kLeaving),
                         [](const auto& info) { return std::string(info.param.name); });

// The picked peg is raised when picked, so it slides over the peg it jumps, whatever their order
// in the board (cell 3 jumps cell 4, which the art draws above it).
TEST_F(Level14Test, AJumpingPegCrossesOverThePegItJumps) {
    ASSERT_TRUE(startAt("zoom21"));
    auto& board = *clip("puz10");
    ASSERT_LT(board.childIndex(clip("puz10.i3")), board.childIndex(clip("puz10.i4")));
    ASSERT_TRUE(play(peg(6, 4) + "click **.puz10.i3\nclick **.puz10.i5\nwait 250"));
    EXPECT_GT(board.childIndex(clip("puz10.i3")), board.childIndex(clip("puz10.i4")));
    ASSERT_TRUE(play("wait 500\nexpect frame **.puz10.i4 2\nexpect frame **.puz10.i5 1\nexpect frame **.puz10.i3 2"));
}

// zoom15's right button carries the player to zoom11 300 ms later, from wherever he went.
TEST_F(Level14Test, TheRightButtonsCarryComesAfterTheCloseUpWasLeft) {
    ASSERT_TRUE(startAt("zoom15", {}, {"puzzlesolved2"}));
    ASSERT_TRUE(play("click **.m3zm15.a1\nwait 100\nclick **.downbtn\nexpect label **.gameMc main3\nwait 300\n"
                     "expect label **.gameMc zoom11"));
    EXPECT_TRUE(flag("puzzlesolved3"));
    // Left by Home before it, the game resumes where the carry leads.
    ASSERT_TRUE(startAt("zoom15", {}, {"puzzlesolved2"}));
    ASSERT_TRUE(play("click **.m3zm15.a1\nwait 100\nclick **.Home_btn"));
    auto file = readLevelFile();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->value("labelname").asString(), "zoom11");
    EXPECT_TRUE(file->value("puzzlesolved3").asBool(false));
}

// zoom12 shows the chest as the room does: shut until the three pieces are in, then open, with
// its inside lit once zoom15's clip was opened.
TEST_F(Level14Test, Zoom12ShowsTheChestAsTheRoomLeftIt) {
    struct Case {
        std::vector<std::string> flags;
        bool open, lit;
    };
    const Case cases[] = {
        {{}, false, false},
        {{"i2_hit", "i3_hit"}, false, false},
        {{"i2_hit", "i3_hit", "i4_hit"}, true, false},
        {{"i2_hit", "i3_hit", "i4_hit", "puzzlesolved2"}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags.size());
        ASSERT_TRUE(startAt("zoom12", {}, c.flags));
        auto* chest = clip("m3zm12");
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(chest->currentFrame(), c.open ? chest->totalFrames() : 1);
        auto* inside = chest->clip("a1");
        EXPECT_EQ(inside != nullptr, c.open);
        if (inside) {
            EXPECT_EQ(inside->currentFrame(), c.lit ? inside->totalFrames() : 1);
        }
    }
}

}  // namespace
}  // namespace l14test
