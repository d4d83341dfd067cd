/*
 * Reads a decimal Unix time by trimming the ends, capping the length, then checking each character
 * and the range; whatever does not fit gives an empty optional.
 */
#include "platform/net/server_time.h"

namespace rt {

std::optional<std::int64_t> readServerTime(std::string_view body) {
    constexpr std::string_view kSpace = " \t\r\n";
    std::size_t first = body.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::nullopt;
    body = body.substr(first, body.find_last_not_of(kSpace) - first + 1);
    if (body.size() > 10) return std::nullopt;  // 2100 has ten digits: no overflow below
    std::int64_t seconds = 0;
    for (char c : body) {
        if (c < '0' || c > '9') return std::nullopt;
        seconds = seconds * 10 + (c - '0');
    }
    // Also refuses short numbers: "123" parses but lies before 2000.
    if (seconds < kEarliestServerTime || seconds >= kLatestServerTime) return std::nullopt;
    return seconds;
}

}  // namespace rt
