#include "tests/escape5/support.h"

#include "art/lib/movies.h"
#include "levels/level_movie.h"
#include "levels/registry.h"
#include "platform/runtime/text_field.h"

namespace l5test {

namespace {

// The movie is built once per test run; every session shows a new instance of it.
const rt::MoviePtr& level5Movie() {
    static rt::MoviePtr movie = art::levelMovie<5>();
    return movie;
}

}  // namespace

std::shared_ptr<levels::Escape5> Selection::newLevel() {
    return std::dynamic_pointer_cast<levels::Escape5>(rt::ClassRegistry::instance().create("Escape5"));
}

namespace lines {

std::string dials(const std::string& lock, const std::vector<int>& answer) {
    std::string s;
    for (std::size_t k = 0; k < answer.size(); ++k)
        for (int t = 1; t < answer[k]; ++t) s += "click **." + lock + ".q" + std::to_string(k + 1) + "\n";
    return s;
}

std::string take(const std::string& path) { return "click **." + path + "\nwait 2000\n"; }

std::string use(int object, const std::string& target) {
    return "drag **.[strName=i" + std::to_string(object) + "] **." + target + "\nwait 400\n";
}

}  // namespace lines

Level5Test::Level5Test() : HostedLevelTest("Level5Test", "level5-test", 5) {
    levels::registerLevelClasses();
    levelMovie = level5Movie();
    startSession();
}

::testing::AssertionResult Level5Test::continueGame() { return play("wait 400\nclick **.btnContinue"); }

::testing::AssertionResult Level5Test::startAt(const std::string& label, const std::vector<int>& pictures,
                                               const std::vector<std::string>& flags,
                                               const std::vector<std::pair<std::string, amf3::Value>>& keys) {
    auto saved = testsupport::savedGame(label, pictures, flags);
    for (auto& [k, v] : keys) saved->set(k, v);
    writeLevelFile(saved);
    restart();
    return play("wait 400\nclick **.btnContinue\nexpect label **.gameMc " + label);
}

std::string Level5Test::countShown(int slot) {
    auto* s = level().slot(slot);
    auto* t = s ? s->text("disp.obtxt") : nullptr;
    return t ? t->text() : "<none>";
}

}  // namespace l5test
