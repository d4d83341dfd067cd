// The rules of Level 2's puzzles on plain values (the frames the cells show), apart from the
// art: the shift of a ring or block list, the goal tests, the pad's press rule and the stages
// of the progressive dials. The level applies them to its clips; the tests to tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/puzzle_rules.h"

namespace levels::escape2 {

// Frames by cell number; element 0 unused.
using Cells = engine::Cells;

// The frames move one place along the list, the last one wrapping to the first (the
// toolkit's turn along a cycle).
inline void shiftList(Cells& frames, const std::vector<int>& list) { engine::turnCycle(frames, list); }

bool ringSolved(const Cells& frames);
Cells ringStart();

// The three block sums, block 1 first.
std::vector<int> blockSums(const Cells& frames);
// Every sum is 34 and the bottom pair stands on its frames.
bool blockSolved(const Cells& frames);
Cells blockStart();

// One press on the pad: the pressed name joins the presses so far and its last character is
// compared with the answer's character at the same place (a place past the answer's end
// never agrees).
using PadStep = engine::PressStep;
inline PadStep padPress(std::string& pressed, std::string_view name, std::string_view answer) {
    return engine::pressInOrder(pressed, answer, name);
}

// How many progressive dials the test button locks for these faces: dial 1 first, each
// only once those before it are right (0 to 3).
int progressiveStage(int dial1, int dial2, int dial3);

}  // namespace levels::escape2
