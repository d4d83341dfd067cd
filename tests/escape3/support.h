// Level 3 in a game session: the real "Escape3" movie and class (created by name, as the
// level selection does) inside the stand-in shell and selection, played through the
// headless script driver on a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "levels/escape3/escape3.h"
#include "levels/escape3/tables.h"
#include "platform/storage/amf3.h"
#include "tests/support/registered_level.h"
#include "tests/support/level_lines.h"
#include "tests/support/stand_in_level.h"

namespace l3test {

using Selection = testsupport::RegisteredSelection<levels::Escape3, 3>;

// Driver lines for common steps.
namespace lines {
using testsupport::lines::inLevel::take;
using testsupport::lines::inLevel::use;
// Turns the dials n<k> of a lock from frame 1 to its answer (frame v takes v - 1 taps).
std::string dials(const std::string& lock, const std::vector<int>& answer);
// The lock of the table by its clip, set to its answer.
std::string openLock(const std::string& lock);
// Enters a close-up by its hotspot, does `steps`, and goes back.
std::string visit(int zoom, const std::string& steps = "");
// Presses an object of the bar to examine it, does `steps` in its inner view, and closes it.
std::string examine(int object, const std::string& steps = "");
}  // namespace lines

class Level3Test : public testsupport::RegisteredLevelTest<Selection> {};

}  // namespace l3test
