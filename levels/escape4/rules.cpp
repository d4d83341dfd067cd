/*
 * Decides what a click does in the level's puzzles on plain frame numbers, without touching a
 * clip. For the ball board the caller passes a snapshot: `ballClick` changes only the selection
 * and names the outcome, `barStep` only returns a frame, and the caller applies both. For the
 * circuit, `clickWire` stores a choice, `clickSocket` spends it and relights the bulbs, and
 * `circuitSolved` then reads them. Cells, bars, wires and sockets count from 1, so 0 can stand for
 * no choice or no step.
 */
#include "levels/escape4/rules.h"

#include <algorithm>

namespace levels::escape4 {

namespace {

template <class A>
int& at(A& a, int i) {
    return a[static_cast<std::size_t>(i)];
}
template <class A>
int at(const A& a, int i) {
    return a[static_cast<std::size_t>(i)];
}

bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// Cells from 5 on form a grid four wide, and cells 1 to 4 are pockets joined to it by one door
// each, entered in both lists so that `areNeighbours` answers the same either way round. Cell 10
// is row 1, column 1 and gets 6, 11, 14 and 9.
std::vector<std::vector<int>> buildNeighbours() {
    std::vector<std::vector<int>> n(kCells + 1);
    for (int cell = 5; cell <= kCells; ++cell) {
        int row = (cell - 5) / 4, col = (cell - 5) % 4;
        if (row > 0) n[cell].push_back(cell - 4);
        if (col < 3) n[cell].push_back(cell + 1);
        if (row < 3) n[cell].push_back(cell + 4);
        if (col > 0) n[cell].push_back(cell - 1);
    }
    for (int pocket = 1; pocket <= 4; ++pocket) {
        int door = kPocketDoor[static_cast<std::size_t>(pocket)];
        n[static_cast<std::size_t>(pocket)].push_back(door);
        n[static_cast<std::size_t>(door)].push_back(pocket);
    }
    return n;
}

}  // namespace

Board boardStart() {
    Board b;
    b.cells = kBoardStart;
    b.bars = kBarStart;
    return b;
}

const std::vector<int>& neighbours(int cell) {
    static const std::vector<std::vector<int>> table = buildNeighbours();
    static const std::vector<int> none;
    return cell >= 1 && cell <= kCells ? table[static_cast<std::size_t>(cell)] : none;
}

bool areNeighbours(int a, int b) { return contains(neighbours(a), b); }

bool barCovers(int bar, int frame, int cell) {
    if (bar < 1 || bar > kBars) return false;
    const auto& places = kBarCovers[static_cast<std::size_t>(bar)];
    if (frame < 1 || frame >= static_cast<int>(places.size())) return false;
    return contains(places[static_cast<std::size_t>(frame)], cell);
}

bool covered(const Board& board, int cell) {
    for (int bar = 1; bar <= kBars; ++bar)
        if (barCovers(bar, at(board.bars, bar), cell)) return true;
    return false;
}

int barStep(const Board& board, int bar, BarEnd end) {
    for (const auto& step : kBarSteps) {
        // The first row that matches bar, end and current frame decides: if a needed cell holds a
        // ball or another bar stands wrongly, the answer is 0 and later rows are not tried.
        if (step.bar != bar || step.end != end || !contains(step.from, at(board.bars, bar))) continue;
        for (int cell : step.empty)
            if (at(board.cells, cell) != kEmpty) return 0;
        for (const auto& o : step.others)
            if (contains(o.frames, at(board.bars, o.bar)) != o.on) return 0;
        return step.to;
    }
    return 0;
}

bool pocketsSolved(const Board& board) {
    for (int pocket = 1; pocket <= 4; ++pocket)
        if (at(board.cells, pocket) != at(kPocketGoal, pocket)) return false;
    return true;
}

BallClick ballClick(BallSelection& sel, const Board& board, int cell) {
    if (cell < 1 || cell > kCells) return BallClick::Nothing;
    bool ball = at(board.cells, cell) != kEmpty;
    if (!sel.selected) {
        if (!ball) return BallClick::Nothing;
        sel.selected = cell;
        return BallClick::Select;
    }
    if (cell == sel.selected) {
        sel = {};
        return BallClick::Deselect;
    }
    if (sel.target || ball) return BallClick::Nothing;
    // The target is stored for Cancel as well as for Move, and from then on other cells are
    // ignored until the selection is cleared.
    sel.target = cell;
    return areNeighbours(sel.selected, cell) ? BallClick::Move : BallClick::Cancel;
}

void moveBall(Board& board, int from, int to) {
    std::swap(at(board.cells, from), at(board.cells, to));
}

Circuit circuitStart() {
    Circuit c;
    resetCircuit(c);
    return c;
}

void clickWire(Circuit& c, int wire) {
    if (wire < 1 || wire > kWires) return;
    if (at(c.wires, wire) == 1) c.selected = wire;
}

bool clickSocket(Circuit& c, int socket) {
    if (socket < 1 || socket > kWires || !c.selected || at(c.sockets, socket) != 1) return false;
    at(c.wires, c.selected) = socket + 1;
    at(c.sockets, socket) = 2;
    c.selected = 0;
    lightBulbs(c);
    return true;
}

void lightBulbs(Circuit& c) {
    for (int b = 1; b <= kBulbs; ++b) {
        const auto& pair = kBulbPairs[static_cast<std::size_t>(b - 1)];
        auto inPair = [&](int wire) {
            int f = at(c.wires, wire);
            // Frame s + 1 means socket s, so either wire may take either socket of the pair. Two
            // wires can't share one, since `clickSocket` refuses a taken socket.
            return f == pair.socketA + 1 || f == pair.socketB + 1;
        };
        if (inPair(pair.wireA) && inPair(pair.wireB)) c.bulbs[static_cast<std::size_t>(b)] = true;
    }
}

bool circuitSolved(const Circuit& c) {
    for (int b = 1; b <= kBulbs; ++b)
        if (!c.bulbs[static_cast<std::size_t>(b)]) return false;
    return true;
}

void resetCircuit(Circuit& c) {
    c.wires.fill(1);
    c.sockets.fill(1);
    c.bulbs.fill(false);
    c.selected = 0;
}

}  // namespace levels::escape4
