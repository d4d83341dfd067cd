#include "tests/escape3/support.h"

#include <stdexcept>

#include "levels/level_movie.h"
#include "levels/registry.h"
#include "tests/support/level_file.h"
#include "tests/support/level_lines.h"
#include "tests/support/level_movie_once.h"

namespace l3test {

std::shared_ptr<levels::Escape3> Selection::newLevel() {
    return std::dynamic_pointer_cast<levels::Escape3>(rt::ClassRegistry::instance().create("Escape3"));
}

namespace lines {

std::string dials(const std::string& lock, const std::vector<int>& answer) {
    return testsupport::lines::dials("**." + lock, "n", answer);
}

std::string openLock(const std::string& lock) {
    for (auto& l : levels::escape3::kLocks)
        if (l.clip == lock) return dials(lock, l.answer) + "wait 400\n";
    throw std::logic_error("no lock " + lock);
}

std::string visit(int zoom, const std::string& steps) {
    std::string z = "zoom" + std::to_string(zoom);
    return "click **.gameMc." + z + "\nexpect label **.gameMc " + z + "\n" + steps + "click **.downbtn\n";
}

std::string examine(int object, const std::string& steps) {
    return "click **.[strName=i" + std::to_string(object) + "]\n" + steps + "click **.closeBtn\n";
}

}  // namespace lines

Level3Test::Level3Test() : HostedLevelTest("Level3Test", "level3-test", 3) {
    levels::registerLevelClasses();
    levelMovie = testsupport::builtLevelMovie(3);
    startSession();
}

}  // namespace l3test
