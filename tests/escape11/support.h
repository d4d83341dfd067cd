// Level 11 in a game session: the real "Escape11" movie and class (created by name, as the
// level selection does) inside a small stand-in shell and selection, played through the
// headless script driver on a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "levels/escape11/escape11.h"
#include "tests/support/registered_level.h"
#include "tests/support/level_lines.h"
#include "tests/support/stand_in_level.h"

namespace l11test {

using Selection = testsupport::RegisteredSelection<levels::Escape11, 11>;

// Driver lines for common steps.
namespace lines {
using testsupport::lines::inLevel::take;
using testsupport::lines::inLevel::use;
using testsupport::lines::inLevel::back;
using testsupport::lines::inLevel::enter;
using testsupport::lines::inLevel::examine;
std::string dials(const std::string& lock, const std::vector<int>& answer);
std::string go(int room);
// Turns over the cards of pairs, one pair after the other, each judged before the next.
std::string pairs(const std::string& board, const std::vector<int>& pairNumbers);
// The exchanges of neighbouring tiles n<a>, n<b> of the row swap, each let run to its end.
std::string swaps(const std::string& board, const std::vector<std::pair<int, int>>& exchanges);
}  // namespace lines

// The exchanges of neighbours in each row that bring the row swap from its start to its target.
std::vector<std::pair<int, int>> rowSwapExchanges();

class Level11Test : public testsupport::RegisteredLevelTest<Selection> {};

}  // namespace l11test
