/*
 * Applies presses, turns and slides to values the caller owns; nothing is kept between calls.
 * Places count from 1, so place p has its frame at frames[p] but its neighbour list at element p -
 * 1. A place out of range moves no cell.
 */
#include "engine/puzzle_rules.h"

#include <algorithm>

namespace engine {

// With the answer "132", pressing "1" and "3" gives Right twice and "2" then gives Complete.
// Pressing "2" first empties the progress, and the wrong press does not count towards the next
// attempt.
PressStep pressInOrder(std::string& progress, std::string_view answer, std::string_view buttonName) {
    progress += buttonName;
    std::size_t at = progress.size() - 1;
    // An empty name on empty progress wraps `at` round to the largest value; the tests ahead of
    // progress[at] keep it from being used as an index.
    if (buttonName.empty() || at >= answer.size() || progress[at] != answer[at]) {
        progress.clear();
        return PressStep::Wrong;
    }
    return progress == answer ? PressStep::Complete : PressStep::Right;
}

void turnCycle(Cells& frames, const std::vector<int>& cycle) {
    if (cycle.empty()) return;
    for (int place : cycle)
        if (place < 1 || place >= static_cast<int>(frames.size())) return;  // a table fault moves nothing
    auto at = [&](int place) -> int& { return frames[static_cast<std::size_t>(place)]; };
    // The last frame is saved and the copying runs backwards, so no frame is overwritten before it
    // is read: places 1, 2, 3 showing 7, 8, 9 end as 9, 7, 8.
    int last = at(cycle.back());
    for (std::size_t j = cycle.size() - 1; j >= 1; --j) at(cycle[j]) = at(cycle[j - 1]);
    at(cycle.front()) = last;
}

bool isNeighbour(const std::vector<std::vector<int>>& neighbours, int from, int to) {
    if (from < 1 || from > static_cast<int>(neighbours.size())) return false;
    auto& near = neighbours[static_cast<std::size_t>(from - 1)];
    return std::find(near.begin(), near.end(), to) != near.end();
}

bool reachesTarget(const std::vector<int>& target, const std::vector<int>& frames) { return frames == target; }

std::vector<std::vector<int>> gridNeighbours(int rows, int cols) {
    std::vector<std::vector<int>> near;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // With r and c from 0, this cell is place r * cols + c + 1, which is why the left
            // neighbour is r * cols + c.
            std::vector<int> n;
            if (c > 0) n.push_back(r * cols + c);                   // left
            if (r > 0) n.push_back((r - 1) * cols + c + 1);         // above
            if (c < cols - 1) n.push_back(r * cols + c + 2);        // right
            if (r < rows - 1) n.push_back((r + 1) * cols + c + 1);  // below
            near.push_back(n);
        }
    return near;
}

int slideIntoGap(Cells& frames, const std::vector<std::vector<int>>& neighbours, int from, int gapFrame) {
    if (from < 1 || from >= static_cast<int>(frames.size())) return 0;
    // If several places show gapFrame, the lowest-numbered one next to `from` takes the tile.
    for (std::size_t gap = 1; gap < frames.size(); ++gap) {
        if (frames[gap] != gapFrame || !isNeighbour(neighbours, from, static_cast<int>(gap))) continue;
        std::swap(frames[gap], frames[static_cast<std::size_t>(from)]);
        return static_cast<int>(gap);
    }
    return 0;
}

}  // namespace engine
