#include "tests/escape6/support.h"

#include "art/lib/movies.h"
#include "levels/escape6/tables.h"
#include "levels/registry.h"
#include "platform/runtime/text_field.h"
#include "tests/support/level_file.h"
#include "tests/support/level_lines.h"
#include "tests/support/level_movie_once.h"

namespace l6test {

std::shared_ptr<levels::Escape6> Selection::newLevel() {
    return std::dynamic_pointer_cast<levels::Escape6>(rt::ClassRegistry::instance().create("Escape6"));
}

namespace lines {

std::string dials(const std::string& lock, const std::vector<int>& answer) {
    return testsupport::lines::dials("**." + lock, "n", answer);
}

std::string taps(const std::string& clip, const std::vector<int>& cells, const std::string& prefix, int waitMs) {
    std::string s;
    for (int k : cells) {
        s += "click **." + clip + "." + prefix + std::to_string(k) + "\n";
        if (waitMs) s += "wait " + std::to_string(waitMs) + "\n";
    }
    return s;
}

std::string slides(const std::string& board, const std::vector<int>& cells) {
    return taps(board, cells, "i", levels::escape6::kTileMoveMs + 100);
}

std::string examine(int paper, const std::string& inner) {
    return "click **.[strName=i" + std::to_string(paper) + "]\nexpect label **.gameMc " + inner + "\nclick **.closeBtn\n";
}

}  // namespace lines

Level6Test::Level6Test() : HostedLevelTest("Level6Test", "level6-test", 6) {
    levels::registerLevelClasses();
    levelMovie = testsupport::builtLevelMovie(6);
    startSession();
}

::testing::AssertionResult Level6Test::startAt(const std::string& label, const std::vector<int>& pictures,
                                               const std::vector<std::string>& flags,
                                               const std::function<void(amf3::Object&)>& edit) {
    auto game = testsupport::savedGame(label, pictures, flags);
    if (edit) edit(*game);
    return continueFrom(game, label);
}

std::string slotText(engine::EscapeEngine& level, int n) {
    auto* s = level.slot(n);
    auto* t = s ? s->text("disp.obtxt") : nullptr;
    return t ? t->text() : std::string("(none)");
}

std::string Level6Test::slotText(int n) { return l6test::slotText(level(), n); }

}  // namespace l6test
