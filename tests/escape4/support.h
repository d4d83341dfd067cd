// Level 4 in a game session: the real "Escape4" movie and class (created by name, as the
// level selection does) inside a small stand-in shell and selection, played through the
// headless script driver on a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "levels/escape4/escape4.h"
#include "platform/storage/amf3.h"
#include "tests/support/hosted_level.h"
#include "tests/support/stand_in_level.h"

namespace l4test {

class Selection : public testsupport::StandInSelection<levels::Escape4> {
protected:
    std::shared_ptr<levels::Escape4> newLevel() override;
};

// Driver lines for common steps.
namespace lines {
// Turns each dial n<k> of a lock from frame 1 to its answer (frame v takes v - 1 taps).
std::string dials(const std::string& lock, const std::vector<int>& answer);
// Takes an offered child and lets it fly into the bar.
std::string take(const std::string& path);
// Drags the bar's object N onto a path.
std::string use(int object, const std::string& target);
// Opens an object's inner view from the bar.
std::string examine(int object, const std::string& inner);
// Looks at a close-up and comes back.
std::string visit(int zoom);
}  // namespace lines

class Level4Test : public testsupport::HostedLevelTest<Selection> {
public:
    Level4Test();


};

}  // namespace l4test
