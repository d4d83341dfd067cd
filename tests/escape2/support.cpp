#include "tests/escape2/support.h"

#include "art/lib/movies.h"
#include "levels/registry.h"
#include "tests/support/level_file.h"

namespace l2test {

namespace {

// The movie is built once per test run; every session shows a new instance of it.
const rt::MoviePtr& level2Movie() {
    static rt::MoviePtr movie = art::buildEscape2Movie();
    return movie;
}

}  // namespace

std::shared_ptr<levels::Escape2> Selection::newLevel() {
    return std::dynamic_pointer_cast<levels::Escape2>(rt::ClassRegistry::instance().create("Escape2"));
}

// ---- lines -----------------------------------------------------------------------------------

namespace lines {

std::string dials(const std::string& lock, const std::vector<int>& answer, const std::string& prefix) {
    std::string s;
    for (std::size_t k = 0; k < answer.size(); ++k)
        for (int t = 1; t < answer[k]; ++t) s += "click **." + lock + "." + prefix + std::to_string(k + 1) + "\n";
    return s;
}

std::string take(const std::string& path) { return "click **." + path + "\nwait 2000\n"; }

std::string use(int object, const std::string& target) {
    return "drag **.[strName=i" + std::to_string(object) + "] **." + target + "\nwait 400\n";
}

std::string presses(const std::string& puzzle, const std::vector<int>& buttons, const std::string& prefix) {
    std::string s;
    for (int b : buttons) s += "click **." + puzzle + "." + prefix + std::to_string(b) + "\n";
    return s;
}

}  // namespace lines

// ---- the fixture -----------------------------------------------------------------------------

Level2Test::Level2Test() : HostedLevelTest("Level2Test", "level2-test", 2) {
    levels::registerLevelClasses();
    levelMovie = level2Movie();
    startSession();
}

::testing::AssertionResult Level2Test::continueGame() { return play("wait 400\nclick **.btnContinue"); }

::testing::AssertionResult Level2Test::startAt(const std::string& label, const std::vector<int>& pictures,
                                               const std::vector<std::string>& flags) {
    writeLevelFile(savedGame(label, pictures, flags));
    restart();
    return play("wait 400\nclick **.btnContinue\nexpect label **.gameMc " + label);
}

amf3::ObjectPtr Level2Test::savedGame(const std::string& label, const std::vector<int>& pictures,
                                      const std::vector<std::string>& flags) {
    return testsupport::savedGame(label, pictures, flags);
}

}  // namespace l2test
