// The rules of Level 8's puzzles on plain values (the frames cells and tiles show, flags as
// booleans), apart from the art: the cell fill, the tile boards' exchanges and goals, the
// colour memory, the money stand and the symbol places. The level applies them to its clips;
// the tests to tables.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/puzzle_rules.h"

namespace levels::escape8 {

using Cells = engine::Cells;  // frames by number; element 0 unused

// ---- cell fill -----------------------------------------------------------------------------------
// The frame a cell on `cellFrame` goes to when piece `piece` (1 to 3) is dropped on it, or 0 when
// the cell refuses it.
int fillCell(int piece, int cellFrame);
// The first cell (1 ...) that takes the piece: it must accept its frame and `overlaps(cell)`
// must hold (the piece over that cell's drop area). 0 when none does.
int firstAcceptingCell(int piece, const Cells& cells, const std::function<bool(int)>& overlaps);
// Every cell full.
bool boardFull(const Cells& cells);
// After a fill the used pieces come back when all three are used (frames by piece, 2 = used).
void readyPiecesWhenAllUsed(Cells& pieces);

// ---- tile swaps ----------------------------------------------------------------------------------
// Exchanges the frames of tiles a and b when b is on a's neighbour list and both tiles exist
// on the board (`present`); returns whether they were exchanged.
bool exchange(Cells& tiles, const std::vector<std::vector<int>>& neighbours, int a, int b,
              const std::function<bool(int)>& present = {});
bool board12Solved(const Cells& tiles);
// zoom20 needs its clue view seen too.
bool board20Solved(const Cells& tiles, bool clueSeen);
bool board28Solved(const Cells& tiles);
// Whether tile k is on the zoom28 board (its corners 1 and 9 are not).
bool onBoard28(int tile);
// Start layouts as cells (element 0 unused; zoom28's corners 0).
Cells start12();
Cells start20();
Cells start28();

// ---- colour memory --------------------------------------------------------------------------------
// Shuffles in place: for each place k, j = floor(r x n) from `random` (in [0, 1)), swap k and j.
void shuffle(std::vector<int>& list, const std::function<double()>& random);
// The colour to find from a random number r in [0, 1), for cells of `frames` frames.
int colourToFind(double r, int frames);
// The show's twelve steps pair cell order[k] with colour colours[k]; the last step is recorded
// but never displayed. Returns the colour each cell was given (element 0 unused).
Cells shownColours(const std::vector<int>& order, const std::vector<int>& colours);
// The cell displayed at show step k (0 ...), or 0 when that step displays nothing.
int displayedCell(const std::vector<int>& order, int step);
enum class Tap { Right, Wrong };
inline Tap judgeTap(int cellColour, int colourToFind) { return cellColour == colourToFind ? Tap::Right : Tap::Wrong; }
// The win test: exactly the needed number of right taps.
bool memoryWon(int rightTaps);

// ---- money stand and places -------------------------------------------------------------------------
// The stage a money dropped now fills (1 to 5), given the stand's frame and the stage flags
// (hits[0] is money_hit1); 0 when the stand takes none.
int moneyStage(int standFrame, const std::vector<bool>& hits);
// The place (n1 ... n3) of zoom4 a symbol fills: symbol 1 the second, symbol 2 the first.
int symbolPlace(int symbol);

}  // namespace levels::escape8
