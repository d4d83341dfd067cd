// The way through Level 2, room by room, as driver lines: what a player taps and drags.
#pragma once

#include <string>

#include "tests/escape2/support.h"

namespace l2test::walkthrough {

using namespace lines;

// Shortest button orders, found by a search over the layouts (rules_test checks them).
inline const std::vector<int> kRingPresses = {2, 5, 1, 3, 4, 4, 1, 5, 1, 4, 2, 4, 1, 3};
// Button numbers count from 1: a 3 here shifts by kBlockLists[2].
inline const std::vector<int> kBlockPresses = {1, 3, 2, 2, 2, 3, 1, 3, 3, 2, 3, 1};

// Starts and ends in the same room. Every line closes with a newline, so pieces can be joined with
// + in any number.
inline std::string looseObject(int zoom, const std::string& child) {
    return "click **.zoom" + std::to_string(zoom) + "\n" + take(child) + "click **.downbtn\n";
}

// The numbers given to use() name objects, not places in the bar: 1 to 4 are the feathers, 7 to 9
// the flowers, and 6, 10 and 11 the skulls. All are spent by the end of the room.
inline std::string room1() {
    std::string s;
    s += looseObject(1, "feather1") + looseObject(2, "feather2") + looseObject(3, "feather3");
    // The fourth feather is a child of the cloth, so the cloth is tapped and given time before the
    // take.
    s += "click **.zoom5\nclick **.cloth\nwait 400\n" + take("cloth.feather4") + "click **.downbtn\n";
    s += "click **.zoom6\n" + use(1, "puz5") + use(2, "puz5") + use(3, "puz5") + use(4, "puz5");
    s += "wait 400\n" + take("puz5.skull1") + "click **.downbtn\n";
    s += looseObject(7, "flower1") + looseObject(8, "flower2") + looseObject(9, "flower3");
    s += "click **.zoom10\n" + use(7, "puz9") + use(8, "puz9") + use(9, "puz9");
    s += "wait 400\n" + take("puz9.skull2") + "click **.downbtn\n";
    s += "click **.zoom11\nclick **.downbtn\n";
    // From frame 1 these dials need 6, 4, 8, 7 and 3 taps. The wait lets the lock open before its
    // reward is taken.
    s += "click **.zoom12\n" + dials("puz12", {7, 5, 9, 8, 4}) + "wait 400\n" + take("puz12.skull3") +
         "click **.downbtn\n";
    s += "click **.zoom13\n" + use(6, "puz13") + use(10, "puz13") + use(11, "puz13");
    s += "wait 600\nclick **.puz13.main2\nexpect label **.gameMc main2\n";
    return s;
}

// Objects here: piece1 is 12, the hacksaw 13, the torch 14, the tube 15, key1 16 and the gold 23.
// Only the torch is carried on.
inline std::string room2() {
    std::string s;
    s += "click **.zoom14\nclick **.downbtn\n";
    // The pad's buttons carry a capital N, so the default prefix would miss them; the lines press
    // N1, N7, N9, N14, N11, N12 and N16.
    s += "click **.zoom15\n" + presses("puz15", {1, 7, 9, 14, 11, 12, 16}, "N") + "wait 300\nclick **.downbtn\n";
    s +=
        "click **.zoom16\n" + dials("puz16", {3, 1, 2, 4}) + "wait 400\n" + take("puz16.piece1") + "click **.downbtn\n";
    s += "click **.zoom17\n" + use(12, "puz17") + "click **.downbtn\n";
    s += "click **.zoom18\n" + dials("puz18", {7, 9, 3, 8}) + "wait 400\n" + take("puz18.hacksaw") +
         "click **.downbtn\n";
    s += "click **.zoom19\nclick **.puz19\nwait 400\n" + take("puz19.torch") + "click **.downbtn\n";
    // This look must come before the rings: without its clue, reaching their goal in zoom21 opens
    // nothing.
    s += "click **.zoom20\nclick **.downbtn\n";
    s +=
        "click **.zoom21\n" + presses("puz21", kRingPresses) + "wait 600\n" + take("puz21.tube") + "click **.downbtn\n";
    // The pipe is cut open inside its inner view; the gold's engraving is the key safe's code.
    s += "click **.[strName=i15]\nexpect label **.gameMc iner1\n" + use(13, "tube1") + take("tube1.gold") +
         "click **.closeBtn\n";
    s += "click **.[strName=i23]\nexpect label **.gameMc iner2\nclick **.closeBtn\n";
    s += "click **.zoom22\n" + dials("puz22", {10, 2, 8, 9, 1}) + "wait 400\n" + take("puz22.key1") +
         "click **.downbtn\n";
    s += "click **.zoom23\n" + use(16, "puz23") + "click **.puz23.main3\nexpect label **.gameMc main3\n";
    return s;
}

inline std::string room3() {
    std::string s;
    s += "click **.zoom24\nclick **.puz24\nwait 400\n" + take("puz24.key2") + "click **.downbtn\n";
    s += "click **.zoom25\n" + use(17, "puz25") + take("puz25.battery1") + "click **.downbtn\n";
    s += "click **.zoom26\n";
    // A press during a turn is ignored, so each turn is waited out; eight of them light every
    // cell.
    for (int turn = 0; turn < 8; ++turn) s += "click **.puz26.S2\nwait 600\n";
    s += "wait 300\n" + take("puz26.battery2") + "click **.downbtn\n";
    s += "click **.zoom27\nclick **.puz27\nwait 400\n" + take("puz27.wheel1") + "click **.downbtn\n";
    s += "click **.zoom28\n" + use(20, "puz28") + take("puz28.lamp") + "click **.downbtn\n";
    // The torch: open it, the bulb, close the cap, both batteries.
    s += "click **.[strName=i14]\nexpect label **.gameMc iner3\nclick **.torch2\nwait 300\n" + use(21, "torch2") +
         "click **.torch2.k1\nwait 200\n" + use(18, "torch2") + use(19, "torch2") + take("torch2.torch3") +
         "click **.closeBtn\n";
    s += "click **.zoom33\nclick **.downbtn\n";
    // The dials are set one after another, each confirmed with n1 before the next is touched. Taps
    // of 5, 2 and 5 lead from frame 1 to 6, 3 and 6, the setting that rules_test expects to reach
    // stage 3.
    s += "click **.zoom29\n" + presses("puz29", {1, 1, 1, 1, 1}, "i") + "click **.puz29.n1\n" +
         presses("puz29", {2, 2}, "i") + "click **.puz29.n1\n" + presses("puz29", {3, 3, 3, 3, 3}, "i") +
         "click **.puz29.n1\nwait 600\nclick **.puz29.main4\nexpect label **.gameMc main4\n";
    return s;
}

inline std::string room4() {
    std::string s;
    s += "click **.zoom30\nclick **.downbtn\n";
    // The blocks open on clue2 and the switch hand1; after the switch the room is dark, with the
    // fade on frame 1.
    s += "click **.zoom32\n" + presses("puz32", kBlockPresses) + "wait 500\n" + take("puz32.clue2") +
         "click **.puz32.hand1\nclick **.downbtn\nexpect frame **.fade 1\n";
    s += "click **.[strName=i26]\nexpect label **.gameMc iner5\nclick **.closeBtn\n";
    // In the dark: the torch lights a circle, which is dragged to what it should show.
    s += "drag **.[strName=i24] **.fade.hit\nwait 100\nexpect frame **.fade 2\n";
    // The circle must lie over h4 before zoom34 is tapped, and is moved to h5 for zoom35 below.
    s += "drag **.fade.cir.h1 **.fade.h4\nclick **.zoom34\n" + dials("puz34", {4, 5, 11, 6, 7}) + "wait 400\n" +
         take("puz34.book1") + "click **.downbtn\n";
    s += "click **.[strName=i25]\nexpect label **.gameMc iner4\nclick **.book\nwait 400\nclick **.closeBtn\n";
    // The last dials open the exit, so there is no way back to tap; callers add their own wait.
    s += "drag **.fade.cir.h1 **.fade.h5\nclick **.zoom35\n" + dials("puz35", {6, 9, 5, 8, 3});
    return s;
}

}  // namespace l2test::walkthrough
