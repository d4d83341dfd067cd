// The gift's weighted draw and the reading of server times.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "shell/gift_rules.h"

namespace {

struct DrawCase {
    double random;
    int r, coins, picture;
};

TEST(GiftDraw, BandsFollowTheTable) {
    // r = ceil(random × 100); the band edges of the table, and a random of exactly 0, which
    // would give r = 0 and fall outside every band.
    const DrawCase cases[] = {
        {0.0, 1, 100, 1},     {0.005, 1, 100, 1},   {0.695, 70, 100, 1}, {0.705, 71, 110, 2},
        {0.77, 77, 110, 2},   {0.775, 78, 120, 3},  {0.83, 83, 120, 3},  {0.835, 84, 130, 4},
        {0.90, 90, 130, 4},   {0.905, 91, 140, 5},  {0.95, 95, 140, 5},  {0.955, 96, 145, 6},
        {0.98, 98, 145, 6},   {0.985, 99, 150, 7},  {0.9999, 100, 150, 7},
    };
    for (const DrawCase& c : cases) {
        shell::GiftDraw d = shell::drawGift(c.random);
        EXPECT_EQ(d.r, c.r) << c.random;
        EXPECT_EQ(d.coins, c.coins) << c.random;
        EXPECT_EQ(d.picture, c.picture) << c.random;
    }
}

TEST(GiftDraw, ChancesMatchTheTable) {
    // Every r from 1 to 100 once: 70 pay 100, 7 pay 110, 6 pay 120, 7 pay 130, 5 pay 140,
    // 3 pay 145 and 2 pay 150.
    std::map<int, int> paid;
    for (int r = 1; r <= 100; ++r) ++paid[shell::drawGift((r - 0.5) / 100).coins];
    EXPECT_EQ(paid, (std::map<int, int>{{100, 70}, {110, 7}, {120, 6}, {130, 7}, {140, 5}, {145, 3}, {150, 2}}));
}

// Only decimal digits of a time between 2000 and 2100 are a time; anything else is a failed
// request (a reply of 1e23 once became 2^53 seconds, and the gift never came back).
TEST(ServerTime, OnlyWholeSecondsOfThisCenturyAreATime) {
    struct Case {
        const char* body;
        std::optional<std::int64_t> seconds;
    };
    const Case cases[] = {
        {"1700000000", 1700000000},
        {"  1700000000\r\n", 1700000000},  // white space around it
        {"2208988800", 2208988800},        // 2040: past the 32-bit range
        {"946684800", 946684800},          // 2000-01-01
        {"4102444799", 4102444799},        // the last second of 2099
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1700000000.75", std::nullopt},
        {"1.7e9", std::nullopt},
        {"1e23", std::nullopt},
        {"0x7fffffff", std::nullopt},
        {"-1700000000", std::nullopt},
        {"+1700000000", std::nullopt},
        {"946684799", std::nullopt},       // 1999
        {"4102444800", std::nullopt},      // 2100
        {"99999999999999999999999", std::nullopt},
        {"0", std::nullopt},
        {"abc", std::nullopt},
        {"17 00", std::nullopt},
        {"<html>error</html>", std::nullopt},
        {"Infinity", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(shell::parseServerTime(c.body), c.seconds) << '"' << c.body << '"';
}

// A stored time is checked before it is converted: its integer part from 0 to 2^53, or none
// (the key's default) for anything else.
TEST(ServerTime, StoredTimesAreWholeSecondsOfAClock) {
    struct Case {
        amf3::Value stored;
        std::optional<std::int64_t> seconds;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {1505194314.9, 1505194314},
        {1700000000, 1700000000},
        {4102444800.0, 4102444800},        // 2100
        {9e15, 9000000000000000},          // in the future, but a clock's number
        {9007199254740992.0, 9007199254740992},
        {-0.5, 0},                         // its integer part is 0
        {-1.0, std::nullopt},
        {1e308, std::nullopt},
        {18446744073709551616.0, std::nullopt},
        {inf, std::nullopt},
        {-inf, std::nullopt},
        {std::nan(""), std::nullopt},
        {"1700000000", std::nullopt},
        {true, std::nullopt},
        {amf3::Value(), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(shell::storedSeconds(c.stored), c.seconds) << c.stored.asNumber();
}

// A stored time past a day after the server's now is taken as now; up to a day ahead it
// stands (a server clock a little behind must not move a real opening).
TEST(ServerTime, AStoredTimeLaterThanADayAfterNowIsNow) {
    constexpr std::int64_t now = 1'700'000'000, day = 86'400;
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {now - 5 * day, now - 5 * day}, {now, now},       {now + day, now + day},
        {now + day + 1, now},           {4'000'000'000, now}, {9'000'000'000'000'000, now},
    };
    for (auto [stored, taken] : cases) EXPECT_EQ(shell::notLaterThanNow(stored, now), taken) << stored;
}

}  // namespace
