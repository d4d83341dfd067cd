// Level 12's puzzle rules on plain values: the press sequences' judging, the linked dials' turns,
// the swap's refused pairs, the slide's refused moves and the ring's clue-gated goal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/puzzle_rules.h"
#include "levels/escape12/rules.h"
#include "levels/escape12/tables.h"
#include "tests/escape12/solver.h"

namespace {

using namespace levels::escape12;
using engine::PressStep;

// ---- press sequences ---------------------------------------------------------------------------

std::vector<PressStep> pressAll(std::string_view answer, const std::vector<std::string>& buttons) {
    // One entry string is shared by the whole run, and pressInOrder changes it, so each press is
    // judged against what the earlier ones left. The result holds one step per press, in press
    // order.
    std::string progress;
    std::vector<PressStep> steps;
    for (const auto& b : buttons) steps.push_back(engine::pressInOrder(progress, answer, b));
    return steps;
}

// Runs each case through pressAll on a fresh entry and judges the last step apart from the ones
// before it. A case needs at least one press, because steps.back() on an empty vector is
// undefined.
TEST(Escape12Sequences, EachAnswerCompletesOnItsLastPressAndAWrongPressStartsOver) {
    struct Case {
        std::string_view answer;
        std::vector<std::string> presses;
        PressStep last;
    };
    // The cases cover full answers, wrong presses at different depths, and button names that
    // merely start like a right one: n10 begins with n1, the right first press of zoom25, and must
    // still be Wrong.
    const std::vector<Case> cases = {
        {kOrder6, {"n2", "n1", "n2", "n2", "n2", "n1"}, PressStep::Complete},
        {kOrder18, {"n2", "n2", "n2", "n1", "n1", "n2", "n2"}, PressStep::Complete},
        {kOrder23, {"n1", "n2", "n3", "n4", "n5"}, PressStep::Complete},
        {kOrder25, {"n1", "n2", "n3", "n4", "n5", "n6"}, PressStep::Complete},
        {kOrder26, {"n2", "n2", "n1", "n2", "n1"}, PressStep::Complete},
        {kOrder6, {"n1"}, PressStep::Wrong},                     // zoom6 begins with n2
        {kOrder18, {"n2", "n2", "n1"}, PressStep::Wrong},        // the third press of zoom18 is n2
        {kOrder26, {"n2", "n2", "n2"}, PressStep::Wrong},
        {kOrder23, {"n7"}, PressStep::Wrong},                    // a digit not in the answer
        {kOrder23, {"n1", "n11"}, PressStep::Wrong},             // "1" meets the answer's "n"
        {kOrder25, {"n10"}, PressStep::Wrong},
        {kOrder25, {"n1", "n2", "n12"}, PressStep::Wrong},
        // A complete entry whose clue is missing stays: the next press runs past the answer.
        {kOrder6, {"n2", "n1", "n2", "n2", "n2", "n1", "n2"}, PressStep::Wrong},
        {kOrder26, {"n2", "n2", "n1", "n2", "n1", "n1"}, PressStep::Wrong},
    };
    for (const auto& c : cases) {
        auto steps = pressAll(c.answer, c.presses);
        EXPECT_EQ(steps.back(), c.last) << c.answer << " after " << c.presses.size() << " presses";
        // Only the last press of a case goes wrong.
        for (std::size_t k = 0; k + 1 < steps.size(); ++k) {
            // Not Wrong, rather than Right, because a case may pass through Complete: zoom6's
            // seven presses give Complete on the sixth and Wrong only on the seventh.
            EXPECT_NE(steps[k], PressStep::Wrong) << c.answer << " press " << k + 1;
        }
    }
}

TEST(Escape12Sequences, AWrongPressEmptiesTheEntrySoTheAnswerCanBeginAgain) {
    std::string progress;
    EXPECT_EQ(engine::pressInOrder(progress, kOrder23, "n1"), PressStep::Right);
    EXPECT_EQ(engine::pressInOrder(progress, kOrder23, "n3"), PressStep::Wrong);
    // The wrong n3 is dropped together with the n1 before it. Were n1 still held, the n1 that
    // opens the next attempt would be judged as a second press and fail.
    EXPECT_EQ(progress, "");
    for (std::string b : {"n1", "n2", "n3", "n4"}) EXPECT_EQ(engine::pressInOrder(progress, kOrder23, b), PressStep::Right);
    EXPECT_EQ(engine::pressInOrder(progress, kOrder23, "n5"), PressStep::Complete);
}

// ---- linked dials ------------------------------------------------------------------------------

Cells afterTaps(int t1, int t2, int t3) {
    // Slot 0 is padding so that dials are indexed 1 to 3 by their own numbers; all three start on
    // face 1.
    Cells d = {0, 1, 1, 1};
    for (int k = 0; k < t1; ++k) turnLinked(d, 1);
    for (int k = 0; k < t2; ++k) turnLinked(d, 2);
    for (int k = 0; k < t3; ++k) turnLinked(d, 3);
    return d;
}

// The link is a ring: tap 1 turns dials 1 and 2, tap 2 turns 2 and 3, tap 3 turns 3 and 1. A
// number outside 1 to 3 must leave the dials as they were.
TEST(Escape12LinkedDials, EachTapTurnsItsDialAndTheNextOneRoundSevenFaces) {
    struct Case {
        int tapped;
        Cells before, after;
    };
    const std::vector<Case> cases = {
        {1, {0, 1, 1, 1}, {0, 2, 2, 1}},
        {2, {0, 1, 1, 1}, {0, 1, 2, 2}},
        {3, {0, 1, 1, 1}, {0, 2, 1, 2}},
        {1, {0, 7, 6, 3}, {0, 1, 7, 3}},  // past 7 a dial shows 1 again
        {3, {0, 7, 2, 7}, {0, 1, 2, 1}},
        {4, {0, 1, 1, 1}, {0, 1, 1, 1}},  // no such dial
    };
    for (const auto& c : cases) {
        Cells d = c.before;
        turnLinked(d, c.tapped);
        EXPECT_EQ(d, c.after) << "tap on dial " << c.tapped;
    }
}

TEST(Escape12LinkedDials, OnlyThreeFourOneTapsModuloSevenSolveInAnyOrder) {
    // Dial 1 moves with taps 1 and 3, dial 2 with taps 1 and 2, dial 3 with taps 2 and 3. So 3, 1
    // and 1 taps give 1+3+1=5, 1+3+1=5 and 1+1+1=3.
    EXPECT_TRUE(linkedSolved(afterTaps(3, 1, 1)));
    Cells d = {0, 1, 1, 1};
    for (int k : {3, 1, 2, 1, 1}) turnLinked(d, k);
    EXPECT_TRUE(linkedSolved(d));
    // Seven taps on one dial bring both dials it turns back to where they were, so counts 0 to 6
    // cover every reachable position: 7*7*7 = 343 combinations, of which exactly one may solve.
    int solving = 0;
    for (int a = 0; a < 7; ++a)
        for (int b = 0; b < 7; ++b)
            for (int c = 0; c < 7; ++c) solving += linkedSolved(afterTaps(a, b, c));
    EXPECT_EQ(solving, 1);
    // 10, 8 and 8 are 3, 1 and 1 with a full round of seven added to each, so the faces come out
    // the same.
    EXPECT_TRUE(linkedSolved(afterTaps(10, 8, 8)));
}

// ---- the swap ----------------------------------------------------------------------------------

TEST(Escape12Swap, OnlyTheEightNeighbourPairsTradeAndNoneOtherMoves) {
    // Each pair is listed once, smaller number first; the loop below tries both orders and also a
    // tile with itself, which must be refused.
    const std::vector<std::pair<int, int>> pairs = {{1, 2}, {1, 3}, {2, 4}, {3, 4}, {3, 5}, {4, 7}, {5, 6}, {6, 7}};
    for (int a = 1; a <= kSwapTiles; ++a)
        for (int b = 1; b <= kSwapTiles; ++b) {
            bool neighbours = false;
            for (auto [x, y] : pairs) neighbours = neighbours || (x == a && y == b) || (x == b && y == a);
            // A fresh deal for each pair keeps one accepted swap from changing what the next pair
            // is compared with.
            Cells t = dealt(kSwapDeal);
            Cells before = t;
            EXPECT_EQ(swapTiles(t, a, b), neighbours) << a << "-" << b;
            if (!neighbours) EXPECT_EQ(t, before) << a << "-" << b;
            else EXPECT_EQ(t[static_cast<std::size_t>(a)], before[static_cast<std::size_t>(b)]);
        }
    Cells t = dealt(kSwapDeal);
    // 0 and 8 lie just outside the tiles 1 to 7. Slot 0 exists in the vector but is no tile, so it
    // must not trade.
    EXPECT_FALSE(swapTiles(t, 0, 1));
    EXPECT_FALSE(swapTiles(t, 7, 8));
}

TEST(Escape12Swap, TheDealReachesTheGoalByNeighbourSwaps) {
    Cells t = dealt(kSwapDeal);
    // Shows that the swaps below do the solving: a deal already at the goal would pass with no
    // swap made.
    EXPECT_FALSE(swapSolved(t));
    // The list of swaps is worked out once, from the deal, before the loop starts changing t. Each
    // swap must be accepted, since the later ones count on it.
    for (auto [a, b] : l12test::swapsToGoal(t)) ASSERT_TRUE(swapTiles(t, a, b)) << a << "-" << b;
    EXPECT_TRUE(swapSolved(t));
}

// ---- the slide ---------------------------------------------------------------------------------

TEST(Escape12Slide, APieceMovesOnlyIntoAnEmptyNeighbourAndOtherTapsAreRefusedOrIgnored) {
    struct Case {
        std::vector<int> taps;
        SlideTap last;
        int chosenAfter;
        Cells cells;  // after the taps (empty: the deal)
    };
    // The deal: b1 and b11 empty; b3 is b1's only neighbour, b9 is b11's.
    const std::vector<Case> cases = {
        {{1}, SlideTap::Ignored, 0, {}},                         // an empty cell first
        {{3}, SlideTap::Chosen, 3, {}},
        {{3, 1}, SlideTap::Moved, 0, {0, 2, 1, 4, 1, 2, 3, 3, 3, 2, 1, 4}},
        {{9, 11}, SlideTap::Moved, 0, {0, 4, 1, 2, 1, 2, 3, 3, 3, 4, 1, 2}},  // b11 moves like any cell
        {{2, 1}, SlideTap::Refused, 0, {}},                      // b2 is no neighbour of b1
        {{3, 11}, SlideTap::Refused, 0, {}},
        {{3, 5}, SlideTap::Ignored, 3, {}},                      // a second piece is ignored
        {{2, 1, 3, 1}, SlideTap::Moved, 0, {0, 2, 1, 4, 1, 2, 3, 3, 3, 2, 1, 4}},
    };
    for (const auto& c : cases) {
        Cells cells = dealt(kSlideDeal);
        // The choice lives outside slideTap and is carried from tap to tap, with 0 for none. In
        // the taps 2, 1, 3, 1 the refusal clears it, so 3 can be chosen afresh and then moved into
        // b1.
        int chosen = 0;
        SlideTap last = SlideTap::Ignored;
        for (int t : c.taps) last = slideTap(cells, chosen, t);
        std::string name;
        for (int t : c.taps) name += "b" + std::to_string(t) + " ";
        EXPECT_EQ(last, c.last) << name;
        EXPECT_EQ(chosen, c.chosenAfter) << name;
        EXPECT_EQ(cells, c.cells.empty() ? dealt(kSlideDeal) : c.cells) << name;
    }
}

TEST(Escape12Slide, TheDealReachesTheGoal) {
    Cells cells = dealt(kSlideDeal);
    auto moves = l12test::slideSolution(cells);
    // With an empty list the loop would check nothing.
    ASSERT_FALSE(moves.empty());
    int chosen = 0;
    for (auto [piece, cell] : moves) {
        // Each move takes two taps, first the piece and then the empty cell. Moved puts the choice
        // back to 0, which the next Chosen depends on.
        ASSERT_EQ(slideTap(cells, chosen, piece), SlideTap::Chosen);
        ASSERT_EQ(slideTap(cells, chosen, cell), SlideTap::Moved);
    }
    EXPECT_TRUE(slideSolved(cells));
}

// ---- the ring ----------------------------------------------------------------------------------

TEST(Escape12Ring, ACellMovesIntoItsFirstEmptyNeighbour) {
    struct Case {
        Cells cells;
        int tapped, target;
    };
    // The value 7 marks the empty cell. In the sixth case c7 holds it, so tapping c1 returns 7 and
    // the ring becomes 0, 7, 2, 3, 4, 5, 6, 1.
    const std::vector<Case> cases = {
        {dealt(kRingDeal), 1, 2},    // c2 is empty: c1's first neighbour
        {dealt(kRingDeal), 3, 2},
        {dealt(kRingDeal), 2, 0},    // the empty cell itself
        {dealt(kRingDeal), 7, 0},    // c7 knows only c1
        {dealt(kRingDeal), 5, 0},
        {{0, 1, 2, 3, 4, 5, 6, 7}, 1, 7},
        {{0, 1, 2, 3, 4, 5, 7, 6}, 1, 6},  // c6 before c7 in c1's list
        {{0, 7, 2, 3, 4, 5, 6, 1}, 7, 1},
    };
    for (const auto& c : cases) {
        Cells cells = c.cells;
        EXPECT_EQ(ringMove(cells, c.tapped), c.target) << "c" << c.tapped;
        // A target of 0 means no move, which is unambiguous because cells count from 1. Then the
        // whole ring must be unchanged; otherwise the tapped value has gone to the target and left
        // an empty cell behind.
        if (c.target) {
            EXPECT_EQ(cells[static_cast<std::size_t>(c.target)], c.cells[static_cast<std::size_t>(c.tapped)]);
            EXPECT_EQ(cells[static_cast<std::size_t>(c.tapped)], kRingEmpty);
        } else {
            EXPECT_EQ(cells, c.cells);
        }
    }
}

TEST(Escape12Ring, TheGoalCountsOnlyOnceItsDrawingWasSeen) {
    Cells cells = dealt(kRingDeal);
    auto taps = l12test::ringSolution(cells);
    ASSERT_FALSE(taps.empty());
    // Every tap must really move a cell: the solution is a sequence, and one refused tap would
    // leave the rest acting on another position.
    for (int t : taps) ASSERT_NE(ringMove(cells, t), 0) << "c" << t;
    // The same solved cells are judged twice, so only the flag can make the difference; the last
    // check shows that the flag without the solved cells is not enough either.
    EXPECT_FALSE(ringSolved(cells, false));
    EXPECT_TRUE(ringSolved(cells, true));
    EXPECT_FALSE(ringSolved(dealt(kRingDeal), true));
}

}  // namespace
