// Level 2 from its title to "cong" by what a player does, and a save and resume with the
// last room already dark.
#include "tests/escape2/walkthrough.h"

#include "tests/escape2/support.h"
#include "tests/support/walkthrough.h"

namespace l2test {
namespace {

// Level 2 in the whole game, entered from the grid.
class Level2Walk : public testsupport::LevelWalkthrough<levels::Escape2> {
public:
    Level2Walk() : LevelWalkthrough(2) {}
};

TEST_F(Level2Walk, PlaysFromTheTitleToTheEscape) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play(walkthrough::room1()));
    EXPECT_EQ(bar(), (std::vector<int>{}));
    ASSERT_TRUE(play(walkthrough::room2()));
    EXPECT_EQ(bar(), (std::vector<int>{14}));  // the gold and the pipe are spent
    ASSERT_TRUE(play(walkthrough::room3()));
    EXPECT_EQ(bar(), (std::vector<int>{24}));  // the empty torch went when the working one came
    ASSERT_TRUE(play(walkthrough::room4() + "wait 300"));
    // The exit is open: the clock has stopped, the book and the torch are gone.
    EXPECT_FALSE(level().playTimerRunning());
    std::int32_t played = level().timeCount;
    EXPECT_GT(played, 60);
    EXPECT_EQ(bar(), (std::vector<int>{}));
    ASSERT_TRUE(play("wait 1000"));
    ASSERT_TRUE(escaped(played));
    ASSERT_TRUE(playedInWindow());
}

TEST_F(Level2Walk, ResumesWithTheLastRoomDark) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play(walkthrough::room1() + walkthrough::room2() + walkthrough::room3()));
    // Block by block to the switch, then home: the file keeps the dark.
    ASSERT_TRUE(play("click **.zoom32\n" + lines::presses("puz32", walkthrough::kBlockPresses) + "wait 500\n" +
                     lines::take("puz32.clue2") + "click **.puz32.hand1\nclick **.downbtn"));
    auto file = leaveByHome();
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->value("puzzlesolved26").asBool());
    EXPECT_EQ(file->value("labelname").asString(), "main4");

    ASSERT_TRUE(comeBackTo("main4"));
    ASSERT_TRUE(play("expect visible **.fade\nexpect frame **.fade 1"));
    EXPECT_EQ(bar(), (std::vector<int>{24, 26}));
    // The way back is never hidden by the darkness; the way in leads to the same dark.
    ASSERT_TRUE(play("click **.dmain3\nexpect label **.gameMc main3\nclick **.puz29.main4\nexpect frame **.fade 1"));
    ASSERT_TRUE(
        play("drag **.[strName=i24] **.fade.hit\nwait 100\nexpect frame **.fade 2\nexpect visible **.fade.cir"));
    EXPECT_EQ(bar(), (std::vector<int>{24, 26}));
}

}  // namespace
}  // namespace l2test
