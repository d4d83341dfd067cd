// The rules of Level 16 on its tables, apart from the art: the click table, which use a drop
// makes, the number locks with their clue lists, the boards, the wood path's resting stage,
// the two-row swap (its picks, its rows, the fewest moves to the target) and the tables'
// own consistency.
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

IsSet flagsOf(const std::set<std::string>& on) {
    return [on](std::string_view f) { return on.count(std::string(f)) > 0; };
}

// ---- the tables ------------------------------------------------------------------------------

TEST(Level16Tables, SixtyThreeFlagsEachOnce) {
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
    for (int p = 1; p <= kObjects; ++p) EXPECT_EQ(kOffers[static_cast<std::size_t>(p - 1)].picture, p);
    for (const auto& use : kUses) {
        for (int p : use.pictures) EXPECT_TRUE(p >= 1 && p <= kObjects) << use.target;
        EXPECT_EQ(use.flags.size(), use.effect == UseEffect::Board ? use.pictures.size() : 1u) << use.target;
    }
    // Each lock's dials can show its answers.
    for (const auto& lock : kLocks)
        for (int a : lock.answer) EXPECT_TRUE(a >= 1 && a < kDialFrames) << lock.clip;
    EXPECT_EQ(kBackViews.size(), static_cast<std::size_t>(kCloseUps));
}

// ---- navigation ---------------------------------------------------------------------------------

struct ClickCase {
    const char* name;
    const char* to;  // "" no move
    int sounds;
    bool showsLast;
};

class Level16Click : public ::testing::TestWithParam<ClickCase> {};

TEST_P(Level16Click, LeadsByTheFirstMatchingName) {
    const auto& c = GetParam();
    auto move = clickLeadsTo(c.name, "main2", "zoom4");
    if (std::string(c.to).empty()) {
        EXPECT_FALSE(move) << c.name;
        return;
    }
    ASSERT_TRUE(move) << c.name;
    EXPECT_EQ(move->to, c.to);
    EXPECT_EQ(move->arrowSounds, c.sounds);
    EXPECT_EQ(move->showsLastObject, c.showsLast);
}

INSTANTIATE_TEST_SUITE_P(Table, Level16Click,
                         ::testing::Values(ClickCase{"downbtn", "main2", 1, false},
                                           ClickCase{"closeBtn", "zoom4", 2, true},
                                           ClickCase{"bmain1", "main1", 1, false},
                                           ClickCase{"main3", "main3", 1, false},
                                           ClickCase{"zoom12", "zoom12", 1, false},
                                           ClickCase{"zoom35", "zoom35", 1, false},
                                           ClickCase{"fzoom12", "", 0, false},  // begins with f
                                           ClickCase{"zoom36", "", 0, false},   // no such close-up
                                           ClickCase{"main4", "", 0, false},    // no such room
                                           ClickCase{"main", "", 0, false},
                                           ClickCase{"wood1", "", 0, false},
                                           ClickCase{"", "", 0, false}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Level16Click, BackAndCloseWithNothingRecordedStayPut) {
    EXPECT_FALSE(clickLeadsTo("downbtn", "", "zoom4"));
    EXPECT_FALSE(clickLeadsTo("closeBtn", "main1", ""));
}

// ---- uses ---------------------------------------------------------------------------------------

struct UseCase {
    const char* what;
    const char* view;
    int picture;
    std::map<std::string, std::string> labels;  // target -> its label ("s1" when absent)
    std::set<std::string> set;
    bool meets;
    const char* flag;  // "" no use
    int piece;
};

class Level16Use : public ::testing::TestWithParam<UseCase> {};

TEST_P(Level16Use, FirstMatchingRowActs) {
    const auto& c = GetParam();
    auto labelOf = [&](std::string_view target) {
        auto at = c.labels.find(std::string(target));
        return at == c.labels.end() ? std::string("s1") : at->second;
    };
    auto match = useFor(c.view, c.picture, labelOf, flagsOf(c.set), [&](const Use&) { return c.meets; });
    if (std::string(c.flag).empty()) {
        EXPECT_FALSE(match) << c.what;
        return;
    }
    ASSERT_TRUE(match) << c.what;
    EXPECT_EQ(match.flag, c.flag) << c.what;
    EXPECT_EQ(match.piece, c.piece) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Level16Use,
    ::testing::Values(
        UseCase{"any wood on the path's first stage", "zoom4", 3, {}, {}, true, "wood_hit1", 0},
        UseCase{"the stage follows the path's label", "zoom4", 1, {{"woodpath", "s4"}}, {"wood_hit1"}, true,
                "wood_hit2", 0},
        UseCase{"a path between stages takes nothing", "zoom4", 2, {{"woodpath", "s5"}}, {"wood_hit1"}, true, "", 0},
        UseCase{"a wood on the path in its room does nothing", "main1", 1, {}, {}, true, "", 0},
        UseCase{"a drop beside the target does nothing", "zoom6", 4, {}, {}, false, "", 0},
        UseCase{"a spent use does not repeat", "zoom6", 4, {}, {"spade_hit1"}, true, "", 0},
        UseCase{"each mushroom has its own place", "zoom22", 13, {}, {"mushroom_hit1"}, true, "mushroom_hit3", 3},
        UseCase{"each statue has its own place", "zoom32", 19, {}, {}, true, "statue_hit5", 5},
        UseCase{"key 17 fits door1 only", "zoom29", 17, {}, {}, true, "", 0},
        UseCase{"key 16 fits door2", "zoom29", 16, {}, {}, true, "key_hit2", 0},
        UseCase{"the ladder counts in main2 only", "zoom33", 6, {}, {}, true, "", 0},
        UseCase{"the ladder to the parrot in main2", "main2", 6, {}, {}, true, "ladder_hit1", 0},
        UseCase{"the last key waits for the parrot on s2", "zoom33", 22, {}, {}, true, "", 0},
        UseCase{"the last key to the parrot on s2", "zoom33", 22, {{"parrot", "s2"}}, {"ladder_hit1"}, true,
                "key_hit3", 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// ---- number locks ---------------------------------------------------------------------------------

TEST(Level16Locks, OpenOnlyWithEveryClueOfTheListSeen) {
    const NumberLock& lock2 = *lockOf("numlock2");
    std::vector<int> right = {4, 2, 3, 5};
    EXPECT_FALSE(lockOpens(lock2, right, flagsOf({"Clue2_Saw", "Clue3_Saw", "Clue5_Saw"})));
    EXPECT_TRUE(lockOpens(lock2, right, flagsOf({"Clue5_Saw", "Clue3_Saw", "Clue2_Saw", "Clue4_Saw"})));
    EXPECT_FALSE(lockOpens(lock2, {4, 2, 3, 4}, flagsOf({"Clue2_Saw", "Clue3_Saw", "Clue4_Saw", "Clue5_Saw"})));
    const NumberLock& lock3 = *lockOf("numlock3");
    EXPECT_TRUE(lockOpens(lock3, {2, 3, 4, 1, 2, 3, 4, 1}, flagsOf({"Clue6_Saw"})));
    EXPECT_FALSE(lockOpens(lock3, {2, 3, 4, 1}, flagsOf({"Clue6_Saw"})));  // fewer dials than answers
    EXPECT_EQ(lockOf("numlock6"), nullptr);
}

TEST(Level16Locks, ADialOnItsLastShownFrameGoesBackToOne) {
    EXPECT_EQ(turnDial(1), 2);
    EXPECT_EQ(turnDial(kDialFrames - 2), kDialFrames - 1);
    EXPECT_EQ(turnDial(kDialFrames - 1), 1);
    EXPECT_EQ(turnDial(kDialFrames), 1);  // a frame the art should not show is not carried on
}

// ---- boards and the wood path -------------------------------------------------------------------

TEST(Level16Boards, FullOnlyWithEveryPiecePlacedInAnyOrder) {
    const Board& mushrooms = kBoards[0];
    EXPECT_FALSE(boardFull(mushrooms, flagsOf({"mushroom_hit4", "mushroom_hit2", "mushroom_hit1"})));
    EXPECT_TRUE(boardFull(mushrooms, flagsOf({"mushroom_hit4", "mushroom_hit2", "mushroom_hit1", "mushroom_hit3"})));
    const Board& statues = kBoards[1];
    std::set<std::string> six;
    for (int k = 1; k <= 6; ++k) six.insert("statue_hit" + std::to_string(k));
    EXPECT_FALSE(boardFull(statues, flagsOf(six)));
    six.insert("statue_hit7");
    EXPECT_TRUE(boardFull(statues, flagsOf(six)));
}

TEST(Level16WoodPath, RestsOnTheFirstStageWithoutItsWood) {
    EXPECT_EQ(woodPathRest(flagsOf({})), "s1");
    EXPECT_EQ(woodPathRest(flagsOf({"wood_hit1"})), "s4");
    EXPECT_EQ(woodPathRest(flagsOf({"wood_hit1", "wood_hit2"})), "s7");
    EXPECT_EQ(woodPathRest(flagsOf({"wood_hit1", "wood_hit2", "wood_hit3"})), "s10");
}

// ---- the two-row swap ------------------------------------------------------------------------------

struct SwapCase {
    const char* what;
    std::vector<std::pair<char, int>> taps;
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
        if (board.pending()) swapApply(board);
    }
    EXPECT_EQ(last, c.last) << c.what;
    std::vector<int> n(board.n.begin() + 1, board.n.end());
    EXPECT_EQ(n, c.n.empty() ? kRowNStart : c.n) << c.what;
    EXPECT_EQ(std::vector<int>(board.s.begin() + 1, board.s.end()), kRowSStart) << c.what;
    if (last == SwapTap::Cleared) {
        for (bool m : board.nMarked) EXPECT_FALSE(m) << c.what;
        for (bool m : board.sMarked) EXPECT_FALSE(m) << c.what;
    }
}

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
                    auto next = row;
                    std::swap(next[from], next[to]);
                    if (seen.emplace(next, seen[row] + 1).second) todo.push(next);
                }
    }
    return -1;
}

TEST(Level16Swap, TheTargetIsEightMovesAway) {
    EXPECT_EQ(fewestMoves(kRowNStart, kRowNGoal) + fewestMoves(kRowSStart, kRowSGoal), kSwapFewestMoves);

    // And the rule reaches it: each piece straight to its target cell.
    SwapBoard board = swapStart();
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
