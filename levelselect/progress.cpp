/*
 * Turns stored values, a time reply and byte counts into plain numbers, flags and text, without
 * keeping any state. The two level counters pass through numberOf and wholeNumber, then a range
 * test that falls back to a default instead of clamping.
 */
#include "levelselect/progress.h"

#include <algorithm>
#include <cmath>

#include "levelselect/constants.h"
#include "platform/runtime/ecma.h"
#include "platform/net/server_time.h"
#include "platform/storage/stored_value.h"

namespace levelselect {

namespace {

// A stored number as the scripts' int() reads it: numbers and numeric text; NaN otherwise.
double numberOf(const amf3::Value& v) {
    if (v.isNumber()) return v.asNumber();
    if (v.isString()) return ecma::toNumber(v.asString());
    if (v.isBool()) return v.asBool() ? 1 : 0;
    return NAN;
}

// The integer part, or nothing for NaN, infinities and values beyond the counters' type.
std::optional<std::int64_t> wholeNumber(double d) { return rt::wholeNumber<std::int64_t>(d); }

}  // namespace

int storedCompleted(const amf3::Value& v) {
    auto n = wholeNumber(numberOf(v));
    if (!n || *n < 0 || *n > kLevels) return 0;
    return static_cast<int>(*n);
}

int storedPlaying(const amf3::Value& v) {
    auto n = wholeNumber(numberOf(v));
    // Zero is no level, so it becomes 1 here, while storedCompleted accepts it as a count.
    if (!n || *n < 1 || *n > kLevels) return 1;
    return static_cast<int>(*n);
}

std::int64_t storedSeconds(const amf3::Value& v) { return rt::storedWhole<std::int64_t>(v).value_or(0); }

bool storedFlag(const amf3::Value& v) { return rt::storedBool(v); }

std::optional<double> serverSeconds(const std::string& body) {
    auto seconds = rt::readServerTime(body);
    if (!seconds) return std::nullopt;
    return static_cast<double>(*seconds);
}

int downloadPercent(double loaded, double total) {
    // The negated test also turns NaN into 0.
    if (!(loaded > 0)) loaded = 0;
    if (total > 0) {
        double p = ecma::round(loaded * 100 / total);
        // 1 of 400 bytes is 0.25, rounds to 0 and is lifted to 1, because the bar takes the result
        // as a frame number.
        return static_cast<int>(std::clamp(p, 1.0, 100.0));
    }
    // With kUnknownSizeHalfBytes loaded this gives 1 + 49 = 50; with three times that, 1 + 73 =
    // 74.
    double p = 1 + std::floor(98 * loaded / (loaded + kUnknownSizeHalfBytes));
    return static_cast<int>(std::clamp(p, 1.0, 99.0));
}

std::string downloadText(double loaded, double total) {
    if (total > 0) return std::to_string(downloadPercent(loaded, total)) + "%";
    if (!(loaded > 0)) loaded = 0;
    return std::to_string(static_cast<long long>(loaded / 1024)) + " KB";
}

}  // namespace levelselect
