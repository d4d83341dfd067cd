/*
 * Builds driver script text for level 16 from the level's own tables, so a changed answer or
 * layout changes the scripts with it. Nothing is played here; a test passes the strings to play.
 */
#include "tests/escape16/support.h"

#include "levels/escape16/rules.h"
#include "levels/escape16/tables.h"

namespace l16test {

using namespace levels::escape16;

namespace lines {

std::string go(const std::string& room) { return "click **." + room + "\n"; }
std::string pickUp(int zoom, const std::string& clip) { return enter(zoom) + take(clip) + back(); }
std::string dials(const std::string& lock) {
    for (const auto& l : kLocks)
        if (l.clip == lock) return testsupport::lines::inLevel::dials(lock, std::string(kDialPrefix), l.answer);
    return "# no lock " + lock + "\n";
}
std::string swapToTarget() {
    std::string s;
    for (char row : {'n', 's'}) {
        const auto& start = row == 'n' ? kRowNStart : kRowSStart;
        const auto& goal = row == 'n' ? kRowNGoal : kRowSGoal;
        std::vector<int> now = start;
        for (std::size_t to = 0; to < goal.size(); ++to) {
            if (goal[to] == kEmptyCell || now[to] == goal[to]) continue;
            // Relies on the goal holding only pieces of the start row. The piece for n1 is found
            // at index 6, so n7 is clicked first.
            std::size_t from = 0;
            while (now[from] != goal[to]) ++from;
            s += "click **.puzzle1." + std::string(1, row) + std::to_string(from + 1) + "\n";
            // The wait outlasts the swap's 300 ms landing, so the next pick meets a settled board.
            s += "click **.puzzle1." + std::string(1, row) + std::to_string(to + 1) + "\nwait 400\n";
            now[to] = now[from];
            now[from] = kEmptyCell;
        }
    }
    return s;
}

}  // namespace lines

}  // namespace l16test
