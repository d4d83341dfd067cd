// One thing, one name: on every built level movie, two close-ups that share a caption draw the
// same thing, and every clue (a code or press order that one of the level's locks or pads
// takes) says which lock it belongs to, by a word of that lock's name or by a mark of that
// lock drawn beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/lib/builder.h"
#include "art/lib/draw/layout.h"
#include "art/lib/movies.h"
#include "engine/escape_engine.h"
#include "levels/registry.h"
#include "platform/movie/movie_file.h"
#include "platform/runtime/movie.h"
#include "tests/art/built_movies.h"
#include "tests/art/still_to_do.h"

namespace {

const rt::ClipDef* clipDef(const rt::Movie& m, const std::string& id) {
    const rt::Symbol* s = m.find(id);
    return s ? std::get_if<rt::ClipDef>(&s->def) : nullptr;
}
const rt::TextDef* textDef(const rt::Movie& m, const std::string& id) {
    const rt::Symbol* s = m.find(id);
    return s ? std::get_if<rt::TextDef>(&s->def) : nullptr;
}

// What a placement draws, written out: its place and, all the way down, the figures and words
// of its symbol's first frame. Two placements that write the same draw the same picture.
std::string drawing(const rt::Movie& m, const std::string& symbol, int depth = 0) {
    const rt::Symbol* s = m.find(symbol);
    if (!s || depth > 16) return "";
    std::string out;
    if (auto* shape = std::get_if<rt::ShapeDef>(&s->def)) {
        for (auto& path : shape->paths)
            out += std::to_string(int(path.kind)) + "/" + std::to_string(path.x) + "/" + std::to_string(path.y) + "/" +
                   std::to_string(path.width) + "/" + std::to_string(path.height) + "/" +
                   std::to_string(path.points.size()) + "/" + std::to_string(path.fill.rgb) + ";";
    } else if (auto* text = std::get_if<rt::TextDef>(&s->def)) {
        out += "text:" + text->text + ";";
    } else if (auto* clip = std::get_if<rt::ClipDef>(&s->def)) {
        out += "{";
        for (auto& p : clip->placements) {
            if (!p.activeOn(1)) continue;
            auto k = p.at(1);
            out += std::to_string(k.matrix.a) + "," + std::to_string(k.matrix.tx) + "," + std::to_string(k.matrix.ty) +
                   ":" + drawing(m, p.symbol, depth + 1);
        }
        out += "}";
    }
    return out;
}

// The views of a level's art clip: each label's frame, its caption (the words on the plaque at
// the top) and its own placements (those on that frame alone: the heads-up set and the
// backdrops stand on many frames).
struct View {
    std::string label;
    int frame = 0;
    std::string caption;
    std::vector<const rt::Placement*> own;
};

bool onThePlaque(const rt::Keyframe& k) {
    const rt::Rect r = art::layout::kCaption;
    return k.matrix.tx >= r.x && k.matrix.tx < r.x + r.width && k.matrix.ty >= r.y && k.matrix.ty < r.y + r.height;
}

std::vector<View> viewsOf(const rt::Movie& m, const rt::ClipDef& art) {
    std::vector<View> views;
    for (auto& [frame, label] : art.labels) {
        View v{label, frame, "", {}};
        for (auto& p : art.placements) {
            if (p.first != frame || p.last != frame) continue;
            if (auto* t = textDef(m, p.symbol); t && onThePlaque(p.at(frame))) {
                v.caption = t->text;
                continue;
            }
            v.own.push_back(&p);
        }
        views.push_back(v);
    }
    return views;
}

bool isCloseUp(const std::string& label) { return label.rfind("zoom", 0) == 0; }

// Close-ups of one movie that share a caption but draw different things.
std::vector<std::string> sharedCaptions(const rt::Movie& m, const rt::ClipDef& art) {
    std::map<std::string, std::map<std::string, std::string>> byCaption;  // caption: drawing -> first view
    std::vector<std::string> faults;
    for (const View& v : viewsOf(m, art)) {
        if (!isCloseUp(v.label) || v.caption.empty()) continue;
        std::string drawn;
        for (auto* p : v.own) {
            auto k = p->at(v.frame);
            drawn += std::to_string(k.matrix.a) + "," + std::to_string(k.matrix.tx) + "," +
                     std::to_string(k.matrix.ty) + ":" + drawing(m, p->symbol) + "|";
        }
        auto& seen = byCaption[v.caption];
        for (auto& [other, view] : seen)
            if (other != drawn) faults.push_back("\"" + v.caption + "\": " + view + " and " + v.label);
        seen.emplace(drawn, v.label);
    }
    return faults;
}

// ---- clues ---------------------------------------------------------------------------------------

std::vector<int> numbersIn(const std::string& text) {
    std::vector<int> out;
    for (std::size_t at = text.find_first_of("0123456789"); at != std::string::npos;
         at = text.find_first_of("0123456789", at)) {
        std::size_t end = text.find_first_not_of("0123456789", at);
        out.push_back(std::stoi(text.substr(at, end == std::string::npos ? std::string::npos : end - at)));
        at = end;
    }
    return out;
}

// The words of a text that can tell one thing from another (not "a", "the", "of" ...).
std::set<std::string> wordsOf(const std::string& text) {
    static const std::set<std::string> little = {"a",  "an",   "the", "of",  "in",   "on",   "at", "by",
                                                 "to", "with", "and", "for", "its",  "is",   "it", "this",
                                                 "that", "from", "code", "order", "press", "reads"};
    std::set<std::string> out;
    std::string word;
    auto flush = [&] {
        if (word.size() > 1 && !little.count(word) && word.find_first_not_of("0123456789") != std::string::npos)
            out.insert(word);
        word.clear();
    };
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else
            flush();
    }
    flush();
    return out;
}

// A lock or pad of the level: its code, the symbols of its clips (everything they draw) and the
// words of the captions of the views that show it (its close-up's name, its room's name).
struct Lock {
    std::string clip;
    std::vector<int> code;
    std::set<std::string> symbols;
    std::set<std::string> words;
};

void symbolsUnder(const rt::Movie& m, const std::string& symbol, std::set<std::string>& out) {
    if (!out.insert(symbol).second) return;
    if (auto* c = clipDef(m, symbol))
        for (auto& p : c->placements) symbolsUnder(m, p.symbol, out);
}

// The words written in a lock's clip on the frames its dials stand on: one clip may hold two
// locks (two rows of dials on two frames of a monitor), told apart by the name each row's frame
// shows.
void wordsOnItsDials(const rt::Movie& m, const std::string& symbol, const std::string& prefix,
                     std::set<std::string>& out) {
    auto* c = clipDef(m, symbol);
    if (!c || prefix.empty()) return;
    for (auto& dial : c->placements) {
        if (dial.name != prefix + "1") continue;
        for (auto& p : c->placements)
            if (auto* t = textDef(m, p.symbol); t && p.first <= dial.last && p.last >= dial.first) {
                auto words = wordsOf(t->text);
                out.insert(words.begin(), words.end());
            }
    }
}

std::vector<Lock> locksOf(const rt::Movie& m, const rt::ClipDef& art, const std::vector<engine::ClipRow>& rows) {
    std::vector<Lock> locks;
    auto views = viewsOf(m, art);
    for (const engine::ClipRow& row : rows) {
        Lock lock;
        lock.clip = row.clip;
        if (row.opens == engine::Opens::Lock) lock.code = row.dial.answer;
        else if (row.opens == engine::Opens::Pad) lock.code = numbersIn(row.pad.answer);
        if (lock.code.empty()) continue;
        // The clip as the views place it (a child path "a.b" is drawn in the views by "a").
        std::string top = row.clip.substr(0, row.clip.find('.'));
        for (const View& v : views)
            for (auto* p : v.own)
                if (p->name == top) {
                    symbolsUnder(m, p->symbol, lock.symbols);
                    if (row.opens == engine::Opens::Lock && top == row.clip)
                        wordsOnItsDials(m, p->symbol, row.dial.prefix, lock.words);
                    auto words = wordsOf(v.caption);
                    lock.words.insert(words.begin(), words.end());
                }
        locks.push_back(lock);
    }
    return locks;
}

// The text writes the code: all of it among other numbers, or nothing but a run of two of its
// numbers or more (a code torn in two halves). A text that only shares a few numbers with a
// code ("2 1 2" of "3 2 1 2 5") writes another code.
bool writes(const std::vector<int>& numbers, const std::vector<int>& code) {
    auto holds = [](const std::vector<int>& in, const std::vector<int>& run) {
        return !run.empty() && std::search(in.begin(), in.end(), run.begin(), run.end()) != in.end();
    };
    return holds(numbers, code) || (numbers.size() >= 2 && holds(code, numbers));
}

// Where a clue stands: its words, and the words and the symbols drawn beside it (on the same
// frame of the same clip; in a view, its own placements less the caption and the locks shown
// there, which stand beside every clue of the view).
struct Clue {
    std::string text, where;
    std::set<std::string> words, symbols;
    const std::set<std::string>* inside = nullptr;  // the symbols the clue is drawn inside
};

void cluesIn(const rt::Movie& m, const std::string& id, const rt::ClipDef& clip, bool isArt,
             const std::vector<View>& views, const std::set<std::string>& lockNames,
             const std::vector<Lock>& locks, std::vector<Clue>& out, std::set<std::string>& seen) {
    if (!seen.insert(id).second) return;
    for (auto& p : clip.placements) {
        if (auto* c = clipDef(m, p.symbol)) cluesIn(m, p.symbol, *c, false, views, lockNames, locks, out, seen);
        auto* t = textDef(m, p.symbol);
        if (!t || t->text.empty()) continue;
        auto numbers = numbersIn(t->text);
        bool clue = std::any_of(locks.begin(), locks.end(), [&](const Lock& l) { return writes(numbers, l.code); });
        if (!clue) continue;
        Clue c{t->text, id, {}, {}, nullptr};
        std::vector<const rt::Placement*> beside;
        if (isArt) {
            if (p.first != p.last) continue;  // the heads-up set's fields
            for (const View& v : views)
                if (v.frame == p.first) {
                    beside = v.own;
                    c.where = v.label;
                }
        } else {
            for (auto& q : clip.placements)
                if (q.activeOn(p.first)) beside.push_back(&q);
        }
        for (auto* q : beside) {
            if (lockNames.count(q->name)) continue;
            if (auto* text = textDef(m, q->symbol)) {
                auto words = wordsOf(text->text);
                c.words.insert(words.begin(), words.end());
            } else {
                symbolsUnder(m, q->symbol, c.symbols);
            }
        }
        out.push_back(c);
    }
}

// The clues of a level that do not say which lock they belong to. A clue drawn inside its own
// lock's clip (a code on the lock's plate, an order in the box it opens) belongs there. Any
// other clue must carry, on its sheet, a word of the captions that name its lock (the lock's
// close-up or the room it stands in) that no other lock's captions hold, or a drawn mark that
// its lock's clip draws and no other lock's clip does: a word or a mark that two locks share
// tells the player nothing. A clue whose numbers two locks take may belong to either, and
// names one of them.
std::vector<std::string> cluesWithoutTheirLock(const rt::Movie& m, const rt::ClipDef& art,
                                               const std::vector<engine::ClipRow>& rows) {
    auto locks = locksOf(m, art, rows);
    auto views = viewsOf(m, art);
    std::set<std::string> lockNames;
    for (auto& l : locks) lockNames.insert(l.clip.substr(0, l.clip.find('.')));
    std::vector<Clue> clues;
    std::set<std::string> seen;
    cluesIn(m, m.name + ".gameMc", art, true, views, lockNames, locks, clues, seen);
    std::vector<std::string> faults;
    std::set<std::string> told;
    for (const Clue& c : clues) {
        auto numbers = numbersIn(c.text);
        bool named = false, owned = false;
        std::vector<std::string> takers;
        for (std::size_t i = 0; i < locks.size(); ++i) {
            const Lock& l = locks[i];
            if (!writes(numbers, l.code)) continue;
            takers.push_back(l.clip);
            if (l.symbols.count(c.where)) owned = true;
            for (auto& w : c.words)
                if (l.words.count(w) &&
                    std::none_of(locks.begin(), locks.end(), [&](const Lock& o) { return &o != &l && o.words.count(w); }))
                    named = true;
            for (auto& s : c.symbols)
                if (l.symbols.count(s) &&
                    std::none_of(locks.begin(), locks.end(), [&](const Lock& o) { return &o != &l && o.symbols.count(s); }))
                    named = true;
        }
        if (named || owned) continue;
        std::string fault = "\"" + c.text + "\" in " + c.where + " (";
        for (std::size_t i = 0; i < takers.size(); ++i) fault += (i ? ", " : "") + takers[i];
        fault += ")";
        if (told.insert(fault).second) faults.push_back(fault);
    }
    return faults;
}

// Levels whose art does not follow these rules yet (tests/art/still_to_do.h).
const std::set<int> kSharedCaptionsToDo = {};
const std::set<int> kUnnamedCluesToDo = {};

struct Level {
    int number = 0;
    rt::MoviePtr movie;
    std::shared_ptr<engine::EscapeEngine> engine;
    const rt::ClipDef* art = nullptr;
};

Level load(int number) {
    Level l{number, nullptr, nullptr, nullptr};
    std::string file = "Escape" + std::to_string(number) + ".movie";
    for (auto& e : art::movieTable(levels::levelMovies()))
        if (e.file == file) {
            std::string error;
            l.movie = rt::readMovieFile(arttest::builtFile(e), error);
        }
    if (const levels::LevelEntry* entry = levels::registered(number)) l.engine = entry->make();
    if (l.movie) l.art = clipDef(*l.movie, l.movie->name + ".gameMc");
    return l;
}

class EveryLevelMovie : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevelMovie, CloseUpsThatShareACaptionDrawOneThing) {
    Level l = load(GetParam());
    ASSERT_TRUE(l.movie && l.art);
    auto faults = sharedCaptions(*l.movie, *l.art);
    arttest::expectNoFaultsUnlessStillToDo(faults, kSharedCaptionsToDo.count(l.number) > 0, "Level " + std::to_string(l.number));
}

TEST_P(EveryLevelMovie, EveryClueSaysWhichLockItBelongsTo) {
    Level l = load(GetParam());
    ASSERT_TRUE(l.movie && l.art && l.engine);
    auto faults = cluesWithoutTheirLock(*l.movie, *l.art, l.engine->clipRowTable());
    arttest::expectNoFaultsUnlessStillToDo(faults, kUnnamedCluesToDo.count(l.number) > 0, "Level " + std::to_string(l.number));
}

// ---- the checks see what they are there for ------------------------------------------------------

// Two close-ups "A chest" and a note: the views and the locks, drawn as the tests below need.
struct Fixture {
    art::MovieBuilder mb{"Check"};
    art::ClipBuilder views = mb.clip("Check.gameMc", 4);
    Fixture() {
        views.label(1, "zoom1").label(2, "zoom2").label(3, "zoom3").label(4, "zoom4");
    }
    std::string words(const std::string& text) {
        rt::TextDef d;
        d.text = text;
        d.size = 20;
        d.width = 400;
        d.height = 30;
        return mb.has("t/" + text) ? "t/" + text : mb.text("t/" + text, d);
    }
    std::string box(const std::string& id, std::uint32_t color) {
        if (mb.has(id)) return id;
        rt::Path p;
        p.width = 100;
        p.height = 100;
        p.fill = {true, color, 1};
        return mb.shape(id, rt::ShapeDef{{p}});
    }
    // A lock clip of a colour, with a mark of its own.
    std::string lock(const std::string& id, std::uint32_t color) {
        auto c = mb.clip(id, 2);
        c.place(box("body" + id, color));
        c.place(box("mark" + id, color + 1), 10, 10);
        return id;
    }
    void caption(int frame, const std::string& text) {
        views.place(words(text)).onFrame(frame).at(art::layout::kCaption.x + 20, art::layout::kCaption.y + 3);
    }
    const rt::ClipDef& art() { return *clipDef(mb.movie(), "Check.gameMc"); }
};

TEST(NameChecks, SeeTwoCloseUpsOfOneCaptionThatDrawDifferentThings) {
    Fixture f;
    f.caption(1, "A chest");
    f.views.place(f.box("red", 0xff0000), 300, 300).onFrame(1);
    f.caption(2, "A chest");
    f.views.place(f.box("blue", 0x0000ff), 300, 300).onFrame(2);
    f.caption(3, "A note");
    f.views.place(f.box("red", 0xff0000), 300, 300).onFrame(3);
    f.caption(4, "A note");
    f.views.place(f.box("red", 0xff0000), 300, 300).onFrame(4);  // the same note seen twice
    EXPECT_EQ(sharedCaptions(f.mb.movie(), f.art()), std::vector<std::string>{"\"A chest\": zoom1 and zoom2"});
}

TEST(NameChecks, SeeACodeThatSaysNotWhichLockItOpens) {
    Fixture f;
    f.caption(1, "A red chest");
    f.views.place(f.lock("redlock", 0xff0000), 300, 300).onFrame(1).name("red");
    f.caption(2, "A blue chest");
    f.views.place(f.lock("bluelock", 0x0000ff), 300, 300).onFrame(2).name("blue");
    std::vector<engine::ClipRow> rows(2);
    rows[0].clip = "red";
    rows[0].opens = rows[1].opens = engine::Opens::Lock;
    rows[0].dial.answer = {1, 2, 3};
    rows[1].clip = "blue";
    rows[1].dial.answer = {4, 5, 6};
    // A note of the red chest's code named by its colour, one of the blue chest's code named by
    // a word both chests share, and one that draws the blue chest's mark beside the code.
    f.caption(3, "A note");
    f.views.place(f.words("The red one:"), 300, 300).onFrame(3);
    f.views.place(f.words("1  2  3"), 300, 340).onFrame(3);
    f.views.place(f.words("The chest: 4  5  6"), 300, 400).onFrame(3);
    f.caption(4, "A note");
    f.views.place(f.words("5  6"), 300, 300).onFrame(4);
    f.views.place("markbluelock", 200, 300).onFrame(4);
    EXPECT_EQ(cluesWithoutTheirLock(f.mb.movie(), f.art(), rows),
              std::vector<std::string>{"\"The chest: 4  5  6\" in zoom3 (blue)"});
}

TEST(NameChecks, TellTwoLocksOfOneClipApartByTheNameOnTheirDialsFrame) {
    Fixture f;
    // A monitor with two rows of dials on two frames, each under its lock's name.
    auto monitor = f.mb.clip("monitor", 2);
    for (int frame : {1, 2}) {
        monitor.place(f.words(frame == 1 ? "First lock" : "Second lock")).onFrame(frame);
        monitor.place(f.box("dial", 0x808080), 0, 50).onFrame(frame).name(frame == 1 ? "n1" : "m1");
    }
    f.caption(1, "The monitor");
    f.views.place("monitor", 300, 300).onFrame(1).name("monitor");
    std::vector<engine::ClipRow> rows(2);
    for (auto& r : rows) {
        r.clip = "monitor";
        r.opens = engine::Opens::Lock;
    }
    rows[0].dial.answer = {1, 2, 3};
    rows[0].dial.prefix = "n";
    rows[1].dial.answer = {4, 5, 6};
    rows[1].dial.prefix = "m";
    // A paper naming the first lock, one naming only the monitor both locks are on.
    f.caption(2, "A paper");
    f.views.place(f.words("Monitor, first lock: 1  2  3"), 300, 300).onFrame(2);
    f.caption(3, "A paper");
    f.views.place(f.words("Monitor: 4  5  6"), 300, 300).onFrame(3);
    EXPECT_EQ(cluesWithoutTheirLock(f.mb.movie(), f.art(), rows),
              std::vector<std::string>{"\"Monitor: 4  5  6\" in zoom3 (monitor)"});
}

std::vector<int> levelNumbers() {
    std::vector<int> out;
    for (auto& e : levels::registry()) out.push_back(e.number);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Art, EveryLevelMovie, ::testing::ValuesIn(levelNumbers()),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
