/*
 * Turns moves in the puzzles of the level into lines for the script driver, and works out from the
 * level's own tables which exchanges solve the row swap.
 */
#include "tests/escape11/support.h"

#include "levels/escape11/tables.h"

namespace l11test {

using namespace levels::escape11;

namespace lines {

std::string dials(const std::string& lock, const std::vector<int>& answer) {
    return testsupport::lines::inLevel::dials(lock, "n", answer);
}
std::string go(int room) { return testsupport::lines::inLevel::room(room); }
std::string pairs(const std::string& board, const std::vector<int>& pairNumbers) {
    // The wait after each pair lets its check run first, since a click made before that is
    // ignored.
    std::string s;
    for (int k : pairNumbers)
        s += "click **." + board + ".N" + std::to_string(k) + "\nclick **." + board + ".S" + std::to_string(k) +
             "\nwait 1100\n";
    return s;
}
std::string swaps(const std::string& board, const std::vector<std::pair<int, int>>& exchanges) {
    return testsupport::lines::inLevel::pairs(board, "n", exchanges, 1200);
}

}  // namespace lines

std::vector<std::pair<int, int>> rowSwapExchanges() {
    std::vector<int> v(kTileStart.begin(), kTileStart.end());
    std::vector<std::pair<int, int>> out;
    for (int row = 0; row < kTiles / 3; ++row)
        for (int place = 0; place < 3; ++place) {
            int want = kTileTarget[static_cast<std::size_t>(row * 3 + place)];
            // The search has no end check: each row's target must hold the same values as its
            // start.
            int at = place;
            while (v[static_cast<std::size_t>(row * 3 + at)] != want) ++at;
            for (; at > place; --at) {
                std::swap(v[static_cast<std::size_t>(row * 3 + at)], v[static_cast<std::size_t>(row * 3 + at - 1)]);
                // Places become tile numbers from 1: row 1 3 2 with target 3 2 1 gives {1, 2},
                // then {2, 3}.
                out.push_back({row * 3 + at, row * 3 + at + 1});
            }
        }
    return out;
}

}  // namespace l11test
