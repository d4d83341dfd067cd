#include "tests/escape4/support.h"

#include "levels/level_movie.h"
#include "levels/registry.h"
#include "tests/support/level_file.h"

namespace l4test {

namespace {

// The movie is built once per test run; every session shows a new instance of it.
const rt::MoviePtr& level4Movie() {
    static rt::MoviePtr movie = art::levelMovie<4>();
    return movie;
}

}  // namespace

std::shared_ptr<levels::Escape4> Selection::newLevel() {
    return std::dynamic_pointer_cast<levels::Escape4>(rt::ClassRegistry::instance().create("Escape4"));
}

namespace lines {

std::string dials(const std::string& lock, const std::vector<int>& answer) {
    std::string s;
    for (std::size_t k = 0; k < answer.size(); ++k)
        for (int t = 1; t < answer[k]; ++t) s += "click **." + lock + ".n" + std::to_string(k + 1) + "\n";
    return s;
}

std::string take(const std::string& path) { return "click **." + path + "\nwait 2000\n"; }

std::string use(int object, const std::string& target) {
    return "drag **.[strName=i" + std::to_string(object) + "] **." + target + "\nwait 400\n";
}

std::string examine(int object, const std::string& inner) {
    return "click **.[strName=i" + std::to_string(object) + "]\nexpect label **.gameMc " + inner + "\n";
}

std::string visit(int zoom) { return "click **.zoom" + std::to_string(zoom) + "\nclick **.downbtn\n"; }

}  // namespace lines

Level4Test::Level4Test() : HostedLevelTest("Level4Test", "level4-test", 4) {
    levels::registerLevelClasses();
    levelMovie = level4Movie();
    startSession();
}

::testing::AssertionResult Level4Test::continueGame() { return play("wait 400\nclick **.btnContinue"); }

::testing::AssertionResult Level4Test::startAt(const std::string& label, const std::vector<int>& pictures,
                                               const std::vector<std::string>& flags) {
    writeLevelFile(testsupport::savedGame(label, pictures, flags));
    restart();
    return play("wait 400\nclick **.btnContinue\nexpect label **.gameMc " + label);
}

}  // namespace l4test
