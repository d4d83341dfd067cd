// The puzzle rules of Level 8 on their tables, apart from the art: the cell fill, the three
// tile boards, the colour memory, the money stand and the symbol places.
#include "levels/escape8/rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "levels/escape8/tables.h"
#include "tests/escape8/support.h"

namespace l8test {
namespace {

using namespace levels::escape8;

// ---- the cell fill ---------------------------------------------------------------------------

TEST(Level8CellFill, EachPieceFillsOnlyTheStatesItCompletes) {
    struct Case {
        int piece, cellFrame, after;  // after 0: refused
    };
    // Pieces 1 and 3 complete each other in either order, while piece 2 fills a cell alone and is
    // refused once anything lies in it. Numbers 0 and 4 are no pieces and must be refused even on
    // an empty cell.
    const Case cases[] = {
        {1, cell::empty, cell::part1}, {1, cell::part3, cell::full}, {1, cell::part1, 0}, {1, cell::full, 0},
        {2, cell::empty, cell::full},  {2, cell::part3, 0},          {2, cell::part1, 0}, {2, cell::full, 0},
        {3, cell::empty, cell::part3}, {3, cell::part3, 0},          {3, cell::part1, cell::full},
        {3, cell::full, 0},            {4, cell::empty, 0},          {0, cell::empty, 0},
    };
    for (auto c : cases) EXPECT_EQ(fillCell(c.piece, c.cellFrame), c.after) << c.piece << " on " << c.cellFrame;
}

TEST(Level8CellFill, ThePieceFillsTheLowestCellThatTakesItUnderIt) {
    Cells cells(kFillCells + 1, cell::empty);
    cells[3] = cell::part1;  // refuses piece 1
    // This stands in for the test of which cells lie under the dragged piece. The set is captured
    // by value, so the returned function does not depend on the argument that made it.
    auto over = [](std::set<int> s) { return [s](int k) { return s.count(k) > 0; }; };
    // Of the cells 3, 4 and 7 under the piece, 3 already holds part1 and refuses piece 1, so 4 is
    // the lowest that takes it. Piece 3 completes cell 3 and stops there. A result of 0 means that
    // no cell takes the piece.
    EXPECT_EQ(firstAcceptingCell(1, cells, over({3, 4, 7})), 4);
    EXPECT_EQ(firstAcceptingCell(3, cells, over({3, 4, 7})), 3);
    EXPECT_EQ(firstAcceptingCell(2, cells, over({})), 0);
    cells[5] = cell::full;
    EXPECT_EQ(firstAcceptingCell(2, cells, over({5})), 0);
}

TEST(Level8CellFill, PiecesComeBackOnlyWhenAllThreeAreUsed) {
    // Slot 0 is unused, and 2 marks a used piece, 1 a ready one. With piece 3 still ready nothing
    // changes; once it is used too, all three return to 1 and slot 0 stays 0.
    Cells pieces = {0, 2, 2, 1};
    readyPiecesWhenAllUsed(pieces);
    EXPECT_EQ(pieces, (Cells{0, 2, 2, 1}));
    pieces[3] = 2;
    readyPiecesWhenAllUsed(pieces);
    EXPECT_EQ(pieces, (Cells{0, 1, 1, 1}));
}

TEST(Level8CellFill, TheBoardIsSolvedOnlyWhenEveryCellIsFull) {
    Cells cells(kFillCells + 1, cell::full);
    EXPECT_TRUE(boardFull(cells));
    for (int f : {cell::empty, cell::part1, cell::part3}) {
        // One unfinished cell is enough to spoil a full board, whichever of the three unfinished
        // states it is in.
        cells[10] = f;
        EXPECT_FALSE(boardFull(cells)) << f;
    }
    // A list with only the unused slot has no cell that is not full, yet it must not count as
    // solved.
    EXPECT_FALSE(boardFull(Cells{0}));
}

// ---- the tile boards --------------------------------------------------------------------------

TEST(Level8Tiles, OnlyNeighboursOnTheBoardExchange) {
    struct Case {
        int a, b;
        bool on28;  // judged on the zoom28 board (no corners)
        bool exchanged;
    };
    // Close numbers do not make neighbours: 3 ends the first row and 4 begins the second. On the
    // zoom28 board, 2-1 and 6-9 touch in the grid but are refused, since places 1 and 9 are
    // missing there. A place with itself and place 0 are refused as well.
    const Case cases[] = {
        {1, 2, false, true}, {5, 8, false, true}, {1, 5, false, false}, {3, 4, false, false},
        {2, 2, false, false}, {2, 1, true, false}, {6, 9, true, false}, {5, 6, true, true}, {0, 1, false, false},
    };
    for (auto c : cases) {
        Cells tiles = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        Cells before = tiles;
        // Left empty, the function means that no place is missing from the board.
        std::function<bool(int)> present;
        if (c.on28) present = onBoard28;
        EXPECT_EQ(exchange(tiles, kGridNeighbours, c.a, c.b, present), c.exchanged) << c.a << "-" << c.b;
        if (c.exchanged) {
            std::swap(before[static_cast<std::size_t>(c.a)], before[static_cast<std::size_t>(c.b)]);
        }
        // This holds for refused pairs too: a refusal must leave the tiles exactly as they were.
        EXPECT_EQ(tiles, before);
    }
}

TEST(Level8Tiles, TheNeighbourTablesAreSymmetric) {
    for (const auto* table : {&kGridNeighbours, &kBoard20Neighbours})
        for (std::size_t a = 0; a < table->size(); ++a)
            for (int b : (*table)[a])
                EXPECT_TRUE(engine::isNeighbour(*table, b, static_cast<int>(a) + 1)) << a + 1 << "-" << b;
}

TEST(Level8Tiles, GoalsAndTheirGates) {
    Cells t12 = start12();
    EXPECT_FALSE(board12Solved(t12));
    // Each place k holds tile 10 - k, which puts the deciding places right: 8 on 2, 6 on 4, 5 on
    // 5, 4 on 6 and 2 on 8. Exchanging corners 1 and 3 afterwards must change nothing.
    t12 = {0, 9, 8, 7, 6, 5, 4, 3, 2, 1};  // corners free
    EXPECT_TRUE(board12Solved(t12));
    std::swap(t12[1], t12[3]);
    EXPECT_TRUE(board12Solved(t12));

    Cells t20(kTiles20 + 1, 0);
    for (int k = 1; k <= kTiles20; ++k) t20[static_cast<std::size_t>(k)] = k;
    EXPECT_TRUE(board20Solved(t20, true));
    EXPECT_FALSE(board20Solved(t20, false));  // the clue view not yet seen
    EXPECT_FALSE(board20Solved(start20(), true));

    // Places 1 and 9 hold 0 because this board has no tile there.
    Cells t28 = {0, 0, 1, 6, 3, 5, 7, 4, 9, 0};
    EXPECT_TRUE(board28Solved(t28));
    EXPECT_FALSE(board28Solved(start28()));
}

// Every board reaches its goal from its start layout by exchanges of neighbours alone (the
// walkthrough's exchanges, each one allowed by the board's rule).
TEST(Level8Tiles, EveryBoardCanBeSolvedFromItsStart) {
    struct Board {
        Cells start, goal;
        const std::vector<std::vector<int>>& nb;
        std::function<bool(int)> present;
        std::function<bool(const Cells&)> solved;
    };
    Cells goal20(kTiles20 + 1, 0);
    for (int k = 1; k <= kTiles20; ++k) goal20[static_cast<std::size_t>(k)] = k;
    const Board boards[] = {
        {start12(), {0, 1, 8, 3, 6, 5, 4, 7, 2, 9}, kGridNeighbours, {}, board12Solved},
        {start20(), goal20, kBoard20Neighbours, {}, [](const Cells& c) { return board20Solved(c, true); }},
        {start28(), {0, 0, 1, 6, 3, 5, 7, 4, 9, 0}, kGridNeighbours, onBoard28, board28Solved},
    };
    for (const auto& b : boards) {
        Cells tiles = b.start;
        // swapsToGoal knows nothing of present. It stays off the missing places because they hold
        // 0, and the loop below puts each of its moves to the board's real rule.
        auto moves = swapsToGoal(b.start, b.goal, b.nb);
        EXPECT_FALSE(moves.empty());
        for (auto [x, y] : moves) ASSERT_TRUE(exchange(tiles, b.nb, x, y, b.present)) << x << "-" << y;
        EXPECT_TRUE(b.solved(tiles));
    }
}

// ---- the colour memory -------------------------------------------------------------------------

TEST(Level8Memory, TheShuffleKeepsTheColoursAndFollowsItsSource) {
    std::vector<int> list = kMemoryColours;
    double r = 0;
    shuffle(list, [&] { return r; });  // j = 0 every time: the last comes first
    EXPECT_EQ(list, (std::vector<int>{5, 7, 2, 3, 7, 2, 3, 4, 6, 5, 4, 6}));
    std::vector<int> again = kMemoryColours;
    // Only the sorted lists are compared: whatever the order, no colour may be lost or doubled.
    shuffle(again, [] { return 0.999999; });
    auto sorted = again;
    std::sort(sorted.begin(), sorted.end());
    auto expected = kMemoryColours;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);
    shuffle(again, [] { return 1.0; });  // a source at its bound stays inside the list
}

TEST(Level8Memory, TheTwelfthCellIsGivenItsColourButNeverDisplayed) {
    std::vector<int> order = {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    // The order runs backwards, so the first colour goes to cell 12 and the last to cell 1. Step
    // 11, the twelfth, would light cell 1 but gives 0, for no cell.
    Cells given = shownColours(order, kMemoryColours);
    EXPECT_EQ(given[1], kMemoryColours[11]);
    EXPECT_EQ(given[12], kMemoryColours[0]);
    EXPECT_EQ(displayedCell(order, 0), 12);
    EXPECT_EQ(displayedCell(order, 10), 2);
    EXPECT_EQ(displayedCell(order, 11), 0);
    // Frame 1 is the unlit cell, so colours start at 2. Six colours on two cells each make up the
    // twelve.
    for (int c = 2; c <= kColourFrames; ++c)
        EXPECT_EQ(std::count(given.begin(), given.end(), c), 2) << c;
}

TEST(Level8Memory, TapsAndTheWinTest) {
    struct Case {
        int colour, find;
        Tap tap;
    };
    // Colour 1 is an unlit cell, which is a wrong tap whatever colour is asked for.
    for (auto c : {Case{3, 3, Tap::Right}, Case{3, 4, Tap::Wrong}, Case{1, 2, Tap::Wrong}})
        EXPECT_EQ(judgeTap(c.colour, c.find), c.tap);
    // Two right taps win, a right cell tapped twice as well; a third before the test does not.
    EXPECT_FALSE(memoryWon(1));
    EXPECT_TRUE(memoryWon(2));
    EXPECT_FALSE(memoryWon(3));
}

TEST(Level8Memory, TheColourToFindIsAColourFrame) {
    EXPECT_EQ(colourToFind(0.0, kColourFrames), 2);
    // Six colours start at frame 2: 0.99999 times 6 rounds down to 5, which gives 7. A source
    // returning 1.0 would give 8, so the result has to be held at the last frame.
    EXPECT_EQ(colourToFind(0.99999, kColourFrames), 7);
    EXPECT_EQ(colourToFind(1.0, kColourFrames), 7);
}

// ---- the money stand and the symbol places -----------------------------------------------------

TEST(Level8Drops, EachMoneyFillsTheNextStageOnly) {
    struct Case {
        int frame;
        std::vector<bool> hits;
        int stage;
    };
    // In these cases a stage is given only when picture and flags agree: frame 5 with the first
    // four set gives 5. Frame 1 with one flag set, or frame 3 with only one, gives 0, and so does
    // the full stand on frame 6.
    const Case cases[] = {
        {1, {false, false, false, false, false}, 1}, {2, {true, false, false, false, false}, 2},
        {5, {true, true, true, true, false}, 5},     {1, {true, false, false, false, false}, 0},
        {3, {true, false, false, false, false}, 0},  {6, {true, true, true, true, true}, 0},
        {2, {false, false, false, false, false}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(moneyStage(c.frame, c.hits), c.stage) << c.frame;
}

TEST(Level8Drops, SymbolsOneAndTwoFillEachOthersPlace) {
    EXPECT_EQ(symbolPlace(1), 2);
    EXPECT_EQ(symbolPlace(2), 1);
    EXPECT_EQ(symbolPlace(3), 3);
    EXPECT_EQ(symbolPlace(4), 0);
}

// ---- the tables the art reads too ---------------------------------------------------------------

TEST(Level8Tables, EveryDialAnswerRestsOnItsDials) {
    struct Lock {
        const std::vector<int>& answer;
        int frames;
    };
    // An answer must lie from 1 to one below the frame count, because a dial never rests on its
    // last frame. An answer there could not be dialled, and the lock would never open.
    for (auto l : {Lock{kAnswer7, kDialFrames7}, Lock{kAnswer9, kDialFrames9}, Lock{kAnswer13, kDialFrames13},
                   Lock{kAnswer16, kDialFrames16}, Lock{kAnswer19, kDialFrames19}, Lock{kAnswer22, kDialFrames22},
                   Lock{kAnswer24, kDialFrames24}})
        for (int a : l.answer) EXPECT_TRUE(a >= 1 && a < l.frames) << a;
    // Objects count from 1 and slot 0 is unused, hence one entry more than there are objects.
    EXPECT_EQ(kObjectNames.size(), static_cast<std::size_t>(kObjects + 1));
    EXPECT_EQ(kTakenFlags.size(), static_cast<std::size_t>(kObjects + 1));
}

}  // namespace
}  // namespace l8test
