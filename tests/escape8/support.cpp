/*
 * Writes the driver lines for Level 8's dials, buttons and tile exchanges, and works out which
 * exchanges bring a tile board to its goal. swapsToGoal plans on its own copy of the cells; its
 * list is then tapped out through swaps or put straight to the board's rule.
 */
#include "tests/escape8/support.h"

#include <algorithm>
#include <deque>
#include <set>

#include "levels/escape8/tables.h"
#include "platform/runtime/random.h"
#include "tests/support/level_file.h"

namespace l8test {

using namespace levels::escape8;

namespace lines {

std::string dials(const std::string& lock, const std::vector<int>& answer) {
    return testsupport::lines::inLevel::dials(lock, "n", answer);
}
std::string presses(const std::string& clip, const std::vector<int>& buttons) {
    return testsupport::lines::inLevel::presses(clip, "n", buttons);
}
std::string swaps(const std::string& board, const std::vector<std::pair<int, int>>& pairs) {
    // The pause covers the whole exchange and 100 ms more, so the next pair never meets a closed
    // board.
    return testsupport::lines::inLevel::pairs(board, "i", pairs, kSwapCrossMs + kSwapSettleMs + kSwapReleaseMs + 100);
}

}  // namespace lines

std::vector<std::pair<int, int>> swapsToGoal(Cells start, const Cells& goal, const std::vector<std::vector<int>>& nb) {
    std::vector<std::pair<int, int>> out;
    std::set<int> open;
    for (int k = 1; k < static_cast<int>(start.size()); ++k)
        if (start[static_cast<std::size_t>(k)] > 0) open.insert(k);
    auto near = [&](int k) {
        std::vector<int> n;
        for (int m : nb[static_cast<std::size_t>(k - 1)])
            if (open.count(m)) n.push_back(m);
        return n;
    };
    // A breadth-first search over the open places. The 0 stored for the start ends the walk back,
    // and an empty result means there is no way.
    auto path = [&](int from, int to) {
        std::map<int, int> prev{{from, 0}};
        std::deque<int> q{from};
        while (!q.empty()) {
            int k = q.front();
            q.pop_front();
            for (int m : near(k))
                if (!prev.count(m)) {
                    prev[m] = k;
                    q.push_back(m);
                }
        }
        std::vector<int> p;
        if (!prev.count(to)) return p;
        for (int k = to; k != 0; k = prev[k]) p.push_back(k);
        std::reverse(p.begin(), p.end());
        return p;
    };
    // A place may be settled only if the rest stays in one piece. On the zoom28 board, with 2, 3
    // and 4 settled, 5 has to wait because it alone joins 6 to 8.
    auto connectedWithout = [&](int k) {
        open.erase(k);
        bool ok = true;
        std::set<int> reach;
        if (!open.empty()) {
            std::deque<int> q{*open.begin()};
            reach.insert(*open.begin());
            while (!q.empty()) {
                int m = q.front();
                q.pop_front();
                for (int n : near(m))
                    if (reach.insert(n).second) q.push_back(n);
            }
            ok = reach.size() == open.size();
        }
        open.insert(k);
        return ok;
    };
    while (!open.empty()) {
        int fix = 0;
        const std::vector<int> places(open.begin(), open.end());
        for (int k : places)
            if (connectedWithout(k)) {
                fix = k;
                break;
            }
        if (!fix) break;
        int from = 0;
        for (int k : open)
            if (start[static_cast<std::size_t>(k)] == goal[static_cast<std::size_t>(fix)]) from = k;
        // If the tile is already home the path is that one place, and no exchange is made.
        // Otherwise it moves step by step through open places, so settled tiles stay put.
        auto p = path(from, fix);
        for (std::size_t i = 1; i < p.size(); ++i) {
            std::swap(start[static_cast<std::size_t>(p[i - 1])], start[static_cast<std::size_t>(p[i])]);
            out.push_back({p[i - 1], p[i]});
        }
        open.erase(fix);
    }
    return out;
}

// A fixed seed makes the shuffled colours repeat from run to run.
Level8Test::Level8Test() : RegisteredLevelTest([] { rt::seedRandom(8); }) {}

}  // namespace l8test
