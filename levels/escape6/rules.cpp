/*
 * Works on frame lists indexed by cell from 1, so a list must hold board.cells + 1 entries or it
 * is refused.
 */
#include "levels/escape6/rules.h"

namespace levels::escape6 {

Cells startCells(const Board& board) {
    Cells frames(1, 0);
    frames.insert(frames.end(), board.start.begin(), board.start.end());
    return frames;
}

// The gap is the frame numbered board.cells: kBoard3x3 starts with 9 in cell 5, so only cells 2,
// 4, 6 and 8 can slide.
bool slide(const Board& board, Cells& frames, int cell) {
    if (cell < 1 || cell > board.cells || static_cast<int>(frames.size()) != board.cells + 1) return false;
    return engine::slideIntoGap(frames, board.neighbours, cell, board.cells) != 0;
}

// Skips element 0 so that cell 1 meets the goal's first entry.
bool atGoal(const Board& board, const Cells& frames) {
    if (static_cast<int>(frames.size()) != board.cells + 1) return false;
    return engine::reachesTarget(board.goal, {frames.begin() + 1, frames.end()});
}

bool takesTheStack(double coins, int manFrame) { return coins == kCoins && manFrame == 1; }

}  // namespace levels::escape6
