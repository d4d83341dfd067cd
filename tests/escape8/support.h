// Level 8 in a game session: the real "Escape8" movie and class (created by name, as the
// level selection does) inside a small stand-in shell and selection, played through the
// headless script driver on a virtual clock under a fixed seed.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "levels/escape8/escape8.h"
#include "levels/escape8/rules.h"
#include "tests/support/registered_level.h"
#include "tests/support/level_lines.h"
#include "tests/support/stand_in_level.h"

namespace l8test {

using Selection = testsupport::RegisteredSelection<levels::Escape8, 8>;

// Driver lines for common steps.
namespace lines {
using testsupport::lines::inLevel::take;
using testsupport::lines::inLevel::use;
std::string dials(const std::string& lock, const std::vector<int>& answer);
std::string presses(const std::string& clip, const std::vector<int>& buttons);
// Taps pairs of neighbouring tiles i<a>, i<b> of a board, each exchange let land.
std::string swaps(const std::string& board, const std::vector<std::pair<int, int>>& pairs);
}  // namespace lines

// The exchanges that bring a board from `start` to `goal` (frames by place, element 0 unused;
// places with frame 0 are not on the board): each place is fixed in turn by moving its
// picture along neighbours that are not fixed yet.
std::vector<std::pair<int, int>> swapsToGoal(levels::escape8::Cells start, const levels::escape8::Cells& goal,
                                             const std::vector<std::vector<int>>& neighbours);

class Level8Test : public testsupport::RegisteredLevelTest<Selection> {
public:
    Level8Test();
};

}  // namespace l8test
