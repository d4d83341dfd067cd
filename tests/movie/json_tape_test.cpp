// The JSON reader of movie files: it accepts exactly what a standard JSON parser accepts
// (nlohmann's, which writes the files), reads the same values, and never recurses.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/movie/json_tape.h"

namespace {

using nlohmann::json;
using rt::tape::Node;
using rt::tape::Tape;

std::uint8_t numberKeys(const std::string& key) { return key == "a" ? 0 : key == "b" ? 1 : rt::tape::kUnknownKey; }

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

bool readsAsNlohmann(const std::string& text, std::string* why = nullptr) {
    Tape tape;
    std::string error;
    bool mine = rt::tape::read(text, tape, numberKeys, error);
    bool theirs = json::accept(text);
    if (mine != theirs) {
        if (why) *why = "tape " + std::string(mine ? "accepts" : "refuses (" + error + ")") + ", nlohmann " +
                        (theirs ? "accepts" : "refuses");
        return false;
    }
    if (mine && toJson(Node(&tape, 0)) != json::parse(text)) {
        if (why) *why = "different values: " + toJson(Node(&tape, 0)).dump() + " vs " + json::parse(text).dump();
        return false;
    }
    return true;
}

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
    std::mt19937 rng(99);
    for (int round = 0; round < 3000; ++round) {
        std::string text = seed;
        int edits = 1 + static_cast<int>(rng() % 3);
        for (int e = 0; e < edits; ++e) {
            size_t at = rng() % text.size();
            switch (rng() % 3) {
                case 0: text[at] = static_cast<char>(rng() & 0xff); break;
                case 1: text.erase(at, 1 + rng() % 8); break;
                case 2: text.insert(at, 1, "{}[],:\"\\0-e.u"[rng() % 13]); break;
            }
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
    EXPECT_EQ(doc.find(0).integer(), 5) << "found past a nested container";
    EXPECT_FALSE(doc.find(7));
    Node x = *doc.begin();
    EXPECT_EQ(x.key(), "x");
    EXPECT_EQ(x.keyNumber(), rt::tape::kUnknownKey);
    EXPECT_EQ(x[2].find(0).integer(), 4);
    EXPECT_FALSE(x[3]);
}

TEST(JsonTape, DeepNestingNeedsNoStack) {
    Tape tape;
    std::string error;
    std::string deep = std::string(200000, '[') + std::string(200000, ']');
    ASSERT_TRUE(rt::tape::read(deep, tape, numberKeys, error)) << error;
    EXPECT_EQ(tape.entries.size(), 200000u);
    EXPECT_FALSE(rt::tape::read(std::string(200000, '['), tape, numberKeys, error));
    EXPECT_NE(error.find("unexpected end of input"), std::string::npos) << error;
}

TEST(JsonTape, ErrorsSayWhere) {
    Tape tape;
    std::string error;
    EXPECT_FALSE(rt::tape::read("{\n  \"a\": 1,\n  \"b\" 2\n}", tape, numberKeys, error));
    EXPECT_EQ(error, "parse error at line 3, column 7: expected ':'");
}

}  // namespace
