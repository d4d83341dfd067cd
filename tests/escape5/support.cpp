/*
 * Starts Level 5 tests at a chosen point and reads counts off the bar. The starter builds a save,
 * adds the caller's extra keys, and only then continues from it, so the keys are already there
 * when play begins. The dial helper supplies this level's "q" dial prefix.
 */
#include "tests/escape5/support.h"

#include "art/lib/movies.h"
#include "levels/level_movie.h"
#include "platform/runtime/text_field.h"
#include "tests/support/level_lines.h"

namespace l5test {

namespace lines {

std::string dials(const std::string& lock, const std::vector<int>& answer) {
    return testsupport::lines::inLevel::dials(lock, "q", answer);
}

}  // namespace lines

::testing::AssertionResult Level5Test::startAt(const std::string& label, const std::vector<int>& pictures,
                                               const std::vector<std::string>& flags,
                                               const std::vector<std::pair<std::string, amf3::Value>>& keys) {
    auto saved = testsupport::savedGame(label, pictures, flags);
    for (auto& [k, v] : keys) saved->set(k, v);
    return continueFrom(saved, label);
}

std::string countShown(engine::EscapeEngine& level, int slot) {
    auto* s = level.slot(slot);
    auto* t = s ? s->text("disp.obtxt") : nullptr;
    return t ? t->text() : "<none>";
}

std::string Level5Test::countShown(int slot) { return l5test::countShown(level(), slot); }

}  // namespace l5test
