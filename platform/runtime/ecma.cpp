/*
 * Converts between doubles, 32-bit integers and text by script rules where these differ from what
 * C++ gives by default. The functions keep no state and do not call one another, so each can be
 * changed on its own.
 */
#include "platform/runtime/ecma.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ecma {

std::int32_t toInt32(double v) {
    if (std::isnan(v) || std::isinf(v)) return 0;
    double t = std::trunc(v);
    // fmod keeps the sign of t, so a negative remainder is lifted into 0..2^32-1 before the cast,
    // which is undefined for negative values. 3000000000 comes out as -1294967296.
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    auto u = static_cast<std::uint32_t>(m);
    return static_cast<std::int32_t>(u);
}

double round(double v) {
    if (std::isnan(v) || std::isinf(v)) return v;
    // std::round would take halves away from zero and give -3 for -2.5.
    return std::floor(v + 0.5);
}

double toNumber(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b == e) return 0;
    std::string s = text.substr(b, e - b);
    // A bare "0x" or a signed "-0x10" goes on to the decimal scan, which stops at the x and gives
    // NaN.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        double r = 0;
        for (size_t i = 2; i < s.size(); ++i) {
            int d;
            char c = s[i];
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else return std::nan("");
            r = r * 16 + d;
        }
        return r;
    }
    size_t i = 0;
    bool neg = false;
    if (s[i] == '+' || s[i] == '-') { neg = s[i] == '-'; ++i; }
    if (s.compare(i, std::string::npos, "Infinity") == 0) return neg ? -INFINITY : INFINITY;
    // Only digits, one point and an exponent: strtod alone would take "inf", "nan" and hex.
    size_t j = i;
    bool digits = false;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) { ++j; digits = true; }
    if (j < s.size() && s[j] == '.') {
        ++j;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) { ++j; digits = true; }
    }
    // "5." and ".5" pass, while "." or a lone sign does not.
    if (!digits) return std::nan("");
    if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
        size_t k = j + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
        size_t d0 = k;
        while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) ++k;
        if (k == d0) return std::nan("");
        j = k;
    }
    // Left-over characters, as in "12px", make the whole text NaN.
    if (j != s.size()) return std::nan("");
    return std::strtod(s.c_str(), nullptr);
}

std::string numberToText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal to 0 too, so it loses its sign here.
    if (v == 0) return "0";
    if (std::fabs(v) < 1e21 && v == std::trunc(v)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", v);
        return buf;
    }
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating zero, so the end comes from res.ptr.
    return std::string(buf, res.ptr);
}

}  // namespace ecma
