// The rules of Level 6's puzzles on plain values, apart from the art: a slide on a board, the
// boards' goals, the panels' press rule and the man's hand-over. The level applies them to its
// clips (through the toolkit's rows); the tests to tables.
#pragma once

#include <string>
#include <string_view>

#include "engine/puzzle_rules.h"
#include "levels/escape6/tables.h"

namespace levels::escape6 {

using Cells = engine::Cells;  // frames by cell, element 0 unused

// A board's start layout as cells.
Cells startCells(const Board& board);
// A tap on `cell`: its tile slides into the gap when the gap is its neighbour. Returns false,
// with nothing moved, for the gap itself, a tile with no gap beside it or a cell off the board.
bool slide(const Board& board, Cells& frames, int cell);
// Every cell shows its goal frame.
bool atGoal(const Board& board, const Cells& frames);

// One press on a panel (the toolkit's press rule): the name joins the presses so far, a press
// that is not the next of the order empties them.
inline engine::PressStep press(std::string& pressed, std::string_view order, std::string_view button) {
    return engine::pressInOrder(pressed, order, button);
}

// The man takes the coin stack only whole, and only while he stands at rest (frame 1).
bool takesTheStack(double coins, int manFrame);

}  // namespace levels::escape6
