// Level 2 in a game session: the real "Escape2" movie and class (created by name, as the
// level selection does) inside a small stand-in shell and selection, played through the
// headless script driver on a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/escape_engine.h"
#include "engine/links.h"
#include "levels/escape2/escape2.h"
#include "platform/storage/amf3.h"
#include "platform/host/driver.h"
#include "platform/runtime/movie.h"
#include "platform/host/session.h"
#include "tests/support/level_lines.h"
#include "tests/support/registered_level.h"
#include "tests/support/stand_in_level.h"

namespace l2test {

using Selection = testsupport::RegisteredSelection<levels::Escape2, 2>;

using Shell = testsupport::StandInShell<Selection>;

// Driver lines for common steps.
namespace lines {
// Turns dial k of a lock from frame 1 to its answer (frame v takes v - 1 taps).
std::string dials(const std::string& lock, const std::vector<int>& answer, const std::string& prefix = "q");
// Takes an offered child and lets it fly into the bar; drags the bar's object N onto a path.
using testsupport::lines::inLevel::take;
using testsupport::lines::inLevel::use;
// Presses the buttons n<k> of a puzzle in this order.
std::string presses(const std::string& puzzle, const std::vector<int>& buttons, const std::string& prefix = "n");
}  // namespace lines

class Level2Test : public testsupport::RegisteredLevelTest<Selection> {
public:
    // A saved game: its view, the pictures in slots 1, 2, ... and the flags set.
    static amf3::ObjectPtr savedGame(const std::string& label, const std::vector<int>& pictures,
                                     const std::vector<std::string>& flags);

};

}  // namespace l2test
