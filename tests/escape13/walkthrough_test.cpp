// Level 13 from its title to "cong" by what a player does, and a save and resume with the
// flower pot half fed.
#include "tests/escape13/support.h"
#include "tests/support/walkthrough.h"

namespace l13test {
namespace {

using namespace levels::escape13;
using namespace lines;

// Level 13 in the whole game, entered from the grid.
class Level13Walk : public testsupport::LevelWalkthrough<levels::Escape13> {
public:
    Level13Walk() : LevelWalkthrough(kLevel) {}
};

std::string lock(int zoom, const std::vector<int>& answer) {
    std::string clip = "zm" + std::to_string(zoom) + "_mc";
    return enter(zoom) + dials(clip, answer) + "wait 400\n" + take(clip + ".oc") + back();
}
std::string opened(int zoom) {
    std::string clip = "zm" + std::to_string(zoom) + "_mc";
    return enter(zoom) + "click **." + clip + "\nwait 400\n" + take(clip + ".oc") + back();
}
std::string usedOn(int zoom, int object) {
    std::string clip = "zm" + std::to_string(zoom) + "_mc";
    return enter(zoom) + use(object, clip) + "wait 400\n" + take(clip + ".oc") + back();
}
std::string board(int zoom, const std::vector<int>& objects) {
    std::string s = enter(zoom);
    for (int o : objects) s += use(o, "zm" + std::to_string(zoom) + "_mc");
    return s + "wait 600\n";
}

// The first room: the pot's pieces, the jars and the seeds, the pot put together and fed.
std::string firstRoomToThePot() {
    std::string s = loose(1) + loose(2) + loose(3) + loose(4) + loose(5) + loose(36);
    s += usedOn(6, pictures::jar1);
    s += examine(pictures::seedPacket, "iner5") + "click **.in5_mc\nwait 400\n" + take("in5_mc.oc") + closeView("main1");
    s += examine(1, "iner1") + "expect frame **.in1_mc 2\n" + use(pictures::seeds, "in1_mc", 2800) +
         "expect frame **.in1_mc 77\n" + use(pictures::jar2, "in1_mc") + closeView("main1");
    return s;
}

TEST_F(Level13Walk, PlaysFromTheTitleToTheEscape) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play(firstRoomToThePot()));
    EXPECT_TRUE(flag("puzzlesolved3"));
    EXPECT_EQ(bar(), (std::vector<int>{1, 2, 3, 4}));
    // The pot's code opens the red chest, which takes the pieces; the diamonds fill the board.
    ASSERT_TRUE(play(lock(7, kAnswer1)));
    EXPECT_EQ(bar(), (std::vector<int>{9}));
    ASSERT_TRUE(play(loose(12) + opened(10) + usedOn(11, pictures::crowbar) + enter(8) + back() + lock(9, kAnswer2)));
    EXPECT_EQ(bar(), (std::vector<int>{9, 13, 12, 10}));
    ASSERT_TRUE(play(board(13, {9, 13, 12, 10}) + take("zm13_mc.oc") + back()));
    ASSERT_TRUE(play(enter(15) + use(pictures::key1, "zm15_mc") + "expect label **.gameMc main2\n"));
    // The workroom: buttons, wheels, lock 4 on the wheels' board, the second door.
    ASSERT_TRUE(play(enter(16) + back() + lock(17, kAnswer17) + loose(18) + opened(19)));
    ASSERT_TRUE(play(board(20, {17, 15, 16}) + take("zm20_mc.oc") + back() + loose(21) + loose(22)));
    ASSERT_TRUE(play(board(23, {19, 20, 18}) + "expect frame **.zm23_mc 2\n" + dials("zm23_mc", kAnswer23) +
                     "wait 400\n" + take("zm23_mc.oc") + back()));
    ASSERT_TRUE(play(enter(24) + use(pictures::key2, "zm24_mc") + "expect label **.gameMc main3\n"));
    // The study and the attic: the clue paper and the cigar leave the bar once their locks open.
    ASSERT_TRUE(play(go("main4", "main4") + enter(25) + back() + opened(28) + opened(32) + go("dmain3", "main3")));
    ASSERT_TRUE(play(lock(26, kAnswer26) + examine(pictures::cluePaper, "iner2") + "click **.in2_mc\nwait 400\n" +
                     closeView("main3") + lock(27, kAnswer27)));
    EXPECT_EQ(bar(), (std::vector<int>{24, 27, 23}));
    ASSERT_TRUE(play(examine(pictures::cigar, "iner3") + closeView("main3") + lock(29, kAnswer29) +
                     usedOn(31, pictures::knife) + loose(33)));
    EXPECT_EQ(bar(), (std::vector<int>{27, 25, 26, 28}));
    // The balls: placed, then each tapped once; their run is the last lock's clue.
    ASSERT_TRUE(play(go("main2", "main2") + board(34, {25, 26, 27, 28}) + "expect frame **.zm34_mc 2\n" +
                     "click **.zm34_mc.n3\nclick **.zm34_mc.n1\nclick **.zm34_mc.n4\nclick **.zm34_mc.n2\nwait 800\n" +
                     back()));
    ASSERT_TRUE(play(go("zoom24", "main3") + lock(35, kAnswer35)));
    EXPECT_EQ(bar(), (std::vector<int>{29}));
    std::int32_t played = level().timeCount;
    ASSERT_TRUE(play(examine(pictures::moneyBag, "iner4") + "click **.in4_mc\nwait 600"));
    ASSERT_TRUE(escaped(played));
    ASSERT_TRUE(playedInWindow());
}

TEST_F(Level13Walk, ResumesWithThePotHalfFed) {
    ASSERT_TRUE(playToFirstRoom());
    std::string s = loose(1) + loose(2) + loose(3) + loose(4) + loose(5) + loose(36) + usedOn(6, pictures::jar1);
    s += examine(pictures::seedPacket, "iner5") + "click **.in5_mc\nwait 400\n" + take("in5_mc.oc") + closeView("main1");
    ASSERT_TRUE(play(s + examine(2, "iner1") + use(pictures::seeds, "in1_mc", 2800) + "expect frame **.in1_mc 77\n"));
    auto file = leaveByHome();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->value("labelname").asString(), "main1");
    EXPECT_TRUE(file->value("obj8_hit").asBool());

    ASSERT_TRUE(comeBackTo("main1"));
    EXPECT_TRUE(flag("puzzlesolved2") && flag("obj8_hit") && flag("obj8_taken") && !flag("obj6_hit"));
    EXPECT_EQ(bar(), (std::vector<int>{1, 2, 3, 4, 6}));
    ASSERT_TRUE(play(examine(3, "iner1") + "expect frame **.in1_mc 77\n" + use(pictures::jar2, "in1_mc")));
    EXPECT_TRUE(flag("puzzlesolved3"));
}

}  // namespace
}  // namespace l13test
