// The way through Level 5, as driver lines: what a player taps and drags, in the order a
// player can do it (every bug on the way, the tray and the feeding as their objects come).
#pragma once

#include <string>

#include "levels/escape5/tables.h"
#include "tests/escape5/support.h"

namespace l5test::walkthrough {

using namespace lines;

inline std::string zoom(int n) { return "click **.zoom" + std::to_string(n) + "\n"; }
inline const std::string kBack = "click **.downbtn\n";

// A close-up whose clip a tap opens: the tap, then its objects.
inline std::string tapOpen(int n, const std::vector<std::string>& objects) {
    std::string clip = "puz" + std::to_string(n);
    std::string s = zoom(n) + "click **." + clip + "\nwait 400\n";
    for (auto& o : objects) s += take(clip + "." + o);
    return s + kBack;
}
// A two-stage clip: a tap, the knob, the bug.
inline std::string twoStage(int n, const std::string& bug) {
    std::string clip = "puz" + std::to_string(n);
    return zoom(n) + "click **." + clip + "\nwait 200\nclick **." + clip + ".k1\nwait 400\n" + take(clip + "." + bug) +
           kBack;
}

// The first room, the door open, and the second room's bugs and ant.
inline std::string firstRooms() {
    std::string s;
    s += tapOpen(2, {"obj2"}) + tapOpen(3, {"obj3"}) + tapOpen(4, {"oc"}) + tapOpen(5, {"obj5"}) +
         tapOpen(6, {"obj6"});
    s += "click **.door\nwait 400\n";
    s += "click **.main2\nexpect label **.gameMc main2\n";
    s += zoom(1) + take("obj1") + kBack;
    s += tapOpen(8, {"obj8"}) + tapOpen(9, {"obj9"}) + tapOpen(10, {"obj10"}) + tapOpen(11, {"obj11"});
    s += zoom(12) + "click **.puz12\nwait 400\n" + take("puz12.obj12") + "click **.grass\nwait 400\n" +
         take("grass.obj46") + kBack;
    s += tapOpen(15, {"obj16"}) + tapOpen(16, {"oc"}) + tapOpen(17, {"obj18"});
    s += zoom(43) + kBack;
    return s;
}

// The third room: the knob's code, the pot, the pad's order, two ants.
inline std::string thirdRoom() {
    std::string s = "click **.main1\nclick **.door.main3\nexpect label **.gameMc main3\n";
    s += zoom(19) + "click **.puz19.k1\nwait 400\n" + kBack;
    s += twoStage(20, "obj21");
    s += tapOpen(21, {"obj22", "obj47"}) + tapOpen(22, {"obj23"}) + tapOpen(23, {"obj24"});
    s += zoom(24) + kBack;
    s += zoom(34) + take("obj32") + kBack + zoom(44) + take("ant1") + kBack;
    return s;
}

// The tray, the pad, the pot in the pool, the bird's key, the door to the cups.
inline std::string toTheCups() {
    std::string s = "click **.main1\nexpect label **.gameMc main1\n";
    s += zoom(7) + use(2, "puz7") + use(3, "puz7") + use(2, "puz7") + "wait 800\n" + take("puz7.oc") + kBack;
    s += "click **.main2\n" + zoom(14) + "click **.puz14.zoom13\nexpect label **.gameMc zoom13\n";
    for (int b : levels::escape5::kPadOrder) s += "click **.puz13.N" + std::to_string(b) + "\n";
    s += "expect label **.gameMc zoom14\nclick **.puz14\nwait 400\n" + take("puz14.obj14") + take("puz14.obj15") + kBack;
    s += use(12, "pool.k1") + take("pool.obj48");
    s += "click **.main1\n" + use(13, "bird") + take("bird.obj49");
    s += "click **.door.main3\n" + use(11, "door2") + "click **.door2.main4\nexpect label **.gameMc main4\n";
    return s;
}

// The cup room and the collector's room: two locks, two knobs, the handle, the coin.
inline std::string cupsAndCollector() {
    std::string s;
    s += zoom(27) + kBack + zoom(31) + kBack;
    s += zoom(29) + dials("puz29", {8, 1, 3, 5}) + "wait 400\nexpect label **.gameMc zoom33\n" + take("cup1.obj27") +
         take("cup1.obj28") + take("cup1.obj29") + kBack;
    s += twoStage(35, "obj33") + twoStage(36, "obj34");
    s += "click **.main5\nexpect label **.gameMc main5\n";
    s += zoom(37) + dials("puz37", {5, 2, 4, 3}) + "wait 400\n" + take("puz37.obj35") + take("puz37.obj36") +
         take("puz37.obj37") + kBack;
    s += tapOpen(38, {"oc"}) + tapOpen(39, {"obj39"}) + tapOpen(40, {"obj40"}) + tapOpen(41, {"obj41"});
    s += zoom(42) + take("obj43") + "click **.puz42\nwait 400\n" + take("puz42.obj42") + "click **.stone\nwait 400\n" +
         take("stone.oc") + kBack;
    s += "click **.main4\n" + zoom(28) + use(16, "puz28") + take("puz28.obj26") + take("puz28.obj30") + kBack;
    return s;
}

// The feeding, the cutter, the fish food in the water, the last two locks.
inline std::string feedingAndLocks() {
    std::string s = "click **.main3\nexpect label **.gameMc main3\n";
    for (int apple : {5, 6, 7, 8}) s += use(apple, "man2");
    s += use(10, "man2") + use(17, "man2") + use(9, "man2") + "wait 600\n" + take("man2.oc");
    s += zoom(18) + use(19, "puz18") + take("puz18.obj19") + take("puz18.obj20") + kBack;
    s += "click **.[strName=i15]\nexpect label **.gameMc iner1\n" + use(14, "food") + take("food.obj44") +
         "click **.closeBtn\nexpect label **.gameMc main3\n";
    s += "click **.main1\nclick **.main2\n" + use(18, "water");
    s += "click **.main1\nclick **.door.main3\n";
    s += zoom(26) + "click **.puz26.zoom25\nexpect label **.gameMc zoom25\n" + dials("puz25", {2, 1, 3, 2}) +
         "wait 400\nexpect label **.gameMc zoom26\nclick **.puz26\nwait 400\n" + take("puz26.obj25") + kBack;
    s += "click **.door2.main4\n" + zoom(30) + dials("puz30", {4, 7, 9, 2}) +
         "wait 400\nexpect label **.gameMc zoom33\n" + take("cup2.obj31") + kBack;
    return s;
}

// All 32 bugs to the collector, his key, the way out.
inline std::string escape() {
    std::string s = "click **.main5\n" + use(1, "man1") + take("man1.oc");
    return s + "click **.main4\n" + zoom(32);
}
inline std::string out() { return use(20, "puz32"); }

}  // namespace l5test::walkthrough
