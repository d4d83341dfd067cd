// The puzzle rules of Level 2 on their tables, apart from the art: the ring and block shifts
// and goals (searched over every reachable layout), the pad's press rule and the stages of
// the progressive dials.
#include "levels/escape2/rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <numeric>
#include <vector>

#include "levels/escape2/tables.h"
#include "tests/escape2/walkthrough.h"

namespace l2test {
namespace {

using namespace levels::escape2;

// ---- shifting ------------------------------------------------------------------------------

TEST(Level2Rules, AShiftMovesEveryFrameOnePlaceAndWrapsTheLast) {
    Cells frames = {0, 1, 2, 3, 4, 5};
    shiftList(frames, {1, 2, 4, 5});
    EXPECT_EQ(frames, (Cells{0, 5, 1, 3, 2, 4}));
}

TEST(Level2Rules, TheTwoDiameterButtonsUndoEachOther) {
    Cells frames = ringStart();
    for (std::size_t k = 1; k < frames.size(); ++k) frames[k] = static_cast<int>(k % 7) + 1;
    Cells before = frames;
    shiftList(frames, kRingLists[3]);
    EXPECT_NE(frames, before);
    shiftList(frames, kRingLists[4]);
    EXPECT_EQ(frames, before);
}

// ---- the rings -----------------------------------------------------------------------------

std::uint32_t ringBits(const Cells& f) {
    std::uint32_t bits = 0;
    for (int k = 1; k <= kRingCells; ++k)
        if (f[static_cast<std::size_t>(k)] == 2) bits |= 1u << (k - 1);
    return bits;
}

Cells ringCells(std::uint32_t bits) {
    Cells f(kRingCells + 1, 0);
    for (int k = 1; k <= kRingCells; ++k) f[static_cast<std::size_t>(k)] = (bits >> (k - 1)) & 1u ? 2 : 1;
    return f;
}

TEST(Level2Rules, TheRingGoalIsFourteenPressesFromTheStart) {
    std::vector<std::uint8_t> seen(1u << kRingCells, 0);
    std::deque<std::pair<std::uint32_t, int>> queue{{ringBits(ringStart()), 0}};
    seen[queue.front().first] = 1;
    int shortest = -1;
    while (!queue.empty() && shortest < 0) {
        auto [bits, depth] = queue.front();
        queue.pop_front();
        Cells f = ringCells(bits);
        if (ringSolved(f)) shortest = depth;
        for (auto& list : kRingLists) {
            Cells g = f;
            shiftList(g, list);
            auto b = ringBits(g);
            if (!seen[b]) {
                seen[b] = 1;
                queue.push_back({b, depth + 1});
            }
        }
    }
    EXPECT_EQ(shortest, 14);

    Cells f = ringStart();
    for (int b : walkthrough::kRingPresses) shiftList(f, kRingLists[static_cast<std::size_t>(b - 1)]);
    EXPECT_TRUE(ringSolved(f));
    EXPECT_FALSE(ringSolved(ringStart()));
}

// ---- the blocks ----------------------------------------------------------------------------

TEST(Level2Rules, BlockLayoutsPassOnlyWithTheirSumsAndTheBottomPair) {
    struct Case {
        Cells frames;
        std::vector<int> sums;
        bool solved;
    };
    const Case cases[] = {
        {{0, 1, 4, 2, 3, 5, 8, 6, 7, 10, 9}, {34, 34, 34}, true},
        {{0, 1, 2, 6, 5, 4, 3, 7, 8, 9, 10}, {34, 34, 34}, false},  // the bottom pair the wrong way
        {blockStart(), {29, 34, 26}, false},                        // every value set before any move
    };
    for (auto& c : cases) {
        EXPECT_EQ(blockSums(c.frames), c.sums);
        EXPECT_EQ(blockSolved(c.frames), c.solved);
    }
}

// Layouts are permutations of the ten start frames, packed four bits a cell and ranked for
// a table of the visited ones; each button is the permutation its shift makes of the cells.
using Packed = std::uint64_t;

Packed pack(const Cells& f) {
    Packed p = 0;
    for (int k = 1; k <= kBlockCells; ++k) p |= Packed(f[static_cast<std::size_t>(k)]) << (4 * (k - 1));
    return p;
}

Cells unpack(Packed p) {
    Cells f(kBlockCells + 1, 0);
    for (int k = 1; k <= kBlockCells; ++k) f[static_cast<std::size_t>(k)] = static_cast<int>((p >> (4 * (k - 1))) & 15);
    return f;
}

std::uint32_t rankOf(Packed p) {
    std::uint32_t rank = 0, used = 0;
    for (int k = 0; k < kBlockCells; ++k) {
        int v = static_cast<int>((p >> (4 * k)) & 15);
        int smaller = __builtin_popcount(used & ((1u << v) - 1));
        rank = rank * static_cast<std::uint32_t>(kBlockCells - k) + static_cast<std::uint32_t>(v - 1 - smaller);
        used |= 1u << v;
    }
    return rank;
}

TEST(Level2Rules, TwoHundredEightyEightReachableBlockLayoutsPassTheNearestAfterTwelve) {
    std::vector<Cells> moves;  // moves[b][k]: the cell whose frame cell k shows after button b
    for (auto& list : kBlockLists) {
        Cells cells(kBlockCells + 1);
        std::iota(cells.begin(), cells.end(), 0);
        shiftList(cells, list);
        moves.push_back(cells);
    }
    auto press = [&](Packed p, const Cells& from) {
        Packed q = 0;
        for (int k = 1; k <= kBlockCells; ++k)
            q |= ((p >> (4 * (from[static_cast<std::size_t>(k)] - 1))) & 15) << (4 * (k - 1));
        return q;
    };
    std::vector<std::uint8_t> seen(3628800, 0);
    std::vector<std::pair<Packed, int>> queue{{pack(blockStart()), 0}};
    seen[rankOf(queue.front().first)] = 1;
    int passing = 0, nearest = -1;
    for (std::size_t at = 0; at < queue.size(); ++at) {
        auto [p, depth] = queue[at];
        if (blockSolved(unpack(p))) {
            ++passing;
            if (nearest < 0) nearest = depth;
        }
        for (auto& m : moves) {
            Packed q = press(p, m);
            auto r = rankOf(q);
            if (!seen[r]) {
                seen[r] = 1;
                queue.push_back({q, depth + 1});
            }
        }
    }
    EXPECT_EQ(queue.size(), 3628800u);  // every order of the ten frames can be reached
    EXPECT_EQ(passing, 288);
    EXPECT_EQ(nearest, 12);

    Cells f = blockStart();
    for (int b : walkthrough::kBlockPresses) shiftList(f, kBlockLists[static_cast<std::size_t>(b - 1)]);
    EXPECT_TRUE(blockSolved(f));
}

// ---- the pad and the progressive dials ---------------------------------------------------------

TEST(Level2Rules, ThePadComparesTheLastCharacterOfEachPress) {
    struct Case {
        std::vector<std::string> presses;
        PadStep last;
        std::string after;
    };
    const Case cases[] = {
        {{"N1", "N7", "N9", "N14", "N11", "N12", "N16"}, PadStep::Complete, std::string(kPadAnswer)},
        {{"N1", "N7", "N9", "N4"}, PadStep::Wrong, ""},
        {{"N2"}, PadStep::Wrong, ""},
        // Only the last character of a name counts: "N1" where "N14" begins agrees.
        {{"N1", "N7", "N9", "N1"}, PadStep::Right, "N1N7N9N1"},
        // Past the end of the answer nothing agrees.
        {{"N1", "N7", "N9", "N14", "N11", "N12", "N16", "N1"}, PadStep::Wrong, ""},
    };
    for (auto& c : cases) {
        std::string pressed;
        PadStep step = PadStep::Right;
        for (auto& p : c.presses) step = padPress(pressed, p, kPadAnswer);
        EXPECT_EQ(step, c.last) << c.presses.size() << " presses";
        EXPECT_EQ(pressed, c.after);
    }
}

TEST(Level2Rules, ProgressiveDialsLockOneAfterAnother) {
    struct Case {
        int d1, d2, d3, stage;
    };
    const Case cases[] = {{6, 3, 6, 3}, {6, 3, 1, 2}, {6, 1, 6, 1}, {1, 3, 6, 0}, {5, 3, 6, 0}};
    for (auto& c : cases) EXPECT_EQ(progressiveStage(c.d1, c.d2, c.d3), c.stage) << c.d1 << c.d2 << c.d3;
}

}  // namespace
}  // namespace l2test
