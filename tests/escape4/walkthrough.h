// The way through Level 4, room by room, as driver lines: what a player taps and drags.
#pragma once

#include <string>

#include "levels/escape4/tables.h"
#include "tests/escape4/board_search.h"
#include "tests/escape4/support.h"

namespace l4test::walkthrough {

using namespace lines;
using namespace levels::escape4;

// The ball board by the shortest way the search finds (rules_test replays it).
inline std::string board() {
    // A step comes in two kinds, told apart by its from field. The script is built as one string,
    // in the order of kWayOut, since each move starts from the position the one before has left.
    std::string s;
    for (const auto& step : kWayOut) {
        // Zero in from marks a bar step. Otherwise two clicks move a ball: from 3 and to 5 give
        // "click **.zm10_mc.i3", then "click **.zm10_mc.i5", then the wait that lets the move end
        // before the next click.
        if (step.from) {
            s += "click **.zm10_mc.i" + std::to_string(step.from) + "\nclick **.zm10_mc.i" + std::to_string(step.to) +
                 "\nwait 1200\n";
        } else {
            // A bar is clicked at one of its ends, a named child of the bar clip. The end value
            // serves as the index into kBarEndNames, so the two must keep the same order.
            s += "click **.zm10_mc.bar" + std::to_string(step.bar) + "." +
                 std::string(kBarEndNames[static_cast<std::size_t>(step.end)]) + "\n";
        }
    }
    return s;
}

inline std::string circuit() {
    std::string s;
    // Four clicks for a pair: a wire, its socket, the other wire, its socket. There is no wait in
    // between; room3 waits once, after the last pair.
    for (const auto& pair : kBulbPairs)
        s += "click **.zm17_mc.r" + std::to_string(pair.wireA) + "\nclick **.zm17_mc.h" + std::to_string(pair.socketA) +
             "\nclick **.zm17_mc.r" + std::to_string(pair.wireB) + "\nclick **.zm17_mc.h" +
             std::to_string(pair.socketB) + "\n";
    return s;
}

inline std::string back() { return "click **.downbtn\n"; }

// The wheels, the egg and the key to room 2.
inline std::string room1() {
    // Close-ups are left through back() before the next zoom is clicked, because the zoom children
    // belong to the room's view. Picture views opened by examine() are left through closeBtn
    // instead.
    std::string s;
    s += "click **.zoom1\nclick **.zm1_mc\nwait 400\n" + back();
    s += visit(3);
    s += "click **.zoom2\n" + dials("zm2_mc", kLockZm2.answer) + "wait 400\n" + take("zm2_mc.oc") + back();
    s += "click **.zoom4\n" + dials("zm4_mc", kLockZm4.answer) + "wait 400\n" + take("zm4_mc.oc") + back();
    s += examine(pictures::egg, "iner1") + "click **.in1_mc\nwait 400\n" + take("in1_mc.oc") + "click **.closeBtn\n";
    s += "click **.zoom29\n" + take("mn1_mc") + back();
    s += "click **.zoom5\n" + use(pictures::wheel1, "zm5_mc") + use(pictures::wheel2, "zm5_mc") +
         use(pictures::wheel3, "zm5_mc") + "wait 800\n" + take("zm5_mc.oc") + back();
    // There is no back() here: the way main2 lies inside the opened clip, and clicking it leaves
    // the script in room 2, where room2() has to start.
    s += "click **.zoom6\n" + use(pictures::key1, "zm6_mc") + "wait 400\nclick **.zm6_mc.main2\n";
    return s;
}

// The knife twice, the papers, the box and the sponge, the knob, the board and the key to room 3.
inline std::string room2() {
    std::string s;
    s += "click **.zoom7\nclick **.zm7_mc\nwait 400\n" + take("zm7_mc.oc") + back();
    s += "click **.zoom28\n" + use(pictures::knife, "zm28_mc") + "wait 400\n" + take("zm28_mc.oc") + back();
    s += examine(pictures::paper6, "iner2") + "click **.closeBtn\n";
    s += "click **.zoom8\n" + dials("zm8_mc", kLockZm8.answer) + "wait 400\n" + take("zm8_mc.oc") + back();
    s += examine(pictures::box, "iner4") + "click **.in4_mc\nwait 400\n" + take("in4_mc.oc") + "click **.closeBtn\n";
    // This is the knife's second use, after zm28_mc. The walk test expects it to be gone from the
    // bar afterwards, so no later step may count on it.
    s += examine(pictures::sponge, "iner5") + use(pictures::knife, "in5_mc") + "wait 400\n" + take("in5_mc.oc") +
         "click **.closeBtn\n";
    // The board is a close-up within a close-up: the knob opens zm9_mc, whose child zoom10 leads
    // on. A single back() afterwards is enough to reach zoom14.
    s += "click **.zoom9\n" + use(pictures::knob, "zm9_mc") + "wait 400\nclick **.zm9_mc.zoom10\n" + board() +
         "wait 800\n" + take("zm10_mc.oc") + back();
    s += "click **.zoom14\n" + take("zm14_mc") + back();
    s += "click **.zoom23\n" + take("zm23_mc") + back();
    s += visit(21);
    s += "click **.zoom11\n" + use(pictures::key2, "zm11_mc") + "wait 400\nclick **.zm11_mc.main3\n";
    return s;
}

// The scroll and the lever, the circuit, the toys and the key to room 4.
inline std::string room3() {
    std::string s;
    s += visit(12);
    // The safe of zoom13 is reached from room 2, so the script walks back there and returns by
    // zm11_mc.main3. The door stays open, and key2 is not needed again.
    s += "click **.main2\nclick **.zoom13\n" + dials("zm13_mc", kLockZm13.answer) + "wait 400\n" +
         take("zm13_mc.oc") + back();
    s += examine(pictures::scroll, "iner6") + "click **.in6_mc\nwait 400\nclick **.closeBtn\n";
    s += "click **.zm11_mc.main3\nclick **.zoom15\n" + use(pictures::lever, "zm15_mc") + "wait 400\n";
    // The lever clip needs three taps once the lever is in, and each gets its own wait so that the
    // next tap meets a clip at rest.
    for (int turn = 0; turn < 3; ++turn) s += "click **.zm15_mc\nwait 600\n";
    s += take("zm15_mc.oc") + back();
    s += examine(pictures::paper11, "iner7") + "click **.closeBtn\n";
    s += "click **.main2\nclick **.zoom16\n" + dials("zm16_mc", kLockZm16.answer) + "wait 400\n" +
         take("zm16_mc.oc") + back() + "click **.zm11_mc.main3\n";
    s += "click **.zoom17\nclick **.zm17_mc\nwait 200\n" + circuit() + "wait 600\n" + take("zm17_mc.oc") + back();
    s += "click **.zoom18\n" + use(pictures::toy1, "zm18_mc") + use(pictures::toy2, "zm18_mc") + "wait 800\n" +
         take("zm18_mc.oc") + back();
    s += "click **.zoom19\n" + use(pictures::key3, "zm19_mc") + "wait 400\nclick **.zm19_mc.main4\n";
    return s;
}

// The two halves of the star safe's code, the pieces, the pin, the key safe and the way out.
inline std::string room4() {
    std::string s;
    s += "click **.zoom20\n" + take("zm20_mc") + back();
    s += examine(pictures::paper15, "iner8") + "click **.closeBtn\n";
    s += "click **.zoom22\n" + dials("zm22_mc", kLockZm22.answer) + "wait 400\n" + take("zm22_mc.oc") + back();
    s += "click **.zoom24\n" + use(pictures::symbol1, "zm24_mc") + use(pictures::symbol2, "zm24_mc") + "wait 800\n" +
         take("zm24_mc.oc") + back();
    // The pin is used in room 3, so this line leaves room 4 and comes back through the open
    // zm19_mc, ready for zoom26.
    s += "click **.main3\nclick **.zoom25\n" + use(pictures::pin, "zm25_mc") + "wait 400\n" + take("zm25_mc.oc") +
         back() + "click **.zm19_mc.main4\n";
    s += examine(pictures::paper19, "iner9") + "click **.closeBtn\n";
    s += "click **.zoom26\n" + dials("zm26_mc", kLockZm26.answer) + "wait 400\n" + take("zm26_mc.oc") + back();
    return s;
}

// Kept apart from room4() so that the walk test can check the bar and read the clock just before
// the door opens. It needs exitKey in the bar and ends without back(), as the level is over.
inline std::string wayOut() { return "click **.zoom27\n" + use(pictures::exitKey, "zm27_mc") + "wait 800\n"; }

}  // namespace l4test::walkthrough
