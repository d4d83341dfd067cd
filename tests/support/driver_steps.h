// Driver steps the game's tests share: lines that must pass, and the common ways through
// a level's first screens in the whole game.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/host/driver.h"

namespace testsupport {

// One driver line; fails the test with the driver's message.
inline void runLine(rt::Driver& driver, const std::string& line) {
    auto r = driver.runLine(line);
    ASSERT_TRUE(r.ok) << r.describe("line");
}

// Driver lines; fails the test with the message of the first that fails.
inline void runScript(rt::Driver& driver, const std::string& lines) {
    auto r = driver.runScript(lines);
    ASSERT_TRUE(r.ok) << r.describe("script");
}

// From the title of the level shown (game1.gameMc) into its first room: Play, then back on
// the instructions.
inline const std::string kTitleToFirstRoom =
    "wait 600\n"
    "click game1.gameMc.btnPlay\n"
    "wait 600\n"
    "click game1.gameMc.backbtn\n"
    "expect label game1.gameMc main1\n";

}  // namespace testsupport
