/*
 * Turns stored values, server replies and random numbers into figures the gift code can use. The
 * functions keep no state: unusable times come back as none, and a draw is looked up in one fixed
 * table.
 */
#include "shell/gift_rules.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/net/server_time.h"
#include "platform/storage/stored_value.h"

namespace shell {

namespace {
constexpr std::int64_t kMaxSeconds = std::int64_t{1} << 53;

struct Band {
    int last;  // the band is r up to this value
    int coins;
    int picture;
};
// Searched from the front, so the limits must rise and end at 100. Each band's width is its
// chance: 71 to 77 gives 110 coins in 7 of 100 draws.
constexpr Band kBands[] = {{70, 100, 1}, {77, 110, 2}, {83, 120, 3}, {90, 130, 4},
                           {95, 140, 5}, {98, 145, 6}, {100, 150, 7}};
}  // namespace

std::optional<std::int64_t> storedSeconds(const amf3::Value& v) {
    auto seconds = rt::storedWhole<std::int64_t>(v);
    if (!seconds || *seconds < 0 || *seconds > kMaxSeconds) return std::nullopt;
    return seconds;
}

std::int64_t notLaterThanNow(std::int64_t stored, std::int64_t serverNow) {
    return stored > serverNow + kStoredTimeSlackSeconds ? serverNow : stored;
}

std::optional<std::int64_t> parseServerTime(const std::string& body) { return rt::readServerTime(body); }

std::int64_t deviceTimeMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

GiftDraw drawGift(double random) {
    double scaled = std::isfinite(random) ? std::ceil(random * 100) : 1;
    // Clamped before the cast, because converting an out-of-range double to int is undefined. For
    // 0.705 the product 70.5 rounds up to 71, which pays 110 coins with picture 2.
    int r = static_cast<int>(std::clamp(scaled, 1.0, 100.0));
    for (const Band& b : kBands)
        if (r <= b.last) return {r, b.coins, b.picture};
    return {r, kBands[6].coins, kBands[6].picture};
}

}  // namespace shell
