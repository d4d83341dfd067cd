// Level 10 in a game session: the real "Escape10" movie and class (created by name, as the
// level selection does) inside a small stand-in shell and selection, played through the
// headless script driver on a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/escape10/escape10.h"
#include "tests/support/registered_level.h"
#include "tests/support/level_lines.h"
#include "tests/support/stand_in_level.h"

namespace l10test {

using Selection = testsupport::RegisteredSelection<levels::Escape10, 10>;

// Driver lines for the level's common steps.
namespace lines {
using testsupport::lines::inLevel::take;
using testsupport::lines::inLevel::use;
using testsupport::lines::inLevel::back;
using testsupport::lines::inLevel::enter;
using testsupport::lines::inLevel::examine;
// From the hall into a room, and back.
std::string room(int n);
std::string hall();
std::string tap(const std::string& clip, int waitMs = 400);
std::string dials(const std::string& lock, const std::vector<int>& answer);
// Presses the sequence buttons N<k> in this order.
std::string presses(const std::vector<int>& buttons);
std::string close();
// Drags weight w<n> of the balance onto the left (s1) or right (s2) pan.
std::string weigh(int weight, bool left);
}  // namespace lines

class Level10Test : public testsupport::RegisteredLevelTest<Selection> {};

}  // namespace l10test
