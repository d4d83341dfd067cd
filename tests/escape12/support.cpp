/*
 * Builds driver script text for Level 12's tests. Dial, press and tap lines are handed on to the
 * shared in-level helpers, while the three board scripts come from a breadth-first search starting
 * at the dealt board. Those scripts therefore fit only a board still in its deal.
 */
#include "tests/escape12/support.h"

#include "levels/escape12/tables.h"
#include "tests/escape12/solver.h"

namespace l12test {

namespace lines {

std::string dials(const std::string& lock, const std::vector<int>& answer) {
    return testsupport::lines::inLevel::dials(lock, "n", answer);
}
std::string presses(const std::string& clip, const std::vector<int>& buttons, int waitMs) {
    return testsupport::lines::inLevel::presses(clip, "n", buttons, waitMs);
}
std::string taps(const std::string& board, const std::string& prefix, const std::vector<int>& cells) {
    return testsupport::lines::inLevel::presses(board, prefix, cells);
}
std::string close(const std::string& to) { return "click **.closeBtn\nexpect label **.gameMc " + to + "\n"; }

std::string slideMoves() {
    using namespace levels::escape12;
    std::string s;
    // The clicks must keep the pair's order: the first chooses the piece, the second names its
    // empty cell. A move (3, 5) clicks b3, then b5.
    for (auto [piece, cell] : slideSolution(dealt(kSlideDeal)))
        s += "click **.m1zm10.b" + std::to_string(piece) + "\nclick **.m1zm10.b" + std::to_string(cell) + "\nwait " +
             std::to_string(2 * kSlideStepMs + kSlideSettleMs + 200) + "\n";
    return s;
}

std::string swapMoves() {
    using namespace levels::escape12;
    // The search gives an empty path both for a solved deal and for one with no solution, so
    // either yields an empty script.
    std::string s;
    for (auto [a, b] : swapsToGoal(dealt(kSwapDeal)))
        s += "click **.m2zm17.b" + std::to_string(a) + "\nclick **.m2zm17.b" + std::to_string(b) + "\nwait " +
             std::to_string(kSwapMoveMs + 150) + "\n";
    return s;
}

std::string ringMoves() {
    using namespace levels::escape12;
    std::string s;
    for (int t : ringSolution(dealt(kRingDeal)))
        s += "click **.m4zm33.c" + std::to_string(t) + "\nwait " + std::to_string(kRingMoveMs + 150) + "\n";
    return s;
}

}  // namespace lines

}  // namespace l12test
