// Level 9 in a game session: the real "Escape9" movie and class (created by name, as the
// level selection does) inside a small stand-in shell and selection, played through the
// headless script driver on a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "levels/escape9/escape9.h"
#include "levels/escape9/rules.h"
#include "tests/support/registered_level.h"
#include "tests/support/level_lines.h"
#include "tests/support/stand_in_level.h"

namespace l9test {

using Selection = testsupport::RegisteredSelection<levels::Escape9, 9>;

// A move of a board: the cell tapped first, then the cell it moves into.
using Move = std::pair<int, int>;

// The fewest steps of the sliding board's tokens from the start to the goal, by its rules.
std::vector<Move> slideSolution();
// Moves of the colour rows from the start to the goal, by its rules (a short way, not
// always the shortest).
std::vector<Move> colourSolution();

// Driver lines for common steps.
namespace lines {
using testsupport::lines::inLevel::take;
using testsupport::lines::inLevel::use;
using testsupport::lines::inLevel::back;
using testsupport::lines::inLevel::enter;
std::string go(int room);
std::string dials(const std::string& lock, const std::vector<int>& answer);
std::string taps(const std::string& clip, const std::vector<std::string>& children);
// Each move as two taps of the board's cells i<from>, i<to>; a colour move waits for its
// tweens before the next.
std::string slideMoves(const std::string& board, const std::vector<Move>& moves);
std::string colourMoves(const std::string& board, const std::vector<Move>& moves);
}  // namespace lines

class Level9Test : public testsupport::RegisteredLevelTest<Selection> {};

}  // namespace l9test
