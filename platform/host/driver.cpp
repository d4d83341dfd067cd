/*
 * Runs text commands against a game session: it finds display objects by path, sends pointer
 * events, steps the virtual clock and compares what the objects show with what a script expects. A
 * line is split into words, matched to a row of the command table and its arguments checked; then
 * the row's member function runs. A path is parsed into elements, and each element turns a set of
 * objects into the next set until one object is picked. Whatever goes wrong in a command is thrown
 * as a Failure, which the two run functions turn into a result with line number and text.
 */
#include "platform/host/driver.h"

#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <unordered_set>

#include "platform/services/app.h"
#include "platform/net/browser.h"
#include "platform/runtime/ecma.h"
#include "platform/runtime/movie_clip.h"
#include "platform/render/renderer.h"
#include "platform/services/services.h"
#include "platform/host/session.h"
#include "platform/runtime/shape.h"
#include "platform/runtime/stage.h"
#include "platform/storage/storage.h"
#include "platform/runtime/text_field.h"

namespace rt {

namespace {

// A failed command; caught by runLine and runScript.
struct Failure {
    std::string message;
};

// Being marked noreturn, it may end a function that must return a value, as in pressPoint, or
// stand before a dereference, as in services. Throw through it, since the run functions catch
// Failure and no other type.
[[noreturn]] void fail(std::string message) { throw Failure{std::move(message)}; }

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// Rounds to two decimals for messages: 3.14159 becomes 314.159, then 314, then "3.14". Whole
// numbers print without a decimal point.
std::string number(double v) { return ecma::numberToText(std::round(v * 100) / 100); }

std::string pointText(Point p) { return "(" + number(p.x) + ", " + number(p.y) + ")"; }

std::string trim(std::string_view s) {
    auto b = s.find_first_not_of(" \t\r\n");
    // A string of blanks alone has no first character to cut from, so it becomes the empty string
    // here.
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

// ---- paths ---------------------------------------------------------------------------

struct Filter {
    std::string field, value;
};

// One step of a path. Root and Stage can only come first, AnyChain is "**", and Child selects by
// name and filters. The text as written is kept for the error messages.
struct Element {
    enum class Kind { Root, Stage, AnyChain, Child } kind = Kind::Child;
    std::string name;  // "" or "*": any child
    std::vector<Filter> filters;
    std::string text;  // as written
};

// Splits at the dots outside brackets, so that a filter value may hold a dot:
// "desk.[size=1.5].key" gives "desk", "[size=1.5]" and "key". A dot at either end or two in a row
// give an empty part, which parseElement rejects.
std::vector<std::string> splitPath(const std::string& path, std::string& error) {
    std::vector<std::string> parts(1);
    int depth = 0;
    for (char ch : path) {
        if (ch == '[') ++depth;
        // The depth goes down only at a "]"; going below zero means that nothing was open.
        if (ch == ']' && --depth < 0) {
            error = "a \"]\" without its \"[\"";
            return {};
        }
        if (ch == '.' && depth == 0) parts.emplace_back();
        else parts.back() += ch;
    }
    if (depth != 0) error = "a \"[\" without its \"]\"";
    return parts;
}

// One element: NAME, *, **, or either name form followed by [field=value] filters.
bool parseElement(const std::string& text, bool first, Element& e, std::string& error) {
    e.text = text;
    if (text.empty()) {
        error = "an empty element (two dots in a row, or a dot at an end)";
        return false;
    }
    // Tested before the name is read, so "**" takes no filters: "**[a=b]" gets as far as the name
    // check and is refused there.
    if (text == "**") {
        e.kind = Element::Kind::AnyChain;
        return true;
    }
    auto open = text.find('[');
    e.name = text.substr(0, open);
    if (e.name.find_first_of("]=") != std::string::npos || e.name == "**") {
        error = "a bad element " + inQuotes(text);
        return false;
    }
    // Reads the filters one after another; at must stand on a "[" each time round, so stray text
    // between two filters is an error. The first "=" ends the field name: "[a=b=c]" compares field
    // a with "b=c", and "[a=]" asks for an empty text.
    for (size_t at = open; at != std::string::npos && at < text.size();) {
        auto close = text.find(']', at);
        auto eq = text.find('=', at);
        if (text[at] != '[' || close == std::string::npos || eq == std::string::npos || eq > close ||
            eq == at + 1) {
            error = "a filter must read [field=value], in " + inQuotes(text);
            return false;
        }
        e.filters.push_back({text.substr(at + 1, eq - at - 1), text.substr(eq + 1, close - eq - 1)});
        at = close + 1;
    }
    // Only a bare first element has these meanings. Further down, or with a filter, "root" and
    // "stage" are ordinary child names.
    if (first && e.filters.empty() && e.name == "root") e.kind = Element::Kind::Root;
    if (first && e.filters.empty() && e.name == "stage") e.kind = Element::Kind::Stage;
    return true;
}

std::vector<Element> parsePath(const std::string& path, std::string& error) {
    if (trim(path).empty()) {
        error = "an empty path";
        return {};
    }
    auto parts = splitPath(path, error);
    std::vector<Element> elements;
    // An error from splitPath keeps the loop from starting, and the first bad element ends it, so
    // the message tells of the first fault found.
    for (size_t i = 0; i < parts.size() && error.empty(); ++i) {
        Element e;
        if (parseElement(parts[i], i == 0, e, error)) elements.push_back(std::move(e));
    }
    if (!error.empty()) {
        error = "bad path " + inQuotes(path) + ": " + error;
        return {};
    }
    return elements;
}

// Returns a reference, so an object that is no container needs an empty vector that outlives the
// call; one static vector serves them all.
const std::vector<DisplayObjectPtr>& childrenOf(const DisplayObject* o) {
    static const std::vector<DisplayObjectPtr> none;
    auto* c = dynamic_cast<const Container*>(o);
    return c ? c->children() : none;
}

bool matches(const DisplayObject& o, const Element& e) {
    if (!e.name.empty() && e.name != "*" && o.name() != e.name) return false;
    // Fields are compared as text, so the filter value must be spelled as toText writes the field.
    // All filters of an element must hold.
    for (auto& f : e.filters)
        if (o.field(f.field).toText() != f.value) return false;
    return true;
}

// Tree order: an object, then its children bottom to top, each with its subtree.
void addSubtree(DisplayObject* o, std::vector<DisplayObject*>& out, std::unordered_set<DisplayObject*>& seen) {
    // An object may be reached from more than one start, for instance from a parent and from its
    // child. The set lists it once, at its first place, and its subtree is not walked again.
    if (!seen.insert(o).second) return;
    out.push_back(o);
    for (auto& c : childrenOf(o)) addSubtree(c.get(), out, seen);
}

// Applies one element to a set of objects. For "**" the result includes the starting objects
// themselves, which lets "**.key" also find a direct child named key. For other elements only
// direct children are tested. The order of the result decides which object findPath prefers.
std::vector<DisplayObject*> step(const std::vector<DisplayObject*>& from, const Element& e) {
    std::vector<DisplayObject*> out;
    std::unordered_set<DisplayObject*> seen;
    for (DisplayObject* o : from) {
        if (e.kind == Element::Kind::AnyChain) {
            addSubtree(o, out, seen);
            continue;
        }
        for (auto& c : childrenOf(o))
            if (matches(*c, e) && seen.insert(c.get()).second) out.push_back(c.get());
    }
    return out;
}

// Counts the single-character insertions, deletions and replacements that turn a into b: "kex" to
// "key" is 1, "kye" to "key" is 2. One row of the table is kept and overwritten for each character
// of a.
size_t editDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diag = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // Saves the value of the row above before it is overwritten; it is the diagonal
            // neighbour of the next column.
            size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}

std::string joinSome(std::vector<std::string> items, size_t most = 12) {
    std::string s;
    for (size_t i = 0; i < items.size() && i < most; ++i) s += (i ? ", " : "") + items[i];
    // With 15 items and the usual limit of 12, the list ends in "... (3 more)".
    if (items.size() > most) s += ", ... (" + std::to_string(items.size() - most) + " more)";
    return s;
}

// The names under the deepest element that matched, the closest to the wanted one first.
std::string nearestNames(const DisplayObject& at, const Element& wanted) {
    std::vector<std::string> names;
    for (auto& c : childrenOf(&at))
        if (!c->name().empty() && std::find(names.begin(), names.end(), c->name()) == names.end())
            names.push_back(c->name());
    if (names.empty()) return "it has no named children";
    // With "*" or no name there is nothing to be close to, and the names stay in tree order. The
    // stable sort below keeps that order between names of equal distance too.
    bool literal = !wanted.name.empty() && wanted.name != "*";
    if (literal)
        std::stable_sort(names.begin(), names.end(), [&](auto& a, auto& b) {
            return editDistance(a, wanted.name) < editDistance(b, wanted.name);
        });
    return "its children are: " + joinSome(names);
}

// For a filter that matched nothing: the values the field has where it was looked for.
std::string presentValues(const std::vector<DisplayObject*>& from, const Element& wanted) {
    if (wanted.filters.empty()) return {};
    const std::string& field = wanted.filters.front().field;
    // Repeats the step with the name but without the filters, which shows whether the name was
    // found and only the value was wrong. The values listed are those of the first filter's field,
    // without repeats.
    Element byName = wanted;
    byName.filters.clear();
    std::vector<std::string> values;
    for (DisplayObject* o : step(from, byName)) {
        if (!o->hasField(field)) continue;
        std::string v = o->field(field).toText();
        if (std::find(values.begin(), values.end(), v) == values.end()) values.push_back(v);
    }
    if (values.empty()) return "; no object there has the field " + inQuotes(field);
    return "; values of " + field + " there: " + joinSome(values);
}

// Builds the message for the element that found nothing. The set from is that of the last step
// that succeeded and so is not empty; its first object stands for the rest when the children are
// listed.
std::string noMatch(const std::string& path, const std::vector<Element>& elements, size_t failed,
                    const std::vector<DisplayObject*>& from) {
    const Element& e = elements[failed];
    // After "**" the set holds whole subtrees and its first object is where the chain began, so
    // naming that place tells more than a count of objects.
    bool afterChain = failed > 0 && elements[failed - 1].kind == Element::Kind::AnyChain;
    const DisplayObject& deepest = *from.front();
    std::string where = from.size() == 1 ? describePath(deepest)
                                         : std::to_string(from.size()) + " objects (the first " +
                                               describePath(deepest) + ")";
    if (afterChain) where = "anything below " + describePath(deepest);
    return "no object at " + inQuotes(path) + ": " + inQuotes(e.text) + " matches nothing in " + where + "; " +
           nearestNames(deepest, e) + presentValues(from, e);
}

// The class of an object for messages, with a clip's own class name if it has one. The plain
// Container test comes after the special types, because an object that is also a container must be
// named by its narrower type.
std::string kindOf(const DisplayObject& o) {
    if (dynamic_cast<const Stage*>(&o)) return "Stage";
    if (auto* clip = dynamic_cast<const MovieClip*>(&o)) {
        const std::string cls = clip->symbol() ? clip->def().className : std::string();
        return cls.empty() ? "MovieClip" : "MovieClip " + cls;
    }
    if (dynamic_cast<const TextField*>(&o)) return "TextField";
    if (dynamic_cast<const Shape*>(&o)) return "Shape";
    if (dynamic_cast<const Container*>(&o)) return "Container";
    return "DisplayObject";
}

Rect intersect(const Rect& a, const Rect& b) {
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    double r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
    // Rectangles that merely touch count as apart: one ending at x = 10 and one starting there
    // give an empty result.
    if (r <= l || btm <= t) return {};
    return {l, t, r - l, btm - t};
}

Point centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// Why an object cannot be seen: itself or an ancestor hidden, or off the stage.
std::string whyHidden(const DisplayObject& o) {
    // Walks upwards and reports the nearest hidden object. Callers use it after shownOnStage has
    // said no, so if the whole chain is visible the stage must be the reason.
    for (const DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible()) return p == &o ? "is hidden" : "is inside " + describePath(*p) + ", which is hidden";
    return "is not on the stage";
}

// A value of a store file as text, the way the game's scripts would print it.
std::string amfText(const amf3::Value& v) {
    using T = amf3::Value::Type;
    switch (v.type()) {
        case T::Undefined: return "undefined";
        case T::Null: return "null";
        case T::Bool: return v.asBool() ? "true" : "false";
        case T::Int: return std::to_string(v.asInt());
        case T::Double: return ecma::numberToText(v.asNumber());
        case T::String: return v.asString();
        case T::Array: {
            std::string s;
            auto a = v.asArray();
            for (size_t i = 0; i < a->dense.size(); ++i) {
                if (i) s += ",";
                // Null and undefined elements leave an empty place between the commas, so 1, null,
                // 3 reads "1,,3". Named members of the array are not printed, and a nested array
                // runs into the outer list.
                if (!a->dense[i].isNullish()) s += amfText(a->dense[i]);
            }
            return s;
        }
        case T::Object: return "[object Object]";
    }
    return {};
}

// KEY: members by name, dense array elements by index, dotted ("levels.3.done").
amf3::Value lookupKey(const amf3::ObjectPtr& data, const std::string& key) {
    amf3::Value v{data};
    std::stringstream parts(key);
    for (std::string part; std::getline(parts, part, '.');) {
        // Each part of the key replaces v by one of its members. Once v is neither object nor
        // array while parts remain, there is nothing to descend into and a default Value is
        // returned.
        if (auto o = v.asObject()) {
            v = o->value(part);
        } else if (auto a = v.asArray()) {
            size_t i = 0;
            auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), i);
            // The whole part must be digits to count as an index. In "levels.3.done" the 3 picks
            // dense element 3, counted from 0; "3x", or an index past the dense part, is looked up
            // among the named members.
            bool index = ec == std::errc() && p == part.data() + part.size();
            if (index && i < a->dense.size()) {
                v = a->dense[i];
            } else {
                auto it = std::find_if(a->assoc.begin(), a->assoc.end(), [&](auto& m) { return m.first == part; });
                v = it == a->assoc.end() ? amf3::Value{} : it->second;
            }
        } else {
            return {};
        }
    }
    return v;
}

}  // namespace

// ---- public path helpers ----------------------------------------------------------------

std::string checkPath(const std::string& path) {
    std::string error;
    // The parsed elements are dropped; only the error matters here. An empty result means the path
    // is well formed, not that an object exists.
    parsePath(path, error);
    return error;
}

// Starts from the root clip and applies the elements in turn. "desk.key" and "root.desk.key" mean
// the same, because a leading "root" just skips a step, while "stage" moves the start up to the
// root's stage.
PathMatch findPath(DisplayObject& root, const std::string& path) {
    PathMatch m;
    auto elements = parsePath(path, m.error);
    if (elements.empty()) return m;
    std::vector<DisplayObject*> at{&root};
    size_t i = 0;
    if (elements[0].kind == Element::Kind::Root) ++i;
    if (elements[0].kind == Element::Kind::Stage) {
        if (!root.stage()) {
            m.error = "no object at " + inQuotes(path) + ": the main clip is not on the stage";
            return m;
        }
        at = {root.stage()};
        ++i;
    }
    for (; i < elements.size(); ++i) {
        auto next = step(at, elements[i]);
        if (next.empty()) {
            m.error = noMatch(path, elements, i, at);
            return m;
        }
        at = std::move(next);
    }
    // Several objects may match. The first one shown on the stage wins, and only if none is shown
    // does the first in tree order count, so a hidden twin does not get in the way of a click.
    auto shown = std::find_if(at.begin(), at.end(), [](DisplayObject* o) { return shownOnStage(*o); });
    m.object = shown != at.end() ? *shown : at.front();
    return m;
}

// Tests the visible flag of the object and of all its ancestors, then whether it is on the stage.
// Transparency, covering objects and a place outside the stage's edges are not considered here.
bool shownOnStage(const DisplayObject& o) {
    for (const DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible()) return false;
    return o.onStage();
}

// The part of the object's bounds that lies on the stage and within the clip rectangles of itself
// and its ancestors, in stage coordinates. Visible flags are not looked at, which dropPoint relies
// on. On a stage 800 wide, an object from x = 700 to 900 keeps 700 to 800.
Rect visibleArea(const DisplayObject& o) {
    Stage* stage = o.stage();
    if (!stage) return {};
    Rect r = intersect(o.bounds(stage), {0, 0, stage->stageWidth(), stage->stageHeight()});
    for (const DisplayObject* p = &o; p && !r.empty(); p = p->parent()) {
        auto* c = dynamic_cast<const Container*>(p);
        // A clip rectangle is in its container's own coordinates and has to be mapped to the stage
        // before the two can be cut.
        if (c && c->clipRect()) r = intersect(r, c->concatenatedMatrix().transformRect(*c->clipRect()));
    }
    return r;
}

// Writes an object's place in path form, from the top down. Parts are collected from the object
// upwards and joined in reverse. An unnamed object appears as its kind and child index, such as
// "(Shape 2)", which is meant for reading: parsePath would take it as a name.
std::string describePath(const DisplayObject& o) {
    auto label = [](const DisplayObject& d) {
        if (!d.name().empty()) return d.name();
        std::string kind = "(" + kindOf(d);
        return d.parent() ? kind + " " + std::to_string(d.parent()->childIndex(&d)) + ")" : kind + ")";
    };
    std::vector<std::string> parts;
    std::string suffix;
    const DisplayObject* p = &o;
    for (; p->parent(); p = p->parent()) {
        // Stops below the stage, since the topmost object needs a choice of its own: "root" or a
        // place under "stage".
        if (dynamic_cast<const Stage*>(p->parent())) break;
        parts.push_back(label(*p));
    }
    if (dynamic_cast<const Stage*>(p)) {
        parts.push_back("stage");
    } else if (auto* stage = dynamic_cast<const Stage*>(p->parent())) {
        // The first child of the stage is taken for the main clip. Anything beside it is written
        // as "stage.NAME"; the two parts go in backwards because the join reverses them.
        if (stage->childAt(0) == p) parts.push_back("root");
        else parts.insert(parts.end(), {label(*p), "stage"});
    } else {
        parts.push_back(label(*p));
        suffix = " (off the stage)";
    }
    std::string s;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) s += (s.empty() ? "" : ".") + *it;
    return s + suffix;
}

std::string DriverResult::describe(const std::string& scriptName) const {
    if (ok) return scriptName + ": ok";
    return scriptName + ":" + std::to_string(line) + ": " + message + "\n    " + text;
}

// ---- commands ---------------------------------------------------------------------------

struct Driver::Command {
    // Points into the static command table, so a parsed command can be kept and run later.
    const Spec* spec = nullptr;
    // Parallel to the spec's argument list. An optional argument that was not given is an empty
    // string, which lets the handlers index without checking the size.
    std::vector<std::string> args;
};

namespace {
enum class Arg {
    Path,     // a PATH (no spaces)
    Word,     // one word
    Millis,   // a non-negative number of milliseconds
    Frame,    // a frame number (1 or more)
    Text,     // the rest of the line, possibly empty; "..." keeps spaces at the ends
    TextReq,  // the same, not empty
    Steps,    // an optional count of steps (1 or more), last on the line
};
}  // namespace

// One row of the command table: the words that name the command, its arguments in order and the
// member function to run. The argument kinds drive the parsing, so a handler may rely on them.
struct Driver::Spec {
    const char* key;  // "click", "expect label", ...
    std::vector<std::pair<Arg, const char*>> args;
    void (Driver::*run)(const Command&);

    std::string usage() const {
        std::string u = key;
        for (auto& [kind, name] : args) u += std::string(" ") + name;
        return u;
    }
};

// The table is a function-local static, built once on the first call; commands hold pointers to
// its rows. A Text, TextReq or Steps argument must be last in its row, because the first two take
// the rest of the line and the third may be absent.
const std::vector<Driver::Spec>& Driver::specs() {
    static const std::vector<Spec> table = {
        {"click", {{Arg::Path, "PATH"}}, &Driver::click},
        {"press", {{Arg::Path, "PATH"}}, &Driver::press},
        {"release", {}, &Driver::release},
        {"move", {{Arg::Path, "PATH"}, {Arg::Steps, "[STEPS]"}}, &Driver::move},
        {"drag", {{Arg::Path, "PATH"}, {Arg::Path, "PATH"}, {Arg::Steps, "[STEPS]"}}, &Driver::drag},
        {"wait", {{Arg::Millis, "MS"}}, &Driver::wait},
        {"expect label", {{Arg::Path, "PATH"}, {Arg::TextReq, "LABEL"}}, &Driver::expectLabel},
        {"expect frame", {{Arg::Path, "PATH"}, {Arg::Frame, "N"}}, &Driver::expectFrame},
        {"expect visible", {{Arg::Path, "PATH"}}, &Driver::expectVisible},
        {"expect hidden", {{Arg::Path, "PATH"}}, &Driver::expectHidden},
        {"expect text", {{Arg::Path, "PATH"}, {Arg::Text, "TEXT"}}, &Driver::expectText},
        {"expect exists", {{Arg::Path, "PATH"}}, &Driver::expectExists},
        {"expect missing", {{Arg::Path, "PATH"}}, &Driver::expectMissing},
        {"expect field", {{Arg::Path, "PATH"}, {Arg::Word, "FIELD"}, {Arg::Text, "VALUE"}}, &Driver::expectField},
        {"expect opened", {{Arg::Word, "URL-PREFIX"}}, &Driver::expectOpened},
        {"expect file", {{Arg::Word, "NAME"}, {Arg::Word, "KEY"}, {Arg::Text, "VALUE"}}, &Driver::expectFile},
        {"screenshot", {{Arg::TextReq, "FILE"}}, &Driver::screenshot},
        {"print", {{Arg::Path, "PATH"}}, &Driver::print},
        {"memory", {}, &Driver::memory},
        {"event idle", {}, &Driver::eventIdle},
        {"event deactivate", {}, &Driver::eventDeactivate},
        {"event activate", {}, &Driver::eventActivate},
        {"ad present", {}, &Driver::adPresent},
        {"ad dismiss", {}, &Driver::adDismiss},
        {"ad reward", {}, &Driver::adReward},
        {"share finished", {}, &Driver::shareFinished},
        {"share cancelled", {}, &Driver::shareCancelled},
        {"share failed", {}, &Driver::shareFailed},
    };
    return table;
}

namespace {

// Reads a line word by word; the last argument may take the rest.
struct Words {
    // A view into the line being parsed; that line must outlive this object.
    std::string_view rest;

    std::optional<std::string> next() {
        auto b = rest.find_first_not_of(" \t");
        if (b == std::string_view::npos) {
            rest = {};
            return std::nullopt;
        }
        // A separator exists only if more text follows; without one the word runs to the end and
        // rest becomes empty.
        auto e = rest.find_first_of(" \t", b);
        std::string w(rest.substr(b, e == std::string_view::npos ? std::string_view::npos : e - b));
        rest = e == std::string_view::npos ? std::string_view{} : rest.substr(e);
        return w;
    }
    std::string tail() {
        std::string t = trim(rest);
        rest = {};
        // Takes off one pair of enclosing quotes after trimming, so blanks inside them survive and
        // "" stands for an empty text. A quote at one end only stays part of the text.
        if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
        return t;
    }
    bool done() const { return trim(rest).empty(); }
};

bool isFamily(const std::string& word) {
    return word == "expect" || word == "event" || word == "ad" || word == "share";
}

std::string familyChoices(const std::vector<Driver::Spec>& specs, const std::string& family);

std::optional<double> parseMillis(const std::string& value) {
    double ms = 0;
    auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), ms);
    // The entire word must be a number. Writing the test as !(ms >= 0) also refuses NaN, for which
    // every comparison is false; infinity fails the upper limit.
    if (ec != std::errc() || p != value.data() + value.size() || !(ms >= 0) || ms > 86'400'000) return std::nullopt;
    return ms;
}

// Checks the form of one word before any command of a script runs. Word arguments have no form to
// check and pass through.
void checkArgument(Arg kind, const std::string& value, const std::string& usage) {
    if (kind == Arg::Path) {
        if (auto e = checkPath(value); !e.empty()) fail(e);
    } else if (kind == Arg::Millis) {
        if (!parseMillis(value))
            fail("MS must be a number of milliseconds from 0 to 86400000, not " + inQuotes(value) + " (" + usage + ")");
    } else if (kind == Arg::Frame || kind == Arg::Steps) {
        int n = 0;
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        // Refuses trailing characters and values that do not fit an int, which is why the handlers
        // can later call std::stoi without it throwing.
        if (ec != std::errc() || p != value.data() + value.size() || n < 1)
            fail((kind == Arg::Steps ? "STEPS must be a number of steps from 1, not " : "N must be a frame number from 1, not ") +
                 inQuotes(value) + " (" + usage + ")");
    }
}

}  // namespace

// Turns a line into a command or throws a Failure that says what was expected. It touches nothing
// in the session, so runScript can parse ahead.
Driver::Command Driver::parse(const std::string& line) {
    Words words{line};
    auto first = words.next();
    // Callers have already skipped blank lines, so there is a first word to dereference.
    std::string key = *first;
    if (isFamily(key)) {
        auto second = words.next();
        // Commands of a family are keyed by two words, such as "expect label"; the second word is
        // joined on before the table is searched.
        key += " " + second.value_or("");
        if (!second) fail(inQuotes(*first) + " needs one of: " + familyChoices(specs(), *first));
    }
    auto spec = std::find_if(specs().begin(), specs().end(), [&](const Spec& s) { return key == s.key; });
    if (spec == specs().end()) {
        if (isFamily(*first))
            fail("unknown " + inQuotes(key) + "; " + inQuotes(*first) + " takes one of: " + familyChoices(specs(), *first));
        fail("unknown command " + inQuotes(key) + " (see docs/driver.md)");
    }
    Command c;
    c.spec = &*spec;
    for (auto& [kind, name] : spec->args) {
        if (kind == Arg::Text || kind == Arg::TextReq) {
            c.args.push_back(words.tail());
            if (kind == Arg::TextReq && c.args.back().empty()) fail("missing " + std::string(name) + ": " + spec->usage());
            continue;
        }
        auto w = words.next();
        if (!w && kind == Arg::Steps) {
            // Keeps the argument list as long as the spec's; move and drag test this entry for
            // empty.
            c.args.emplace_back();  // not given
            continue;
        }
        if (!w) fail("missing " + std::string(name) + ": " + spec->usage());
        checkArgument(kind, *w, spec->usage());
        c.args.push_back(*w);
    }
    // Catches leftovers such as a third word after click. A text argument has already taken the
    // rest of the line, so this does not affect it.
    if (!words.done()) fail("too many words: " + spec->usage());
    return c;
}

namespace {
// Lists the second words of a family by cutting the prefix off the table's keys: "ad" gives
// "present, dismiss, reward". A new row in the table thus appears in the error messages by itself.
std::string familyChoices(const std::vector<Driver::Spec>& specs, const std::string& family) {
    std::vector<std::string> kinds;
    for (auto& s : specs) {
        std::string key = s.key;
        if (key.rfind(family + " ", 0) == 0) kinds.push_back(key.substr(family.size() + 1));
    }
    // The limit is well above the size of a family, so that no choice is shortened to "more".
    return joinSome(kinds, 100);
}

bool blankOrComment(const std::string& line) {
    std::string t = trim(line);
    return t.empty() || t[0] == '#';
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string l; std::getline(in, l);) {
        // getline leaves the carriage return of a Windows line ending in place.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    return lines;
}
}  // namespace

// ---- the driver -------------------------------------------------------------------------

Driver::Driver(Session& session, std::ostream& out, DriverOptions options, DriverHost* host)
    : session_(session), out_(out), options_(options), host_(host) {
    session_.runtime().setCatchUp(true);
    if (auto* sim = session_.simulatedServices()) {
        // The script says when an ad is shown, rewarded or closed and how a share ends.
        sim->ads->autoPlay = false;
        sim->social->autoPlay = false;
    }
    // The first frame, as a window would show it before the player can act.
    if (session_.runtime().frameCount() == 0) session_.advanceTo(session_.runtime().nextFrameUs());
    if (host_) host_->frameShown();
}

Driver::~Driver() = default;

// Parses and runs a single line. A blank line or a comment returns the default result. After a
// failure the session stays as the command left it, and the caller may go on with further lines.
DriverResult Driver::runLine(const std::string& line, int lineNumber) {
    DriverResult r;
    if (blankOrComment(line)) return r;
    try {
        execute(parse(line));
    } catch (const Failure& f) {
        r.ok = false;
        r.line = lineNumber;
        r.text = trim(line);
        r.message = f.message;
    }
    return r;
}

// Parses the whole script before running any of it, so a typing error in the last line is reported
// at once and not after a long play. The first failure, in parsing or in running, ends the script.
DriverResult Driver::runScript(const std::string& script) {
    auto lines = splitLines(script);
    std::vector<std::pair<int, Command>> commands;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (blankOrComment(lines[i])) continue;
        try {
            // Line numbers count from 1 and include blank lines and comments; the message below
            // subtracts 1 to find the text again.
            commands.emplace_back(static_cast<int>(i + 1), parse(lines[i]));
        } catch (const Failure& f) {
            return {false, static_cast<int>(i + 1), trim(lines[i]), f.message};
        }
    }
    for (auto& [number, command] : commands) {
        try {
            execute(command);
        } catch (const Failure& f) {
            return {false, number, trim(lines[number - 1]), f.message};
        }
    }
    return {};
}

// Common frame around every command: a host that has stopped ends it before it acts, then the
// handler runs, the network gets time to finish, and the host shows the result. A command that
// fails skips the last two.
void Driver::execute(const Command& c) {
    if (host_)
        if (auto why = host_->stopped(); !why.empty()) fail(why);
    (this->*(c.spec->run))(c);
    settleNetwork();
    if (host_) host_->frameShown();
}

// ---- clock and network ------------------------------------------------------------------

void Driver::advanceTo(std::int64_t t) {
    session_.advanceTo(t);
    if (!host_) return;
    host_->frameShown();
    // Tested after each advance, so stopping the host also breaks off a long wait or drag in the
    // middle.
    if (auto why = host_->stopped(); !why.empty()) fail(why);
}

// The network is settled before the clock moves, so that data which has already arrived is there
// for the coming frame.
void Driver::advanceFrame() {
    session_.http().settle(options_.settleWindowMs);
    advanceTo(session_.runtime().nextFrameUs());
}

void Driver::settleNetwork() {
    // A download from a local server finishes within the command that started it, in
    // virtual time. Bounded: a stalled transfer is left to its time-out on the game clock.
    auto& http = session_.http();
    // This limit is in real time, while the game's time-outs run on the session's clock. The loop
    // ends when no transfer is active, at the deadline or after 1000 rounds, whichever comes
    // first.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.settleMs);
    for (int round = 0; round < 1000 && http.active(); ++round) {
        http.settle(options_.settleWindowMs);
        http.pump(0);
        if (std::chrono::steady_clock::now() >= deadline) break;
    }
    // The simulated login answers at once; the script decides about shares.
    if (auto* sim = session_.simulatedServices(); sim && sim->social->loginWaiting())
        sim->social->answerLogin(SimulatedSocial::Login::LoggedIn);
}

// ---- pointer ----------------------------------------------------------------------------

DisplayObject& Driver::resolve(const std::string& path) {
    // Looks the path up anew for each command, as the object tree can change between two of them.
    // A path without a match becomes a Failure here, so callers get an object in any case.
    auto m = findPath(*session_.root(), path);
    if (!m) fail(m.error);
    return *m.object;
}

// Finds where to press and proves that a press there would reach the object: it must be shown,
// have some area on the stage and contain the runtime's target at that point. It sends no pointer
// event, so drag can call it as a mere check.
Point Driver::pressPoint(DisplayObject& o, const std::string& path) {
    if (!shownOnStage(o)) fail(path + " " + whyHidden(o));
    Rect area = visibleArea(o);
    if (area.empty()) fail(path + " has no visible area on the stage");
    // The centre of the visible part, not of the object: if only x = 700 to 800 of it is on the
    // stage, the press goes to x = 750.
    Point p = centre(area);
    DisplayObject* target = session_.runtime().targetAt(p.x, p.y);
    if (o.isAncestorOf(target)) return p;
    std::string at = " at " + pointText(p);
    // The failure has three readings: the press falls through to the stage, goes to an ancestor of
    // the object, or hits something else that lies in front.
    if (dynamic_cast<Stage*>(target))
        fail(path + " does not take the pointer: nothing" + at + " does (a press goes to the stage)");
    if (target->isAncestorOf(&o))
        fail(path + " does not take the pointer: a press" + at + " goes to " + describePath(*target));
    fail(path + " is covered" + at + " by " + describePath(*target) + " (" + kindOf(*target) + ")");
}

Point Driver::dropPoint(DisplayObject& o, const std::string& path) {
    // A drop zone may be invisible art: only its place counts.
    Rect area = visibleArea(o);
    if (area.empty()) fail(path + " has no area on the stage to drop onto");
    return centre(area);
}

void Driver::pointer(DriverHost::Pointer what, Point p) {
    // With a host, events go through it and may arrive at another point than was sent; pressOn
    // reads the pointer back for that reason. Without one they go straight into the session.
    if (host_) return host_->pointer(what, p);
    switch (what) {
        case DriverHost::Pointer::Move: return session_.pointerMove(p.x, p.y);
        case DriverHost::Pointer::Down: return session_.pointerDown(p.x, p.y);
        case DriverHost::Pointer::Up: return session_.pointerUp(p.x, p.y);
    }
}

// Moves to the object and then presses, so the game sees the pointer arrive before the button goes
// down. Returns the point it asked for, which click uses again for the release.
Point Driver::pressOn(DisplayObject& o, const std::string& path) {
    Point p = pressPoint(o, path);
    pointer(DriverHost::Pointer::Move, p);
    // A window sends the point in whole pixels: the press must still land on the object
    // where it reached the game.
    Point at = session_.runtime().pointer();
    // If the point arrived unchanged, pressPoint has already tested it. Otherwise the target is
    // looked up once more where the pointer really is, before the press is sent.
    if (!(at == p)) {
        DisplayObject* target = session_.runtime().targetAt(at.x, at.y);
        if (!o.isAncestorOf(target))
            fail(path + " is missed: its point " + pointText(p) + " reaches the game at " + pointText(at) + ", on " +
                 describePath(*target));
    }
    pointer(DriverHost::Pointer::Down, p);
    return p;
}

// The argument is evaluated first, so the move and the press are done when the release is sent. No
// frame passes between them.
void Driver::click(const Command& c) { pointer(DriverHost::Pointer::Up, pressOn(resolve(c.args[0]), c.args[0])); }

void Driver::press(const Command& c) { pressOn(resolve(c.args[0]), c.args[0]); }

void Driver::release(const Command&) {
    if (!session_.runtime().pointerIsDown()) fail("release without a press");
    // The button comes up wherever the pointer stands, so a script can press, move and release as
    // three commands.
    pointer(DriverHost::Pointer::Up, session_.runtime().pointer());
}

// Unlike a press, a move does not ask whether the object takes the pointer; it has to be shown and
// have an area on the stage, but may be covered.
void Driver::move(const Command& c) {
    DisplayObject& o = resolve(c.args[0]);
    if (!shownOnStage(o)) fail(c.args[0] + " " + whyHidden(o));
    Rect area = visibleArea(o);
    if (area.empty()) fail(c.args[0] + " has no visible area on the stage");
    Point p = centre(area);
    if (c.args[1].empty()) {
        pointer(DriverHost::Pointer::Move, p);
        return;
    }
    // A slow move: equal steps from where the pointer stands, one frame each.
    glide(session_.runtime().pointer(), p, std::stoi(c.args[1]));
}

// Moves in a straight line with one frame after each step, so the game can follow. From x = 0 to
// 100 in 4 steps the pointer stops at 25, 50, 75 and 100.
void Driver::glide(Point start, Point end, int steps) {
    for (int i = 1; i <= steps; ++i) {
        // The last step has i equal to steps, so the factor is 1 and the glide finishes at end.
        double f = double(i) / steps;
        pointer(DriverHost::Pointer::Move, {start.x + (end.x - start.x) * f, start.y + (end.y - start.y) * f});
        advanceFrame();
    }
}

void Driver::drag(const Command& c) {
    DisplayObject& from = resolve(c.args[0]);
    pressPoint(from, c.args[0]);  // what is wrong with the piece is told before the target
    // Resolved and measured before the press, so a bad target fails with the button still up. The
    // point stays fixed: if the target moves during the drag, the drop still goes to where it was.
    Point end = dropPoint(resolve(c.args[1]), c.args[1]);
    Point start = pressOn(from, c.args[0]);
    // A count in the script wins over the option, and an option below 1 is raised to 1, which also
    // spares glide a drag without any step.
    glide(start, end, c.args[2].empty() ? std::max(1, options_.dragSteps) : std::stoi(c.args[2]));
    pointer(DriverHost::Pointer::Up, end);
}

void Driver::wait(const Command& c) {
    double ms = parseMillis(c.args[0]).value_or(0);
    auto& rt = session_.runtime();
    // The clock counts microseconds: "wait 16.5" sets the target 16500 ahead. "wait 0" passes no
    // time, as the loop below does not start.
    std::int64_t target = rt.nowUs() + std::llround(ms * 1000);
    while (rt.nowUs() < target) {
        session_.http().settle(options_.settleWindowMs);
        // Goes frame by frame, so that timers and downloads interleave as in play, and the last
        // advance is cut at the target. The wait thus ends at the asked time even between two
        // frames.
        advanceTo(std::min(rt.nextFrameUs(), target));
    }
}

// ---- expectations -----------------------------------------------------------------------

namespace {
// Label and frame exist only on movie clips; the message names the kind that was found instead.
MovieClip& asClip(DisplayObject& o, const std::string& path) {
    auto* clip = dynamic_cast<MovieClip*>(&o);
    if (!clip) fail(path + " is a " + kindOf(o) + ", not a clip");
    return *clip;
}
}  // namespace

void Driver::expectLabel(const Command& c) {
    MovieClip& clip = asClip(resolve(c.args[0]), c.args[0]);
    if (clip.currentLabel() != c.args[1])
        fail(c.args[0] + " is at label " + inQuotes(clip.currentLabel()) + " (frame " +
             std::to_string(clip.currentFrame()) + "), not " + inQuotes(c.args[1]));
}

void Driver::expectFrame(const Command& c) {
    MovieClip& clip = asClip(resolve(c.args[0]), c.args[0]);
    // Cannot throw: checkArgument has accepted this word as a whole number from 1.
    int want = std::stoi(c.args[1]);
    if (clip.currentFrame() != want)
        fail(c.args[0] + " is on frame " + std::to_string(clip.currentFrame()) + " (label " +
             inQuotes(clip.currentLabel()) + "), not " + std::to_string(want));
}

void Driver::expectVisible(const Command& c) {
    DisplayObject& o = resolve(c.args[0]);
    if (!shownOnStage(o)) fail(c.args[0] + " " + whyHidden(o));
}

// The path must match something; for an object that may be gone, expect missing is the command. As
// findPath prefers a shown object, this passes only if none of the matches is shown.
void Driver::expectHidden(const Command& c) {
    DisplayObject& o = resolve(c.args[0]);
    if (shownOnStage(o)) fail(c.args[0] + " is visible (" + describePath(o) + ")");
}

void Driver::expectText(const Command& c) {
    DisplayObject& o = resolve(c.args[0]);
    auto* text = dynamic_cast<TextField*>(&o);
    if (!text) fail(c.args[0] + " is a " + kindOf(o) + ", not a text field");
    // The texts must be equal in full. To expect an empty field, the script leaves the text out or
    // writes "".
    if (text->text() != c.args[1]) fail(c.args[0] + " reads " + inQuotes(text->text()) + ", not " + inQuotes(c.args[1]));
}

// A hidden object also counts as existing, since resolve looks at the tree and not at visibility.
void Driver::expectExists(const Command& c) { resolve(c.args[0]); }

void Driver::expectMissing(const Command& c) {
    // Any reason for finding nothing passes, including a parent that is missing. A misspelled path
    // therefore passes as well, while a malformed one was refused in parsing.
    auto m = findPath(*session_.root(), c.args[0]);
    if (m) fail(c.args[0] + " exists: " + describePath(*m.object) + " (" + kindOf(*m.object) + ")");
}

void Driver::expectField(const Command& c) {
    DisplayObject& o = resolve(c.args[0]);
    const std::string& field = c.args[1];
    std::string value = o.field(field).toText();
    // The message tells a field that is not set from one that holds another value.
    if (value != c.args[2])
        fail(c.args[0] + "." + field + " is " + (o.hasField(field) ? inQuotes(value) : "not set") + ", not " +
             inQuotes(c.args[2]));
}

void Driver::expectOpened(const Command& c) {
    const auto& opened = Browser::opened();
    for (auto& url : opened)
        if (url.rfind(c.args[0], 0) == 0) return;
    fail("no page starting with " + inQuotes(c.args[0]) + " was opened" +
         (opened.empty() ? " (none was)" : "; opened: " + joinSome(opened)));
}

void Driver::expectFile(const Command& c) {
    const std::string &name = c.args[0], &key = c.args[1], &want = c.args[2];
    // A reader of its own, so the check never changes what the game's storage holds.
    Storage reader(session_.storageDir());
    auto r = reader.read(name);
    if (r.state == Storage::ReadResult::Missing) fail("no file " + inQuotes(name) + " in " + reader.dir().string());
    if (r.state != Storage::ReadResult::Ok) fail("file " + inQuotes(name) + " does not read: " + r.error);
    // Compared as text: a stored true must be written "true", and a list 1, 2 as "1,2".
    std::string got = amfText(lookupKey(r.data, key));
    if (got != want) fail(name + " " + key + " is " + inQuotes(got) + ", not " + inQuotes(want));
}

// ---- output -----------------------------------------------------------------------------

void Driver::screenshot(const Command& c) {
    std::filesystem::path path(c.args[0]);
    // An error in making the folders is not reported by itself; the write below then fails and
    // names the path.
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (!Renderer::writePng(session_.runtime().stage(), path.string()))
        fail("could not write the screenshot " + path.string());
}

namespace {
// One line on an object for print: kind, the state of a clip or a text field, whether it is
// hidden, its place, and then its fields. The hidden mark tells of the object's own flag, not of a
// hidden ancestor.
std::string objectLine(const DisplayObject& o) {
    std::string s = kindOf(o);
    if (auto* clip = dynamic_cast<const MovieClip*>(&o)) {
        s += " frame " + std::to_string(clip->currentFrame()) + "/" + std::to_string(clip->totalFrames());
        if (!clip->currentLabel().empty()) s += " " + inQuotes(clip->currentLabel());
        s += clip->isPlaying() ? " playing" : " stopped";
    }
    if (auto* text = dynamic_cast<const TextField*>(&o)) s += " text " + inQuotes(text->text());
    if (!o.visible()) s += " hidden";
    // Bounds are taken in stage coordinates, so off the stage there is nothing to measure against
    // and the place is left out.
    Rect b = o.onStage() ? o.bounds(o.stage()) : Rect{};
    if (o.onStage()) s += " at " + pointText({b.x, b.y}) + " size " + number(b.width) + "x" + number(b.height);
    for (auto& [name, value] : o.fields()) s += " " + name + "=" + value.toText();
    return s;
}

void printTree(std::ostream& out, const DisplayObject& o, const std::string& label, int depth) {
    out << std::string(depth * 2, ' ') << label << ": " << objectLine(o) << "\n";
    const auto& children = childrenOf(&o);
    for (size_t i = 0; i < children.size(); ++i) {
        const auto& c = *children[i];
        // An unnamed child is labelled with its index, counted from 0 from the bottom. Each level
        // is indented by two more blanks.
        printTree(out, c, c.name().empty() ? "(" + std::to_string(i) + ")" : c.name(), depth + 1);
    }
}
}  // namespace

void Driver::print(const Command& c) {
    DisplayObject& o = resolve(c.args[0]);
    printTree(out_, o, describePath(o), 0);
    // Out at once: whoever watches a script play (in the window, at a player's pace) sees
    // where it has got to.
    out_.flush();
}

namespace {
// A megabyte is 1 << 20 = 1048576 bytes here, so 5242880 bytes print as "5.0 MB".
std::string megabytes(double bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", bytes / (1 << 20));
    return text;
}
}  // namespace

void Driver::memory(const Command&) {
    // The resident set in pages is the second number of /proc/self/statm; its peak is
    // VmHWM in /proc/self/status, in kB.
    std::ifstream statm("/proc/self/statm");
    long pages = -1, resident = -1;
    std::string rss = "unknown", peak = "unknown";
    // Both numbers must be read before the result counts; where the file does not exist the text
    // stays "unknown".
    if (statm >> pages >> resident) rss = megabytes(double(resident) * double(sysconf(_SC_PAGESIZE)));
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) peak = megabytes(std::atof(line.c_str() + 6) * 1024);
    out_ << "memory: resident " << rss << " (peak " << peak << ")";
#ifdef __GLIBC__
    struct mallinfo2 heap = mallinfo2();
    // Adds the bytes in use in the heap and those in blocks mapped on their own, which the first
    // count leaves out.
    out_ << ", allocated " << megabytes(double(heap.uordblks + heap.hblkhd));
#endif
    out_ << ", display objects " << DisplayObject::liveCount() << ", movies " << MovieSet::instance().movies().size()
         << "\n";
    out_.flush();
}

// ---- app events and services -------------------------------------------------------------

void Driver::eventIdle(const Command&) { App::instance().goIdle(); }
void Driver::eventDeactivate(const Command&) { App::instance().deactivate(); }
void Driver::eventActivate(const Command&) { App::instance().activate(); }

// Gives the simulated services to the ad and share commands, which have nothing to act on without
// them; the command's name goes into the message.
SimulatedServices& Driver::services(const char* command) {
    auto* sim = session_.simulatedServices();
    if (!sim) fail(std::string(command) + ": the simulated services are off (--simulate-services)");
    return *sim;
}

namespace {
const char* adKind(SimulatedAds::Kind k) {
    switch (k) {
        case SimulatedAds::Kind::Interstitial: return "an interstitial";
        case SimulatedAds::Kind::RewardedVideo: return "a rewarded video";
        default: return "nothing";
    }
}

// Added to the failures of the ad commands, so the script's author sees whether an ad was never
// loaded or is already on screen.
std::string adState(const SimulatedAds& ads) {
    return std::string("(loaded: ") + adKind(ads.loaded()) + ", on screen: " + adKind(ads.onScreen()) + ")";
}
}  // namespace

void Driver::adPresent(const Command&) {
    auto& ads = *services("ad present").ads;
    // The simulation refuses by returning false, and the refusal ends the script: a step out of
    // order is an error, not something to skip.
    if (!ads.present()) fail("no ad is waiting to be presented " + adState(ads));
}

void Driver::adDismiss(const Command&) {
    auto& ads = *services("ad dismiss").ads;
    if (!ads.dismiss()) fail("no ad is on screen to dismiss " + adState(ads));
}

void Driver::adReward(const Command&) {
    auto& ads = *services("ad reward").ads;
    if (!ads.reward()) fail("no rewarded video is on screen " + adState(ads));
}

// Takes a Share value as an int and casts it back; the three commands below are the callers here
// and pass enumerators. Without an open dialog there is nothing to answer and the command fails.
void Driver::answerShare(int outcome) {
    auto& social = *services("share").social;
    if (!social.answerShare(static_cast<SimulatedSocial::Share>(outcome))) fail("no share dialog is open");
}

void Driver::shareFinished(const Command&) { answerShare(static_cast<int>(SimulatedSocial::Share::Finished)); }
void Driver::shareCancelled(const Command&) { answerShare(static_cast<int>(SimulatedSocial::Share::Cancelled)); }
void Driver::shareFailed(const Command&) { answerShare(static_cast<int>(SimulatedSocial::Share::Failed)); }

}  // namespace rt
