// The whole test level, from the title to the finish and back, as a player plays it.
#include "tests/engine/test_level.h"

#include "engine/play_time.h"

namespace enginetest {
namespace {

// Plays the level in one script, from the first pick-up through the gate, the inner view, the lock
// and the altar to the finish, then starts over. The order is fixed, because later steps need the
// flags and objects won earlier.
TEST_F(EngineTest, PlaysFromTheTitleToTheFinishAndBack) {
    ASSERT_TRUE(playToFirstRoom());
    // Both altar drags name i1: after the first object is used, the next one moves up into that
    // slot.
    ASSERT_TRUE(play(R"(
click **.zoom1
click **.obj1
wait 2000
click **.obj2
wait 2000
expect field **.i1 strName i2
expect field **.i2 strName i3
click **.downbtn
click **.lamp
wait 300
click **.zoom2
expect label **.gameMc zoom2
drag **.i1 **.box
wait 400
click **.obj4
wait 2000
click **.downbtn
click **.main2
click **.zoom3
click **.i1
expect label **.gameMc iner1
click **.clue
wait 300
click **.closeBtn
expect label **.gameMc zoom3
click **.lockbox.n1
click **.lockbox.n2
click **.lockbox.n2
click **.lockbox.n3
click **.lockbox.n3
click **.lockbox.n3
wait 400
click **.obj5
wait 2000
drag **.i1 **.altar
drag **.i1 **.altar
wait 1000
click **.downbtn
click **.exitdoor
wait 1000
expect label **.gameMc cong
)"));
    EXPECT_EQ(selection().finishes, 1);
    EXPECT_GT(level().finishedAt, 0);
    EXPECT_EQ(text("score"), engine::scoreText(level().finishedAt));
    ASSERT_TRUE(play("click **.playagnbtn\nexpect label **.gameMc start\nexpect hidden **.btnContinue"));
}

}  // namespace
}  // namespace enginetest
