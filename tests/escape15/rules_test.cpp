// The rules of Level 15 on its tables, apart from the art: the switch grid, the one-stroke line,
// the token maze, the slide, the swap, the sequence panel's order, the monitor's resting stage,
// and the tables' own consistency (every flag once, every object offered once, every answer on
// a dial).
#include "levels/escape15/rules.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "levels/escape15/tables.h"

namespace l15test {
namespace {

using namespace levels::escape15;

// The fewest moves from a start to a goal on a one-gap board, by breadth-first search.
template <class Move>
int fewestMoves(const Cells& start, const std::vector<int>& goal, int cells, Move move) {
    // A board goes into this map once, with the number of moves that first reached it. The start
    // is put in at 0, so a goal equal to the start gives 0.
    std::map<Cells, int> seen = {{start, 0}};
    std::queue<Cells> todo;
    todo.push(start);
    while (!todo.empty()) {
        Cells c = todo.front();
        todo.pop();
        // Slot 0 of a board is no cell, and the goal list has no such slot, so the comparison
        // starts at slot 1. Boards leave the queue in order of distance, so the first match is a
        // shortest way.
        if (std::vector<int>(c.begin() + 1, c.end()) == goal) return seen[c];
        // The move callback returns no board for a refused tap and one or more otherwise, so every
        // cell can be tried here without knowing where the gap is.
        for (int from = 1; from <= cells; ++from)
            for (Cells next : move(c, from))
                if (seen.emplace(next, seen[c] + 1).second) todo.push(next);
    }
    // The queue ran dry: no run of moves reaches the goal. No real distance is negative, so a
    // caller's equality check fails on it.
    return -1;
}

// ---- the tables ------------------------------------------------------------------------------

TEST(Level15Tables, EightyStoredFlagsEachOnceAndEveryRowNamesOne) {
    // A set drops duplicates, so a size equal to the table's own proves that no flag is listed
    // twice. The same set then answers whether a name is stored.
    std::set<std::string_view> seen(kFlags.begin(), kFlags.end());
    EXPECT_EQ(kFlags.size(), 80u);
    EXPECT_EQ(seen.size(), kFlags.size());
    for (auto f : kMemoryFlags) EXPECT_FALSE(seen.count(f)) << f << " is kept in memory only";
    for (const auto& o : kOffers) EXPECT_TRUE(seen.count(o.flag)) << o.flag;
    for (const auto& u : kUses) {
        EXPECT_TRUE(seen.count(u.flag)) << u.flag;
        if (!u.needs.empty()) {
            EXPECT_TRUE(seen.count(u.needs)) << u.needs;
        }
    }
    for (const auto& l : kLocks) {
        EXPECT_TRUE(seen.count(l.flag)) << l.flag;
        if (!l.clue.empty()) {
            // The second monitor's clue is the one name let through here without being stored; a
            // lock naming some other unstored clue fails.
            EXPECT_TRUE(seen.count(l.clue) || l.clue == kMonitorClue) << l.clue;
        }
    }
    for (const auto& s : kMonitorStages) EXPECT_TRUE(seen.count(s.flag)) << s.flag;
    for (const auto& c : kClueViews) EXPECT_TRUE(seen.count(c.flag)) << c.flag;
}

TEST(Level15Tables, EveryObjectButTheNumberIsOfferedOnceAndEveryUseTakesAnOfferedObject) {
    // One entry more than there are objects lets a picture number index the names directly, with
    // entry 0 left over.
    ASSERT_EQ(kObjectNames.size(), static_cast<std::size_t>(kObjects) + 1);
    std::set<int> offered;
    // The second member of insert's result is false for a picture already in the set, so an object
    // offered by two rows fails at its second row.
    for (const auto& o : kOffers) EXPECT_TRUE(offered.insert(o.picture).second) << o.picture;
    // One less than the number of objects, since the picture checked on the next line must have no
    // offer.
    EXPECT_EQ(offered.size(), static_cast<std::size_t>(kObjects) - 1);
    EXPECT_FALSE(offered.count(pictures::never));
    for (const auto& u : kUses) EXPECT_TRUE(offered.count(u.picture)) << u.flag;
    // Each diamond fills its own socket.
    std::set<int> diamonds(kSocketDiamonds.begin() + 1, kSocketDiamonds.end());
    // Two sockets naming the same diamond would collapse into one entry and leave fewer than six.
    EXPECT_EQ(diamonds.size(), 6u);
    for (int d : diamonds) EXPECT_EQ(kObjectNames[static_cast<std::size_t>(d)], "diamond");
}

TEST(Level15Tables, EveryAnswerStandsOnADialThatCanShowIt) {
    // The upper bound is strict: an answer equal to the number of dial frames fails, as does 0.
    for (const auto& l : kLocks)
        for (int a : l.answer) EXPECT_TRUE(a >= 1 && a < kDialFrames) << l.flag;
    // The monitor's two codes differ only in their last two dials.
    const auto& first = kLocks[3].answer;
    // Both rows are taken by position, 3 and 4. A row inserted ahead of them in the table makes
    // this compare other locks, so the indexes must move with it.
    const auto& second = kLocks[4].answer;
    // The lengths are asserted, not just expected, because the subscripts below would run past the
    // end of a shorter answer.
    ASSERT_EQ(first.size(), 7u);
    ASSERT_EQ(second.size(), 7u);
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(first[k], second[k]);
    EXPECT_NE(first[5], second[5]);
}

TEST(Level15Tables, CloseUpsAreTheTwentyNineBoundOnes) {
    EXPECT_EQ(kCloseUps.size(), 29u);
    std::set<std::string_view> labels;
    for (const auto& c : kCloseUps) labels.insert(c.label);
    // A label belongs either to the bound close-ups or to the missing ones; one found in both
    // tables fails.
    for (auto missing : kMissingCloseUps) EXPECT_FALSE(labels.count(missing)) << missing;
}

// ---- the switch grid -------------------------------------------------------------------------

Cells switchesWith(std::vector<int> on) {
    // Every switch starts off, at 1. The extra slot lets switch numbers, which begin at 1, be used
    // as indexes, and slot 0 is set to 0 so that it reads as neither off nor on.
    Cells s(kSwitches + 1, 1);
    s[0] = 0;
    for (int k : on) s[static_cast<std::size_t>(k)] = 2;
    return s;
}

TEST(Level15SwitchGrid, OnlyTheAnswersSixAloneSolve) {
    struct Case {
        const char* name;
        std::vector<int> on;
        bool solved;
    };
    // The near misses each rule out a weaker check: a seventh switch on rules out looking for the
    // six alone, while six wrong places, or 31 moved to 32, rule out merely counting six.
    const std::vector<Case> cases = {
        {"the answer", kSwitchesOn, true},
        {"none", {}, false},
        {"five of six", {6, 8, 16, 21, 29}, false},
        {"the six and one more", {6, 8, 16, 21, 29, 31, 1}, false},
        {"six in the wrong places", {1, 2, 3, 4, 5, 7}, false},
        {"one of six moved", {6, 8, 16, 21, 29, 32}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(gridSolved(switchesWith(c.on)), c.solved) << c.name;
}

TEST(Level15SwitchGrid, ATapFlipsAndTwoTapsRestore) {
    EXPECT_EQ(switchFlipped(1), 2);
    EXPECT_EQ(switchFlipped(2), 1);
    EXPECT_EQ(switchFlipped(switchFlipped(1)), 1);
}

// ---- the one-stroke line ---------------------------------------------------------------------

TEST(Level15StrokeLine, EveryNeighbourPairHasItsEdgeAndOnlyFourAndTenAreOdd) {
    // The table is indexed from 0 and nodes are numbered from 1, hence the minus one. Each pair
    // must have an edge number other than 0 and be listed from both ends, or the pen could cross
    // an edge one way only.
    for (int a = 1; a <= kStrokeNodes; ++a) {
        const auto& near = kStrokeNeighbours[static_cast<std::size_t>(a - 1)];
        for (int b : near) {
            EXPECT_NE(strokeEdge(a, b), 0) << a << "-" << b;
            const auto& back = kStrokeNeighbours[static_cast<std::size_t>(b - 1)];
            EXPECT_NE(std::find(back.begin(), back.end(), a), back.end()) << b << " lacks " << a;
        }
        // A connected figure with exactly two odd nodes can be drawn in one stroke only from one
        // of them to the other. That is why the pen starts on 4 and must finish on 10.
        bool odd = near.size() % 2 == 1;
        EXPECT_EQ(odd, a == 4 || a == 10) << a;
    }
}

TEST(Level15StrokeLine, OneStrokeFromFourToTenSolvesOnItsLastMove) {
    StrokeBoard b = strokeStart();
    // The starting node 4 is left out, as the pen already stands there. The eighteen moves cross
    // eighteen different edges: 4-1, 1-2, 2-3, 3-4, 4-5 and so on, up to 13-10.
    const std::vector<int> path = {1, 2, 3, 4, 5, 10, 6, 4, 7, 10, 8, 4, 9, 10, 11, 12, 13, 10};
    for (std::size_t k = 0; k < path.size(); ++k) {
        // Asked before each tap, so a board that counts as solved with an edge still undrawn fails
        // at the move where it happens.
        EXPECT_FALSE(strokeSolved(b)) << "before move " << k;
        EXPECT_EQ(strokeTap(b, path[k]), StrokeTap::Moved) << "to " << path[k];
    }
    EXPECT_TRUE(strokeSolved(b));
    EXPECT_EQ(b.selected, 10);
}

TEST(Level15StrokeLine, TapsThatDoNotMoveThePen) {
    struct Case {
        const char* name;
        std::vector<int> taps;
        StrokeTap last;
        int pen;
        bool highlighted;
        int drawn;  // edges drawn after the taps
    };
    // Refusal and undoing are the subtle cases. After 4 then 11 the pen stays on 4 and only loses
    // its highlight. After 5 then 4 the edge 4-5 has been drawn and wiped again, so the count is 0
    // and not 2.
    const std::vector<Case> cases = {
        {"the pen's own node selects it", {4}, StrokeTap::Selected, 4, true, 0},
        {"a far empty node only hides the highlight", {4, 11}, StrokeTap::Refused, 4, false, 0},
        {"a neighbour after a refusal still moves", {11, 5}, StrokeTap::Moved, 5, false, 1},
        {"moving back un-draws the edge", {5, 4}, StrokeTap::Moved, 4, false, 0},
        {"a moved pen is not highlighted", {1}, StrokeTap::Moved, 1, false, 1},
    };
    for (const auto& c : cases) {
        StrokeBoard b = strokeStart();
        StrokeTap last = StrokeTap::Refused;
        for (int t : c.taps) last = strokeTap(b, t);
        int drawn = 0;
        // A drawn edge has the value 2, and each comparison adds 1 or 0. Edge numbers begin at 1,
        // so slot 0 is skipped.
        for (int k = 1; k <= kStrokeEdges; ++k) drawn += b.edges[static_cast<std::size_t>(k)] == 2;
        EXPECT_EQ(last, c.last) << c.name;
        EXPECT_EQ(b.selected, c.pen) << c.name;
        // The node under the pen has the value 2 whether or not it is highlighted; the highlight
        // is kept apart from the nodes.
        EXPECT_EQ(b.nodes[static_cast<std::size_t>(c.pen)], 2) << c.name;
        EXPECT_EQ(b.highlighted, c.highlighted) << c.name;
        EXPECT_EQ(drawn, c.drawn) << c.name;
    }
}

// ---- the token maze --------------------------------------------------------------------------

TEST(Level15TokenMaze, PressesFromNodeOne) {
    struct Case {
        const char* name;
        std::vector<int> presses;
        int token;
        bool solved;
    };
    // Seven presses of the nine-press way bring the token to node 8. There 4 leaves it standing,
    // while 3 takes it to 9 and a further 3 to 10, the goal. Presses that lead nowhere are
    // harmless, so a case may mix them in.
    const std::vector<Case> cases = {
        {"the nine-press way", {4, 4, 4, 4, 1, 3, 3, 3, 3}, 10, true},
        {"a direction of 0 does nothing", {1, 2, 3}, 1, false},
        {"no way back from node 8", {4, 4, 4, 4, 1, 3, 3, 4}, 8, false},
        {"node 8 leads on to 9", {4, 4, 4, 4, 1, 3, 3, 4, 3}, 9, false},
        {"back along the corridor", {4, 4, 3}, 2, false},
    };
    for (const auto& c : cases) {
        TokenBoard b = tokenStart();
        for (int p : c.presses) tokenPress(b, p);
        EXPECT_EQ(b.token, c.token) << c.name;
        EXPECT_EQ(b.nodes[static_cast<std::size_t>(c.token)], 2) << c.name;
        // Exactly one node may be marked, which proves that a press clears the node the token left
        // as well as marking the new one.
        EXPECT_EQ(std::count(b.nodes.begin() + 1, b.nodes.end(), 2), 1) << c.name;
        EXPECT_EQ(tokenSolved(b), c.solved) << c.name;
    }
}

TEST(Level15TokenMaze, NineIsTheFewest) {
    std::map<int, int> depth = {{1, 0}};
    std::queue<int> todo;
    todo.push(1);
    while (!todo.empty()) {
        int n = todo.front();
        todo.pop();
        // Each node's row gives the node every direction leads to. A 0 is a closed direction, and
        // an entry naming its own node goes nowhere, so neither adds a step.
        for (int to : kTokenMoves[static_cast<std::size_t>(n - 1)])
            if (to != 0 && to != n && depth.emplace(to, depth[n] + 1).second) todo.push(to);
    }
    // If the goal were never reached, this subscript would insert it with depth 0, and the
    // comparison with 9 would still fail.
    EXPECT_EQ(depth[kTokenGoal], 9);
}

// ---- the thirteen-cell slide -----------------------------------------------------------------

TEST(Level15Slide, TapsNextToTheGapMoveAndOthersDoNot) {
    struct Case {
        const char* name;
        int cell;
        bool moves;
    };
    // The gap starts on cell 7, whose neighbours are 1, 5, 6 and 8.
    const std::vector<Case> cases = {
        {"a piece beside the gap", 1, true}, {"the centre", 5, true}, {"the gap itself", 7, false},
        {"a piece far from it", 3, false},   {"off the board", 14, false},
    };
    for (const auto& c : cases) {
        Cells cells = slideStart();
        // slideTap changes the board in place, so a copy is needed to tell what moved.
        Cells before = cells;
        EXPECT_EQ(slideTap(cells, c.cell), c.moves) << c.name;
        if (c.moves) {
            // The tapped piece and the gap trade places: tapping 1 puts its piece on 7 and leaves
            // the gap on 1.
            EXPECT_EQ(cells[7], before[static_cast<std::size_t>(c.cell)]) << c.name;
            EXPECT_EQ(cells[static_cast<std::size_t>(c.cell)], kSlideGap) << c.name;
        } else {
            // The whole board is compared, so a refused tap, even one on a cell number past the
            // last, may alter nothing at all.
            EXPECT_EQ(cells, before) << c.name;
        }
    }
}

TEST(Level15Slide, NeighboursAreSymmetricAndTheGoalTakesFourteenMovesAtTheFewest) {
    // A pair listed from one side only would let a piece slide one way and never back.
    for (int a = 1; a <= kSlideCells; ++a)
        for (int b : kSlideNeighbours[static_cast<std::size_t>(a - 1)])
            EXPECT_TRUE(engine::isNeighbour(kSlideNeighbours, b, a)) << a << "-" << b;
    // The search needs the board it is expanding left intact, so the tap is made on a copy. A
    // refused tap becomes an empty list, which adds nothing to the queue.
    int moves = fewestMoves(slideStart(), kSlideGoal, kSlideCells, [](const Cells& c, int from) {
        Cells next = c;
        return slideTap(next, from) ? std::vector<Cells>{next} : std::vector<Cells>{};
    });
    EXPECT_EQ(moves, 14);
    EXPECT_FALSE(slideSolved(slideStart()));
}

// ---- the thirteen-cell swap ------------------------------------------------------------------

TEST(Level15Swap, TapsPickMoveAndDrop) {
    struct Case {
        const char* name;
        std::vector<int> taps;
        SwapTap last;
        int selected;
        std::map<int, int> frames;  // cells checked afterwards
    };
    // An empty cell holds 1 and a selection of 0 means no pick. Cell 1 starts with 8, so taps 1
    // and 6 leave 1 and 8 there. In 1, 7, 6 the far cell 7 has already dropped the pick, so 6 does
    // nothing although it neighbours 1.
    const std::vector<Case> cases = {
        {"a second piece replaces the pick", {1, 2}, SwapTap::Picked, 2, {{1, 8}, {2, 9}}},
        {"a neighbour empty cell takes the piece", {1, 6}, SwapTap::Moved, 0, {{1, 1}, {6, 8}}},
        {"a far empty cell drops the pick", {1, 7}, SwapTap::Dropped, 0, {{1, 8}, {7, 1}}},
        {"an empty cell without a pick does nothing", {1, 7, 6}, SwapTap::Nothing, 0, {{1, 8}, {6, 1}}},
        {"there and back leaves the layout", {1, 6, 6, 1}, SwapTap::Moved, 0, {{1, 8}, {6, 1}}},
    };
    for (const auto& c : cases) {
        SwapBoard b = swapStart();
        SwapTap last = SwapTap::Nothing;
        for (int t : c.taps) last = swapTap(b, t);
        EXPECT_EQ(last, c.last) << c.name;
        EXPECT_EQ(b.selected, c.selected) << c.name;
        for (auto [cell, frame] : c.frames) EXPECT_EQ(b.cells[static_cast<std::size_t>(cell)], frame) << c.name;
    }
}

// A way from the start to the goal, as (from, to) moves, found once by a search over the table.
const std::vector<std::pair<int, int>> kSwapRoute = {
    {1, 6},  {2, 7},   {6, 2},  {11, 6}, {12, 8}, {7, 12}, {3, 7},   {7, 11}, {13, 9}, {8, 13}, {4, 8},
    {8, 3},  {9, 4},   {12, 8}, {13, 9}, {8, 13}, {2, 7},  {7, 12},  {10, 5}, {6, 10}, {3, 7},  {7, 2},
    {2, 6},  {5, 1},   {10, 5}, {6, 10}, {4, 8},  {1, 6},  {9, 4},   {8, 3},  {6, 2},  {5, 1}};

TEST(Level15Swap, NeighboursAreSymmetricAndTheRouteReachesTheGoalOnItsLastMove) {
    for (int a = 1; a <= kSwapCells; ++a)
        for (int b : kSwapNeighbours[static_cast<std::size_t>(a - 1)])
            EXPECT_TRUE(engine::isNeighbour(kSwapNeighbours, b, a)) << a << "-" << b;
    SwapBoard b = swapStart();
    for (auto [from, to] : kSwapRoute) {
        // The goal must not be met before the last of the 32 moves, so it is checked ahead of each
        // one.
        EXPECT_FALSE(swapSolved(b));
        EXPECT_EQ(swapTap(b, from), SwapTap::Picked) << from;
        // Every later move relies on this one having been made, so the test stops here instead of
        // reporting a string of follow-on failures.
        ASSERT_EQ(swapTap(b, to), SwapTap::Moved) << from << " to " << to;
    }
    EXPECT_TRUE(swapSolved(b));
}

// ---- the sequence panel ----------------------------------------------------------------------

TEST(Level15Sequence, PressesInOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> presses;
        std::string progress;
        bool complete;
    };
    // A wrong press empties the progress and is not itself taken as a new first press: c1 after
    // the full order leaves nothing, not "c1". The name c10 begins with the letters of c1, yet
    // fails because the order goes on with "c3" after it.
    const std::vector<Case> cases = {
        {"the order", {"c1", "c3", "c5", "c6", "c8"}, "c1c3c5c6c8", true},
        {"a lit button again", {"c1", "c3", "c3"}, "", false},
        {"c10 first never matches", {"c10"}, "", false},
        {"a wrong press empties, the next starts anew", {"c1", "c2", "c1"}, "c1", false},
        {"a press past the end empties", {"c1", "c3", "c5", "c6", "c8", "c1"}, "", false},
    };
    for (const auto& c : cases) {
        // The progress lives with the caller and is changed by each press, so it is declared
        // inside the loop to start every case empty.
        std::string progress;
        engine::PressStep step = engine::PressStep::Wrong;
        for (const auto& p : c.presses) step = engine::pressInOrder(progress, kSequenceAnswer, p);
        EXPECT_EQ(progress, c.progress) << c.name;
        EXPECT_EQ(step == engine::PressStep::Complete, c.complete) << c.name;
    }
}

// ---- the monitor -----------------------------------------------------------------------------

TEST(Level15Monitor, RestsOnTheFirstStageNotDone) {
    struct Case {
        std::set<std::string> on;
        std::string_view rest;
    };
    // Stages count only in order. With the first four flags set the monitor rests on s5, but
    // sbtn_hit alone leaves it on s1, because the stage before it is not done.
    const std::vector<Case> cases = {
        {{}, "s1"},
        {{"monitor1_hit"}, "s2"},
        {{"monitor1_hit", "puzzlesolved21"}, "s3"},
        {{"monitor1_hit", "puzzlesolved21", "sbtn_hit", "jacobtn_hit"}, "s5"},
        {{"monitor1_hit", "puzzlesolved21", "sbtn_hit", "jacobtn_hit", "ccbtn_hit", "puzzlesolved40"}, "s7"},
        {{"sbtn_hit"}, "s1"},
    };
    for (const auto& c : cases) {
        auto on = c.on;
        // The rule asks for flags through a callback, so a plain set can stand in for the level.
        // The name arrives as a view and the set holds strings, hence the conversion before the
        // lookup.
        EXPECT_EQ(monitorRest([on](std::string_view f) { return on.count(std::string(f)) > 0; }), c.rest);
    }
}

}  // namespace
}  // namespace l15test
