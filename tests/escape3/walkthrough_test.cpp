// Level 3 from its title to "cong" by what a player does.
#include "tests/escape3/walkthrough.h"

#include "engine/play_time.h"
#include "platform/runtime/text_field.h"

namespace l3test {
namespace {

TEST_F(Level3Test, PlaysFromTheTitleToTheEscape) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play(walkthrough::room1()));
    EXPECT_EQ(bar(), (std::vector<int>{}));
    ASSERT_TRUE(play(walkthrough::rooms2and3()));
    EXPECT_EQ(bar(), (std::vector<int>{}));  // the remote is spent, every frame and symbol used
    EXPECT_TRUE(flag("puzzlesolved27"));
    ASSERT_TRUE(play(walkthrough::rooms4and5()));
    EXPECT_EQ(bar(), (std::vector<int>{10, 11, 12, 9}));
    ASSERT_TRUE(play(walkthrough::ending()));
    // The closing takes under a second: the clock stops at this count or the next.
    std::int32_t played = level().timeCount;
    EXPECT_GT(played, 60);
    ASSERT_TRUE(play("click **.gameMc.zoom39\nwait 2000"));
    ASSERT_EQ(view(), "cong");
    EXPECT_FALSE(level().playTimerRunning());
    EXPECT_EQ(shell().selection->finishes, 1);
    std::string score = art().text("score")->text();
    EXPECT_TRUE(score == engine::scoreText(played) || score == engine::scoreText(played + 1)) << score;
    ASSERT_TRUE(
        play("expect file 917Vantor3.conf saved undefined\nexpect file 917Vantor3.conf puzzlesolved26 undefined"));
    ASSERT_TRUE(play("click **.playagnbtn\nexpect label **.gameMc start\nwait 400\nexpect hidden **.btnContinue"));
}

}  // namespace
}  // namespace l3test
