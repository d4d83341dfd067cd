// Reading a value out of a save: a file comes from outside the game, so every number is
// checked before it is converted and a Boolean key is true only for the Boolean true.
//
//   int coins = std::clamp(rt::storedWhole<std::int32_t>(store.value("tcoin")).value_or(0), 0, kMaxCoins);
//   bool paid = rt::storedBool(store.value("isWalkthroughEnabled_level_id_5"));
//
// A conversion of a double to an integer type that cannot hold it is undefined behaviour;
// the sanitizer build traps it (float-cast-overflow), so no reader converts on its own.
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include "platform/storage/amf3.h"

namespace rt {

// The integer part of d as a T, or nothing for NaN, infinities and values outside T's range.
template <class T>
std::optional<T> wholeNumber(double d) {
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>, "a signed integer type");
    if (!std::isfinite(d)) return std::nullopt;
    double whole = std::trunc(d);
    // The type's bounds as doubles: its lowest is a power of two and exact, its highest is
    // one below the negated lowest (which a double holds exactly, the highest itself not).
    constexpr double lowest = static_cast<double>(std::numeric_limits<T>::min());
    if (!(whole >= lowest && whole < -lowest)) return std::nullopt;
    return static_cast<T>(whole);
}

// A stored number (an AMF integer or double) as a whole T; nothing for any other value or a
// number wholeNumber refuses. The caller takes the key's default for nothing and keeps the
// key's own bounds.
template <class T>
std::optional<T> storedWhole(const amf3::Value& v) {
    if (!v.isNumber()) return std::nullopt;
    return wholeNumber<T>(v.asNumber());
}

// A stored Boolean key: true only for the Boolean true (the game writes nothing else);
// text, numbers and anything else read false, so no malformed value opens anything.
inline bool storedBool(const amf3::Value& v) { return v.isBool() && v.asBool(); }

}  // namespace rt
