#include "tests/escape10/support.h"

#include "levels/escape10/tables.h"
#include "levels/registry.h"
#include "tests/support/level_movie_once.h"

namespace l10test {

std::shared_ptr<levels::Escape10> Selection::newLevel() {
    return std::dynamic_pointer_cast<levels::Escape10>(rt::ClassRegistry::instance().create("Escape10"));
}

namespace lines {

std::string room(int n) {
    return "click **.main" + std::to_string(n) + "\nexpect label **.gameMc main" + std::to_string(n) + "\n";
}
std::string hall() { return "click **.downbtn\nexpect label **.gameMc main1\n"; }
std::string tap(const std::string& clip, int waitMs) {
    return "click **." + clip + "\nwait " + std::to_string(waitMs) + "\n";
}
std::string dials(const std::string& lock, const std::vector<int>& answer) {
    return testsupport::lines::dials("**." + lock, std::string(levels::escape10::kDialPrefix), answer);
}
std::string presses(const std::vector<int>& buttons) { return testsupport::lines::presses("**.puz10", "N", buttons); }
std::string close() { return "click **.closeBtn\n"; }
std::string weigh(int weight, bool left) {
    return "drag **.puz20.w" + std::to_string(weight) + " **.puz20." + (left ? "s1" : "s2") + "\n";
}

}  // namespace lines

Level10Test::Level10Test() : HostedLevelTest("Level10Test", "level10-test", 10) {
    levels::registerLevelClasses();
    levelMovie = testsupport::builtLevelMovie(10);
    startSession();
}

}  // namespace l10test
