/*
 * Builds the driver text that sets a lock's dials, using "n" as their name prefix, or opens a
 * close-up and leaves it again.
 */
#include "tests/escape4/support.h"

#include "levels/level_movie.h"
#include "tests/support/level_file.h"
#include "tests/support/level_lines.h"

namespace l4test {

namespace lines {

std::string dials(const std::string& lock, const std::vector<int>& answer) {
    return testsupport::lines::inLevel::dials(lock, "n", answer);
}

std::string visit(int zoom) { return "click **.zoom" + std::to_string(zoom) + "\nclick **.downbtn\n"; }

}  // namespace lines

}  // namespace l4test
