// The puzzle rules of Level 6 on their tables, apart from the art: the three sliding boards
// (moves refused and taken, goals reached in the fewest moves), the panels' press rule and
// the man's hand-over.
#include "levels/escape6/rules.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "levels/escape6/tables.h"
#include "tests/escape6/walkthrough.h"

namespace l6test {
namespace {

using namespace levels::escape6;

// ---- slides ----------------------------------------------------------------------------------

struct SlideCase {
    const char* name;
    const Board* board;
    int cell;
    bool moves;
};

// A cell can move only when it is joined to the gap, the place whose frame number equals the cell
// count (9 on the 3x3 board). From the start, tapping cell 2 puts tile 4 into cell 5 and leaves
// frame 9 in cell 2.
TEST(Level6Rules, ATileSlidesOnlyIntoTheGapBesideIt) {
    // 3x3 start: 8 4 7 / 3 _ 2 / 6 1 5; 4x4 start: gap at 12; six places: gap at 6.
    const SlideCase cases[] = {
        {"3x3 above the gap", &kBoard3x3, 2, true},   {"3x3 below the gap", &kBoard3x3, 8, true},
        {"3x3 corner", &kBoard3x3, 1, false},         {"3x3 the gap itself", &kBoard3x3, 5, false},
        {"3x3 off the board", &kBoard3x3, 10, false}, {"4x4 left of the gap", &kBoard4x4, 11, true},
        {"4x4 above the gap", &kBoard4x4, 8, true},   {"4x4 far away", &kBoard4x4, 1, false},
        {"six: joined to 6", &kBoardSix, 1, true},    {"six: joined to 6", &kBoardSix, 5, true},
        {"six: not joined", &kBoardSix, 2, false},    {"six: not joined", &kBoardSix, 3, false},
    };
    for (const auto& c : cases) {
        Cells frames = startCells(*c.board), before = frames;
        EXPECT_EQ(slide(*c.board, frames, c.cell), c.moves) << c.name << " cell " << c.cell;
        if (!c.moves) {
            EXPECT_EQ(frames, before) << c.name;
            continue;
        }
        // The tapped cell is the gap now; the gap shows the tile.
        EXPECT_EQ(frames[static_cast<std::size_t>(c.cell)], c.board->cells) << c.name;
        // Index 0 is skipped because cells count from 1. A slide that did not fill the old gap
        // would leave two gap frames here.
        EXPECT_EQ(std::count(frames.begin() + 1, frames.end(), c.board->cells), 1) << c.name;
    }
}

// The fewest taps from the start to the goal, by a search over layouts.
int shortest(const Board& b) {
    // Breadth-first search: seen holds each layout reached with its number of taps, and the queue
    // hands layouts out in order of that number, so the first goal taken from it is a nearest one.
    std::map<Cells, int> seen{{startCells(b), 0}};
    std::deque<Cells> queue{startCells(b)};
    while (!queue.empty()) {
        Cells f = queue.front();
        queue.pop_front();
        int d = seen[f];
        if (atGoal(b, f)) return d;
        for (int k = 1; k <= b.cells; ++k) {
            Cells g = f;
            // slide changes g in place, hence the fresh copy for each cell. A refused tap stops at
            // the &&, and emplace fails for a layout already seen, which keeps its smaller count
            // and lets the search end.
            if (slide(b, g, k) && seen.emplace(g, d + 1).second) queue.push_back(g);
        }
    }
    return -1;
}

// Only the small boards are searched: nine places have at most 9! = 362880 layouts and six have
// 720, while sixteen could have about 2 * 10^13, too many to hold in seen.
TEST(Level6Rules, TheSmallBoardsAreSolvedInTheFewestTaps) {
    EXPECT_EQ(shortest(kBoard3x3), 22);
    EXPECT_EQ(shortest(kBoardSix), 8);
}

TEST(Level6Rules, TheWalkthroughsTapsSolveEachBoard) {
    const std::pair<const Board*, const std::vector<int>*> boards[] = {{&kBoard3x3, &walkthrough::kTaps3x3},
                                                                      {&kBoard4x4, &walkthrough::kTaps4x4},
                                                                      {&kBoardSix, &walkthrough::kTapsSix}};
    for (auto [board, taps] : boards) {
        Cells f = startCells(*board);
        EXPECT_FALSE(atGoal(*board, f));
        // Each tap depends on the one before, so the first refusal ends the test. On the 3x3
        // board, tap 2 turns 8 4 7 / 3 _ 2 / 6 1 5 into 8 _ 7 / 3 4 2 / 6 1 5, and the 22nd leaves
        // 1 2 3 / 4 _ 5 / 6 7 8.
        for (int t : *taps) ASSERT_TRUE(slide(*board, f, t)) << "tap " << t;
        EXPECT_TRUE(atGoal(*board, f));
    }
    EXPECT_EQ(walkthrough::kTaps4x4.size(), 37u);
}

// ---- panels --------------------------------------------------------------------------------

TEST(Level6Rules, APanelTakesItsOrderAndForgetsAWrongPress) {
    struct Case {
        std::string_view order;
        std::vector<std::string> presses;
        engine::PressStep last;
        std::string left;
    };
    // A wrong press empties the entry and is not kept as a new first press: after n5, n1, n5 the
    // button due is n4, so a second n5 in a row leaves nothing, and only the next n5 starts again.
    // A completed entry stays in full.
    const Case cases[] = {
        {kOrder2, {"n5", "n1", "n5", "n4", "n2", "n3", "n2"}, engine::PressStep::Complete, "n5n1n5n4n2n3n2"},
        {kOrder2, {"n5", "n1", "n5", "n5"}, engine::PressStep::Wrong, ""},
        {kOrder2, {"n5", "n1", "n5", "n5", "n5"}, engine::PressStep::Right, "n5"},
        {kOrder3, {"a3", "a1", "a3", "a1", "a2", "a1"}, engine::PressStep::Complete, "a3a1a3a1a2a1"},
        {kOrder3, {"a1"}, engine::PressStep::Wrong, ""},
    };
    for (const auto& c : cases) {
        std::string entered;
        engine::PressStep step = engine::PressStep::Wrong;
        for (auto& p : c.presses) step = press(entered, c.order, p);
        EXPECT_EQ(step, c.last) << c.order;
        EXPECT_EQ(entered, c.left) << c.order;
    }
}

// ---- the man ---------------------------------------------------------------------------------

TEST(Level6Rules, TheManTakesOnlyTheWholeStackWhileAtRest) {
    EXPECT_TRUE(takesTheStack(20, 1));
    EXPECT_FALSE(takesTheStack(19, 1));
    EXPECT_FALSE(takesTheStack(20, 3));  // waving his hand
    EXPECT_FALSE(takesTheStack(0, 1));
}

TEST(Level6Rules, TheTablesAgree) {
    // One entry more than there are objects lets the numbers 1 to kObjects index the table
    // directly.
    EXPECT_EQ(kObjectNames.size(), static_cast<std::size_t>(kObjects + 1));
    EXPECT_EQ(kCoinFlags.size(), static_cast<std::size_t>(kCoins));
    EXPECT_EQ(kRoomOfZoom.size(), static_cast<std::size_t>(kCloseUps + 1));
    // Each dial can show its answer.
    for (auto [answer, frames] : {std::pair{&kAnswer17, kDialFrames17}, {&kAnswer18, kDialFrames18},
                                  {&kAnswer21, kDialFrames21}})
        for (int v : *answer) EXPECT_LT(v, frames);
}

}  // namespace
}  // namespace l6test
