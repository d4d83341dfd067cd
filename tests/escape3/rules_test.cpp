// Level 3's puzzle rules on plain values: the seven-node swap's taps, its goal and its
// shortest way, and the two-button sequence's press by press judgement.
#include <gtest/gtest.h>

#include <set>

#include "engine/puzzle_rules.h"
#include "levels/escape3/rules.h"
#include "levels/escape3/tables.h"

namespace {

using namespace levels::escape3;

// Each neighbour b listed under a must list a in turn. The walk starts at 1 because nodes are
// numbered from 1, and a failure prints the pair that is joined one way.
TEST(Level3Swap, TheNodesAreJoinedBothWays) {
    for (int a = 1; a <= kSwapNodes; ++a)
        for (int b : kSwapNeighbours[static_cast<std::size_t>(a)]) {
            auto& back = kSwapNeighbours[static_cast<std::size_t>(b)];
            EXPECT_NE(std::find(back.begin(), back.end(), a), back.end()) << a << "-" << b;
        }
}

TEST(Level3Swap, ATapSlidesOnlyIntoTheEmptyNeighbour) {
    struct Case {
        const char* what;
        SwapBoard board;
        int tap;
        bool moved;
        SwapBoard after;
    };
    // A board is indexed by node: element 0 is unused and the value 1 marks the empty node.
    // Tapping node 2 at the start moves its 6 to node 3 and leaves the 1 at node 2, giving 7 1 6 4
    // 3 2 5.
    const SwapBoard start = kSwapStart;  // 7 6 _ 4 3 2 5
    const Case cases[] = {
        {"a neighbour of the empty node", start, 2, true, {0, 7, 1, 6, 4, 3, 2, 5}},
        {"another neighbour", start, 4, true, {0, 7, 6, 4, 1, 3, 2, 5}},
        {"node 1 is next to node 3 too", start, 1, true, {0, 1, 6, 7, 4, 3, 2, 5}},
        {"no empty neighbour", start, 5, false, start},
        {"far from the empty node", start, 7, false, start},
        {"the empty node itself", start, 3, false, start},
        {"no such node", start, 8, false, start},
        {"no node 0", start, 0, false, start},
        {"along the outer path", {0, 2, 3, 4, 5, 6, 1, 7}, 7, true, {0, 2, 3, 4, 5, 6, 7, 1}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        SwapBoard b = c.board;
        EXPECT_EQ(slide(b, c.tap), c.moved);
        // Checked for refused taps too: a slide that returns false must leave the board as it was.
        EXPECT_EQ(b, c.after);
    }
}

TEST(Level3Swap, TheGoalIsOneLayoutOnly) {
    EXPECT_TRUE(swapSolved(kSwapGoal));
    EXPECT_FALSE(swapSolved(kSwapStart));
    SwapBoard near = kSwapGoal;
    // The slide has to succeed for the next check to mean anything; otherwise near would still be
    // the goal itself.
    ASSERT_TRUE(slide(near, 2));
    EXPECT_FALSE(swapSolved(near)) << "the empty node belongs in the middle";
}

TEST(Level3Swap, TheShortestWayTakesEighteenTaps) {
    std::vector<int> taps = shortestSwap(kSwapStart);
    // The replay shows that this many taps are enough, each of them a legal slide; the search
    // further down shows that fewer are not.
    ASSERT_EQ(static_cast<int>(taps.size()), kSwapShortest);
    SwapBoard b = kSwapStart;
    for (int t : taps) ASSERT_TRUE(slide(b, t)) << t;
    EXPECT_TRUE(swapSolved(b));

    // Every layout within seventeen taps of the start, found layer by layer: none is the goal.
    std::set<SwapBoard> seen = {kSwapStart};
    std::vector<SwapBoard> layer = {kSwapStart};
    // Stops one short of kSwapShortest, since the goal is due at that very depth. Seven values on
    // seven nodes allow at most 5040 layouts, so the search stays small.
    for (int depth = 1; depth < kSwapShortest; ++depth) {
        std::vector<SwapBoard> next;
        for (auto& from : layer)
            for (int node = 1; node <= kSwapNodes; ++node) {
                // slide() changes its board in place, so each tap starts from a fresh copy. A
                // refused slide skips the insert, and a layout already seen is not carried into
                // the next layer, as it was reached by a way no longer than this one.
                SwapBoard to = from;
                if (slide(to, node) && seen.insert(to).second) next.push_back(to);
            }
        layer = std::move(next);
    }
    EXPECT_EQ(seen.count(kSwapGoal), 0u);
    // No taps are needed from the goal, so a caller must check for an empty list before it reads
    // the last tap.
    EXPECT_TRUE(shortestSwap(kSwapGoal).empty());
}

TEST(Level3Sequence, EachPressIsJudgedAtOnce) {
    using S = engine::PressStep;
    struct Case {
        const char* what;
        std::vector<std::string> presses;
        std::vector<S> steps;
        std::string entryAfter;
    };
    // With three presses of n1, the second is wrong and empties the entry, so the third is right
    // as a first press. Had the second begun a new entry, the third would be wrong, because n2
    // comes next in the answer.
    const Case cases[] = {
        {"the whole answer", {"n1", "n2", "n2", "n1", "n2", "n1", "n2", "n1"},
         {S::Right, S::Right, S::Right, S::Right, S::Right, S::Right, S::Right, S::Complete}, "n1n2n2n1n2n1n2n1"},
        {"a wrong first press", {"n2"}, {S::Wrong}, ""},
        {"a wrong press does not begin a new entry", {"n1", "n1", "n1"}, {S::Right, S::Wrong, S::Right}, "n1"},
        {"wrong late in the entry", {"n1", "n2", "n2", "n2"}, {S::Right, S::Right, S::Right, S::Wrong}, ""},
        {"a press past the complete entry clears it",
         {"n1", "n2", "n2", "n1", "n2", "n1", "n2", "n1", "n1"},
         {S::Right, S::Right, S::Right, S::Right, S::Right, S::Right, S::Right, S::Complete, S::Wrong}, ""},
        {"a nameless press", {"n1", ""}, {S::Right, S::Wrong}, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One entry is carried through all presses of a case, as each judgement depends on what
        // the earlier ones left in it.
        std::string entry;
        // Guards the indexing of steps below against a table row whose lists differ in length.
        ASSERT_EQ(c.presses.size(), c.steps.size());
        for (std::size_t i = 0; i < c.presses.size(); ++i)
            EXPECT_EQ(engine::pressInOrder(entry, kSequenceAnswer, c.presses[i]), c.steps[i]) << i;
        EXPECT_EQ(entry, c.entryAfter);
    }
}

TEST(Level3Locks, EveryDialCanShowItsAnswer) {
    for (auto& lock : kLocks) {
        SCOPED_TRACE(std::string(lock.clip));
        for (int v : lock.answer) {
            EXPECT_GE(v, 1);
            // On a dial of 5 frames an answer may be 1 to 4; a 5 could not be set by turning, and
            // the lock would never open.
            EXPECT_LT(v, dialFrames(lock)) << "a dial rests on frames 1 to T-1";
        }
    }
}

}  // namespace
