/*
 * Converts amf3::Value trees to AMF 3 bytes and back, and holds the value, object and array
 * operations those trees need. encode walks a tree with Encoder, which writes a marker and then
 * the contents, and replaces repeated strings, containers and class names by indexes into three
 * tables. decode runs Decoder over the bytes, rebuilding the same three tables in the same order,
 * so both sides must register entries at the same points or later references name the wrong entry.
 * Decoder stops at the first error by throwing DecodeError, which decode turns into an error text.
 * Limits on depth, value count and string bytes bound what an input can make it build.
 */
#include "platform/storage/amf3.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <new>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "platform/runtime/ecma.h"

namespace amf3 {

namespace {

// The first byte of every value. Both directions handle the plain values, strings, arrays and
// objects; the others are listed so that refusedMarkerName can name them in an error.
enum Marker : uint8_t {
    kUndefinedMarker = 0x00,
    kNullMarker = 0x01,
    kFalseMarker = 0x02,
    kTrueMarker = 0x03,
    kIntegerMarker = 0x04,
    kDoubleMarker = 0x05,
    kStringMarker = 0x06,
    kXmlDocMarker = 0x07,
    kDateMarker = 0x08,
    kArrayMarker = 0x09,
    kObjectMarker = 0x0A,
    kXmlMarker = 0x0B,
    kByteArrayMarker = 0x0C,
    kVectorIntMarker = 0x0D,
    kVectorUintMarker = 0x0E,
    kVectorDoubleMarker = 0x0F,
    kVectorObjectMarker = 0x10,
    kDictionaryMarker = 0x11,
};

// The largest number u29 can carry: three bytes of 7 bits and a last one of 8 make 29 bits.
constexpr uint32_t kU29Max = (1u << 29) - 1;
// Low bits of an object header: inline object, inline traits, externalizable,
// dynamic; the count of sealed members follows.
constexpr uint32_t kInlineBit = 0x01;
// When this bit is clear, the header is a traits reference and its index starts at bit 2; when it
// is set, the flags below apply and the sealed count starts at bit 4.
constexpr uint32_t kInlineTraitsBit = 0x02;
constexpr uint32_t kExternalizableBit = 0x04;
constexpr uint32_t kDynamicBit = 0x08;
// Inline object, inline dynamic traits, no sealed members.
constexpr uint32_t kDynamicTraitsHeader = kInlineBit | kInlineTraitsBit | kDynamicBit;

// Returned by reference when a value has no string or an object lacks a member, so callers get
// something that outlives the call.
const std::string kEmptyString;
const Value kUndefinedValue;

}  // namespace

// ---------------------------------------------------------------------------
// Value

Value::Value(ObjectPtr o) {
    // A null pointer becomes Null, so a value of type Object holds a real object. The comparison
    // and the encoder dereference asObject() without a check and depend on this; the array
    // constructor keeps the same rule.
    if (o) v_ = std::move(o);
    else v_ = Null{};
}

Value::Value(ArrayPtr a) {
    if (a) v_ = std::move(a);
    else v_ = Null{};
}

const char* Value::typeName() const {
    switch (type()) {
    case Type::Undefined: return "undefined";
    case Type::Null: return "null";
    case Type::Bool: return "boolean";
    case Type::Int: return "integer";
    case Type::Double: return "double";
    case Type::String: return "string";
    case Type::Array: return "array";
    case Type::Object: return "object";
    }
    return "unknown";
}

// Zero of either sign, NaN, the empty string, null and undefined are false. A non-empty string is
// true whatever it says, "0" included, and so is an empty array or object.
bool Value::truthy() const {
    switch (type()) {
        case Type::Bool: return asBool();
        case Type::Int:
        case Type::Double: {
            double d = asNumber();
            return d != 0 && !std::isnan(d);
        }
        case Type::String: return !asString().empty();
        case Type::Array:
        case Type::Object: return true;
        default: return false;
    }
}

bool Value::asBool(bool fallback) const {
    const bool* b = std::get_if<bool>(&v_);
    return b ? *b : fallback;
}

// Converts nothing but the two number types: a bool or a numeric string gives NaN.
double Value::asNumber() const {
    if (const int32_t* i = std::get_if<int32_t>(&v_)) return *i;
    if (const double* d = std::get_if<double>(&v_)) return *d;
    return std::numeric_limits<double>::quiet_NaN();
}

// The fallback is for values that are not numbers. A double goes through ecma::toInt32 whatever it
// holds, so NaN does not select the fallback.
int32_t Value::asInt(int32_t fallback) const {
    if (const int32_t* i = std::get_if<int32_t>(&v_)) return *i;
    if (const double* d = std::get_if<double>(&v_)) return ecma::toInt32(*d);
    return fallback;
}

// The reference points into this value, or to the shared empty string when it holds no string, so
// it must not be used after the value is changed or destroyed.
const std::string& Value::asString() const {
    const std::string* s = std::get_if<std::string>(&v_);
    return s ? *s : kEmptyString;
}

ObjectPtr Value::asObject() const {
    const ObjectPtr* o = std::get_if<ObjectPtr>(&v_);
    return o ? *o : nullptr;
}

ArrayPtr Value::asArray() const {
    const ArrayPtr* a = std::get_if<ArrayPtr>(&v_);
    return a ? *a : nullptr;
}

namespace {

// Structural equality that terminates on cycles: a pair of containers already
// under comparison is taken as equal, and any difference shows elsewhere.
class DeepEqual {
public:
    // Types must match first, so the integer 1 and the double 1.0 differ. Two NaNs count as equal,
    // unlike with ==, so that a tree holding NaN can equal its copy.
    bool values(const Value& a, const Value& b) {
        if (a.type() != b.type()) return false;
        switch (a.type()) {
        case Value::Type::Undefined:
        case Value::Type::Null: return true;
        case Value::Type::Bool: return a.asBool() == b.asBool();
        case Value::Type::Int: return a.asInt() == b.asInt();
        case Value::Type::Double: {
            double x = a.asNumber(), y = b.asNumber();
            return x == y || (std::isnan(x) && std::isnan(y));
        }
        case Value::Type::String: return a.asString() == b.asString();
        case Value::Type::Array: return arrays(*a.asArray(), *b.asArray());
        case Value::Type::Object: return objects(*a.asObject(), *b.asObject());
        }
        return false;
    }

private:
    // Pairs are never removed. The first difference ends the whole comparison, so a pair met again
    // is either still being compared or was found equal, and shared subtrees are walked once per
    // pair.
    std::set<std::pair<const void*, const void*>> seen_;

    bool firstVisit(const void* a, const void* b) {
        // False also when both sides are the same container, which equals itself without a walk.
        return a != b && seen_.insert({a, b}).second;
    }

    bool arrays(const Array& a, const Array& b) {
        if (!firstVisit(&a, &b)) return true;
        // Dense elements compare by position, the named ones by name.
        if (a.dense.size() != b.dense.size()) return false;
        for (size_t i = 0; i < a.dense.size(); ++i)
            if (!values(a.dense[i], b.dense[i])) return false;
        return memberSets(a.assoc, b.assoc);
    }

    bool objects(const Object& a, const Object& b) {
        if (!firstVisit(&a, &b)) return true;
        return a.className == b.className && memberSets(a.members(), b.members());
    }

    // Compares without regard to order. With equal sizes and no name twice in a list, finding each
    // member of one list in the other is enough; no second pass is needed.
    bool memberSets(const std::vector<Member>& a, const std::vector<Member>& b) {
        if (a.size() != b.size()) return false;
        std::unordered_map<std::string_view, const Value*> byName;
        byName.reserve(b.size());
        // The keys are views into the names in b, which stays unchanged while the map lives.
        for (const Member& m : b) byName.emplace(m.first, &m.second);
        for (const Member& m : a) {
            auto it = byName.find(m.first);
            if (it == byName.end() || !values(m.second, *it->second)) return false;
        }
        return true;
    }
};

}  // namespace

bool operator==(const Value& a, const Value& b) {
    return DeepEqual().values(a, b);
}

// ---------------------------------------------------------------------------
// Object and Array

const Value* Object::get(std::string_view key) const {
    for (const Member& m : members_)
        if (m.first == key) return &m.second;
    return nullptr;
}

// The pointer leads into the member vector, so a later set that adds a name, or an erase, can
// leave it dangling.
Value* Object::get(std::string_view key) {
    for (Member& m : members_)
        if (m.first == key) return &m.second;
    return nullptr;
}

// A missing name reads as undefined and is not added to the object.
const Value& Object::value(std::string_view key) const {
    const Value* v = get(key);
    return v ? *v : kUndefinedValue;
}

// An existing name keeps its place and gets the new value; a new one goes to the end. This keeps
// names unique and in order of first insertion, which is also the order they are encoded in.
void Object::set(std::string_view key, Value v) {
    if (Value* old = get(key)) *old = std::move(v);
    else members_.emplace_back(std::string(key), std::move(v));
}

bool Object::erase(std::string_view key) {
    auto it = std::find_if(members_.begin(), members_.end(),
                           [&](const Member& m) { return m.first == key; });
    if (it == members_.end()) return false;
    members_.erase(it);
    return true;
}

// Narrower than get: a member that is there but whose value is nullish counts as absent.
bool Object::has(std::string_view key) const {
    const Value* v = get(key);
    return v && !v->isNullish();
}

std::vector<std::string> Object::keys() const {
    std::vector<std::string> out;
    out.reserve(members_.size());
    for (const Member& m : members_) out.push_back(m.first);
    return out;
}

ObjectPtr makeObject(std::string className) {
    return std::make_shared<Object>(std::move(className));
}

ArrayPtr makeArray(std::initializer_list<Value> values) {
    return std::make_shared<Array>(values);
}

// ---------------------------------------------------------------------------
// Encoder

namespace {

// A reference table as the writer keeps it. Every inline entry takes the next
// index, as the reader counts them; an entry whose index would not fit in a
// reference is simply written inline again.
template <class Key>
class RefTable {
public:
    // maxIndex is the largest index that still fits in a 29-bit number once the flag bits are
    // shifted in below it.
    explicit RefTable(uint32_t maxIndex) : maxIndex_(maxIndex) {}
    // The index of an earlier entry, or nothing after registering this one.
    std::optional<uint32_t> find(const Key& key) {
        // The table is allocated at its first use, so an encoding without objects pays nothing for
        // theirs. The size must be a power of two, because lookup masks the hash with size - 1.
        if (slots_.empty()) slots_.resize(256);
        const size_t h = hash(key);
        Slot& slot = lookup(key, h);
        if (slot.index != kFree) {
            // An index too large to write falls through to the count below: the entry goes out
            // inline again, and the reader gives that copy an index of its own. The slot keeps its
            // old index.
            if (slot.index <= maxIndex_) return slot.index;
        } else {
            slot = {key, h, count_};
            // Keeps the table at most half full, so a probe always reaches a free slot: with 256
            // slots, the 129th key doubles it to 512. Growing leaves `slot` dangling, so it must
            // not be used after this.
            if (++used_ * 2 > slots_.size()) grow();
        }
        ++count_;
        return std::nullopt;
    }

private:
    // Open addressing without a node per entry: a save file writes a few
    // hundred names, and allocating each was most of the encoder's time.
    static constexpr uint32_t kFree = UINT32_MAX;
    // The full hash is kept to skip most key comparisons while probing and to move slots in grow
    // without hashing again.
    struct Slot {
        Key key{};
        size_t hash = 0;
        uint32_t index = kFree;
    };
    std::vector<Slot> slots_;
    size_t used_ = 0;
    uint32_t count_ = 0;
    uint32_t maxIndex_;

    static size_t hash(const Key& key) {
        // Spread the bits: pointers are aligned and the mask takes low bits.
        return std::hash<Key>()(key) * 0x9E3779B97F4A7C15ull >> 20;
    }

    // Gives the slot holding the key, or the free one where it belongs. Nothing is ever removed,
    // so a free slot proves that the key is absent.
    Slot& lookup(const Key& key, size_t h) {
        const size_t mask = slots_.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.index == kFree || (slot.hash == h && slot.key == key)) return slot;
        }
    }

    // Each slot moves with its index unchanged, since indexes already written to the output must
    // stay valid. The old keys are distinct, so every lookup here ends at a free slot.
    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& slot : old)
            if (slot.index != kFree) lookup(slot.key, slot.hash) = slot;
    }
};

// Writes one tree and is then thrown away. The tables hold views and addresses into that tree, so
// it must not change while encoding runs.
class Encoder {
public:
    std::vector<uint8_t> out;

    void value(const Value& v) {
        switch (v.type()) {
        case Value::Type::Undefined: byte(kUndefinedMarker); break;
        case Value::Type::Null: byte(kNullMarker); break;
        case Value::Type::Bool: byte(v.asBool() ? kTrueMarker : kFalseMarker); break;
        case Value::Type::Int: integer(v.asInt()); break;
        case Value::Type::Double: number(v.asNumber()); break;
        case Value::Type::String:
            byte(kStringMarker);
            string(v.asString());
            break;
        case Value::Type::Array: array(*v.asArray()); break;
        case Value::Type::Object: object(*v.asObject()); break;
        }
    }

private:
    // References carry the index above one flag bit (strings, objects) or two
    // (traits).
    RefTable<std::string_view> strings_{kU29Max >> 1};
    // Arrays and objects share this table and are known by address: a container reached by two
    // paths is written once, while equal but separate ones are written twice.
    RefTable<const void*> objects_{kU29Max >> 1};
    RefTable<std::string_view> traits_{kU29Max >> 2};
    unsigned depth_ = 0;

    // Nesting no decoder here would read is refused before it can exhaust
    // the stack.
    void enter() {
        // The limit is the one Decoder caps its own depth at. A throw leaves depth_ raised, which
        // does no harm because the encoder is not used again.
        if (++depth_ > kHardMaxDepth) throw std::length_error("AMF 3 value nested too deep");
    }

    void byte(uint8_t b) { out.push_back(b); }

    // Writes the high bits first, seven per byte, with the top bit meaning that more follows; a
    // fourth byte carries eight bits and no flag. For example 300 becomes 0x82 0x2C: 300 >> 7 is
    // 2, and the low seven bits are 44. The argument must not exceed kU29Max.
    void u29(uint32_t v) {
        if (v < 0x80) {
            byte(static_cast<uint8_t>(v));
        } else if (v < 0x4000) {
            byte(static_cast<uint8_t>(v >> 7 | 0x80));
            byte(static_cast<uint8_t>(v & 0x7F));
        } else if (v < 0x200000) {
            byte(static_cast<uint8_t>(v >> 14 | 0x80));
            byte(static_cast<uint8_t>((v >> 7 & 0x7F) | 0x80));
            byte(static_cast<uint8_t>(v & 0x7F));
        } else {
            byte(static_cast<uint8_t>(v >> 22 | 0x80));
            byte(static_cast<uint8_t>((v >> 15 & 0x7F) | 0x80));
            byte(static_cast<uint8_t>((v >> 8 & 0x7F) | 0x80));
            byte(static_cast<uint8_t>(v & 0xFF));
        }
    }

    // An integer outside kIntMin to kIntMax goes out as a double, so it is read back with type
    // Double and no longer equals the original under ==. Negative ones keep their low 29 bits: -1
    // is written as 0x1FFFFFFF.
    void integer(int32_t i) {
        if (i < kIntMin || i > kIntMax) return number(i);
        byte(kIntegerMarker);
        u29(static_cast<uint32_t>(i) & kU29Max);
    }

    // The eight bytes go out highest first by shifting, whatever the machine's byte order; the
    // bits are copied unchanged, those of a NaN too.
    void number(double d) {
        byte(kDoubleMarker);
        uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        for (int shift = 56; shift >= 0; shift -= 8) byte(static_cast<uint8_t>(bits >> shift));
    }

    // A string without its marker: a reference after its first appearance,
    // except the empty string, which is always written inline.
    void string(std::string_view s) {
        // The empty string takes no table index here, and Decoder::string does not register it
        // either.
        if (s.empty()) return u29(kInlineBit);
        // The low bit tells the two forms apart: a first "hello" gets the header 5 << 1 | 1 = 11
        // and its bytes; if it took index 2, each later one is just 2 << 1 = 4.
        if (auto ref = strings_.find(s)) return u29(*ref << 1);
        if (s.size() > (kU29Max >> 1)) throw std::length_error("AMF 3 string too long");
        u29(static_cast<uint32_t>(s.size()) << 1 | kInlineBit);
        out.insert(out.end(), s.begin(), s.end());
    }

    // Writes a reference if the container was met before, else registers it and returns false.
    // Callers ask before writing the contents, so the outer container gets the lower index, as in
    // the reader. It also makes a cycle end in a reference, though Decoder refuses to read such a
    // one.
    bool reference(const void* container) {
        auto ref = objects_.find(container);
        if (ref) u29(*ref << 1);
        return ref.has_value();
    }

    void members(const std::vector<Member>& list) {
        for (const Member& m : list) {
            // An empty name marks the end of the list, so a member with that name would cut the
            // rest off; it is left out.
            if (m.first.empty()) continue;
            string(m.first);
            value(m.second);
        }
        string("");
    }

    // The order is fixed by the format: dense count, named members up to the empty name, then the
    // dense elements.
    void array(const Array& a) {
        byte(kArrayMarker);
        if (reference(&a)) return;
        if (a.dense.size() > (kU29Max >> 1)) throw std::length_error("AMF 3 array too long");
        u29(static_cast<uint32_t>(a.dense.size()) << 1 | kInlineBit);
        enter();
        members(a.assoc);
        for (const Value& v : a.dense) value(v);
        --depth_;
    }

    void object(const Object& o) {
        byte(kObjectMarker);
        if (reference(&o)) return;
        // The class name alone identifies the traits, because every object is written as dynamic
        // with no sealed members. The first object of a class gets the header 11 and its name;
        // with traits index 0, the next one gets 0 << 2 | 1 = 1.
        if (auto ref = traits_.find(o.className)) {
            u29(*ref << 2 | kInlineBit);
        } else {
            u29(kDynamicTraitsHeader);
            string(o.className);
        }
        enter();
        members(o.members());
        --depth_;
    }
};

}  // namespace

// Throws std::length_error when the tree is nested too deep or a string or array is too long for
// its header; no partial output is returned.
std::vector<uint8_t> encode(const Value& value) {
    Encoder e;
    e.value(value);
    return std::move(e.out);
}

// ---------------------------------------------------------------------------
// Decoder

namespace {

// Leaves Decoder from any depth and is caught in decode. It does not derive from std::exception,
// so a handler for that type would miss it.
struct DecodeError {
    std::string message;
};

[[noreturn]] void fail(std::string message) {
    throw DecodeError{std::move(message)};
}

// Null for a marker that is not one of the known but refused kinds, which lets the caller report
// it as unknown.
const char* refusedMarkerName(uint8_t marker) {
    switch (marker) {
    case kXmlDocMarker: return "XML document";
    case kDateMarker: return "date";
    case kXmlMarker: return "XML";
    case kByteArrayMarker: return "byte array";
    case kVectorIntMarker:
    case kVectorUintMarker:
    case kVectorDoubleMarker:
    case kVectorObjectMarker: return "vector";
    case kDictionaryMarker: return "dictionary";
    default: return nullptr;
    }
}

// A member's name hash and place, to find names that come twice once the
// member list of an object or array is complete.
struct NameKey {
    size_t hash;
    size_t index;
    // Equal hashes are ordered by place, so a run of them is visited in the order the members were
    // read. Keeping the first place and the last value depends on this.
    bool operator<(const NameKey& o) const { return hash != o.hash ? hash < o.hash : index < o.index; }
};

// Keeps the first place of each name with the value of its last appearance.
// Sorting hashes, not names: a save holds a few hundred names sharing long
// prefixes, and comparing those was most of the decoder's time. Members of one
// hash are matched through a map of the names kept so far, so a name repeated
// many times costs one comparison per repeat, not one per earlier member.
void dropRepeatedNames(std::vector<Member>& list, NameKey* keys, size_t count) {
    if (count < 2) return;
    std::sort(keys, keys + count);
    // Stays empty until two members share a hash, so a list without repeats returns before any
    // member is moved.
    std::vector<bool> drop;
    std::map<std::string_view, size_t> firstPlace;  // by name, within one hash
    for (size_t run = 0; run < count;) {
        // The end of the run of keys with the same hash. A run of one cannot hold a repeat.
        size_t end = run + 1;
        while (end < count && keys[end].hash == keys[run].hash) ++end;
        if (end - run > 1) {
            if (drop.empty()) drop.resize(list.size(), false);
            firstPlace.clear();
            for (size_t i = run; i < end; ++i) {  // in order of place
                size_t index = keys[i].index;
                // Equal hashes do not prove equal names, so the names themselves decide. The map's
                // views into the list stay valid because this loop moves values only, never names.
                auto [at, isNew] = firstPlace.try_emplace(list[index].first, index);
                if (isNew) continue;
                list[at->second].second = std::move(list[index].second);
                drop[index] = true;
            }
        }
        run = end;
    }
    if (drop.empty()) return;
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (drop[i]) continue;
        if (kept != i) list[kept] = std::move(list[i]);  // a self-move would empty the name
        ++kept;
    }
    list.resize(kept);
}

}  // namespace

// Reads one value from a byte range. Strings are kept as views into the input and copied only when
// stored in a value, so the input must outlive the decoder. One decoder serves one run, since its
// tables and counters are never reset.
class Decoder {
public:
    Decoder(const uint8_t* data, size_t size, const Limits& limits)
        : pos_(data), end_(data + size), limits_(limits),
          maxDepth_(std::min(limits.maxDepth, kHardMaxDepth)) {}

    Value run() {
        Value v = value();
        // The input must hold exactly one value; leftover bytes are an error, not ignored.
        if (pos_ != end_) fail(std::to_string(end_ - pos_) + " bytes after the value");
        return v;
    }

private:
    // The layout of a class: the sealed names come once here, and each object using it then gives
    // only their values, in this order.
    struct Traits {
        std::string_view className;
        std::vector<std::string_view> sealed;
        bool dynamic = false;
    };
    // An entry of the object table; `complete` is false while its contents
    // are still being read, when a reference to it would make a cycle.
    struct Container {
        Value value;
        bool complete = false;
    };

    const uint8_t* pos_;
    const uint8_t* end_;
    const Limits& limits_;
    unsigned maxDepth_;
    unsigned depth_ = 0;
    size_t values_ = 0;
    // Counts every use of a string, references included, not just the bytes in the input.
    size_t stringBytes_ = 0;
    std::vector<std::string_view> strings_;
    std::vector<Container> containers_;
    std::vector<Traits> traits_;
    // Name keys of the member lists being read, innermost last.
    std::vector<NameKey> names_;

    size_t remaining() const { return static_cast<size_t>(end_ - pos_); }

    uint8_t byte() {
        if (pos_ == end_) fail("truncated");
        return *pos_++;
    }

    // The reverse of Encoder::u29: 0x82 0x2C gives 2 << 7 | 44 = 300. The fourth byte is taken
    // whole, so the result never exceeds 29 bits.
    uint32_t u29() {
        uint32_t v = 0;
        for (int i = 0; i < 3; ++i) {
            uint8_t b = byte();
            if (!(b & 0x80)) return v << 7 | b;
            v = v << 7 | (b & 0x7F);
        }
        return v << 8 | byte();
    }

    Value value() {
        // Every value counts, references too, so this bounds the total work and not just the size
        // of one container.
        if (++values_ > limits_.maxValues) fail("more than " + std::to_string(limits_.maxValues) + " values");
        uint8_t marker = byte();
        switch (marker) {
        case kUndefinedMarker: return Value();
        case kNullMarker: return Value(nullptr);
        case kFalseMarker: return Value(false);
        case kTrueMarker: return Value(true);
        case kIntegerMarker: return Value(integer());
        case kDoubleMarker: return Value(number());
        case kStringMarker: return Value(string());
        case kArrayMarker: return array();
        case kObjectMarker: return object();
        default: break;
        }
        if (const char* name = refusedMarkerName(marker)) fail(std::string(name) + " values are not supported");
        fail("unknown marker " + std::to_string(marker));
    }

    int32_t integer() {
        // Bit 28 is the sign of a 29-bit number: 0x1FFFFFFF less 2^29 gives -1.
        uint32_t u = u29();
        // Sign-extend bit 28.
        return (u & 0x10000000) ? static_cast<int32_t>(u) - (1 << 29) : static_cast<int32_t>(u);
    }

    double number() {
        if (remaining() < 8) fail("truncated");
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = bits << 8 | *pos_++;
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }

    // Used for string values, member names and class names alike, which share one table.
    std::string_view string() {
        uint32_t header = u29();
        std::string_view s;
        if (!(header & kInlineBit)) {
            uint32_t index = header >> 1;
            if (index >= strings_.size()) fail("string reference " + std::to_string(index) + " out of range");
            s = strings_[index];
        } else {
            size_t length = header >> 1;
            if (length > limits_.maxStringBytes) fail("string of " + std::to_string(length) + " bytes");
            // Checked before the view is made, so no view reaches past the input.
            if (length > remaining()) fail("truncated");
            s = std::string_view(reinterpret_cast<const char*>(pos_), length);
            pos_ += length;
            if (length > 0) strings_.push_back(s);
        }
        // A reference of a few bytes can stand for a long string that is copied again when stored,
        // so it is charged its full length here.
        stringBytes_ += s.size();
        if (stringBytes_ > limits_.maxTotalStringBytes) fail("strings exceed the total limit");
        return s;
    }

    // An object-table reference in place of an array or object.
    Value reference(uint32_t header) {
        uint32_t index = header >> 1;
        if (index >= containers_.size()) fail("object reference " + std::to_string(index) + " out of range");
        if (!containers_[index].complete) fail("object reference " + std::to_string(index) + " makes a cycle");
        // The result shares the container with its first appearance. Only finished ones can be
        // referred to, so a decoded tree has no cycles, which shared pointers could never free.
        return containers_[index].value;
    }

    void enter() {
        if (++depth_ > maxDepth_) fail("nested deeper than " + std::to_string(maxDepth_));
    }

    // Returns an index and not a reference, because nested containers make the vector grow and
    // move.
    size_t registerContainer(Value v) {
        containers_.push_back({std::move(v), false});
        return containers_.size() - 1;
    }

    // Count of items each taking at least one byte: more than the bytes left
    // or the values allowed cannot be read.
    void checkCount(uint32_t count, const char* what) {
        // Guards the reserve calls: a short input cannot announce a huge count and get the memory
        // for it. With 1000 values allowed and 990 read, a count of 11 is refused. The min keeps
        // the unsigned subtraction from wrapping.
        if (count > remaining() || count > limits_.maxValues - std::min(values_, limits_.maxValues))
            fail(std::string(what) + " count " + std::to_string(count) + " too large");
    }

    // The value is already read in full when this runs, so the lists nested in it have taken their
    // keys off names_ again, and the keys of one list stay together. The size is taken before the
    // member is added, so it is the member's own place.
    void addMember(std::vector<Member>& list, std::string_view name, Value v) {
        names_.push_back({std::hash<std::string_view>()(name), list.size()});
        list.emplace_back(std::string(name), std::move(v));
    }

    // Name/value pairs up to the empty name.
    void namedMembers(std::vector<Member>& list) {
        for (;;) {
            std::string_view name = string();
            if (name.empty()) return;
            addMember(list, name, value());
        }
    }

    // Ends a member list whose keys start at `base`.
    void finishMembers(std::vector<Member>& list, size_t base) {
        // Every nested list has finished by now, so all keys from `base` on belong to this one.
        // Dropping them gives the space back to the enclosing list.
        dropRepeatedNames(list, names_.data() + base, names_.size() - base);
        names_.resize(base);
    }

    Value array() {
        uint32_t header = u29();
        if (!(header & kInlineBit)) return reference(header);
        uint32_t dense = header >> 1;
        enter();
        auto a = std::make_shared<Array>();
        // Registered before its contents, so that containers inside take later indexes, as the
        // encoder numbers them; until it is complete, a reference to it is refused.
        size_t slot = registerContainer(Value(a));
        const size_t base = names_.size();
        namedMembers(a->assoc);
        finishMembers(a->assoc, base);
        // Checked only now, after the named members have used up some of the bytes and values.
        checkCount(dense, "array element");
        a->dense.reserve(dense);
        for (uint32_t i = 0; i < dense; ++i) a->dense.push_back(value());
        containers_[slot].complete = true;
        --depth_;
        return Value(a);
    }

    // Gives the index of the object's traits, adding inline ones to the table. In the header 0x2B
    // the low four bits are 1011, an inline object with inline dynamic traits, and 0x2B >> 4 = 2
    // sealed names follow.
    size_t traits(uint32_t header) {
        if (!(header & kInlineTraitsBit)) {
            uint32_t index = header >> 2;
            if (index >= traits_.size()) fail("traits reference " + std::to_string(index) + " out of range");
            return index;
        }
        if (header & kExternalizableBit) fail("externalizable objects are not supported");
        Traits t;
        t.dynamic = (header & kDynamicBit) != 0;
        t.className = string();
        uint32_t sealed = header >> 4;
        checkCount(sealed, "sealed member");
        t.sealed.reserve(sealed);
        for (uint32_t i = 0; i < sealed; ++i) {
            std::string_view name = string();
            // An empty name ends a member list, and the encoder would leave out such a member.
            if (name.empty()) fail("empty sealed member name");
            t.sealed.push_back(name);
        }
        traits_.push_back(std::move(t));
        return traits_.size() - 1;
    }

    Value object() {
        uint32_t header = u29();
        if (!(header & kInlineBit)) return reference(header);
        size_t ti = traits(header);
        enter();
        // Copied: reading the members may add traits and move the table.
        Traits t = traits_[ti];
        auto o = std::make_shared<Object>(std::string(t.className));
        size_t slot = registerContainer(Value(o));
        const size_t base = names_.size();
        // Needed again although traits() checked the count: a traits reference takes a few bytes
        // but can name a long sealed list, and each of its values needs at least a marker byte.
        checkCount(static_cast<uint32_t>(t.sealed.size()), "sealed member");
        o->members_.reserve(t.sealed.size());
        // Sealed and dynamic members end up in one list. A dynamic member with a sealed one's name
        // gives it its value, and the sealed place is kept.
        for (std::string_view name : t.sealed) addMember(o->members_, name, value());
        if (t.dynamic) namedMembers(o->members_);
        finishMembers(o->members_, base);
        containers_[slot].complete = true;
        --depth_;
        return Value(o);
    }
};

// Reports failures in result.error and leaves result.value as it was constructed, since it is
// assigned only after the whole input was read.
DecodeResult decode(const uint8_t* data, size_t size, const Limits& limits) {
    DecodeResult result;
    if (size > limits.maxInputBytes) {
        result.error = "input of " + std::to_string(size) + " bytes exceeds the limit";
        return result;
    }
    // A null pointer with size 0 passes and fails in the decoder as truncated, like any empty
    // input.
    if (size > 0 && !data) {
        result.error = "no input";
        return result;
    }
    try {
        result.value = Decoder(data, size, limits).run();
    } catch (const DecodeError& e) {
        result.error = e.message;
    } catch (const std::bad_alloc&) {
        result.error = "out of memory";
    } catch (const std::length_error&) {
        // A standard container throws this when asked for more than it can ever hold, so it is
        // reported like a failed allocation.
        result.error = "out of memory";
    }
    return result;
}

DecodeResult decode(const std::vector<uint8_t>& bytes, const Limits& limits) {
    return decode(bytes.data(), bytes.size(), limits);
}

DecodeResult decode(std::string_view bytes, const Limits& limits) {
    return decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), limits);
}

}  // namespace amf3
