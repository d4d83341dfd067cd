// What the words of a level say against what its pictures show: a close-up's caption names
// what the close-up draws, and an object's name names the thing its picture is.
//
// What a close-up draws is read two ways. The kit names its symbols after their props
// ("kit/prop/<key>/...", a spot drawn as a prop "kit/spot/<key>/..."), so a key that holds a
// word of the table below ("e5/table", "e9/big/vase") says the thing. And a kit prop drawn
// anywhere in a shape (a plant drawn into a corner of a bigger prop) leaves the run of its
// paths, figure by figure and colour by colour, as the prop drawn alone leaves it in the
// level's palette: the check draws each prop of the table alone and looks for that run.
//
// The rules, per close-up, over the things of the table it is seen to draw:
//   - a caption whose head names a thing of the table must have it drawn ("The rug" over a
//     table). The head is the caption's last word before its first "behind", "under", "with",
//     ":" ...: "A note behind the picture" is a note, "The table lock" a lock, and the things
//     they are placed by need not be drawn;
//   - when it draws things of the table that others stand on or lie on (tables, shelves) only,
//     nothing more is asked; when it draws others, the caption names one of them ("A painting"
//     over a plant).
// A caption that names none of the table's things, over a close-up whose drawing shows none
// (an opener keyed by its clip, a note, a lock), says nothing the check can read.
//
// An object's name, where it holds a word of the objects' table ("spanner", "hammer"), must
// be the thing its picture in the bar draws (the kit's "kit/object/<thing>/..." shape).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/lib/draw/kit.h"
#include "art/lib/draw/layout.h"
#include "art/lib/movies.h"
#include "levels/escape1/tables.h"
#include "levels/escape10/tables.h"
#include "levels/escape11/tables.h"
#include "levels/escape12/tables.h"
#include "levels/escape13/tables.h"
#include "levels/escape14/tables.h"
#include "levels/escape15/tables.h"
#include "levels/escape16/tables.h"
#include "levels/escape2/tables.h"
#include "levels/escape3/tables.h"
#include "levels/escape4/tables.h"
#include "levels/escape5/tables.h"
#include "levels/escape6/tables.h"
#include "levels/escape7/tables.h"
#include "levels/escape8/tables.h"
#include "levels/escape9/tables.h"
#include "levels/registry.h"
#include "platform/movie/movie_file.h"
#include "tests/art/built_movies.h"
#include "tests/art/still_to_do.h"

namespace {

namespace draw = art::draw;

struct Thing {
    std::vector<std::string> captionWords;  // whole words of a caption
    std::vector<std::string> keyWords;      // parts of a prop's key
    std::vector<draw::PropFn> looks;        // the kit's props that draw it
    bool support = false;                   // others stand or lie on it
};

const std::vector<Thing>& things() {
    using draw::Box;
    using draw::Palette;
    using draw::Sketch;
    static const std::vector<Thing> table = {
        {{"painting", "picture", "paintings", "pictures"}, {"painting", "picture"},
         {[](Sketch& s, const Box& b, const Palette& p) { draw::painting(s, b, p); }}},
        {{"plant", "plants", "flower", "creeper"}, {"plant", "flower"}, {draw::plant}},
        {{"vase"}, {"vase"}, {draw::vase}},
        {{"crate"}, {"crate"}, {draw::crate}},
        {{"rug", "carpet", "mat"}, {"rug", "carpet"}, {draw::rug}},
        {{"stool"}, {"stool"}, {}},
        {{"cushion", "pillow"}, {"cushion", "pillow"}, {draw::cushion}},
        {{"lamp", "lamps"},
         {"lamp"},
         {[](Sketch& s, const Box& b, const Palette& p) { draw::lamp(s, b, p, true); },
          [](Sketch& s, const Box& b, const Palette& p) { draw::lamp(s, b, p, false); }}},
        {{"bell"}, {"bell"}, {draw::bell}},
        {{"window", "outside"},
         {"window"},
         {[](Sketch& s, const Box& b, const Palette& p) { draw::window(s, b, p, false); },
          [](Sketch& s, const Box& b, const Palette& p) { draw::window(s, b, p, true); }}},
        {{"grate", "vent"}, {"grate"}, {draw::grate}},
        {{"bed"}, {"bed"}, {draw::bed}},
        {{"table", "desk", "tables"}, {"table", "desk"}, {draw::table}, true},
        {{"shelf", "ledge", "shelves"},
         {"shelf", "ledge"},
         {[](Sketch& s, const Box& b, const Palette& p) { draw::shelf(s, b, p, 2); }},
         true},
    };
    return table;
}

// The run of figures a drawing leaves: each path's kind and fill, or a line's colour.
struct Figure {
    int kind;
    bool filled;
    std::uint32_t rgb;
    bool operator==(const Figure&) const = default;
};
std::vector<Figure> figuresOf(const rt::ShapeDef& shape) {
    std::vector<Figure> out;
    for (const auto& path : shape.paths)
        out.push_back({static_cast<int>(path.kind), path.fill.on, path.fill.on ? path.fill.rgb : path.stroke.rgb});
    return out;
}

// Each look of each thing drawn alone in a palette, at a few shapes of box (some props lay out
// more or fewer parts for a wide or a tall box).
const std::vector<std::vector<std::vector<Figure>>>& runsOf(const draw::Palette& palette, int level) {
    static std::map<int, std::vector<std::vector<std::vector<Figure>>>> cache;
    auto& runs = cache[level];
    if (!runs.empty()) return runs;
    for (const auto& t : things()) {
        std::vector<std::vector<Figure>> mine;
        for (const auto& look : t.looks)
            for (rt::Rect box : {rt::Rect{0, 0, 300, 300}, rt::Rect{0, 0, 600, 200}, rt::Rect{0, 0, 200, 600}}) {
                draw::Sketch s;
                look(s, draw::Box{box}, palette);
                mine.push_back(figuresOf(s.def()));
            }
        runs.push_back(mine);
    }
    return runs;
}

bool holdsRun(const std::vector<Figure>& figures, const std::vector<Figure>& run) {
    if (run.size() < 2) return false;  // one figure alone tells no prop from another
    return std::search(figures.begin(), figures.end(), run.begin(), run.end()) != figures.end();
}

std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::set<std::string> wordsOf(const std::string& text) {
    std::set<std::string> words;
    std::string w;
    for (char c : lower(text) + " ") {
        if (std::isalpha(static_cast<unsigned char>(c)))
            w += c;
        else if (!w.empty())
            words.insert(w), w.clear();
    }
    return words;
}

struct CloseUp {
    std::string label, caption;
    std::set<std::string> keys;           // of the kit's props and spots drawn
    std::set<std::size_t> drawnByShape;   // rows of things() whose prop's figures show
};

// The keys of every prop a symbol draws, over all its frames, and the things whose props'
// figures its shapes hold.
void look(const rt::Movie& m, const std::string& id, const draw::Palette& palette, int level, CloseUp& v,
          int depth = 0) {
    if (depth > 12) return;
    for (const char* prefix : {"kit/prop/", "kit/spot/"})
        if (id.rfind(prefix, 0) == 0) v.keys.insert(lower(id.substr(std::string(prefix).size())));
    const rt::Symbol* s = m.find(id);
    if (!s) return;
    if (auto* clip = std::get_if<rt::ClipDef>(&s->def))
        for (auto& p : clip->placements) look(m, p.symbol, palette, level, v, depth + 1);
    if (auto* shape = std::get_if<rt::ShapeDef>(&s->def)) {
        auto figures = figuresOf(*shape);
        const auto& runs = runsOf(palette, level);
        for (std::size_t t = 0; t < runs.size(); ++t)
            for (const auto& run : runs[t])
                if (holdsRun(figures, run)) v.drawnByShape.insert(t);
    }
}

int levelOf(const rt::Movie& movie) {
    return movie.name.rfind("Escape", 0) == 0 ? std::atoi(movie.name.c_str() + 6) : 0;
}

std::vector<CloseUp> closeUpsOf(const rt::Movie& movie) {
    std::vector<CloseUp> out;
    int level = levelOf(movie);
    const draw::Palette& palette = draw::levelPalette(level);
    const rt::Symbol* screens = movie.find(movie.name + ".gameMc");
    auto* views = screens ? std::get_if<rt::ClipDef>(&screens->def) : nullptr;
    if (!views) return out;
    const rt::Rect c = art::layout::kCaption;
    for (auto& [frame, label] : views->labels) {
        if (label.rfind("zoom", 0) != 0) continue;
        CloseUp v{label, "", {}, {}};
        for (auto& p : views->placements) {
            if (p.first != frame || p.last != frame) continue;  // shared with other views
            const rt::Symbol* s = movie.find(p.symbol);
            if (!s) continue;
            auto k = p.at(frame);
            if (auto* t = std::get_if<rt::TextDef>(&s->def);
                t && std::abs(k.matrix.ty - (c.y + 3)) < 1 && std::abs(k.matrix.tx - (c.x + c.height / 2)) < 1)
                v.caption = t->text;
            else if (p.symbol.find("plaque") == std::string::npos)
                look(movie, p.symbol, palette, level, v);
        }
        if (!v.caption.empty()) out.push_back(v);
    }
    return out;
}

// The last word of the caption before its first place word or colon ("" when it starts with one).
std::string headOf(const std::string& caption) {
    static const std::set<std::string> places = {"behind", "under", "on", "with", "by", "of", "in", "from",
                                                 "at", "beside", "near", "over", "above", "below", "for"};
    std::string head, w;
    for (char c : lower(caption) + ":") {
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'') {
            w += c;
            continue;
        }
        if (!w.empty()) {
            if (places.count(w)) return head;
            head = w;
            w.clear();
        }
        if (c == ':') return head;
    }
    return head;
}

// The faults of close-ups against the rules above.
std::vector<std::string> faultsOf(const std::vector<CloseUp>& closeUps) {
    std::vector<std::string> faults;
    const auto& table = things();
    for (const auto& v : closeUps) {
        std::set<std::string> words = wordsOf(v.caption);
        std::string head = headOf(v.caption);
        std::string drawnList, namedNotDrawn;
        bool named = false, others = false;
        for (std::size_t t = 0; t < table.size(); ++t) {
            const Thing& thing = table[t];
            bool draws = v.drawnByShape.count(t) ||
                         std::any_of(v.keys.begin(), v.keys.end(), [&](const std::string& key) {
                             return std::any_of(thing.keyWords.begin(), thing.keyWords.end(),
                                                [&](const std::string& w) { return key.find(w) != std::string::npos; });
                         });
            bool says = std::any_of(thing.captionWords.begin(), thing.captionWords.end(),
                                    [&](const std::string& w) { return words.count(w) > 0; });
            if (draws) {
                drawnList += (drawnList.empty() ? "" : ", ") + thing.captionWords[0];
                others = others || !thing.support;
                named = named || says;
            } else if (std::find(thing.captionWords.begin(), thing.captionWords.end(), head) != thing.captionWords.end()) {
                namedNotDrawn += (namedNotDrawn.empty() ? "" : ", ") + thing.captionWords[0];
            }
        }
        if (!namedNotDrawn.empty())
            faults.push_back(v.label + ": \"" + v.caption + "\" draws no " + namedNotDrawn +
                             (drawnList.empty() ? "" : " (draws " + drawnList + ")"));
        else if (others && !named)
            faults.push_back(v.label + ": \"" + v.caption + "\" over " + drawnList);
    }
    return faults;
}

// ---- objects ---------------------------------------------------------------------------------

// Words of objects' names and the kit's thing that draws them.
const std::vector<std::pair<std::string, draw::Thing>>& objectWords() {
    using T = draw::Thing;
    static const std::vector<std::pair<std::string, T>> table = {
        {"hammer", T::Hammer},   {"spanner", T::Spanner},   {"wrench", T::Spanner},  {"screwdriver", T::ScrewDriver},
        {"knife", T::Knife},     {"hacksaw", T::Hacksaw},   {"saw", T::Hacksaw},     {"magnet", T::Magnet},
        {"torch", T::Torch},     {"ladder", T::Ladder},     {"spade", T::Spade},     {"sword", T::Sword},
        {"apple", T::Apple},     {"feather", T::Feather},   {"skull", T::Skull},     {"mushroom", T::Mushroom},
        {"magnifier", T::Magnifier}, {"funnel", T::Funnel},
    };
    return table;
}

const std::vector<std::string_view>* objectNamesOf(int level) {
    switch (level) {
        case 1: return &levels::escape1::kObjectNames;
        case 2: return &levels::escape2::kObjectNames;
        case 3: return &levels::escape3::kObjectNames;
        case 4: return &levels::escape4::kObjectNames;
        case 5: return &levels::escape5::kObjectNames;
        case 6: return &levels::escape6::kObjectNames;
        case 7: return &levels::escape7::kObjectNames;
        case 8: return &levels::escape8::kObjectNames;
        case 9: return &levels::escape9::kObjectNames;
        case 10: return &levels::escape10::kObjectNames;
        case 11: return &levels::escape11::kObjectNames;
        case 12: return &levels::escape12::kObjectNames;
        case 13: return &levels::escape13::kObjectNames;
        case 14: return &levels::escape14::kObjectNames;
        case 15: return &levels::escape15::kObjectNames;
        case 16: return &levels::escape16::kObjectNames;
        default: return nullptr;
    }
}

// The thing the picture of frame f of the objects' strip draws (-1: none of the kit's).
int thingOfPicture(const rt::Movie& movie, int frame) {
    const rt::Symbol* strip = movie.find(movie.name + ".objects");
    auto* clip = strip ? std::get_if<rt::ClipDef>(&strip->def) : nullptr;
    if (!clip) return -1;
    const std::string prefix = "kit/object/";
    for (auto& p : clip->placements)
        if (p.first == frame && p.last == frame && p.symbol.rfind(prefix, 0) == 0)
            return std::atoi(p.symbol.c_str() + prefix.size());
    return -1;
}

std::vector<std::string> objectFaultsOf(const rt::Movie& movie) {
    std::vector<std::string> faults;
    const auto* names = objectNamesOf(levelOf(movie));
    if (!names) return faults;
    for (std::size_t f = 1; f < names->size(); ++f) {
        std::set<std::string> words = wordsOf(std::string((*names)[f]));
        int drawn = thingOfPicture(movie, static_cast<int>(f));
        if (drawn < 0) continue;
        for (const auto& [word, thing] : objectWords())
            if (words.count(word) && drawn != static_cast<int>(thing))
                faults.push_back("object " + std::to_string(f) + " \"" + std::string((*names)[f]) +
                                 "\" is drawn as another thing (kit thing " + std::to_string(drawn) + ")");
    }
    return faults;
}

// Levels whose close-ups are still being redrawn and renamed elsewhere: their captions are
// checked once they are done, and until then a fault there is reported, not failed.
const std::set<std::string> kLevelsStillToDo = {};

class EveryCaptionedLevel : public arttest::BuiltMovieTest {};

TEST_P(EveryCaptionedLevel, CaptionsAndObjectNamesNameWhatIsDrawn) {
    ASSERT_TRUE(movie);
    auto faults = faultsOf(closeUpsOf(*movie));
    auto objects = objectFaultsOf(*movie);
    faults.insert(faults.end(), objects.begin(), objects.end());
    arttest::expectNoFaultsUnlessStillToDo(faults, kLevelsStillToDo.count(movie->name) > 0, movie->name);
}

INSTANTIATE_TEST_SUITE_P(Captions, EveryCaptionedLevel, ::testing::ValuesIn(arttest::levelMovieFiles()),
                         arttest::movieTestName);

// The check sees a caption over another thing and a caption naming a thing not drawn, by keys
// and by the figures of a kit prop drawn into a bigger shape; it takes a caption that names one
// of the things drawn, a thing on a table, and a view whose drawing names nothing.
TEST(CaptionCheck, SeesACaptionOverAnotherThing) {
    const auto& palette = draw::levelPalette(11);
    art::MovieBuilder mb("Escape11");
    auto shape = [&](const std::string& id, const draw::PropFn& fn) {
        draw::Sketch s;
        s.rect({0, 0, 500, 460}, palette.wall);
        fn(s, draw::Box{{100, 40, 250, 350}}, palette);
        return s.shape(mb, id);
    };
    std::string plantInCorner = shape("e11/closeup/1", draw::plant);
    auto views = mb.clip("Escape11.gameMc", 9);
    const rt::Rect c = art::layout::kCaption;
    auto caption = [&](int frame, const std::string& words) {
        views.place(draw::text(mb, words, c.width - c.height, c.height - 6, {20, 0, true}), c.x + c.height / 2, c.y + 3)
            .onFrame(frame);
    };
    auto prop = [&](int frame, const std::string& key, const draw::PropFn& fn) {
        views.place(draw::propShape(mb, key, 200, 200, palette, fn), 300, 300).onFrame(frame);
    };
    for (int f = 1; f <= 9; ++f) views.label(f, "zoom" + std::to_string(f));
    caption(1, "A painting");                       // over a plant drawn into a corner
    views.place(plantInCorner, 300, 200).onFrame(1);
    caption(2, "A plant in a pot");                 // right
    views.place(plantInCorner, 300, 200).onFrame(2);
    caption(3, "The rug");                          // over a table keyed as such
    prop(3, "e4/closeup/smalltable", draw::table);
    caption(4, "A screwdriver");                    // a thing on a table
    prop(4, "e11/closeuptable", draw::table);
    caption(5, "A green chest");                    // an opener keyed by its clip
    prop(5, "e6/m3zm13/shut", [](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) { draw::chest(s, b, p); });
    caption(6, "Behind the painting");              // names one of two things drawn
    prop(6, "e7/painting", [](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) { draw::painting(s, b, p); });
    prop(6, "e7/plant", draw::plant);
    caption(7, "A vase");                           // a vase drawn under a key that says nothing
    prop(7, "e11/closeup/2", draw::vase);
    caption(8, "A note behind the picture");        // a note by a thing not drawn
    caption(9, "The table lock");
    auto main = mb.clip("main", 1);
    main.place("Escape11.gameMc").name("gameMc");
    auto movie = mb.finish("main");
    EXPECT_EQ(faultsOf(closeUpsOf(*movie)),
              (std::vector<std::string>{"zoom1: \"A painting\" draws no painting (draws plant)",
                                        "zoom3: \"The rug\" draws no rug (draws table)"}));
}

// An object named for a tool and drawn as another is seen: today's Level 6 drew its spanner as a
// hammer.
TEST(CaptionCheck, SeesAnObjectDrawnAsAnotherThing) {
    art::MovieBuilder mb("Escape6");
    auto strip = mb.clip("Escape6.objects", 14);
    strip.place(draw::objectShape(mb, {draw::Thing::Hammer, 0x8d9aa6, 1}, 76)).onFrame(6);
    strip.place(draw::objectShape(mb, {draw::Thing::ScrewDriver}, 76)).onFrame(12);
    auto main = mb.clip("main", 1);
    main.place("Escape6.objects");
    auto movie = mb.finish("main");
    auto faults = objectFaultsOf(*movie);
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_EQ(faults[0].rfind("object 6 \"spanner\"", 0), 0u) << faults[0];
}

}  // namespace
