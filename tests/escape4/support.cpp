#include "tests/escape4/support.h"

#include "levels/level_movie.h"
#include "levels/registry.h"
#include "tests/support/level_file.h"
#include "tests/support/level_lines.h"
#include "tests/support/level_movie_once.h"

namespace l4test {

std::shared_ptr<levels::Escape4> Selection::newLevel() {
    return std::dynamic_pointer_cast<levels::Escape4>(rt::ClassRegistry::instance().create("Escape4"));
}

namespace lines {

std::string dials(const std::string& lock, const std::vector<int>& answer) {
    return testsupport::lines::dials("**." + lock, "n", answer);
}

std::string visit(int zoom) { return "click **.zoom" + std::to_string(zoom) + "\nclick **.downbtn\n"; }

}  // namespace lines

Level4Test::Level4Test() : HostedLevelTest("Level4Test", "level4-test", 4) {
    levels::registerLevelClasses();
    levelMovie = testsupport::builtLevelMovie(4);
    startSession();
}

}  // namespace l4test
