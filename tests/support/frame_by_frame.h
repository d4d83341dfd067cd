// Driver scripts played line by line with a kept picture checked after each step: waits are
// cut into steps of a few frames, so moves, flights, fades and the clock are all seen.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "tests/support/kept_picture.h"

namespace testsupport {

// Runs `script` through `play` one line at a time ("wait N" as waits of at most `step` ms)
// and checks the picture after each.
inline ::testing::AssertionResult playFrameByFrame(const std::string& script,
                                                    const std::function<::testing::AssertionResult(const std::string&)>& play,
                                                    rt::Runtime& runtime, KeptPicture& picture, int step = 200) {
    std::istringstream in(script);
    std::string line;
    while (std::getline(in, line)) {
        auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        line = line.substr(first);
        std::vector<std::string> steps;
        if (line.rfind("wait ", 0) == 0) {
            for (int left = std::stoi(line.substr(5)); left > 0; left -= step)
                steps.push_back("wait " + std::to_string(std::min(left, step)));
        } else {
            steps.push_back(line);
        }
        for (auto& s : steps) {
            auto r = play(s);
            if (!r) return r;
            auto p = picture.frame(runtime);
            if (!p) return p << " after \"" << s << "\"";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
