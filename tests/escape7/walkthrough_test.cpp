// Level 7 from its title to "cong" by what a player does, and a save and resume with the
// staged board part-way through its stages.
#include "tests/escape7/walkthrough.h"

#include "tests/support/walkthrough.h"

namespace l7test {
namespace {

// Level 7 in the whole game, entered from the grid.
class Level7Walk : public testsupport::LevelWalkthrough<levels::Escape7> {
public:
    Level7Walk() : LevelWalkthrough(7) {}
};

TEST_F(Level7Walk, PlaysFromTheTitleToTheEscape) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play(walkthrough::storeRoom()));
    EXPECT_EQ(bar(), (std::vector<int>{8, 7, 16}));
    ASSERT_TRUE(play(walkthrough::metalBar() + walkthrough::gallery()));
    EXPECT_EQ(bar(), (std::vector<int>{8, 16, 5, 11, 12}));
    ASSERT_TRUE(play(walkthrough::symbols()));
    EXPECT_EQ(bar(), (std::vector<int>{8, 16, 5, 14, 15}));
    ASSERT_TRUE(play(walkthrough::hammer() + walkthrough::threads()));
    EXPECT_EQ(bar(), (std::vector<int>{8, 16, 5}));
    ASSERT_TRUE(play(walkthrough::batteries()));
    EXPECT_EQ(bar(), (std::vector<int>{8, 16, 5, 1, 2, 4, 3}));
    ASSERT_TRUE(play(walkthrough::workshop()));
    EXPECT_EQ(bar(), (std::vector<int>{}));
    ASSERT_TRUE(play("wait 800"));  // the exit's animation
    EXPECT_FALSE(level().playTimerRunning());
    std::int32_t played = level().timeCount;
    EXPECT_GT(played, 30);
    ASSERT_TRUE(play("wait 400"));
    ASSERT_TRUE(escaped(played));
    ASSERT_TRUE(playedInWindow());
}

TEST_F(Level7Walk, ResumesTheStagedBoardOnItsStageAndTakesTheNextThread) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play(walkthrough::storeRoom() + walkthrough::metalBar() + walkthrough::gallery() +
                     walkthrough::symbols() + walkthrough::hammer()));
    std::vector<int> before = bar();
    auto file = leaveByHome();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->value("labelname").asString(), "zoom23");
    EXPECT_TRUE(file->value("i9_hit").asBool());

    ASSERT_TRUE(comeBackTo("zoom23"));
    ASSERT_TRUE(play("expect label **.puz23 a4"));
    EXPECT_EQ(bar(), before);
    for (const char* f : {"i7_hit", "i6_hit", "i9_hit", "obj14_taken", "obj15_taken", "puzzlesolved18"})
        EXPECT_TRUE(flag(f)) << f;
    EXPECT_FALSE(flag("i10_hit"));
    // The next thread fills the next stage.
    ASSERT_TRUE(play(lines::use(15, "puz23.hit") + "expect label **.puz23 a5"));
    EXPECT_TRUE(flag("i10_hit"));
    EXPECT_EQ(bar().size(), before.size() - 1);
}

}  // namespace
}  // namespace l7test
