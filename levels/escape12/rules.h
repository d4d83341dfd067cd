// The rules of Level 12's puzzles on plain values (the frames dials, cells and tiles show, flags
// as booleans), apart from the art: the linked dials, the seven-tile swap, the two-gap slide and
// the ring. The press sequences are the toolkit's `engine::pressInOrder`. The level applies these
// to its clips; the tests to tables.
#pragma once

#include "engine/puzzle_rules.h"

namespace levels::escape12 {

using Cells = engine::Cells;  // frames by number; element 0 unused

// ---- linked dials ------------------------------------------------------------------------------
// A tap on dial k turns dial k and the next one (dial 3 turns 3 and 1) one frame on; a dial
// past its last resting frame comes back to 1.
void turnLinked(Cells& dials, int tapped);
bool linkedSolved(const Cells& dials);

// ---- the swap of zoom17 ------------------------------------------------------------------------
// Tiles a and b trade frames when they are neighbours; returns whether they did.
bool swapTiles(Cells& tiles, int a, int b);
bool swapSolved(const Cells& tiles);

// ---- the slide of zoom10 -----------------------------------------------------------------------
// A tap first chooses a piece (a cell that is not empty), then an empty cell: a neighbour of the
// piece takes it, any other empty cell undoes the choice. Other taps change nothing.
enum class SlideTap {
    Ignored,  // an empty cell with no piece chosen, or a second piece
    Chosen,   // the piece is chosen
    Moved,    // the piece moved into the empty cell; the choice is cleared
    Refused,  // the empty cell is no neighbour; the choice is cleared
};
SlideTap slideTap(Cells& cells, int& chosen, int tapped);
bool slideSolved(const Cells& cells);

// ---- the ring of zoom33 ------------------------------------------------------------------------
// The empty neighbour a tapped cell moves into, its neighbours visited in the table's order;
// 0 for the empty cell itself or a cell with no empty neighbour.
int ringTarget(const Cells& cells, int tapped);
// Moves the tapped cell into its empty neighbour; returns that neighbour, or 0.
int ringMove(Cells& cells, int tapped);
// The goal counts only once the drawing of zoom32 was seen.
bool ringSolved(const Cells& cells, bool clueSeen);

// Cells dealt from a table that starts at cell 1.
Cells dealt(const std::vector<int>& table);

}  // namespace levels::escape12
