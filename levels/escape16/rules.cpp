/*
 * Works out where the wood path rests and runs the two-row swap on plain values. A move takes two
 * steps: swapTap records a piece and then an empty cell of the same row, which leaves the board
 * pending, and swapApply carries the piece over and drops the picks. swapSolved only compares the
 * layout, so it sees a move once swapApply has run.
 */
#include "levels/escape16/rules.h"

#include <algorithm>

namespace levels::escape16 {

std::string_view woodPathRest(const IsSet& isSet) {
    // The first unset flag decides, whatever the later ones say: with only wood_hit1 set the path
    // rests on s4.
    for (const auto& stage : kWoodStages)
        if (!isSet(stage.flag)) return stage.waits;
    return kWoodPathEnd;
}

SwapBoard swapStart() {
    SwapBoard board;
    // Padding for element 0, so that a cell number indexes the row directly: n[5] holds piece 1.
    board.n.push_back(0);
    board.n.insert(board.n.end(), kRowNStart.begin(), kRowNStart.end());
    board.s.push_back(0);
    board.s.insert(board.s.end(), kRowSStart.begin(), kRowSStart.end());
    board.nMarked.assign(kRowCells + 1, false);
    board.sMarked.assign(kRowCells + 1, false);
    return board;
}

namespace {
std::vector<int>& rowOf(SwapBoard& board, char row) { return row == 'n' ? board.n : board.s; }
std::vector<bool>& marksOf(SwapBoard& board, char row) { return row == 'n' ? board.nMarked : board.sMarked; }
void clearPicks(SwapBoard& board) {
    board.firstRow = 0;
    board.firstCell = board.secondCell = 0;
    std::fill(board.nMarked.begin(), board.nMarked.end(), false);
    std::fill(board.sMarked.begin(), board.sMarked.end(), false);
}
}  // namespace

SwapTap swapTap(SwapBoard& board, char row, int cell) {
    if ((row != 'n' && row != 's') || cell < 1 || cell > kRowCells || board.pending()) {
        clearPicks(board);
        return SwapTap::Cleared;
    }
    marksOf(board, row)[static_cast<std::size_t>(cell)] = true;
    int v = rowOf(board, row)[static_cast<std::size_t>(cell)];
    if (board.firstRow == 0 && v != kEmptyCell) {
        board.firstRow = row;
        board.firstCell = cell;
        return SwapTap::FirstPick;
    }
    if (board.firstRow != 0 && v == kEmptyCell && row == board.firstRow) {
        board.secondCell = cell;
        return SwapTap::SecondPick;
    }
    // Reached by an empty cell tapped first, a second piece, or any cell of the other row; the
    // second piece does not become the new pick.
    clearPicks(board);
    return SwapTap::Cleared;
}

void swapApply(SwapBoard& board) {
    if (!board.pending()) return;
    auto& cells = rowOf(board, board.firstRow);
    cells[static_cast<std::size_t>(board.secondCell)] = cells[static_cast<std::size_t>(board.firstCell)];
    cells[static_cast<std::size_t>(board.firstCell)] = kEmptyCell;
    clearPicks(board);
}

bool swapSolved(const SwapBoard& board) {
    return std::equal(kRowNGoal.begin(), kRowNGoal.end(), board.n.begin() + 1) &&
           std::equal(kRowSGoal.begin(), kRowSGoal.end(), board.s.begin() + 1);
}

}  // namespace levels::escape16
