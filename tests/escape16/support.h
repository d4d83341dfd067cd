// Level 16 in a game session: the real "Escape16" movie and class (created by name, as the
// level selection does) inside a small stand-in shell and selection, played through the
// headless script driver on a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/escape16/escape16.h"
#include "tests/support/registered_level.h"
#include "tests/support/level_lines.h"
#include "tests/support/stand_in_level.h"

namespace l16test {

using Selection = testsupport::RegisteredSelection<levels::Escape16, 16>;

// Driver lines of this level's views and clips.
namespace lines {
using testsupport::lines::inLevel::take;
using testsupport::lines::inLevel::use;
using testsupport::lines::inLevel::back;
using testsupport::lines::inLevel::enter;
std::string go(const std::string& room);
// Enters the close-up, takes the clip lying there and goes back.
std::string pickUp(int zoom, const std::string& clip);
// Turns a number lock's dials to its answer.
std::string dials(const std::string& lock);
// Moves the swap's pieces from the start layout to the target, a move at a time.
std::string swapToTarget();
}  // namespace lines

class Level16Test : public testsupport::RegisteredLevelTest<Selection> {};

}  // namespace l16test
