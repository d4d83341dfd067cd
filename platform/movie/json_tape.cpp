/*
 * Turns JSON text into a flat list of entries in one forward pass. TapeReader::read() loops over
 * the innermost open container, and key(), value() and the scalar readers each move the shared
 * position past what they accept. An object or array is only opened by value(); its children are
 * read by later turns of the loop, so nesting uses a heap list and not the call stack. Each value
 * passes through add(), which links it to its parent and its key. The first fault sets the error
 * text and ends the read with false.
 */
#include "platform/movie/json_tape.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace rt::tape {

namespace {

// The bytes a text holds as they stand: printable ASCII but the quote and the backslash.
constexpr auto kPlain = [] {
    // What stays false stops the fast scans in key() and string(): control characters, the quote,
    // the backslash and all bytes from 0x80 up, which need a closer look.
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
}();

// Reads one text once; a new reader is made for each read. The methods that return bool give false
// only after fail() has set error_, so callers just pass the false on.
class TapeReader {
public:
    TapeReader(std::string_view text, Tape& tape, KeyNumbering number) : s_(text), tape_(tape), number_(number) {
        keyText_.fill(Tape::kNoKey);
    }
    // False with error() set when the text is not one well-formed JSON value.
    bool read();
    const std::string& error() const { return error_; }

private:
    bool value();
    bool key();
    bool string(std::string& out);
    bool escape(std::string& out);
    bool utf8(std::string& out);
    bool number();
    bool literal(const char* word, Tape::Entry e);
    bool add(Tape::Entry e);
    bool open(Tape::Kind kind);
    void close();
    bool fail(const std::string& what);
    // (Movie files have almost no spaces: the first test settles nearly every call.)
    void skipSpace() {
        while (pos_ < s_.size() && static_cast<unsigned char>(s_[pos_]) <= ' ' &&
               (s_[pos_] == ' ' || s_[pos_] == '\n' || s_[pos_] == '\r' || s_[pos_] == '\t'))
            ++pos_;
    }
    bool atEnd() const { return pos_ >= s_.size(); }
    // Gives a zero character at the end, which matches no token, so callers fall into their error
    // branch without testing for the end first.
    char peek() const { return atEnd() ? '\0' : s_[pos_]; }

    std::string_view s_;
    std::size_t pos_ = 0;
    Tape& tape_;
    std::vector<std::uint32_t> open_;  // the containers not yet closed
    // Set by key() and used up by the next add(), which ties a member's value to its name.
    // Elements of arrays and the outermost value find it at kNoKey.
    std::uint32_t pendingKey_ = Tape::kNoKey;
    std::uint8_t pendingNumber_ = kUnknownKey;
    bool justOpened_ = false;          // the innermost container has no element yet
    KeyNumbering number_;
    // Where the text of each numbered key is kept (kNoKey: not met yet). A file repeats a
    // few dozen keys thousands of times.
    std::array<std::uint32_t, kUnknownKey> keyText_;
    std::string error_;
};

// Works out line and column by counting from the start, which costs time only on failure. Columns
// count bytes, not characters. At the end of the text the message is replaced by "unexpected end
// of input", so callers there may pass an empty one, and those that find a token cut short first
// move pos_ to the end.
bool TapeReader::fail(const std::string& what) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < pos_ && i < s_.size(); ++i) {
        if (s_[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    error_ = "parse error at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
             (atEnd() ? "unexpected end of input" : what);
    return false;
}

bool TapeReader::add(Tape::Entry e) {
    if (tape_.entries.size() >= kMaxValues) return fail("too many values (at most " + std::to_string(kMaxValues) + ")");
    // Must come before the push and before open() adds the new container to open_: the back of
    // open_ is still the parent here.
    if (!open_.empty()) ++tape_.entries[open_.back()].count;
    e.key = pendingKey_;
    e.keyNumber = pendingNumber_;
    pendingKey_ = Tape::kNoKey;
    pendingNumber_ = kUnknownKey;
    // Right for a scalar, whose next sibling is the very next entry. For a container it is
    // provisional until close() sets it.
    e.end = static_cast<std::uint32_t>(tape_.entries.size() + 1);
    tape_.entries.push_back(e);
    return true;
}

bool TapeReader::open(Tape::Kind kind) {
    Tape::Entry e;
    e.kind = kind;
    if (!add(e)) return false;
    open_.push_back(static_cast<std::uint32_t>(tape_.entries.size() - 1));
    justOpened_ = true;
    return true;
}

void TapeReader::close() {
    // All descendants are on the tape by now, so its size is the index of the next sibling. For
    // {"a":[1,2]} the object is entry 0, the array 1 and the numbers 2 and 3; both containers end
    // at 4, with counts 1 and 2.
    tape_.entries[open_.back()].end = static_cast<std::uint32_t>(tape_.entries.size());
    open_.pop_back();
    // The container just closed is itself an element of its parent, so the parent needs a comma or
    // its closer next.
    justOpened_ = false;
}

bool TapeReader::read() {
    // About one value per eight bytes in real movies: most growth of the lists is skipped.
    tape_.entries.reserve(std::min(kMaxValues, s_.size() / 8 + 16));
    tape_.strings.reserve(s_.size() / 24 + 16);
    if (s_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;  // a byte-order mark
    skipSpace();
    if (!value()) return false;
    // Each turn either closes the innermost container or reads one element of it. A scalar as the
    // outermost value leaves open_ empty and skips the loop.
    while (!open_.empty()) {
        skipSpace();
        bool object = tape_.entries[open_.back()].kind == Tape::Kind::Object;
        char closer = object ? '}' : ']';
        if (peek() == closer) {
            ++pos_;
            close();
            continue;
        }
        // The closer was tested before the comma, so after a comma a value or name must follow:
        // [1,] fails in value() at the bracket, and {"a":1,} fails for want of a field name.
        if (!justOpened_) {
            if (peek() != ',') return fail(std::string("expected ',' or '") + closer + "'");
            ++pos_;
            skipSpace();
        }
        // Cleared before value(), because value() sets it again when the element is itself a
        // container.
        justOpened_ = false;
        if (object) {
            if (peek() != '"') return fail("expected a field name");
            if (!key()) return false;
            skipSpace();
            if (peek() != ':') return fail("expected ':'");
            ++pos_;
            skipSpace();
        }
        if (!value()) return false;
    }
    skipSpace();
    if (!atEnd()) return fail("unexpected text after the end");
    return true;
}

// A member's key, numbered, its text kept for messages. Most keys are plain ASCII: they are
// numbered where they stand in the text, without a copy.
bool TapeReader::key() {
    std::size_t start = pos_ + 1, end = start;
    while (end < s_.size() && kPlain[static_cast<unsigned char>(s_[end])]) ++end;
    std::string decoded;
    std::string_view text;
    if (end < s_.size() && s_[end] == '"') {
        text = s_.substr(start, end - start);
        pos_ = end + 1;
    } else {
        if (!string(decoded)) return false;  // escapes, other characters, or a fault
        text = decoded;
    }
    // Without a numbering function all keys are unknown. An unknown key stores its text at every
    // use; a numbered one stores it at the first and later uses share that index. kUnknownKey must
    // not index keyText_, which ends one short of it. Repeated names in one object are not
    // refused: both entries stay, and Node::find() returns the first.
    std::uint8_t number = number_ ? number_(text) : kUnknownKey;
    std::uint32_t* kept = number == kUnknownKey ? nullptr : &keyText_[number];
    if (!kept || *kept == Tape::kNoKey) {
        if (kept) *kept = static_cast<std::uint32_t>(tape_.strings.size());
        pendingKey_ = static_cast<std::uint32_t>(tape_.strings.size());
        tape_.strings.emplace_back(text);
    } else {
        pendingKey_ = *kept;
    }
    pendingNumber_ = number;
    return true;
}

bool TapeReader::value() {
    switch (peek()) {
        case '{': ++pos_; return open(Tape::Kind::Object);
        case '[': ++pos_; return open(Tape::Kind::Array);
        case '"': {
            Tape::Entry e;
            e.kind = Tape::Kind::String;
            // The index is taken before the slot is added. Decoding straight into the slot is
            // sound because string() adds nothing to the list, so the reference stays valid.
            e.v.str = static_cast<std::uint32_t>(tape_.strings.size());
            tape_.strings.emplace_back();
            if (!string(tape_.strings.back())) return false;
            return add(e);
        }
        case 't': {
            Tape::Entry e;
            e.kind = Tape::Kind::Bool;
            e.flag = true;
            return literal("true", e);
        }
        case 'f': {
            Tape::Entry e;
            e.kind = Tape::Kind::Bool;
            return literal("false", e);
        }
        case 'n': return literal("null", {});
        default:
            if (peek() == '-' || (peek() >= '0' && peek() <= '9')) return number();
            return fail("unexpected character");
    }
}

bool TapeReader::literal(const char* word, Tape::Entry e) {
    std::string_view w(word);
    if (s_.substr(pos_, w.size()) != w) {
        // A word cut off by the end of the text, such as "tr", is reported as an unexpected end
        // and not as a wrong character.
        if (s_.size() - pos_ < w.size() && w.substr(0, s_.size() - pos_) == s_.substr(pos_)) pos_ = s_.size();
        return fail("unexpected character");
    }
    pos_ += w.size();
    return add(e);
}

bool TapeReader::string(std::string& out) {
    ++pos_;  // the opening quote
    while (true) {
        // Copies whole runs of plain bytes at once; only the byte that stops a run is looked at
        // singly.
        std::size_t start = pos_;
        while (pos_ < s_.size() && kPlain[static_cast<unsigned char>(s_[pos_])]) ++pos_;
        out.append(s_.data() + start, pos_ - start);
        if (atEnd()) return fail("");
        auto c = static_cast<unsigned char>(s_[pos_]);
        if (c == '"') {
            ++pos_;
            return true;
        }
        if (c == '\\') {
            if (!escape(out)) return false;
        } else if (c >= 0x80) {
            if (!utf8(out)) return false;
        } else {
            return fail("a control character inside a text");
        }
    }
}

bool TapeReader::escape(std::string& out) {
    ++pos_;  // the backslash
    if (atEnd()) return fail("");
    char c = s_[pos_++];
    switch (c) {
        case '"': out += '"'; return true;
        case '\\': out += '\\'; return true;
        case '/': out += '/'; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        // Steps back so that the reported column is that of the unknown letter.
        default: --pos_; return fail("an unknown escape in a text");
    }
    // Reads exactly four hex digits in either case. On a bad digit pos_ stays on it for the
    // message; with fewer than four characters left it moves to the end.
    auto hex4 = [this](std::uint32_t& v) {
        if (s_.size() - pos_ < 4) {
            pos_ = s_.size();
            return false;
        }
        v = 0;
        for (int i = 0; i < 4; ++i) {
            char h = s_[pos_];
            int d = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10 : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
            if (d < 0) return false;
            v = v * 16 + static_cast<std::uint32_t>(d);
            ++pos_;
        }
        return true;
    };
    std::uint32_t cp = 0;
    if (!hex4(cp)) return fail("a bad \\u escape");
    if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("a lone low surrogate");
    if (cp >= 0xD800 && cp <= 0xDBFF) {
        std::uint32_t low = 0;
        if (s_.substr(pos_, 2) != "\\u") return fail("a high surrogate without its low half");
        pos_ += 2;
        if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return fail("a high surrogate without its low half");
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return true;
}

// One well-formed UTF-8 sequence (no overlong forms, no surrogates, at most U+10FFFF).
bool TapeReader::utf8(std::string& out) {
    auto byte = [this](std::size_t i) { return static_cast<unsigned char>(s_[pos_ + i]); };
    unsigned char b0 = byte(0);
    std::size_t n = 0;
    // Only the second byte's range depends on the first: after E0 and F0 the raised lower bound
    // shuts out overlong forms, after ED the upper bound shuts out surrogates, and after F4 it
    // shuts out values above U+10FFFF. First bytes C0, C1 and F5 upwards can start no valid
    // sequence and match no branch.
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) n = 2;
    else if (b0 == 0xE0) { n = 3; lo = 0xA0; }
    else if (b0 >= 0xE1 && b0 <= 0xEC) n = 3;
    else if (b0 == 0xED) { n = 3; hi = 0x9F; }
    else if (b0 >= 0xEE && b0 <= 0xEF) n = 3;
    else if (b0 == 0xF0) { n = 4; lo = 0x90; }
    else if (b0 >= 0xF1 && b0 <= 0xF3) n = 4;
    else if (b0 == 0xF4) { n = 4; hi = 0x8F; }
    else return fail("ill-formed UTF-8");
    if (s_.size() - pos_ < n) {
        pos_ = s_.size();
        return fail("");
    }
    if (byte(1) < lo || byte(1) > hi) return fail("ill-formed UTF-8");
    for (std::size_t i = 2; i < n; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return fail("ill-formed UTF-8");
    out.append(s_.data() + pos_, n);
    pos_ += n;
    return true;
}

// Powers of ten that are exact doubles.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool TapeReader::number() {
    std::size_t start = pos_;
    // The digits as one whole number, while there are few enough of them, and the power of
    // ten it is scaled by: gathered while the number is checked against the grammar.
    std::uint64_t mantissa = 0;
    int count = 0, scale = 0;
    bool few = true;  // at most kMaxGathered digits
    constexpr int kMaxGathered = 18;
    auto digits = [&](bool fraction) {
        std::size_t from = pos_;
        for (; pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9'; ++pos_) {
            // Eighteen digits stay below 10^18 and fit an int64. Further digits are still
            // consumed, to check the grammar, but mantissa and scale are then incomplete and must
            // not be used; few says so.
            if (++count > kMaxGathered) {
                few = false;
                continue;
            }
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(s_[pos_] - '0');
            if (fraction) --scale;
        }
        return pos_ - from;
    };
    bool negative = peek() == '-';
    if (negative) ++pos_;
    // A leading zero stands alone. In 01 the number ends after the 0, and the caller then refuses
    // the 1 as unexpected.
    if (peek() == '0') ++pos_;
    else if (digits(false) == 0) return fail("a bad number");
    bool whole = true;
    if (peek() == '.') {
        ++pos_;
        whole = false;
        if (digits(true) == 0) return fail("a bad number");
    }
    if (peek() == 'e' || peek() == 'E') {
        ++pos_;
        whole = false;
        bool down = peek() == '-';
        if (peek() == '+' || peek() == '-') ++pos_;
        // Only the first four exponent digits are added up, so a very long exponent cannot
        // overflow the int; with more than three digits the number goes to the standard conversion
        // instead.
        std::size_t from = pos_;
        int exponent = 0;
        for (; pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9'; ++pos_)
            if (pos_ - from < 4) exponent = exponent * 10 + (s_[pos_] - '0');
        if (pos_ == from) return fail("a bad number");
        if (pos_ - from > 3) few = false;  // far outside the exact powers anyway
        scale += down ? -exponent : exponent;
    }
    Tape::Entry e;
    if (whole && few) {  // below 10^18: an int64 whatever its sign
        e.kind = Tape::Kind::Int;
        e.v.i = negative ? -static_cast<std::int64_t>(mantissa) : static_cast<std::int64_t>(mantissa);
        return add(e);
    }
    // A few digits and a small power of ten are both exact doubles, so one multiplication or
    // division rounds once, correctly, to the double the standard conversion gives.
    if (!whole && few && count <= 15 && scale >= -22 && scale <= 22) {
        double d = static_cast<double>(mantissa);
        d = scale < 0 ? d / kExactPowers[-scale] : d * kExactPowers[scale];
        e.kind = Tape::Kind::Float;
        // Negating last keeps the sign of -0.0.
        e.v.d = negative ? -d : d;
        return add(e);
    }
    const char* first = s_.data() + start;
    const char* last = s_.data() + pos_;
    // Only whole numbers of nineteen digits or more get here with whole set.
    if (whole) {
        if (negative) {
            e.kind = Tape::Kind::Int;
            if (std::from_chars(first, last, e.v.i).ec == std::errc()) return add(e);
        } else {
            e.kind = Tape::Kind::Uint;
            if (std::from_chars(first, last, e.v.u).ec == std::errc()) {
                // Uint is kept for values above the int64 range: 9223372036854775807 is an Int,
                // 9223372036854775808 a Uint, and 18446744073709551616 no longer fits and becomes
                // a Float below.
                if (e.v.u <= std::uint64_t(INT64_MAX)) {
                    e.kind = Tape::Kind::Int;
                    e.v.i = std::int64_t(e.v.u);
                }
                return add(e);
            }
        }
        // Too long for 64 bits: it reads as a real number.
    }
    e.kind = Tape::Kind::Float;
    auto r = std::from_chars(first, last, e.v.d);
    // from_chars gives this one code for too large and too small alike and leaves the value unset;
    // strtod tells them apart by returning infinity or a value at or near zero. It needs a
    // terminated string, hence the copy.
    if (r.ec == std::errc::result_out_of_range) {
        // Too small rounds to zero; too large is refused.
        e.v.d = std::strtod(std::string(first, last).c_str(), nullptr);
        if (std::isinf(e.v.d)) {
            // Points the message at the number's first character. Left at its end, a number that
            // closes the text would be reported as an unexpected end of input.
            pos_ = start;
            return fail("number overflow");
        }
    } else if (r.ec != std::errc()) {
        return fail("a bad number");
    }
    return add(e);
}

}  // namespace

bool read(std::string_view text, Tape& tape, KeyNumbering number, std::string& error) {
    // Entries refer to strings by index, so the two lists are emptied together. After a failure
    // the tape holds what was read up to the fault, with open containers not yet given their true
    // end, and must not be walked. On success `error` is left as it was.
    tape.entries.clear();
    tape.strings.clear();
    TapeReader reader(text, tape, number);
    if (reader.read()) return true;
    error = reader.error();
    return false;
}

}  // namespace rt::tape
