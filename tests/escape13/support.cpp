/*
 * Builds script text for the headless driver, which tests join into longer runs.
 */
#include "tests/escape13/support.h"


namespace l13test {

namespace lines {

std::string dials(const std::string& lock, const std::vector<int>& answer) {
    return testsupport::lines::inLevel::dials(lock, "n", answer);
}
// With zoom 12, the clip taken is "zm12_mc".
std::string loose(int zoom) { return enter(zoom) + take("zm" + std::to_string(zoom) + "_mc") + back(); }

}  // namespace lines

}  // namespace l13test
