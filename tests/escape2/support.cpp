#include "tests/escape2/support.h"

#include "art/lib/movies.h"
#include "levels/registry.h"
#include "tests/support/level_file.h"
#include "tests/support/level_lines.h"
#include "tests/support/level_movie_once.h"

namespace l2test {

std::shared_ptr<levels::Escape2> Selection::newLevel() {
    return std::dynamic_pointer_cast<levels::Escape2>(rt::ClassRegistry::instance().create("Escape2"));
}

// ---- lines -----------------------------------------------------------------------------------

namespace lines {

std::string dials(const std::string& lock, const std::vector<int>& answer, const std::string& prefix) {
    return testsupport::lines::dials("**." + lock, prefix, answer);
}

std::string take(const std::string& path) { return testsupport::lines::take("**." + path); }

std::string use(int object, const std::string& target) { return testsupport::lines::use("**.", object, "**." + target); }

std::string presses(const std::string& puzzle, const std::vector<int>& buttons, const std::string& prefix) {
    return testsupport::lines::presses("**." + puzzle, prefix, buttons);
}

}  // namespace lines

// ---- the fixture -----------------------------------------------------------------------------

Level2Test::Level2Test() : HostedLevelTest("Level2Test", "level2-test", 2) {
    levels::registerLevelClasses();
    levelMovie = testsupport::builtLevelMovie(2);
    startSession();
}

amf3::ObjectPtr Level2Test::savedGame(const std::string& label, const std::vector<int>& pictures,
                                      const std::vector<std::string>& flags) {
    return testsupport::savedGame(label, pictures, flags);
}

}  // namespace l2test
