/*
 * Plays the swap on plain board values indexed by node number: one lookup finds the empty
 * neighbour, a slide builds on it, and the search tries slides from layout to layout until the
 * goal matches.
 */
#include "levels/escape3/rules.h"

#include <map>
#include <queue>

namespace levels::escape3 {

namespace {
bool isNode(int node) { return node >= 1 && node <= kSwapNodes; }
auto at(int node) { return static_cast<std::size_t>(node); }
}  // namespace

int emptyNeighbour(const SwapBoard& board, int node) {
    if (!isNode(node) || board[at(node)] == kEmptyFrame) return 0;
    for (int n : kSwapNeighbours[at(node)])
        if (board[at(n)] == kEmptyFrame) return n;
    return 0;
}

bool slide(SwapBoard& board, int node) {
    int to = emptyNeighbour(board, node);
    if (!to) return false;
    // Copy the picture before emptying its node; the other way round it would be lost.
    board[at(to)] = board[at(node)];
    board[at(node)] = kEmptyFrame;
    return true;
}

bool swapSolved(const SwapBoard& board) { return board == kSwapGoal; }

std::vector<int> shortestSwap(const SwapBoard& from) {
    // Breadth first over the layouts (7! / 1 at most), remembering the tap into each.
    std::map<SwapBoard, std::pair<SwapBoard, int>> cameFrom;
    std::queue<SwapBoard> open;
    // The start is its own predecessor with tap 0, which marks it as seen; the walk back stops on
    // reaching it.
    cameFrom[from] = {from, 0};
    open.push(from);
    while (!open.empty()) {
        SwapBoard b = open.front();
        open.pop();
        if (swapSolved(b)) {
            std::vector<int> taps;
            for (SwapBoard cur = b; cur != from;) {
                auto& [prev, tap] = cameFrom[cur];
                taps.insert(taps.begin(), tap);
                cur = prev;
            }
            return taps;
        }
        for (int node = 1; node <= kSwapNodes; ++node) {
            SwapBoard next = b;
            // A layout already seen keeps its first entry, which breadth-first order makes a
            // shortest one, and skipping it lets the search end.
            if (!slide(next, node) || cameFrom.count(next)) continue;
            cameFrom[next] = {b, node};
            open.push(next);
        }
    }
    return {};
}

}  // namespace levels::escape3
