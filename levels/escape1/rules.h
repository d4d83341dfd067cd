// The two puzzle rules of the first level that stand apart from its art: the sequence rule of
// pads pressed in order (Level 2 presses its buttons by the same rule) and the tile-puzzle
// rule's layouts (frames as values, fixed places, neighbour lists, targets).
#pragma once

#include <string>
#include <vector>

namespace levels::escape1 {

// ---- buttons pressed in order ---------------------------------------------------------------

enum class PadPress {
    Agreed,    // the press matched the answer so far
    Differed,  // the press did not match: the progress was emptied
    Complete,  // the progress now equals the whole answer
};

// One press on a pad: appends the button's instance name to the progress and compares the
// progress's last character with the answer's character at the same position (a position at
// or past the answer's end never agrees). A difference empties the progress.
PadPress pressInOrder(std::string& progress, const std::string& answer, const std::string& buttonName);

// ---- tile puzzles ------------------------------------------------------------------------

// A puzzle's places are numbered from 1; every list holds place 1 first.
struct TileLayout {
    std::vector<int> start;                    // the frame each place shows when armed
    std::vector<int> target;                   // the frame each place must show
    std::vector<std::vector<int>> neighbours;  // the places a place may swap with
};

// Whether place `to` is on place `from`'s neighbour list.
bool isNeighbour(const TileLayout& layout, int from, int to);
// Whether every place shows its target frame.
bool reachesTarget(const TileLayout& layout, const std::vector<int>& frames);
// A quarter turn along a cycle of places: each place's value moves on to the next place of
// the cycle, the last one's to the first.
void turnCycle(std::vector<int>& frames, const std::vector<int>& cycle);

// The neighbours of the places of a grid numbered row by row from 1 at the top left, in the
// order left, above, right, below (place 6 of a 4x4 grid: 5, 2, 7, 10).
std::vector<std::vector<int>> gridNeighbours(int rows, int cols);

}  // namespace levels::escape1
