// Level 11 from its title to "cong" by what a player does, taking all 29 objects, and a save
// and resume after the power chain.
#include "levels/escape11/tables.h"
#include "tests/escape11/support.h"
#include "tests/support/walkthrough.h"

namespace l11test {
namespace {

using namespace levels::escape11;
using namespace lines;

// Level 11 in the whole game, entered from the grid.
class Level11Walk : public testsupport::LevelWalkthrough<levels::Escape11> {
public:
    Level11Walk() : LevelWalkthrough(11) {}
};

std::string loose(int zoom, int picture) { return enter(zoom) + take("pt" + std::to_string(picture)) + back(); }

// From the end of the intro to the Fuse in its holder, and the chain back to main2.
std::string workshop() {
    std::string s = enter(1) + back() + loose(36, 25) + loose(4, 3);
    s += enter(2) + dials("mc2", kLocks[0].answer) + "wait 400\n" + take("mc2.pt1") + back();
    s += enter(3) + use(25, "mc3") + take("mc3.pt2") + back();
    s += enter(5) + use(3, "mc5", 2800) + "expect frame **.mc5 75\n" + use(1, "mc5") + back();
    s += examine(2, "iner1") + use(1, "mci1") + take("mci1.pt21") + "click **.closeBtn\nexpect label **.gameMc main2\n";
    s += enter(6) + back() + enter(7) + dials("mc7", kLocks[1].answer) + "wait 400\n" + take("mc7.pt22");
    s += examine(22, "iner2") + use(21, "mci2") + take("mci2.pt28") + "click **.closeBtn\nexpect label **.gameMc zoom7\n";
    s += use(28, "mc7", 250) + "expect label **.gameMc zoom10\nwait 250\nexpect label **.gameMc zoom11\n";
    s += "wait 1000\nexpect label **.gameMc main2\n";
    return s;
}

TEST_F(Level11Walk, PlaysFromTheTitleToTheEscape) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("wait 1200\nexpect label **.gameMc main2"));
    EXPECT_TRUE(flag("puzzlesolved50"));
    ASSERT_TRUE(play(workshop()));
    EXPECT_EQ(bar(), (std::vector<int>{}));
    EXPECT_TRUE(flag("puzzlesolved46"));
    // The switch, its scene in main2, then main3.
    ASSERT_TRUE(play(enter(13) + "click **.mc13\nwait 500\nexpect label **.gameMc main2\nwait 1200\n"
                     "expect label **.gameMc main3"));
    EXPECT_TRUE(flag("puzzlesolved47") && flag("puzzlesolved44"));
    // The boiler room.
    ASSERT_TRUE(play(enter(15) + dials("mc15", kLocks[2].answer) + "wait 400\n" + take("mc15.pt4") + take("mc15.pt5") +
                     back() + loose(17, 8) + loose(27, 16) + enter(21) + back() + enter(22) +
                     dials("mc22", kLocks[3].answer) + "wait 400\n" + take("mc22.pt12") + back()));
    EXPECT_EQ(bar(), (std::vector<int>{4, 5, 8, 16, 12}));
    // The store: loose objects, the Key's box, the Iron Rod sawn.
    ASSERT_TRUE(play(go(4) + loose(18, 9) + loose(19, 10) + loose(28, 17) + loose(29, 18) + loose(35, 26)));
    ASSERT_TRUE(play(enter(23) + use(12, "mc23") + take("mc23.pt13") + back()));
    ASSERT_TRUE(play(examine(16, "iner3") + use(17, "mci3") + take("mci3.pt23") +
                     "click **.closeBtn\nexpect label **.gameMc main4\n"));
    EXPECT_EQ(bar(), (std::vector<int>{4, 5, 8, 9, 10, 18, 26, 13, 23}));
    // Back in the boiler room: the Knife, the symbols, the Can, the clue paper and the knob.
    ASSERT_TRUE(play(go(3) + enter(20) + use(10, "mc20") + take("mc20.pt11") + back()));
    ASSERT_TRUE(play(enter(24) + use(8, "mc24") + use(9, "mc24") + use(11, "mc24") + use(13, "mc24", 1500) +
                     take("mc24.pt14") + back()));
    ASSERT_TRUE(play(examine(18, "iner4") + use(14, "mci4") + take("mci4.pt24") +
                     "click **.closeBtn\nexpect label **.gameMc main3\n"));
    ASSERT_TRUE(play(examine(26, "iner5") + "click **.mci5\nwait 400\nclick **.closeBtn\n"));
    EXPECT_TRUE(flag("clue_click"));
    std::string knob = enter(31);
    for (int k = 0; k < 7; ++k) knob += "click **.mc31.m\n";
    ASSERT_TRUE(play(knob + "wait 800\n" + take("mc31.pt19") + back()));
    EXPECT_TRUE(flag("puzzlesolved31"));
    // The store again: the cards and the tiles.
    ASSERT_TRUE(play(go(4) + enter(16) + pairs("mc16", {1, 2, 3, 4, 5, 6, 7, 8}) + "wait 1500\n" + take("mc16.pt7") +
                     take("mc16.pt6") + back()));
    EXPECT_TRUE(flag("puzzlesolved16"));
    ASSERT_TRUE(play(enter(26) + swaps("mc26", rowSwapExchanges()) + "wait 1000\n" + take("mc26.pt15") + back()));
    EXPECT_TRUE(flag("puzzlesolved26"));
    EXPECT_EQ(bar(), (std::vector<int>{4, 5, 23, 24, 19, 7, 6, 15}));
    // The vice and the battery box in the store.
    ASSERT_TRUE(play(enter(30) + use(23, "mc30") + use(15, "mc30") + use(24, "mc30") + take("mc30.pt29") +
                     take("mc30.pt27") + back()));
    ASSERT_TRUE(play(enter(32) + "wait 200\n" + use(19, "mc32") + use(4, "mc32") + use(5, "mc32") + use(6, "mc32") +
                     use(7, "mc32") + take("mc32.pt20") + back()));
    EXPECT_EQ(bar(), (std::vector<int>{29, 27, 20}));
    for (int n = 1; n <= kObjects; ++n) EXPECT_TRUE(flag("obj_taken" + std::to_string(n))) << n;
    // The way out in the cellar.
    ASSERT_TRUE(play(go(1) + enter(33) + "click **.mc33\nwait 400\n" + use(20, "mc33") + use(29, "mc33") +
                     use(27, "mc33", 100) + "expect label **.gameMc zoom34\nwait 800\nexpect label **.gameMc zoom34"));
    std::int32_t played = level().timeCount;  // the play time stopped with the closing clip
    ASSERT_TRUE(play("wait 700"));
    ASSERT_TRUE(escaped(played));
    ASSERT_TRUE(playedInWindow());
}

TEST_F(Level11Walk, ResumesAfterThePowerChainWithoutMovingAgain) {
    ASSERT_TRUE(startAt("zoom7", {28, 2},
                        {"puzzlesolved50", "puzzlesolved6", "puzzlesolved7", "screwdiver_hit5", "cutter_hit5",
                         "obj_taken22", "obj_taken28"}));
    ASSERT_TRUE(play(use(28, "mc7", 250) + "wait 1400\nexpect label **.gameMc main2\n" + enter(7) +
                     "expect frame **.mc7 6"));
    auto file = leaveByHome();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->value("labelname").asString(), "zoom7");
    EXPECT_TRUE(file->value("puzzlesolved45").asBool());

    ASSERT_TRUE(comeBackTo("zoom7"));
    ASSERT_TRUE(play("expect frame **.mc7 6\nwait 1000\nexpect label **.gameMc zoom7"));
    EXPECT_EQ(bar(), (std::vector<int>{2}));
    for (const char* f : {"fuse_hit7", "puzzlesolved41", "puzzlesolved42", "puzzlesolved45", "puzzlesolved46"})
        EXPECT_TRUE(flag(f)) << f;
    // The intro is not played again: main1 shows it ended, with input on.
    ASSERT_TRUE(play(back() + go(1) + "expect frame **.manMc 30\n" + enter(8)));
}

}  // namespace
}  // namespace l11test
