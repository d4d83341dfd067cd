// The first level's puzzle rules apart from its art, on the toolkit's rules
// (engine/puzzle_rules.h): pads pressed in order and the tile-puzzle layouts (frames as
// values, fixed places, neighbour lists, targets).
#pragma once

#include <string>
#include <vector>

#include "engine/puzzle_rules.h"

namespace levels::escape1 {

// ---- buttons pressed in order ---------------------------------------------------------------

enum class PadPress {
    Agreed,    // the press matched the answer so far
    Differed,  // the press did not match: the progress was emptied
    Complete,  // the progress now equals the whole answer
};

// One press on a pad, by the toolkit's rule of presses in order: appends the button's
// instance name to the progress and compares the progress's last character with the answer's
// character at the same position (a position at or past the answer's end never agrees). A
// difference empties the progress.
inline PadPress pressInOrder(std::string& progress, const std::string& answer, const std::string& buttonName) {
    switch (engine::pressInOrder(progress, answer, buttonName)) {
        case engine::PressStep::Right:
            return PadPress::Agreed;
        case engine::PressStep::Complete:
            return PadPress::Complete;
        case engine::PressStep::Wrong:
            break;
    }
    return PadPress::Differed;
}

// ---- tile puzzles ------------------------------------------------------------------------

// A puzzle's places are numbered from 1; every list holds place 1 first.
struct TileLayout {
    std::vector<int> start;                    // the frame each place shows when armed
    std::vector<int> target;                   // the frame each place must show
    std::vector<std::vector<int>> neighbours;  // the places a place may swap with
};

// The toolkit's tile rules on a layout (frames listed from place 1).
inline bool isNeighbour(const TileLayout& layout, int from, int to) {
    return engine::isNeighbour(layout.neighbours, from, to);
}
inline bool reachesTarget(const TileLayout& layout, const std::vector<int>& frames) {
    return engine::reachesTarget(layout.target, frames);
}
// A quarter turn along a cycle of places: each place's value moves on to the next place of
// the cycle, the last one's to the first.
inline void turnCycle(std::vector<int>& frames, const std::vector<int>& cycle) {
    engine::Cells cells(1, 0);
    cells.insert(cells.end(), frames.begin(), frames.end());
    engine::turnCycle(cells, cycle);
    frames.assign(cells.begin() + 1, cells.end());
}
using engine::gridNeighbours;

}  // namespace levels::escape1
