#include "tests/escape12/support.h"

#include "levels/escape12/tables.h"
#include "levels/registry.h"
#include "tests/escape12/solver.h"
#include "tests/support/level_movie_once.h"

namespace l12test {

std::shared_ptr<levels::Escape12> Selection::newLevel() {
    return std::dynamic_pointer_cast<levels::Escape12>(rt::ClassRegistry::instance().create("Escape12"));
}

namespace lines {

std::string dials(const std::string& lock, const std::vector<int>& answer) {
    return testsupport::lines::dials("**." + lock, "n", answer);
}
std::string presses(const std::string& clip, const std::vector<int>& buttons, int waitMs) {
    std::string s;
    for (int b : buttons) {
        s += "click **." + clip + ".n" + std::to_string(b) + "\n";
        if (waitMs) s += "wait " + std::to_string(waitMs) + "\n";
    }
    return s;
}
std::string taps(const std::string& board, const std::string& prefix, const std::vector<int>& cells) {
    std::string s;
    for (int c : cells) s += "click **." + board + "." + prefix + std::to_string(c) + "\n";
    return s;
}
std::string close(const std::string& to) { return "click **.closeBtn\nexpect label **.gameMc " + to + "\n"; }

std::string slideMoves() {
    using namespace levels::escape12;
    std::string s;
    for (auto [piece, cell] : slideSolution(dealt(kSlideDeal)))
        s += "click **.m1zm10.b" + std::to_string(piece) + "\nclick **.m1zm10.b" + std::to_string(cell) + "\nwait " +
             std::to_string(2 * kSlideStepMs + kSlideSettleMs + 200) + "\n";
    return s;
}

std::string swapMoves() {
    using namespace levels::escape12;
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

Level12Test::Level12Test() : HostedLevelTest("Level12Test", "level12-test", 12) {
    levels::registerLevelClasses();
    levelMovie = testsupport::builtLevelMovie(12);
    startSession();
}

}  // namespace l12test
