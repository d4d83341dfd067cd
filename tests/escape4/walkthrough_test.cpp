// Level 4 from its title to "cong" by what a player does.
#include "tests/escape4/walkthrough.h"

#include "tests/support/walkthrough.h"

namespace l4test {
namespace {

// Level 4 in the whole game, entered from the grid.
class Level4Walk : public testsupport::LevelWalkthrough<levels::Escape4> {
public:
    Level4Walk() : LevelWalkthrough(4) {}
};

TEST_F(Level4Walk, PlaysFromTheTitleToTheEscape) {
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
    // The clock may tick once more while the door opens.
    ASSERT_TRUE(escaped(played, 1));
    ASSERT_TRUE(playedInWindow());
}

}  // namespace
}  // namespace l4test
