// Level 14 from its title to "cong" by what a player does, and a save and resume after the
// magnifier's first use.
#include "tests/escape14/support.h"
#include "tests/support/walkthrough.h"

namespace l14test {
namespace {

using namespace levels::escape14;
using namespace lines;

// Level 14 in the whole game, entered from the grid.
class Level14Walk : public testsupport::LevelWalkthrough<levels::Escape14> {
public:
    Level14Walk() : LevelWalkthrough(14) {}
};

// The crown, its clue and the lock it opens; the rod beside it; the first door.
std::string toTheHall() {
    return opened(1, "m1zm1") + examine(pictures::crown, "iner3") + closeView("main1") + go("main9", "main9") +
           enter(41) + dials("m9zm41", kAnswer41) + "wait 600\n" + take("m9zm41.mc") + back() + enter(42) +
           take("m9zm42.mc") + back() + go("main1", "main1") + enter(2) + use(pictures::key1, "m1zm2.a1") +
           "expect label **.gameMc main2\n";
}

// The buttons, the clues, the hall's safe; the panel of main6 and the medicine's injection.
std::string toTheFilledInjection() {
    return opened(4, "m2zm4") + opened(25, "m2zm25") + enter(8) + back() + go("main6", "main6") + enter(29) + back() +
           go("main2", "main2") + enter(7) + dials("m2zm7", kAnswer7) + "click **.gameMc.lock1\nwait 600\n" +
           "expect label **.gameMc main2\nexpect frame **.m2zm7 2\n" + go("main6", "main6") + enter(26) +
           take("m6zm26") + back() + enter(27) + use(pictures::shape, "m6zm27") +
           use(pictures::button1, "m6zm27") + use(pictures::button2, "m6zm27") + "expect label **.gameMc zoom28\n" +
           take("m6zm28.mc") + take("m6zm28.mc1") + back() + examine(pictures::medicine, "iner1") +
           use(pictures::injection, "iner1mc", 600) + take("iner1mc.mc") + closeView("main6");
}

std::string magnifierOnTheTablet() {
    return go("main7", "main7") + opened(33, "m7zm33") + enter(34) + use(pictures::magnifier, "m7zm34", 2000) + back();
}

// The lens room's lock and box, the armoury's door and box, the sequence and the sword.
std::string toTheSword() {
    return enter(32) + dials("m7zm32", kAnswer32) + "wait 600\nexpect label **.gameMc zoom31\n" + take("m7zm31.mc") +
           back() + enter(36) + "click **.m7zm36\nwait 400\n" + use(pictures::magnifier, "m7zm36", 2000) + back() +
           go("main8", "main8") + enter(39) + use(pictures::rod, "m8zm39") + take("m8zm39.mc") + back() + enter(40) +
           use(pictures::key4, "m8zm40") + "expect label **.gameMc main10\n" + enter(37) + sequence() +
           "wait 600\nexpect label **.gameMc zoom38\n" + take("m10zm38.mc") + back();
}

// The pieces, the choice, the chest's lock and the second door.
std::string toTheScribes() {
    return go("main8", "main8") + go("main7", "main7") + go("main6", "main6") + go("main2", "main2") + enter(3) +
           use(pictures::arrow, "m2zm3") + take("m2zm3.mc") + take("m2zm3.mc1") + take("m2zm3.mc2") + back() +
           go("dmain3", "main3") + enter(9) + use(pictures::piece1, "m3zm9") + use(pictures::piece2, "m3zm9") +
           back() + enter(10) + use(pictures::piece3, "m3zm10") + "expect label **.gameMc main3\n" + enter(15) +
           "click **.m3zm15\nwait 400\nclick **.m3zm15.a1\nwait 400\nexpect label **.gameMc zoom11\n" + back() +
           enter(13) + dials("m3zm13", kAnswer13) + "wait 600\nexpect label **.gameMc zoom14\n" +
           take("m3zm14.mc") + back() + go("main2", "main2") + enter(5) + use(pictures::key2, "m2zm5.a1") +
           "expect label **.gameMc main4\n";
}

std::string toTheHeart() {
    std::string s = enter(17);
    for (int k = 1; k <= 8; ++k) s += swap(k, 17 - k);
    s += "wait 600\nexpect label **.gameMc zoom18\n" + take("m4zm18.mc") + back() + enter(19) + use(pictures::key3, "m4zm19.a1") +
         "expect label **.gameMc main5\n" + enter(21);
    const std::pair<int, int> jumps[] = {{6, 4},  {3, 5},  {11, 3},  {9, 7},   {2, 9},  {3, 11}, {10, 8},
                                         {12, 4}, {1, 8},  {14, 12}, {11, 13}, {16, 9}, {8, 10}};
    for (auto [from, to] : jumps) s += peg(from, to);
    return s + "expect label **.gameMc zoom22\n" + take("m5zm22.mc") + back() + examine(pictures::heart, "iner2") +
           use(pictures::filledInjection, "iner2mc", 600) + take("iner2mc.mc") + closeView("main5");
}

TEST_F(Level14Walk, PlaysFromTheTitleToTheEscape) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play(toTheHall()));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::rod}));  // the crown's clue has served
    ASSERT_TRUE(play(toTheFilledInjection()));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::rod, pictures::filledInjection}));
    ASSERT_TRUE(play(magnifierOnTheTablet()));
    EXPECT_TRUE(flag("i14_hit"));
    ASSERT_TRUE(play(toTheSword()));
    EXPECT_TRUE(flag("num7_corrected") && flag("i14_hit1"));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::filledInjection, pictures::arrow, pictures::sword}));
    ASSERT_TRUE(play(toTheScribes()));
    ASSERT_TRUE(play(toTheHeart()));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::sword, pictures::treatedHeart}));
    ASSERT_TRUE(play(go("main4", "main4") + go("main2", "main2") + go("dmain3", "main3") +
                     use(pictures::sword, "mummy", 600) + "expect label **.mummy s2\n"));
    std::int32_t played = level().timeCount;
    // The heart's animation is shorter than a second: the finish shows the time played up to it.
    ASSERT_TRUE(play(use(pictures::treatedHeart, "mummy", 800)));
    ASSERT_TRUE(escaped(played, 1));
    ASSERT_TRUE(playedInWindow());
}

TEST_F(Level14Walk, ResumesAfterTheMagnifiersFirstUse) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play(toTheHall() + toTheFilledInjection() + magnifierOnTheTablet()));
    std::vector<int> before = bar();
    auto file = leaveByHome();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->value("labelname").asString(), "main7");
    EXPECT_TRUE(file->value("i14_hit").asBool());

    ASSERT_TRUE(comeBackTo("main7"));
    EXPECT_EQ(bar(), before);
    EXPECT_TRUE(flag("i14_hit") && flag("magnifier_taken") && flag("num9_corrected") && !flag("num3_corrected"));
    // The magnifier's clue still opens the lock in the new process's game.
    ASSERT_TRUE(play(enter(32) + dials("m7zm32", kAnswer32) + "wait 600\nexpect label **.gameMc zoom31\n"));
}

}  // namespace
}  // namespace l14test
