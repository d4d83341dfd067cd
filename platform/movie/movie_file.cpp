/*
 * Turns the bytes of a movie file into a checked Movie, and a Movie back into text. On the way in,
 * tape::read() parses the JSON into a flat tape, and Reader walks it symbol by symbol, checking
 * each object's fields and ranges. Checks that need the whole library, such as sound cues and
 * nesting, run after the last symbol, since a symbol may name one that comes later. Reader moves
 * kept texts out of the tape, so each can be taken once, and the tape is emptied after every read.
 * A fault is thrown as FormatError and leaves readMovie() as a null movie with a message. The
 * write functions mirror the readers, so a field changed on one side has to change on the other.
 */
#include "platform/movie/movie_file.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/movie/json_tape.h"
#include "platform/runtime/movie_limits.h"

namespace rt {

namespace {

// Files are written with nlohmann (keeping our order of fields) and read with our tape.
using ojson = nlohmann::ordered_json;

// Bounds that keep a hostile file from asking for absurd work at load or later.
constexpr int kMaxFrames = 100000;
constexpr double kMaxSoundSeconds = 120;  // sounds are rendered to samples whole
// Applies on both sides of zero to positions and matrix entries, and as the upper bound of widths,
// heights and radii.
constexpr double kMaxCoordinate = 1e7;
// What the reader keeps of its tape between reads (the main movie needs about 2.5 MB).
constexpr std::size_t kKeptTapeBytes = 8u << 20;

// Thrown by Reader::fail() with the place already in its message, and caught in readMovie(), so
// callers of the public functions do not meet it.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// These words are the ones readPath() compares with; a kind added here but not there would give
// files that cannot be read back.
const char* pathKindName(Path::Kind k) {
    switch (k) {
        case Path::Kind::Rect: return "rect";
        case Path::Kind::RoundRect: return "roundRect";
        case Path::Kind::Ellipse: return "ellipse";
        case Path::Kind::Polygon: return "polygon";
        case Path::Kind::Polyline: return "polyline";
    }
    return "rect";
}

// Used for writing and also by readText(), which takes the name of the default alignment when the
// field is missing. The names must therefore stay among those it accepts.
const char* alignName(TextDef::Align a) {
    switch (a) {
        case TextDef::Align::Left: return "left";
        case TextDef::Align::Center: return "center";
        case TextDef::Align::Right: return "right";
    }
    return "left";
}

// Like alignName(), this also supplies the default that readSound() parses, so each name returned
// here has to be one it knows.
const char* waveName(SoundDef::Wave w) {
    switch (w) {
        case SoundDef::Wave::Sine: return "sine";
        case SoundDef::Wave::Square: return "square";
        case SoundDef::Wave::Triangle: return "triangle";
        case SoundDef::Wave::Saw: return "saw";
        case SoundDef::Wave::Noise: return "noise";
    }
    return "sine";
}

std::string colorText(std::uint32_t rgb) {
    // Room for "#", six digits and the closing zero. The mask below keeps the number to six
    // digits: 0xff becomes "#0000ff".
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06x", static_cast<unsigned>(rgb & 0xffffff));
    return buf;
}

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// ---- field names ----------------------------------------------------------------------------

// Every field name of the format. The reader compares fields by their number in this list:
// a key of the file is looked up once, when it is read.
constexpr std::string_view kFieldNames[] = {
    "format", "version", "name", "stage", "mainSymbol", "symbols", "width", "height", "frameRate", "id",
    "kind", "className", "frames", "labels", "placements", "actions", "sounds", "clipRect", "depth",
    "symbol", "first", "last", "keys", "mouseEnabled", "mouseChildren", "buttonMode", "frame", "matrix",
    "alpha", "visible", "tween", "paths", "x", "y", "radius", "points", "fill", "stroke", "color", "text",
    "font", "size", "bold", "align", "wordWrap", "multiline", "wave", "notes", "volume", "attack", "release",
    "shade", "toward"};
// Also marks a free slot in the lookup table of fieldOfKey(), so no real field may have this
// number.
constexpr std::uint8_t kUnknownField = tape::kUnknownKey;
static_assert(std::size(kFieldNames) <= 64, "onlyKeys keeps the fields of an object in 64 bits");

// A plain search from the front, meant for compile time, where Field uses it. Keys read from a
// file go through fieldOfKey() instead.
constexpr std::uint8_t fieldNumber(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kFieldNames); ++i)
        if (kFieldNames[i] == name) return static_cast<std::uint8_t>(i);
    return kUnknownField;
}

// A key's field number through a small table of the names by a cheap hash of their length
// and end letters: tens of thousands of keys are looked up per file.
std::uint8_t fieldOfKey(std::string_view key) {
    // There are at most 64 names for 256 slots, so free slots remain, and a search for an unknown
    // key is sure to end at one.
    constexpr std::size_t kSlots = 256;
    // For "id" this is 2 * 31 + 105 * 7 + 100 = 897, and 897 % 256 gives slot 129. The empty key
    // has no end letters to read, so it gets slot 0.
    auto slotOf = [](std::string_view k) -> std::size_t {
        if (k.empty()) return 0;
        return (k.size() * 31 + static_cast<unsigned char>(k.front()) * 7 + static_cast<unsigned char>(k.back())) %
               kSlots;
    };
    // Built once, on the first call. A name whose slot is taken moves on to the next free one,
    // wrapping round at the end.
    static const auto table = [&slotOf] {
        std::array<std::uint8_t, kSlots> t;
        t.fill(kUnknownField);
        for (std::size_t i = 0; i < std::size(kFieldNames); ++i) {
            std::size_t slot = slotOf(kFieldNames[i]);
            while (t[slot] != kUnknownField) slot = (slot + 1) % kSlots;
            t[slot] = static_cast<std::uint8_t>(i);
        }
        return t;
    }();
    // (Compared in place: the names are short, and calling memcmp cost more than comparing.)
    auto same = [](std::string_view name, std::string_view k) {
        if (name.size() != k.size()) return false;
        for (std::size_t i = 0; i < k.size(); ++i)
            if (name[i] != k[i]) return false;
        return true;
    };
    // Follows the same steps as the filling above, so a name that was pushed along is still found.
    // A free slot means that the key is not in the list. The final comparison is needed because
    // different keys can share a slot.
    for (std::size_t slot = slotOf(key);; slot = (slot + 1) % kSlots) {
        std::uint8_t id = table[slot];
        if (id == kUnknownField) return kUnknownField;
        if (same(kFieldNames[id], key)) return id;
    }
}

// A field name written in the reader's code, checked against the list when it compiles.
struct Field {
    // The constructor can run at compile time alone, where reaching the throw is a compile error,
    // so a misspelt name does not build. It takes a plain literal, which lets the readers write
    // f["width"].
    consteval Field(const char* n) : id(fieldNumber(n)), name(n) {
        if (id == kUnknownField) throw "not a field of the movie format";
    }
    std::uint8_t id;
    const char* name;
};

using tape::Node;
using tape::Tape;

// The members of one object by field number, found in one walk over it: a reader asks for a
// dozen fields of each of thousands of objects. A field given twice is found by its first
// entry, as a walk would find it (the reader refuses the object anyway).
class Fields {
public:
    // The node must be an object; each reader checks that before it makes a Fields. For "name",
    // number 2 in the list, the walk sets bit 4 in seen_ and puts the entry's index in at_[2].
    explicit Fields(Node object) : object_(object) {
        for (Node c : object) {
            std::uint8_t id = c.keyNumber();
            // Shifting a 64-bit value by 64 or more is undefined, so larger numbers get no bit and
            // count as unknown.
            std::uint64_t bit = id < 64 ? std::uint64_t{1} << id : 0;
            if (!bit || (seen_ & bit)) {
                odd_ = true;  // an unknown field or one given twice
                continue;
            }
            seen_ |= bit;
            at_[id] = c.index();
        }
    }
    Node operator[](Field f) const {
        // A missing field gives an empty Node, which tests false. The readers rely on this for
        // optional fields.
        return (seen_ >> f.id) & 1 ? Node(object_.tape(), at_[f.id]) : Node();
    }
    Node object() const { return object_; }
    std::uint64_t seen() const { return seen_; }
    bool odd() const { return odd_; }

private:
    Node object_;
    std::uint64_t seen_ = 0;
    bool odd_ = false;
    std::array<std::uint32_t, 64> at_;  // read only where seen_ has the field's bit
};

// ---- reading ---------------------------------------------------------------------------

// Reads the tape into a movie, failing with the place of the first fault
// ("symbol "box": placement 2: keyframe 1: "alpha" must be ..."). The places are kept as
// cheap references and put into words only when something fails.
class Reader {
public:
    // The texts the movie keeps are moved out of the tape, which is emptied afterwards.
    explicit Reader(Tape& tape) : tape_(tape) {}
    MoviePtr read(Node doc);

private:
    // Holds bare pointers, so the name has to outlive the Within that put it here.
    struct Place {
        const char* what;
        std::size_t index;          // 0: none
        const std::string* name;    // null: none
    };
    struct Within {
        // Adds one step to the place for as long as the scope lasts. The destructor takes it off
        // again on every way out, a thrown error included, so where_ matches the nesting of the
        // calls.
        Within(Reader& r, const char* what, std::size_t index = 0, const std::string* name = nullptr) : r(r) {
            r.where_.push_back({what, index, name});
        }
        ~Within() { r.where_.pop_back(); }
        Reader& r;
    };

    [[noreturn]] void fail(const std::string& what) const;

    void onlyKeys(const Fields& o, std::initializer_list<Field> known) const;
    Node need(const Fields& o, Field key) const;
    void needObject(Node v, const char* what) const;
    Node needArray(const Fields& o, Field key) const;
    double number(Node v, const char* what, double lo, double hi) const;
    double needNumber(const Fields& o, Field key, double lo, double hi) const;
    double optNumber(const Fields& o, Field key, double dflt, double lo, double hi) const;
    int integer(Node v, const char* what, int lo, int hi) const;
    int needInt(const Fields& o, Field key, int lo, int hi) const;
    const std::string& text(Node v, const char* what, bool allowEmpty) const;
    const std::string& needText(const Fields& o, Field key) const;
    std::string optText(const Fields& o, Field key, const std::string& dflt) const;
    // The same for a text the movie keeps: moved out of the tape (read it only once).
    std::string take(Node v) { return std::move(tape_.strings[v.textNumber()]); }
    std::string takeText(const Fields& o, Field key);
    std::string optTaken(const Fields& o, Field key, std::string dflt);
    bool optBool(const Fields& o, Field key, bool dflt) const;
    std::optional<bool> optFlag(const Fields& o, Field key) const;
    std::uint32_t color(Node v, const char* key) const;
    std::pair<int, std::string> frameEntry(Node v, int frames);

    void readStage(Movie& m, Node stage);
    void readSymbol(Movie& m, Node s, std::size_t index);
    ClipDef readClip(const Fields& s);
    Placement readPlacement(Node p);
    Keyframe readKey(Node k);
    ShapeDef readShape(const Fields& s);
    Path readPath(Node p);
    Fill readFill(Node f);
    Stroke readStroke(Node s);
    TextDef readText(const Fields& s);
    SoundDef readSound(const Fields& s);
    // The movie's symbols by id, hashed: the checks look up the symbol of every placement,
    // and the library's ordered map compares long ids that share their beginnings. With
    // each clip's nesting height: 0 not known yet, -1 while its clip is being walked.
    struct Known {
        const Symbol* symbol;
        int height = 0;
    };
    using Index = std::unordered_map<std::string_view, Known>;
    static Index indexOf(const Movie& m);
    void checkSoundCues(const Movie& m, const Index& index);
    void checkNesting(const Movie& m, Index& index);
    int nestingHeight(const std::string& id, int depth, Index& index);

    Tape& tape_;
    std::vector<Place> where_;
};

void Reader::fail(const std::string& what) const {
    // Runs from the outermost place to the innermost. An index of 0 is left out, which is why the
    // readers count their items from 1.
    std::string msg;
    for (auto& w : where_) {
        msg += w.what;
        if (w.index) msg += " " + std::to_string(w.index);
        if (w.name) msg += " " + inQuotes(*w.name);
        msg += ": ";
    }
    throw FormatError(msg + what);
}

// Also refuses a field given twice, which would leave it unclear which one counts.
void Reader::onlyKeys(const Fields& o, std::initializer_list<Field> known) const {
    // The usual case takes two comparisons of bit sets. For the stage, width, height and frameRate
    // are numbers 6, 7 and 8, so allowed is 64 + 128 + 256 = 448. An object with "width" and
    // "name" has seen 64 + 4 = 68, and the 4 lies outside 448, so the slow walk runs.
    std::uint64_t allowed = 0, seen = 0;
    for (Field k : known) allowed |= std::uint64_t{1} << k.id;
    if (!o.odd() && (o.seen() & ~allowed) == 0) return;
    // Something is wrong: the walk in the file's order names the first fault.
    for (Node c : o.object()) {
        std::uint8_t id = c.keyNumber();
        std::uint64_t bit = id < 64 ? std::uint64_t{1} << id : 0;
        if (!(allowed & bit)) fail("unknown field " + inQuotes(c.key()));
        if (seen & bit) fail("field " + inQuotes(c.key()) + " twice");
        seen |= bit;
    }
}

// Tests presence alone; the type is left to the caller.
Node Reader::need(const Fields& o, Field key) const {
    Node v = o[key];
    if (!v) fail("missing " + inQuotes(key.name));
    return v;
}

void Reader::needObject(Node v, const char* what) const {
    if (!v.isObject()) fail(std::string(what) + " must be an object");
}

Node Reader::needArray(const Fields& o, Field key) const {
    Node v = need(o, key);
    if (!v.isArray()) fail(inQuotes(key.name) + " must be a list");
    return v;
}

double Reader::number(Node v, const char* what, double lo, double hi) const {
    if (!v.isNumber()) fail(std::string(what) + " must be a number");
    double d = v.number();
    // A NaN compares false with both bounds and would slip through without the isfinite() test.
    // The bounds themselves are allowed.
    if (!std::isfinite(d) || d < lo || d > hi) {
        char range[96];
        // %g keeps the bounds short: 100000 is printed as it is, 1e7 as 1e+07.
        std::snprintf(range, sizeof range, " must be from %g to %g", lo, hi);
        fail(what + std::string(range));
    }
    return d;
}

// Field names are quoted in messages, element descriptions ("a point's x") are not.
double Reader::needNumber(const Fields& o, Field key, double lo, double hi) const {
    Node v = need(o, key);
    // The quick way out for good values: the quoted name is a new string, built just when number()
    // is needed to report a fault. A NaN fails these comparisons and so reaches number() as well.
    if (v.isNumber() && v.number() >= lo && v.number() <= hi) return v.number();
    return number(v, inQuotes(key.name).c_str(), lo, hi);
}

double Reader::optNumber(const Fields& o, Field key, double dflt, double lo, double hi) const {
    Node v = o[key];
    if (!v) return dflt;
    if (v.isNumber() && v.number() >= lo && v.number() <= hi) return v.number();
    return number(v, inQuotes(key.name).c_str(), lo, hi);
}

int Reader::integer(Node v, const char* what, int lo, int hi) const {
    if (!v.isInteger()) fail(std::string(what) + " must be a whole number");
    // Compared in 64 bits before the cast, so a huge value is refused instead of being cut down to
    // an int that happens to fit.
    std::int64_t n = v.integer();
    if (n < lo || n > hi) fail(std::string(what) + " must be from " + std::to_string(lo) + " to " + std::to_string(hi));
    return static_cast<int>(n);
}

int Reader::needInt(const Fields& o, Field key, int lo, int hi) const {
    Node v = need(o, key);
    if (v.isInteger() && v.integer() >= lo && v.integer() <= hi) return static_cast<int>(v.integer());
    return integer(v, inQuotes(key.name).c_str(), lo, hi);
}

// Returns a reference into the tape. It holds until the text is taken or the tape is emptied at
// the end of the read.
const std::string& Reader::text(Node v, const char* what, bool allowEmpty) const {
    if (!v.isString()) fail(std::string(what) + " must be a text");
    if (!allowEmpty && v.text().empty()) fail(std::string(what) + " must not be empty");
    return v.text();
}

const std::string& Reader::needText(const Fields& o, Field key) const {
    Node v = need(o, key);
    if (v.isString() && !v.text().empty()) return v.text();
    return text(v, inQuotes(key.name).c_str(), false);
}

std::string Reader::takeText(const Fields& o, Field key) {
    // Called for its checks; the text is moved out afterwards, when it is known to be there and
    // not empty.
    needText(o, key);
    return take(o[key]);
}

std::string Reader::optTaken(const Fields& o, Field key, std::string dflt) {
    Node v = o[key];
    if (!v) return dflt;
    // Called for its failure: text() throws here because the node is not a string. An empty string
    // is accepted and replaces the default.
    if (!v.isString()) text(v, inQuotes(key.name).c_str(), true);
    return take(v);
}

// Copies the text and leaves the tape as it was, for words such as an alignment that are compared
// and then dropped.
std::string Reader::optText(const Fields& o, Field key, const std::string& dflt) const {
    Node v = o[key];
    if (!v) return dflt;
    if (v.isString()) return v.text();
    return text(v, inQuotes(key.name).c_str(), true);
}

bool Reader::optBool(const Fields& o, Field key, bool dflt) const {
    Node v = o[key];
    if (!v) return dflt;
    if (!v.isBool()) fail(inQuotes(key.name) + " must be true or false");
    return v.flag();
}

// Keeps "not given" apart from false, so a placement can leave the setting open. writePlacement()
// keeps the difference by writing the flag just when it has a value.
std::optional<bool> Reader::optFlag(const Fields& o, Field key) const {
    if (!o[key]) return std::nullopt;
    return optBool(o, key, false);
}

std::uint32_t Reader::color(Node v, const char* key) const {
    // fail() does not return, so the code after each bad() can count on the condition it tested.
    auto bad = [&] { fail(inQuotes(key) + " must be a colour \"#rrggbb\""); };
    if (!v.isString()) bad();
    const std::string& s = v.text();
    if (s.size() != 7 || s[0] != '#') bad();
    std::uint32_t rgb = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        char c = s[i];
        int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (d < 0) bad();
        // Each digit shifts the earlier ones by four bits. In "#000100" the fourth digit makes rgb
        // 1, and the two zeros after it make it 16 and then 256.
        rgb = rgb * 16 + static_cast<std::uint32_t>(d);
    }
    return rgb;
}

// [frame, name]: a label, a frame action or a sound cue.
std::pair<int, std::string> Reader::frameEntry(Node v, int frames) {
    // The frame must lie within the clip, from 1 to frames, so readClip() has to know the frame
    // count before it reads these lists. The name is moved out of the tape.
    if (!v.isArray() || v.size() != 2) fail("each entry must be a pair [frame, name]");
    int frame = integer(v[0], "its frame", 1, frames);
    Node name = v[1];
    text(name, "its name", false);
    return {frame, take(name)};
}

MoviePtr Reader::read(Node doc) {
    if (!doc.isObject()) fail("not a movie file (no JSON object)");
    const Fields head(doc);
    // Format and version are checked before the list of fields, so a file of another version is
    // refused for its version and not for a field this reader does not know.
    Node format = head["format"];
    if (!format || !format.isString() || format.text() != kMovieFormat)
        fail("not an escape movie (\"format\" is not \"" + std::string(kMovieFormat) + "\")");
    Node version = need(head, "version");
    if (!version.isInteger() || version.integer() != kMovieFormatVersion)
        fail("movie format version " + version.describe() + " is not supported (this game reads version " +
             std::to_string(kMovieFormatVersion) + ")");
    onlyKeys(head, {"format", "version", "name", "stage", "mainSymbol", "symbols"});

    // Held by a shared_ptr from the start, because readSymbol() asks the movie for
    // weak_from_this().
    auto movie = std::make_shared<Movie>();
    movie->name = takeText(head, "name");
    readStage(*movie, need(head, "stage"));
    movie->mainSymbol = takeText(head, "mainSymbol");
    std::size_t index = 0;
    for (Node s : needArray(head, "symbols")) readSymbol(*movie, s, ++index);

    const Symbol* main = movie->find(movie->mainSymbol);
    if (main && !std::holds_alternative<ClipDef>(main->def))
        fail("main symbol " + inQuotes(movie->mainSymbol) + " is not a clip");
    // Made after the last symbol is in, as the checks need the complete library and the index
    // points into it.
    Index symbols = indexOf(*movie);
    checkSoundCues(*movie, symbols);
    checkNesting(*movie, symbols);
    // Before anything is built or rendered from it.
    if (std::string over = checkLimits(*movie); !over.empty()) fail("movie past a limit: " + over);
    std::size_t count = 0;
    auto problems = movie->check(&count);
    if (!problems.empty()) {
        // One problem is shown and the rest are counted: with a count of 3 the message ends in
        // "(and 2 more)".
        std::string more = count > 1 ? " (and " + std::to_string(count - 1) + " more)" : "";
        fail("inconsistent movie: " + problems.front() + more);
    }
    return movie;
}

void Reader::readStage(Movie& m, Node stage) {
    Within w(*this, "stage");
    needObject(stage, "\"stage\"");
    const Fields f(stage);
    onlyKeys(f, {"width", "height", "frameRate"});
    // All three fields are required, and their lower bounds keep them above zero.
    m.width = needNumber(f, "width", 1, 100000);
    m.height = needNumber(f, "height", 1, 100000);
    m.frameRate = needNumber(f, "frameRate", 0.01, 1000);
}

void Reader::readSymbol(Movie& m, Node s, std::size_t index) {
    Within w(*this, "symbol", index);
    needObject(s, "a symbol");
    const Fields f(s);
    auto sym = std::make_shared<Symbol>();
    sym->id = takeText(f, "id");
    // Refers to the text inside the Symbol, which stays where it is when the pointer sym is moved
    // into the map below. The place in where_ and the key passed to emplace_hint() depend on that.
    const std::string& id = sym->id;
    where_.back() = {"symbol", 0, &id};  // the id says more than the position
    // Files list their symbols in the order of their ids: each one goes in at the end
    // without a search.
    auto at = m.symbols.end();
    // With "a" and "c" in the map, a "b" is not after the last id, so it is searched for and goes
    // in before "c". A second "c" finds the first one by the same search and is refused below; ids
    // that keep rising skip the search.
    if (!m.symbols.empty() && !(std::prev(at)->first < id)) at = m.symbols.lower_bound(id);
    if (at != m.symbols.end() && at->first == id) fail("a second symbol with this id");
    const std::string& kind = needText(f, "kind");
    if (kind == "clip") sym->def = readClip(f);
    else if (kind == "shape") sym->def = readShape(f);
    else if (kind == "text") sym->def = readText(f);
    else if (kind == "sound") sym->def = readSound(f);
    else fail("unknown symbol kind " + inQuotes(kind));
    // A weak link, because the movie owns its symbols: a strong one would make a ring that keeps
    // both alive.
    sym->movie = m.weak_from_this();
    m.symbols.emplace_hint(at, id, std::move(sym));
}

ClipDef Reader::readClip(const Fields& s) {
    // The list includes "id" and "kind", which readSymbol() has dealt with already, because s
    // covers the whole symbol. The other kinds do the same.
    onlyKeys(s, {"id", "kind", "className", "frames", "labels", "placements", "actions", "sounds", "clipRect"});
    ClipDef d;
    d.className = optTaken(s, "className", "");
    // Read before the lists below, which check their frames against it.
    d.frames = needInt(s, "frames", 1, kMaxFrames);
    if (s["labels"]) {
        Within w(*this, "labels");
        Node list = needArray(s, "labels");
        d.labels.reserve(list.size());
        for (Node entry : list) {
            auto label = frameEntry(entry, d.frames);
            // Several labels may share a frame; going back is refused. Frames 1, 5, 5 pass, while
            // 1, 5, 3 fail at the 3.
            if (!d.labels.empty() && label.first < d.labels.back().first)
                fail("label " + inQuotes(label.second) + " out of frame order");
            d.labels.push_back(std::move(label));
        }
    }
    if (s["placements"]) {
        Node list = needArray(s, "placements");
        d.placements.reserve(list.size());
        std::size_t index = 0;
        for (Node p : list) {
            Within w(*this, "placement", ++index);
            Placement placement = readPlacement(p);
            // Equal depths pass here, and so the order of the file is kept among them.
            if (!d.placements.empty() && placement.depth < d.placements.back().depth) fail("placements out of depth order");
            d.placements.push_back(std::move(placement));
        }
    }
    if (s["actions"]) {
        Within w(*this, "actions");
        for (Node entry : needArray(s, "actions")) {
            auto [frame, action] = frameEntry(entry, d.frames);
            if (action != "stop" && action != "play") fail("unknown frame action " + inQuotes(action));
            // Collected by frame, so these entries may come in any frame order. Actions of the
            // same frame keep the order of the file.
            d.actions[frame].push_back(action);
        }
    }
    if (s["sounds"]) {
        Within w(*this, "sounds");
        for (Node entry : needArray(s, "sounds")) {
            // Whether the name belongs to a sound is left to checkSoundCues(), as that symbol may
            // come later in the file.
            auto [frame, sound] = frameEntry(entry, d.frames);
            d.sounds[frame].push_back(sound);
        }
    }
    if (Node r = s["clipRect"]) {
        // The corner may be negative, the size may not. Braces evaluate their entries from left to
        // right, so the first bad number is the one reported.
        if (!r.isArray() || r.size() != 4) fail("\"clipRect\" must be [x, y, width, height]");
        d.clipRect = Rect{number(r[0], "clipRect x", -kMaxCoordinate, kMaxCoordinate),
                          number(r[1], "clipRect y", -kMaxCoordinate, kMaxCoordinate),
                          number(r[2], "clipRect width", 0, kMaxCoordinate),
                          number(r[3], "clipRect height", 0, kMaxCoordinate)};
    }
    return d;
}

Placement Reader::readPlacement(Node object) {
    needObject(object, "a placement");
    const Fields p(object);
    onlyKeys(p, {"depth", "symbol", "name", "first", "last", "keys", "mouseEnabled", "mouseChildren", "buttonMode"});
    Placement out;
    out.depth = needInt(p, "depth", -1000000, 1000000);
    // The id is taken as it stands, because the symbol it names may not have been read yet.
    out.symbol = takeText(p, "symbol");
    out.name = optTaken(p, "name", "");
    out.first = needInt(p, "first", 1, kMaxFrames);
    out.last = needInt(p, "last", 1, kMaxFrames);
    out.mouseEnabled = optFlag(p, "mouseEnabled");
    out.mouseChildren = optFlag(p, "mouseChildren");
    out.buttonMode = optFlag(p, "buttonMode");
    if (p["keys"]) {
        Node keys = needArray(p, "keys");
        out.keys.reserve(keys.size());
        std::size_t index = 0;
        for (Node k : keys) {
            Within w(*this, "keyframe", ++index);
            Keyframe key = readKey(k);
            // Together these two tests make the keyframes start on the placement's first frame and
            // rise strictly. With first = 3, the frames 3, 7, 9 pass; 4, 7 fails at once, and 3,
            // 7, 7 fails at the second 7.
            if (out.keys.empty() && key.frame != out.first) fail("the first keyframe must be on the first frame");
            if (!out.keys.empty() && key.frame <= out.keys.back().frame) fail("keyframes out of frame order");
            out.keys.push_back(key);
        }
    }
    return out;
}

Keyframe Reader::readKey(Node object) {
    needObject(object, "a keyframe");
    const Fields k(object);
    onlyKeys(k, {"frame", "matrix", "alpha", "visible", "tween"});
    Keyframe out;
    out.frame = needInt(k, "frame", 1, kMaxFrames);
    if (Node m = k["matrix"]) {
        if (!m.isArray() || m.size() != 6) fail("\"matrix\" must be [a, b, c, d, tx, ty]");
        double v[6];
        std::size_t i = 0;
        // The size was checked to be 6 just above, so the loop fills v completely and stays inside
        // it.
        for (Node e : m) v[i++] = number(e, "a matrix entry", -kMaxCoordinate, kMaxCoordinate);
        out.matrix = {v[0], v[1], v[2], v[3], v[4], v[5]};
    }
    // These defaults are the values writeKey() leaves out. Changing one here alone would change
    // the meaning of files already written.
    out.alpha = optNumber(k, "alpha", 1, 0, 1);
    out.visible = optBool(k, "visible", true);
    out.tween = optBool(k, "tween", false);
    return out;
}

ShapeDef Reader::readShape(const Fields& s) {
    onlyKeys(s, {"id", "kind", "paths"});
    ShapeDef d;
    std::size_t index = 0;
    Node paths = needArray(s, "paths");
    d.paths.reserve(paths.size());
    for (Node p : paths) {
        Within w(*this, "path", ++index);
        d.paths.push_back(readPath(p));
    }
    return d;
}

Path Reader::readPath(Node object) {
    needObject(object, "a path");
    const Fields p(object);
    Path out;
    // A reference into the tape, still good for the messages below because "kind" is read and not
    // taken.
    const std::string& kind = needText(p, "kind");
    if (kind == "rect") out.kind = Path::Kind::Rect;
    else if (kind == "roundRect") out.kind = Path::Kind::RoundRect;
    else if (kind == "ellipse") out.kind = Path::Kind::Ellipse;
    else if (kind == "polygon") out.kind = Path::Kind::Polygon;
    else if (kind == "polyline") out.kind = Path::Kind::Polyline;
    else fail("unknown path kind " + inQuotes(kind));

    // There are two families: paths given by points, and paths given by a box. Each has its own
    // field list, so a polygon with a "width" is refused and not quietly read without it.
    if (out.kind == Path::Kind::Polygon || out.kind == Path::Kind::Polyline) {
        onlyKeys(p, {"kind", "points", "fill", "stroke"});
        Node points = needArray(p, "points");
        // A polygon needs three corners, while a polyline is already a line with two points.
        std::size_t least = out.kind == Path::Kind::Polygon ? 3 : 2;
        if (points.size() < least) fail(kind + " needs at least " + std::to_string(least) + " points");
        out.points.reserve(points.size());
        for (Node pt : points) {
            if (!pt.isArray() || pt.size() != 2) fail("each point must be [x, y]");
            out.points.push_back({number(pt[0], "a point's x", -kMaxCoordinate, kMaxCoordinate),
                                  number(pt[1], "a point's y", -kMaxCoordinate, kMaxCoordinate)});
        }
    } else {
        if (out.kind == Path::Kind::RoundRect) onlyKeys(p, {"kind", "x", "y", "width", "height", "radius", "fill", "stroke"});
        else onlyKeys(p, {"kind", "x", "y", "width", "height", "fill", "stroke"});
        out.x = optNumber(p, "x", 0, -kMaxCoordinate, kMaxCoordinate);
        out.y = optNumber(p, "y", 0, -kMaxCoordinate, kMaxCoordinate);
        out.width = needNumber(p, "width", 0, kMaxCoordinate);
        out.height = needNumber(p, "height", 0, kMaxCoordinate);
        // Other boxes cannot get this far with a "radius", because their field list refuses it, so
        // they receive the default 0 here.
        out.radius = optNumber(p, "radius", 0, 0, kMaxCoordinate);
    }
    if (Node f = p["fill"]) out.fill = readFill(f);
    if (Node s = p["stroke"]) out.stroke = readStroke(s);
    return out;
}

Fill Reader::readFill(Node object) {
    Within w(*this, "fill");
    needObject(object, "\"fill\"");
    const Fields f(object);
    onlyKeys(f, {"color", "alpha", "shade", "toward"});
    Fill out;
    // An object being there is what switches the fill on, even with an alpha of 0; readStroke()
    // works the same way.
    out.on = true;
    out.rgb = color(need(f, "color"), "color");
    out.alpha = optNumber(f, "alpha", 1, 0, 1);
    if (Node shade = f["shade"]) {
        out.shadeRgb = color(shade, "shade");
        // A shade without a direction goes down. The reverse, a direction without a shade, is
        // refused below because there would be nothing for it to act on.
        const std::string toward = optText(f, "toward", "down");
        if (toward == "down") out.shade = Fill::Shade::Down;
        else if (toward == "right") out.shade = Fill::Shade::Right;
        else fail("\"toward\" must be \"down\" or \"right\", not " + inQuotes(toward));
    } else if (f["toward"]) {
        fail("\"toward\" needs a \"shade\"");
    }
    return out;
}

Stroke Reader::readStroke(Node object) {
    Within w(*this, "stroke");
    needObject(object, "\"stroke\"");
    const Fields s(object);
    onlyKeys(s, {"color", "alpha", "width"});
    Stroke out;
    out.on = true;
    out.rgb = color(need(s, "color"), "color");
    out.alpha = optNumber(s, "alpha", 1, 0, 1);
    // A width of 0 is accepted, and a missing one means 1.
    out.width = optNumber(s, "width", 1, 0, 1000);
    return out;
}

TextDef Reader::readText(const Fields& s) {
    onlyKeys(s, {"id", "kind", "text", "font", "size", "color", "bold", "align", "width", "height", "wordWrap",
                 "multiline"});
    // A fresh TextDef supplies the defaults for the missing fields, so changing its initial values
    // also changes how files that leave those fields out are read.
    TextDef d;
    d.text = optTaken(s, "text", d.text);
    d.font = optTaken(s, "font", d.font);
    d.size = optNumber(s, "size", d.size, 0.5, 1000);
    if (Node c = s["color"]) d.color = color(c, "color");
    d.bold = optBool(s, "bold", d.bold);
    // The default goes through its name, so a missing field and a written one take the same path
    // through the comparisons below.
    std::string align = optText(s, "align", alignName(d.align));
    if (align == "left") d.align = TextDef::Align::Left;
    else if (align == "center") d.align = TextDef::Align::Center;
    else if (align == "right") d.align = TextDef::Align::Right;
    else fail("unknown alignment " + inQuotes(align));
    d.width = optNumber(s, "width", d.width, 0, kMaxCoordinate);
    d.height = optNumber(s, "height", d.height, 0, kMaxCoordinate);
    d.wordWrap = optBool(s, "wordWrap", d.wordWrap);
    d.multiline = optBool(s, "multiline", d.multiline);
    return d;
}

SoundDef Reader::readSound(const Fields& s) {
    onlyKeys(s, {"id", "kind", "wave", "notes", "volume", "attack", "release"});
    SoundDef d;
    std::string wave = optText(s, "wave", waveName(d.wave));
    if (wave == "sine") d.wave = SoundDef::Wave::Sine;
    else if (wave == "square") d.wave = SoundDef::Wave::Square;
    else if (wave == "triangle") d.wave = SoundDef::Wave::Triangle;
    else if (wave == "saw") d.wave = SoundDef::Wave::Saw;
    else if (wave == "noise") d.wave = SoundDef::Wave::Noise;
    else fail("unknown wave " + inQuotes(wave));
    Node notes = needArray(s, "notes");
    if (notes.size() == 0) fail("a sound needs at least one note");
    double total = 0;
    for (Node n : notes) {
        if (!n.isArray() || n.size() != 2) fail("each note must be [hz, seconds]");
        // The upper bound on seconds holds for one note; the sum is checked after the loop. A
        // frequency of 0 is accepted.
        SoundDef::Note note{number(n[0], "a note's hz", 0, 24000), number(n[1], "a note's seconds", 0, kMaxSoundSeconds)};
        total += note.seconds;
        d.notes.push_back(note);
    }
    // Notes of 70 and 60 seconds each pass on their own but make 130 together and are refused.
    // Attack and release are not part of the sum.
    if (total > kMaxSoundSeconds) fail("a sound may last at most " + std::to_string(int(kMaxSoundSeconds)) + " seconds");
    d.volume = optNumber(s, "volume", d.volume, 0, 1);
    d.attack = optNumber(s, "attack", d.attack, 0, 10);
    d.release = optNumber(s, "release", d.release, 0, 10);
    return d;
}

Reader::Index Reader::indexOf(const Movie& m) {
    // The keys are views of the ids held by the movie's map, and the symbols are bare pointers, so
    // the index must not outlive the movie or the removal of a symbol.
    Index index;
    index.reserve(m.symbols.size());
    for (auto& [id, sym] : m.symbols) index.emplace(id, Known{sym.get()});
    return index;
}

void Reader::checkSoundCues(const Movie& m, const Index& index) {
    auto isSound = [&index](const std::string& id) {
        auto it = index.find(id);
        return it != index.end() && std::holds_alternative<SoundDef>(it->second.symbol->def);
    };
    // No Within is open by this time, so where_ is empty and the message has to name the symbol
    // itself.
    for (auto& [id, sym] : m.symbols) {
        auto* clip = std::get_if<ClipDef>(&sym->def);
        if (!clip) continue;
        for (auto& [frame, sounds] : clip->sounds)
            for (auto& s : sounds)
                if (!isSound(s))
                    fail("symbol " + inQuotes(id) + ": frame " + std::to_string(frame) + " plays " + inQuotes(s) +
                         ", which is not a sound of the movie");
    }
}

// A clip that contains itself, or a chain of clips too deep, would recurse without end when
// an instance is built.
void Reader::checkNesting(const Movie& m, Index& index) {
    // Starts from each clip, not from the main symbol alone, so a ring of clips that the main
    // symbol does not reach is found as well. The heights stay in the index, so a clip's
    // placements are walked once.
    for (auto& [id, sym] : m.symbols)
        if (std::holds_alternative<ClipDef>(sym->def)) nestingHeight(id, 1, index);
}

// Returns how many levels of clips lie at and below this symbol. If "a" places "b" and "b" places
// a shape, the shape gives 0, "b" gives 1 and "a" gives 2.
int Reader::nestingHeight(const std::string& id, int depth, Index& index) {
    auto it = index.find(id);
    Known* known = it == index.end() ? nullptr : &it->second;
    const auto* clip = known ? std::get_if<ClipDef>(&known->symbol->def) : nullptr;
    if (clip && known->height != 0) {
        // Minus one means that the walk is still inside this clip. If "a" places "b" and "b"
        // places "a", the second visit to "a" finds the mark left by the first and stops there.
        if (known->height < 0) fail("clip " + inQuotes(id) + " contains itself");
        return known->height;
    }
    if (depth > kMaxClipNesting) fail("clips nested more than " + std::to_string(kMaxClipNesting) + " deep");
    // Shapes, texts, sounds and ids that are not in the movie add no level.
    if (!clip) return 0;
    // Has to be set before the placements are walked, or a ring would not be noticed. The pointer
    // stays good through the recursion, which looks entries up but adds none.
    known->height = -1;
    int below = 0;
    for (auto& p : clip->placements) below = std::max(below, nestingHeight(p.symbol, depth + 1, index));
    known->height = below + 1;
    return below + 1;
}

// ---- writing ---------------------------------------------------------------------------

ojson frameEntries(const std::vector<std::pair<int, std::string>>& entries) {
    // The counterpart of Reader::frameEntry(): one pair [frame, name] for each entry, in the order
    // of the list, which readClip() requires to go up by frame.
    ojson out = ojson::array();
    for (auto& [frame, name] : entries) out.push_back(ojson::array({frame, name}));
    return out;
}

ojson frameEntries(const std::map<int, std::vector<std::string>>& byFrame) {
    ojson out = ojson::array();
    // Gives one pair for each name and not one for each frame: "stop" and "play" on frame 5 become
    // [5, "stop"] and [5, "play"]. Reading collects them under frame 5 again in the same order.
    for (auto& [frame, names] : byFrame)
        for (auto& n : names) out.push_back(ojson::array({frame, n}));
    return out;
}

ojson writeKey(const Keyframe& k) {
    ojson out;
    out["frame"] = k.frame;
    // Values equal to the reader's defaults are left out here and below: an identity matrix, alpha
    // 1, visible, no tween. A plain keyframe thus shrinks to its frame number.
    if (!(k.matrix == Matrix{})) {
        const Matrix& m = k.matrix;
        // (+ 0.0 writes a negative zero as 0)
        out["matrix"] = ojson::array({m.a + 0.0, m.b + 0.0, m.c + 0.0, m.d + 0.0, m.tx + 0.0, m.ty + 0.0});
    }
    if (k.alpha != 1) out["alpha"] = k.alpha;
    if (!k.visible) out["visible"] = false;
    if (k.tween) out["tween"] = true;
    return out;
}

ojson writePlacement(const Placement& p) {
    ojson out;
    out["depth"] = p.depth;
    out["symbol"] = p.symbol;
    if (!p.name.empty()) out["name"] = p.name;
    out["first"] = p.first;
    out["last"] = p.last;
    if (!p.keys.empty()) {
        ojson keys = ojson::array();
        for (auto& k : p.keys) keys.push_back(writeKey(k));
        out["keys"] = std::move(keys);
    }
    // The test asks whether the flag has a value, not whether it is true, so an explicit false is
    // written too.
    if (p.mouseEnabled) out["mouseEnabled"] = *p.mouseEnabled;
    if (p.mouseChildren) out["mouseChildren"] = *p.mouseChildren;
    if (p.buttonMode) out["buttonMode"] = *p.buttonMode;
    return out;
}

void writeClip(ojson& out, const ClipDef& d) {
    if (!d.className.empty()) out["className"] = d.className;
    // Written for each clip because the reader requires it, while the lists around it are left out
    // when empty.
    out["frames"] = d.frames;
    if (!d.labels.empty()) out["labels"] = frameEntries(d.labels);
    if (!d.placements.empty()) {
        ojson list = ojson::array();
        for (auto& p : d.placements) list.push_back(writePlacement(p));
        out["placements"] = std::move(list);
    }
    if (!d.actions.empty()) out["actions"] = frameEntries(d.actions);
    if (!d.sounds.empty()) out["sounds"] = frameEntries(d.sounds);
    if (d.clipRect) {
        const Rect& r = *d.clipRect;
        out["clipRect"] = ojson::array({r.x, r.y, r.width, r.height});
    }
}

ojson writePath(const Path& p) {
    ojson out;
    out["kind"] = pathKindName(p.kind);
    if (p.kind == Path::Kind::Polygon || p.kind == Path::Kind::Polyline) {
        ojson points = ojson::array();
        for (auto& pt : p.points) points.push_back(ojson::array({pt.x, pt.y}));
        out["points"] = std::move(points);
    } else {
        // The fields written follow the two families of readPath(). The radius goes out for a
        // rounded rectangle alone, since the reader would refuse it on another kind.
        out["x"] = p.x;
        out["y"] = p.y;
        out["width"] = p.width;
        out["height"] = p.height;
        if (p.kind == Path::Kind::RoundRect) out["radius"] = p.radius;
    }
    if (p.fill.on) {
        out["fill"] = ojson{{"color", colorText(p.fill.rgb)}, {"alpha", p.fill.alpha}};
        // A flat fill writes neither field, and a shaded one writes both, because the reader
        // refuses "toward" on its own.
        if (p.fill.shade != Fill::Shade::Flat) {
            out["fill"]["shade"] = colorText(p.fill.shadeRgb);
            out["fill"]["toward"] = p.fill.shade == Fill::Shade::Down ? "down" : "right";
        }
    }
    if (p.stroke.on)
        out["stroke"] = ojson{{"color", colorText(p.stroke.rgb)}, {"alpha", p.stroke.alpha}, {"width", p.stroke.width}};
    return out;
}

void writeShape(ojson& out, const ShapeDef& d) {
    // Starts as an empty array on purpose: a default ojson is null, and a shape without paths
    // would then be written as null, which the reader does not accept as a list.
    ojson paths = ojson::array();
    for (auto& p : d.paths) paths.push_back(writePath(p));
    out["paths"] = std::move(paths);
}

void writeText(ojson& out, const TextDef& d) {
    // Writes each field even when it has its default value, so a written text symbol does not
    // depend on the initial values of TextDef.
    out["text"] = d.text;
    out["font"] = d.font;
    out["size"] = d.size;
    out["color"] = colorText(d.color);
    out["bold"] = d.bold;
    out["align"] = alignName(d.align);
    out["width"] = d.width;
    out["height"] = d.height;
    out["wordWrap"] = d.wordWrap;
    out["multiline"] = d.multiline;
}

void writeSound(ojson& out, const SoundDef& d) {
    out["wave"] = waveName(d.wave);
    ojson notes = ojson::array();
    // The pair is [hz, seconds], the order in which readSound() takes it apart.
    for (auto& n : d.notes) notes.push_back(ojson::array({n.hz, n.seconds}));
    out["notes"] = std::move(notes);
    out["volume"] = d.volume;
    out["attack"] = d.attack;
    out["release"] = d.release;
}

ojson writeSymbol(const std::string& id, const Symbol& s) {
    ojson out;
    // The id comes from the map's key. The fields come out in the order they are set, so the same
    // movie gives the same text each time.
    out["id"] = id;
    if (auto* clip = std::get_if<ClipDef>(&s.def)) {
        out["kind"] = "clip";
        writeClip(out, *clip);
    } else if (auto* shape = std::get_if<ShapeDef>(&s.def)) {
        out["kind"] = "shape";
        writeShape(out, *shape);
    } else if (auto* text = std::get_if<TextDef>(&s.def)) {
        out["kind"] = "text";
        writeText(out, *text);
    } else if (auto* sound = std::get_if<SoundDef>(&s.def)) {
        out["kind"] = "sound";
        writeSound(out, *sound);
    }
    return out;
}

}  // namespace

// Returns null with the reason in error, or a movie with error empty. The size limits come first,
// before any parsing.
MoviePtr readMovie(std::string_view bytes, std::string& error) {
    error.clear();
    if (bytes.empty()) {
        error = "empty movie file";
        return nullptr;
    }
    if (bytes.size() > kMaxMovieBytes) {
        error = "movie file too large (" + std::to_string(bytes.size()) + " bytes; at most " +
                std::to_string(kMaxMovieBytes) + ")";
        return nullptr;
    }
    // The tape's lists are kept from one read to the next: fresh, a level's megabyte of
    // values costs a page fault every 4 KB as it fills, about as much as the reading itself.
    // A tape past kKeptTapeBytes (a huge or hostile file) is let go.
    static thread_local Tape tape;
    // Its destructor runs on every way out below, by return or by exception, so the next read
    // finds an empty tape. By then the movie owns its texts, as Reader moved them out.
    struct Emptied {
        ~Emptied() {
            tape.entries.clear();
            tape.strings.clear();
            // clear() keeps the memory of the lists, so the capacity is measured and not the size.
            // Past 8u << 20, which is 8388608 bytes, assigning a new Tape gives the memory back.
            if (tape.entries.capacity() * sizeof(Tape::Entry) + tape.strings.capacity() * sizeof(std::string) >
                kKeptTapeBytes)
                tape = Tape();
        }
    } emptied;
    try {
        std::string syntax;
        // Passing fieldOfKey in lets the tape store a number with each key as it is parsed; Fields
        // later sorts the members by that number without comparing names.
        if (!tape::read(bytes, tape, fieldOfKey, syntax)) {
            error = "malformed movie file: " + syntax;
            return nullptr;
        }
        return Reader(tape).read(Node(&tape, 0));
    } catch (const FormatError& e) {
        // The message already holds the place of the fault. This handler and the next have to
        // stand before the one for std::exception, which would catch both.
        error = std::string("bad movie file: ") + e.what();
    } catch (const std::bad_alloc&) {
        error = "movie file too large to read";
    } catch (const std::exception& e) {
        error = std::string("unreadable movie file: ") + e.what();
    }
    return nullptr;
}

MoviePtr readMovieFile(const std::filesystem::path& path, std::string& error) {
    // The filesystem calls report through ec and not by throwing, so a failure comes back as an
    // ordinary message.
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = "no movie file " + path.string();
        return nullptr;
    }
    // A directory, for example, exists but has no contents to read, so it is refused before its
    // size is asked for.
    if (!std::filesystem::is_regular_file(status)) {
        error = path.string() + " is not a file";
        return nullptr;
    }
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot read " + path.string() + ": " + ec.message();
        return nullptr;
    }
    // Tested before the buffer is made, so that an oversized file does not take up memory first.
    // readMovie() tests again, as it also gets bytes that did not come from here.
    if (size > kMaxMovieBytes) {
        error = "movie file too large (" + std::to_string(size) + " bytes; at most " + std::to_string(kMaxMovieBytes) +
                ")";
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<size_t>(size), '\0');
    // Asks for exactly the size found above, so a file that has become shorter since then counts
    // as unreadable. An empty file passes here and is refused by readMovie().
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        error = "cannot read " + path.string();
        return nullptr;
    }
    return readMovie(bytes, error);
}

// One symbol a line: compact, yet a person (or a diff) can find their way through a file.
std::string writeMovie(const Movie& movie) {
    // Holds what comes before the symbols. These fields and "symbols" are the ones read() accepts
    // at the top of a file, and it requires all of them.
    ojson head;
    head["format"] = kMovieFormat;
    head["version"] = kMovieFormatVersion;
    head["name"] = movie.name;
    head["stage"] = ojson{{"width", movie.width}, {"height", movie.height}, {"frameRate", movie.frameRate}};
    head["mainSymbol"] = movie.mainSymbol;
    std::string out = head.dump();
    out.pop_back();  // the closing brace: the symbols follow
    // The text is joined by hand from here on, since dump() alone would put the whole movie on one
    // line. A movie without symbols still gives a valid empty list.
    out += ",\"symbols\":[";
    bool first = true;
    for (auto& [id, sym] : movie.symbols) {
        // The comma goes before each symbol but the first, so none is left hanging before the
        // closing bracket.
        out += first ? "\n" : ",\n";
        first = false;
        // The map hands out its symbols sorted by id, which is the order that lets readSymbol()
        // add each one at the end without a search. dump() throws on a text that is not valid
        // UTF-8, and that exception goes to the caller.
        out += writeSymbol(id, *sym).dump();
    }
    out += "\n]}\n";
    return out;
}

}  // namespace rt
