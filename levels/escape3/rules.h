// The rules of Level 3's seven-node swap on plain values, apart from the art: which tap
// slides a picture where, the goal, the shortest way there. The level applies them to its
// clips; the tests to tables. (The two-button sequence is the toolkit's press rule.)
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/escape3/tables.h"

namespace levels::escape3 {

// The empty neighbour of a node (0: none, or the node itself is empty).
int emptyNeighbour(const SwapBoard& board, int node);
// A tap on a node: its picture slides into the empty neighbour, which it leaves empty.
// False, with nothing changed, when the node has no empty neighbour or is empty itself.
bool slide(SwapBoard& board, int node);
bool swapSolved(const SwapBoard& board);
// The taps of a shortest way from a layout to the goal (empty when it is the goal or the goal
// cannot be reached).
std::vector<int> shortestSwap(const SwapBoard& from);

}  // namespace levels::escape3
