/*
 * Builds Level 7's dial and button lines by calling the shared in-level builders, which take the
 * prefix before the answer.
 */
#include "tests/escape7/support.h"

#include "tests/support/level_file.h"

namespace l7test {

namespace lines {

std::string dials(const std::string& lock, const std::vector<int>& answer, const std::string& prefix) {
    return testsupport::lines::inLevel::dials(lock, prefix, answer);
}

std::string presses(const std::vector<int>& buttons) { return testsupport::lines::inLevel::presses("puz12", "N", buttons); }

}  // namespace lines

}  // namespace l7test
