// The rules of Level 15's own boards, on plain values apart from the art: the switch grid, the
// one-stroke line, the token maze, the thirteen-cell swap, and the monitor's stage to rest on.
// The slide and the sequence panel are the engine's rules (`slideIntoGap`, `pressInOrder`) on
// this level's tables. The level applies these to its clips; the tests to tables.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/puzzle_rules.h"
#include "levels/escape15/tables.h"

namespace levels::escape15 {

using IsSet = std::function<bool(std::string_view flag)>;
using engine::Cells;

// ---- the switch grid -------------------------------------------------------------------------
// A switch shows frame 1 off, 2 on; a tap flips it.
int switchFlipped(int frame);
// Exactly the answer's switches on (frames by switch, element 0 unused).
bool gridSolved(const Cells& switches);

// ---- the one-stroke line ---------------------------------------------------------------------
struct StrokeBoard {
    Cells nodes;        // by node: 1 empty, other frames hold the pen
    Cells edges;        // by edge: 1 not drawn, 2 drawn
    int selected = 0;   // the pen's node
    bool highlighted = false;  // whether the pen's node shows its highlight
};
StrokeBoard strokeStart();
// The edge joining two nodes, 0 when none.
int strokeEdge(int a, int b);
enum class StrokeTap { Selected, Moved, Refused };
StrokeTap strokeTap(StrokeBoard& board, int node);
bool strokeSolved(const StrokeBoard& board);

// ---- the token maze --------------------------------------------------------------------------
struct TokenBoard {
    Cells nodes;  // by node: 1 empty, 2 the token
    int token = 1;
};
TokenBoard tokenStart();
// A press of direction 1 ... 4: the token moves when its row names an empty node. Returns
// whether it moved.
bool tokenPress(TokenBoard& board, int direction);
bool tokenSolved(const TokenBoard& board);

// ---- the thirteen-cell slide -----------------------------------------------------------------
Cells slideStart();
// A tap on a cell: it slides into the first empty neighbour. Returns whether it moved.
bool slideTap(Cells& cells, int cell);
bool slideSolved(const Cells& cells);

// ---- the thirteen-cell swap ------------------------------------------------------------------
struct SwapBoard {
    Cells cells;
    int selected = 0;  // 0 none
};
SwapBoard swapStart();
enum class SwapTap { Picked, Moved, Dropped, Nothing };
SwapTap swapTap(SwapBoard& board, int cell);
bool swapSolved(const SwapBoard& board);

// ---- the monitor -----------------------------------------------------------------------------
// The stage the monitor rests on when shown: every stage whose flag is set carries it on.
std::string_view monitorRest(const IsSet& isSet);

}  // namespace levels::escape15
