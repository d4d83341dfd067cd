// Level 16 from its title to "cong" by what a player does, and a save and resume part-way
// along the wood path.
#include "levels/escape16/tables.h"
#include "tests/escape16/support.h"
#include "tests/support/walkthrough.h"

namespace l16test {
namespace {

using namespace levels::escape16;
using namespace lines;

// Level 16 in the whole game, entered from the grid.
class Level16Walk : public testsupport::LevelWalkthrough<levels::Escape16> {
public:
    Level16Walk() : LevelWalkthrough(16) {}
};

// The garden's loose things and clues.
std::string garden() {
    return pickUp(5, "spade") + pickUp(7, "ladder1") + pickUp(8, "water1") + pickUp(17, "mushroom1") +
           pickUp(19, "mushroom3") + enter(13) + back() + enter(14) + back() + enter(20) + back();
}

// The greenhouse: its loose things and clues, the plants, three locks, the log and the scroll.
std::string greenhouse() {
    std::string s = go("main2") + pickUp(1, "wood1") + pickUp(2, "wood2") + pickUp(3, "wood3") +
                    pickUp(18, "mushroom2") + pickUp(34, "scroll1");
    s += enter(11) + back() + enter(12) + back() + enter(23) + back();
    s += enter(6) + use(pictures::spade, "plant1") + "wait 400\n" + take("plant1.oc") + back();
    s += enter(9) + use(pictures::water, "plant2") + "wait 400\n" + back();
    s += enter(15) + dials("numlock2") + "wait 400\n" + take("numlock2.oc") + back();
    s += enter(21) + dials("numlock3") + "wait 400\n" + take("numlock3.oc") + back();
    s += enter(24) + dials("numlock4") + "wait 400\n" + take("numlock4.oc") + back();
    s += enter(22);
    for (int m : {11, 12, 13, 14}) s += use(m, "mushroomwood");
    s += "wait 800\n" + take("mushroomwood.oc") + back();
    return s;
}

// The scroll read in the inner view, then the swap solved with it.
std::string scrollAndSwap() {
    std::string s = "click **.[strName=i23]\nexpect label **.gameMc iner1\nclick **.scroll2\nwait 400\n";
    s += "click **.closeBtn\nexpect label **.gameMc main2\n";
    s += enter(25) + swapToTarget() + "wait 800\n" + take("puzzle1.oc") + back();
    s += use(pictures::ladder, "parrot") + "expect frame **.parrot 2\n";
    return s;
}

// Back in the garden: the red chest, the stone, the path and the door to the cellar.
std::string gardenAgain() {
    std::string s = go("main1") + enter(10) + dials("numlock1") + "wait 400\n" + take("numlock1.oc") + back();
    s += enter(16) + use(pictures::crowbar, "stone1") + "wait 400\n" + take("stone1.oc") + back();
    s += enter(4);
    for (int w : {1, 2, 3}) s += use(w, "woodpath") + "wait 400\n";
    s += "click **.woodpath.zoom26\nexpect label **.gameMc zoom26\n";
    s += use(pictures::key2, "door1.mc") + "wait 400\nclick **.door1.main3\nexpect label **.gameMc main3\n";
    return s;
}

// The cellar: the stick, the creeper and its statue, the cellar door, the green chest and the
// great door of seven statues.
std::string cellar() {
    std::string s = pickUp(27, "hook1") + enter(30) + back();
    s += enter(28) + use(pictures::stick, "plant3") + "wait 600\nexpect label **.gameMc main3\nexpect visible **.statue1\n";
    s += "click **.statue1.zoom35\nexpect label **.gameMc zoom35\n" + take("statue1") + back();
    s += enter(29) + use(pictures::key1, "door2.mc") + "wait 400\n" + take("door2.oc") + back();
    s += enter(31) + dials("numlock5") + "wait 400\n" + take("numlock5.oc") + back();
    s += enter(32);
    for (int statue : {5, 8, 10, 15, 19, 20, 21}) s += use(statue, "door3");
    s += "wait 800\n" + take("door3.oc") + back();
    return s;
}

TEST_F(Level16Walk, PlaysFromTheTitleToTheEscape) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play(garden()));
    EXPECT_EQ(bar(), (std::vector<int>{4, 6, 7, 11, 13}));
    ASSERT_TRUE(play(greenhouse()));
    EXPECT_EQ(bar(), (std::vector<int>{6, 1, 2, 3, 23, 5, 9, 16, 15}));
    EXPECT_TRUE(flag("Clue1_Saw"));
    ASSERT_TRUE(play(scrollAndSwap()));
    EXPECT_EQ(bar(), (std::vector<int>{1, 2, 3, 5, 9, 16, 15, 17}));
    ASSERT_TRUE(play(gardenAgain()));
    EXPECT_EQ(bar(), (std::vector<int>{5, 16, 15, 8, 10}));
    ASSERT_TRUE(play(cellar()));
    EXPECT_EQ(bar(), (std::vector<int>{22}));
    ASSERT_TRUE(play("click **.bmain1\n" + go("main2") + enter(33) + use(pictures::key3, "parrot")));
    EXPECT_FALSE(level().playTimerRunning());
    std::int32_t played = level().timeCount;
    EXPECT_GT(played, 30);
    ASSERT_TRUE(play("wait 400"));
    ASSERT_TRUE(escaped(played));
    ASSERT_TRUE(playedInWindow());
}

TEST_F(Level16Walk, ResumesThePathOnItsStageAndTheNextWoodGoesOn) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play(go("main2") + pickUp(1, "wood1") + pickUp(2, "wood2") + go("main1") + enter(4) +
                     use(1, "woodpath") + "wait 400\nexpect label **.woodpath s4"));
    auto file = leaveByHome();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->value("labelname").asString(), "zoom4");
    EXPECT_TRUE(file->value("wood_hit1").asBool());

    ASSERT_TRUE(comeBackTo("zoom4"));
    ASSERT_TRUE(play("expect label **.woodpath s4"));
    EXPECT_EQ(bar(), (std::vector<int>{2}));
    ASSERT_TRUE(play(use(2, "woodpath") + "wait 400\nexpect label **.woodpath s7"));
    EXPECT_TRUE(flag("wood_hit2"));
}

}  // namespace
}  // namespace l16test
