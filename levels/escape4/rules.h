// The rules of Level 4's puzzles on plain values, apart from the art: the ball board with its
// sliding bars (which cells neighbour, where a bar may step, which click selects, moves or
// cancels) and the wire circuit (plugging, the bulbs, the reset). The level applies them to
// its clips; the tests to tables.
#pragma once

#include <array>
#include <vector>

#include "levels/escape4/tables.h"

namespace levels::escape4 {

// ---- the ball board ------------------------------------------------------------------------

// The frames of the twenty cells and of the five bars (element 0 unused).
struct Board {
    std::array<int, kCells + 1> cells{};
    std::array<int, kBars + 1> bars{};
};
Board boardStart();

// The cells that touch a cell in its row or column, and a pocket's one board cell.
const std::vector<int>& neighbours(int cell);
bool areNeighbours(int a, int b);

// Whether a bar standing on `frame` lies over `cell`.
bool barCovers(int bar, int frame, int cell);
// Whether any bar lies over the cell.
bool covered(const Board& board, int cell);

// The frame a press on a bar's end takes it to, or 0 when the bar stays.
int barStep(const Board& board, int bar, BarEnd end);

// Every ball in its own pocket.
bool pocketsSolved(const Board& board);

// A click on a cell, with the selection so far. Covered cells never hear a click (the bars
// lie above them), so callers only pass cells the player can reach.
struct BallSelection {
    int selected = 0;  // the chosen ball's cell
    int target = 0;    // the empty cell chosen for it
};
enum class BallClick {
    Nothing,   // the click is ignored
    Select,    // a ball is chosen
    Deselect,  // the chosen ball is clicked again
    Move,      // an empty neighbour: the ball moves there
    Cancel,    // an empty cell further away: the choice is dropped
};
BallClick ballClick(BallSelection& sel, const Board& board, int cell);
// The ball of `from` goes to the empty cell `to`.
void moveBall(Board& board, int from, int to);

// ---- the wire circuit ----------------------------------------------------------------------

// Frames as the clips show them: wire 1 loose, s + 1 in socket s; socket 1 free, 2 taken;
// bulbs lit or not. Element 0 unused.
struct Circuit {
    std::array<int, kWires + 1> wires{};
    std::array<int, kWires + 1> sockets{};
    std::array<bool, kBulbs + 1> bulbs{};
    int selected = 0;  // the chosen wire, 0 none
};
Circuit circuitStart();
// A loose wire becomes the choice; a plugged one changes nothing (an earlier choice stays).
void clickWire(Circuit& c, int wire);
// The chosen wire goes into a free socket and the bulbs are checked; true when it went in.
bool clickSocket(Circuit& c, int socket);
// Lights every bulb whose pair of wires sits in its sockets; a lit bulb stays lit.
void lightBulbs(Circuit& c);
bool circuitSolved(const Circuit& c);
// Every wire loose, every socket free, every bulb off, nothing chosen.
void resetCircuit(Circuit& c);

}  // namespace levels::escape4
