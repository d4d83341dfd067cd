// Level 3 from its title to "cong" by what a player does.
#include "tests/escape3/walkthrough.h"

#include "platform/runtime/movie.h"
#include "tests/support/walkthrough.h"

namespace l3test {
namespace {

// Level 3 in the whole game, entered from the grid.
class Level3Walk : public testsupport::LevelWalkthrough<levels::Escape3> {
public:
    Level3Walk() : LevelWalkthrough(3) {}
};

TEST_F(Level3Walk, PlaysFromTheTitleToTheEscape) {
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
    ASSERT_TRUE(escaped(played, 1));
    ASSERT_TRUE(playedInWindow());
}

// Home, and back in the same run: the level given back on the grid is built again from its
// kept movie and goes on where it was, with the same level object.
TEST_F(Level3Walk, HomeAndBackInTheSameRunGoesOnWhereItWas) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play(walkthrough::room1()));
    const std::string viewBefore = view();
    const auto barBefore = bar();
    const std::int32_t played = level().timeCount;
    levels::Escape3* object = &level();
    leaveByHome();
    EXPECT_TRUE(art().released());
    EXPECT_EQ(rt::MovieSet::instance().movies().size(), 1u) << "only the main movie";
    ASSERT_TRUE(continueGame());
    EXPECT_FALSE(art().released());
    EXPECT_EQ(&level(), object);
    EXPECT_EQ(view(), viewBefore);
    EXPECT_EQ(bar(), barBefore);
    EXPECT_GE(level().timeCount, played);
    ASSERT_TRUE(play(walkthrough::rooms2and3()));
    EXPECT_TRUE(flag("puzzlesolved27"));
}

}  // namespace
}  // namespace l3test
