/*
 * Turns a number of seconds into the clock text by whole-number division and into the finish score
 * by rounded floating-point division.
 */
#include "engine/play_time.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {
std::string twoDigits(std::int64_t v) {
    std::string s = std::to_string(v);
    return v < 10 ? "0" + s : s;
}
}  // namespace

std::string playTimeText(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

// Takes -2.5 to -2, where std::round would give -3.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

std::string scoreText(std::int64_t seconds) {
    if (seconds <= 0) return "Infinity";
    // 7 seconds give 142857.14, shown as "142857".
    double score = roundHalfUp(1000000.0 / static_cast<double>(seconds));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", score);
    return buf;
}

}  // namespace engine
