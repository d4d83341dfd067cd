// Level 15 in a game session: the real "Escape15" movie and class (created by name, as the
// level selection does) inside a small stand-in shell and selection, played through the
// headless script driver on a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "levels/escape15/escape15.h"
#include "tests/support/registered_level.h"
#include "tests/support/level_lines.h"
#include "tests/support/stand_in_level.h"

namespace l15test {

using Selection = testsupport::RegisteredSelection<levels::Escape15, 15>;

// Driver lines of this level's views and clips.
namespace lines {
using testsupport::lines::inLevel::back;
using testsupport::lines::inLevel::enter;
using testsupport::lines::inLevel::take;
std::string pickUp(const std::string& zoom, const std::string& clip);
std::string use(int object, const std::string& target);
// Presses an examinable object in the bar and checks its inner view opened.
using testsupport::lines::inLevel::examine;
std::string closeView();
// Turns a lock's dials from frame 1 to its answer.
std::string dials(const std::string& clipPath, std::size_t lock);
// Taps children prefix<k> of a clip in this order.
std::string taps(const std::string& clip, const std::string& prefix, const std::vector<int>& order);
// The knob of the drag maze held down and led over the four marks to the goal, as a careful
// player leads it round the walls.
std::string sweepMaze();
}  // namespace lines

// The slide's fewest moves and a way through the swap, as cells tapped.
extern const std::vector<int> kSlideTaps;
extern const std::vector<std::pair<int, int>> kSwapMoves;

class Level15Test : public testsupport::RegisteredLevelTest<Selection> {
public:
    // From the promo through the title's Play and the instructions into main1.
    ::testing::AssertionResult playFromPromo();
    // A saved game written, the game started again, through the promo, and continued.
    ::testing::AssertionResult resumeAt(const std::string& label, const std::vector<int>& pictures = {},
                                        const std::vector<std::string>& flags = {});
};

}  // namespace l15test
