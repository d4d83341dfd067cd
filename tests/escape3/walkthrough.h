// The way through Level 3, room by room, as driver lines: what a player taps and drags.
#pragma once

#include <string>

#include "levels/escape3/rules.h"
#include "tests/escape3/support.h"

namespace l3test::walkthrough {

using namespace lines;

inline std::string swapTaps() {
    std::string s;
    for (int node : levels::escape3::shortestSwap(levels::escape3::kSwapStart))
        s += "click **.m3zm20.i" + std::to_string(node) + "\nwait 600\n";
    return s;
}

inline std::string toRoom(const std::string& room) {
    return "click **.gameMc." + room + "\nexpect label **.gameMc " + room + "\n";
}

// Room 1: three stars light the heart box's code; the heart opens the door.
inline std::string room1() {
    std::string s;
    s += visit(1, take("m1zm1")) + visit(2, take("m1zm2")) + visit(3, take("m1zm3"));
    s += visit(4, use(1, "m1zm4") + use(2, "m1zm4") + use(3, "m1zm4") + "wait 400\n");
    s += visit(13);
    s += visit(5, openLock("m1zm5") + take("m1zm5.mc"));
    s += "click **.gameMc.zoom6\n" + use(4, "m1zm6") + "wait 400\nclick **.m1zm6.main2\nexpect label **.gameMc main2\n";
    return s;
}

// Rooms 2 and 3: the four scratches, the cabinet, the wall safe, the frames, the swap.
inline std::string rooms2and3() {
    std::string s;
    s += visit(7) + visit(8) + toRoom("main3") + visit(9) + visit(10) + toRoom("main2");
    s += visit(11, openLock("m2zm11") + take("m2zm11.mc"));
    s += visit(12, take("m2zm12"));
    s += visit(14, "click **.m2zm14\n" + openLock("m2zm14"));
    s += visit(16, take("m2zm16"));
    s += visit(17, "click **.m2zm17\nwait 400\n" + take("m2zm17.mc"));
    s += visit(21, take("m2zm21"));
    s += toRoom("main3");
    s += visit(19, "click **.m3zm19\nwait 400\n" + take("m3zm19.mc"));
    s += visit(20, swapTaps() + "wait 600\n" + take("m3zm20.mc"));
    s += examine(13, "expect label **.gameMc iner1\nclick **.iner1mc\nwait 400\n");
    s += visit(18, openLock("m3zm18") + take("m3zm18.mc"));
    s += toRoom("main2");
    s += visit(22, use(14, "gameMc.a1") + use(15, "gameMc.a2") + use(16, "gameMc.a3") + use(17, "gameMc.a4"));
    s += visit(23, openLock("m2zm23") + take("m2zm23.mc"));
    // The fourth symbol brings the ladder down in room 2 and takes the player there.
    s += "click **.gameMc.zoom24\n" + use(5, "m2zm24") + use(6, "m2zm24") + use(7, "m2zm24") + use(8, "m2zm24") +
         "wait 400\nexpect label **.gameMc main2\nexpect frame **.m2leader 6\n";
    s += "click **.m2leader.main4\nexpect label **.gameMc main4\n";
    return s;
}

// Room 4 and back to room 3 for the coin box; then the sequence, the desk and room 5.
inline std::string rooms4and5() {
    std::string s;
    s += visit(25, "click **.m4zm25\nwait 400\n" + take("m4zm25.mc"));
    s += visit(26, "click **.m4zm26\nwait 400\n" + take("m4zm26.mc"));
    s += examine(18, "expect label **.gameMc iner2\n");
    s += toRoom("main2") + toRoom("main3");
    s += visit(27, openLock("m3zm27") + take("m3zm27.mc"));
    s += toRoom("main2") + "click **.m2leader.main4\nexpect label **.gameMc main4\n";
    s += visit(28, use(20, "m4zm28") + "wait 400\n" + take("m4zm28.mc"));
    std::string presses;
    for (const char* b : {"n1", "n2", "n2", "n1", "n2", "n1", "n2", "n1"}) presses += std::string("click **.m4zm30.") + b + "\n";
    s += visit(29);
    s += visit(30, presses + "wait 600\n" + take("m4zm30.mc"));
    s += visit(31) + visit(32, openLock("m4zm32") + take("m4zm32.mc"));
    s += examine(21, "click **.iner3mc\nwait 400\n");
    s += toRoom("main5");
    s += visit(33, openLock("m5zm33") + take("m5zm33.mc"));
    s += visit(34) + visit(35, openLock("m5zm35") + take("m5zm35.mc"));
    s += examine(22, "click **.iner4mc\nwait 400\n");
    s += visit(36, openLock("m5zm36") + take("m5zm36.mc"));
    s += examine(23, "click **.iner5mc\nwait 400\n");
    s += visit(37, openLock("m5zm37") + take("m5zm37.mc"));
    s += toRoom("main4");
    return s;
}

// The last board brings the ladder to room 6, where the way out is (tapped last).
inline std::string ending() {
    std::string s;
    s += "click **.gameMc.zoom38\n" + use(9, "m4zm38") + use(10, "m4zm38") + use(11, "m4zm38") + use(12, "m4zm38") +
         "wait 400\nexpect label **.gameMc main4\n";
    s += "click **.m4leader.main6\nexpect label **.gameMc main6\n";
    return s;
}

}  // namespace l3test::walkthrough
