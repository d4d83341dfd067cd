/*
 * Builds driver script lines for steps that recur in Level 6 and starts the test fixture from a
 * prepared save. The line builders only return text, so nothing happens until a test plays it, and
 * slides is taps with a wait long enough for a tile to land. startAt acts at once and continues
 * the game from the save it made.
 */
#include "tests/escape6/support.h"

#include "art/lib/movies.h"
#include "levels/escape6/tables.h"
#include "platform/runtime/text_field.h"
#include "tests/support/level_file.h"
#include "tests/support/level_lines.h"

namespace l6test {

namespace lines {

std::string dials(const std::string& lock, const std::vector<int>& answer) {
    return testsupport::lines::inLevel::dials(lock, "n", answer);
}

std::string taps(const std::string& clip, const std::vector<int>& cells, const std::string& prefix, int waitMs) {
    return testsupport::lines::inLevel::presses(clip, prefix, cells, waitMs);
}

std::string slides(const std::string& board, const std::vector<int>& cells) {
    return taps(board, cells, "i", levels::escape6::kTileMoveMs + 100);
}

std::string examine(int paper, const std::string& inner) {
    return "click **.[strName=i" + std::to_string(paper) + "]\nexpect label **.gameMc " + inner + "\nclick **.closeBtn\n";
}

}  // namespace lines

::testing::AssertionResult Level6Test::startAt(const std::string& label, const std::vector<int>& pictures,
                                               const std::vector<std::string>& flags,
                                               const std::function<void(amf3::Object&)>& edit) {
    auto game = testsupport::savedGame(label, pictures, flags);
    // An empty function must not be called, as that would throw. The edit comes before
    // continueFrom so that the continued game starts from the changed save.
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
