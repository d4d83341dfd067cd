// Level 5 in a game session: the real "Escape5" movie and class (created by name, as the
// level selection does) inside a small stand-in shell and selection, played through the
// headless script driver on a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/escape5/escape5.h"
#include "platform/storage/amf3.h"
#include "tests/support/registered_level.h"
#include "tests/support/level_file.h"
#include "tests/support/level_lines.h"
#include "tests/support/stand_in_level.h"

namespace l5test {

using Selection = testsupport::RegisteredSelection<levels::Escape5, 5>;

// Driver lines for common steps.
namespace lines {
using testsupport::lines::inLevel::take;
using testsupport::lines::inLevel::use;
// Turns dial k of a lock from frame 1 to its answer (frame v takes v - 1 taps).
std::string dials(const std::string& lock, const std::vector<int>& answer);
}  // namespace lines

// The count a slot of the level's bar shows.
std::string countShown(engine::EscapeEngine& level, int slot);

class Level5Test : public testsupport::RegisteredLevelTest<Selection> {
public:
    // A saved game written, the game started again and continued: play stands on `label`.
    ::testing::AssertionResult startAt(const std::string& label, const std::vector<int>& pictures = {},
                                       const std::vector<std::string>& flags = {},
                                       const std::vector<std::pair<std::string, amf3::Value>>& keys = {});
    // The count the slot shows.
    std::string countShown(int slot);
};

}  // namespace l5test
