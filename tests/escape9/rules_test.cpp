// The rules of Level 9 on its tables, apart from the art: the sliding tokens (steps, the
// one-way entry, the fewest steps to the goal), the colour rows (moves, cancels, the goal),
// the sequence's last-character rule, the pair rule, the board slots and the click table.
#include "levels/escape9/rules.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "levels/escape9/tables.h"

namespace l9test {
namespace {

using namespace levels::escape9;

// Turns a set of flag names into the predicate the rules ask. The lambda holds its own copy, so
// the set passed in may be a temporary. The name is made into a std::string because this set's
// lookup does not accept a string_view.
IsSet flagsOf(const std::set<std::string>& on) {
    return [on](std::string_view f) { return on.count(std::string(f)) > 0; };
}

// ---- the sliding board ---------------------------------------------------------------------------

struct SlideCase {
    const char* what;
    std::vector<int> taps;
    std::map<int, int> shows;  // cell -> frame afterwards
    // The selected cell after the last tap, or 0 for none.
    int selected;
};

class Level9Slide : public ::testing::TestWithParam<SlideCase> {};

TEST_P(Level9Slide, TokensStepOnlyIntoEmptyListedCells) {
    const auto& c = GetParam();
    SlideBoard board = slideStart();
    // The result of each tap is ignored here, since the cases judge only the cells and the
    // selection left at the end. Cells are numbered from 1, so a cell number indexes the board
    // directly.
    for (int cell : c.taps) slideTap(board, cell);
    for (auto [cell, frame] : c.shows) EXPECT_EQ(board.cells[static_cast<std::size_t>(cell)], frame) << c.what << " cell " << cell;
    EXPECT_EQ(board.selected, c.selected) << c.what;
}

// Frame 1 is an empty cell and frames 2 to 5 are the four tokens, which start in cells 18, 22, 16
// and 12 in that order. Taps 18, 19 select token 2 and step it: 18 shows 1, 19 shows 2, and 19 is
// now selected, so a further tap on 3 moves the token on without selecting it again.
INSTANTIATE_TEST_SUITE_P(
    Table, Level9Slide,
    ::testing::Values(
        SlideCase{"a token steps and the selection follows it", {18, 19}, {{18, 1}, {19, 2}}, 19},
        SlideCase{"the same token steps on at once", {18, 19, 3}, {{19, 1}, {3, 2}}, 3},
        SlideCase{"and back out of its end cell", {18, 19, 3, 19}, {{3, 1}, {19, 2}}, 19},
        SlideCase{"no step onto another token: it is selected instead", {12, 16}, {{12, 5}, {16, 4}}, 16},
        SlideCase{"no jump over a token", {16, 18}, {{16, 4}, {18, 2}}, 18},
        SlideCase{"an unlisted empty cell drops the selection", {12, 29}, {{12, 5}, {29, 1}}, 0},
        SlideCase{"then an empty cell does nothing", {12, 29, 13}, {{12, 5}, {13, 1}}, 0},
        SlideCase{"26 may step to 22", {22, 26, 22}, {{22, 3}, {26, 1}}, 22},
        SlideCase{"but 22 not to 26", {22, 26}, {{22, 3}, {26, 1}}, 0},
        SlideCase{"tapping the selected token keeps it", {12, 12}, {{12, 5}}, 12},
        SlideCase{"cells outside the board change nothing", {12, 0, 30}, {{12, 5}}, 12}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Level9Rules, TheSlidingGoalNeedsTwentyStepsAndNoFewer) {
    // Breadth first over the four tokens' cells (token frame 2 first), each step by the board's
    // own tap rule: the fewest steps from the start to the goal.
    using Places = std::array<int, 4>;
    // Packs four cells into one index as digits in base 30, which suits cell numbers up to 29. The
    // start {18, 22, 16, 12} gives ((18*30+22)*30+16)*30+12 = 506292, within the 810000 entries of
    // depth.
    auto code = [](const Places& p) { return ((p[0] * 30 + p[1]) * 30 + p[2]) * 30 + p[3]; };
    // Rebuilds a whole board from the four places, with nothing selected: each cell is empty at
    // frame 1, element 0 is 0 as in slideStart, and the token at index t gets frame t + 2.
    auto boardOf = [](const Places& p) {
        SlideBoard board;
        board.cells.assign(kSlideCells + 1, 1);
        board.cells[0] = 0;
        for (int t = 0; t < 4; ++t) board.cells[static_cast<std::size_t>(p[t])] = t + 2;
        return board;
    };
    Places start{};
    for (const auto& token : kSlideStart) start[static_cast<std::size_t>(token.frame - 2)] = token.cell;
    // Guards the search itself: if the rebuilt start differed from the real one, the count of
    // steps would belong to another puzzle.
    ASSERT_EQ(boardOf(start).cells, slideStart().cells);
    // -1 marks an arrangement not reached yet, so the element type has to be signed; plain char
    // may be unsigned. The type also limits the depth that can be stored to 127.
    std::vector<signed char> depth(30 * 30 * 30 * 30, -1);
    depth[static_cast<std::size_t>(code(start))] = 0;
    std::queue<Places> todo;
    todo.push(start);
    int fewest = -1;
    while (!todo.empty() && fewest < 0) {
        Places at = todo.front();
        todo.pop();
        for (int t = 0; t < 4 && fewest < 0; ++t)
            for (int to : kSlideSteps[static_cast<std::size_t>(at[t] - 1)]) {
                // Each try needs a fresh board, because taps change both the cells and the
                // selection. The first tap selects the token and the second tries the step. If the
                // target is occupied, no step is made and the try is skipped.
                SlideBoard board = boardOf(at);
                slideTap(board, at[t]);
                if (!slideTap(board, to)) continue;
                Places next = at;
                next[t] = to;
                auto& d = depth[static_cast<std::size_t>(code(next))];
                // The queue gives arrangements in order of depth, so one seen before was reached
                // in no more steps and need not be queued again.
                if (d >= 0) continue;
                d = static_cast<signed char>(depth[static_cast<std::size_t>(code(at))] + 1);
                // The goal is tested when an arrangement is first found, not when it leaves the
                // queue. That is still the smallest depth, and setting fewest also ends the two
                // outer loops.
                if (slideSolved(board.cells)) {
                    fewest = d;
                    break;
                }
                todo.push(next);
            }
    }
    // If the goal could not be reached, fewest would still be -1 and this would fail.
    EXPECT_EQ(fewest, kSlideFewestSteps);
    // The search tests only arrangements reached by a step, so the start has to be checked
    // separately.
    EXPECT_FALSE(slideSolved(slideStart().cells));
}

TEST(Level9Rules, TheEndCellsAreEnteredFromTheMiddleOfTheirSides) {
    // For each pair the end cell's only way out is its side cell, and no other cell lists the end
    // as a target. For end 1, cell 15 is the one way in and the one way out.
    for (auto [end, side] : std::vector<std::pair<int, int>>{{1, 15}, {2, 7}, {3, 19}, {4, 27}}) {
        EXPECT_EQ(kSlideSteps[static_cast<std::size_t>(end - 1)], std::vector<int>{side});
        EXPECT_TRUE(engine::isNeighbour(kSlideSteps, side, end));
        for (int cell = 1; cell <= kSlideCells; ++cell)
            if (cell != side) { EXPECT_FALSE(engine::isNeighbour(kSlideSteps, cell, end)) << cell << " -> " << end; }
    }
}

// ---- the colour board ------------------------------------------------------------------------------

struct ColourCase {
    const char* what;
    std::vector<int> taps;
    // The result of the last tap only; results of the earlier ones are not compared.
    ColourTap last;
    std::map<int, int> shows;
    int selected;
};

class Level9Colours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(Level9Colours, AColourMovesOneStepIntoAnEmptyNeighbour) {
    const auto& c = GetParam();
    ColourBoard board = colourStart();
    ColourTap last = ColourTap::Nothing;
    for (int cell : c.taps) last = colourTap(board, cell);
    EXPECT_EQ(last, c.last) << c.what;
    for (auto [cell, frame] : c.shows) EXPECT_EQ(board.cells[static_cast<std::size_t>(cell)], frame) << c.what << " cell " << cell;
    EXPECT_EQ(board.selected, c.selected) << c.what;
}

// Frame 4 is an empty cell. Taps 2, 6 select the colour in 2 and move it down: 2 shows 4, 6 shows
// 1. Unlike on the sliding board, the selection is dropped after a move, so it ends at 0. Tapping
// an empty cell that is no neighbour gives Cancel, while tapping a colour, even the selected one,
// gives Clear.
INSTANTIATE_TEST_SUITE_P(
    Table, Level9Colours,
    ::testing::Values(
        ColourCase{"an empty cell with nothing selected", {6}, ColourTap::Nothing, {{6, 4}}, 0},
        ColourCase{"a colour is selected", {2}, ColourTap::Select, {{2, 1}}, 2},
        ColourCase{"it moves into an empty neighbour", {2, 6}, ColourTap::Move, {{2, 4}, {6, 1}}, 0},
        ColourCase{"an empty cell that is no neighbour cancels", {2, 7}, ColourTap::Cancel, {{2, 1}, {7, 4}}, 0},
        ColourCase{"a second colour clears the selection", {2, 3}, ColourTap::Clear, {{2, 1}, {3, 1}}, 0},
        ColourCase{"the selected colour itself clears it", {2, 2}, ColourTap::Clear, {{2, 1}}, 0},
        ColourCase{"a row's end moves only along its row", {1, 6}, ColourTap::Cancel, {{1, 1}, {6, 4}}, 0},
        ColourCase{"down a column from the middle row", {9, 13}, ColourTap::Move, {{9, 4}, {13, 2}}, 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Each listed step must also be listed the other way round, so a colour can always go back to the
// cell it left once that cell is empty. The sliding board does not promise this: there 26 may step
// to 22 but not back.
TEST(Level9Rules, TheColourNeighboursAreSymmetric) {
    for (int a = 1; a <= kColourCells; ++a)
        for (int b : kColourNeighbours[static_cast<std::size_t>(a - 1)])
            EXPECT_TRUE(engine::isNeighbour(kColourNeighbours, b, a)) << a << " ~ " << b;
}

TEST(Level9Rules, TheColourGoalTestsEveryCellIncludingTheEmptyColumns) {
    // The leading 0 fills the unused element 0, so that the table's first entry lands on cell 1.
    engine::Cells goal = {0};
    goal.insert(goal.end(), kColourGoal.begin(), kColourGoal.end());
    EXPECT_TRUE(colourSolved(goal));
    EXPECT_FALSE(colourSolved(colourStart().cells));
    // The swap keeps the number of each colour as it was, so the board can be rejected only by
    // looking at where the colours stand.
    engine::Cells columnFilled = goal;
    std::swap(columnFilled[6], columnFilled[2]);  // a colour left in a column cell
    EXPECT_FALSE(colourSolved(columnFilled));
}

// ---- the sequence and the pairs --------------------------------------------------------------------

TEST(Level9Rules, TheSequenceJudgesOnlyThePressesLastCharacter) {
    // The answer is n4n1n6n10. Each press is added to the string, and only the newest character is
    // compared with the answer at that position. For n4, n1, n6, n1 that is the eighth character,
    // 1 in both, so the press counts as Right although the answer wants n10. A wrong press empties
    // the string and is not kept as a new start: after n4, n4 the next n1 is judged as a first
    // press and fails.
    struct Case {
        const char* what;
        std::vector<const char*> presses;
        bool clue;
        Press last;
        const char* left;
    } cases[] = {
        {"the answer with its clue", {"n4", "n1", "n6", "n10"}, true, Press::Opens, ""},
        {"the answer before the clue", {"n4", "n1", "n6", "n10"}, false, Press::CompleteWithoutClue, "n4n1n6n10"},
        {"a press past the answer's end empties it", {"n4", "n1", "n6", "n10", "n4"}, false, Press::Wrong, ""},
        {"n1 for n10 still agrees at its last character", {"n4", "n1", "n6", "n1"}, true, Press::Right, "n4n1n6n1"},
        {"a wrong first press", {"n5"}, true, Press::Wrong, ""},
        {"n4 twice", {"n4", "n4"}, true, Press::Wrong, ""},
        {"the wrong press starts nothing", {"n4", "n4", "n1"}, true, Press::Wrong, ""},
    };
    for (const auto& c : cases) {
        std::string pressed;
        Press last = Press::Wrong;
        for (const char* p : c.presses) last = sequencePress(pressed, p, c.clue);
        EXPECT_EQ(last, c.last) << c.what;
        // What is left in the string is not compared after Opens, so the value of left in that
        // case has no effect.
        if (last != Press::Opens) { EXPECT_EQ(pressed, c.left) << c.what; }
    }
}

TEST(Level9Rules, APairIsJudgedAtItsSecondTapWhateverItWas) {
    struct Case {
        const char* what;
        std::vector<const char*> taps;
        // 0 for a first tap or a pair that does not match, otherwise the number of the pair
        // matched. There must be one entry for each tap, as the loop below reads both lists by the
        // same index.
        std::vector<int> matched;  // per tap
    } cases[] = {
        {"each pair, r first", {"r1", "i8", "r2", "i1", "r3", "i14", "r4", "i4"}, {0, 1, 0, 2, 0, 3, 0, 4}},
        {"i first matches nothing", {"i8", "r1"}, {0, 0}},
        {"r twice, then a fresh pair", {"r1", "r1", "r1", "i8"}, {0, 0, 0, 1}},
        {"a wrong pair is not joined to the next tap", {"r1", "i2", "i8"}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        // The caller holds the half pair and the tap count between calls. In r1, r1, r1, i8 the
        // second tap ends a failed pair, so the third starts afresh and the fourth matches pair 1.
        // In r1, i2, i8 the last tap is only the first half of a new pair.
        std::string pair;
        int taps = 0;
        for (std::size_t k = 0; k < c.taps.size(); ++k) EXPECT_EQ(pairTap(pair, taps, c.taps[k]), c.matched[k]) << c.what << " tap " << k;
    }
}

// ---- drops and clicks ------------------------------------------------------------------------------

TEST(Level9Rules, AButtonFillsTheFirstFreeSlotOfItsColour) {
    struct Case {
        int picture;
        std::set<std::string> flags;
        const char* slot;  // "" none
    } cases[] = {
        {pictures::blue2, {}, "b1"},
        {pictures::blue1, {"button_hit1"}, "b2"},
        {pictures::blue1, {"button_hit1", "button_hit2"}, ""},
        {pictures::green3, {"button_hit3"}, "g2"},
        {pictures::pink4, {"button_hit6", "button_hit7", "button_hit8"}, "p4"},
        {pictures::pink1, {"button_hit1", "button_hit3"}, "p1"},
        {pictures::key, {}, ""},
        {pictures::cluePaper, {}, ""},
    };
    // The button's own number plays no part: green3 goes to g2 when button_hit3 is set, and pink4
    // goes to p4 only because the three pink slots before it are taken. Slots of other colours do
    // not count, so pink1 still gets p1 with button_hit1 and button_hit3 set.
    for (const auto& c : cases) {
        const Slot* slot = slotFor(c.picture, flagsOf(c.flags));
        // slotFor gives null for a picture that is no button, such as the key, and when the colour
        // has no free slot; both are written as "" in the table.
        EXPECT_EQ(slot ? slot->clip : "", std::string_view(c.slot)) << "picture " << c.picture;
    }
}

TEST(Level9Rules, ClicksLeadByTheirNames) {
    struct Case {
        const char* name;
        bool slideSolved;
        // Empty when the name leads nowhere. The refused field then tells a close-up barred by the
        // solved board from a name that is no way at all, such as fzoom3 or main without a number.
        std::optional<std::string> to;
        bool refused;
    } cases[] = {
        {"downbtn", false, "main5", false},
        {"closeBtn", false, "zoom9", false},
        {"bmain1", false, "main1", false},
        {"dmain3", false, "main3", false},
        {"main12", false, "main12", false},
        {"zoom21A", false, "zoom22", false},
        {"zoom14", false, "zoom14", false},
        {"zoom14", true, std::nullopt, true},
        {"xzoom3", false, "xzoom3", false},
        {"fzoom3", false, std::nullopt, false},
        {"iner1", false, std::nullopt, false},
        {"main", false, std::nullopt, false},
    };
    for (const auto& c : cases) {
        // Reset for each case, so that one refusal cannot carry over into the next name.
        bool refused = false;
        // "main5" is the view behind downbtn and "zoom9" the one behind closeBtn. The other
        // targets come from the name alone: bmain1 loses its first letter and gives main1, xzoom3
        // is kept whole, and zoom21A leads to zoom22.
        EXPECT_EQ(clickLeadsTo(c.name, "main5", "zoom9", c.slideSolved, &refused), c.to) << c.name;
        EXPECT_EQ(refused, c.refused) << c.name;
    }
}

TEST(Level9Rules, DownbtnWithNoBackViewLeadsToTheFirstRoom) {
    EXPECT_EQ(backView(""), "main1");
    EXPECT_EQ(backView("main4"), "main4");
    // The table has one entry per close-up, with zoom n at index n - 1, so a new close-up needs
    // its own entry here too.
    EXPECT_EQ(kBackViews.size(), static_cast<std::size_t>(kCloseUps));
    EXPECT_EQ(kBackViews[32], "");  // zoom33 keeps the one set before
}

}  // namespace
}  // namespace l9test
