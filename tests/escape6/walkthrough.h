// The way through Level 6, as driver lines: what a player taps and drags, room by room.
#pragma once

#include <string>
#include <vector>

#include "levels/escape6/tables.h"
#include "tests/escape6/support.h"

namespace l6test::walkthrough {

using namespace lines;
using namespace levels::escape6;

// The fewest taps for each board (rules_test checks them against the boards).
inline const std::vector<int> kTaps3x3 = {2, 1, 4, 5, 8, 7, 4, 5, 2, 1, 4, 7, 8, 5, 6, 3, 2, 5, 6, 9, 8, 5};
// Each tap leaves the gap at the tapped cell, so the next tap must be a neighbour of it: the gap
// goes from 12 to 8, then 4, then 3, and ends at 16. Leaving out or swapping a tap breaks the
// rest.
inline const std::vector<int> kTaps4x4 = {8,  4, 3,  7,  6, 10, 9, 5,  6,  2,  3,  7, 11, 12, 16, 15, 11, 12, 8,
                                          7, 11, 10, 9, 13, 14, 10, 9, 5, 6, 7, 11, 12, 8, 7, 11, 15, 16};
// The places of this board are not joined as in a grid: the gap starts at 6, moves to 4, 2 and 1,
// and comes back to 6 with the last tap.
inline const std::vector<int> kTapsSix = {4, 2, 1, 3, 4, 2, 5, 6};

// The buttons of an order ("n5n1..." -> 5, 1, ...).
inline std::vector<int> buttonsOf(std::string_view order) {
    std::vector<int> out;
    // Each button takes two characters, a letter and one digit, so the digits stand at the odd
    // indexes: "n5n1n5" gives 5, 1, 5. An empty order gives no buttons.
    for (std::size_t i = 1; i < order.size(); i += 2) out.push_back(order[i] - '0');
    return out;
}

inline std::string coinBox(int zoom, const std::string& box) {
    std::string z = "zoom" + std::to_string(zoom);
    return "click **." + z + "\nclick **." + box + "\nwait 400\n" + take(box + ".mc") + "wait 400\nclick **.downbtn\n";
}

// The children are taken in the order given, while the close-up is still open. The closing downbtn
// goes back to the room, where the next step expects to start.
inline std::string opens(int zoom, const std::string& clip, const std::vector<std::string>& children) {
    std::string s = "click **.zoom" + std::to_string(zoom) + "\nclick **." + clip + "\nwait 400\n";
    for (auto& c : children) s += take(clip + "." + c);
    return s + "click **.downbtn\n";
}

// The label check makes a failed move show up here rather than at a later step. The rounds go only
// between rooms with adjacent numbers, so the way from 2 to 5 is goTo(3), goTo(4), goTo(5).
inline std::string goTo(int room) {
    return "click **.main" + std::to_string(room) + "\nexpect label **.gameMc main" + std::to_string(room) + "\n";
}

// Everything that needs no tool: 17 coins, the brown ball, the crow bar, the spanner, the
// screwdriver; the clues of zoom17 and zoom21 seen on the way.
inline std::string firstRound() {
    // The round has 21 takes: 17 coins, which pile up in one slot of the bar, and the four other
    // objects. That is why the walkthrough test finds five entries in the bar after it.
    std::string s;
    s += take("mc2") + take("mc3");
    s += coinBox(5, "m1zm5") + coinBox(6, "m1zm6");
    s += "click **.zoom4\nclick **.m1zm4\nwait 400\nclick **.downbtn\n";
    s += "click **.door\nwait 400\n" + take("door.mc");
    s += goTo(2) + coinBox(10, "m2zm10") + coinBox(11, "m2zm11");
    s += "click **.m2book\nwait 400\n" + take("m2book.mc");
    s += goTo(3) + take("m3mc1");
    s += "click **.zoom9\nclick **.downbtn\n";
    // Solving the board leads back to main3 without a downbtn, and so do the dial locks below to
    // their rooms. A downbtn after them would be played in the room instead of the close-up.
    s += "click **.zoom12\n" + slides("m3zm12", kTaps4x4) + "expect label **.gameMc main3\nexpect frame **.m3zm12 2\n";
    s += opens(13, "m3zm13", {"mc"}) + opens(14, "m3zm14", {"mc1"}) + opens(15, "m3zm15", {"mc", "mc1"});
    s += goTo(4) + "click **.zoom17\n" + dials("m4zm17", kAnswer17) + "expect label **.gameMc main4\n" +
         take("m4zm17.mc");
    s += "click **.m4door\nwait 400\n" + take("m4door.mc");
    s += goTo(5) + take("m5mc1");
    s += goTo(6) + take("m6bar") + take("m6mc");
    s += "click **.zoom21\n" + dials("m6zm21", kAnswer21) + "expect label **.gameMc main6\n" + take("m6zm21.mc");
    s += "click **.zoom22\nclick **.m6zm22\nwait 400\nclick **.m6zm22.obj1\nwait 400\n" + take("m6zm22.obj1.mc") +
         "click **.downbtn\n";
    s += opens(23, "m6zm23", {"mc1"});
    return s;
}

// The tools and the clue papers, in the order each opens the next.
inline std::string secondRound() {
    // The order matters: a paper has to be in the bar before examine can click it, and the key
    // used on m2zm7 is not yet in the bar after the first round, so zoom7 has to wait for the
    // takes above it.
    std::string s;
    s += goTo(5) + "click **.zoom20\n" + use(pictures::screwdriver, "m5zm20") + take("m5zm20.mc1") +
         take("m5zm20.mc") + "click **.downbtn\n";
    s += examine(pictures::cluePaper3, "iner3");
    s += goTo(4) + "click **.zoom18\n" + dials("m4zm18", kAnswer18) + "expect label **.gameMc main4\n" +
         take("m4zm18.mc");
    s += examine(pictures::cluePaper4, "iner4");
    s += goTo(3) + "click **.zoom16\n" + use(pictures::crowBar, "m2zm16") + take("m2zm16.mc") + take("m2zm16.mc1") +
         "click **.downbtn\n";
    s += goTo(2) + "click **.zoom7\n" + use(pictures::spanner, "m2zm7") + use(pictures::key, "m2zm7") +
         take("m2zm7.mc") + "click **.downbtn\n";
    s += examine(pictures::cluePaper1, "iner1");
    s += goTo(3) + goTo(4) + goTo(5) + "click **.zoom19\n" + slides("m5zm19", kTapsSix) +
         "expect label **.gameMc main5\n" + take("m5zm19.mc");
    s += examine(pictures::cluePaper2, "iner2");
    return s;
}

// The balls, the last coin, the hand-over and the way out.
inline std::string lastRound() {
    std::string s;
    s += goTo(4) + goTo(3) + goTo(2) + goTo(1);
    s += "click **.zoom2\n" + taps("m1zm2", buttonsOf(kOrder2), "n") + "wait 500\nexpect label **.gameMc main1\n" +
         take("m1zm2.mc2") + take("m1zm2.mc");
    s += "click **.zoom3\n" + taps("m1zm3", buttonsOf(kOrder3), "a", 300) + "wait 500\nexpect label **.gameMc main1\n" +
         take("m1zm3.mc");
    s += goTo(2) + "click **.zoom8\n" + use(pictures::yellowBall, "m2zm8") + use(pictures::brownBall, "m2zm8") +
         use(pictures::orangeBall, "m2zm8") + use(pictures::pinkBall, "m2zm8") + "expect label **.gameMc main2\n" +
         take("m2zm8.mc");
    // The man refuses 19 coins, which is what the second round ends with, so this drop has to
    // follow the takes above that bring the twentieth.
    s += use(pictures::coin, "m2man") + take("m2man.mc");
    s += goTo(1) + "click **.zoom1\n" + slides("m1zm1", kTaps3x3) + "wait 800\nexpect label **.m1zm1 s2\n" +
         use(pictures::button, "m1zm1");
    return s;
}

}  // namespace l6test::walkthrough
