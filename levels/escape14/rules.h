// The rules of Level 14's puzzles on plain values (the frames cells and dials show), apart from
// the art: the pair swap, the peg board and the dial sequence. The keypad is the toolkit's
// `engine::pressInOrder`. The level applies these to its clips; the tests to tables.
#pragma once

#include <vector>

#include "engine/puzzle_rules.h"

namespace levels::escape14 {

using Cells = engine::Cells;  // frames by number; element 0 unused

// Cells laid out from a table that starts at cell 1.
Cells dealt(const std::vector<int>& table);

// ---- the pair swap of zoom17 -------------------------------------------------------------------
// Any two tiles trade frames; there is no neighbour rule.
void swapPair(Cells& tiles, int a, int b);
// The goal counts only once the clue of zoom8 was seen.
bool swapSolved(const Cells& tiles, bool clueSeen);

// ---- the peg board of zoom21 -------------------------------------------------------------------
Cells pegStart();
// The cell a jump from `from` to `to` passes over; 0 when no legal jump joins them.
int jumpedCell(int from, int to);
// What a tap on a cell does, with `picked` the peg picked so far (0 none).
enum class PegTap {
    Nothing,  // an empty cell with no peg picked
    Pick,     // the peg is picked
    Drop,     // the pick is dropped (the picked peg again, or another peg)
    Jump,     // the picked peg jumps into the tapped hole
    Refuse,   // the hole is no jump away, or the cell between is empty: the pick is dropped
};
PegTap pegTap(const Cells& board, int picked, int tapped);
// The jump: the picked cell and the cell passed over become holes, the target a peg.
void jump(Cells& board, int from, int to);
int holes(const Cells& board);
bool pegsSolved(const Cells& board);

// ---- the dial sequence of zoom37 ---------------------------------------------------------------
// The check with the dial on `dialFrame` after `done` accepted steps: whether it accepts the
// next step. Only the next step is ever tested.
bool stepAccepted(int done, int dialFrame);
// The dial after one tap: a dial of `frames` frames rests on 1 ... frames - 1.
int nextDialFrame(int frame, int frames);

}  // namespace levels::escape14
