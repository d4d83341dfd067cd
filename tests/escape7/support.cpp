#include "tests/escape7/support.h"

#include "levels/registry.h"
#include "tests/support/level_file.h"
#include "tests/support/level_movie_once.h"

namespace l7test {

std::shared_ptr<levels::Escape7> Selection::newLevel() {
    return std::dynamic_pointer_cast<levels::Escape7>(rt::ClassRegistry::instance().create("Escape7"));
}

namespace lines {

std::string dials(const std::string& lock, const std::vector<int>& answer, const std::string& prefix) {
    return testsupport::lines::dials("**." + lock, prefix, answer);
}

std::string presses(const std::vector<int>& buttons) { return testsupport::lines::presses("**.puz12", "N", buttons); }

}  // namespace lines

Level7Test::Level7Test() : HostedLevelTest("Level7Test", "level7-test", 7) {
    levels::registerLevelClasses();
    levelMovie = testsupport::builtLevelMovie(7);
    startSession();
}

}  // namespace l7test
