// Level 4 from its title to "cong" by what a player does.
#include "tests/escape4/walkthrough.h"

#include "engine/play_time.h"
#include "platform/runtime/text_field.h"

namespace l4test {
namespace {

TEST_F(Level4Test, PlaysFromTheTitleToTheEscape) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play(walkthrough::room1()));
    // The wheels and the key are used; the egg left once its wheel was taken.
    EXPECT_EQ(bar(), (std::vector<int>{}));
    ASSERT_TRUE(play(walkthrough::room2()));
    // Papers, box and sponge spent, the knife gone after its second cut.
    EXPECT_EQ(bar(), (std::vector<int>{10, 17}));
    ASSERT_TRUE(play(walkthrough::room3()));
    EXPECT_EQ(bar(), (std::vector<int>{17}));
    ASSERT_TRUE(play(walkthrough::room4()));
    EXPECT_EQ(bar(), (std::vector<int>{20}));
    std::int32_t played = level().timeCount;
    EXPECT_GT(played, 60);
    ASSERT_TRUE(play(walkthrough::wayOut()));
    ASSERT_EQ(view(), "cong");
    EXPECT_EQ(shell().selection->finishes, 1);
    // The clock may tick once more while the door opens.
    std::string score = art().text("score")->text();
    EXPECT_TRUE(score == engine::scoreText(played) || score == engine::scoreText(played + 1)) << score;
    ASSERT_TRUE(
        play("expect file 917Vantor4.conf saved undefined\nexpect file 917Vantor4.conf puzzlesolved8 undefined"));
    ASSERT_TRUE(play("click **.playagnbtn\nexpect label **.gameMc start\nwait 400\nexpect hidden **.btnContinue"));
}

}  // namespace
}  // namespace l4test
