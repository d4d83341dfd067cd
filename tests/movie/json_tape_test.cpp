// The JSON reader of movie files: it accepts exactly what a standard JSON parser accepts
// (nlohmann's, which writes the files), reads the same values, and never recurses.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/movie/json_tape.h"

namespace {

using nlohmann::json;
using rt::tape::Node;
using rt::tape::Tape;

// Uses nlohmann's parser as the yardstick for the tape reader. Text goes through both parsers, the
// tape is turned into a json value, and verdicts and values must agree; this is done for fixed
// edge cases and for randomly damaged text. Later tests look at the tape directly: numbered keys,
// exact doubles, deep nesting and error positions. This callback is handed to the reader to number
// the keys: a is 0, b is 1 and the rest share kUnknownKey, which is why later lookups such as
// find(1) mean key b.
std::uint8_t numberKeys(std::string_view key) { return key == "a" ? 0 : key == "b" ? 1 : rt::tape::kUnknownKey; }

// Recurses once per nesting level, unlike the reader, so it suits shallow documents only; the deep
// nesting test stays away from it.
json toJson(Node n) {
    switch (n.kind()) {
        case Tape::Kind::Null: return nullptr;
        case Tape::Kind::Bool: return n.flag();
        case Tape::Kind::Int: return n.integer();
        case Tape::Kind::Uint: return n.unsignedInteger();
        case Tape::Kind::Float: return n.number();
        case Tape::Kind::String: return n.text();
        case Tape::Kind::Array: {
            json a = json::array();
            for (Node c : n) a.push_back(toJson(c));
            return a;
        }
        case Tape::Kind::Object: {
            json o = json::object();
            for (Node c : n) o[c.key()] = toJson(c);  // the last of a repeated key, as nlohmann keeps
            return o;
        }
    }
    return nullptr;
}

// True when both parsers refuse the text, or both accept it and read equal values. On a mismatch,
// why receives the explanation if the caller passed a string.
bool readsAsNlohmann(const std::string& text, std::string* why = nullptr) {
    Tape tape;
    std::string error;
    bool mine = rt::tape::read(text, tape, numberKeys, error);
    // accept only gives a verdict. json::parse throws on malformed text, so it is called further
    // down only once both sides have accepted.
    bool theirs = json::accept(text);
    if (mine != theirs) {
        if (why) *why = "tape " + std::string(mine ? "accepts" : "refuses (" + error + ")") + ", nlohmann " +
                        (theirs ? "accepts" : "refuses");
        return false;
    }
    // Entry 0 is the document's root. nlohmann compares numbers by value across its numeric kinds,
    // so 1 equals 1.0 here; the number test below checks the kind separately.
    if (mine && toJson(Node(&tape, 0)) != json::parse(text)) {
        if (why) *why = "different values: " + toJson(Node(&tape, 0)).dump() + " vs " + json::parse(text).dump();
        return false;
    }
    return true;
}

// No case states its own expected result: nlohmann's verdict is the expectation, so a new case
// needs only its text.
TEST(JsonTape, AgreesWithAStandardParserOnEdgeCases) {
    const char* cases[] = {
        // well-formed
        "{}", "[]", "0", "-0", "\"\"", "true", "null", " \t\r\n[1] ", "[1.5e3, -2E-2, 0.0, 1e-400]",
        "[9223372036854775807, 9223372036854775808, 18446744073709551616, -9223372036854775809]",
        R"(["\"\\\/\b\f\n\r\t", "\u00e9\u4e2d", "\ud83d\ude00", "\u0000"])", "\"Grüße 中 😀\"",
        R"({"a": {"b": [1, {"a": null}]}, "c": false})", "{\"a\":1,\"a\":2}", "\xEF\xBB\xBF{}",
        // malformed
        "", " ", "[", "]", "{", "[1,]", "[,1]", "{\"a\":}", "{\"a\" 1}", "{1:2}", "{\"a\":1,}", "[1 2]",
        "01", "1.", ".5", "-", "+1", "1e", "1e+", "0x10", "NaN", "Infinity", "1e999", "-1e999", "tru", "nul",
        "\"abc", "\"\\x\"", "\"\\u12\"", "\"\\u12g4\"", R"("\ud800")", R"("\udc00")", R"("\ud800\u0041")",
        "\"tab\there\"", "\"\x01\"", "\"\xff\"", "\"\xc0\xaf\"", "\"\xe0\x80\xaf\"", "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"", "\"\xe2\x82\"", "[1]x", "{}{}", "[1]\0",
    };
    for (const char* c : cases) {
        std::string why;
        EXPECT_TRUE(readsAsNlohmann(c, &why)) << c << ": " << why;
    }
}

TEST(JsonTape, RandomDamageIsJudgedLikeAStandardParser) {
    const std::string seed =
        R"({"format": "escape-movie", "version": 1, "list": [1, -2.5e-3, true, null, "t\u00e9xt \"q\""],)"
        R"( "nested": {"a": [[], {}], "b": "Grüße"}, "big": 123456789012345678901})";
    // The fixed seed gives the same damaged texts in each run, so a failure can be repeated.
    std::mt19937 rng(99);
    for (int round = 0; round < 3000; ++round) {
        std::string text = seed;
        int edits = 1 + static_cast<int>(rng() % 3);
        for (int e = 0; e < edits; ++e) {
            size_t at = rng() % text.size();
            switch (rng() % 3) {
                // Any byte value may land here, including ones that break the UTF-8 of the seed's
                // non-ASCII letters.
                case 0: text[at] = static_cast<char>(rng() & 0xff); break;
                // Removes one to eight bytes; erase stops at the end of the text by itself.
                case 1: text.erase(at, 1 + rng() % 8); break;
                // Inserts one of 13 characters that matter to JSON syntax, which reaches more
                // parser states than random bytes would. The modulus must match the length of the
                // literal.
                case 2: text.insert(at, 1, "{}[],:\"\\0-e.u"[rng() % 13]); break;
            }
            // The next edit takes its position modulo the text's size, which must not be zero.
            if (text.empty()) text = "x";
        }
        std::string why;
        ASSERT_TRUE(readsAsNlohmann(text, &why)) << json(text).dump() << ": " << why;
    }
}

TEST(JsonTape, KeysAreNumberedAndSiblingsSkipped) {
    Tape tape;
    std::string error;
    ASSERT_TRUE(rt::tape::read(R"({"x": [1, [2, 3], {"a": 4}], "b": "bee", "a": 5})", tape, numberKeys, error));
    Node doc(&tape, 0);
    EXPECT_EQ(doc.size(), 3u);
    EXPECT_EQ(doc.find(1).text(), "bee");
    // The array under x also holds an object with key a, whose value is 4. Getting 5 shows that
    // find looks at the document's own members and steps over what is nested in them.
    EXPECT_EQ(doc.find(0).integer(), 5) << "found past a nested container";
    EXPECT_FALSE(doc.find(7));
    Node x = *doc.begin();
    EXPECT_EQ(x.key(), "x");
    EXPECT_EQ(x.keyNumber(), rt::tape::kUnknownKey);
    // Index 2 is the object because [2, 3] counts as one element, however many entries it takes
    // up.
    EXPECT_EQ(x[2].find(0).integer(), 4);
    // An index past the end gives an empty node that tests false, just as a key that isn't found
    // does.
    EXPECT_FALSE(x[3]);
}

// A key's text is kept once per numbered key, yet every member still gives its own: plain,
// escaped and unknown keys alike.
TEST(JsonTape, EveryMemberKnowsItsKey) {
    Tape tape;
    std::string error;
    ASSERT_TRUE(rt::tape::read(R"([{"a": 1, "b": 2}, {"b": 3, "\u0061": 4, "z\n": 5, "Grüße": 6, "a": 7}])", tape,
                               numberKeys, error))
        << error;
    Node list(&tape, 0);
    std::vector<std::pair<std::string, int>> keys;
    for (Node object : list)
        for (Node member : object) keys.emplace_back(member.key(), member.keyNumber());
    // The second object has a twice and both members are listed: the tape keeps repeated keys, and
    // it is toJson that lets the last one win.
    const std::vector<std::pair<std::string, int>> expected = {
        {"a", 0}, {"b", 1}, {"b", 1}, {"a", 0}, {"z\n", rt::tape::kUnknownKey}, {"Grüße", rt::tape::kUnknownKey}, {"a", 0}};
    EXPECT_EQ(keys, expected);
}

// Numbers are read to the double the standard conversion gives, bit for bit, whether they
// take the quick way (few digits, a small power of ten) or not.
TEST(JsonTape, NumbersReadAsTheStandardConversionReadsThem) {
    // 1e22 is the largest power of ten a double holds exactly, so the pairs 1E22 and 1e23, and
    // 1e-22 and 1e-23, sit on both sides of that border. 9007199254740993 is 2^53 + 1, halfway
    // between two doubles, and tests the rounding.
    std::vector<std::string> numbers = {
        "0.1", "0.25", "-0.0", "1280.0", "5e-3", "1E22", "1e23", "-123.456e-5", "2.675", "4.35", "1e-22",
        "1e-23", "999999999999999e22", "123456789012345.6", "9007199254740993.0", "0.1000000000000000055511151231257827",
        "0.000000000000000000001", "1.7976931348623157e308", "4.9e-324", "1e-400", "0e0", "-0e5", "12E+3", "1e0001",
        "0.22000000000000003", "3.141592653589793", "100000000000000000000.5"};
    std::mt19937_64 rng(7);
    for (int i = 0; i < 20000; ++i) {
        // Random digits with the point anywhere and an exponent or none, as a person or a
        // program might write them.
        std::string digits = std::to_string(1 + rng() % 999999999999999999ull).substr(0, 1 + rng() % 18);
        // With the digits 1234, point 2 gives 12.34, point 4 gives 1234.0, and point 0 gives
        // 0.1234 or up to three more zeros after the point. The digits never start with 0, so the
        // whole part can't get a leading zero, which JSON forbids.
        std::size_t point = rng() % (digits.size() + 1);  // digits before the point
        std::string whole = point == 0 ? "0" : digits.substr(0, point);
        std::string fraction = point == digits.size() ? "0" : std::string(point == 0 ? rng() % 4 : 0, '0') + digits.substr(point);
        std::string n = (rng() % 2 ? "-" : "") + whole + "." + fraction;
        // About a third of the numbers get an exponent from -30 to 30, enough to leave the range
        // of exact powers of ten on both sides.
        if (rng() % 3 == 0) n += "e" + std::to_string(static_cast<int>(rng() % 61) - 30);
        numbers.push_back(n);
        // And the shortest form of a random double, as the movie writer prints them.
        double d = std::ldexp(static_cast<double>(rng() >> 11), static_cast<int>(rng() % 80) - 100);
        numbers.push_back(json(d).dump());
    }
    for (const std::string& n : numbers) {
        Tape tape;
        std::string error;
        ASSERT_TRUE(rt::tape::read("[" + n + "]", tape, numberKeys, error)) << n << ": " << error;
        Node v = *Node(&tape, 0).begin();
        // A point or an exponent is enough to make a Float, even when the value is whole, as with
        // 12E+3.
        ASSERT_EQ(v.kind(), Tape::Kind::Float) << n;
        double expected = std::strtod(n.c_str(), nullptr);
        // Comparing bits tells -0.0 from 0.0, which == would call equal, and allows no error in
        // the last place.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(v.number()), std::bit_cast<std::uint64_t>(expected)) << n;
    }
    // Whole numbers stay whole, below and above the quick way's 18 digits.
    for (auto [text, value] : std::vector<std::pair<std::string, std::int64_t>>{
             {"0", 0}, {"-0", 0}, {"42", 42}, {"-999999999999999999", -999999999999999999}, {"1000000000000000000", 1000000000000000000},
             {"9223372036854775807", INT64_MAX}, {"-9223372036854775808", INT64_MIN}}) {
        Tape tape;
        std::string error;
        ASSERT_TRUE(rt::tape::read("[" + text + "]", tape, numberKeys, error)) << text;
        Node v = *Node(&tape, 0).begin();
        // -0 without a point or exponent is an Int and loses its sign, whereas -0.0 above stays a
        // Float and keeps it.
        EXPECT_EQ(v.kind(), Tape::Kind::Int) << text;
        EXPECT_EQ(v.integer(), value) << text;
    }
}

TEST(JsonTape, DeepNestingNeedsNoStack) {
    Tape tape;
    std::string error;
    std::string deep = std::string(200000, '[') + std::string(200000, ']');
    ASSERT_TRUE(rt::tape::read(deep, tape, numberKeys, error)) << error;
    // An array takes one entry and its closing bracket none, so 200000 nested arrays make 200000
    // entries.
    EXPECT_EQ(tape.entries.size(), 200000u);
    EXPECT_FALSE(rt::tape::read(std::string(200000, '['), tape, numberKeys, error));
    EXPECT_NE(error.find("unexpected end of input"), std::string::npos) << error;
}

TEST(JsonTape, ErrorsSayWhere) {
    Tape tape;
    std::string error;
    EXPECT_FALSE(rt::tape::read("{\n  \"a\": 1,\n  \"b\" 2\n}", tape, numberKeys, error));
    // Lines and columns count from 1. The column is that of the 2 found in place of the colon, not
    // of the space before it.
    EXPECT_EQ(error, "parse error at line 3, column 7: expected ':'");
}

}  // namespace
