// The numbers behind the gift box: reading server times and drawing the gift's amount.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace shell {

// Server times are whole seconds in 64-bit fields (32-bit ones run out in 2038). A number
// read from a file or a reply is cut to its integer part; not-a-number and infinities give
// 0, and values beyond any clock (past 2^53) are held at that bound.
std::int64_t wholeSeconds(double v);

// The time endpoint's reply (rt::readServerTime): whole seconds of this century, or none for
// anything else, which the callers take as a failed request.
std::optional<std::int64_t> parseServerTime(const std::string& body);

// The device's clock in milliseconds since the epoch (the time request's "id").
std::int64_t deviceTimeMs();

// The gift's period in seconds.
inline constexpr std::int64_t kGiftPeriodSeconds = 24 * 60 * 60;

struct GiftDraw {
    int r;        // 1..100
    int coins;    // 100..150
    int picture;  // 1..7, the frame of the amount picture
};

// Draws from a random number in [0, 1): r = ceil(random × 100), at least 1, so a draw of
// exactly 0 pays the smallest amount instead of falling outside the table.
GiftDraw drawGift(double random);

}  // namespace shell
