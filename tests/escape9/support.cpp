/*
 * Solves the level's two board puzzles by search and writes taps for the script driver. Both
 * searches pack a board into one integer, try moves through the level's own tap functions, and
 * keep for each reached board its cost and the board and move it came from. Once a solved board is
 * taken from the queue, those links are walked back into a move list. The functions in lines then
 * turn such lists, room numbers and lock answers into driver text.
 */
#include "tests/escape9/support.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <queue>
#include <set>
#include <unordered_map>

#include "levels/escape9/tables.h"

namespace l9test {

using namespace levels::escape9;

namespace {

// A board's cells packed into one number, a few bits a cell, for the searches below.
std::uint64_t pack(const engine::Cells& c, int bits) {
    // Cell values start at 1 and are stored less one, so cells 3, 1, 2 at two bits give 2 + (0 <<
    // 2) + (1 << 4) = 18. Index 0 is left out. Values must lie in 1 to 2^bits, since a 0 would
    // wrap and set the bits of other cells, and all cells together must fit 64 bits.
    std::uint64_t v = 0;
    for (std::size_t k = 1; k < c.size(); ++k) v |= static_cast<std::uint64_t>(c[k] - 1) << ((k - 1) * static_cast<std::size_t>(bits));
    return v;
}

engine::Cells unpack(std::uint64_t v, int cells, int bits) {
    // Index 0 is filler, so that cells count from 1 as on the boards; 18 at two bits gives back 3,
    // 1, 2.
    engine::Cells c(static_cast<std::size_t>(cells + 1), 0);
    for (int k = 1; k <= cells; ++k) c[static_cast<std::size_t>(k)] = static_cast<int>((v >> ((k - 1) * bits)) & ((1u << bits) - 1)) + 1;
    return c;
}

std::vector<Move> path(const std::unordered_map<std::uint64_t, std::pair<std::uint64_t, Move>>& from, std::uint64_t start,
                       std::uint64_t end) {
    std::vector<Move> moves;
    // Each entry holds the board before and the move that led here, so the moves come out last
    // first. An end equal to start gives an empty list.
    for (std::uint64_t c = end; c != start; c = from.at(c).first) moves.push_back(from.at(c).second);
    std::reverse(moves.begin(), moves.end());
    return moves;
}

}  // namespace

// The sliding board by the cells of its four tokens (frames 2 to 5), five bits each.
static std::uint64_t packTokens(const engine::Cells& c) {
    std::uint64_t v = 0;
    for (std::size_t k = 1; k < c.size(); ++k)
        if (c[k] > 1) v |= static_cast<std::uint64_t>(k) << ((c[k] - 2) * 5);
    return v;
}

static engine::Cells unpackTokens(std::uint64_t v) {
    // Cells without a token get 1, the blank value. All four tokens must be in the number: a
    // missing one reads as cell 0.
    engine::Cells c(kSlideCells + 1, 1);
    c[0] = 0;
    for (int f = 2; f <= 5; ++f) c[(v >> ((f - 2) * 5)) & 31] = f;
    return c;
}

static std::vector<Move> colourSearch();

std::vector<Move> slideSolution() {
    // Best first over the board, each step by the board's own tap rule; a token's steps to its
    // end cell never overestimate, so the way found is one of the shortest.
    std::vector<std::vector<int>> toEnd(6, std::vector<int>(kSlideCells + 1, 1 << 10));
    for (const auto& goal : kSlideGoal) {
        auto& d = toEnd[static_cast<std::size_t>(goal.frame)];
        // Distances grow backwards from the goal cell: a cell is one step further than the best
        // cell it leads to. Cells with no way there keep 1 << 10, which pushes their boards to the
        // back of the queue.
        d[static_cast<std::size_t>(goal.cell)] = 0;
        for (bool changed = true; changed;) {  // steps are one way: relax until nothing changes
            changed = false;
            for (int c = 1; c <= kSlideCells; ++c)
                for (int t : kSlideSteps[static_cast<std::size_t>(c - 1)])
                    if (d[static_cast<std::size_t>(t)] + 1 < d[static_cast<std::size_t>(c)]) {
                        d[static_cast<std::size_t>(c)] = d[static_cast<std::size_t>(t)] + 1;
                        changed = true;
                    }
        }
    }
    auto estimate = [&](const engine::Cells& c) {
        int total = 0;
        for (int k = 1; k <= kSlideCells; ++k)
            if (c[static_cast<std::size_t>(k)] > 1) total += toEnd[static_cast<std::size_t>(c[static_cast<std::size_t>(k)])][static_cast<std::size_t>(k)];
        return total;
    };
    std::uint64_t start = packTokens(slideStart().cells);
    std::unordered_map<std::uint64_t, std::pair<std::uint64_t, Move>> from{{start, {start, {0, 0}}}};
    std::unordered_map<std::uint64_t, int> cost{{start, 0}};
    using Entry = std::pair<int, std::uint64_t>;
    // The smallest cost plus estimate comes out first; ties go to the smaller packed number.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> todo;
    todo.push({estimate(slideStart().cells), start});
    while (!todo.empty()) {
        std::uint64_t at = todo.top().second;
        todo.pop();
        engine::Cells cells = unpackTokens(at);
        // Tested when a board is taken out, not when it is found, because a cheaper way to it may
        // still be waiting in the queue.
        if (slideSolved(cells)) return path(from, start, at);
        for (int s = 1; s <= kSlideCells; ++s)
            for (int t : kSlideSteps[static_cast<std::size_t>(s - 1)]) {
                // A fresh board for each try, so the taps of one try cannot affect the next.
                SlideBoard b{cells, 0};
                slideTap(b, s);
                if (!slideTap(b, t)) continue;
                int c = cost[at] + 1;
                std::uint64_t next = packTokens(b.cells);
                auto it = cost.find(next);
                // Only a strictly cheaper way is kept, which also stops moves going round in
                // circles. Older queue entries stay and do no harm, as cost is read afresh when
                // they come out.
                if (it != cost.end() && it->second <= c) continue;
                cost[next] = c;
                from[next] = {at, {s, t}};
                todo.push({c + estimate(b.cells), next});
            }
    }
    // Reached when no solved board can be found; a start already solved also gives an empty list.
    return {};
}

std::vector<Move> colourSolution() {
    static const std::vector<Move> moves = colourSearch();  // the same search every time: once
    return moves;
}

static std::vector<Move> colourSearch() {
    // A weighted best-first search by the board's own tap rule: each colour's cells scored by
    // their steps to the nearest free goal cell of that colour.
    constexpr int bits = 2;
    // Steps from each cell to each other, filled by one breadth-first pass per cell; -1 marks a
    // cell not reached yet.
    std::vector<std::vector<int>> steps(kColourCells + 1, std::vector<int>(kColourCells + 1, -1));
    for (int a = 1; a <= kColourCells; ++a) {
        auto& d = steps[static_cast<std::size_t>(a)];
        d[static_cast<std::size_t>(a)] = 0;
        std::queue<int> q;
        q.push(a);
        while (!q.empty()) {
            int x = q.front();
            q.pop();
            for (int y : kColourNeighbours[static_cast<std::size_t>(x - 1)])
                if (d[static_cast<std::size_t>(y)] < 0) {
                    d[static_cast<std::size_t>(y)] = d[static_cast<std::size_t>(x)] + 1;
                    q.push(y);
                }
        }
    }
    auto estimate = [&](const engine::Cells& c) {
        int total = 0;
        for (int colour = 1; colour < kColourEmpty; ++colour) {
            std::set<int> free;
            for (int k = 1; k <= kColourCells; ++k)
                if (kColourGoal[static_cast<std::size_t>(k - 1)] == colour) free.insert(k);
            for (int k = 1; k <= kColourCells; ++k) {
                if (c[static_cast<std::size_t>(k)] != colour) continue;
                // Cells choose in number order and each goal is used once, so the total can be too
                // high. In a plain row with goals 1 and 4, a piece on 3 takes 4 and leaves 1 to
                // the piece on 4: 1 + 3 = 4, where 2 would do.
                int best = 0, bestD = 1 << 20;
                for (int g : free)
                    if (int d = steps[static_cast<std::size_t>(k)][static_cast<std::size_t>(g)]; d < bestD) best = g, bestD = d;
                free.erase(best);
                total += bestD;
            }
        }
        return total;
    };
    std::uint64_t start = pack(colourStart().cells, bits);
    std::unordered_map<std::uint64_t, std::pair<std::uint64_t, Move>> from{{start, {start, {0, 0}}}};
    std::unordered_map<std::uint64_t, int> cost{{start, 0}};
    using Entry = std::pair<int, std::uint64_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> todo;
    todo.push({2 * estimate(colourStart().cells), start});
    while (!todo.empty()) {
        std::uint64_t at = todo.top().second;
        todo.pop();
        engine::Cells cells = unpack(at, kColourCells, bits);
        if (colourSolved(cells)) return path(from, start, at);
        for (int s = 1; s <= kColourCells; ++s)
            for (int t : kColourNeighbours[static_cast<std::size_t>(s - 1)]) {
                ColourBoard b{cells, 0};
                // The first tap must select and the second must move; any other pair of results is
                // no move.
                if (colourTap(b, s) != ColourTap::Select || colourTap(b, t) != ColourTap::Move) continue;
                int c = cost[at] + 1;
                std::uint64_t next = pack(b.cells, bits);
                auto it = cost.find(next);
                if (it != cost.end() && it->second <= c) continue;
                cost[next] = c;
                from[next] = {at, {s, t}};
                // Doubling the estimate favours boards near the goal: cost 10 with estimate 2
                // ranks 14, ahead of cost 4 with estimate 6 at 16, though the plain sums are 12
                // and 10. This gives up the shortest way for a quicker search.
                todo.push({c + 2 * estimate(b.cells), next});
            }
    }
    return {};
}

namespace lines {

std::string go(int room) { return testsupport::lines::inLevel::room(room); }
std::string dials(const std::string& lock, const std::vector<int>& answer) {
    return testsupport::lines::inLevel::dials(lock, std::string(kDialPrefix), answer);
}
std::string taps(const std::string& clip, const std::vector<std::string>& children) {
    std::string s;
    // Clip "puzz3" with child "r1" gives "click **.puzz3.r1"; no wait is put between taps, so
    // callers add their own.
    for (const auto& c : children) s += "click **." + clip + "." + c + "\n";
    return s;
}
std::string slideMoves(const std::string& board, const std::vector<Move>& moves) {
    return testsupport::lines::inLevel::pairs(board, "i", moves);
}
std::string colourMoves(const std::string& board, const std::vector<Move>& moves) {
    // Two move times, the settle time and 50 more to spare.
    return testsupport::lines::inLevel::pairs(board, "i", moves, 2 * kColourMoveMs + kColourSettleMs + 50);
}

}  // namespace lines

}  // namespace l9test
