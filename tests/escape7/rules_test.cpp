// The rules of Level 7 on its tables, apart from the art: the drop table (right object,
// wrong stage, the order rules of the six parts, the interchangeable threads), the staged
// board and the device reached from the flags, the nine-button sequence and "downbtn".
#include "levels/escape7/rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "levels/escape7/tables.h"

namespace l7test {
namespace {

using namespace levels::escape7;

// The set is captured by value, so the returned function outlives a temporary set but is a
// snapshot: flags inserted later are not seen by it. The tests below therefore call flagsOf again
// after each insert.
IsSet flagsOf(const std::set<std::string>& on) {
    return [on](std::string_view f) { return on.count(std::string(f)) > 0; };
}

// ---- the drop table ----------------------------------------------------------------------------

struct DropCase {
    const char* what;
    const char* view;
    const char* object;
    int frame;
    const char* label;
    std::set<std::string> flags;
    const char* sets;  // "" no row takes it
};

class Level7Drops : public ::testing::TestWithParam<DropCase> {};

// An empty sets means that dropFor must find no row and return null. In the other cases the null
// check is an ASSERT, because the line after it reads the row.
TEST_P(Level7Drops, TheTableTakesOnlyTheRightObjectInTheRightState) {
    const auto& c = GetParam();
    const DropRow* row = dropFor(c.view, c.object, c.frame, c.label, flagsOf(c.flags));
    if (std::string(c.sets).empty())
        EXPECT_EQ(row, nullptr) << c.what;
    else {
        ASSERT_NE(row, nullptr) << c.what;
        EXPECT_EQ(row->flag, c.sets) << c.what;
    }
}

const std::set<std::string> kBarAndHammer = {"i7_hit", "i6_hit"};

// What decides a drop differs by view: the frame on zoom16, zoom22 and zoom24, the label on
// zoom23, and the flags on top of either. A thread sets the flag of the stage, not its own: i15
// dropped at a3 sets i9_hit. The tests are named by index, so a case added in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(
    Table, Level7Drops,
    ::testing::Values(
        DropCase{"each symbol to its own place", "zoom22", "i12", 1, "", {}, "symbol_hit2"},
        DropCase{"a symbol once the board has moved", "zoom22", "i11", 5, "", {}, ""},
        DropCase{"a symbol twice", "zoom22", "i13", 1, "", {"symbol_hit3"}, ""},
        DropCase{"the screwdriver on the device", "zoom16", "i2", 1, "", {}, "i2_hit"},
        DropCase{"the screwdriver once the device has moved", "zoom16", "i2", 139, "", {}, ""},
        DropCase{"the screwdriver elsewhere", "zoom24", "i2", 1, "", {}, ""},
        DropCase{"the metal bar on the board's first frame", "zoom23", "i7", 1, "a1", {}, "i7_hit"},
        DropCase{"the hammer before the metal bar", "zoom23", "i6", 1, "a1", {}, ""},
        DropCase{"the hammer at a2", "zoom23", "i6", 40, "a2", {"i7_hit"}, "i6_hit"},
        DropCase{"a thread on the first frame", "zoom23", "i9", 1, "a1", {}, ""},
        DropCase{"a thread at a2", "zoom23", "i14", 40, "a2", {"i7_hit"}, ""},
        DropCase{"any thread at a3 is the first", "zoom23", "i15", 60, "a3", kBarAndHammer, "i9_hit"},
        DropCase{"any thread at a4 is the second", "zoom23", "i9", 61, "a4", {"i7_hit", "i6_hit", "i9_hit"},
                 "i10_hit"},
        DropCase{"any thread at a6 is the fourth", "zoom23", "i10", 63, "a6",
                 {"i7_hit", "i6_hit", "i9_hit", "i10_hit", "i14_hit"}, "i15_hit"},
        DropCase{"a thread at a7", "zoom23", "i10", 64, "a7",
                 {"i7_hit", "i6_hit", "i9_hit", "i10_hit", "i14_hit", "i15_hit"}, ""},
        DropCase{"the first battery at any time", "zoom24", "i1", 1, "", {}, "i1_hit"},
        DropCase{"the second battery before the screwdriver", "zoom24", "i3", 1, "", {}, ""},
        DropCase{"the second battery after the screwdriver", "zoom24", "i3", 1, "", {"i2_hit"}, "i3_hit"},
        DropCase{"the conductor before the second battery", "zoom24", "i16", 1, "", {"i2_hit"}, ""},
        DropCase{"the conductor after it", "zoom24", "i16", 1, "", {"i2_hit", "i3_hit"}, "i16_hit"},
        DropCase{"a part once the board has played", "zoom24", "i8", 2, "", {}, ""},
        DropCase{"a thread on the parts", "zoom24", "i9", 1, "", {}, ""}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// With i15 dropped first, the board is at a3 and the row found sets i9_hit and leads to a4; i14
// then sets i10_hit, i10 sets i14_hit and i9 sets i15_hit, which ends at a7. The frame passed
// stays 60 throughout, since only the label tells the stages apart here.
TEST(Level7Rules, TheFourThreadsFillTheStagesInOrderWhicheverComesFirst) {
    for (const auto& order : std::vector<std::vector<std::string>>{
             {"i9", "i10", "i14", "i15"}, {"i15", "i14", "i10", "i9"}, {"i14", "i9", "i15", "i10"}}) {
        std::set<std::string> on = kBarAndHammer;
        std::vector<std::string> stagesSet;
        for (const auto& thread : order) {
            std::string_view at = boardStage(flagsOf(on));
            const DropRow* row = dropFor("zoom23", thread, 60, at, flagsOf(on));
            ASSERT_NE(row, nullptr) << thread << " at " << at;
            // Looking up a row changes nothing by itself; the stage moves on only when the caller
            // sets the row's flag.
            EXPECT_EQ(boardStage(flagsOf(on)), at);
            on.insert(std::string(row->flag));
            stagesSet.emplace_back(row->flag);
            // The stage worked out from the flags must equal the one the drop leads to, or a
            // resumed game would show the board at another stage than the one the player left.
            EXPECT_EQ(boardStage(flagsOf(on)), row->goTo);
        }
        EXPECT_EQ(stagesSet, (std::vector<std::string>{"i9_hit", "i10_hit", "i14_hit", "i15_hit"}));
    }
}

TEST(Level7Rules, TheSixPartsCompleteInEveryOrderTheTwoRulesAllow) {
    std::vector<std::string> parts = {"i1", "i3", "i4", "i5", "i8", "i16"};
    // next_permutation returns false once it wraps round to the sorted order, so only a sorted
    // start visits all 6! = 720 orders.
    std::sort(parts.begin(), parts.end());
    int allowed = 0, orders = 0;
    do {
        ++orders;
        // The screwdriver's flag is set beforehand because the second battery, i3, is refused
        // without it. That leaves i16 after i3 as the one rule that can turn an order down.
        std::set<std::string> on = {"i2_hit"};
        bool taken = true;
        for (const auto& part : parts) {
            const DropRow* row = dropFor("zoom24", part, 1, "", flagsOf(on));
            if (!row) {
                taken = false;
                break;
            }
            // Checked before each insert, so the parts must still be incomplete with five flags
            // set and become complete only with the sixth.
            EXPECT_FALSE(allSet(kPartFlags, flagsOf(on)));
            on.insert(std::string(row->flag));
        }
        if (!taken) continue;
        ++allowed;
        EXPECT_TRUE(allSet(kPartFlags, flagsOf(on)));
    } while (std::next_permutation(parts.begin(), parts.end()));
    EXPECT_EQ(orders, 720);
    // Exchanging i3 and i16 turns each allowed order into a refused one and back, hence 720 / 2.
    EXPECT_EQ(allowed, 360);  // the conductor after the second battery: half the orders
}

// ---- the staged board and the device -------------------------------------------------------------

TEST(Level7Rules, TheBoardCascadesAsFarAsTheFlagsReach) {
    // The stage number is one more than the unbroken run of flags from the start of i7, i6, i9,
    // i10, i14, i15. Four in a row give a5; i6 and i9 without i7 give a run of zero and so a1.
    struct Case {
        std::set<std::string> flags;
        const char* stage;
    } cases[] = {
        {{}, "a1"},
        {{"i7_hit"}, "a2"},
        {{"i7_hit", "i6_hit"}, "a3"},
        {{"i7_hit", "i6_hit", "i9_hit", "i10_hit"}, "a5"},
        {{"i7_hit", "i6_hit", "i9_hit", "i10_hit", "i14_hit", "i15_hit"}, "a7"},
        {{"i6_hit", "i9_hit"}, "a1"},  // a stage is passed only in order
    };
    for (const auto& c : cases) EXPECT_EQ(boardStage(flagsOf(c.flags)), c.stage);
}

// i3_hit counts only on top of i2_hit, so alone it leaves the device on frame 1. puzzlesolved25
// does not move it from kDeviceArmed, while puzzlesolved26 as well brings it to the last frame,
// which the caller passes in because the rule has no art to ask.
TEST(Level7Rules, TheDeviceReplaysItsHistoryAndBetweenTheSwitchesShowsTheSecond) {
    constexpr int last = 180;
    struct Case {
        std::set<std::string> flags;
        int frame;
    } cases[] = {
        {{}, 1},
        {{"i3_hit"}, 1},
        {{"i2_hit"}, kDeviceAfterScrewdriver},
        {{"i2_hit", "i3_hit"}, kDeviceArmed},
        {{"i2_hit", "i3_hit", "puzzlesolved25"}, kDeviceArmed},
        {{"i2_hit", "i3_hit", "puzzlesolved25", "puzzlesolved26"}, last},
    };
    for (const auto& c : cases) EXPECT_EQ(deviceFrame(flagsOf(c.flags), last), c.frame);
}

// ---- the nine buttons ----------------------------------------------------------------------------

TEST(Level7Rules, ThePressesAreJudgedByTheirDigitAtTheirPlace) {
    // The entry grows by two characters a press and is compared with N3N7N5N9N1. The clue matters
    // only at the fifth press, which either opens or reports a complete entry without it; both
    // keep the entry. A wrong press clears it and does not count as a new start, so N3 twice
    // leaves nothing. A sixth press has no place in the answer and is wrong whatever its digit.
    struct Case {
        std::vector<const char*> presses;
        bool clue;
        Press last;
        const char* after;
    } cases[] = {
        {{"N3", "N7", "N5", "N9", "N1"}, true, Press::Opens, "N3N7N5N9N1"},
        {{"N3", "N7", "N5"}, true, Press::Right, "N3N7N5"},
        {{"N3", "N3"}, true, Press::Wrong, ""},
        {{"N7"}, true, Press::Wrong, ""},
        {{"N3", "N7", "N5", "N9", "N1"}, false, Press::CompleteWithoutClue, "N3N7N5N9N1"},
        // a full entry without its clue, then any press: a mismatch, nothing read past the answer
        {{"N3", "N7", "N5", "N9", "N1", "N3"}, false, Press::Wrong, ""},
        {{"N3", "N7", "N5", "N9", "N1", "N1"}, true, Press::Wrong, ""},
    };
    for (const auto& c : cases) {
        std::string pressed;
        Press p = Press::Wrong;
        for (const char* b : c.presses) p = sequencePress(pressed, b, c.clue);
        EXPECT_EQ(p, c.last) << c.presses.size() << " presses";
        EXPECT_EQ(pressed, c.after);
    }
}

TEST(Level7Rules, DownLeadsToTheRecordedViewOrTheFirstRoom) {
    EXPECT_EQ(backView("main4"), "main4");
    // The empty name is what a game resumed straight into zoom33 has, as no back view was recorded
    // before it.
    EXPECT_EQ(backView(""), "main1");
}

// ---- the tables agree with themselves -----------------------------------------------------------

TEST(Level7Tables, EveryCloseUpHasABackViewAndOnlyZoom33KeepsTheLastOne) {
    ASSERT_EQ(kBackViews.size(), static_cast<std::size_t>(kCloseUps));
    // The table counts from 0 and the close-ups from 1, so zoom33 is entry 32. Its empty entry is
    // deliberate data: it leaves the view recorded earlier in place.
    for (std::size_t k = 0; k < kBackViews.size(); ++k)
        EXPECT_EQ(kBackViews[k].empty(), k + 1 == 33) << "zoom" << k + 1;
}

TEST(Level7Tables, EveryObjectIsFoundOnceAndUsedOnce) {
    ASSERT_EQ(kObjectNames.size(), static_cast<std::size_t>(kObjects + 1));
    // A multiset keeps duplicates, so a count of 0 shows an object that nothing gives and a count
    // of 2 one that is given twice. A plain set would hide the second case.
    std::multiset<int> found;
    for (const auto& lock : kLocks) found.insert(lock.gives.begin(), lock.gives.end());
    for (const auto& tap : kTapClips) found.insert(tap.gives);
    // the screwdriver (zoom5), the hammer (the sequence), the fence and a symbol lying loose,
    // two threads from the symbol board
    for (int p : {pictures::screwdriver, pictures::hammer, pictures::fence, pictures::symbol1, pictures::thread3,
                  pictures::thread4})
        found.insert(p);
    for (int p = 1; p <= kObjects; ++p) EXPECT_EQ(found.count(p), 1u) << "picture " << p;

    std::multiset<std::string> used;
    // Rows that name several objects are the thread stages, where each thread would be counted
    // once per stage. They are passed over, and the threads are added once each from kThreads.
    for (const auto& row : kDrops)
        if (row.objects.size() == 1) used.insert(std::string(row.objects[0]));
    for (auto t : kThreads) used.insert(std::string(t));
    for (int p = 1; p <= kObjects; ++p) EXPECT_EQ(used.count("i" + std::to_string(p)), 1u) << "picture " << p;
}

}  // namespace
}  // namespace l7test
