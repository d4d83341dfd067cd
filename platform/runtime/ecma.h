// Number rules of the original scripts, where the game's arithmetic depends on them.
#pragma once

#include <cstdint>
#include <string>

namespace ecma {

// ToInt32: NaN and infinities give 0, other values wrap modulo 2^32.
std::int32_t toInt32(double v);
// Math.round: halves go up (-2.5 gives -2).
double round(double v);
// Number(text): decimal text with optional sign, exponent and surrounding white space,
// "0x" hexadecimal, "" gives 0, anything else NaN.
double toNumber(const std::string& text);
// String(number): "NaN", "Infinity", "-Infinity", integers without a fraction, otherwise
// the shortest text that reads back to the same double.
std::string numberToText(double v);

}  // namespace ecma
