// Level 4's puzzle rules on plain values: the board's neighbours, the bars' steps, the ball
// click rule, a search over every reachable board, and the wire circuit.
#include <gtest/gtest.h>

#include <algorithm>

#include "levels/escape4/rules.h"
#include "tests/escape4/board_search.h"

namespace l4test {
namespace {

// Cells 5 to 20 form rows of four, so one row down adds 4 (5 to 9). Pockets 1, 2, 3 and 4 hang on
// cells 5, 8, 20 and 17.
TEST(Level4BoardRules, NeighboursTouchInRowOrColumnAndEachPocketHasOneDoor) {
    struct Case {
        int cell;
        std::vector<int> expected;
    };
    for (const auto& c : {Case{5, {1, 6, 9}}, Case{10, {6, 11, 14, 9}}, Case{20, {16, 3, 19}}, Case{8, {2, 12, 7}},
                          Case{17, {13, 18, 4}}, Case{9, {5, 10, 13}}, Case{1, {5}}, Case{3, {20}}}) {
        // Both lists are sorted before they are compared, so the order in which neighbours() gives
        // its cells is not part of the rule.
        auto got = neighbours(c.cell);
        std::sort(got.begin(), got.end());
        auto want = c.expected;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << "i" << c.cell;
    }
    // Each listed pair is asked the other way round, so the relation has to hold from both sides:
    // 1 lists 5, and (5, 1) must hold too.
    for (int a = 1; a <= kCells; ++a)
        for (int b : neighbours(a)) EXPECT_TRUE(areNeighbours(b, a)) << a << " " << b;
    // 8 ends the row 5 to 8 and 9 begins the next, so consecutive numbers alone do not make
    // neighbours.
    EXPECT_FALSE(areNeighbours(8, 9)) << "no wrap from one row's end to the next";
}

// A board from the start with some bars moved and balls set.
Board board(std::vector<std::pair<int, int>> bars, std::vector<std::pair<int, int>> balls = {}) {
    Board b = boardStart();
    // Frames are written straight in without asking barStep, so a case can name any position. What
    // is not named keeps its start value: board({{2, 3}}) changes bar2 alone.
    for (auto [bar, frame] : bars) b.bars[static_cast<std::size_t>(bar)] = frame;
    for (auto [cell, frame] : balls) b.cells[static_cast<std::size_t>(cell)] = frame;
    return b;
}

// barStep answers with the frame the bar would take, or 0 when it cannot step, and leaves the
// board as it is. The end's name does not tell which way the frames count: from the start, L1
// takes bar1 to 3 but bar2 to 1.
TEST(Level4BoardRules, BarsStepOnlyOntoFreeCells) {
    struct Case {
        const char* what;
        Board b;
        int bar;
        BarEnd end;
        int expected;
    };
    // The cases for bar1 and L1 follow its whole path: the start gives 3, 3 gives 4 on the margin,
    // 4 gives 0. For the block, 4 gives 5 on B1, and 5 must then act as the centre, giving 3 on
    // R1.
    const Case cases[] = {
        {"bar1 to the right needs bar2 off the top", boardStart(), 1, BarEnd::R1, 0},
        {"bar2 up onto the margin needs nothing", boardStart(), 2, BarEnd::L1, 1},
        {"bar1 to the right once bar2 is lower", board({{2, 3}}), 1, BarEnd::R1, 1},
        {"bar1 left onto i5", boardStart(), 1, BarEnd::L1, 3},
        {"bar1 left, but a ball on i5", board({}, {{5, 2}}), 1, BarEnd::L1, 0},
        {"bar1 left, but bar4 on top", board({{4, 4}}), 1, BarEnd::L1, 0},
        {"bar1 onto the margin", board({{1, 3}}), 1, BarEnd::L1, 4},
        {"bar1 has no step past the margin", board({{1, 4}}), 1, BarEnd::L1, 0},
        {"bar2 down onto i16", boardStart(), 2, BarEnd::R1, 3},
        {"bar2 down, but the block on the right", board({{5, 7}}), 2, BarEnd::R1, 0},
        {"bar3 to the right onto i20", boardStart(), 3, BarEnd::R1, 2},
        {"bar3 to the right, a ball on i20", board({}, {{20, 3}}), 3, BarEnd::R1, 0},
        {"bar3 left needs bar4 up", boardStart(), 3, BarEnd::L1, 0},
        {"bar3 left with bar4 up", board({{4, 3}}), 3, BarEnd::L1, 4},
        {"bar4 down onto the margin", boardStart(), 4, BarEnd::R1, 1},
        {"bar4 up onto i9", boardStart(), 4, BarEnd::L1, 3},
        {"block up needs bar1 on the margin", boardStart(), 5, BarEnd::T1, 0},
        {"block up with bar1 on the margin", board({{1, 4}}), 5, BarEnd::T1, 4},
        {"block back down reaches the centre as frame 5", board({{1, 4}, {5, 4}}), 5, BarEnd::B1, 5},
        {"frame 5 is the centre", board({{2, 1}, {5, 5}}), 5, BarEnd::R1, 3},
        {"block right needs bar2 on the margin", boardStart(), 5, BarEnd::R1, 0},
        {"block down needs bar3 on the margin", board({{3, 1}}), 5, BarEnd::B1, 6},
        {"block down, a ball on i18", board({{3, 1}}, {{18, 4}}), 5, BarEnd::B1, 0},
        {"block left needs bar4 on the margin", board({{4, 1}}), 5, BarEnd::L1, 1},
        {"no step from top left to top middle", board({{5, 9}, {1, 1}}), 5, BarEnd::R1, 0},
        {"top left only back down", board({{5, 9}, {4, 1}}), 5, BarEnd::B1, 1},
        {"bars have no top or bottom end", boardStart(), 1, BarEnd::T1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(barStep(c.b, c.bar, c.end), c.expected) << c.what;
}

TEST(Level4BoardRules, NoReachableBoardPutsTwoBarsOrABarAndABallOnOneCell) {
    auto r = searchBoard(true);
    // A search that ended early would also report no faulty boards, so this lower bound keeps the
    // next check from passing on almost nothing.
    EXPECT_GT(r.boards, 1000u);
    EXPECT_TRUE(r.faulty.empty()) << r.faulty.size() << " faulty boards";
}

TEST(Level4BoardRules, TheWayOutSolvesTheBoardStepByStep) {
    Board b = boardStart();
    for (std::size_t i = 0; i < kWayOut.size(); ++i) {
        const auto& step = kWayOut[i];
        bool legal = false;
        Board next;
        // The callback gets each possible step with the board it leads to, and keeps that board
        // only when all four fields match the listed step.
        forEachStep(b, [&](const BoardStep& s, const Board& n) {
            if (s.from == step.from && s.to == step.to && s.bar == step.bar && s.end == step.end) {
                legal = true;
                next = n;
            }
        });
        // The test must stop here on a step that was not found: next would still be a default
        // board, and the later steps would be tried on a wrong position.
        ASSERT_TRUE(legal) << "step " << i << ": " << step.describe();
        // Asked before b moves on. Together with the check after the loop, this means the last
        // step solves the board and no earlier one does.
        EXPECT_FALSE(pocketsSolved(b)) << "solved before step " << i;
        b = next;
    }
    EXPECT_TRUE(pocketsSolved(b));
}

TEST(Level4BoardRules, ClicksSelectMoveOneStepCancelOrDoNothing) {
    struct Click {
        int cell;
        BallClick expected;
    };
    struct Case {
        const char* what;
        std::vector<Click> clicks;
        // Move and Cancel both leave the target set, {1, 5} and {1, 9}, so clearing it is up to
        // the caller. Until then a click does nothing, as cell 9 shows after the move to 5.
        BallSelection after;
    };
    // From the start: balls in the pockets, i5 i9 i16 i20 free.
    const Case cases[] = {
        {"an empty cell with nothing chosen", {{5, BallClick::Nothing}}, {}},
        {"a ball is chosen", {{1, BallClick::Select}}, {1, 0}},
        {"the chosen ball again lets go", {{1, BallClick::Select}, {1, BallClick::Deselect}}, {}},
        {"its pocket door: a move", {{1, BallClick::Select}, {5, BallClick::Move}}, {1, 5}},
        {"an empty cell two away: cancelled", {{1, BallClick::Select}, {9, BallClick::Cancel}}, {1, 9}},
        {"another ball while one is chosen", {{1, BallClick::Select}, {2, BallClick::Nothing}}, {1, 0}},
        {"a further click during a move", {{1, BallClick::Select}, {5, BallClick::Move}, {9, BallClick::Nothing}},
         {1, 5}},
    };
    for (const auto& c : cases) {
        // The selection is new for each case but lives through its clicks, because the meaning of
        // the second click depends on what the first one chose.
        BallSelection sel;
        Board b = boardStart();
        for (auto click : c.clicks) EXPECT_EQ(ballClick(sel, b, click.cell), click.expected) << c.what;
        EXPECT_EQ(sel.selected, c.after.selected) << c.what;
        EXPECT_EQ(sel.target, c.after.target) << c.what;
    }
    Board b = boardStart();
    // moveBall works on the cells alone, without a selection: frame 3 goes from cell 1 to cell 5.
    moveBall(b, 1, 5);
    EXPECT_EQ(b.cells[1], kEmpty);
    EXPECT_EQ(b.cells[5], 3);
}

// ---- the circuit ---------------------------------------------------------------------------------

struct Plug {
    int wire, socket;
};

// The wire is clicked before its socket, since a socket does nothing while no wire is chosen.
// Refusals are not reported: a plug into a taken socket leaves its wire loose and still chosen.
Circuit wired(const std::vector<Plug>& plugs) {
    Circuit c = circuitStart();
    for (auto p : plugs) {
        clickWire(c, p.wire);
        clickSocket(c, p.socket);
    }
    return c;
}

// Wires 1 and 4 belong to sockets 1 and 2, wires 2 and 6 to 3 and 4, wires 3 and 5 to 5 and 6. A
// bulb needs both wires of its pair.
TEST(Level4CircuitRules, EachPairLightsItsBulbInEitherOrder) {
    struct Case {
        const char* what;
        std::vector<Plug> plugs;
        std::array<bool, 4> bulbs;
    };
    const Case cases[] = {
        {"nothing plugged", {}, {false, false, false, false}},
        {"wires 1 and 4 in sockets 1 and 2", {{1, 1}, {4, 2}}, {false, true, false, false}},
        {"wire 4 in socket 1, wire 1 in socket 2", {{4, 1}, {1, 2}}, {false, true, false, false}},
        {"wires 2 and 6 in sockets 4 and 3", {{2, 4}, {6, 3}}, {false, false, true, false}},
        {"wires 3 and 5 in sockets 5 and 6", {{5, 5}, {3, 6}}, {false, false, false, true}},
        {"one wire of a pair", {{1, 1}}, {false, false, false, false}},
        {"a wrong socket", {{1, 3}, {4, 2}}, {false, false, false, false}},
        {"a wire of another pair", {{1, 1}, {2, 2}}, {false, false, false, false}},
    };
    for (const auto& c : cases) EXPECT_EQ(wired(c.plugs).bulbs, c.bulbs) << c.what;
    auto all = wired({{1, 1}, {4, 2}, {2, 3}, {6, 4}, {3, 5}, {5, 6}});
    EXPECT_TRUE(circuitSolved(all));
    // These four plugs light bulbs 1 and 2, but bulb 3 stays dark.
    EXPECT_FALSE(circuitSolved(wired({{1, 1}, {4, 2}, {2, 3}, {6, 4}})));
}

TEST(Level4CircuitRules, PluggedWiresAndTakenSocketsStayAsTheyAre) {
    Circuit c = wired({{1, 3}});
    // A plugged wire shows its socket number plus one, so socket 3 gives 4, and 1 means loose. A
    // socket shows 1 when free and 2 when taken.
    EXPECT_EQ(c.wires[1], 4);
    EXPECT_EQ(c.sockets[3], 2);
    // A taken socket refuses the chosen wire; both stay.
    clickWire(c, 2);
    EXPECT_FALSE(clickSocket(c, 3));
    EXPECT_EQ(c.wires[2], 1);
    EXPECT_EQ(c.selected, 2);
    // A click on a plugged wire keeps the choice before it.
    clickWire(c, 1);
    // The click neither chooses wire 1 nor pulls it out, so wire 2 can still go into a free
    // socket.
    EXPECT_EQ(c.selected, 2);
    EXPECT_EQ(c.wires[1], 4);
    // Nothing chosen: a socket does nothing.
    Circuit fresh = circuitStart();
    EXPECT_FALSE(clickSocket(fresh, 1));
    EXPECT_EQ(fresh.sockets[1], 1);
}

TEST(Level4CircuitRules, ResetFreesEverythingAndLetsTheWrongPairBeRedone) {
    Circuit c = wired({{1, 1}, {4, 2}, {2, 5}});
    // The bulb must be lit beforehand, or finding it dark after the reset would prove nothing.
    ASSERT_TRUE(c.bulbs[1]);
    resetCircuit(c);
    // Wires and sockets count from 1 to 6; entry 0 is only a filler, yet it holds 1 like the rest.
    EXPECT_EQ(c.wires, (std::array<int, 7>{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(c.sockets, (std::array<int, 7>{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(c.bulbs, (std::array<bool, 4>{}));
    EXPECT_EQ(c.selected, 0);
    // The same circuit is wired again, not a fresh one, so leftovers would show: if socket 5 were
    // still taken, wire 3 would be refused.
    for (auto p : std::vector<Plug>{{1, 1}, {4, 2}, {2, 3}, {6, 4}, {3, 5}, {5, 6}}) {
        clickWire(c, p.wire);
        clickSocket(c, p.socket);
    }
    EXPECT_TRUE(circuitSolved(c));
}

}  // namespace
}  // namespace l4test
