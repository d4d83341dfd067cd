// A strict JSON reader (RFC 8259) for movie files. It fills a flat tape of values in one pass,
// without recursion, and numbers the keys of objects as it reads them, so that a reader
// compares small numbers instead of texts. nlohmann's lexer, which writes the files, reads
// them several times slower; reading is what the loader does on the player's time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt::tape {

inline constexpr std::uint8_t kUnknownKey = 255;
// Far more values than any movie file holds; the bound keeps a file of nothing but tiny
// values from costing gigabytes.
inline constexpr std::size_t kMaxValues = 4'000'000;

// The parsed text as a flat list of values, a container's children right after it.
struct Tape {
    enum class Kind : std::uint8_t { Null, Bool, Int, Uint, Float, String, Array, Object };
    static constexpr std::uint32_t kNoKey = UINT32_MAX;
    struct Entry {
        Kind kind = Kind::Null;
        bool flag = false;
        std::uint8_t keyNumber = kUnknownKey;  // of a member of an object: its key's number
        std::uint32_t end = 0;    // one past its last descendant: the next sibling
        std::uint32_t count = 0;  // children of an array or object
        std::uint32_t key = kNoKey;
        union {
            std::int64_t i;
            std::uint64_t u;
            double d;
            std::uint32_t str;
        } v{};
    };
    std::vector<Entry> entries;
    std::vector<std::string> strings;
};

// The number of a key (kUnknownKey for keys the caller does not know). Different keys must
// have different numbers: the text of a numbered key is kept once, at its first use.
using KeyNumbering = std::uint8_t (*)(std::string_view key);

// Reads one JSON value that fills the whole text (a byte-order mark allowed) into `tape`,
// dropping what it held (the room of its lists is kept for the next read). False with
// `error` set ("parse error at line 3, column 7: ...") when the text is not well-formed:
// bad syntax or escapes, ill-formed UTF-8, control characters in texts, numbers too large
// for a double, too many values.
bool read(std::string_view text, Tape& tape, KeyNumbering number, std::string& error);

// One value of the tape.
class Node {
public:
    using Kind = Tape::Kind;
    Node() = default;
    Node(const Tape* t, std::uint32_t i) : t_(t), i_(i) {}

    explicit operator bool() const { return t_ != nullptr; }
    Kind kind() const { return e().kind; }
    bool isObject() const { return kind() == Kind::Object; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isString() const { return kind() == Kind::String; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isInteger() const { return kind() == Kind::Int || kind() == Kind::Uint; }
    bool isNumber() const { return isInteger() || kind() == Kind::Float; }
    std::size_t size() const { return e().count; }

    bool flag() const { return e().flag; }
    double number() const {
        return kind() == Kind::Float ? e().v.d : kind() == Kind::Int ? double(e().v.i) : double(e().v.u);
    }
    // An integer clamped to the int64 range (a larger unsigned value reads as INT64_MAX).
    std::int64_t integer() const {
        if (kind() == Kind::Uint) return e().v.u > std::uint64_t(INT64_MAX) ? INT64_MAX : std::int64_t(e().v.u);
        return e().v.i;
    }
    // An integer above the int64 range, as it stands (kind Uint).
    std::uint64_t unsignedInteger() const { return e().v.u; }
    const std::string& text() const { return t_->strings[e().v.str]; }
    // Where text() is kept in the tape's strings.
    std::uint32_t textNumber() const { return e().v.str; }
    const std::string& key() const { return t_->strings[e().key]; }

    class Iterator {
    public:
        Iterator(const Tape* t, std::uint32_t i) : t_(t), i_(i) {}
        Node operator*() const { return Node(t_, i_); }
        Iterator& operator++() {
            i_ = t_->entries[i_].end;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return i_ != o.i_; }

    private:
        const Tape* t_;
        std::uint32_t i_;
    };
    Iterator begin() const { return Iterator(t_, i_ + 1); }
    Iterator end() const { return Iterator(t_, e().end); }

    bool sameAs(Node o) const { return t_ == o.t_ && i_ == o.i_; }
    const Tape* tape() const { return t_; }
    std::uint32_t index() const { return i_; }
    // A member of an object by its key's number (null when absent).
    Node find(std::uint8_t number) const {
        for (Node c : *this)
            if (c.e().keyNumber == number) return c;
        return {};
    }
    std::uint8_t keyNumber() const { return e().keyNumber; }
    // An element of an array, by position.
    Node operator[](std::size_t n) const {
        for (Node c : *this)
            if (n-- == 0) return c;
        return {};
    }
    // A short account of a scalar, for messages.
    std::string describe() const {
        switch (kind()) {
            case Kind::Int:
            case Kind::Uint: return std::to_string(integer());
            case Kind::Float: return std::to_string(number());
            case Kind::String: return "\"" + text() + "\"";
            case Kind::Bool: return flag() ? "true" : "false";
            case Kind::Null: return "null";
            case Kind::Array: return "a list";
            case Kind::Object: return "an object";
        }
        return "a value";
    }

private:
    const Tape::Entry& e() const { return t_->entries[i_]; }
    const Tape* t_ = nullptr;
    std::uint32_t i_ = 0;
};

}  // namespace rt::tape
