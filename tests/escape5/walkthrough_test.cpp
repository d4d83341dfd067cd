// Level 5 from its title to "cong" by what a player does, and a save and resume with seven
// bugs stacked above another object.
#include "tests/escape5/walkthrough.h"

#include "engine/play_time.h"
#include "platform/runtime/text_field.h"

namespace l5test {
namespace {

TEST_F(Level5Test, PlaysFromTheTitleToTheEscape) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play(walkthrough::firstRooms()));
    EXPECT_EQ(level().spiderCount(), 14);
    EXPECT_EQ(bar(), (std::vector<int>{1, 2}));
    EXPECT_EQ(countShown(1), "14");
    ASSERT_TRUE(play(walkthrough::thirdRoom()));
    ASSERT_TRUE(play(walkthrough::toTheCups()));
    ASSERT_TRUE(play(walkthrough::cupsAndCollector()));
    ASSERT_TRUE(play(walkthrough::feedingAndLocks()));
    EXPECT_EQ(level().spiderCount(), levels::escape5::kBugs);
    EXPECT_EQ(bar(), (std::vector<int>{1})) << "everything else is spent";
    ASSERT_TRUE(play(walkthrough::escape()));
    // The key in the way out: the clock stops as it opens, and the score follows.
    std::int32_t played = level().timeCount;
    EXPECT_GT(played, 60);
    ASSERT_TRUE(play(walkthrough::out() + "wait 1000"));
    ASSERT_EQ(view(), "cong");
    EXPECT_EQ(shell().selection->finishes, 1);
    std::string score = art().text("score")->text();
    EXPECT_TRUE(score == engine::scoreText(played) || score == engine::scoreText(played + 1)) << score;
    ASSERT_TRUE(play("expect file 917Vantor5.conf saved undefined\nexpect file 917Vantor5.conf spiderCount undefined"));
    ASSERT_TRUE(play("click **.playagnbtn\nexpect label **.gameMc start\nwait 400\nexpect hidden **.btnContinue"));
}

}  // namespace
}  // namespace l5test
