// Level 14 in a game session: the real "Escape14" movie and class (created by name, as the
// level selection does) inside a small stand-in shell and selection, played through the
// headless script driver on a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/escape14/escape14.h"
#include "levels/escape14/tables.h"
#include "tests/support/registered_level.h"
#include "tests/support/level_lines.h"
#include "tests/support/stand_in_level.h"

namespace l14test {

using Selection = testsupport::RegisteredSelection<levels::Escape14, 14>;

// Driver lines for common steps.
namespace lines {
using testsupport::lines::inLevel::take;
using testsupport::lines::inLevel::use;
using testsupport::lines::inLevel::back;
using testsupport::lines::inLevel::enter;
using testsupport::lines::inLevel::go;
using testsupport::lines::inLevel::examine;
using testsupport::lines::inLevel::closeView;
std::string dials(const std::string& lock, const std::vector<int>& answer);
// Opens a click-to-open clip of a close-up, takes what it held and goes back to the room.
std::string opened(int zoom, const std::string& clip);
// Swaps two tiles of zoom17 and lets them land.
std::string swap(int a, int b);
// Jumps a peg of zoom21 and lets the board settle.
std::string peg(int from, int to);
// The nine steps of zoom37: the dial turned to each frame, then the check.
std::string sequence();
}  // namespace lines

class Level14Test : public testsupport::RegisteredLevelTest<Selection> {};

}  // namespace l14test
