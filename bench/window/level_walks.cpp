#include "bench/window/level_walks.h"

#include "tests/escape1/walkthrough.h"
#include "tests/escape2/walkthrough.h"
#include "tests/escape7/walkthrough.h"
#include "tests/support/driver_steps.h"

namespace probe {

namespace {

constexpr const char* kArt = "game1.gameMc";

// The grid's icon of a level on its first page, and the selected level's start.
std::string enterFromGrid(int level) {
    return "click game1.icon_clip1.a" + std::to_string(level) + "\nclick game1.icon_clip2\nwait 1500\nexpect label " +
           kArt + " start\n" + testsupport::kTitleToFirstRoom;
}

// On the finish: its frame has come, and its Home button leads back to the grid.
std::string finishAndHome(const std::function<std::string(WalkPoint)>& mark, WalkPoint finished) {
    return std::string("expect label ") + kArt + " cong\n" + mark(finished) + "click " + kArt +
           ".Homebtn\nwait 1000\nexpect frame game1 3\n";
}

}  // namespace

std::string levelWalks(const std::function<std::string(WalkPoint)>& mark) {
    namespace w1 = level1test::walkthrough;
    namespace w2 = l2test::walkthrough;
    std::string s = "wait 4000\nclick Titlecontinue\nexpect frame game1 3\nwait 1000\n" + mark(WalkPoint::OnGrid);

    s += enterFromGrid(1);
    s += testsupport::expandShorthand(w1::room1() + w1::room2() + w1::room3() + w1::room4() + w1::toTheLastPuzzle() +
                      w1::lastPuzzle() + "wait 600\nclick L.mc42.button\n");
    // The figure walks off and the closing close-up plays (its test waits for the finish
    // frame by frame, up to this long).
    s += "wait 6600\n" + finishAndHome(mark, WalkPoint::Level1Finished);

    s += enterFromGrid(2);
    s += w2::room1() + w2::room2() + w2::room3() + w2::room4() + "wait 300\nwait 1000\n";
    s += finishAndHome(mark, WalkPoint::Level2Finished) + mark(WalkPoint::Left);
    return s;
}

std::string level7Walk() {
    namespace w7 = l7test::walkthrough;
    // Level 7's icon is on the grid's fourth page.
    std::string s = "wait 4000\nclick Titlecontinue\nexpect frame game1 3\nwait 1000\n"
                    "click game1.L2\nclick game1.L2\nclick game1.L2\n";
    s += enterFromGrid(7);
    s += w7::storeRoom() + w7::metalBar() + w7::gallery() + w7::symbols() + w7::hammer() + w7::threads() +
         w7::batteries() + w7::workshop();
    return s + "wait 800\nwait 400\nexpect label " + kArt + " cong\n";
}

}  // namespace probe
