// The rules of Level 16 on its tables, apart from the art: the wood path's resting stage, the
// two-row swap (its picks, its rows, the fewest moves to the target) and the tables' own
// consistency.
#include "levels/escape16/rules.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "levels/escape16/tables.h"

namespace l16test {
namespace {

using namespace levels::escape16;

// The lambda holds its own copy of the set, so the predicate stays valid after a temporary passed
// as flagsOf({...}) is gone.
IsSet flagsOf(const std::set<std::string>& on) {
    return [on](std::string_view f) { return on.count(std::string(f)) > 0; };
}

// ---- the tables ------------------------------------------------------------------------------

TEST(Level16Tables, SixtyThreeFlagsEachOnce) {
    // A set drops duplicates, so equal sizes below prove that no flag is listed twice. The same
    // set then checks that each flag named by the other tables exists in kFlags.
    std::set<std::string_view> seen(kFlags.begin(), kFlags.end());
    EXPECT_EQ(kFlags.size(), 63u);
    EXPECT_EQ(seen.size(), kFlags.size());
    for (const auto& offer : kOffers) EXPECT_TRUE(seen.count(offer.flag)) << offer.flag;
    for (const auto& use : kUses)
        for (auto f : use.flags) EXPECT_TRUE(seen.count(f)) << f;
    for (const auto& lock : kLocks) {
        EXPECT_TRUE(seen.count(lock.flag)) << lock.flag;
        for (auto c : lock.clues) EXPECT_TRUE(seen.count(c)) << c;
    }
    for (const auto& clue : kClueViews) EXPECT_TRUE(seen.count(clue.flag)) << clue.flag;
}

TEST(Level16Tables, EveryObjectHasOneOfferAndEveryUsedObjectIsOffered) {
    ASSERT_EQ(kOffers.size(), static_cast<std::size_t>(kObjects));
    ASSERT_EQ(kObjectNames.size(), static_cast<std::size_t>(kObjects) + 1);
    // Offers are stored in picture order: picture p sits at index p - 1.
    for (int p = 1; p <= kObjects; ++p) EXPECT_EQ(kOffers[static_cast<std::size_t>(p - 1)].picture, p);
    for (const auto& use : kUses) {
        for (int p : use.pictures) EXPECT_TRUE(p >= 1 && p <= kObjects) << use.target;
        // A Board use has one flag for each picture it takes, so its pieces are recorded
        // separately. Any other use has exactly one flag, however many pictures can trigger it.
        EXPECT_EQ(use.flags.size(), use.effect == UseEffect::Board ? use.pictures.size() : 1u) << use.target;
    }
    // Each lock's dials can show its answers.
    for (const auto& lock : kLocks)
        for (int a : lock.answer) EXPECT_TRUE(a >= 1 && a < kDialFrames) << lock.clip;
    EXPECT_EQ(kBackViews.size(), static_cast<std::size_t>(kCloseUps));
}

// ---- the wood path -------------------------------------------------------------------

TEST(Level16WoodPath, RestsOnTheFirstStageWithoutItsWood) {
    // Each further wood in sequence moves the resting stage on by three: with two placed, 1 + 2 *
    // 3 gives s7.
    EXPECT_EQ(woodPathRest(flagsOf({})), "s1");
    EXPECT_EQ(woodPathRest(flagsOf({"wood_hit1"})), "s4");
    EXPECT_EQ(woodPathRest(flagsOf({"wood_hit1", "wood_hit2"})), "s7");
    EXPECT_EQ(woodPathRest(flagsOf({"wood_hit1", "wood_hit2", "wood_hit3"})), "s10");
}

// ---- the two-row swap ------------------------------------------------------------------------------

struct SwapCase {
    const char* what;
    // Row letter and cell number, with cells counted from 1.
    std::vector<std::pair<char, int>> taps;
    // The result of the final tap only; results of earlier taps are not compared.
    SwapTap last;
    std::vector<int> n;  // row n afterwards, from cell 1 ({} unchanged from the start)
};

class Level16Swap : public ::testing::TestWithParam<SwapCase> {};

TEST_P(Level16Swap, APieceMovesOnlyIntoAnEmptyCellOfItsRow) {
    const auto& c = GetParam();
    SwapBoard board = swapStart();
    SwapTap last = SwapTap::Cleared;
    for (auto [row, cell] : c.taps) {
        last = swapTap(board, row, cell);
        // swapTap only leaves the move pending; the pieces change cells in swapApply. Applying it
        // at once stands in for the delay in play.
        if (board.pending()) swapApply(board);
    }
    EXPECT_EQ(last, c.last) << c.what;
    // Index 0 of the board's rows is skipped because cells count from 1, while the start tables
    // begin with cell 1.
    std::vector<int> n(board.n.begin() + 1, board.n.end());
    EXPECT_EQ(n, c.n.empty() ? kRowNStart : c.n) << c.what;
    // No case may change row s, not even the one that taps it.
    EXPECT_EQ(std::vector<int>(board.s.begin() + 1, board.s.end()), kRowSStart) << c.what;
    // A cleared pick must leave no mark behind in either row.
    if (last == SwapTap::Cleared) {
        for (bool m : board.nMarked) EXPECT_FALSE(m) << c.what;
        for (bool m : board.sMarked) EXPECT_FALSE(m) << c.what;
    }
}

// In the second case piece 4 goes from cell 8 to cell 1. An empty cell is written as 5, so {5, 5,
// 5, 5, 1, 2, 3, 4} becomes {4, 5, 5, 5, 1, 2, 3, 5}.
INSTANTIATE_TEST_SUITE_P(
    Table, Level16Swap,
    ::testing::Values(
        SwapCase{"a piece picked is marked", {{'n', 5}}, SwapTap::FirstPick, {}},
        SwapCase{"to any empty cell of its row, adjacent or not", {{'n', 8}, {'n', 1}}, SwapTap::SecondPick,
                 {4, 5, 5, 5, 1, 2, 3, 5}},
        SwapCase{"an empty cell first clears", {{'n', 1}}, SwapTap::Cleared, {}},
        SwapCase{"a piece then a piece clears", {{'n', 5}, {'n', 6}}, SwapTap::Cleared, {}},
        SwapCase{"the picked piece again clears", {{'n', 5}, {'n', 5}}, SwapTap::Cleared, {}},
        SwapCase{"never into the other row", {{'n', 5}, {'s', 6}}, SwapTap::Cleared, {}},
        SwapCase{"cells outside the rows clear", {{'n', 5}, {'n', 9}}, SwapTap::Cleared, {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Fewest moves from the start layout to the target, by search; the rows move apart, so the
// board's fewest is the sum of the two rows'.
int fewestMoves(const std::vector<int>& start, const std::vector<int>& goal) {
    // Breadth-first search: seen maps each layout reached to its number of moves. The queue hands
    // layouts out in order of distance, so the first time the goal comes out its count is the
    // smallest. A start equal to the goal gives 0.
    std::map<std::vector<int>, int> seen{{start, 0}};
    std::queue<std::vector<int>> todo;
    todo.push(start);
    while (!todo.empty()) {
        auto row = todo.front();
        todo.pop();
        if (row == goal) return seen[row];
        for (std::size_t from = 0; from < row.size(); ++from)
            for (std::size_t to = 0; to < row.size(); ++to)
                if (row[from] != kEmptyCell && row[to] == kEmptyCell) {
                    // Work on a copy, since row is still needed for the remaining pairs of cells.
                    auto next = row;
                    std::swap(next[from], next[to]);
                    // emplace succeeds only for a new layout, which keeps the shortest count and
                    // lets the search end, as no layout is queued twice.
                    if (seen.emplace(next, seen[row] + 1).second) todo.push(next);
                }
    }
    // Reached when the goal cannot be made from the start, for example because it holds other
    // pieces.
    return -1;
}

TEST(Level16Swap, TheTargetIsEightMovesAway) {
    EXPECT_EQ(fewestMoves(kRowNStart, kRowNGoal) + fewestMoves(kRowSStart, kRowSGoal), kSwapFewestMoves);

    // And the rule reaches it: each piece straight to its target cell.
    SwapBoard board = swapStart();
    // The n pieces go from cells 5 to 8 into 1 to 4 and the s pieces the opposite way, so each
    // target cell is empty when its piece arrives. One move for each of the eight pieces is
    // enough.
    for (auto [row, from, to] : std::vector<std::tuple<char, int, int>>{
             {'n', 7, 1}, {'n', 5, 2}, {'n', 6, 3}, {'n', 8, 4}, {'s', 1, 5}, {'s', 3, 6}, {'s', 4, 7}, {'s', 2, 8}}) {
        ASSERT_EQ(swapTap(board, row, from), SwapTap::FirstPick);
        ASSERT_EQ(swapTap(board, row, to), SwapTap::SecondPick);
        EXPECT_FALSE(swapSolved(board));  // solved only once the swap lands
        swapApply(board);
    }
    EXPECT_TRUE(swapSolved(board));
}

}  // namespace
}  // namespace l16test
