// Readings of values the level selection cannot trust: stored counters, the server's time
// reply and a download's progress.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "levelselect/progress.h"

namespace {

using namespace levelselect;

// Each value goes through both readers. They agree from 1 to 16 and part only in their fallback: 0
// completed levels, but level 1 as the one in play, since there is no level 0 to play.
TEST(StoredValues, CountersStayWithinTheLevels) {
    struct Case {
        amf3::Value v;
        int completed, playing;
    };
    // 17 is the first value past the last level. NaN fails every comparison, so a check for "too
    // small or too large" alone would let it through. 1e300 is finite but fits no int, so the
    // range has to be checked before any conversion. 7.9 loses its fraction and counts as 7.
    const Case cases[] = {
        {amf3::Value(), 0, 1},
        {amf3::Value(nullptr), 0, 1},
        {amf3::Value(0), 0, 1},
        {amf3::Value(3), 3, 3},
        {amf3::Value(16), 16, 16},
        {amf3::Value(17), 0, 1},
        {amf3::Value(-2), 0, 1},
        {amf3::Value(7.9), 7, 7},
        {amf3::Value(std::nan("")), 0, 1},
        {amf3::Value(std::numeric_limits<double>::infinity()), 0, 1},
        {amf3::Value(1e300), 0, 1},
        {amf3::Value("4"), 4, 4},
        {amf3::Value("four"), 0, 1},
        {amf3::Value(true), 1, 1},
        {amf3::Value(amf3::makeObject()), 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(storedCompleted(c.v), c.completed) << c.v.typeName();
        EXPECT_EQ(storedPlaying(c.v), c.playing) << c.v.typeName();
    }
}

// Stricter than the counters: the text "4" counts as 4 there, while a time stored as text reads as
// 0 here.
TEST(StoredValues, EndTimeDropsTheFraction) {
    EXPECT_EQ(storedSeconds(amf3::Value(1700000000.9)), 1700000000);
    EXPECT_EQ(storedSeconds(amf3::Value(12)), 12);
    EXPECT_EQ(storedSeconds(amf3::Value()), 0);
    EXPECT_EQ(storedSeconds(amf3::Value("1700000000")), 0);
    EXPECT_EQ(storedSeconds(amf3::Value(std::nan(""))), 0);
}

TEST(StoredValues, OnlyTheBooleanTrueIsAFlagSet) {
    EXPECT_TRUE(storedFlag(amf3::Value(true)));
    for (const amf3::Value& v : {amf3::Value(false), amf3::Value(0), amf3::Value(1), amf3::Value("true"),
                                 amf3::Value("x"), amf3::Value(""), amf3::Value(nullptr), amf3::Value()})
        EXPECT_FALSE(storedFlag(v)) << v.typeName();
}

// Blanks around the digits are dropped, but one between them, as in "12 34", spoils the reply.
// Exponents, hex and signs are refused too, although a general number parser such as strtod takes
// them.
TEST(ServerTime, OnlyAFiniteNumberIsATime) {
    EXPECT_EQ(serverSeconds("1700000000"), 1700000000.0);
    EXPECT_EQ(serverSeconds(" 1700000000\n"), 1700000000.0);
    EXPECT_FALSE(serverSeconds("1.5e9"));
    EXPECT_FALSE(serverSeconds("0x7fffffff"));
    EXPECT_FALSE(serverSeconds("-1700000000"));
    EXPECT_FALSE(serverSeconds("1e23"));
    EXPECT_FALSE(serverSeconds(""));
    EXPECT_FALSE(serverSeconds("  "));
    EXPECT_FALSE(serverSeconds("<html>busy</html>"));
    EXPECT_FALSE(serverSeconds("NaN"));
    EXPECT_FALSE(serverSeconds("Infinity"));
    EXPECT_FALSE(serverSeconds("12 34"));
}

TEST(DownloadBar, KnownSizeIsThePercentageWithinOneToHundred) {
    struct Case {
        double loaded, total;
        int percent;
        const char* text;
    };
    // The percentage is rounded first and then held between 1 and 100: 4 of 1000 is 0.4 %, rounds
    // to 0 and is raised to 1, while 1500 of 1000 gives 150 and is cut to 100.
    const Case cases[] = {
        {0, 1000, 1, "1%"},        // the bar has no frame 0
        {4, 1000, 1, "1%"},
        {5, 1000, 1, "1%"},        // 0.5 % rounds up to 1
        {15, 1000, 2, "2%"},       // 1.5 % rounds up
        {500, 1000, 50, "50%"},
        {994, 1000, 99, "99%"},
        {995, 1000, 100, "100%"},  // halves up
        {1000, 1000, 100, "100%"},
        {1500, 1000, 100, "100%"}, // a server that sends more than it announced
        {-5, 1000, 1, "1%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(downloadPercent(c.loaded, c.total), c.percent) << c.loaded << "/" << c.total;
        EXPECT_EQ(downloadText(c.loaded, c.total), c.text) << c.loaded << "/" << c.total;
    }
}

// A total of 0 stands for an unknown size. The bar may rest between two readings but must not step
// back, and 99 is its limit however much has arrived.
TEST(DownloadBar, UnknownSizeCreepsAndNeverClaimsTheEnd) {
    int last = 0;
    for (double loaded : {0.0, 1e3, 1e4, 1e5, 1e6, 1e7, 1e9, 1e12}) {
        int p = downloadPercent(loaded, 0);
        EXPECT_GE(p, 1);
        EXPECT_LE(p, 99);
        EXPECT_GE(p, last);
        last = p;
    }
    // Without this a bar stuck at 1 would pass the loop above.
    EXPECT_GT(last, 90);
    // With no total to measure against, the text gives the amount loaded: 307200 bytes / 1024 =
    // 300 KB.
    EXPECT_EQ(downloadText(0, 0), "0 KB");
    EXPECT_EQ(downloadText(300 * 1024, 0), "300 KB");
}

}  // namespace
