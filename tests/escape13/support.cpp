#include "tests/escape13/support.h"

#include "levels/registry.h"
#include "tests/support/level_movie_once.h"

namespace l13test {

std::shared_ptr<levels::Escape13> Selection::newLevel() {
    return std::dynamic_pointer_cast<levels::Escape13>(rt::ClassRegistry::instance().create("Escape13"));
}

namespace lines {

std::string dials(const std::string& lock, const std::vector<int>& answer) {
    return testsupport::lines::dials("**." + lock, "n", answer);
}
std::string loose(int zoom) { return enter(zoom) + take("zm" + std::to_string(zoom) + "_mc") + back(); }

}  // namespace lines

Level13Test::Level13Test() : HostedLevelTest("Level13Test", "level13-test", levels::escape13::kLevel) {
    levels::registerLevelClasses();
    levelMovie = testsupport::builtLevelMovie(levels::escape13::kLevel);
    startSession();
}

}  // namespace l13test
