// Level 7 in a game session: the real "Escape7" movie and class (created by name, as the
// level selection does) inside a small stand-in shell and selection, played through the
// headless script driver on a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/escape7/escape7.h"
#include "platform/storage/amf3.h"
#include "tests/support/registered_level.h"
#include "tests/support/level_lines.h"
#include "tests/support/stand_in_level.h"

namespace l7test {

using Selection = testsupport::RegisteredSelection<levels::Escape7, 7>;

// Driver lines for common steps.
namespace lines {
using testsupport::lines::inLevel::take;
using testsupport::lines::inLevel::use;
// Turns the dials of a lock (dial k from frame 1 to its answer).
std::string dials(const std::string& lock, const std::vector<int>& answer, const std::string& prefix = "q");
// Presses the buttons N<k> of the nine-button board in this order.
std::string presses(const std::vector<int>& buttons);
}  // namespace lines

class Level7Test : public testsupport::RegisteredLevelTest<Selection> {};

}  // namespace l7test
