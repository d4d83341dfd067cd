// The puzzle rules of Level 13 on their tables, apart from the art: the balls of zoom34, the
// boards' slots and the flower pot.
#include "levels/escape13/rules.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace levels::escape13;

IsSet setOf(std::set<std::string> flags) {
    return [flags](const std::string& f) { return flags.count(f) > 0; };
}

TEST(Level13Balls, OnlyTheTapThatCompletesTheFourStartsTheRun) {
    struct Case {
        std::vector<int> taps;
        std::vector<bool> starts;  // per tap
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, {false, false, false, true}},
        {{4, 2, 1, 3}, {false, false, false, true}},
        {{1, 1, 2, 3, 3, 4}, {false, false, false, false, false, true}},
        // Taps after the fourth, on any ball, never start it again.
        {{1, 2, 3, 4, 4, 1, 2}, {false, false, false, true, false, false, false}},
        {{0, 5, 1, 2, 3, 4}, {false, false, false, false, false, true}},
    };
    for (const auto& c : cases) {
        Taps taps{};
        for (std::size_t i = 0; i < c.taps.size(); ++i)
            EXPECT_EQ(tapBall(taps, c.taps[i]), c.starts[i]) << "tap " << i << " on ball " << c.taps[i];
    }
}

TEST(Level13Boards, EveryObjectFillsOneSlotOfOneBoard) {
    std::set<int> pictures;
    std::size_t slots = 0;
    for (const auto& b : kBoards)
        for (const auto& s : b.slots) {
            ++slots;
            EXPECT_TRUE(pictures.insert(s.picture).second) << s.picture << " fills two slots";
            EXPECT_TRUE(s.picture >= 1 && s.picture <= kObjects) << s.picture;
        }
    EXPECT_EQ(slots, 14u);  // four diamonds, three buttons, three wheels, four balls
}

TEST(Level13Boards, ABoardIsFullOnlyWithEveryOneOfItsObjectsUsed) {
    const Board& diamonds = kBoards[0];
    EXPECT_FALSE(boardFull(diamonds, setOf({"obj9_hit", "obj10_hit", "obj12_hit"})));
    EXPECT_FALSE(boardFull(diamonds, setOf({"obj9_hit", "obj10_hit", "obj11_hit", "obj12_hit"})));
    EXPECT_TRUE(boardFull(diamonds, setOf({"obj13_hit", "obj12_hit", "obj10_hit", "obj9_hit"})));
}

TEST(Level13Pot, RestsAsFarAsItsFlagsAllow) {
    struct Case {
        PotFlags flags;
        bool assembles;
        int rest;
    };
    const std::array<bool, 4> all{true, true, true, true}, three{true, false, true, true};
    const Case cases[] = {
        {{three, false, false, false}, false, pot::pieces},
        {{all, false, false, false}, true, pot::whole},
        {{all, true, false, false}, false, pot::whole},
        // Pieces leave the bar once the first lock opens; the pot stays together.
        {{{}, true, false, false}, false, pot::whole},
        {{{}, true, true, false}, false, pot::rest},
        {{{}, true, true, true}, false, pot::frames},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(potAssembles(c.flags), c.assembles);
        EXPECT_EQ(potResting(c.flags), c.rest);
    }
}

}  // namespace
