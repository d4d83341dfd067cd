// Shortest ways through Level 12's boards, found by breadth-first search over the level's own
// rules, so the tests play what a player could.
#pragma once

#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "levels/escape12/rules.h"
#include "levels/escape12/tables.h"

namespace l12test {

using levels::escape12::Cells;

// Searches from `start` to a state `done` accepts; `moves(state)` lists (move, next state).
template <class Move, class Moves, class Done>
std::vector<Move> search(const Cells& start, Moves moves, Done done) {
    std::map<Cells, std::pair<Cells, Move>> prev;
    std::deque<Cells> queue{start};
    prev[start] = {};
    while (!queue.empty()) {
        Cells s = queue.front();
        queue.pop_front();
        if (done(s)) {
            std::vector<Move> path;
            for (Cells at = s; at != start; at = prev[at].first) path.insert(path.begin(), prev[at].second);
            return path;
        }
        for (auto& [move, next] : moves(s))
            if (!prev.count(next)) {
                prev[next] = {s, move};
                queue.push_back(next);
            }
    }
    return {};
}

// Neighbour swaps from `start` to the goal of zoom17.
inline std::vector<std::pair<int, int>> swapsToGoal(const Cells& start) {
    using namespace levels::escape12;
    return search<std::pair<int, int>>(
        start,
        [](const Cells& s) {
            std::vector<std::pair<std::pair<int, int>, Cells>> out;
            for (int a = 1; a <= kSwapTiles; ++a)
                for (int b = a + 1; b <= kSwapTiles; ++b) {
                    Cells n = s;
                    if (swapTiles(n, a, b)) out.push_back({{a, b}, n});
                }
            return out;
        },
        swapSolved);
}

// (piece, empty cell) moves from `start` to the goal of zoom10.
inline std::vector<std::pair<int, int>> slideSolution(const Cells& start) {
    using namespace levels::escape12;
    return search<std::pair<int, int>>(
        start,
        [](const Cells& s) {
            std::vector<std::pair<std::pair<int, int>, Cells>> out;
            for (int p = 1; p <= kSlideCells; ++p)
                for (int c = 1; c <= kSlideCells; ++c) {
                    Cells n = s;
                    int chosen = 0;
                    if (slideTap(n, chosen, p) == SlideTap::Chosen && slideTap(n, chosen, c) == SlideTap::Moved)
                        out.push_back({{p, c}, n});
                }
            return out;
        },
        slideSolved);
}

// Taps from `start` to the goal of zoom33.
inline std::vector<int> ringSolution(const Cells& start) {
    using namespace levels::escape12;
    return search<int>(
        start,
        [](const Cells& s) {
            std::vector<std::pair<int, Cells>> out;
            for (int t = 1; t <= kRingCells; ++t) {
                Cells n = s;
                if (ringMove(n, t)) out.push_back({t, n});
            }
            return out;
        },
        [](const Cells& s) { return ringSolved(s, true); });
}

}  // namespace l12test
