// The numbers behind the gift box: reading server times and drawing the gift's amount.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/storage/amf3.h"

namespace shell {

// Server times are whole seconds in 64-bit fields (32-bit ones run out in 2038). A time read
// from the shell file is a number from 0 to 2^53 (the whole numbers a double holds), cut to
// its integer part; anything else (not a number, infinities, text, a value outside) is none,
// and the key takes its default.
std::optional<std::int64_t> storedSeconds(const amf3::Value& v);

// A stored time against the server's now: one later than a day past now cannot be (a clock
// set wrong, a tampered file) and is taken as now, so what waits on it is due a day from now
// instead of never. Earlier times stand.
std::int64_t notLaterThanNow(std::int64_t stored, std::int64_t serverNow);

// The time endpoint's reply (rt::readServerTime): whole seconds of this century, or none for
// anything else, which the callers take as a failed request.
std::optional<std::int64_t> parseServerTime(const std::string& body);

// The device's clock in milliseconds since the epoch (the time request's "id").
std::int64_t deviceTimeMs();

// The gift's period in seconds.
inline constexpr std::int64_t kGiftPeriodSeconds = 24 * 60 * 60;
// How far past the server's now a stored time may lie before it is taken as now.
inline constexpr std::int64_t kStoredTimeSlackSeconds = 24 * 60 * 60;

struct GiftDraw {
    int r;        // 1..100
    int coins;    // 100..150
    int picture;  // 1..7, the frame of the amount picture
};

// Draws from a random number in [0, 1): r = ceil(random × 100), at least 1, so a draw of
// exactly 0 pays the smallest amount instead of falling outside the table.
GiftDraw drawGift(double random);

}  // namespace shell
