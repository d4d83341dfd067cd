// The rules of Level 9's puzzles on plain values, apart from the art: the sliding tokens of
// zoom14, the colour rows of zoom19, the four-button sequence, the pairs of the clue paper,
// which board slot a dropped button fills, where a click leads and where "downbtn" leads. The
// level applies them to its clips; the tests to tables.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/puzzle_rules.h"
#include "levels/escape9/tables.h"

namespace levels::escape9 {

using IsSet = std::function<bool(std::string_view flag)>;

// ---- the sliding board ------------------------------------------------------------------------
// Frames by cell (element 0 unused) and the selected cell (0 none).
struct SlideBoard {
    engine::Cells cells;
    int selected = 0;
};
SlideBoard slideStart();
// One tap on `cell`: select a token, change the selection, step the selected token into an
// empty listed cell (the selection follows it), or drop the selection. Returns whether a
// token moved.
bool slideTap(SlideBoard& board, int cell);
bool slideSolved(const engine::Cells& cells);

// ---- the colour swap board ------------------------------------------------------------------
struct ColourBoard {
    engine::Cells cells;
    int selected = 0;
};
ColourBoard colourStart();
// What a tap on `cell` starts: selecting a colour, a move of the selected colour into an
// empty neighbour, a cancel (an empty cell that is no neighbour), a clear (a colour while one
// is selected), or nothing (an empty cell with nothing selected).
enum class ColourTap { Nothing, Select, Move, Cancel, Clear };
ColourTap colourTapKind(const ColourBoard& board, int cell);
// Applies a tap at once (the level runs the move's tweens before it lands).
ColourTap colourTap(ColourBoard& board, int cell);
bool colourSolved(const engine::Cells& cells);

// ---- the button sequence -----------------------------------------------------------------------
enum class Press { Wrong, Right, Opens, CompleteWithoutClue };
Press sequencePress(std::string& pressed, std::string_view button, bool clueSeen);

// ---- the pairs of the clue paper ----------------------------------------------------------------
// One tap: the name joins the pair being entered; at its second tap the pair is judged and
// emptied. Returns the "r" card (1 .. 4) the pair matched, 0 none.
int pairTap(std::string& pair, int& taps, std::string_view name);

// ---- drops ------------------------------------------------------------------------------------
// The board slot a dropped button (picture frame) fills: the first slot of its colour whose
// flag is clear; null for no button or a full colour.
const Slot* slotFor(int picture, const IsSet& isSet);

// ---- navigation --------------------------------------------------------------------------------
// The view a click on `name` leads to (nullopt: no move, no sound); the gate of zoom14 still
// sounds: `refused` then says so and the result is nullopt.
std::optional<std::string> clickLeadsTo(std::string_view name, std::string_view backFrame, std::string_view lastFrame,
                                        bool slideSolved, bool* refused = nullptr);

// Where "downbtn" leads: the recorded back view, or the first room when none is recorded.
std::string backView(std::string_view recorded);

}  // namespace levels::escape9
