// The colour memory won and left at once: the win test still comes, and Home keeps the solve.
#include "levels/escape8/tables.h"
#include "tests/escape8/support.h"

namespace l8test {
namespace {

using namespace levels::escape8;

TEST_F(Level8Test, TheMemoryWonAndLeftByHomeStaysSolved) {
    ASSERT_TRUE(startAt("zoom14"));
    ASSERT_TRUE(play("wait 12400"));
    ASSERT_TRUE(level().memoryAnswering());
    std::string taps;
    for (int k = 1; k <= kMemoryCells; ++k)
        if (level().shownColours()[static_cast<std::size_t>(k)] == level().selectedColorFrame)
            taps += "click **.zm14_mc.i" + std::to_string(k) + "\n";
    ASSERT_TRUE(play(taps + "click **.Home_btn"));
    auto file = readLevelFile();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->value("puzzlesolved9").asBool(false));
}

}  // namespace
}  // namespace l8test
