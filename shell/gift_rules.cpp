#include "shell/gift_rules.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/net/server_time.h"

namespace shell {

namespace {
constexpr double kMaxSeconds = 9007199254740992.0;  // 2^53

struct Band {
    int last;  // the band is r up to this value
    int coins;
    int picture;
};
constexpr Band kBands[] = {{70, 100, 1}, {77, 110, 2}, {83, 120, 3}, {90, 130, 4},
                           {95, 140, 5}, {98, 145, 6}, {100, 150, 7}};
}  // namespace

std::int64_t wholeSeconds(double v) {
    if (!std::isfinite(v)) return 0;
    v = std::clamp(std::trunc(v), -kMaxSeconds, kMaxSeconds);
    return static_cast<std::int64_t>(v);
}

std::optional<std::int64_t> parseServerTime(const std::string& body) { return rt::readServerTime(body); }

std::int64_t deviceTimeMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

GiftDraw drawGift(double random) {
    double scaled = std::isfinite(random) ? std::ceil(random * 100) : 1;
    int r = static_cast<int>(std::clamp(scaled, 1.0, 100.0));
    for (const Band& b : kBands)
        if (r <= b.last) return {r, b.coins, b.picture};
    return {r, kBands[6].coins, kBands[6].picture};
}

}  // namespace shell
