// The puzzle rules of Level 14 on their tables, apart from the art: the peg board, the pair
// swap and the dial sequence.
#include "levels/escape14/rules.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "levels/escape14/tables.h"

namespace {

using namespace levels::escape14;

Cells boardWithHoles(std::set<int> holesAt) {
    Cells c(kPegCells + 1, kPeg);
    c[0] = 0;
    for (int h : holesAt) c[static_cast<std::size_t>(h)] = kHole;
    return c;
}

TEST(Level14Pegs, JumpTableIsTheBoardsLinesBothWays) {
    // Every jump runs two cells along a row or a column, and its reverse is a jump too.
    const std::vector<std::vector<int>> lines = {{3, 7, 11},     {1, 4, 8, 12, 15}, {2, 5, 9, 13, 16}, {6, 10, 14},
                                                 {3, 4, 5, 6},   {7, 8, 9, 10},     {11, 12, 13, 14}};
    std::set<std::pair<int, int>> along;
    for (const auto& line : lines)
        for (std::size_t i = 0; i + 2 < line.size(); ++i) {
            along.insert({line[i], line[i + 2]});
            along.insert({line[i + 2], line[i]});
            EXPECT_EQ(jumpedCell(line[i], line[i + 2]), line[i + 1]);
            EXPECT_EQ(jumpedCell(line[i + 2], line[i]), line[i + 1]);
        }
    EXPECT_EQ(along.size(), kJumps.size());
    EXPECT_EQ(jumpedCell(3, 4), 0);  // neighbours are no jump
    EXPECT_EQ(jumpedCell(1, 2), 0);  // the short rows carry none
}

TEST(Level14Pegs, TapsPickDropJumpAndRefuse) {
    struct Case {
        const char* what;
        Cells board;
        int picked, tapped;
        PegTap result;
    };
    const Cells start = pegStart();
    const Case cases[] = {
        {"a peg with nothing picked is picked", start, 0, 12, PegTap::Pick},
        {"the hole with nothing picked does nothing", start, 0, 4, PegTap::Nothing},
        {"12 over 8 into 4", start, 12, 4, PegTap::Jump},
        {"6 over 5 into 4", start, 6, 4, PegTap::Jump},
        {"3 and the neighbouring hole 4", start, 3, 4, PegTap::Refuse},
        {"1 into 4 is a neighbour, not a jump", start, 1, 4, PegTap::Refuse},
        {"the picked peg again drops the pick", start, 12, 12, PegTap::Drop},
        {"another peg drops the pick", start, 12, 8, PegTap::Drop},
        {"over an empty cell", boardWithHoles({4, 8}), 12, 4, PegTap::Refuse},
        {"a cell off the board", start, 12, 17, PegTap::Nothing},
    };
    for (const auto& c : cases) EXPECT_EQ(pegTap(c.board, c.picked, c.tapped), c.result) << c.what;
}

TEST(Level14Pegs, AtTheStartOnlyTwoJumpsAreLegal) {
    const Cells start = pegStart();
    std::set<std::pair<int, int>> legal;
    for (int from = 1; from <= kPegCells; ++from)
        for (int to = 1; to <= kPegCells; ++to)
            if (pegTap(start, from, to) == PegTap::Jump) legal.insert({from, to});
    EXPECT_EQ(legal, (std::set<std::pair<int, int>>{{12, 4}, {6, 4}}));
}

TEST(Level14Pegs, TheKnownSequenceLeavesTwoPegsAndSolves) {
    const std::pair<int, int> moves[] = {{6, 4},  {3, 5},  {11, 3}, {9, 7},   {2, 9},   {3, 11}, {10, 8},
                                         {12, 4}, {1, 8},  {14, 12}, {11, 13}, {16, 9}, {8, 10}};
    Cells board = pegStart();
    for (auto [from, to] : moves) {
        ASSERT_EQ(pegTap(board, from, to), PegTap::Jump) << from << " to " << to;
        ASSERT_FALSE(pegsSolved(board));
        jump(board, from, to);
    }
    EXPECT_EQ(holes(board), kHolesToWin);
    EXPECT_TRUE(pegsSolved(board));
    EXPECT_EQ(board[10], kPeg);
    EXPECT_EQ(board[15], kPeg);
}

TEST(Level14Swap, AnyTwoTilesTradeAndTheGoalWaitsForTheClue) {
    Cells tiles = dealt(swapStart());
    swapPair(tiles, 1, 16);  // no neighbour rule
    EXPECT_EQ(tiles[1], 1);
    EXPECT_EQ(tiles[16], 16);
    swapPair(tiles, 3, 3);  // one tile with itself changes nothing
    EXPECT_EQ(tiles[3], 14);
    swapPair(tiles, 0, 5);  // off the board
    EXPECT_EQ(tiles[5], 12);
    for (int k = 2; k <= 8; ++k) swapPair(tiles, k, 17 - k);
    EXPECT_EQ(tiles, dealt(swapGoal()));
    EXPECT_FALSE(swapSolved(tiles, false));
    EXPECT_TRUE(swapSolved(tiles, true));
    EXPECT_FALSE(swapSolved(dealt(swapStart()), true));
}

TEST(Level14Sequence, OnlyTheNextStepIsAcceptedAndTheDialWraps) {
    struct Case {
        int done, dial;
        bool accepted;
    };
    const Case cases[] = {
        {0, 4, true},  {0, 2, false},  // step 1 needs 4, not the 2 of steps 6 and 9
        {1, 13, true}, {1, 4, false}, {5, 2, true}, {8, 2, true}, {8, 19, false},
        {9, 2, false},  // nothing after the ninth
    };
    for (const auto& c : cases) EXPECT_EQ(stepAccepted(c.done, c.dial), c.accepted) << c.done << " " << c.dial;
    // The whole sequence, one step after the other.
    for (std::size_t k = 0; k < kSequence.size(); ++k) EXPECT_TRUE(stepAccepted(static_cast<int>(k), kSequence[k]));
    // A dial of 22 frames rests on 1 ... 21: frame 21 is reachable, and the next tap is 1.
    EXPECT_EQ(nextDialFrame(20, kSequenceDialFrames), 21);
    EXPECT_EQ(nextDialFrame(21, kSequenceDialFrames), 1);
    EXPECT_EQ(nextDialFrame(1, kSequenceDialFrames), 2);
}

}  // namespace
