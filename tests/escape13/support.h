// Level 13 in a game session: the real "Escape13" movie and class (created by name, as the
// level selection does) inside a small stand-in shell and selection, played through the
// headless script driver on a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/escape13/escape13.h"
#include "levels/escape13/tables.h"
#include "tests/support/registered_level.h"
#include "tests/support/level_lines.h"
#include "tests/support/stand_in_level.h"

namespace l13test {

using Selection = testsupport::RegisteredSelection<levels::Escape13, 13>;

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
// Takes the object lying in a close-up and goes back to its room.
std::string loose(int zoom);
}  // namespace lines

class Level13Test : public testsupport::RegisteredLevelTest<Selection> {};

}  // namespace l13test
