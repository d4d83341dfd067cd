// The checked reading of saved values: a number converts only when its type holds it, and
// a Boolean key is true only for the Boolean true.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/storage/stored_value.h"

namespace {

TEST(StoredValue, AWholeNumberConvertsOnlyWithinItsType) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double d;
        std::optional<std::int32_t> as32;
        std::optional<std::int64_t> as64;
    };
    // The range is tested on the truncated number: 2147483647.9 still fits 32 bits because its
    // fraction goes first, and -0.9 becomes 0. 2^63 has to be refused though -2^63 is taken, as
    // the largest 64-bit value is 2^63 - 1. That maximum rounds up to 2^63 as a double, so a plain
    // "not above the maximum" check would let 2^63 through.
    const Case cases[] = {
        {0, 0, 0},
        {-0.9, 0, 0},
        {41.9, 41, 41},
        {2147483647.9, 2147483647, 2147483647},
        {2147483648.0, std::nullopt, 2147483648},
        {-2147483648.9, -2147483648, -2147483648},
        {-2147483649.0, std::nullopt, -2147483649},
        {9223372036854775808.0, std::nullopt, std::nullopt},  // 2^63
        {-9223372036854775808.0, std::nullopt, std::numeric_limits<std::int64_t>::min()},
        {1e308, std::nullopt, std::nullopt},
        {inf, std::nullopt, std::nullopt},
        {-inf, std::nullopt, std::nullopt},
        {std::nan(""), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rt::wholeNumber<std::int32_t>(c.d), c.as32) << c.d;
        EXPECT_EQ(rt::wholeNumber<std::int64_t>(c.d), c.as64) << c.d;
    }
}

TEST(StoredValue, OnlyNumbersAreStoredNumbers) {
    EXPECT_EQ(rt::storedWhole<int>(amf3::Value(7)), 7);
    EXPECT_EQ(rt::storedWhole<int>(amf3::Value(7.5)), 7);
    // Text that looks like a number, a Boolean and a missing value give no number at all, not 0,
    // so a caller can tell them from a stored 0.
    for (const amf3::Value& v : {amf3::Value("7"), amf3::Value(true), amf3::Value(), amf3::Value(nullptr)})
        EXPECT_EQ(rt::storedWhole<int>(v), std::nullopt) << v.typeName();
}

TEST(StoredValue, OnlyTheBooleanTrueIsTrue) {
    EXPECT_TRUE(rt::storedBool(amf3::Value(true)));
    // Truthiness in the script sense does not count: the number 1, the text "true" and an object
    // all read as false.
    for (const amf3::Value& v : {amf3::Value(false), amf3::Value("true"), amf3::Value("false"), amf3::Value(1),
                                 amf3::Value(""), amf3::Value(), amf3::Value(nullptr), amf3::Value(amf3::makeObject())})
        EXPECT_FALSE(rt::storedBool(v)) << v.typeName();
}

}  // namespace
