/*
 * Builds driver script text and plays nothing itself: a test joins the returned strings and runs
 * them later. Steps passed to the close-up and examine helpers must end in their own newline,
 * because the closing click is appended directly after them.
 */
#include "tests/escape3/support.h"

#include <stdexcept>

#include "levels/level_movie.h"
#include "tests/support/level_file.h"
#include "tests/support/level_lines.h"

namespace l3test {

namespace lines {

std::string dials(const std::string& lock, const std::vector<int>& answer) {
    return testsupport::lines::inLevel::dials(lock, "n", answer);
}

std::string openLock(const std::string& lock) {
    for (auto& l : levels::escape3::kLocks)
        if (l.clip == lock) return dials(lock, l.answer) + "wait 400\n";
    // A clip name missing from kLocks stops the test here instead of yielding a script without
    // dial taps.
    throw std::logic_error("no lock " + lock);
}

std::string visit(int zoom, const std::string& steps) {
    std::string z = "zoom" + std::to_string(zoom);
    return "click **.gameMc." + z + "\nexpect label **.gameMc " + z + "\n" + steps + "click **.downbtn\n";
}

std::string examine(int object, const std::string& steps) {
    return "click **.[strName=i" + std::to_string(object) + "]\n" + steps + "click **.closeBtn\n";
}

}  // namespace lines

}  // namespace l3test
