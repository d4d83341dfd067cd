// The rules of Level 3's puzzles on plain values, apart from the art: the seven-node swap
// (which tap slides a picture where, the goal, the shortest way there) and the two-button
// sequence's press rule. The level applies them to its clips; the tests to tables.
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

// One press of the sequence: the button's name joins the entry and its last character is
// compared with the answer's at the same place (a place past the answer's end never agrees);
// a wrong press clears the entry and starts nothing.
enum class SequenceStep { Wrong, Right, Complete };
SequenceStep sequencePress(std::string& entry, std::string_view button, std::string_view answer = kSequenceAnswer);

}  // namespace levels::escape3
