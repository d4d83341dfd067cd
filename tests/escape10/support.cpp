/*
 * Builds the driver text for single player steps in level 10, mostly by filling in this level's
 * clip names, so that tests can join the strings into one script.
 */
#include "tests/escape10/support.h"

#include "levels/escape10/tables.h"

namespace l10test {

namespace lines {

std::string room(int n) { return testsupport::lines::inLevel::room(n); }
std::string hall() { return "click **.downbtn\nexpect label **.gameMc main1\n"; }
std::string tap(const std::string& clip, int waitMs) {
    return "click **." + clip + "\nwait " + std::to_string(waitMs) + "\n";
}
std::string dials(const std::string& lock, const std::vector<int>& answer) {
    return testsupport::lines::inLevel::dials(lock, std::string(levels::escape10::kDialPrefix), answer);
}
std::string presses(const std::vector<int>& buttons) { return testsupport::lines::inLevel::presses("puz10", "N", buttons); }
std::string close() { return "click **.closeBtn\n"; }
// weigh(5, true) gives "drag **.puz20.w5 **.puz20.s1"; false aims at s2 instead.
std::string weigh(int weight, bool left) {
    return "drag **.puz20.w" + std::to_string(weight) + " **.puz20." + (left ? "s1" : "s2") + "\n";
}

}  // namespace lines

}  // namespace l10test
