/*
 * Holds the board rules as plain functions on frame numbers, with no clips involved. Each board
 * begins from a start function, is changed in place by a tap or press function, and is then tested
 * by a solved function. Cells count from 1 and element 0 is padding, while the tables' neighbour
 * and move rows count from 0, hence the `- 1` in their lookups. Out-of-range taps are refused
 * before any lookup.
 */
#include "levels/escape15/rules.h"

#include <algorithm>

namespace levels::escape15 {

namespace {
std::size_t at(int k) { return static_cast<std::size_t>(k); }

// Puts a padding 0 in front, so {5, 7} becomes {0, 5, 7} and cell 1 reads 5.
Cells fromOne(const std::vector<int>& list) {
    Cells c = {0};
    c.insert(c.end(), list.begin(), list.end());
    return c;
}
}  // namespace

// ---- the switch grid -------------------------------------------------------------------------

int switchFlipped(int frame) { return frame == 2 ? 1 : 2; }

// An extra switch on fails just as a missing one does, and so does a list of the wrong length.
bool gridSolved(const Cells& switches) {
    if (switches.size() != at(kSwitches + 1)) return false;
    for (int k = 1; k <= kSwitches; ++k) {
        bool on = std::find(kSwitchesOn.begin(), kSwitchesOn.end(), k) != kSwitchesOn.end();
        if (switches[at(k)] != (on ? 2 : 1)) return false;
    }
    return true;
}

// ---- the one-stroke line ---------------------------------------------------------------------

StrokeBoard strokeStart() {
    StrokeBoard b;
    b.nodes.assign(at(kStrokeNodes + 1), 1);
    b.nodes[0] = 0;
    b.nodes[at(kPenStart)] = 2;
    b.edges.assign(at(kStrokeEdges + 1), 1);
    b.edges[0] = 0;
    b.selected = kPenStart;
    b.highlighted = false;
    return b;
}

// Edges have no direction, so (a, b) and (b, a) give the same number; table row 0 is edge 1.
int strokeEdge(int a, int b) {
    for (std::size_t k = 0; k < kStrokeEdgeNodes.size(); ++k) {
        const auto& e = kStrokeEdgeNodes[k];
        if ((e.a == a && e.b == b) || (e.a == b && e.b == a)) return static_cast<int>(k) + 1;
    }
    return 0;
}

StrokeTap strokeTap(StrokeBoard& board, int node) {
    if (node < 1 || node > kStrokeNodes) return StrokeTap::Refused;
    // A node not on frame 1 holds the pen, so tapping it only selects and highlights it.
    if (board.nodes[at(node)] != 1) {
        board.selected = node;
        board.highlighted = true;
        return StrokeTap::Selected;
    }
    const auto& next = kStrokeNeighbours[at(board.selected - 1)];
    if (std::find(next.begin(), next.end(), node) == next.end()) {
        board.highlighted = false;
        return StrokeTap::Refused;
    }
    // The pen's frame must be copied before its old node is emptied, or the pen would be lost.
    board.nodes[at(node)] = board.nodes[at(board.selected)];
    board.nodes[at(board.selected)] = 1;
    int edge = strokeEdge(board.selected, node);
    // Crossing an edge again erases it: going from a to b and back takes it 1, 2, 1.
    if (edge != 0) board.edges[at(edge)] = board.edges[at(edge)] == 2 ? 1 : 2;
    board.selected = node;
    board.highlighted = false;
    return StrokeTap::Moved;
}

bool strokeSolved(const StrokeBoard& board) {
    // Starts past element 0, whose 0 would otherwise make the test fail forever.
    return std::all_of(board.edges.begin() + 1, board.edges.end(), [](int f) { return f == 2; });
}

// ---- the token maze --------------------------------------------------------------------------

TokenBoard tokenStart() {
    TokenBoard b;
    b.nodes.assign(at(kTokenNodes + 1), 1);
    b.nodes[0] = 0;
    b.nodes[1] = 2;
    b.token = 1;
    return b;
}

bool tokenPress(TokenBoard& board, int direction) {
    if (direction < 1 || direction > 4) return false;
    // With the token on node 1, direction 3 reads row 0, column 2; a 0 there means no way through.
    int to = kTokenMoves[at(board.token - 1)][at(direction - 1)];
    if (to == 0 || board.nodes[at(to)] != 1) return false;
    board.nodes[at(to)] = board.nodes[at(board.token)];
    board.nodes[at(board.token)] = 1;
    board.token = to;
    return true;
}

bool tokenSolved(const TokenBoard& board) { return board.nodes[at(kTokenGoal)] == 2; }

// ---- the thirteen-cell slide -----------------------------------------------------------------

Cells slideStart() { return fromOne(kSlideStart); }

bool slideTap(Cells& cells, int cell) {
    if (cell < 1 || cell > kSlideCells) return false;
    for (int n : kSlideNeighbours[at(cell - 1)]) {
        if (cells[at(n)] != kSlideGap) continue;
        // Tapping a gap beside another gap moves nothing.
        if (cells[at(cell)] == kSlideGap) return false;
        cells[at(n)] = cells[at(cell)];
        cells[at(cell)] = kSlideGap;
        return true;
    }
    return false;
}

bool slideSolved(const Cells& cells) { return engine::reachesTarget(kSlideGoal, {cells.begin() + 1, cells.end()}); }

// ---- the thirteen-cell swap ------------------------------------------------------------------

SwapBoard swapStart() { return {fromOne(kSwapStart), 0}; }

SwapTap swapTap(SwapBoard& board, int cell) {
    if (cell < 1 || cell > kSwapCells) return SwapTap::Nothing;
    if (board.cells[at(cell)] != kSwapEmpty) {
        // Picking another piece simply replaces the earlier pick.
        board.selected = cell;
        return SwapTap::Picked;
    }
    if (board.selected == 0) return SwapTap::Nothing;
    int from = board.selected;
    // The pick is cleared before the neighbour test, so a tap on a distant empty cell drops it and
    // the piece must be picked again.
    board.selected = 0;
    if (!engine::isNeighbour(kSwapNeighbours, from, cell)) return SwapTap::Dropped;
    board.cells[at(cell)] = board.cells[at(from)];
    board.cells[at(from)] = kSwapEmpty;
    return SwapTap::Moved;
}

bool swapSolved(const SwapBoard& board) {
    return engine::reachesTarget(kSwapGoal, {board.cells.begin() + 1, board.cells.end()});
}

// ---- the monitor -----------------------------------------------------------------------------

std::string_view monitorRest(const IsSet& isSet) {
    // The last stage sets its own flag on arrival, so it is where a finished monitor rests.
    for (std::size_t k = 0; k + 1 < kMonitorStages.size(); ++k)
        if (!isSet(kMonitorStages[k].flag)) return kMonitorStages[k].label;
    // Reached only when every stage before the last has its flag set; otherwise the first unset
    // flag decides, even if later ones are set.
    return kMonitorStages.back().label;
}

}  // namespace levels::escape15
