/*
 * Works out puzzle moves and wins on values passed in, keeping no state between calls. Cell
 * vectors carry a leading 0, so a cell's number is its index. pegTap judges a tap without changing
 * the board; jump then makes the move, checking only that the table lists it, not where the pegs
 * are.
 */
#include "levels/escape14/rules.h"

#include <algorithm>
#include <utility>

#include "levels/escape14/tables.h"

namespace levels::escape14 {

Cells dealt(const std::vector<int>& table) {
    Cells c = {0};
    c.insert(c.end(), table.begin(), table.end());
    return c;
}

void swapPair(Cells& tiles, int a, int b) {
    int n = static_cast<int>(tiles.size());
    if (a < 1 || b < 1 || a >= n || b >= n) return;
    std::swap(tiles[static_cast<std::size_t>(a)], tiles[static_cast<std::size_t>(b)]);
}

// The whole vector is compared, so the leading 0 and the tile count must match too.
bool swapSolved(const Cells& tiles, bool clueSeen) { return clueSeen && tiles == dealt(swapGoal()); }

Cells pegStart() {
    Cells c(kPegCells + 1, kPeg);
    c[0] = 0;
    c[kEmptyAtStart] = kHole;
    return c;
}

int jumpedCell(int from, int to) {
    auto it = std::find_if(kJumps.begin(), kJumps.end(), [&](const Jump& j) { return j.from == from && j.to == to; });
    return it == kJumps.end() ? 0 : it->over;
}

namespace {
bool on(const Cells& board, int cell) { return cell >= 1 && cell < static_cast<int>(board.size()); }
bool peg(const Cells& board, int cell) { return on(board, cell) && board[static_cast<std::size_t>(cell)] != kHole; }
}  // namespace

PegTap pegTap(const Cells& board, int picked, int tapped) {
    if (!on(board, tapped)) return PegTap::Nothing;
    if (picked == 0) return peg(board, tapped) ? PegTap::Pick : PegTap::Nothing;
    // Occupied targets end here, so the jump test below only meets holes.
    if (tapped == picked || peg(board, tapped)) return PegTap::Drop;
    int over = jumpedCell(picked, tapped);
    return over && peg(board, over) && peg(board, picked) ? PegTap::Jump : PegTap::Refuse;
}

void jump(Cells& board, int from, int to) {
    int over = jumpedCell(from, to);
    if (!over) return;
    board[static_cast<std::size_t>(from)] = kHole;
    board[static_cast<std::size_t>(over)] = kHole;
    board[static_cast<std::size_t>(to)] = kPeg;
}

int holes(const Cells& board) {
    return static_cast<int>(std::count(board.begin() + 1, board.end(), kHole));
}

// Each jump empties two cells and fills one, so going from 1 hole to 14 takes 13 jumps and leaves
// two pegs.
bool pegsSolved(const Cells& board) { return holes(board) >= kHolesToWin; }

// Once all nine steps are done, the bound refuses any further check.
bool stepAccepted(int done, int dialFrame) {
    return done >= 0 && done < static_cast<int>(kSequence.size()) &&
           kSequence[static_cast<std::size_t>(done)] == dialFrame;
}

// With 11 frames, 9 gives 10 and 10 wraps to 1.
int nextDialFrame(int frame, int frames) { return frame + 1 >= frames ? 1 : frame + 1; }

}  // namespace levels::escape14
