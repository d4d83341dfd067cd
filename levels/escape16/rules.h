// The rules of Level 16 on plain values, apart from the art: where a click leads, which use a
// dropped object makes, when a number lock opens, when a board is full, the two-row swap and
// the stage a wood path resumes on. The level applies them to its clips; the tests to tables.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/escape16/tables.h"

namespace levels::escape16 {

using IsSet = std::function<bool(std::string_view flag)>;

// ---- navigation --------------------------------------------------------------------------------
struct Move {
    std::string to;
    int arrowSounds = 1;        // "closeBtn" plays the arrow twice
    bool showsLastObject = false;  // "closeBtn" gives the scroll's slot back
};
// Where a click on the named hotspot leads; nullopt for no move (an unnamed object, a name
// that leads nowhere, or "main"/"main4", which this level has no view for).
std::optional<Move> clickLeadsTo(std::string_view name, std::string_view backFrame, std::string_view lastFrame);

// ---- uses --------------------------------------------------------------------------------------
struct UseMatch {
    const Use* use = nullptr;
    std::string_view flag;  // the flag the use sets
    int piece = 0;          // on a board: the piece shown (1 ..), else 0
    explicit operator bool() const { return use != nullptr; }
};
using LabelOf = std::function<std::string(std::string_view target)>;
using Meets = std::function<bool(const Use& use)>;
// The first use of the view that accepts the object, whose flag is still clear, whose target
// stands on the use's label and whose bounds meet the dragged slot.
UseMatch useFor(std::string_view view, int picture, const LabelOf& labelOf, const IsSet& isSet, const Meets& meets);

// ---- number locks ---------------------------------------------------------------------------------
// Whether a dial turn opens the lock: every clue seen, then every dial on its answer.
bool lockOpens(const NumberLock& lock, const std::vector<int>& dials, const IsSet& isSet);
// A tap on a dial showing `frame`: the next frame, back to 1 past the last shown one.
int turnDial(int frame);
// The lock a clip name belongs to, or null.
const NumberLock* lockOf(std::string_view clip);

// ---- boards --------------------------------------------------------------------------------------
bool boardFull(const Board& board, const IsSet& isSet);

// ---- the wood path ---------------------------------------------------------------------------------
// The label the path rests on when built again: each stage whose wood is in carries it to the
// next; all three in: the path's end.
std::string_view woodPathRest(const IsSet& isSet);

// ---- the two-row swap ------------------------------------------------------------------------------
struct SwapBoard {
    std::vector<int> n, s;  // frames by cell, from cell 1 (element 0 unused)
    std::vector<bool> nMarked, sMarked;
    char firstRow = 0;      // 0 nothing picked
    int firstCell = 0, secondCell = 0;
    bool pending() const { return secondCell != 0; }
};
SwapBoard swapStart();
enum class SwapTap { FirstPick, SecondPick, Cleared };
// One tap on cell `cell` of row 'n' or 's'. A second pick leaves the swap pending (the level
// runs it after its delay, with input off).
SwapTap swapTap(SwapBoard& board, char row, int cell);
// The pending swap: the piece moves into the empty cell and the picks clear.
void swapApply(SwapBoard& board);
bool swapSolved(const SwapBoard& board);

}  // namespace levels::escape16
