// Level 5 from its title to "cong" by what a player does, and a save and resume with seven
// bugs stacked above another object.
#include "tests/escape5/walkthrough.h"

#include "tests/support/walkthrough.h"

namespace l5test {
namespace {

// Level 5 in the whole game, entered from the grid.
class Level5Walk : public testsupport::LevelWalkthrough<levels::Escape5> {
public:
    Level5Walk() : LevelWalkthrough(5) {}
    std::string countShown(int slot) { return l5test::countShown(level(), slot); }
};

TEST_F(Level5Walk, PlaysFromTheTitleToTheEscape) {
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
    ASSERT_TRUE(escaped(played, 1));
    ASSERT_TRUE(playedInWindow());
}

}  // namespace
}  // namespace l5test
