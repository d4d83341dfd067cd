// The puzzle rules every level shares, on plain values (the frames cells show, the names
// pressed), apart from the art: buttons pressed in order, lists of cells turned one place,
// tiles swapped with a neighbour or slid into the gap, goal tests. The level toolkit applies
// them to clips; rule tests apply them to tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// ---- buttons pressed in order ------------------------------------------------------------

enum class PressStep {
    Wrong,     // the press did not match: the progress was emptied
    Right,     // the press matched the answer so far
    Complete,  // the progress now equals the whole answer
};

// One press: the button's name joins the progress and the progress's last character is
// compared with the answer's character at the same place (a place at or past the answer's
// end never agrees). A difference empties the progress.
PressStep pressInOrder(std::string& progress, std::string_view answer, std::string_view buttonName);

// ---- cells -------------------------------------------------------------------------------

// Frames by place number; element 0 is unused.
using Cells = std::vector<int>;

// A turn along a list of places: each place's frame moves on to the next place of the list,
// the last one's to the first.
void turnCycle(Cells& frames, const std::vector<int>& cycle);

// Whether place `to` is on place `from`'s neighbour list (lists by place, from place 1).
bool isNeighbour(const std::vector<std::vector<int>>& neighbours, int from, int to);

// Whether every place shows its target frame (both lists from place 1, equal lengths).
bool reachesTarget(const std::vector<int>& target, const std::vector<int>& frames);

// The neighbours of the places of a grid numbered row by row from 1 at the top left, in the
// order left, above, right, below (place 6 of a 4x4 grid: 5, 2, 7, 10).
std::vector<std::vector<int>> gridNeighbours(int rows, int cols);

// A slide: the tile at `from` moves into the gap when the gap (the place showing
// `gapFrame`) is its neighbour. Returns the gap's former place, or 0 when nothing moved.
int slideIntoGap(Cells& frames, const std::vector<std::vector<int>>& neighbours, int from, int gapFrame);

}  // namespace engine
