// Level 12 in a game session: the real "Escape12" movie and class (created by name, as the
// level selection does) inside a small stand-in shell and selection, played through the
// headless script driver on a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "levels/escape12/escape12.h"
#include "tests/support/registered_level.h"
#include "tests/support/level_lines.h"
#include "tests/support/stand_in_level.h"

namespace l12test {

using Selection = testsupport::RegisteredSelection<levels::Escape12, 12>;

// Driver lines for common steps.
namespace lines {
using testsupport::lines::inLevel::take;
using testsupport::lines::inLevel::use;
using testsupport::lines::inLevel::back;
using testsupport::lines::inLevel::enter;
using testsupport::lines::inLevel::examine;
std::string dials(const std::string& lock, const std::vector<int>& answer);
// Presses buttons n<k> of a clip, waiting after each press.
std::string presses(const std::string& clip, const std::vector<int>& buttons, int waitMs = 0);
// Taps cells prefix<k> of a board in this order.
std::string taps(const std::string& board, const std::string& prefix, const std::vector<int>& cells);
std::string close(const std::string& to);
// The boards solved from their deals by the shortest ways, each move waited out.
std::string slideMoves();
std::string swapMoves();
std::string ringMoves();
}  // namespace lines

class Level12Test : public testsupport::RegisteredLevelTest<Selection> {};

}  // namespace l12test
