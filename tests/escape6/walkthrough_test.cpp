// Level 6 from its title to "cong" by what a player does: every object, every puzzle (the
// optional 4x4 board too), the twenty coins handed over as one stack, the score and the
// emptied level file.
#include "tests/escape6/walkthrough.h"

#include "engine/play_time.h"
#include "platform/runtime/text_field.h"

namespace l6test {
namespace {

TEST_F(Level6Test, PlaysFromTheTitleToTheEscape) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play(walkthrough::firstRound()));
    EXPECT_EQ(level().coincount(), 17);
    EXPECT_EQ(bar(), (std::vector<int>{1, 5, 6, 13, 12}));
    EXPECT_EQ(slotText(1), "17");
    ASSERT_TRUE(play(walkthrough::secondRound()));
    EXPECT_EQ(level().coincount(), 19);
    ASSERT_TRUE(play(walkthrough::lastRound() + "wait 200"));
    std::int32_t played = level().timeCount;
    ASSERT_TRUE(play("wait 1500"));
    ASSERT_EQ(view(), "cong");
    EXPECT_EQ(shell().selection->finishes, 1);
    EXPECT_EQ(art().text("score")->text(), engine::scoreText(played));
    ASSERT_TRUE(play("expect file 917Vantor6.conf saved undefined\nexpect file 917Vantor6.conf coincount undefined"));
    ASSERT_TRUE(play("click **.playagnbtn\nexpect label **.gameMc start\nwait 400\nexpect hidden **.btnContinue"));
}

}  // namespace
}  // namespace l6test
