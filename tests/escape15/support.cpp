/*
 * Builds driver script text for level 15 and runs two short openings with it. The functions in
 * lines only return strings, so a test joins them into one script and nothing happens until play
 * receives it. The two fixture methods call play themselves and hand back its result for the test
 * to assert.
 */
#include "tests/escape15/support.h"

#include "levels/escape15/tables.h"
#include "tests/support/level_file.h"

namespace l15test {

using namespace levels::escape15;

const std::vector<int> kSlideTaps = {8, 5, 6, 1, 7, 5, 10, 11, 12, 5, 13, 4, 12, 5};
// Each pair is the cell tapped first, then the cell tapped second. Order matters: {6, 2} moves on
// the piece that {1, 6} brought to cell 6, into the cell that {2, 7} emptied.
const std::vector<std::pair<int, int>> kSwapMoves = {
    {1, 6},  {2, 7},   {6, 2},  {11, 6}, {12, 8}, {7, 12}, {3, 7},   {7, 11}, {13, 9}, {8, 13}, {4, 8},
    {8, 3},  {9, 4},   {12, 8}, {13, 9}, {8, 13}, {2, 7},  {7, 12},  {10, 5}, {6, 10}, {3, 7},  {7, 2},
    {2, 6},  {5, 1},   {10, 5}, {6, 10}, {4, 8},  {1, 6},  {9, 4},   {8, 3},  {6, 2},  {5, 1}};

namespace lines {

std::string pickUp(const std::string& zoom, const std::string& clip) { return enter(zoom) + take(clip) + back(); }
std::string use(int object, const std::string& target) { return testsupport::lines::inLevel::use(object, target, 800); }
std::string closeView() { return "click **.closeBtn\n"; }
std::string dials(const std::string& clipPath, std::size_t lock) {
    // lock must be a valid index into kLocks.
    const Lock& l = kLocks[lock];
    return testsupport::lines::inLevel::dials(clipPath, std::string(l.prefix), l.answer);
}
std::string taps(const std::string& clip, const std::string& prefix, const std::vector<int>& order) {
    return testsupport::lines::inLevel::presses(clip, prefix, order);
}
std::string sweepMaze() {
    std::string s = "press **.puzz3.b1\nwait 100\n";
    for (const char* to : {"n1", "n2", "n3", "n4", "b2"}) s += "move **.puzz3." + std::string(to) + " 40\n";
    return s + "release\nwait 100\n";
}

}  // namespace lines

::testing::AssertionResult Level15Test::playFromPromo() {
    return play("wait 1500\nexpect label **.gameMc start\nclick **.btnPlay\nwait 400\nclick **.backbtn\n"
                "expect label **.gameMc main1");
}

::testing::AssertionResult Level15Test::resumeAt(const std::string& label, const std::vector<int>& pictures,
                                                const std::vector<std::string>& flags) {
    // The save is written before the restart so that the new session can find it.
    writeLevelFile(testsupport::savedGame(label, pictures, flags));
    restart();
    return play("wait 1500\nclick **.btnContinue\nexpect label **.gameMc " + label);
}

}  // namespace l15test
