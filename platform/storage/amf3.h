// AMF 3: the binary object format the save files are written in.
//
// A file holds exactly one encoded value (normally an anonymous object), with
// no header. `Value` is the in-memory form; arrays and objects are shared by
// pointer so that the format's reference tables map onto real sharing both
// ways: the same object encoded twice is written once and referenced after,
// and a decoded reference gives back the same object.
//
// The encoder writes what a standard AMF 3 writer writes for the same value:
// strings, objects and traits by reference after their first appearance, an
// anonymous object as dynamic traits without sealed members (0x0A 0x0B 0x01,
// name/value pairs, 0x01), so the files read in any other implementation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace amf3 {

struct Object;
struct Array;
using ObjectPtr = std::shared_ptr<Object>;
using ArrayPtr = std::shared_ptr<Array>;

// The integer marker carries 29 bits, signed.
inline constexpr int32_t kIntMin = -(1 << 28);
inline constexpr int32_t kIntMax = (1 << 28) - 1;

struct Undefined {
    bool operator==(const Undefined&) const = default;
};
struct Null {
    bool operator==(const Null&) const = default;
};

class Value {
public:
    enum class Type { Undefined, Null, Bool, Int, Double, String, Array, Object };

    Value() = default;  // undefined
    Value(Undefined) {}
    Value(Null) : v_(Null{}) {}
    Value(std::nullptr_t) : v_(Null{}) {}
    Value(bool b) : v_(b) {}
    // Any int32 is kept as an integer; one outside the 29-bit range is written
    // as a double, so it comes back from a file as a double.
    Value(int32_t i) : v_(i) {}
    Value(double d) : v_(d) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(const char* s) : v_(std::string(s ? s : "")) {}
    // A null pointer makes a null value.
    Value(ObjectPtr o);
    Value(ArrayPtr a);

    Type type() const { return static_cast<Type>(v_.index()); }
    const char* typeName() const;

    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    // Null or undefined: what the game's scripts treat as "no value".
    bool isNullish() const { return isUndefined() || isNull(); }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    bool isDouble() const { return type() == Type::Double; }
    bool isNumber() const { return isInt() || isDouble(); }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // Accessors give the fallback when the value is of another type.
    bool asBool(bool fallback = false) const;
    // The value as the game's scripts read any stored value into a Boolean field: false,
    // 0, NaN, "", null and undefined are false; everything else is true.
    bool truthy() const;
    // Integer or double as a double; NaN for any other type.
    double asNumber() const;
    // An integer as is; a double cut to its integer part and wrapped to 32 bits
    // (NaN and infinities give 0), as the scripting runtime converts numbers.
    int32_t asInt(int32_t fallback = 0) const;
    const std::string& asString() const;  // empty unless a string
    ObjectPtr asObject() const;           // null unless an object
    ArrayPtr asArray() const;             // null unless an array

    // Deep comparison: same types and contents (NaN equals NaN, 0 equals -0).
    // The order of object members and of an array's named members does not
    // count, as in the files. Shared or cyclic graphs are compared by
    // structure and always terminate.
    friend bool operator==(const Value& a, const Value& b);

private:
    std::variant<Undefined, Null, bool, int32_t, double, std::string, ArrayPtr, ObjectPtr> v_;
};

using Member = std::pair<std::string, Value>;

// An object: class name ("" for anonymous) and members in insertion order.
// Keys are unique.
struct Object {
    std::string className;

    Object() = default;
    explicit Object(std::string cls) : className(std::move(cls)) {}

    const Value* get(std::string_view key) const;
    Value* get(std::string_view key);
    // The member's value, or undefined when missing.
    const Value& value(std::string_view key) const;
    // Replaces the value in place, or appends a new member.
    void set(std::string_view key, Value v);
    bool erase(std::string_view key);
    // Present: the key exists and its value is neither null nor undefined
    // (a missing key reads as undefined, and the scripts test "!= null").
    bool has(std::string_view key) const;
    std::vector<std::string> keys() const;
    const std::vector<Member>& members() const { return members_; }
    size_t size() const { return members_.size(); }
    bool empty() const { return members_.empty(); }
    void clear() { members_.clear(); }

private:
    friend class Decoder;
    std::vector<Member> members_;
};

// An array: a dense part and an associative part of named members.
struct Array {
    std::vector<Value> dense;
    std::vector<Member> assoc;

    Array() = default;
    Array(std::initializer_list<Value> values) : dense(values) {}
};

ObjectPtr makeObject(std::string className = {});
ArrayPtr makeArray(std::initializer_list<Value> values = {});

// Encodes one value. Members with an empty key cannot be represented (the
// empty name ends a member list) and are left out. An object with a class
// name is written as a dynamic object of that class. An object or array met
// again while it is still being written (a cycle) is written as a reference,
// which `decode` refuses: check a result with `decode` where that matters.
// Throws std::length_error for what the format cannot hold (a string of
// 256 MB or more, an array of 2^28 elements or more) and for nesting deeper
// than kHardMaxDepth.
std::vector<uint8_t> encode(const Value& value);

struct Limits {
    size_t maxInputBytes = 16u << 20;
    // Arrays and objects nested inside each other, the outermost being 1.
    // Each level takes stack, so the decoder never goes past kHardMaxDepth.
    unsigned maxDepth = 64;
    // Values of any kind in the result (each member and element counts).
    size_t maxValues = 1u << 20;
    // One string's length in bytes.
    size_t maxStringBytes = 16u << 20;
    // All strings produced, references included: a short reference to a long
    // string would otherwise copy it without bound.
    size_t maxTotalStringBytes = 64u << 20;
};
inline constexpr unsigned kHardMaxDepth = 1000;

struct DecodeResult {
    std::optional<Value> value;
    std::string error;  // set when value is empty
    explicit operator bool() const { return value.has_value(); }
};

// Decodes exactly one value; anything left after it is an error. Dates, XML,
// byte arrays, vectors, dictionaries and externalizable objects are refused,
// and so are cycles (a reference to an object still being read), which the
// shared pointers could not own. Typed objects are read with their class name
// and their sealed members first. A member name that comes twice keeps its
// first place and takes the last value.
DecodeResult decode(const uint8_t* data, size_t size, const Limits& limits = {});
DecodeResult decode(const std::vector<uint8_t>& bytes, const Limits& limits = {});
DecodeResult decode(std::string_view bytes, const Limits& limits = {});

}  // namespace amf3
