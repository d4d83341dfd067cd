// The way through Level 7, room by room, as driver lines: what a player taps and drags.
#pragma once

#include <string>

#include "levels/escape7/tables.h"
#include "tests/escape7/support.h"

namespace l7test::walkthrough {

using namespace lines;
using levels::escape7::kLocks;

inline std::string look(int zoom) { return "click **.zoom" + std::to_string(zoom) + "\nclick **.downbtn\n"; }
inline std::string tapOpen(int zoom, const std::string& clip, int object) {
    return "click **.zoom" + std::to_string(zoom) + "\nclick **." + clip + "\nwait 400\n" +
           take(clip + ".obj" + std::to_string(object)) + "click **.downbtn\n";
}
inline std::string lock(int k, const std::vector<int>& objects) {
    const auto& l = kLocks[static_cast<std::size_t>(k)];
    std::string s = "click **." + std::string(l.view) + "\n" + dials(std::string(l.clip), l.answer, std::string(l.prefix)) +
                    "wait 400\n";
    for (int o : objects) s += take(std::string(l.clip) + ".obj" + std::to_string(o));
    return s + "click **.downbtn\n";
}

// The way is laid so that the bar never holds more than seven objects, all in view.

// The store room: a clue, the fence, the metal bar and the conductor.
inline std::string storeRoom() {
    return "click **.main2\nexpect label **.gameMc main2\n" + look(9) + "click **.zoom14\n" + take("obj8") +
           "click **.downbtn\n" + tapOpen(13, "puz13", 7) + tapOpen(15, "puz15", 16);
}

// The workshop's board takes the metal bar.
inline std::string metalBar() {
    return "click **.main1\nexpect label **.gameMc main1\nclick **.zoom23\n" + use(7, "puz23.hit", 600) +
           "expect label **.puz23 a2\nclick **.downbtn\n";
}

// The gallery: lock D and two symbols.
inline std::string gallery() {
    return "click **.main4\nexpect label **.gameMc main4\n" + lock(3, {5}) + "click **.zoom19\n" + take("obj11") +
           "click **.downbtn\n" + tapOpen(20, "puz20", 12);
}

// The study: the clue of the buttons, the third symbol, the three symbols in their sockets.
inline std::string symbols() {
    return "click **.main3\nexpect label **.gameMc main3\n" + look(11) + tapOpen(21, "puz21", 13) + "click **.zoom22\n" +
           use(11, "puz22") + use(12, "puz22") + use(13, "puz22", 1200) + take("puz22.obj14") + take("puz22.obj15") +
           "click **.downbtn\n";
}

// The nine buttons give the hammer, which drives the bar home in the workshop; the first
// thread follows. Ends in zoom23.
inline std::string hammer() {
    return "click **.main4\nclick **.zoom12\n" + presses({3, 7, 5, 9, 1}) + "wait 400\n" + take("puz12.obj6") +
           "click **.downbtn\nclick **.main1\nclick **.zoom23\n" + use(6, "puz23.hit", 600) +
           "expect label **.puz23 a3\n" + use(14, "puz23.hit") + "expect label **.puz23 a4\n";
}

// The second thread; lock E's two threads bring the board to "a7".
inline std::string threads() {
    return use(15, "puz23.hit") + "click **.downbtn\nclick **.main2\nclick **.main3\n" + lock(4, {9, 10}) +
           "click **.main2\nclick **.main1\nclick **.zoom23\n" + use(10, "puz23.hit") + use(9, "puz23.hit") +
           "expect label **.puz23 a7\nclick **.downbtn\n";
}

// The study's locks A and B (which hands over to zoom5's cabinet), the blue chest, then lock C
// in the store room.
inline std::string batteries() {
    std::string s = "click **.main2\nclick **.main3\nexpect label **.gameMc main3\n";
    s += look(1) + lock(0, {1}) + look(3);
    s += "click **.zoom4\n" + dials("puz4", kLocks[1].answer) + "wait 1200\nexpect label **.gameMc zoom5\n" +
         take("puz5.obj2") + "click **.downbtn\n";
    s += look(6) + tapOpen(8, "puz8", 4) + "click **.main2\n" + lock(2, {3}) + "click **.main1\nexpect label **.gameMc main1\n";
    return s;
}

// The workshop: the device takes the screwdriver, the six parts go in, the two switches.
inline std::string workshop() {
    std::string s = "click **.zoom23\nclick **.puz23.zoom16\nexpect label **.gameMc zoom16\n";
    s += use(2, "puz16", 5000) + "expect frame **.puz16 139\nclick **.downbtn\nclick **.zoom24\n";
    for (int part : {5, 3, 16, 4, 1, 8}) s += use(part, "puz24", 100);
    s += "wait 800\nclick **.downbtn\nclick **.zoom23\nclick **.puz23.zoom16\nexpect frame **.puz16 140\n";
    s += "click **.puz16.k1\nwait 600\nclick **.puz16.k2\nexpect label **.gameMc zoom25\n";
    return s;
}

}  // namespace l7test::walkthrough
