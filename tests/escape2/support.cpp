/*
 * Thin forwarders that give Level 2's tests short names for the shared helpers in testsupport;
 * nothing is worked out here, and the default prefixes stand in the header.
 */
#include "tests/escape2/support.h"

#include "art/lib/movies.h"
#include "tests/support/level_file.h"
#include "tests/support/level_lines.h"

namespace l2test {

// ---- lines -----------------------------------------------------------------------------------

namespace lines {

// The shared helper wants the prefix before the answer, so the last two arguments change places on
// the way.
std::string dials(const std::string& lock, const std::vector<int>& answer, const std::string& prefix) {
    return testsupport::lines::inLevel::dials(lock, prefix, answer);
}

std::string presses(const std::string& puzzle, const std::vector<int>& buttons, const std::string& prefix) {
    return testsupport::lines::inLevel::presses(puzzle, prefix, buttons);
}

}  // namespace lines

// ---- the fixture -----------------------------------------------------------------------------

amf3::ObjectPtr Level2Test::savedGame(const std::string& label, const std::vector<int>& pictures,
                                      const std::vector<std::string>& flags) {
    return testsupport::savedGame(label, pictures, flags);
}

}  // namespace l2test
