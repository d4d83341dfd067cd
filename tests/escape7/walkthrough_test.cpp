// Level 7 from its title to "cong" by what a player does, and a save and resume with the
// staged board part-way through its stages.
#include "tests/escape7/walkthrough.h"

#include "engine/play_time.h"
#include "platform/runtime/text_field.h"

namespace l7test {
namespace {

TEST_F(Level7Test, PlaysFromTheTitleToTheEscape) {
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
    ASSERT_EQ(view(), "cong");
    EXPECT_EQ(shell().selection->finishes, 1);
    EXPECT_EQ(art().text("score")->text(), engine::scoreText(played));
    ASSERT_TRUE(play("expect file 917Vantor7.conf saved undefined\n"
                     "expect file 917Vantor7.conf puzzlesolved28 undefined\n"
                     "expect file 917Vantor7.conf i15_hit undefined"));
    ASSERT_TRUE(play("click **.playagnbtn\nexpect label **.gameMc start\nwait 400\nexpect hidden **.btnContinue"));
}

TEST_F(Level7Test, ResumesTheStagedBoardOnItsStageAndTakesTheNextThread) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play(walkthrough::storeRoom() + walkthrough::metalBar() + walkthrough::gallery() +
                     walkthrough::symbols() + walkthrough::hammer()));
    std::vector<int> before = bar();
    ASSERT_TRUE(play("click **.Home_btn"));
    auto file = readLevelFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->value("labelname").asString(), "zoom23");
    EXPECT_TRUE(file->value("i9_hit").asBool());

    restart();
    ASSERT_TRUE(continueGame());
    ASSERT_TRUE(play("expect label **.gameMc zoom23\nexpect label **.puz23 a4"));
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
