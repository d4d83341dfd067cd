// The bug stack: one slot of the bar gathers every bug and shows the count, follows the gaps
// the bar closes, comes back on resume, and goes to the man of "main5" only whole. The stored
// slot and count are checked against the bar and the flags when play starts.
#include <string>
#include <vector>

#include "levels/escape5/tables.h"
#include "tests/escape5/support.h"

namespace l5test {
namespace {

using namespace lines;
using levels::escape5::kBugs;
using levels::escape5::kHidings;

// The pick-up flags of the last n bugs of the table (those of the first close-ups stay
// to be found).
std::vector<std::string> bugFlags(int n) {
    // Walks the table from its end and keeps rows with picture 1, the bug, until n flags are
    // gathered. A table with fewer bugs gives fewer flags. Tests that pick up a bug themselves
    // rely on that bug's row lying outside the last n.
    std::vector<std::string> flags;
    for (auto h = kHidings.rbegin(); h != kHidings.rend(); ++h)
        if (h->picture == 1 && static_cast<int>(flags.size()) < n) flags.emplace_back(h->taken);
    return flags;
}

// Both values are written as text, as the level itself stores them. The slot counts from 1:
// stackAt(2, 3) means three bugs in the second slot.
std::vector<std::pair<std::string, amf3::Value>> stackAt(int slot, int count) {
    return {{"Strcount", std::to_string(slot)}, {"spiderCount", std::to_string(count)}};
}

// The pot, 12, holds slot 1, so the first bug opens slot 2. From then on a bug changes the count
// and not the length of the bar. Slot and count must reach the shared object as well, since a
// resume starts from there.
TEST_F(Level5Test, TheFirstBugTakesAFreeSlotAndTheSecondJoinsIt) {
    ASSERT_TRUE(startAt("zoom2", {12}));
    ASSERT_TRUE(play("click **.puz2\nwait 400\n" + take("puz2.obj2")));
    EXPECT_EQ(bar(), (std::vector<int>{12, 1}));
    EXPECT_EQ(level().Strcount(), "2");
    EXPECT_EQ(countShown(2), "1");
    ASSERT_TRUE(play("click **.downbtn\nclick **.zoom3\nclick **.puz3\nwait 400\n" + take("puz3.obj3")));
    EXPECT_EQ(bar(), (std::vector<int>{12, 1})) << "the second bug did not take slot 3";
    EXPECT_EQ(countShown(2), "2");
    auto file = level().sharedobj;
    EXPECT_EQ(file->value("spiderCount").asString(), "2");
    EXPECT_EQ(file->value("Strcount").asString(), "2");
}

// All 34 slots are taken, the first by the stack. A new object would find no room, but a bug needs
// none: the count goes from 5 to 6 and the bar keeps its length.
TEST_F(Level5Test, ABugJoinsItsStackOnAFullBar) {
    std::vector<int> full(34, 12);
    full[0] = 1;
    ASSERT_TRUE(startAt("zoom3", full, bugFlags(5), stackAt(1, 5)));
    ASSERT_TRUE(play("click **.puz3\nwait 400\n" + take("puz3.obj3")));
    EXPECT_EQ(countShown(1), "6");
    EXPECT_TRUE(flag("obj_taken3"));
    EXPECT_EQ(bar().size(), 34u);
}

// Using up the pot in slot 1 moves the stack from slot 2 to slot 1. The stored slot has to move
// along, or the next count would be shown on a slot the stack has left.
TEST_F(Level5Test, TheStackFollowsAGapClosedBelowIt) {
    ASSERT_TRUE(startAt("main2", {12, 1}, bugFlags(3), stackAt(2, 3)));
    ASSERT_TRUE(play(use(12, "pool.k1")));
    EXPECT_EQ(bar(), (std::vector<int>{1}));
    EXPECT_EQ(level().Strcount(), "1");
    EXPECT_EQ(level().sharedobj->value("Strcount").asString(), "1");
    EXPECT_EQ(countShown(1), "3");
    ASSERT_TRUE(play("click **.zoom8\nclick **.puz8\nwait 400\n" + take("puz8.obj8")));
    EXPECT_EQ(countShown(1), "4");
}

// The refused case comes first, because the lines after the loop go on from the last game started,
// the one in which the man has handed over his key. Refused bugs stay in the bar with their count
// untouched.
TEST_F(Level5Test, TheManTakesThirtyTwoBugsButNotThirtyOne) {
    struct Case {
        int bugs;
        bool taken;
    };
    for (auto c : {Case{31, false}, Case{kBugs, true}}) {
        ASSERT_TRUE(startAt("main5", {1, 12}, bugFlags(c.bugs), stackAt(1, c.bugs)));
        ASSERT_TRUE(play(use(12, "man1") + use(1, "man1")));
        EXPECT_EQ(flag("i1_hit"), c.taken) << c.bugs;
        EXPECT_EQ(clip("man1")->currentFrame(), c.taken ? 42 : 1) << c.bugs;
        std::vector<int> left = c.taken ? std::vector<int>{12} : std::vector<int>{1, 12};
        EXPECT_EQ(bar(), left) << "the pot is always refused";
    }
    EXPECT_TRUE(level().pickupArmed(clip("man1.oc")));
    ASSERT_TRUE(play(take("man1.oc")));
    EXPECT_EQ(bar(), (std::vector<int>{12, 20}));
}

// The man taps while he waits; given the bugs on his first tap frame he hands over his key
// and no tap plays over it.
TEST_F(Level5Test, ATapInTheDeliveryVisitLeavesTheKeyInView) {
    // The first tap is left to play out and brings him back to frame 1. The second is cut short on
    // frame 2, so that the bugs arrive in the middle of his movement.
    ASSERT_TRUE(startAt("main5", {1}, bugFlags(kBugs), stackAt(1, kBugs)));
    ASSERT_TRUE(play("click **.man1.k1\nwait 1500\nexpect frame **.man1 1\nclick **.man1.k1"));
    ASSERT_EQ(clip("man1")->currentFrame(), 2);
    // Pressed, moved and let go within the frame, while he still stands on frame 2.
    ASSERT_TRUE(play("press **.[strName=i1]\nmove **.man1\nrelease"));
    EXPECT_EQ(clip("man1")->currentFrame(), 42);
    // Either outcome will do: the child may be gone from the new frame, or still exist without
    // taking clicks. The long wait after it shows that no leftover of the tap moves him off frame
    // 42.
    auto* k1 = clip("man1.k1");
    EXPECT_TRUE(!k1 || !k1->buttonMode()) << "the tap is disarmed at the delivery";
    ASSERT_TRUE(play("wait 2000\nexpect frame **.man1 42"));
    EXPECT_TRUE(level().pickupArmed(clip("man1.oc")));
}

// The file says slot 1, but that is the pot; the bug is in slot 2. The start of play looks up the
// real slot, stores it and keeps the count of 4, so the next bug makes 5.
TEST_F(Level5Test, AStoredSlotThatNamesAnotherObjectIsReplacedByTheStack) {
    ASSERT_TRUE(startAt("zoom2", {12, 1}, bugFlags(4), stackAt(1, 4)));
    EXPECT_EQ(level().Strcount(), "2");
    EXPECT_EQ(level().sharedobj->value("Strcount").asString(), "2");
    EXPECT_EQ(countShown(2), "4");
    ASSERT_TRUE(play("click **.puz2\nwait 400\n" + take("puz2.obj2")));
    EXPECT_EQ(bar(), (std::vector<int>{12, 1})) << "no bug landed on the pot";
    EXPECT_EQ(countShown(2), "5");
}

TEST_F(Level5Test, ACountThatMakesNoSenseIsCountedFromTheBugsTaken) {
    // In order: no value at all, text that is no number, a fraction, a negative, a count above the
    // number of bugs, and a number too large that is stored as a number and not as text.
    const std::vector<amf3::Value> bad = {amf3::Value(), amf3::Value("abc"), amf3::Value("7.5"),
                                          amf3::Value("-1"), amf3::Value("40"), amf3::Value(99.0)};
    for (const auto& v : bad) {
        std::vector<std::pair<std::string, amf3::Value>> keys = {{"Strcount", "1"}};
        // For the undefined value the key is left out altogether, as in a file that never had a
        // count.
        if (!v.isUndefined()) keys.push_back({"spiderCount", v});
        ASSERT_TRUE(startAt("main1", {1}, bugFlags(7), keys));
        EXPECT_EQ(level().spiderCount(), 7) << "stored: " << (v.isString() ? v.asString() : std::to_string(v.asNumber()));
        EXPECT_EQ(level().sharedobj->value("spiderCount").asString(), "7");
        EXPECT_EQ(countShown(1), "7");
    }
    // The flags say seven and the file says nine. The stored count wins here, which shows that the
    // flags are counted only when the stored value cannot be used.
    ASSERT_TRUE(startAt("main1", {1}, bugFlags(7), stackAt(1, 9)));
    EXPECT_EQ(level().spiderCount(), 9) << "a whole count in range stands";
}

TEST_F(Level5Test, HomeWithSevenBugsAndContinueInANewRun) {
    ASSERT_TRUE(playToFirstRoom());
    // Eight objects are picked up on this route: seven bugs and one ant, picture 2. The ant comes
    // before the first bug, which is why the stack sits in slot 2 of the bar.
    std::string s = "click **.door\nwait 400\nclick **.main2\nclick **.zoom1\n" + take("obj1") + "click **.downbtn\n";
    for (int n : {8, 9, 10, 11})
        s += "click **.zoom" + std::to_string(n) + "\nclick **.puz" + std::to_string(n) + "\nwait 400\n" +
             take("puz" + std::to_string(n) + ".obj" + std::to_string(n)) + "click **.downbtn\n";
    s += "click **.zoom12\nclick **.puz12\nwait 400\n" + take("puz12.obj12") + "click **.grass\nwait 400\n" +
         take("grass.obj46") + "click **.downbtn\nclick **.zoom15\nclick **.puz15\nwait 400\n" + take("puz15.obj16");
    ASSERT_TRUE(play(s));
    EXPECT_EQ(countShown(2), "7");
    ASSERT_TRUE(play("click **.Home_btn"));

    // From here on the level knows just what was saved when Home was clicked, so the checks below
    // compare the file's content with the game before it.
    restart();
    ASSERT_TRUE(continueGame());
    EXPECT_EQ(view(), "zoom15");
    EXPECT_EQ(bar(), (std::vector<int>{2, 1}));
    EXPECT_EQ(countShown(2), "7");
    EXPECT_TRUE(flag("puzzlesolved58"));
    EXPECT_TRUE(flag("obj46_taken"));
    // The bug of puz16 was left alone in the first run, so its flag must still be down. Taking it
    // now has to raise the restored count from 7 to 8.
    EXPECT_FALSE(flag("obj17_taken"));
    ASSERT_TRUE(play("expect frame **.puz15 3\nclick **.downbtn\nclick **.zoom16\nclick **.puz16\nwait 400\n" +
                     take("puz16.oc")));
    EXPECT_EQ(countShown(2), "8");
    EXPECT_EQ(bar(), (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace l5test
