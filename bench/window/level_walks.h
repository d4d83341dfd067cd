// The walkthroughs of Levels 1 and 2 (the lines their tests play, from tests/escape1 and
// tests/escape2) as one driver script for the whole game: from the intro to the level grid,
// all of Level 1 to its finish and Home to the grid, then all of Level 2 the same way.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace probe {

// The points of the script where the probe takes a figure, in the order they come.
enum class WalkPoint {
    OnGrid,          // on the grid, before the levels
    Level1Finished,  // Level 1 stands on its finish
    Level2Finished,  // Level 2 stands on its finish
    Left,            // Home from Level 2: on the grid again
};
inline const std::vector<WalkPoint> kWalkPoints = {WalkPoint::OnGrid, WalkPoint::Level1Finished,
                                                   WalkPoint::Level2Finished, WalkPoint::Left};

// The script; `mark` gives the lines put at each point (what tells the watcher it is there).
std::string levelWalks(const std::function<std::string(WalkPoint)>& mark);

// From the intro to the grid, Level 7 entered from its page and played by its walkthrough to
// its finish: a downloaded level (it needs the content server) with many close-ups.
std::string level7Walk();

}  // namespace probe
