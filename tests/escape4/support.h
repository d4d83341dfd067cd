// Level 4 in a game session: the real "Escape4" movie and class (created by name, as the
// level selection does) inside a small stand-in shell and selection, played through the
// headless script driver on a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "levels/escape4/escape4.h"
#include "platform/storage/amf3.h"
#include "tests/support/registered_level.h"
#include "tests/support/level_lines.h"
#include "tests/support/stand_in_level.h"

namespace l4test {

using Selection = testsupport::RegisteredSelection<levels::Escape4, 4>;

// Driver lines for common steps.
namespace lines {
using testsupport::lines::inLevel::take;
using testsupport::lines::inLevel::use;
using testsupport::lines::inLevel::examine;
// Turns each dial n<k> of a lock from frame 1 to its answer (frame v takes v - 1 taps).
std::string dials(const std::string& lock, const std::vector<int>& answer);
// Looks at a close-up and comes back.
std::string visit(int zoom);
}  // namespace lines

class Level4Test : public testsupport::RegisteredLevelTest<Selection> {};

}  // namespace l4test
