// The rules of Level 16 that are its own, on plain values apart from the art: the two-row swap
// and the stage a wood path rests on. Its locks, uses, boards and navigation are the engine's
// rows (state.cpp). The level applies these to its clips; the tests to tables.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/escape16/tables.h"

namespace levels::escape16 {

using IsSet = std::function<bool(std::string_view flag)>;

// ---- the wood path ---------------------------------------------------------------------------------
// The label the path rests on when built again: each stage whose wood is in carries it to the
// next; all three in: the path's end.
std::string_view woodPathRest(const IsSet& isSet);

// ---- the two-row swap ------------------------------------------------------------------------------
struct SwapBoard {
    std::vector<int> n, s;  // frames by cell, from cell 1 (element 0 unused)
    std::vector<bool> nMarked, sMarked;
    char firstRow = 0;      // 0 nothing picked
    int firstCell = 0, secondCell = 0;
    bool pending() const { return secondCell != 0; }
};
SwapBoard swapStart();
enum class SwapTap { FirstPick, SecondPick, Cleared };
// One tap on cell `cell` of row 'n' or 's'. A second pick leaves the swap pending (the level
// runs it after its delay, with input off).
SwapTap swapTap(SwapBoard& board, char row, int cell);
// The pending swap: the piece moves into the empty cell and the picks clear.
void swapApply(SwapBoard& board);
bool swapSolved(const SwapBoard& board);

}  // namespace levels::escape16
