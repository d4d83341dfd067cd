// A breadth-first search over the ball board: every board reachable from the start by the
// player's clicks and bar presses, and the shortest way to the solved pockets. A click only
// reaches cells no bar lies over, as in the art.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "levels/escape4/rules.h"

namespace l4test {

using namespace levels::escape4;

// One player step: a ball from one cell to another, or a press on a bar's end.
struct BoardStep {
    int from = 0, to = 0;  // a ball move when from != 0
    int bar = 0;
    BarEnd end = BarEnd::L1;
    std::string describe() const {
        if (from) return "ball i" + std::to_string(from) + " -> i" + std::to_string(to);
        return "bar" + std::to_string(bar) + "." + std::string(kBarEndNames[static_cast<std::size_t>(end)]);
    }
};

// Where the balls and bars stand; with `anyBall`, which ball is where does not count.
inline std::uint64_t encode(const Board& b, bool anyBall) {
    std::uint64_t key = 0;
    if (anyBall) {
        for (int c = 1; c <= kCells; ++c) key = key * 2 + (b.cells[static_cast<std::size_t>(c)] != kEmpty ? 1 : 0);
    } else {
        for (int ball = 2; ball <= 5; ++ball)
            for (int c = 1; c <= kCells; ++c)
                if (b.cells[static_cast<std::size_t>(c)] == ball) key = key * 32 + static_cast<std::uint64_t>(c);
    }
    for (int bar = 1; bar <= kBars; ++bar) key = key * 16 + static_cast<std::uint64_t>(b.bars[static_cast<std::size_t>(bar)]);
    return key;
}

// Every step the player can take on a board, with the board it leads to.
inline void forEachStep(const Board& b, const std::function<void(const BoardStep&, const Board&)>& visit) {
    for (int c = 1; c <= kCells; ++c) {
        if (b.cells[static_cast<std::size_t>(c)] == kEmpty || covered(b, c)) continue;
        for (int n : neighbours(c)) {
            if (b.cells[static_cast<std::size_t>(n)] != kEmpty || covered(b, n)) continue;
            Board next = b;
            moveBall(next, c, n);
            visit({c, n, 0, BarEnd::L1}, next);
        }
    }
    for (int bar = 1; bar <= kBars; ++bar)
        for (BarEnd end : {BarEnd::L1, BarEnd::R1, BarEnd::T1, BarEnd::B1}) {
            if (bar != kBlock && (end == BarEnd::T1 || end == BarEnd::B1)) continue;
            int to = barStep(b, bar, end);
            if (!to) continue;
            Board next = b;
            next.bars[static_cast<std::size_t>(bar)] = to;
            visit({0, 0, bar, end}, next);
        }
}

// The shortest way to the solved pockets (49 steps), as the search finds it.
inline const std::vector<BoardStep> kWayOut = {
    {1, 5, 0, BarEnd::L1}, {3, 20, 0, BarEnd::L1}, {5, 9, 0, BarEnd::L1}, {20, 16, 0, BarEnd::L1},
    {0, 0, 2, BarEnd::L1}, {16, 12, 0, BarEnd::L1}, {0, 0, 3, BarEnd::R1}, {0, 0, 3, BarEnd::R1},
    {0, 0, 5, BarEnd::B1}, {12, 11, 0, BarEnd::L1}, {11, 10, 0, BarEnd::L1}, {0, 0, 2, BarEnd::R1},
    {0, 0, 2, BarEnd::R1}, {0, 0, 1, BarEnd::R1}, {10, 6, 0, BarEnd::L1}, {6, 5, 0, BarEnd::L1},
    {5, 1, 0, BarEnd::L1}, {9, 10, 0, BarEnd::L1}, {10, 11, 0, BarEnd::L1}, {0, 0, 1, BarEnd::L1},
    {2, 8, 0, BarEnd::L1}, {0, 0, 1, BarEnd::L1}, {8, 7, 0, BarEnd::L1}, {0, 0, 1, BarEnd::L1},
    {7, 6, 0, BarEnd::L1}, {11, 7, 0, BarEnd::L1}, {7, 8, 0, BarEnd::L1}, {8, 2, 0, BarEnd::L1},
    {0, 0, 2, BarEnd::L1}, {0, 0, 2, BarEnd::L1}, {0, 0, 4, BarEnd::L1}, {4, 17, 0, BarEnd::L1},
    {0, 0, 5, BarEnd::T1}, {17, 18, 0, BarEnd::L1}, {18, 19, 0, BarEnd::L1}, {0, 0, 5, BarEnd::R1},
    {6, 10, 0, BarEnd::L1}, {10, 14, 0, BarEnd::L1}, {14, 18, 0, BarEnd::L1}, {18, 17, 0, BarEnd::L1},
    {17, 4, 0, BarEnd::L1}, {0, 0, 5, BarEnd::L1}, {0, 0, 5, BarEnd::T1}, {19, 15, 0, BarEnd::L1},
    {15, 16, 0, BarEnd::L1}, {0, 0, 3, BarEnd::L1}, {0, 0, 3, BarEnd::L1}, {16, 20, 0, BarEnd::L1},
    {20, 3, 0, BarEnd::L1},
};

struct SearchResult {
    std::size_t boards = 0;
    std::vector<Board> faulty;    // boards with two bars over one cell, or a ball under a bar
    std::vector<BoardStep> path;  // the shortest way to the solved pockets
};

inline bool sound(const Board& b) {
    for (int c = 5; c <= kCells; ++c) {
        int bars = 0;
        for (int bar = 1; bar <= kBars; ++bar)
            if (barCovers(bar, b.bars[static_cast<std::size_t>(bar)], c)) ++bars;
        if (bars > 1 || (bars == 1 && b.cells[static_cast<std::size_t>(c)] != kEmpty)) return false;
    }
    return true;
}

// Every reachable board; with `anyBall` the balls count as alike (enough to test the bars,
// and far fewer boards), else the search also finds the shortest way out.
inline SearchResult searchBoard(bool anyBall) {
    SearchResult r;
    struct Seen {
        std::uint64_t parent;
        BoardStep step;
    };
    std::unordered_map<std::uint64_t, Seen> seen;
    std::vector<Board> frontier = {boardStart()};
    std::uint64_t startKey = encode(frontier[0], anyBall);
    seen[startKey] = {startKey, {}};
    std::uint64_t goal = 0;
    bool found = false;
    while (!frontier.empty()) {
        std::vector<Board> next;
        for (const Board& b : frontier) {
            if (!sound(b)) r.faulty.push_back(b);
            if (!anyBall && !found && pocketsSolved(b)) {
                found = true;
                goal = encode(b, anyBall);
            }
            std::uint64_t key = encode(b, anyBall);
            forEachStep(b, [&](const BoardStep& step, const Board& n) {
                auto k = encode(n, anyBall);
                if (seen.count(k)) return;
                seen[k] = {key, step};
                next.push_back(n);
            });
        }
        frontier = std::move(next);
    }
    r.boards = seen.size();
    if (found)
        for (std::uint64_t k = goal; k != startKey; k = seen[k].parent) r.path.insert(r.path.begin(), seen[k].step);
    return r;
}

}  // namespace l4test
