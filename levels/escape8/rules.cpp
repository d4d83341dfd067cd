/*
 * Turns frames, tap counts and random numbers passed in by the caller into a decision: a new
 * frame, a cell or tile number, or a yes or no. Nothing is remembered between calls; shuffle,
 * exchange and readyPiecesWhenAllUsed change the caller's own list in place. Cell, tile and piece
 * lists count from 1 and leave element 0 unused, whereas the memory's order and colour lists count
 * from 0. Where a number is returned, 0 means refused or nothing.
 */
#include "levels/escape8/rules.h"

#include <cmath>

#include "levels/escape8/tables.h"

namespace levels::escape8 {

namespace {
std::size_t at(int k) { return static_cast<std::size_t>(k); }

bool meetsGoal(const Cells& tiles, const std::vector<TileGoal>& goal) {
    for (auto g : goal)
        if (at(g.tile) >= tiles.size() || tiles[at(g.tile)] != g.frame) return false;
    return true;
}

// Places the values from firstTile on and leaves the rest 0. The writes are unchecked, so the
// values must fit: start28 puts seven values on tiles 2 to 8 of 9, and tiles 1 and 9 stay 0.
Cells asCells(const std::vector<int>& fromTile1, int firstTile, int size) {
    Cells c(at(size + 1), 0);
    for (std::size_t k = 0; k < fromTile1.size(); ++k) c[at(firstTile) + k] = fromTile1[k];
    return c;
}
}  // namespace

// Pieces 1 and 3 complete each other in either order: piece 1 takes frame 1 to 4, then piece 3
// takes 4 to 2. Piece 2 fills a cell alone, so it needs an empty one.
int fillCell(int piece, int cellFrame) {
    switch (piece) {
        case 1:
            if (cellFrame == cell::empty) return cell::part1;
            if (cellFrame == cell::part3) return cell::full;
            return 0;
        case 2:
            return cellFrame == cell::empty ? cell::full : 0;
        case 3:
            if (cellFrame == cell::empty) return cell::part3;
            if (cellFrame == cell::part1) return cell::full;
            return 0;
        default:
            return 0;
    }
}

int firstAcceptingCell(int piece, const Cells& cells, const std::function<bool(int)>& overlaps) {
    for (int k = 1; at(k) < cells.size(); ++k)
        if (fillCell(piece, cells[at(k)]) != 0 && overlaps(k)) return k;
    return 0;
}

bool boardFull(const Cells& cells) {
    // A list with no cell beyond the unused element is not full; the loop alone would pass it.
    if (cells.size() < 2) return false;
    for (std::size_t k = 1; k < cells.size(); ++k)
        if (cells[k] != cell::full) return false;
    return true;
}

void readyPiecesWhenAllUsed(Cells& pieces) {
    for (std::size_t k = 1; k < pieces.size(); ++k)
        if (pieces[k] != 2) return;
    for (std::size_t k = 1; k < pieces.size(); ++k) pieces[k] = 1;
}

bool exchange(Cells& tiles, const std::vector<std::vector<int>>& neighbours, int a, int b,
              const std::function<bool(int)>& present) {
    // The range test comes first because the swap below indexes the tiles unchecked.
    if (a < 1 || b < 1 || at(a) >= tiles.size() || at(b) >= tiles.size()) return false;
    if (present && (!present(a) || !present(b))) return false;
    if (!engine::isNeighbour(neighbours, a, b)) return false;
    std::swap(tiles[at(a)], tiles[at(b)]);
    return true;
}

bool board12Solved(const Cells& tiles) { return meetsGoal(tiles, kGoal12); }

bool board20Solved(const Cells& tiles, bool clueSeen) {
    if (!clueSeen || tiles.size() < at(kTiles20 + 1)) return false;
    for (int k = 1; k <= kTiles20; ++k)
        if (tiles[at(k)] != k) return false;
    return true;
}

bool board28Solved(const Cells& tiles) { return meetsGoal(tiles, kGoal28); }

bool onBoard28(int tile) { return tile >= kFirstTile28 && tile <= kLastTile28; }

Cells start12() { return asCells(kStart12, 1, 9); }
Cells start20() { return asCells(kStart20, 1, kTiles20); }
Cells start28() { return asCells(kStart28, kFirstTile28, 9); }

void shuffle(std::vector<int>& list, const std::function<double()>& random) {
    const auto n = list.size();
    for (std::size_t k = 0; k < n; ++k) {
        auto j = static_cast<std::size_t>(std::floor(random() * static_cast<double>(n)));
        if (j >= n) j = n - 1;  // a source that returns 1.0 stays inside the list
        std::swap(list[k], list[j]);
    }
}

int colourToFind(double r, int frames) {
    // With 7 frames, r = 0 gives 2 and r = 0.99 gives floor(5.94) + 2 = 7, so the blank frame 1 is
    // not drawn; r = 1.0 would give 8 and is cut to 7.
    int c = static_cast<int>(std::floor(r * (frames - 1))) + 2;
    return c > frames ? frames : c;
}

Cells shownColours(const std::vector<int>& order, const std::vector<int>& colours) {
    Cells given(at(kMemoryCells + 1), 0);
    for (std::size_t k = 0; k < order.size() && k < colours.size(); ++k)
        if (order[k] >= 1 && order[k] <= kMemoryCells) given[at(order[k])] = colours[k];
    return given;
}

int displayedCell(const std::vector<int>& order, int step) {
    // With twelve cells, steps 0 to 10 name a cell and step 11 gives 0.
    if (step < 0 || at(step) >= order.size() || step >= kMemoryCells - 1) return 0;
    return order[at(step)];
}

bool memoryWon(int rightTaps) { return rightTaps == kRightTapsNeeded; }

int moneyStage(int standFrame, const std::vector<bool>& hits) {
    for (int k = 1; k <= kMoneys; ++k) {
        // A flag beyond the end of hits counts as not set. Frame 3 with the first two flags set
        // gives stage 3; without the second flag it gives 0.
        bool done = at(k - 1) < hits.size() && hits[at(k - 1)];
        bool before = k == 1 || (at(k - 2) < hits.size() && hits[at(k - 2)]);
        if (!done && before && standFrame == k) return k;
    }
    return 0;
}

int symbolPlace(int symbol) {
    switch (symbol) {
        case 1: return 2;
        case 2: return 1;
        case 3: return 3;
        default: return 0;
    }
}

}  // namespace levels::escape8
