// Level 6 from its title to "cong" by what a player does: every object, every puzzle (the
// optional 4x4 board too), the twenty coins handed over as one stack, the score and the
// emptied level file.
#include "tests/escape6/walkthrough.h"

#include "tests/support/walkthrough.h"

namespace l6test {
namespace {

// Level 6 in the whole game, entered from the grid.
class Level6Walk : public testsupport::LevelWalkthrough<levels::Escape6> {
public:
    Level6Walk() : LevelWalkthrough(6) {}
    std::string slotText(int slot) { return l6test::slotText(level(), slot); }
};

TEST_F(Level6Walk, PlaysFromTheTitleToTheEscape) {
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
    ASSERT_TRUE(escaped(played));
    ASSERT_TRUE(playedInWindow());
}

}  // namespace
}  // namespace l6test
