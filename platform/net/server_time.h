// The time endpoint's reply: the server's clock in whole seconds since 1970, as decimal
// digits (white space around them allowed). The gift and the waiting times trust it, so a
// reply that cannot be a clock of these days (hexadecimal, a sign, a fraction, an exponent,
// a year before 2000 or from 2100 on) is no time at all and takes the failure path.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rt {

inline constexpr std::int64_t kEarliestServerTime = 946684800;   // 2000-01-01 00:00 UTC
inline constexpr std::int64_t kLatestServerTime = 4102444800;    // 2100-01-01 00:00 UTC, excluded

std::optional<std::int64_t> readServerTime(std::string_view body);

}  // namespace rt
