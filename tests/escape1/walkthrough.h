// The first level's walkthrough as driver scripts, room by room ("L" the art clip, "@N" the bar
// slot of object N; see support.h). Puzzles are solved by taps at their tiles and dials, in
// the orders a player finds from the clues.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/level_lines.h"

namespace level1test::walkthrough {

inline constexpr const char* kTake = testsupport::lines::kFlight;

inline std::string take(const std::string& pickup) { return testsupport::lines::take(pickup); }

// Taps that bring dials from frame 1 to their answer (frame N shows N).
inline std::string dials(const std::string& lock, const std::string& prefix, const std::vector<int>& answer) {
    return testsupport::lines::dials("L." + lock, prefix, answer);
}

inline std::string pad(const std::string& clip, const std::vector<int>& presses) {
    return testsupport::lines::presses("L." + clip, "n", presses);
}

// A tile move: the first tile, then the second; the move takes a second and a little.
inline std::string move(const std::string& puzzle, const std::string& prefix, int first, int second) {
    return "click L." + puzzle + "." + prefix + std::to_string(first) + "\nclick L." + puzzle + "." + prefix +
           std::to_string(second) + "\nwait 1300\n";
}

// The seven-tile swap: each outer tile with the centre.
inline const std::vector<int>& swapOrder() {
    static const std::vector<int> order = {5, 3, 1, 2, 6};
    return order;
}

// The 4x4 slide: the places of the pictures moved into the gap, in order (the gap starts at 16).
inline const std::vector<int>& slideMoves() {
    static const std::vector<int> moves = {12, 11, 10, 6,  5,  1,  2,  3,  7,  6,  5,  1,  2,  6, 10,
                                           14, 15, 16, 12, 11, 7,  8,  12, 11, 10, 6,  7,  11, 10, 9,
                                           5,  6,  10, 9,  13, 14, 15, 11, 10, 9,  13, 14, 15, 16};
    return moves;
}

// The colour sort: (colour's place, gap's place).
inline const std::vector<std::pair<int, int>>& colourMoves() {
    static const std::vector<std::pair<int, int>> moves = {
        {4, 10},  {3, 4},   {1, 3},   {16, 15}, {7, 5},   {9, 7},   {7, 20},  {8, 9},   {6, 8},   {20, 16},
        {9, 7},   {7, 20},  {2, 1},   {5, 7},   {4, 5},   {7, 9},   {5, 7},   {7, 6},   {9, 7},   {7, 5},
        {5, 4},   {4, 2},   {3, 4},   {4, 5},   {5, 7},   {10, 4},  {13, 10}, {14, 13}, {12, 14}, {11, 12},
        {4, 5},   {10, 4},  {13, 10}, {15, 13}, {16, 15}, {18, 16}, {19, 18}, {17, 19}, {4, 3},   {10, 4},
        {13, 10}, {15, 13}, {16, 15}, {20, 16}, {16, 17}, {13, 11}, {15, 13}, {7, 9},   {5, 7},   {7, 20},
        {20, 16}, {16, 15}, {18, 16}, {16, 20}, {9, 7},   {7, 5},   {20, 7},  {7, 9},   {5, 7},   {4, 5},
        {10, 4},  {13, 10}, {14, 13}, {15, 16}, {13, 15}, {10, 13}, {13, 14}, {16, 20}, {15, 16}, {16, 18},
        {20, 16}, {7, 20},  {5, 7},   {16, 15}, {20, 16}, {15, 13}};
    return moves;
}

// The quad rotation: buttons 1 (top left) ... 4 (bottom right), each a quarter turn.
inline const std::vector<int>& turns() {
    static const std::vector<int> t = {1, 1, 2, 1, 4, 1, 4, 1, 3, 1, 1, 2};
    return t;
}

inline std::string room1() {
    std::string s;
    s += "click L.zoom1\n" + take("L.pt1") + "click L.downbtn\n";
    s += "click L.zoom4\n" + take("L.pt3") + "click L.downbtn\n";
    s += "click L.zoom5\n" + take("L.pt4") + "click L.downbtn\n";
    s += "click L.zoom7\n" + take("L.pt6") + "click L.downbtn\n";
    s += "click L.zoom9\nclick L.downbtn\n";
    // The stone rings the bell: the first half of the pad's order drops out.
    s += "click L.zoom8\ndrag @6 L.mc8\nwait 600\nclick L.downbtn\n";
    s += "click L.zoom10\n" + pad("mc10", {1, 2, 3, 4}) + "wait 800\n" + take("L.mc10.pt7") + "click L.downbtn\n";
    s += "click L.zoom3\n";
    for (int outer : swapOrder()) s += move("mc3", "M", outer, 7);
    s += "wait 1000\n" + take("L.mc3.pt2") + "click L.downbtn\n";
    // The stick and the rope make a sling shot; the sling shot and a stone knock the iron down.
    s += "expect label L main1\nclick @2\nexpect label L iner1\ndrag @3 L.mci1.vhit\nwait 600\n" + take("L.mci1.pt27");
    s += "click L.closeBtn\nexpect label L main1\n";
    s += "drag @27 L.mc6\ndrag @4 L.mc6\nwait 800\n" + take("L.mc6.pt5");
    // The stick frees the door's lock and the wood falls out; two irons split the wood.
    s += "click L.zoom2\ndrag @1 L.mc2\n" + take("L.mc2.pt30");
    s += "click @30\nexpect label L iner2\ndrag @5 L.mci2\nwait 600\ndrag @7 L.mci2\nwait 800\n" + take("L.mci2.pt28");
    s += "click L.closeBtn\nexpect label L zoom2\n";
    s += "drag @28 L.mc2\nwait 800\nexpect label L main2\n";
    return s;
}

inline std::string room2() {
    std::string s;
    s += "click L.zoom11\nclick L.downbtn\n";
    s += "click L.zoom12\n" + pad("mc12", {1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4}) + "wait 800\n" + take("L.mc12.pt8") +
         "click L.downbtn\n";
    s += "click L.zoom13\nclick L.downbtn\n";
    s += "click @8\nexpect label L iner3\nclick L.mci3\nwait 600\nclick L.closeBtn\n";
    s += "click L.zoom14\n" + dials("mc14", "n", {5, 6, 8, 9}) + "wait 800\n" + take("L.mc14.pt9") + "click L.downbtn\n";
    s += "click L.zoom15\ndrag @9 L.mc15\nwait 600\nclick L.downbtn\n";
    s += "click L.zoom16\n" + dials("mc16", "N", {4, 3, 2, 1}) + "wait 800\n" + take("L.mc16.pt10") + "click L.downbtn\n";
    s += "click L.zoom17\ndrag @10 L.mc17\nwait 800\n" + take("L.mc17.pt11") + "click L.downbtn\n";
    s += "click @11\nexpect label L iner8\nclick L.mci8\nwait 600\nclick L.closeBtn\n";
    s += "click L.zoom18\n" + dials("mc18", "N", {7, 5, 4, 6, 3}) + "wait 800\n" + take("L.mc18.pt12") +
         "click L.downbtn\n";
    s += "click L.zoom19\ndrag @12 L.mc19\nwait 800\nexpect label L main3\n";
    return s;
}

inline std::string room3() {
    std::string s;
    s += "click L.zoom20\nclick L.downbtn\n";
    s += "click L.zoom21\n" + dials("mc21", "N", {2, 4, 3, 1}) + "wait 800\n" + take("L.mc21.pt13");
    s += "click L.zoom21A\nexpect label L zoom22\n";
    s += "click @13\nexpect label L iner4\nclick L.mci4\nwait 600\nclick L.closeBtn\nexpect label L zoom22\n";
    s += pad("mc22", {2, 3, 6, 5, 4, 1}) + "wait 800\n" + take("L.mc22.pt14") + "click L.downbtn\n";
    s += "click L.zoom23\n" + take("L.pt15") + "click L.downbtn\n";
    s += "click @15\nexpect label L iner5\ndrag @14 L.mci5\nwait 800\n" + take("L.mci5.pt29") + "click L.closeBtn\n";
    s += "click @29\nexpect label L iner11\nclick L.mci11\nwait 800\n" + take("L.mci11.pt16") + "click L.closeBtn\n";
    s += "click @16\nexpect label L iner10\nclick L.closeBtn\n";
    s += "click L.zoom25\n" + dials("mc25", "N", {3, 1, 4, 2}) + "wait 800\n" + take("L.mc25.pt17") + "click L.downbtn\n";
    s += "click @17\nexpect label L iner6\nclick L.mci6\nwait 600\nclick L.closeBtn\n";
    s += "click L.zoom26\n" + dials("mc26", "N", {4, 2, 1, 3}) + "wait 800\n" + take("L.mc26.pt18") + "click L.downbtn\n";
    // The key opens the cupboard onto its dial lock (the code hangs in the room).
    s += "click L.zoom27\ndrag @18 L.mc27\nwait 1000\n" + dials("mc27", "N", {5, 4, 6, 8}) + "wait 800\n" +
         take("L.mc27.pt19") + "click L.downbtn\n";
    // The screwdriver opens the panel onto the slide.
    s += "click L.zoom28\ndrag @19 L.mc28\nwait 4200\nclick L.mc28.zoom29\nexpect label L zoom29\n";
    int gap = 16;
    for (int place : slideMoves()) {
        s += move("mc29", "M", place, gap);
        gap = place;
    }
    s += "wait 1200\nexpect label L main4\n";
    return s;
}

inline std::string room4() {
    std::string s;
    s += "click L.zoom30\nclick L.downbtn\nclick L.zoom31\nclick L.downbtn\n";
    s += "click L.zoom32\n" + dials("mc32", "c", {3}) + dials("mc32", "n", {5}) +
         "click L.mc32.c2\nclick L.mc32.c2\nclick L.mc32.n2\nclick L.mc32.n2\nclick L.mc32.n2\nclick L.mc32.n2\n" +
         "wait 1000\n" + take("L.mc32.pt20") + "click L.downbtn\n";
    s += "click L.zoom33\nclick L.downbtn\n";
    s += "click L.zoom34\n" + pad("mc34", {1, 2, 4, 2, 1, 3}) + "wait 800\n" + take("L.mc34.pt21") + "click L.downbtn\n";
    s += "click L.zoom35\nclick L.downbtn\n";
    s += "click L.zoom36\n" + dials("mc36", "n", {2, 1, 4, 6}) + "wait 800\n" + take("L.mc36.pt26") + "click L.downbtn\n";
    s += "click L.zoom37\nclick L.mc37\nwait 800\n" + take("L.mc37.pt22") + "click L.downbtn\n";
    s += "click L.zoom38\ndrag @22 L.mc38\nwait 600\ndrag @26 L.mc38\nwait 1200\n" + take("L.mc38.pt23") +
         "click L.downbtn\n";
    s += "click L.zoom39\ndrag @23 L.mc39\nwait 600\ndrag @20 L.mc39\nwait 600\ndrag @21 L.mc39\nwait 1200\n";
    for (auto [colour, gap] : colourMoves()) s += move("mc39", "i", colour, gap);
    s += "wait 1200\n" + take("L.mc39.pt24") + "click L.downbtn\n";
    s += "click @24\nexpect label L iner7\nclick L.mci7\nwait 600\nclick L.closeBtn\n";
    s += "click L.zoom40\n" + dials("mc40", "N", {5, 4, 3, 2}) + "wait 800\n" + take("L.mc40.pt25") + "click L.downbtn\n";
    s += "click L.zoom41\ndrag @25 L.mc41\nwait 800\nexpect label L main5\n";
    return s;
}

inline std::string toTheLastPuzzle() {
    return "click L.zoom24\nclick L.downbtn\nexpect label L main5\nclick L.main4\nclick L.dmain3\nclick L.main2\n"
           "expect label L main2\nclick L.zoom42\n";
}

inline std::string lastPuzzle() {
    std::string s;
    for (int b : turns()) s += "click L.mc42.n" + std::to_string(b) + "\nwait 700\n";
    return s;
}

}  // namespace level1test::walkthrough
