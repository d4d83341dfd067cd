// The rules of Level 7's puzzles on plain values, apart from the art: which drop the table
// takes, the stage the staged board reaches and the frame the screwdriver device shows from
// the flags, the nine-button sequence and where "downbtn" leads. The level applies them to
// its clips; the tests to tables.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/puzzle_rules.h"
#include "levels/escape7/tables.h"

namespace levels::escape7 {

using IsSet = std::function<bool(std::string_view flag)>;

// The row a drop of `object` in `view` fires, with the target standing on `frame` (and the
// label `label`, "" none); null when no row takes it. A row whose flag is set takes nothing.
const DropRow* dropFor(std::string_view view, std::string_view object, int frame, std::string_view label,
                       const IsSet& isSet);

// All flags set.
bool allSet(const std::vector<std::string_view>& flags, const IsSet& isSet);

// The stage of the board's list that the entry cascade reaches from "a1", stage by stage as
// far as the flags reach ("a7" at most; "a8" is reached by no flag).
std::string_view boardStage(const IsSet& isSet);

// The frame the device shows on entry: 1, then 139 once the screwdriver is in, 140 once
// the battery is in; once k1 was thrown its last frame, where k2 is armed again, so an
// entry between the two switches (or a resume there) still leads out.
int deviceFrame(const IsSet& isSet, int lastFrame);

// One press on the nine buttons: the press is judged by the digit at its place; a complete
// entry opens the board only once its clue was seen. A press after a complete entry that
// did not open is a mismatch.
enum class Press { Wrong, Right, Opens, CompleteWithoutClue };
Press sequencePress(std::string& pressed, std::string_view button, bool clueSeen);

// Where "downbtn" leads: the recorded back view, or the first room when none is recorded.
std::string backView(std::string_view recorded);

}  // namespace levels::escape7
