#include "tests/escape11/support.h"

#include "levels/escape11/tables.h"
#include "levels/registry.h"
#include "tests/support/level_movie_once.h"

namespace l11test {

using namespace levels::escape11;

std::shared_ptr<levels::Escape11> Selection::newLevel() {
    return std::dynamic_pointer_cast<levels::Escape11>(rt::ClassRegistry::instance().create("Escape11"));
}

namespace lines {

std::string dials(const std::string& lock, const std::vector<int>& answer) {
    return testsupport::lines::dials("**." + lock, "n", answer);
}
std::string go(int room) {
    return "click **.main" + std::to_string(room) + "\nexpect label **.gameMc main" + std::to_string(room) + "\n";
}
std::string pairs(const std::string& board, const std::vector<int>& pairNumbers) {
    std::string s;
    for (int k : pairNumbers)
        s += "click **." + board + ".N" + std::to_string(k) + "\nclick **." + board + ".S" + std::to_string(k) +
             "\nwait 1100\n";
    return s;
}
std::string swaps(const std::string& board, const std::vector<std::pair<int, int>>& exchanges) {
    std::string s;
    for (auto [a, b] : exchanges)
        s += "click **." + board + ".n" + std::to_string(a) + "\nclick **." + board + ".n" + std::to_string(b) +
             "\nwait 1200\n";
    return s;
}

}  // namespace lines

std::vector<std::pair<int, int>> rowSwapExchanges() {
    std::vector<int> v(kTileStart.begin(), kTileStart.end());
    std::vector<std::pair<int, int>> out;
    for (int row = 0; row < kTiles / 3; ++row)
        for (int place = 0; place < 3; ++place) {
            int want = kTileTarget[static_cast<std::size_t>(row * 3 + place)];
            int at = place;
            while (v[static_cast<std::size_t>(row * 3 + at)] != want) ++at;
            for (; at > place; --at) {
                std::swap(v[static_cast<std::size_t>(row * 3 + at)], v[static_cast<std::size_t>(row * 3 + at - 1)]);
                out.push_back({row * 3 + at, row * 3 + at + 1});
            }
        }
    return out;
}

Level11Test::Level11Test() : HostedLevelTest("Level11Test", "level11-test", 11) {
    levels::registerLevelClasses();
    levelMovie = testsupport::builtLevelMovie(11);
    startSession();
}

}  // namespace l11test
