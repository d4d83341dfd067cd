// Level 5's rules on plain values: the sets fill their places in order, the tallies, the man
// who takes only all the bugs, the count from the flags, the pad's order, and the tables
// the level and its art share.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/puzzle_rules.h"
#include "levels/escape5/rules.h"
#include "levels/escape5/tables.h"

namespace {

using namespace levels::escape5;

TEST(Level5Sets, TakeTheFirstFreePlaceInOrder) {
    struct Case {
        std::vector<bool> filled;
        int place;
    } cases[] = {
        {{false, false, false}, 1}, {{true, false, false}, 2}, {{true, true, false}, 3},
        {{true, true, true}, 0},    {{false, true, false}, 1},  // never skips a hole
        {{true, true, true, true, false}, 5}, {{true, true}, 0},
    };
    for (auto& c : cases) EXPECT_EQ(firstFree(c.filled), c.place) << ::testing::PrintToString(c.filled);
}

TEST(Level5Sets, TalliesShowOneMoreThanGiven) {
    for (int given = 0; given <= kApples; ++given) EXPECT_EQ(tallyFrame(given), given + 1);
}

TEST(Level5Bugs, TheManTakesOnlyAllOfThemWhileWaitingOrJustTapping) {
    struct Case {
        int bugs, frame;
        bool takes;
    } cases[] = {
        {32, 1, true}, {32, 2, true}, {31, 1, false}, {0, 1, false},
        {32, 3, false}, {32, 41, false}, {32, 42, false}, {33, 1, false},
    };
    for (auto& c : cases) EXPECT_EQ(takesBugs(c.bugs, c.frame), c.takes) << c.bugs << " bugs, frame " << c.frame;
}

TEST(Level5Bugs, TheCountFromTheFlagsCountsOnlyBugs) {
    std::set<std::string> set = {"obj_taken2", "obj50_taken", "obj15_taken", "ant2"};
    EXPECT_EQ(bugsCollected([&](std::string_view f) { return set.count(std::string(f)) > 0; }), 2);
    EXPECT_EQ(bugsCollected([](std::string_view) { return true; }), kBugs);
    EXPECT_EQ(bugsCollected([](std::string_view) { return false; }), 0);
}

TEST(Level5Tables, ThirtyTwoBugsEachWithItsOwnFlagAndEveryObjectOffered) {
    std::set<std::string> flags;
    std::set<int> offered;
    int bugs = 0;
    for (const auto& h : kHidings) {
        EXPECT_TRUE(flags.insert(std::string(h.taken)).second) << h.taken << " twice";
        offered.insert(h.picture);
        if (h.picture == pictures::bug) ++bugs;
    }
    EXPECT_EQ(bugs, kBugs);
    EXPECT_EQ(flags.size(), 51u) << "one pick-up flag per object";
    for (int f = 1; f <= kObjects; ++f) {
        if (f == pictures::ant3) continue;  // the third ant is accepted but lies nowhere
        EXPECT_TRUE(offered.count(f)) << "object " << f << " is offered nowhere";
    }
    EXPECT_EQ(kObjectNames.size(), static_cast<std::size_t>(kObjects + 1));
    EXPECT_EQ(kBackOf.size(), static_cast<std::size_t>(kCloseUps + 1));
}

TEST(Level5Tables, EveryAnswerStandsOnAFaceItsDialShows) {
    for (const auto& l : kLocks) {
        ASSERT_EQ(l.answer.size(), 4u);
        for (int v : l.answer) EXPECT_LT(v, l.dialFrames) << "lock of close-up " << l.zoom;
    }
}

// The pad judges each press by the newest character only, so the order's own buttons solve it,
// a wrong one clears it, and a longer run never matches.
TEST(Level5Pad, PressesAreJudgedOneByOne) {
    struct Case {
        std::vector<int> presses;
        engine::PressStep last;
        std::string left;
    } cases[] = {
        {{2, 4, 9, 11, 13, 16}, engine::PressStep::Complete, "N2N4N9N11N13N16"},
        {{2, 4, 9}, engine::PressStep::Right, "N2N4N9"},
        {{2, 5}, engine::PressStep::Wrong, ""},
        {{2, 4, 9, 1}, engine::PressStep::Right, "N2N4N9N1"},  // "1" is the character of "N11" there
        {{2, 4, 9, 11, 13, 16, 2}, engine::PressStep::Wrong, ""},
    };
    for (auto& c : cases) {
        std::string progress;
        engine::PressStep step = engine::PressStep::Wrong;
        for (int b : c.presses) step = engine::pressInOrder(progress, kPadAnswer, "N" + std::to_string(b));
        EXPECT_EQ(step, c.last) << ::testing::PrintToString(c.presses);
        EXPECT_EQ(progress, c.left);
    }
    std::string order;
    for (int b : kPadOrder) order += "N" + std::to_string(b);
    EXPECT_EQ(order, kPadAnswer) << "the drawn order is the answer";
}

}  // namespace
