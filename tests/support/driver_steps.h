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

// The shorthand some levels' tests write their lines in, spelt out: "L" standing alone for
// the level's art clip (game1.gameMc), "@N" for the bar slot holding object N.
inline std::string expandShorthand(const std::string& script) {
    constexpr const char* kArt = "game1.gameMc";
    constexpr const char* kSlots = "game1.gameMc.mcContent.mcContainer";
    std::string expanded;
    for (std::size_t i = 0; i < script.size(); ++i) {
        bool start = i == 0 || script[i - 1] == ' ' || script[i - 1] == '\n';
        bool alone = i + 1 == script.size() || script[i + 1] == '.' || script[i + 1] == ' ' || script[i + 1] == '\n';
        if (start && alone && script[i] == 'L') {
            expanded += kArt;
            continue;
        }
        if (start && script[i] == '@') {
            std::size_t end = script.find_first_not_of("0123456789", i + 1);
            if (end == std::string::npos) end = script.size();
            expanded += std::string(kSlots) + ".[strName=i" + script.substr(i + 1, end - i - 1) + "]";
            i = end - 1;
            continue;
        }
        expanded += script[i];
    }
    return expanded;
}

}  // namespace testsupport
