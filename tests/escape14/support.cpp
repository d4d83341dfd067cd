/*
 * Builds the driver script text for Level 14's repeated actions, each ending in the waits or
 * checks its step needs.
 */
#include "tests/escape14/support.h"


namespace l14test {

namespace lines {

using namespace levels::escape14;

std::string dials(const std::string& lock, const std::vector<int>& answer) {
    return testsupport::lines::inLevel::dials(lock, "n", answer);
}
std::string opened(int zoom, const std::string& clip) {
    return enter(zoom) + "click **." + clip + "\nwait 400\n" + take(clip + ".mc") + back();
}
std::string swap(int a, int b) {
    return "click **.m4zm17.n" + std::to_string(a) + "\nclick **.m4zm17.n" + std::to_string(b) + "\nwait 800\n";
}
std::string peg(int from, int to) {
    return "click **.puz10.i" + std::to_string(from) + "\nclick **.puz10.i" + std::to_string(to) + "\nwait 700\n";
}
std::string sequence() {
    std::string s;
    int at = 1;
    const int cycle = kSequenceDialFrames - 1;
    for (int frame : kSequence) {
        // The dial only turns forward and keeps its place between steps, so the distance wraps:
        // with a cycle of 21, going from 1 to 4 takes 3 clicks and from 13 to 2 takes 10.
        for (int t = (frame - at + cycle) % cycle; t > 0; --t) s += "click **.m10zm37.n1\n";
        at = frame;
        s += "click **.m10zm37.b1\n";
    }
    return s;
}

}  // namespace lines

}  // namespace l14test
