// Level 6 in a game session: the real "Escape6" movie and class (created by name, as the
// level selection does) inside the stand-in shell and selection, played through the headless
// script driver on a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "levels/escape6/escape6.h"
#include "platform/storage/amf3.h"
#include "tests/support/registered_level.h"
#include "tests/support/level_lines.h"
#include "tests/support/stand_in_level.h"

namespace l6test {

using Selection = testsupport::RegisteredSelection<levels::Escape6, 6>;

// Driver lines for common steps.
namespace lines {
using testsupport::lines::inLevel::take;
using testsupport::lines::inLevel::use;
// Turns dial k of a lock from frame 1 to its answer (frame v takes v - 1 taps).
std::string dials(const std::string& lock, const std::vector<int>& answer);
// Taps cells i<k> of a board, or buttons <prefix><k> of a panel, in this order.
std::string taps(const std::string& clip, const std::vector<int>& cells, const std::string& prefix = "i",
                 int waitMs = 0);
// Slides the tiles i<k> of a board in this order, each let land before the next tap.
std::string slides(const std::string& board, const std::vector<int>& cells);
// Opens a clue paper from the bar and closes it again.
std::string examine(int paper, const std::string& inner);
}  // namespace lines

// The text a slot of the level's bar shows (its stack's count).
std::string slotText(engine::EscapeEngine& level, int slot);

class Level6Test : public testsupport::RegisteredLevelTest<Selection> {
public:
    // A saved game written, the game started again and continued: play stands on `label`.
    ::testing::AssertionResult startAt(const std::string& label, const std::vector<int>& pictures = {},
                                       const std::vector<std::string>& flags = {},
                                       const std::function<void(amf3::Object&)>& edit = {});
    std::string slotText(int slot);
};

}  // namespace l6test
