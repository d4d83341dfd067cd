// The rules of Level 10's puzzles on plain values, apart from the art: the hub's navigation,
// which use or board drop a release fires, the ten-button sequence, the balance's pans and its
// solve test, and which spent containers leave the bar. The level applies them to its clips;
// the tests to tables.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/escape10/tables.h"

namespace levels::escape10 {

using IsSet = std::function<bool(std::string_view flag)>;
using IsTaken = std::function<bool(int picture)>;

// ---- navigation ----------------------------------------------------------------------------------
enum class Move { None, Back, CloseInner, ToView };
struct Where {
    Move move = Move::None;
    std::string view;  // for ToView
};
// The move a click on the instance `name` makes: "downbtn", "closeBtn", the room arrows
// main1 ... main7, "bmain1", "dmain3", "zoom21A", and any name holding "zoom" that does not
// begin with "f" (the view of that very name, when the level has it).
Where navigate(std::string_view name);

// Where "downbtn" leads from a close-up ("" for a view with no back view of its own).
std::string_view backViewOf(std::string_view closeUp);

// The inner view an object opens, "" for an object that is dragged.
std::string_view innerViewOf(int picture);

// ---- uses and boards ---------------------------------------------------------------------------
// The single use a drop of `object` in `view` fires, the target standing on `frame` at `label`;
// null when none applies. In zoom18 the lighter is tried before the broken key.
const UseRow* useFor(std::string_view view, int object, int frame, std::string_view label, const IsSet& isSet);

struct BoardDrop {
    const Board* board = nullptr;  // null: no board takes it
    int slot = 0;                  // sub-slot i<slot> it fills
    bool completes = false;        // the drop sets the last sub-flag
};
// The board drop of `object` in `view` with the board on `frame`.
BoardDrop boardDropFor(std::string_view view, int object, int frame, const IsSet& isSet);

// The containers that leave the bar, in the order of the rules.
std::vector<int> spentContainers(const IsTaken& taken);

// ---- the sequence ----------------------------------------------------------------------------------
enum class Press { Wrong, Right, Opens };
// One press of button `name`: Right keeps the entry; Opens when the whole order is in and
// its clue is set (a complete entry without the clue stays full and opens nothing).
Press sequencePress(std::string& entry, std::string_view name, bool clueSet);

// ---- the balance ----------------------------------------------------------------------------------
enum class Pan { Home, Left, Right };
struct Balance {
    std::array<Pan, 11> on{};  // by weight number 1 .. 10; element 0 unused
    int left = 0, right = 0;
};
// Drops the weight `weight` (1 .. 10; 0 when nothing is being dragged) touching the left and
// right pan targets as given: the left pan when it touches the left target, else the right,
// else home. Only the released weight moves; a weight already on a pan is not counted twice.
Pan dropWeight(Balance& b, int weight, bool touchesLeft, bool touchesRight);

// A press on the pan image dw<image> (1 .. 20): takes its weight off when it lies there.
// Returns the weight put back home, 0 when nothing changed.
int takeOff(Balance& b, int image);

// Whether the pans carry the two totals.
bool balanced(const Balance& b);

// Whether the solve test opens the balance now: only once, while it is not already solved.
bool opensNow(const Balance& b, bool alreadySolved);

}  // namespace levels::escape10
