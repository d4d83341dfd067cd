/*
 * Plain-value moves and solved tests for the linked dials, the tile swap, the slide and the ring.
 * A board is dealt into numbered cells, a move checks its arguments and changes those cells in
 * place, and a solved test compares them with a goal table. Nothing is kept between calls: the
 * caller owns the cells and the slide's choice, and asks for the solved test itself after a move.
 */
#include "levels/escape12/rules.h"

#include <utility>

#include "levels/escape12/tables.h"

namespace levels::escape12 {

namespace {
std::size_t at(int k) { return static_cast<std::size_t>(k); }
bool inRange(const Cells& cells, int k) { return k >= 1 && at(k) < cells.size(); }
// The goal starts at cell 1, so a full board is one element longer. The size test also turns away
// an empty board before begin() + 1 would step past its end.
bool matches(const Cells& cells, const std::vector<int>& goal) {
    return cells.size() == goal.size() + 1 && engine::reachesTarget(goal, {cells.begin() + 1, cells.end()});
}
}  // namespace

Cells dealt(const std::vector<int>& table) {
    Cells c(1, 0);
    c.insert(c.end(), table.begin(), table.end());
    return c;
}

void turnLinked(Cells& dials, int tapped) {
    if (tapped < 1 || tapped > kLinkedDials || dials.size() != at(kLinkedDials) + 1) return;
    int next = tapped == kLinkedDials ? 1 : tapped + 1;
    for (int k : {tapped, next}) {
        int& f = dials[at(k)];
        // With a kLinkedFrames of 5, a dial goes from 3 to 4 and from 4 back to 1.
        f = f + 1 >= kLinkedFrames ? 1 : f + 1;
    }
}

bool linkedSolved(const Cells& dials) { return matches(dials, kLinkedTarget); }

bool swapTiles(Cells& tiles, int a, int b) {
    if (!inRange(tiles, a) || !inRange(tiles, b) || !engine::isNeighbour(kSwapNeighbours, a, b)) return false;
    std::swap(tiles[at(a)], tiles[at(b)]);
    return true;
}

bool swapSolved(const Cells& tiles) { return matches(tiles, kSwapGoal); }

SlideTap slideTap(Cells& cells, int& chosen, int tapped) {
    if (!inRange(cells, tapped)) return SlideTap::Ignored;
    bool empty = cells[at(tapped)] == kSlideEmpty;
    if (chosen == 0) {
        if (empty) return SlideTap::Ignored;
        chosen = tapped;
        return SlideTap::Chosen;
    }
    if (!empty) return SlideTap::Ignored;
    // The choice passed the range test on an earlier tap and is not checked again, so newly dealt
    // cells need it back at 0.
    int piece = chosen;
    chosen = 0;
    if (!engine::isNeighbour(kSlideNeighbours, piece, tapped)) return SlideTap::Refused;
    std::swap(cells[at(piece)], cells[at(tapped)]);
    return SlideTap::Moved;
}

bool slideSolved(const Cells& cells) { return matches(cells, kSlideGoal); }

int ringTarget(const Cells& cells, int tapped) {
    if (!inRange(cells, tapped) || tapped > kRingCells || cells[at(tapped)] == kRingEmpty) return 0;
    // The table's rows count from 0, so cell 1 reads row 0; the kRingCells test above keeps this
    // index inside it.
    for (int n : kRingNeighbours[at(tapped - 1)])
        if (inRange(cells, n) && cells[at(n)] == kRingEmpty) return n;
    return 0;
}

int ringMove(Cells& cells, int tapped) {
    int to = ringTarget(cells, tapped);
    if (to) std::swap(cells[at(to)], cells[at(tapped)]);
    return to;
}

bool ringSolved(const Cells& cells, bool clueSeen) { return clueSeen && matches(cells, kRingGoal); }

}  // namespace levels::escape12
