/*
 * Checks the AMF 3 codec in both directions: values are encoded and compared byte for byte with
 * written-out encodings, and bytes are decoded and compared with expected values or error texts.
 * Small helpers build values and byte strings, and both sides are turned into hex text so that a
 * mismatch can be read. Exact-byte tests fix the format and its reference tables, round trips
 * cover whole stores, and the last groups feed truncated, malformed, oversized and randomly
 * changed input, where decode has to report an error in its result. The tests share no mutable
 * state and may run in any order.
 */
#include "platform/storage/amf3.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using amf3::Value;
using Bytes = std::vector<uint8_t>;

// Members are set in list order, which is also the order they are encoded in, so the expected
// bytes depend on it. An empty class name makes an anonymous object.
amf3::ObjectPtr obj(std::initializer_list<amf3::Member> members, std::string cls = {}) {
    auto o = amf3::makeObject(std::move(cls));
    for (const auto& m : members) o->set(m.first, m.second);
    return o;
}

// Gives the bare characters; the length prefix has to be written by hand in front. For "hello"
// that is 5 << 1 | 1 = 0x0B.
Bytes str(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Two digits and a space per byte, high half first: 0x4F becomes "4F ".
std::string hex(const Bytes& b) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (uint8_t c : b) {
        s += digits[c >> 4];
        s += digits[c & 15];
        s += ' ';
    }
    return s;
}

// The level store: the resume view, the play time, 34 slot records and the
// level's state flags.
amf3::ObjectPtr levelStore(int flags) {
    auto o = amf3::makeObject();
    o->set("saved", "saved");
    o->set("labelname", "zoom3");
    o->set("timeCount", 1234);
    // The first five records hold four values each, for n = 5 true, true, 15 and "i15"; the other
    // 29 are empty arrays. The value limits tested further down count on these numbers, so a
    // change here shifts them.
    for (int n = 1; n <= 34; ++n) {
        if (n <= 5) o->set("inven" + std::to_string(n), amf3::makeArray({true, true, n * 3, "i" + std::to_string(n * 3)}));
        else o->set("inven" + std::to_string(n), amf3::makeArray());
    }
    // The caller sets the number of flags and so the size of the store: it has 37 + flags members.
    for (int n = 0; n < flags; ++n) o->set("isFlag" + std::to_string(n), true);
    return o;
}

// Mixes integers, doubles, booleans, a nested object and a NaN, so one round trip passes through
// many kinds of value.
amf3::ObjectPtr shellStore() {
    auto o = obj({{"data", obj({})}, {"isCoinAdded", true}, {"tcoin", 50}});
    o->set("numLastGiftOpenTime", 1712345678.0);
    o->set("isGiftBoxAvaiable", false);
    o->set("isFacebookAvaiable", true);
    // A NaN is unequal to itself in C++, so the round trip of this store also requires Value
    // equality to accept two NaNs as equal.
    o->set("lastFbShare", std::numeric_limits<double>::quiet_NaN());
    // True for multiples of 7 only, that is for 8 of the 60 members.
    for (int n = 1; n <= 60; ++n) o->set("isWalkthroughEnabled_level_id_" + std::to_string(n), n % 7 == 0);
    o->set("isKestrinCompleted", true);
    return o;
}

amf3::ObjectPtr selectionStore() {
    // Whole numbers given as int stay integers, while the half second in endTime forces a double.
    auto o = obj({{"data", obj({})}, {"numLevelPlaying", 7}, {"numLevelCompleted", 6}, {"endTime", 1712345000.5}});
    for (int n = 1; n <= 16; ++n) {
        o->set("isWaitingTimeRemove_level_" + std::to_string(n), true);
        // True for levels 1 to 6 and false from 7 on.
        o->set("isAllreadyEnter_level_" + std::to_string(n), n < 7);
    }
    return o;
}

// ---------------------------------------------------------------------------
// Known encodings, as a standard AMF 3 writer produces them.

struct Known {
    const char* name;
    Value value;
    // The complete encoding, starting with the type marker.
    Bytes bytes;
};

// Integers take one to four bytes. The first three carry seven bits each, with the high bit
// meaning that more follows, and a fourth carries eight: 128 is 0x81 0x00, or 1 * 128 + 0.
// Negative values are written as 29-bit two's complement, so -1 has all the bits set.
std::vector<Known> knownEncodings() {
    // In string, array and object headers a low bit of 1 means the content follows and 0 means a
    // table index. A string length or array count sits above that bit: "hello" starts with 0x0B
    // and an array of three with 0x07. For objects 0x0B means new traits, dynamic, with no sealed
    // members, and 0x01 reuses traits number 0. An empty name, 0x01, closes the member list.
    return {
        {"undefined", Value(), {0x00}},
        {"null", Value(nullptr), {0x01}},
        {"false", Value(false), {0x02}},
        {"true", Value(true), {0x03}},
        {"int 0", Value(0), {0x04, 0x00}},
        {"int 127 (1 byte)", Value(127), {0x04, 0x7F}},
        {"int 128 (2 bytes)", Value(128), {0x04, 0x81, 0x00}},
        {"int 16383", Value(16383), {0x04, 0xFF, 0x7F}},
        {"int 16384 (3 bytes)", Value(16384), {0x04, 0x81, 0x80, 0x00}},
        {"int 2097151", Value(2097151), {0x04, 0xFF, 0xFF, 0x7F}},
        {"int 2097152 (4 bytes)", Value(2097152), {0x04, 0x80, 0xC0, 0x80, 0x00}},
        {"int max", Value(amf3::kIntMax), {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
        {"int -1", Value(-1), {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"int min", Value(amf3::kIntMin), {0x04, 0xC0, 0x80, 0x80, 0x00}},
        {"double 0.5", Value(0.5), {0x05, 0x3F, 0xE0, 0, 0, 0, 0, 0, 0}},
        {"double -1.5", Value(-1.5), {0x05, 0xBF, 0xF8, 0, 0, 0, 0, 0, 0}},
        {"double seconds", Value(1712345678.0), {0x05, 0x41, 0xD9, 0x84, 0x14, 0x93, 0x80, 0x00, 0x00}},
        {"empty string", Value(""), {0x06, 0x01}},
        {"string", Value("hello"), cat({{0x06, 0x0B}, str("hello")})},
        {"utf-8 string", Value("\xC3\xA9"), {0x06, 0x05, 0xC3, 0xA9}},
        {"dense array", Value(amf3::makeArray({1, true, "i12"})),
         cat({{0x09, 0x07, 0x01, 0x04, 0x01, 0x03, 0x06, 0x07}, str("i12")})},
        {"empty array (empty slot record)", Value(amf3::makeArray()), {0x09, 0x01, 0x01}},
        {"empty object", Value(obj({})), {0x0A, 0x0B, 0x01, 0x01}},
        {"anonymous object", Value(obj({{"a", 1}})), {0x0A, 0x0B, 0x01, 0x03, 0x61, 0x04, 0x01, 0x01}},
        {"object of string and integer", Value(obj({{"key", "value"}, {"another", 123}})),
         cat({{0x0A, 0x0B, 0x01, 0x07}, str("key"), {0x06, 0x0B}, str("value"), {0x0F}, str("another"),
              {0x04, 0x7B, 0x01}})},
        {"nested object takes the traits by reference", Value(obj({{"prop", obj({{"a", 1}})}})),
         cat({{0x0A, 0x0B, 0x01, 0x09}, str("prop"), {0x0A, 0x01, 0x03, 0x61, 0x04, 0x01, 0x01, 0x01}})},
        {"fresh shell file", Value(obj({{"data", obj({})}, {"isCoinAdded", true}, {"tcoin", 50}})),
         cat({{0x0A, 0x0B, 0x01, 0x09}, str("data"), {0x0A, 0x01, 0x01, 0x17}, str("isCoinAdded"), {0x03, 0x0B},
              str("tcoin"), {0x04, 0x32, 0x01}})},
        {"typed object", Value(obj({{"x", 5}}, "P")), {0x0A, 0x0B, 0x03, 0x50, 0x03, 0x78, 0x04, 0x05, 0x01}},
    };
}

// Runs every row both ways. Comparing the bytes as well as the value matters, because an encoder
// and a decoder with the same mistake would still agree with each other.
TEST(Amf3Known, EncodesAndDecodesTheStandardBytes) {
    for (const Known& k : knownEncodings()) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(hex(amf3::encode(k.value)), hex(k.bytes));
        amf3::DecodeResult d = amf3::decode(k.bytes);
        ASSERT_TRUE(d) << d.error;
        // Checked separately from equality, so a wrong type is reported as such.
        EXPECT_EQ(d.value->type(), k.value.type());
        EXPECT_TRUE(*d.value == k.value);
    }
}

// The integer form holds 29 bits, from -2^28 to 2^28 - 1. One step outside, such as 268435456, is
// written as a double with marker 0x05, and asInt must still give back the exact number, which a
// double can hold for any 32-bit integer.
TEST(Amf3Known, IntegersOutsideTwentyNineBitsBecomeDoubles) {
    struct Case {
        int32_t in;
        Bytes bytes;
    };
    const Case cases[] = {
        {amf3::kIntMax + 1, {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
        {amf3::kIntMin - 1, {0x05, 0xC1, 0xB0, 0, 0, 0x01, 0, 0, 0}},
        {std::numeric_limits<int32_t>::min(), {0x05, 0xC1, 0xE0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(hex(amf3::encode(c.in)), hex(c.bytes));
        amf3::DecodeResult d = amf3::decode(c.bytes);
        ASSERT_TRUE(d);
        EXPECT_TRUE(d.value->isDouble());
        EXPECT_EQ(d.value->asInt(), c.in);
    }
}

// The value 3.0 must also stay a double although it would fit an integer.
TEST(Amf3Known, DoublesKeepEveryBit) {
    const double cases[] = {-0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::denorm_min(), 1e308, 3.0};
    for (double x : cases) {
        amf3::DecodeResult d = amf3::decode(amf3::encode(x));
        ASSERT_TRUE(d && d.value->isDouble());
        double y = d.value->asNumber();
        // Compared as raw memory, because == would reject NaN and would take -0.0 for 0.0.
        EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0) << x;
    }
}

// These forms are valid but differ from what the encoder here writes, so they are decoded only and
// not compared in the other direction.
TEST(Amf3Known, ReadsWhatOtherWritersMayProduce) {
    struct Case {
        const char* name;
        Bytes bytes;
        Value expected;
    };
    // Builds a fresh object per call, so the expected array holds two equal but separate objects,
    // as the bytes describe.
    auto dto = [] { return obj({{"field", "value"}}, "DTO"); };
    // The long integer 0x80 0x01 is 0 * 128 + 1 = 1. Object header 0x13 announces new traits with
    // one sealed member and no dynamic ones, so its value follows with no name and no closing
    // byte; 0x1B is the same with dynamic members allowed.
    const Case cases[] = {
        {"integer in a longer form than needed", {0x04, 0x80, 0x01}, Value(1)},
        {"sealed typed object", {0x0A, 0x13, 0x03, 0x50, 0x03, 0x78, 0x04, 0x05}, Value(obj({{"x", 5}}, "P"))},
        // Two typed objects: the second by traits reference, its value by string reference.
        {"typed objects with sealed and dynamic members",
         cat({{0x09, 0x05, 0x01, 0x0A, 0x1B, 0x07}, str("DTO"), {0x0B}, str("field"), {0x06, 0x0B}, str("value"),
              {0x01, 0x0A, 0x01, 0x06, 0x04, 0x01}}),
         Value(amf3::makeArray({dto(), dto()}))},
        {"a name given twice keeps the last value",
         {0x0A, 0x0B, 0x01, 0x03, 0x61, 0x04, 0x01, 0x03, 0x62, 0x03, 0x03, 0x61, 0x04, 0x02, 0x01},
         Value(obj({{"a", 2}, {"b", true}}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        amf3::DecodeResult d = amf3::decode(c.bytes);
        ASSERT_TRUE(d) << d.error;
        EXPECT_TRUE(*d.value == c.expected);
    }
    // Picks the repeated-name row by position, so it must stay fourth in the table. The extra
    // check is needed because equality ignores member order: "a" has to keep its first place
    // although its value came last.
    amf3::DecodeResult twice = amf3::decode(cases[3].bytes);
    EXPECT_EQ(twice.value->asObject()->keys(), (std::vector<std::string>{"a", "b"}));
}

// Repeats names in an object of 30 members: the later value must win while the member stays where
// it was first seen, without adding a new one.
TEST(Amf3Known, RepeatedNamesInALongObjectKeepTheirFirstPlace) {
    Bytes b = {0x0A, 0x0B, 0x01};
    for (int i = 0; i < 30; ++i) {
        std::string name = "k" + std::to_string(i);
        // Length shifted left with the low bit set, for a string written in full: "k5" gives 5 and
        // "k12" gives 7.
        b.push_back(static_cast<uint8_t>(name.size() << 1 | 1));
        b.insert(b.end(), name.begin(), name.end());
        // Values stay below 128, so one byte after the marker is enough. The names enter the
        // string table in order, which gives "ki" index i and makes the later references to "k5"
        // and "k7" 0x0A and 0x0E.
        b.insert(b.end(), {0x04, static_cast<uint8_t>(i)});
    }
    // "k5", "k7", "k5" again, by string reference.
    b.insert(b.end(), {0x0A, 0x04, 0x64, 0x0E, 0x04, 0x81, 0x48, 0x0A, 0x04, 0x82, 0x2C, 0x01});
    amf3::DecodeResult d = amf3::decode(b);
    ASSERT_TRUE(d) << d.error;
    auto o = d.value->asObject();
    ASSERT_EQ(o->size(), 30u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(o->members()[i].first, "k" + std::to_string(i));
    // The first repeat of "k5" sets 100 and the second 300, written 0x82 0x2C, or 2 * 128 + 44.
    // "k6" was not repeated and keeps its original number.
    EXPECT_EQ(o->value("k5").asInt(), 300);
    EXPECT_EQ(o->value("k7").asInt(), 200);
    EXPECT_EQ(o->value("k6").asInt(), 6);
}

// A save of about 1 MB that gives one name half a million times (by string reference) must
// load at once: matching every repeat against all earlier ones never finished.
TEST(Amf3Known, ANameRepeatedHalfAMillionTimesKeepsOneMember) {
    // Counts the first, spelled-out member too, so the loop adds one fewer.
    constexpr int kRepeats = 500000;
    // The first value is the integer 0 and the repeats are true, so the type alone tells at the
    // end whether a later value won.
    Bytes b = {0x0A, 0x0B, 0x01, 0x03, 'n', 0x04, 0x00};
    b.reserve(b.size() + 2 * kRepeats + 1);
    for (int i = 1; i < kRepeats; ++i) b.insert(b.end(), {0x00, 0x03});  // "n" again: true
    // The empty name that closes the member list.
    b.push_back(0x01);
    amf3::DecodeResult d = amf3::decode(b);
    ASSERT_TRUE(d) << d.error;
    auto o = d.value->asObject();
    ASSERT_EQ(o->size(), 1u);
    EXPECT_TRUE(o->value("n").isBool());
}

// ---------------------------------------------------------------------------
// Reference tables

TEST(Amf3References, StringsObjectsAndTraitsAreWrittenOnceThenReferenced) {
    // The same pointers are used twice below. Objects and arrays are referenced by identity, so
    // two equal but separate ones would each be written out.
    auto shared = obj({});
    auto list = amf3::makeArray();
    struct Case {
        const char* name;
        Value value;
        Bytes bytes;
    };
    // Strings, objects and traits are numbered in separate tables, in the order they first appear.
    // In the first row "a", "x" and "b" get 0, 1 and 2, so the second "x" is written as 1 << 1 =
    // 0x02. Arrays share the object table: the outer array takes index 0 and the repeated item
    // index 1, again 0x02.
    const Case cases[] = {
        {"repeated string value", Value(obj({{"a", "x"}, {"b", "x"}})),
         {0x0A, 0x0B, 0x01, 0x03, 0x61, 0x06, 0x03, 0x78, 0x03, 0x62, 0x06, 0x02, 0x01}},
        {"value equal to a member name", Value(obj({{"a", "a"}})), {0x0A, 0x0B, 0x01, 0x03, 0x61, 0x06, 0x00, 0x01}},
        {"empty string never referenced", Value(amf3::makeArray({"", ""})), {0x09, 0x05, 0x01, 0x06, 0x01, 0x06, 0x01}},
        {"same object twice", Value(amf3::makeArray({shared, shared})),
         {0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x01, 0x0A, 0x02}},
        {"same array twice", Value(amf3::makeArray({list, list})), {0x09, 0x05, 0x01, 0x09, 0x01, 0x01, 0x09, 0x02}},
        {"sibling objects share traits and names", Value(amf3::makeArray({obj({{"a", 1}}), obj({{"a", 2}})})),
         {0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x03, 0x61, 0x04, 0x01, 0x01, 0x0A, 0x01, 0x00, 0x04, 0x02, 0x01}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hex(amf3::encode(c.value)), hex(c.bytes));
        amf3::DecodeResult d = amf3::decode(c.bytes);
        ASSERT_TRUE(d) << d.error;
        EXPECT_TRUE(*d.value == c.value);
    }
}

// A reference must decode to the same object, not to an equal copy. The pointers are compared
// first, then a change made through one path is read back through the other.
TEST(Amf3References, DecodedReferencesShareTheObject) {
    auto shared = obj({{"n", 1}});
    auto outer = amf3::makeArray({shared, obj({{"again", shared}})});
    amf3::DecodeResult d = amf3::decode(amf3::encode(outer));
    ASSERT_TRUE(d) << d.error;
    auto a = d.value->asArray();
    EXPECT_EQ(a->dense[0].asObject(), a->dense[1].asObject()->value("again").asObject());
    a->dense[0].asObject()->set("n", 2);
    EXPECT_EQ(a->dense[1].asObject()->value("again").asObject()->value("n").asInt(), 2);
}

// The encoder handles a cycle through its object table, writing the inner occurrence as reference
// 0. The decoder refuses it: the object is still being read when the reference points back to it.
TEST(Amf3References, CyclesEncodeButAreRefusedOnDecode) {
    auto self = obj({{"name", "loop"}});
    // The object now owns a reference to itself, so it would not be freed unless its members are
    // cleared.
    self->set("self", self);
    Bytes bytes = amf3::encode(self);
    EXPECT_EQ(hex(bytes), hex(cat({{0x0A, 0x0B, 0x01, 0x09}, str("name"), {0x06, 0x09}, str("loop"), {0x09},
                                   str("self"), {0x0A, 0x00, 0x01}})));
    amf3::DecodeResult d = amf3::decode(bytes);
    EXPECT_FALSE(d);
    EXPECT_NE(d.error.find("cycle"), std::string::npos) << d.error;

    // Comparing two cyclic graphs terminates.
    auto other = obj({{"name", "loop"}});
    other->set("self", other);
    EXPECT_TRUE(Value(self) == Value(other));
    // A difference outside the cycle must still be found, so the comparison may not simply call
    // cyclic graphs equal.
    other->set("name", "knot");
    EXPECT_FALSE(Value(self) == Value(other));
    self->clear();  // break the cycles, so nothing leaks
    other->clear();
}

// ---------------------------------------------------------------------------
// Round trips of the game's store objects and of awkward values

TEST(Amf3RoundTrip, StoreObjectsComeBackEqual) {
    // The level store gets 150 flags here, far more than in the truncation test, which decodes
    // once for every byte of its input.
    const std::pair<const char*, amf3::ObjectPtr> cases[] = {
        {"shell", shellStore()}, {"level", levelStore(150)}, {"level selection", selectionStore()}};
    for (const auto& [name, store] : cases) {
        SCOPED_TRACE(name);
        amf3::DecodeResult d = amf3::decode(amf3::encode(store));
        ASSERT_TRUE(d) << d.error;
        EXPECT_TRUE(*d.value == Value(store));
    }
}

// Covers an array with both a dense and a named part, and lengths that need two and three bytes.
TEST(Amf3RoundTrip, LongStringsAndMixedArrays) {
    auto a = amf3::makeArray({std::string(20000, 'x'), std::string(200, 'y'), Value(), nullptr, -7, 2.25});
    a->assoc.emplace_back("named", obj({{"deep", amf3::makeArray({amf3::makeArray({1})})}}));
    a->assoc.emplace_back("", 1);  // cannot be written; left out
    Bytes bytes = amf3::encode(a);
    amf3::DecodeResult d = amf3::decode(bytes);
    ASSERT_TRUE(d) << d.error;
    // Takes the unwritable entry out of the original, so that it matches what was decoded. An
    // empty name marks the end of the named part and cannot itself be a name.
    a->assoc.pop_back();
    EXPECT_TRUE(*d.value == Value(a));
    // A 20000-byte string has a three-byte length.
    Bytes longString = amf3::encode(std::string(20000, 'x'));
    // 20000 << 1 | 1 is 40001, which splits into 2 * 16384 + 56 * 128 + 65; with the continuation
    // bits that gives 0x82 0xB8 0x41.
    EXPECT_EQ(hex(Bytes(longString.begin(), longString.begin() + 4)), hex({0x06, 0x82, 0xB8, 0x41}));
}

TEST(Amf3RoundTrip, EncoderRefusesWhatCannotBeHeld) {
    auto outer = amf3::makeArray();
    auto at = outer;
    // Starts at 1 because the outer array is already one level, so the loop ends with exactly
    // kHardMaxDepth arrays nested. That depth still encodes, and one more throws.
    for (unsigned i = 1; i < amf3::kHardMaxDepth; ++i) {
        auto inner = amf3::makeArray();
        at->dense.push_back(inner);
        // Moves to the innermost array, the one the final push below makes too deep.
        at = inner;
    }
    EXPECT_NO_THROW(amf3::encode(outer));
    at->dense.push_back(amf3::makeArray());
    EXPECT_THROW(amf3::encode(outer), std::length_error);
}

// Member order is ignored for objects but element order counts for arrays. Integer 1 and double
// 1.0 differ, as do null and undefined, and so do objects with equal members but another class
// name.
TEST(Amf3RoundTrip, EqualityIgnoresMemberOrderButNotTypes) {
    EXPECT_TRUE(Value(obj({{"a", 1}, {"b", 2}})) == Value(obj({{"b", 2}, {"a", 1}})));
    EXPECT_FALSE(Value(obj({{"a", 1}})) == Value(obj({{"a", 1.0}})));
    EXPECT_FALSE(Value(obj({{"a", 1}})) == Value(obj({{"a", 1}}, "Typed")));
    EXPECT_FALSE(Value(amf3::makeArray({1, 2})) == Value(amf3::makeArray({2, 1})));
    EXPECT_FALSE(Value(nullptr) == Value());
}

TEST(Amf3Value, AccessorsConvertAsTheScriptsDo) {
    EXPECT_EQ(Value(1712345678.9).asInt(), 1712345678);
    EXPECT_EQ(Value(-2.7).asInt(), -2);
    // Large doubles wrap modulo 2^32: 4294967297 is 2^32 + 1 and gives 1. Fractions are cut
    // towards zero, so -2.7 gives -2.
    EXPECT_EQ(Value(4294967297.0).asInt(), 1);
    EXPECT_EQ(Value(std::numeric_limits<double>::quiet_NaN()).asInt(), 0);
    // Strings are not parsed as numbers: asInt returns the fallback passed in, and asNumber gives
    // NaN.
    EXPECT_EQ(Value("12").asInt(-1), -1);
    EXPECT_TRUE(std::isnan(Value("12").asNumber()));
    EXPECT_EQ(Value(1).asString(), "");
    // An empty object pointer becomes a null value, not an object holding nothing.
    EXPECT_EQ(Value(amf3::ObjectPtr()).type(), Value::Type::Null);
    // has() is false for members that exist but hold null or undefined. They still take up space:
    // size() counts them, and erase("n") succeeds although has("n") was false.
    auto o = obj({{"n", nullptr}, {"u", Value()}, {"f", false}});
    EXPECT_FALSE(o->has("n"));
    EXPECT_FALSE(o->has("u"));
    EXPECT_FALSE(o->has("missing"));
    EXPECT_TRUE(o->has("f"));
    EXPECT_TRUE(o->value("missing").isUndefined());
    // Setting an existing name replaces its value, so the size stays at 3.
    o->set("f", true);
    EXPECT_EQ(o->size(), 3u);
    EXPECT_TRUE(o->erase("n"));
    EXPECT_FALSE(o->erase("n"));
}

// ---------------------------------------------------------------------------
// Malformed and hostile input

Bytes nestedArrays(int depth) {
    Bytes b;
    // Three bytes open an array with one dense element and no named part, so the next level is
    // that element. The null at the end is the innermost element and does not count towards the
    // depth.
    for (int i = 0; i < depth; ++i) b.insert(b.end(), {0x09, 0x03, 0x01});
    b.push_back(0x01);
    return b;
}

// Cuts each sample at every length from 0 to one byte short. The root object is closed by the very
// last byte, so no shorter piece can be a complete value.
TEST(Amf3Malformed, EveryTruncationFails) {
    const Bytes samples[] = {amf3::encode(shellStore()), amf3::encode(levelStore(20)), amf3::encode(selectionStore())};
    for (const Bytes& full : samples) {
        for (size_t n = 0; n < full.size(); ++n) {
            amf3::DecodeResult d = amf3::decode(full.data(), n);
            ASSERT_FALSE(d) << "prefix of " << n << " bytes decoded";
            EXPECT_FALSE(d.error.empty());
        }
    }
}

// Each row must fail for its own reason, so a part of the message is compared too; otherwise a row
// could pass through some unrelated error.
TEST(Amf3Malformed, RefusedInputs) {
    struct Case {
        const char* name;
        Bytes bytes;
        const char* error;  // a part of the message
    };
    // The huge sizes claim far more than the input holds: 0xBF 0xFF 0xFF 0xFF is 268435455, a
    // string length of 134217727 with one byte left to read. Unsupported types are refused at
    // their marker, whether at the top or inside an object.
    const Case cases[] = {
        {"empty input", {}, "truncated"},
        {"XML document", {0x07, 0x01}, "XML"},
        {"date", {0x08, 0x01, 0, 0, 0, 0, 0, 0, 0, 0}, "date"},
        {"XML", {0x0B, 0x01}, "XML"},
        {"byte array", {0x0C, 0x03, 0x00}, "byte array"},
        {"vector of int", {0x0D, 0x01, 0x00}, "vector"},
        {"vector of uint", {0x0E, 0x01, 0x00}, "vector"},
        {"vector of double", {0x0F, 0x01, 0x00}, "vector"},
        {"vector of object", {0x10, 0x01, 0x00, 0x01}, "vector"},
        {"dictionary", {0x11, 0x01, 0x00}, "dictionary"},
        {"unknown marker", {0x12}, "marker"},
        {"marker 0xFF", {0xFF}, "marker"},
        {"date inside an object", {0x0A, 0x0B, 0x01, 0x03, 0x64, 0x08, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0x01}, "date"},
        {"externalizable object", {0x0A, 0x07, 0x03, 0x43, 0x00}, "externalizable"},
        {"trailing bytes", {0x01, 0x01}, "after the value"},
        {"string reference with no strings", {0x06, 0x00}, "string reference"},
        {"string reference past the table", {0x09, 0x05, 0x01, 0x06, 0x03, 0x61, 0x06, 0x02}, "string reference"},
        {"object reference with no objects", {0x0A, 0x00}, "object reference"},
        {"array reference past the table", {0x09, 0x03, 0x01, 0x09, 0x02}, "object reference"},
        {"traits reference with no traits", {0x0A, 0x01}, "traits reference"},
        {"object referencing itself", {0x0A, 0x0B, 0x01, 0x03, 0x61, 0x0A, 0x00, 0x01}, "cycle"},
        {"array holding itself", {0x09, 0x03, 0x01, 0x09, 0x00}, "cycle"},
        {"huge string length", {0x06, 0xBF, 0xFF, 0xFF, 0xFF, 0x61}, "string"},
        {"huge array count", {0x09, 0xBF, 0xFF, 0xFF, 0xFF, 0x01, 0x01}, "count"},
        {"huge sealed member count", {0x0A, 0xFF, 0xFF, 0xFF, 0xF3, 0x01, 0x03, 0x61}, "count"},
        {"empty sealed member name", {0x0A, 0x13, 0x01, 0x01, 0x01}, "empty sealed"},
        {"unterminated member list", {0x0A, 0x0B, 0x01, 0x03, 0x61, 0x01}, "truncated"},
        {"truncated double", {0x05, 0x3F, 0xF0}, "truncated"},
        {"truncated U29", {0x04, 0x80, 0x80}, "truncated"},
        {"nested too deep", nestedArrays(65), "nested"},
        {"nested very deep", nestedArrays(100000), "nested"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        amf3::DecodeResult d = amf3::decode(c.bytes);
        EXPECT_FALSE(d);
        EXPECT_NE(d.error.find(c.error), std::string::npos) << d.error;
    }
    // The other side of the boundary: 64 nested arrays pass with the default limits, and 65 are
    // refused above.
    EXPECT_TRUE(amf3::decode(nestedArrays(64)));
}

// Most limits are tested as a pair, at the exact boundary and one past it, so a comparison that is
// off by one shows up.
TEST(Amf3Malformed, LimitsAreHonoured) {
    // A long string and fifty one-byte references to it.
    auto longRefs = amf3::makeArray({std::string(100, 'z')});
    // Equal text is enough for a string reference, so each of these takes two bytes. When decoded
    // they count in full: 51 strings of 100 bytes make 5100, the total used below.
    for (int i = 0; i < 50; ++i) longRefs->dense.push_back(std::string(100, 'z'));
    const Bytes refs = amf3::encode(longRefs);
    // Confirms that the encoder used references; written out, the strings would take over 5000
    // bytes and the total limit would not be testing references.
    ASSERT_LT(refs.size(), 300u);
    const Bytes level = amf3::encode(levelStore(150));

    struct Case {
        const char* name;
        // Refers to the local buffers above, which must outlive the table.
        const Bytes& bytes;
        amf3::Limits limits;
        bool ok;
    };
    // Starts from the default limits and lets the callback change one field, so a refused row can
    // be blamed on that field alone.
    auto with = [](auto set) {
        amf3::Limits l;
        set(l);
        return l;
    };
    const Case cases[] = {
        {"strings within the total", refs, with([](auto& l) { l.maxTotalStringBytes = 5100; }), true},
        {"references copy past the total", refs, with([](auto& l) { l.maxTotalStringBytes = 5099; }), false},
        {"string at the length limit", refs, with([](auto& l) { l.maxStringBytes = 100; }), true},
        {"string over the length limit", refs, with([](auto& l) { l.maxStringBytes = 99; }), false},
        {"input at the size limit", level, with([&](auto& l) { l.maxInputBytes = level.size(); }), true},
        {"input over the size limit", level, with([&](auto& l) { l.maxInputBytes = level.size() - 1; }), false},
        // 1 object + 187 members + 5 records of 4 values.
        {"values at the limit", level, with([](auto& l) { l.maxValues = 208; }), true},
        {"values over the limit", level, with([](auto& l) { l.maxValues = 207; }), false},
        {"depth at the limit", level, with([](auto& l) { l.maxDepth = 2; }), true},
        {"depth over the limit", level, with([](auto& l) { l.maxDepth = 1; }), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        amf3::DecodeResult d = amf3::decode(c.bytes, c.limits);
        EXPECT_EQ(bool(d), c.ok) << d.error;
    }
}

// Random mutations of valid encodings: the decoder must fail cleanly or give a
// value that survives another round trip. ESCAPE_FUZZ_ITERATIONS runs longer.
TEST(Amf3Fuzz, MutatedEncodingsNeverCrash) {
    auto shared = obj({{"k", "v"}});
    // The third seed repeats an object and a string and has a typed object, so references and
    // traits get damaged too. The last is written by hand with sealed members and a traits
    // reference.
    const Bytes seeds[] = {
        amf3::encode(shellStore()),
        amf3::encode(levelStore(10)),
        amf3::encode(amf3::makeArray({shared, shared, obj({{"x", 1.5}}, "T"), "", "s", "s", -1, amf3::kIntMax})),
        {0x09, 0x05, 0x01, 0x0A, 0x1B, 0x07, 'D', 'T', 'O', 0x0B, 'f', 'i', 'e', 'l', 'd', 0x06, 0x0B,
         'v', 'a', 'l', 'u', 'e', 0x01, 0x0A, 0x01, 0x06, 0x04, 0x01},
    };
    long iterations = 30000;
    // Text that is not a number gives 0 from atol; the loop then does not run and the final check
    // fails, so a mistyped setting does not pass quietly.
    if (const char* env = std::getenv("ESCAPE_FUZZ_ITERATIONS")) iterations = std::atol(env);
    // The fixed seed repeats the same sequence on each run with the same iteration count, so a
    // failure can be reproduced.
    std::mt19937 rng(20240517);
    const uint8_t special[] = {0x00, 0x01, 0x02, 0x04, 0x06, 0x09, 0x0A, 0x0B, 0x7F, 0x80, 0xBF, 0xFF};
    long decoded = 0;
    for (long i = 0; i < iterations; ++i) {
        Bytes b = seeds[rng() % std::size(seeds)];
        int edits = 1 + static_cast<int>(rng() % 4);
        // Deletions can empty the buffer, and the position is taken modulo its size, so the loop
        // has to stop before dividing by zero.
        for (int e = 0; e < edits && !b.empty(); ++e) {
            size_t at = rng() % b.size();
            switch (rng() % 6) {
            case 0: b[at] ^= static_cast<uint8_t>(1u << (rng() % 8)); break;
            case 1: b[at] = special[rng() % std::size(special)]; break;
            case 2: b[at] = static_cast<uint8_t>(rng()); break;
            case 3: b.insert(b.begin() + at, special[rng() % std::size(special)]); break;
            case 4: b.erase(b.begin() + at); break;
            case 5: {
                // The piece is cut off at the end of the buffer. The position is inside the
                // buffer, so at least one byte remains to copy.
                size_t len = std::min<size_t>(1 + rng() % 16, b.size() - at);
                // Copied out first, because a vector may not insert a range of its own elements
                // into itself.
                Bytes piece(b.begin() + at, b.begin() + at + len);
                b.insert(b.begin() + rng() % b.size(), piece.begin(), piece.end());
                break;
            }
            }
        }
        amf3::DecodeResult d = amf3::decode(b);
        if (!d) {
            // A refusal is a good outcome here as long as it says why.
            ASSERT_FALSE(d.error.empty());
            continue;
        }
        ++decoded;
        // The new bytes are not compared with the mutated ones, which may use a longer form such
        // as 0x80 0x01 for 1. Only the values have to agree.
        amf3::DecodeResult again = amf3::decode(amf3::encode(*d.value));
        ASSERT_TRUE(again) << again.error << " for " << hex(b);
        ASSERT_TRUE(*again.value == *d.value) << hex(b);
    }
    EXPECT_GT(decoded, 0);  // the mutations also reach the success path
}

}  // namespace
