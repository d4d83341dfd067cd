// The art of Level 2 ("Escape2.movie", packaged with the app): four rooms, 36 close-ups and
// 5 inner views. Every puzzle clip is one symbol, shown full size in its close-up and small
// in its room under the same instance name; the clue of every code is drawn in a view the
// player passes on the way out.
//
// Clips that open (covers, locks, doors) stand closed on frame 1, play from "a1" (frame 2)
// and stand open on their last frame, which carries what they uncover. Dials start on
// frame 1 and show the value of their frame.
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/lib/draw/keyhole.h"
#include "art/lib/draw/kit.h"
#include "art/lib/draw/lit.h"
#include "art/lib/level_art.h"
#include "art/lib/movies.h"
#include "levels/escape2/tables.h"
#include "levels/level_movie.h"
#include "art/lib/pieces.h"

namespace art {

namespace {

using namespace levels::escape2;

constexpr int kOpenFrames = 6;  // closed, four frames opening, open
constexpr int kDialFaces = 13;  // values 1 ... 12 (the 13th frame turns back to 1)

// Each object's picture: the four feathers, three masks, three flowers, two keys and two
// batteries of one name differ in colour and form.
const std::map<int, draw::ObjectLook>& objectLooks() {
    using draw::Thing;
    static const std::map<int, draw::ObjectLook> looks = {
        {1, {Thing::Feather, 0xe9e4d8, 0}}, {2, {Thing::Feather, 0x6fa3c7, 1}}, {3, {Thing::Feather, 0xc9503c, 2}},
        {4, {Thing::Feather, 0x5a9e6f, 3}}, {6, {Thing::Mask, 0xc9503c, 0}},    {7, {Thing::Flower, 0xe0566b, 0}},
        {8, {Thing::Flower, 0xf2c230, 1}},  {9, {Thing::Flower, 0x7d5cb0, 2}},  {10, {Thing::Mask, 0x3d6fb9, 1}},
        {11, {Thing::Mask, 0x5a9e6f, 2}},   {12, {Thing::Symbol, 0xd9a441, 1}}, {13, {Thing::Hacksaw}},
        {14, {Thing::Torch}},               {15, {Thing::Pipe}},                {16, {Thing::Key}},
        {17, {Thing::Key, 0xb8c0c6, 1}},    {18, {Thing::Battery, 0, 0}},       {19, {Thing::Battery, 0, 1}},
        {20, {Thing::Wheel}},               {21, {Thing::Bulb}},                {23, {Thing::Gold}},
        {24, {Thing::Torch, 0, 1}},         {25, {Thing::Book}},                {26, {Thing::Paper}}};
    return looks;
}

// The picture frame of each object the art offers, by the name of its pick-up.
int frameOfPickup(const std::string& child) {
    static const std::map<std::string, int> frames = {
        {"feather1", 1}, {"feather2", 2}, {"feather3", 3}, {"feather4", 4}, {"skull1", 6},    {"flower1", 7},
        {"flower2", 8},  {"flower3", 9},  {"skull2", 10},  {"skull3", 11},  {"piece1", 12},   {"hacksaw", 13},
        {"torch", 14},   {"tube", 15},    {"key1", 16},    {"key2", 17},    {"battery1", 18}, {"battery2", 19},
        {"wheel1", 20},  {"lamp", 21},    {"gold", 23},    {"torch3", 24},  {"book1", 25},    {"clue2", 26}};
    auto it = frames.find(child);
    if (it == frames.end()) throw std::logic_error("Escape2: no object offered as \"" + child + "\"");
    return it->second;
}

const draw::Palette& palette() { return draw::levelPalette(2); }

// The things that open fill the middle of their clip's box, on no tray.
const draw::LevelKit& kit() {
    static const draw::LevelKit k = [] {
        draw::LevelLooks looks(palette(), objectLooks());
        looks.backing = false;
        looks.chestIn = looks.safeIn = looks.drawersIn = looks.doorIn = {0, 0, 100, 100};
        return draw::LevelKit(looks);
    }();
    return k;
}

std::string thing(MovieBuilder& mb, const std::string& child) { return kit().thing(mb, frameOfPickup(child)); }

using draw::Box;
using draw::Palette;
using draw::Sketch;

// The board or backing a clip of the level lies on (a tray of dark wood), frames first..last
// (0: all). What a clip is shows in its drawing, not in words: a room's small copy of the
// clip shows the same picture.
void tray(ClipBuilder& clip, double w, double h, int first = 0, int last = 0) {
    auto shape = draw::propShape(clip.movie(), "e2/tray", w, h, palette(), [](draw::Sketch& s, const draw::Box& b,
                                                                              const draw::Palette& p) {
        draw::litRight(s.round(b.r(0, 0, 100, 100), std::min(14.0, b.len(8)), draw::darker(p.wood, 0.15)));
        draw::litDown(s.round(b.r(2.5, 3, 95, 94), std::min(10.0, b.len(6)), draw::darker(p.wood, 0.4)));
    });
    auto placed = clip.place(shape);
    if (first > 0) placed.span(first, last);
}

// A round button face with a glyph of its own drawn over it.
using Glyph = std::function<void(Sketch&, const Box&, std::uint32_t ink)>;
std::string glyphButton(MovieBuilder& mb, const std::string& id, double size, const Glyph& glyph) {
    if (mb.has(id)) return id;
    auto clip = mb.clip(id, 1);
    clip.place(draw::propShape(mb, id, size, size, palette(), [glyph](Sketch& s, const Box& b, const Palette& p) {
        s.circle(b.at(50, 54), b.len(46), draw::darker(p.accent, 0.45));
        s.circle(b.at(50, 48), b.len(46), p.accent);
        glyph(s, b, draw::kWhite);
    }));
    return id;
}

// A figure filled without an outline (the darkness, whose pieces must not show seams).
std::string filled(MovieBuilder& mb, const std::string& id, rt::Path::Kind kind, double w, double h,
                   std::uint32_t color, double alpha = 1) {
    if (mb.has(id)) return id;
    rt::Path p;
    p.kind = kind;
    p.x = kind == rt::Path::Kind::Ellipse ? -w / 2 : 0;
    p.y = kind == rt::Path::Kind::Ellipse ? -h / 2 : 0;
    p.width = w;
    p.height = h;
    p.fill = {true, color, alpha};
    rt::ShapeDef def;
    def.paths.push_back(p);
    return mb.shape(id, std::move(def));
}

// Lines of words centred in a box of width w from (x, y).
void writeLines(ClipBuilder& clip, const std::vector<std::string>& lines, double x, double y, double w, double size,
                int first = 0, int last = 0) {
    textLines(clip, lines, x, y, w, size, first, last, palette().ink);
}

// A clip of several looks, one a frame, stopped; a frame's words (a digit) are optional.
struct FrameLook {
    std::string words;
    draw::PropFn draw;
};
std::string looks(MovieBuilder& mb, const std::string& id, double w, double h, const std::vector<FrameLook>& frames) {
    if (mb.has(id)) return id;
    auto clip = mb.clip(id, static_cast<int>(frames.size()));
    clip.stopOnEveryFrame();
    for (int f = 1; f <= static_cast<int>(frames.size()); ++f) {
        auto& look = frames[static_cast<std::size_t>(f - 1)];
        clip.place(draw::propShape(mb, id + "/" + std::to_string(f), w, h, palette(), look.draw)).onFrame(f);
        if (!look.words.empty())
            clip.place(draw::text(mb, look.words, w, h * 0.7, {std::min(draw::type::title, h * 0.45), palette().ink, true}),
                       0, h * 0.12)
                .onFrame(f);
    }
    return id;
}

// A clip that opens: closed on frames 1 .. N-1 (a cover lifts from "a1" on), open on frame N.
// What a clip that opens shows, closed and open, by its id.
using draw::OpenLook;
const OpenLook* openLookOf(const std::string& id) {
    static const std::map<std::string, OpenLook> looks = {
        // A cloth over a mound; pulled off, it lies crumpled at the side.
        {"e2/cloth", [](Sketch& k, const Box& b, const Palette& p, bool open) {
             if (!open) {
                 draw::litRight(k.polygon(b.pts({{5, 90}, {20, 30}, {50, 20}, {80, 32}, {95, 90}}), p.accent));
                 return;
             }
             k.shadow(b.r(66, 78, 34, 18));
             draw::litRight(k.polygon(b.pts({{66, 94}, {70, 80}, {78, 74}, {86, 78}, {92, 72}, {100, 84}, {98, 94}}), p.accent));
             k.line({b.at(74, 86), b.at(84, 82), b.at(92, 88)}, draw::darker(p.accent, 0.3), 2);
         }},
        {"e2/puz12", kit().chestLook(0x5a8a50)},
        {"e2/puz16", kit().chestLook(palette().metal)},
        {"e2/puz18", kit().chestLook(0xb8463c)},
        // A plate with a hole the shape of the diamond piece; the piece set in, the plate
        // slides down and shows the code scratched behind it.
        {"e2/puz17", [](Sketch& k, const Box& b, const Palette& p, bool open) {
             k.shadow(b.r(0, 0, 100, 100));
             k.round(b.r(0, 0, 100, 100), b.len(4), draw::darker(p.metal, 0.3));
             k.round(b.r(4, 5, 92, 90), b.len(3), open ? 0x1d1a18u : p.metal);
             if (!open) draw::litDown(k);  // shut, the plate is lit; the hollow behind it stays dark
             for (double x : {9.0, 91.0})
                 for (double y : {11.0, 89.0}) k.circle(b.at(x, y), b.len(2.5), draw::darker(p.metal, 0.5));
             Box hole{open ? b.r(42, 74, 16, 22) : b.r(36, 28, 28, 44)};
             const std::vector<rt::Point> diamond = hole.pts({{50, 4}, {96, 50}, {50, 96}, {4, 50}});
             k.polygon(diamond, open ? 0xd9a441u : 0x1d1a18u);
         }},
        {"e2/puz19", kit().chestLook()},
        {"e2/puz22", kit().safeLook()},
        // The study door and the drawer that a key opens show their keyhole until open.
        {"e2/puz23", [](Sketch& k, const Box& b, const Palette& p, bool open) {
             Box door{b.r(20, 0, 60, 100)};
             kit().doorLook()(k, door, p, open);
             if (!open) draw::keyhole(k, Box{door.r(76, 60, 8, 11)}, p);
         }},
        {"e2/puz13", [](Sketch& k, const Box& b, const Palette& p, bool open) {
             kit().doorLook()(k, Box{b.r(20, 0, 60, 100)}, p, open);
         }},
        {"e2/puz24", [](Sketch& k, const Box& b, const Palette& p, bool) { draw::vase(k, Box{b.r(25, 0, 50, 100)}, p); }},
        {"e2/puz25", [](Sketch& k, const Box& b, const Palette& p, bool open) {
             kit().drawersLook()(k, b, p, open);
             if (!open) draw::keyhole(k, Box{b.r(64, 19, 5, 10)}, p);
         }},
        // Opened, the crate's lid leans against it and its dark inside shows over the front.
        {"e2/puz27", [](Sketch& k, const Box& b, const Palette& p, bool open) {
             if (!open) {
                 draw::crate(k, Box{b.r(15, 0, 70, 100)}, p);
                 return;
             }
             draw::crate(k, Box{b.r(15, 30, 70, 70)}, p);
             k.polygon(b.pts({{18, 30}, {82, 30}, {76, 18}, {24, 18}}), draw::darker(p.wood, 0.6));
             draw::litRight(k.polygon(b.pts({{86, 100}, {100, 100}, {96, 10}, {84, 14}}), draw::lighter(p.wood, 0.1)));
         }},
        // The lamp's base has the round socket the wheel fits in; fitted, the lamp lights.
        {"e2/puz28", [](Sketch& k, const Box& b, const Palette& p, bool open) {
             draw::lamp(k, Box{b.r(30, 0, 40, 100)}, p, open);
             draw::socket(k, Box{b.r(6, 72, 20, 26)}, p, 0);
             if (open) draw::drawThing(k, Box{b.r(6, 72, 20, 26)}, {draw::Thing::Wheel});
         }},
        {"e2/puz34", [](Sketch& k, const Box& b, const Palette& p, bool) { draw::shelf(k, b, p, 3); }},
        {"e2/puz35", [](Sketch& k, const Box& b, const Palette& p, bool open) { draw::door(k, Box{b.r(30, 0, 40, 100)}, p, open); }},
        // Sawn, the pipe lies in two halves either side of what it hid.
        {"e2/tube1", [](Sketch& k, const Box& b, const Palette&, bool open) {
             if (!open) {
                 draw::drawThing(k, Box{b.r(20, 0, 60, 100)}, {draw::Thing::Pipe});
                 return;
             }
             draw::drawThing(k, Box{b.r(0, 10, 36, 80)}, {draw::Thing::Pipe});
             draw::drawThing(k, Box{b.r(64, 10, 36, 80)}, {draw::Thing::Pipe});
         }},
        {"e2/book", [](Sketch& k, const Box& b, const Palette&, bool open) {
             if (!open) return draw::drawThing(k, Box{b.r(30, 0, 40, 100)}, {draw::Thing::Book});
             // Open on its two pages, under the words it holds.
             const std::uint32_t cover = 0x7b3f61, page = 0xf3ecd8;
             k.shadow(b.r(0, 0, 100, 100));
             draw::litRight(k.round(b.r(0, 0, 100, 100), b.len(3), cover));
             k.rect(b.r(3, 4, 47, 92), page).rect(b.r(50, 4, 47, 92), page);
             k.line({b.at(50, 4), b.at(50, 96)}, draw::darker(page, 0.35), 2);
         }},
    };
    auto it = looks.find(id);
    return it == looks.end() ? nullptr : &it->second;
}

// A clip that opens: closed on frames 1 .. N-1 (from "a1" on the thing opens), open on frame N.
ClipBuilder opening(MovieBuilder& mb, const std::string& id, double w, double h, int frames = kOpenFrames) {
    if (const OpenLook* look = openLookOf(id)) {
        // The thing itself, shut, then open under what it holds.
        return kit().opener(mb, id, w, h, [look](Sketch& k, const Box& b, const Palette& p, bool isOpen) {
            (*look)(k, Box{b.r(10, 18, 80, 78)}, p, isOpen);
        }, frames);
    }
    // A board under a lid that lifts away as it opens.
    auto clip = art::opening(mb, id, frames);
    tray(clip, w, h);
    auto lid = draw::propShape(mb, "e2/lid", w, h, palette(), [](Sketch& k, const Box& b, const Palette& p) {
        draw::litRight(k.round(b.r(0, 0, 100, 100), std::min(14.0, b.len(8)), p.wood));
        draw::litDown(k.round(b.r(4, 5, 92, 90), std::min(10.0, b.len(6)), draw::lighter(p.wood, 0.12)));
        k.round(b.r(42, 86, 16, 6), 3, p.metal);
    });
    Pose lifted;
    lifted.y = -h * 0.6;
    lifted.alpha = 0.2;
    auto cover = clip.place(lid).span(1, frames - 1);
    cover.key(2, Pose{}).tweenTo(frames - 1, lifted);
    return clip;
}

PlaceBuilder lastFrame(ClipBuilder& clip, const std::string& symbol) {
    return clip.place(symbol).onFrame(clip.frames());
}

void rewardOn(ClipBuilder& clip, const std::string& name, const std::string& what, double x, double y) {
    (void)what;  // the picture tells it
    kit().offered(clip, frameOfPickup(name), x, y, name);
}

// A dial on the kit's face: frame N shows N.
std::string kitDial(MovieBuilder& mb, const std::string& id, int faces, double w = 60, double h = 80) {
    if (mb.has(id)) return id;
    auto c = mb.clip(id, faces);
    c.stopOnEveryFrame();
    c.place(draw::propShape(mb, "e2/dialface", w, h, palette(), draw::dialFace));
    for (int f = 1; f <= faces; ++f)
        c.place(draw::text(mb, std::to_string(f), w, h * 0.6, {draw::type::title, palette().ink, true}), 0, h * 0.2)
            .onFrame(f);
    return id;
}

std::string dialSymbol(MovieBuilder& mb) { return kitDial(mb, "e2/dial", kDialFaces); }

// A dial lock: dials q1 ... qn on frame 1, what it guards on its last frame.
ClipBuilder lockClip(MovieBuilder& mb, const std::string& id, int dials) {
    double w = 60 + dials * 80.0;
    auto clip = opening(mb, id, w, 260);
    dialRow(clip, dialSymbol(mb), "q", dials, 40, 70, 80);
    return clip;
}

// A board of slots i1 ... in, each a place that shows its object once dropped on.
ClipBuilder board(MovieBuilder& mb, const std::string& id, int slots, const std::string& object, double w = 560,
                  double h = 300, bool onADoor = false) {
    std::string slot = "e2/slot/" + object;
    if (!mb.has(slot)) {
        auto s = mb.clip(slot, 4);
        s.stop(1).stop(4);
        auto socketLook = [](bool lit) {
            return [lit](draw::Sketch& k, const draw::Box& b, const draw::Palette& p) {
                draw::socket(k, b, p, 0);
                if (lit) k.noOutline().circle(b.at(50, 50), b.len(30), 0xffe49a, 0.6).outline();
            };
        };
        s.place(draw::propShape(mb, "e2/slot", 100, 100, palette(), socketLook(false))).onFrame(1);
        s.place(draw::propShape(mb, "e2/slotlit", 100, 100, palette(), socketLook(true))).span(2, 3);
        s.place(draw::propShape(mb, "e2/slot", 100, 100, palette(), socketLook(false))).onFrame(4);
        const std::string what = draw::objectShape(mb, {object == "feather" ? draw::Thing::Feather
                                                        : object == "flower" ? draw::Thing::Flower
                                                                             : draw::Thing::Mask},
                                                   80);
        // An empty place shows the faint outline of what it takes, so the player sees where
        // an object goes.
        Pose faint;
        faint.x = faint.y = 50;
        faint.scaleX = faint.scaleY = 0.8;
        faint.alpha = 0.35;
        s.place(what).span(1, 3).pose(faint);
        s.place(what, 50, 50).onFrame(4);
    }
    auto clip = opening(mb, id, w, h);
    if (!onADoor) {
        slotRow(clip, slot, slots, 20, 100, w - 40, 100, 1, clip.frames() - 1);
        return clip;
    }
    // On a door the places stand one over another, above its lock.
    for (int k = 1; k <= slots; ++k)
        clip.place(slot, w / 2 - 50, 100 + (k - 1) * 105.0).span(1, clip.frames() - 1).name("i" + std::to_string(k));
    return clip;
}

void note(LevelArt& a, const std::string& view, const std::vector<std::string>& lines, double y = 200) {
    a.addNote(view, {180, y - 40, 800, 100 + lines.size() * 40.0}, lines, 24);
}

// Sparks jumping from a live wire.
std::string sparks(MovieBuilder& mb) {
    std::string id = "e2/sparks";
    if (mb.has(id)) return id;
    auto c = mb.clip(id, 1);
    c.place(draw::propShape(mb, "e2/sparks", 110, 44, palette(), [](draw::Sketch& s, const draw::Box& b,
                                                                   const draw::Palette&) {
        for (int i = 0; i < 4; ++i)
            s.polygon(b.pts({{10 + i * 24.0, 90}, {18 + i * 24.0, 40}, {14 + i * 24.0, 50}, {24 + i * 24.0, 4},
                             {22 + i * 24.0, 46}, {26 + i * 24.0, 40}}),
                      0xffd34d);
    }));
    return id;
}


// ---- the puzzle clips ------------------------------------------------------------------------

struct Clips {
    std::string cloth, puz5, puz9, puz12, puz13, puz15, puz16, puz17, puz18, puz19, puz21, puz22, puz23, puz24, puz25,
        puz26, puz27, puz28, puz29, puz31, puz32, puz34, puz35, tube1, torch2, book, fade;
};

// The button of a door that looks closer at its lock: a magnifying glass.
std::string lookCloser(MovieBuilder& mb) {
    return glyphButton(mb, "e2/lookcloser", 80, [](Sketch& s, const Box& b, std::uint32_t ink) {
        s.line({b.at(56, 56), b.at(74, 74)}, ink, b.len(10));
        s.outline(ink, b.len(7));
        s.circle(b.at(44, 42), b.len(17), ink, 0);
        s.outline();
    });
}

std::string door(MovieBuilder& mb, const std::string& id, const std::string& next, int slots, const std::string& object) {
    auto clip = slots > 0 ? board(mb, id, slots, object, 500, 520, true) : opening(mb, id, 500, 520);
    std::string tab = "zoom" + id.substr(id.find("puz") + 3);
    clip.place(lookCloser(mb), 210, 430).name(tab).button().span(1, clip.frames() - 1);
    // The open doorway is the way through.
    clip.place(draw::spotClip(mb, "", 300, 380, palette())).at(100, 80).name(next).button().onFrame(clip.frames());
    return id;
}

std::string ringPuzzle(MovieBuilder& mb) {
    // A stone of a ring: frame 1 light, frame 2 dark.
    auto cellLook = mb.clip("e2/ringcell", 2);
    cellLook.stopOnEveryFrame();
    std::string stones[2];
    for (int f = 1; f <= 2; ++f) {
        stones[f - 1] = draw::propShape(mb, f == 1 ? "e2/ringlight" : "e2/ringdark", 40, 40, palette(),
                                        [f](Sketch& k, const Box& b, const Palette& p) {
                                            k.circle(b.at(50, 50), b.len(48), f == 1 ? p.paper : 0x23262a);
                                        });
        cellLook.place(stones[f - 1]).onFrame(f);
    }
    const std::string& light = stones[0];
    const std::string& dark = stones[1];
    auto clip = mb.clip("e2/puz21", 4);
    clip.stop(1).stop(4);
    tray(clip, 720, 520, 1, 3);
    const double cx = 280, cy = 270;
    // The three rings and the two lines through the middle, carved in a stone plate.
    const std::string plate = draw::propShape(mb, "e2/ringplate", 480, 480, palette(), [](Sketch& k, const Box& b, const Palette& p) {
                   draw::litRight(k.circle(b.at(50, 50), b.len(50), draw::darker(p.metal, 0.1)), 0.15);
                   for (double r : {44.0, 29.0, 15.0})
                       k.ellipse(b.r(50 - r, 50 - r, 2 * r, 2 * r), draw::lighter(p.metal, 0.25), 0)
                           .frame(b.r(50 - r, 50 - r, 2 * r, 2 * r), draw::darker(p.metal, 0.4), 6, b.len(r));
                   k.line({b.at(50, 6), b.at(50, 94)}, draw::darker(p.metal, 0.4), 6);
                   k.line({b.at(6, 50), b.at(94, 50)}, draw::darker(p.metal, 0.4), 6);
               });
    clip.place(plate, cx - 240, cy - 240).span(1, 3);
    auto place = [&](int k, double radius, double degrees) {
        double t = degrees * M_PI / 180;
        clip.place(cellLook.id(), cx + radius * std::cos(t) - 20, cy - radius * std::sin(t) - 20)
            .span(1, 3)
            .name("i" + std::to_string(k));
    };
    for (int k = 1; k <= 12; ++k) place(k, 210, 90 - (k - 12) * 30.0);
    for (int k = 13; k <= 20; ++k) place(k, 140, 90 - (k - 20) * 45.0);
    for (int k = 21; k <= 24; ++k) place(k, 70, 90 - (k - 24) * 90.0);
    place(25, 0, 0);
    // Its buttons, drawn as what they turn: the outer, middle and inner ring, the line down
    // and the line up.
    for (int k = 1; k <= 5; ++k) {
        auto glyph = [k](Sketch& s, const Box& b, std::uint32_t ink) {
            if (k <= 3) {
                for (int r = 0; r < 3; ++r) {
                    double radius = 30 - r * 9.0;
                    s.outline(ink, r == k - 1 ? b.len(7) : b.len(2));
                    s.ellipse(b.r(50 - radius, 48 - radius, 2 * radius, 2 * radius), ink, 0);
                }
                s.outline();
                return;
            }
            double from = k == 4 ? 22 : 74, to = k == 4 ? 74 : 22;
            s.line({b.at(50, from), b.at(50, to)}, ink, b.len(8));
            s.noOutline();
            double tip = k == 4 ? 12 : -12;
            s.polygon(b.pts({{34, to - tip}, {66, to - tip}, {50, to + tip * 0.6}}), ink);
            s.outline();
        };
        clip.place(glyphButton(mb, "e2/ringbutton" + std::to_string(k), 64, glyph), 590, 76 + (k - 1) * 80.0)
            .span(1, 3)
            .name("n" + std::to_string(k))
            .button();
    }
    tray(clip, 720, 520, 4, 4);
    // Solved, the plate stays with its stones as the goal has them.
    clip.place(plate, cx - 240, cy - 240).onFrame(4);
    auto still = [&](int k, double radius, double degrees) {
        double t = degrees * M_PI / 180;
        clip.place(kRingGoal[static_cast<std::size_t>(k)] == 2 ? dark : light, cx + radius * std::cos(t) - 20,
                   cy - radius * std::sin(t) - 20)
            .onFrame(4);
    };
    for (int k = 1; k <= 12; ++k) still(k, 210, 90 - (k - 12) * 30.0);
    for (int k = 13; k <= 20; ++k) still(k, 140, 90 - (k - 20) * 45.0);
    for (int k = 21; k <= 24; ++k) still(k, 70, 90 - (k - 24) * 90.0);
    still(25, 0, 0);
    rewardOn(clip, "tube", "pipe", 360, 300);
    return clip.id();
}

// The goal of the rings, drawn where the player looks before turning them.
void ringClue(LevelArt& a) {
    auto& mb = a.movie();
    auto clue = mb.clip("e2/ringclue", 1);
    clue.place(draw::propShape(mb, "e2/cluesheet", 520, 480, palette(), [](Sketch& k, const Box& b, const Palette& p) {
        k.round(b.r(0, 0, 100, 100), 8, p.paper);
    }));
    auto stone = [&](bool isDark) {
        return draw::propShape(mb, isDark ? "e2/cluedark" : "e2/cluelight", 36, 36, palette(),
                               [isDark](Sketch& k, const Box& b, const Palette& p) {
                                   k.circle(b.at(50, 50), b.len(48), isDark ? 0x23262a : p.paper);
                               });
    };
    auto light = stone(false), dark = stone(true);
    auto put = [&](int k, double radius, double degrees) {
        double t = degrees * M_PI / 180;
        clue.place(kRingGoal[static_cast<std::size_t>(k)] == 2 ? dark : light).at(260 + radius * std::cos(t) - 18, 260 - radius * std::sin(t) - 18);
    };
    for (int k = 1; k <= 12; ++k) put(k, 200, 90 - (k - 12) * 30.0);
    for (int k = 13; k <= 20; ++k) put(k, 133, 90 - (k - 20) * 45.0);
    for (int k = 21; k <= 24; ++k) put(k, 66, 90 - (k - 24) * 90.0);
    put(25, 0, 0);
    a.addToView("zoom20", clue.id()).at(300, 150);
}

std::string disc(MovieBuilder& mb) {
    auto cellLook = mb.clip("e2/disccell", 2);
    cellLook.stopOnEveryFrame();
    // A window of the disc: dark glass, or lit.
    std::string lit;
    for (int f = 1; f <= 2; ++f) {
        std::string window = draw::propShape(mb, f == 1 ? "e2/discdark" : "e2/disclit", 60, 60, palette(),
                                             [f](Sketch& k, const Box& b, const Palette& p) {
                                                 k.circle(b.at(50, 50), b.len(48), draw::darker(p.metal, 0.3));
                                                 k.circle(b.at(50, 50), b.len(38), f == 1 ? 0x23262a : 0xffe49a);
                                             });
        cellLook.place(window, -30, -30).onFrame(f);
        if (f == 2) lit = window;
    }
    auto core = mb.clip("e2/disccore", 1);
    core.place(boxShape(mb, 16, 16, colors::cover)).at(-8, -8);
    cellLook.place(core.id()).name("h1");

    auto rot = mb.clip("e2/rot", 1);
    rot.place(filled(mb, "e2/discface", rt::Path::Kind::Ellipse, 440, 440, colors::hud, 0.6));
    for (int k = 1; k <= 8; ++k) {
        double t = (k - 1) * 45.0 * M_PI / 180;
        rot.place(cellLook.id(), 170 * std::sin(t), -170 * std::cos(t)).name("i" + std::to_string(k));
    }
    auto clip = mb.clip("e2/puz26", 4);
    clip.stop(1).stop(4);
    tray(clip, 720, 520, 1, 3);
    clip.place(rot.id(), 300, 280).span(1, 3).name("rot");
    auto marker = mb.clip("e2/marker", 1);
    marker.place(draw::propShape(mb, "e2/marker", 28, 28, palette(), [](Sketch& k, const Box& b, const Palette& p) {
                     k.polygon(b.pts({{0, 0}, {100, 0}, {50, 100}}), p.accent);
                 }),
                 -14, -14);
    clip.place(marker.id(), 300, 110).span(1, 3).name("hit2");
    // The two turns, drawn as their arcs: a quarter turn and three eighths.
    for (int k = 1; k <= 2; ++k) {
        double sweep = k == 1 ? 90 : 135;
        auto glyph = [sweep](Sketch& s, const Box& b, std::uint32_t ink) {
            auto points = draw::arc(b.at(50, 48), b.area.width * 0.26, b.area.height * 0.26, -90, -90 + sweep, 10);
            s.line(points, ink, b.len(8));
            rt::Point end = points.back();
            double t = (-90 + sweep) * M_PI / 180;
            double ux = -std::sin(t), uy = std::cos(t);  // along the turn
            double r = b.len(12);
            s.noOutline();
            s.polygon({{end.x + ux * r, end.y + uy * r}, {end.x - uy * r * 0.8, end.y + ux * r * 0.8},
                       {end.x + uy * r * 0.8, end.y - ux * r * 0.8}},
                      ink);
            s.outline();
        };
        clip.place(glyphButton(mb, "e2/turn" + std::to_string(k), 80, glyph), 590, 170 + (k - 1) * 120.0)
            .span(1, 3)
            .name("S" + std::to_string(k))
            .button();
    }
    tray(clip, 720, 520, 4, 4);
    // Solved, the disc stays with every window lit.
    clip.place(filled(mb, "e2/discface", rt::Path::Kind::Ellipse, 440, 440, colors::hud, 0.6), 300, 280).onFrame(4);
    for (int k = 1; k <= 8; ++k) {
        double t = (k - 1) * 45.0 * M_PI / 180;
        clip.place(lit, 300 + 170 * std::sin(t) - 30, 280 - 170 * std::cos(t) - 30).onFrame(4);
    }
    rewardOn(clip, "battery2", "battery", 360, 300);
    return clip.id();
}

std::string blocks(MovieBuilder& mb) {
    auto cellLook = dial(mb, "e2/blockcell", {"16", "2", "13", "3", "5", "11", "8", "10", "7", "6"}, 90, 90);
    auto clip = mb.clip("e2/puz32", 4);
    clip.stop(1).stop(4);
    tray(clip, 640, 480, 1, 3);
    auto at = [](int k) -> Pose {
        Pose p;
        if (k <= 8) {
            p.x = 100 + ((k - 1) % 4) * 100.0;
            p.y = 60 + ((k - 1) / 4) * 100.0;
        } else {
            p.x = 200 + (k - 9) * 100.0;
            p.y = 260;
        }
        return p;
    };
    for (int k = 1; k <= 10; ++k) clip.place(cellLook).pose(at(k)).span(1, 3).name("i" + std::to_string(k));
    const double centres[][2] = {{195, 155}, {395, 155}, {295, 255}};
    for (int k = 1; k <= 3; ++k)
        clip.place(glyphButton(mb, "e2/blockturn", 44,
                               [](Sketch& s, const Box& b, std::uint32_t ink) {
                                   auto points = draw::arc(b.at(50, 48), b.area.width * 0.24, b.area.height * 0.24, -60, 220, 12);
                                   s.line(points, ink, b.len(9));
                                   s.noOutline();
                                   s.polygon(b.pts({{62, 16}, {80, 34}, {58, 40}}), ink);
                                   s.outline();
                               }),
                   centres[k - 1][0] - 22, centres[k - 1][1] - 22)
            .span(1, 3)
            .name("n" + std::to_string(k))
            .button();
    tray(clip, 640, 480, 4, 4);
    rewardOn(clip, "clue2", "clue paper", 160, 250);
    // The light switch: on, off, and off with the torch lit.
    auto switchLook = [](bool on, bool torch) {
        return [on, torch](Sketch& s, const Box& b, const Palette& p) {
            if (torch) s.noOutline().circle(b.at(50, 50), b.len(48), 0xffe49a, 0.5).outline();
            s.round(b.r(25, 10, 50, 80), 8, p.paper);
            s.round(b.r(38, 22, 24, 56), 6, draw::darker(p.paper, 0.2));
            s.round(b.r(40, on ? 24 : 50, 20, 26), 5, on ? p.accent : draw::darker(p.metal, 0.3));
        };
    };
    auto hand = looks(mb, "e2/hand1", 160, 200,
                      {{"", switchLook(true, false)}, {"", switchLook(false, false)}, {"", switchLook(false, true)}});
    lastFrame(clip, hand).at(400, 150).name("hand1");
    return clip.id();
}

std::string progressive(MovieBuilder& mb) {
    auto face = digitDial(mb, "e2/pdial", 6, 1, 80, 100);
    // The test button: a lamp lights for each dial found right (frame 1 none ... frame 4 all).
    auto testLook = [](int lit) {
        return [lit](Sketch& s, const Box& b, const Palette& p) {
            s.round(b.r(0, 0, 100, 100), b.len(30), draw::darker(p.metal, 0.3));
            for (int k = 0; k < 3; ++k)
                s.circle(b.at(25 + k * 25.0, 50), b.len(26), k < lit ? 0xffe49a : draw::darker(p.metal, 0.6));
        };
    };
    auto test = looks(mb, "e2/ptest", 160, 60, {{"", testLook(0)}, {"", testLook(1)}, {"", testLook(2)}, {"", testLook(3)}});
    // The lamp of room 4 beyond the door: lit, then dark.
    auto lampLook = [](bool lit) {
        return [lit](Sketch& s, const Box& b, const Palette& p) {
            if (lit) s.noOutline().ellipse(b.r(20, 0, 60, 100), 0xffe49a, 0.6).outline();
            s.circle(b.at(50, 50), b.len(34), lit ? 0xfff3c4 : draw::darker(p.metal, 0.5));
        };
    };
    auto light = looks(mb, "e2/w1", 200, 50, {{"", lampLook(true)}, {"", lampLook(false)}});
    auto clip = mb.clip("e2/puz29", 2);
    clip.stopOnEveryFrame();
    for (int f = 1; f <= 2; ++f)
        clip.place(draw::propShape(mb, f == 1 ? "e2/door29shut" : "e2/door29open", 500, 520, palette(),
                                   [f](Sketch& k, const Box& b, const Palette& p) {
                                       draw::door(k, Box{b.r(20, 0, 60, 100)}, p, f == 2);
                                   }))
            .onFrame(f);
    for (int k = 1; k <= 3; ++k)
        clip.place(face, 110 + (k - 1) * 100.0, 120).onFrame(1).name("i" + std::to_string(k)).button();
    clip.place(test, 170, 260).onFrame(1).name("n1");
    clip.place(lookCloser(mb), 210, 430).name("zoom29").button().onFrame(1);
    clip.place(draw::spotClip(mb, "", 300, 340, palette())).at(100, 60).name("main4").button().onFrame(2);
    clip.place(light, 150, 430).onFrame(2).name("w1");
    return clip.id();
}

std::string pad(MovieBuilder& mb) {
    auto clip = mb.clip("e2/puz15", 4);
    clip.stop(1).stop(4);
    tray(clip, 480, 480, 1, 3);
    // A key: raised on frame 1, pressed and lit on frame 2.
    auto keyLook = [](bool pressed) {
        return [pressed](Sketch& s, const Box& b, const Palette& p) { draw::padButton(s, b, p, pressed); };
    };
    for (int k = 1; k <= 16; ++k) {
        double x = 40 + ((k - 1) % 4) * 105.0, y = 40 + ((k - 1) / 4) * 105.0;
        std::string n = std::to_string(k);
        auto key = looks(mb, "e2/padkey" + n, 80, 80, {{n, keyLook(false)}, {n, keyLook(true)}});
        clip.place(key, x, y).span(1, 3).name("N" + n);
    }
    clip.place(draw::noteShape(mb, 480, 480, palette())).onFrame(4);
    writeLines(clip, {"the pad slides away:", "the case: " + codeText(kAnswer16)}, 0, 180, 480, 30, 4, 4);
    return clip.id();
}

// The torch of the inner view, stage by stage: shut and empty, open, a bulb in, shut again,
// one battery in, working.
void torchLook(Sketch& s, const Box& b, const Palette& p, int stage) {
    bool open = stage == 1 || stage == 2 || stage == 4;
    bool bulb = stage >= 2;
    int batteries = stage >= 5 ? 2 : stage == 4 ? 1 : 0;
    if (stage == 5) s.noOutline().polygon(b.pts({{78, 35}, {100, 5}, {100, 95}, {78, 65}}), 0xffe49a, 0.7).outline();
    draw::litDown(s.round(b.r(6, 36, 62, 28), 6, p.metal));
    draw::litDown(s.polygon(b.pts({{66, 30}, {80, 22}, {80, 78}, {66, 70}}), draw::darker(p.metal, 0.2)));
    if (bulb) s.circle(b.at(86, 50), b.len(9), stage == 5 ? 0xfff3c4 : 0xe8e8e8);
    if (open) {
        s.noOutline();
        s.rect(b.r(12, 42, 50, 16), draw::darker(p.metal, 0.6));
        s.outline();
        for (int k = 0; k < batteries; ++k) s.round(b.r(14 + k * 24.0, 43, 22, 14), 3, 0xc9503c);
    }
}

std::string torch(MovieBuilder& mb) {
    auto clip = mb.clip("e2/torch2", 17);
    const std::pair<int, std::string> stages[] = {{1, "a1"}, {5, "a2"}, {8, "a3"}, {11, "a4"}, {14, "a5"}, {17, "a6"}};
    // The stage each stretch draws (see torchLook): the cap comes off at "a2", the bulb goes in,
    // the batteries follow.
    const int looksOf[] = {0, 1, 2, 3, 4, 5};
    for (int i = 0; i < 6; ++i) {
        clip.label(stages[i].first, stages[i].second).stop(stages[i].first);
        int last = i < 5 ? stages[i + 1].first - 1 : 17;
        int stage = looksOf[i];
        clip.place(draw::propShape(mb, "e2/torchstage" + std::to_string(stage), 520, 260, palette(),
                                   [stage](Sketch& k, const Box& b, const Palette& p) { torchLook(k, b, p, stage); }))
            .span(stages[i].first, last);
    }
    // The cap, to screw on.
    auto cap = mb.clip("e2/cap", 1);
    cap.place(draw::propShape(mb, "e2/cap", 120, 70, palette(), [](Sketch& k, const Box& b, const Palette& p) {
        k.round(b.r(10, 10, 80, 80), 10, draw::darker(p.metal, 0.15));
        for (int i = 0; i < 4; ++i) k.line({b.at(24 + i * 17.0, 18), b.at(24 + i * 17.0, 82)}, draw::darker(p.metal, 0.4), 2);
    }));
    clip.place(cap.id(), 380, 170).onFrame(8).name("k1").button();
    clip.place(thing(mb, "torch3"), 260, 180).onFrame(17).name("torch3");
    return clip.id();
}

// The darkness of room 4: dark on frame 1 (with the spot `hit` for the torch); on frame 2 a
// circle of light `cir` whose darkness moves with it, and the areas h2 ... h5 where a drag
// of the circle comes to rest. The circle's core `h1` takes the press.
std::string darkness(MovieBuilder& mb, const std::vector<rt::Rect>& areas) {
    constexpr double kHole = 160, kFar = 2400;
    auto cir = mb.clip("e2/cir", 1);
    int piece = 0;
    auto dark = [&](double x, double y, double w, double h) {
        auto id = filled(mb, "e2/dark" + std::to_string(++piece), rt::Path::Kind::Rect, w, h, colors::ink, 0.97);
        cir.place(id).at(x, y);
    };
    dark(-kFar, -kFar, 2 * kFar, kFar - kHole);
    dark(-kFar, kHole, 2 * kFar, kFar - kHole);
    dark(-kFar, -kHole, kFar - kHole, 2 * kHole);
    dark(kHole, -kHole, kFar - kHole, 2 * kHole);
    // The corners of the opening, so that the light falls in a circle.
    struct Corner {
        double sx, sy, from, to;
    };
    for (const Corner& q : {Corner{1, 1, 90, 0}, Corner{-1, 1, 90, 180}, Corner{-1, -1, 180, 270}, Corner{1, -1, 270, 360}}) {
        std::vector<rt::Point> points{{q.sx * kHole, q.sy * kHole}};
        for (auto p : draw::arc({0, 0}, kHole, kHole, q.from, q.to, 16)) points.push_back(p);
        Sketch corner;
        corner.noOutline().polygon(points, colors::ink, 0.97);
        cir.place(corner.shape(mb, "e2/darkcorner" + std::to_string(++piece)));
    }
    auto core = mb.clip("e2/core", 1);
    core.place(draw::propShape(mb, "e2/core", 40, 40, palette(), [](Sketch& k, const Box& b, const Palette&) {
                   k.noOutline().circle(b.at(50, 50), b.len(50), 0xffe49a, 0.5).outline();
               }),
               -20, -20);
    cir.place(core.id()).name("h1");

    // The room below the view's title bar, where the heads-up texts stay readable.
    const rt::Rect room{0, 120, kBarWindow.x, kStageHeight - 120};
    auto fade = mb.clip("e2/fade", 2);
    fade.stopOnEveryFrame();
    fade.clipRect(room);
    fade.place(filled(mb, "e2/dark", rt::Path::Kind::Rect, room.width, room.height, colors::ink, 0.97))
        .at(room.x, room.y)
        .onFrame(1);
    // Where the torch hangs: a hook in a faint ring of light from the door.
    auto spot = mb.clip("e2/hit", 1);
    spot.place(draw::propShape(mb, "e2/torchhook", 180, 120, palette(), [](Sketch& k, const Box& b, const Palette& p) {
        k.noOutline().ellipse(b.r(0, 0, 100, 100), 0xffe49a, 0.16).outline();
        draw::hook(k, Box{b.r(38, 20, 24, 60)}, p);
    }));
    fade.place(spot.id(), 490, 280).onFrame(1).name("hit");
    fade.place(cir.id(), 560, 420).onFrame(2).name("cir").button();
    auto area = mb.clip("e2/area", 1);
    area.place(boxShape(mb, 60, 60, colors::object));
    for (std::size_t i = 0; i < areas.size(); ++i)
        fade.place(area.id(), areas[i].x, areas[i].y).onFrame(2).name("h" + std::to_string(i + 2)).hidden();
    return fade.id();
}

Clips buildClips(MovieBuilder& mb, const std::vector<rt::Rect>& darkAreas) {
    Clips c;
    // A clip that opens (460 x 300 unless given) and shows the object it holds.
    auto openingWith = [&](const std::string& id, const std::string& reward, const std::string& shows,
                           double w = 460, double y = 180) {
        auto clip = opening(mb, id, w, 300);
        rewardOn(clip, reward, shows, w / 2, y);
        return clip.id();
    };
    c.cloth = openingWith("e2/cloth", "feather4", "feather");
    {
        auto clip = board(mb, "e2/puz5", 4, "feather");
        rewardOn(clip, "skull1", "mask", 280, 190);
        c.puz5 = clip.id();
    }
    {
        auto clip = board(mb, "e2/puz9", 3, "flower");
        rewardOn(clip, "skull2", "mask", 280, 190);
        c.puz9 = clip.id();
    }
    // What a lock guards lies in it: in a chest's open mouth, on a safe's shelf.
    auto lockWith = [&](const std::string& id, int dials, const std::string& reward, const std::string& shows,
                        double y = 170) {
        auto clip = lockClip(mb, id, dials);
        if (!reward.empty()) rewardOn(clip, reward, shows, 30 + dials * 40.0, y);
        return clip.id();
    };
    constexpr double kInAChest = 112;
    c.puz12 = lockWith("e2/puz12", 5, "skull3", "mask", kInAChest);
    c.puz13 = door(mb, "e2/puz13", "main2", 3, "mask");
    c.puz15 = pad(mb);
    c.puz16 = lockWith("e2/puz16", 4, "piece1", "symbol", kInAChest);
    {
        auto clip = opening(mb, "e2/puz17", 460, 300);
        // The code is scratched on a pale plate in the dark box, so it reads, under the name of
        // the box it opens.
        lastFrame(clip, draw::propShape(mb, "e2/puz17plate", 300, 120, palette(), [](Sketch& k, const Box& b, const Palette& p) {
            k.round(b.r(0, 0, 100, 100), 8, p.paper);
        })).at(80, 110);
        writeLines(clip, {"the tool box:", codeText(kAnswer18)}, 0, 118, 460, 32, clip.frames(), clip.frames());
        c.puz17 = clip.id();
    }
    c.puz18 = lockWith("e2/puz18", 4, "hacksaw", "hacksaw", kInAChest);
    c.puz19 = openingWith("e2/puz19", "torch", "torch", 460, 135);  // in the open chest
    c.puz21 = ringPuzzle(mb);
    c.puz22 = lockWith("e2/puz22", 5, "key1", "key");
    c.puz23 = door(mb, "e2/puz23", "main3", 0, "");
    c.puz24 = openingWith("e2/puz24", "key2", "key", 400);
    c.puz25 = openingWith("e2/puz25", "battery1", "battery");
    c.puz26 = disc(mb);
    c.puz27 = openingWith("e2/puz27", "wheel1", "wheel", 460, 96);  // standing in the open crate
    c.puz28 = openingWith("e2/puz28", "lamp", "bulb");
    c.puz29 = progressive(mb);
    {
        // A stuck drawer; it stays shut on every frame.
        draw::PropFn stuck = [](Sketch& k, const Box& b, const Palette& p) { draw::drawers(k, b, p, 2); };
        c.puz31 = looks(mb, "e2/puz31", 400, 260, {{"", stuck}, {"", stuck}, {"", stuck}});
    }
    c.puz32 = blocks(mb);
    c.puz34 = lockWith("e2/puz34", 5, "book1", "book");
    {
        auto clip = lockClip(mb, "e2/puz35", 5);
        auto wire = looks(mb, "e2/wire", 200, 24,
                          {{"", [](Sketch& k, const Box& b, const Palette&) { draw::wire(k, b, 0xc9503c, true); }}});
        clip.place(wire, 40, 180).span(1, clip.frames() - 1).name("wire1");
        clip.place(wire, 260, 180).span(1, clip.frames() - 1).name("wire2");
        c.puz35 = clip.id();
    }
    {
        auto clip = opening(mb, "e2/tube1", 560, 200);
        rewardOn(clip, "gold", "gold", 280, 120);
        c.tube1 = clip.id();
    }
    c.torch2 = torch(mb);
    {
        auto clip = opening(mb, "e2/book", 560, 360);
        // A page each: the code on the left, the warning on the right.
        writeLines(clip, {"the way out:", codeText(kAnswer35)}, 76, 150, 196, 24, clip.frames(), clip.frames());
        writeLines(clip, {"(no power may run", "through its wires)"}, 294, 150, 192, 22, clip.frames(), clip.frames());
        c.book = clip.id();
    }
    c.fade = darkness(mb, darkAreas);
    return c;
}

// ---- the views -------------------------------------------------------------------------------

// ---- the rooms -------------------------------------------------------------------------------

void openDoor(Sketch& s, const Box& b, const Palette& p) { draw::door(s, b, p, true); }

// What the things of a room stand on or hang from.
void ledge(Sketch& s, const Box& b, const Palette& p) {
    draw::litRight(s.rect(b.r(0, 0, 100, 100), p.wood));
    s.polygon(b.pts({{10, 100}, {18, 100}, {12, 200}}), draw::darker(p.wood, 0.2));
    s.polygon(b.pts({{82, 100}, {90, 100}, {88, 200}}), draw::darker(p.wood, 0.2));
}
void plinth(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(0, 0, 100, 100));
    draw::litRight(s.rect(b.r(0, 0, 100, 100), draw::darker(p.wood, 0.25)));
}
void sideTable(Sketch& s, const Box& b, const Palette& p) { draw::table(s, b, p); }
void wallShelf(Sketch& s, const Box& b, const Palette& p) { draw::shelf(s, Box{b.r(0, 70, 100, 30)}, p, 1); }
void pedestal(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(10, 40, 80, 60));
    draw::litRight(s.rect(b.r(25, 50, 50, 50), draw::lighter(p.wood, 0.15)));
    s.rect(b.r(15, 44, 70, 8), p.wood);
    s.rect(b.r(15, 94, 70, 6), p.wood);
}

// The bookcase of room 4: its lock stands on the upper board, the books below it.
void bookcase(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(0, 90, 100, 10));
    draw::litRight(s.rect(b.r(0, 0, 100, 100), p.wood));
    draw::litDown(s.rect(b.r(6, 4, 88, 92), draw::darker(p.wood, 0.35)));
    const std::uint32_t books[] = {p.accent, p.metal, draw::lighter(p.wood, 0.4), draw::darker(p.accent, 0.3)};
    s.rect(b.r(6, 48, 88, 3), draw::lighter(p.wood, 0.1));
    for (int i = 0; i < 6; ++i) s.rect(b.r(10 + i * 13.0, 78 - (i % 2) * 3.0, 10, 16 + (i % 2) * 3.0), books[i % 4]);
    s.rect(b.r(6, 94, 88, 3), draw::lighter(p.wood, 0.1));
}

// The painting of room 4: the ten squares of the puzzle on the wall beside it, laid out as
// they lie there (two rows of four and two below).
void squaresPainting(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(0, 0, 100, 100));
    draw::litRight(s.rect(b.r(0, 0, 100, 100), draw::darker(p.wood, 0.1)));
    s.rect(b.r(7, 9, 86, 82), p.paper);
    const std::uint32_t tones[] = {0xd9a441, 0x6fa3c7, 0xc9503c, 0x5a9e6f};
    auto square = [&](double x, double y, int k) { s.rect(b.r(x, y, 17, 20), tones[k % 4]); };
    for (int k = 0; k < 8; ++k) square(14 + (k % 4) * 18.5, 15 + (k / 4) * 24.0, k);
    square(32.5, 63, 8);
    square(51, 63, 9);
}

rt::Rect unite(rt::Rect a, rt::Rect b) {
    double x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

// A room's copy of a close-up's clip (w x h as drawn) at (x, y), small, on the furniture drawn
// under it, with an invisible spot over both that opens the close-up: the copy only shows
// in the room the state the close-up left.
struct Copy {
    const std::string* symbol;
    const char* name;
    const char* zoom;
    double x, y, scale, w, h;
    rt::Rect furniture;
    const char* key;
    void (*prop)(Sketch&, const Box&, const Palette&);
};
void copies(LevelArt& a, const std::string& view, std::initializer_list<Copy> list) {
    for (auto& cp : list) {
        if (cp.prop) a.addProp(view, std::string("e2/") + cp.key, cp.furniture, cp.prop);
        a.addRoomCopy(view, *cp.symbol, cp.name, cp.x, cp.y, cp.scale);
        rt::Rect copy{cp.x, cp.y, cp.w * cp.scale, cp.h * cp.scale};
        a.addSpot(view, cp.zoom, cp.prop ? unite(copy, cp.furniture) : copy);
    }
}

// An object lying on a prop, under the invisible spot of its close-up.
void lying(LevelArt& a, const std::string& view, const std::string& name, const std::string& zoom, rt::Rect box,
           double x, double y, const std::string& key, void (*prop)(Sketch&, const Box&, const Palette&)) {
    a.addProp(view, key, box, prop);
    a.addToView(view, thing(a.movie(), name)).at(x, y).name(name);
    a.addSpot(view, zoom, box);
}

void room1(LevelArt& a, const Clips& c) {
    a.caption("main1", "The hall");
    a.addRoomCopy("main1", c.puz13, "puz13", 40, 330, 0.5);
    a.addSpot("main1", "zoom4", {300, 110, 170, 200}, "e2/window", [](Sketch& s, const Box& b, const Palette& p) {
        draw::window(s, b, p);
    });
    a.addSpot("main1", "zoom11", {490, 120, 90, 110}, "e2/note11", [](Sketch& s, const Box& b, const Palette& p) {
        draw::noteOnWall(s, b, p, 3);
    });
    const char* feathers[] = {"feather1", "feather2", "feather3"};
    const char* flowers[] = {"flower1", "flower2", "flower3"};
    for (int k = 0; k < 3; ++k) {
        double fx = 610 + k * 170.0;
        lying(a, "main1", feathers[k], "zoom" + std::to_string(k + 1), {fx, 110, 150, 110}, fx + 75, 150, "e2/shelf",
              wallShelf);
        double gx = 300 + k * 120.0;
        lying(a, "main1", flowers[k], "zoom" + std::to_string(k + 7), {gx, 380, 100, 210}, gx + 50, 440, "e2/pedestal",
              pedestal);
    }
    copies(a, "main1",
           {{&c.puz5, "puz5", "zoom6", 640, 260, 0.3, 560, 300, {650, 352, 150, 14}, "ledge", ledge},
            {&c.puz9, "puz9", "zoom10", 860, 260, 0.3, 560, 300, {870, 352, 150, 14}, "ledge", ledge},
            {&c.cloth, "cloth", "zoom5", 716, 390, 0.3, 460, 300, {700, 460, 170, 130}, "sidetable", sideTable},
            {&c.puz12, "puz12", "zoom12", 900, 490, 0.35, 460, 260, {915, 586, 130, 16}, "plinth", plinth}});
}

void room2(LevelArt& a, const Clips& c) {
    a.caption("main2", "The study");
    a.addSpot("main2", "bmain1", {30, 300, 150, 290}, "e2/doorback", openDoor);
    a.addRoomCopy("main2", c.puz23, "puz23", 190, 330, 0.5);
    a.addSpot("main2", "zoom14", {450, 120, 90, 110}, "e2/note14", [](Sketch& s, const Box& b, const Palette& p) {
        draw::noteOnWall(s, b, p, 4);
    });
    a.addSpot("main2", "zoom20", {560, 110, 150, 110}, "e2/drawing", [](Sketch& s, const Box& b, const Palette& p) {
        draw::painting(s, b, p, 0x8d9aa6);
    });
    copies(a, "main2",
           {{&c.puz21, "puz21", "zoom21", 740, 110, 0.25, 720, 520, {750, 245, 160, 14}, "ledge", ledge},
            {&c.puz15, "puz15", "zoom15", 940, 110, 0.25, 480, 480, {945, 235, 110, 14}, "ledge", ledge},
            {&c.puz17, "puz17", "zoom17", 680, 300, 0.3, 460, 300, {690, 392, 120, 14}, "ledge", ledge},
            {&c.puz22, "puz22", "zoom22", 880, 300, 0.3, 460, 260, {890, 382, 120, 14}, "ledge", ledge},
            {&c.puz16, "puz16", "zoom16", 483, 390, 0.3, 380, 260, {450, 450, 180, 140}, "sidetable", sideTable},
            {&c.puz18, "puz18", "zoom18", 660, 500, 0.3, 380, 260, {668, 578, 100, 14}, "plinth", plinth},
            {&c.puz19, "puz19", "zoom19", 800, 490, 0.3, 460, 300, {812, 578, 115, 14}, "plinth", plinth}});
}

void room3(LevelArt& a, const Clips& c) {
    a.caption("main3", "The workshop");
    a.addSpot("main3", "main2", {20, 300, 150, 290}, "e2/doorback", openDoor);
    a.addRoomCopy("main3", c.puz29, "puz29", 200, 330, 0.5);
    a.addSpot("main3", "zoom33", {660, 130, 120, 90}, "e2/scribble", [](Sketch& s, const Box& b, const Palette& p) {
        for (int i = 0; i < 3; ++i) s.line({b.at(10, 20 + i * 25.0), b.at(90, 30 + i * 25.0)}, p.ink, 3);
    });
    copies(a, "main3",
           {{&c.puz26, "puz26", "zoom26", 460, 110, 0.25, 720, 520, {470, 245, 160, 14}, "ledge", ledge},
            {&c.puz28, "puz28", "zoom28", 836, 365, 0.3, 460, 300, {820, 450, 170, 140}, "sidetable", sideTable},
            {&c.puz24, "puz24", "zoom24", 470, 480, 0.35, 400, 300, {490, 582, 100, 14}, "plinth", plinth},
            {&c.puz25, "puz25", "zoom25", 620, 480, 0.35, 460, 300, {635, 582, 130, 14}, "plinth", plinth},
            {&c.puz27, "puz27", "zoom27", 960, 480, 0.35, 460, 300, {985, 582, 110, 14}, "plinth", plinth}});
}

// Room 4's hotspots and the areas where the circle of light stops beside them.
struct DarkSpot {
    const char* zoom;
    const char* text;
    rt::Rect spot;
};
const DarkSpot kDarkSpots[] = {{"zoom32", "the squares", {460, 140, 220, 180}},
                               {"zoom36", "a shelf", {700, 140, 200, 160}},
                               {"zoom34", "a book case", {240, 420, 220, 200}},
                               {"zoom35", "the way out", {700, 400, 260, 260}}};

std::vector<rt::Rect> darkAreas() {
    std::vector<rt::Rect> areas;
    for (auto& d : kDarkSpots)
        areas.push_back({d.spot.x + d.spot.width / 2 - 110, d.spot.y + d.spot.height / 2 - 30, 60, 60});
    return areas;
}

void room4(LevelArt& a, const Clips& c) {
    a.caption("main4", "The dark room");
    a.addSpot("main4", "zoom30", {20, 140, 200, 160}, "e2/painting30", [](Sketch& s, const Box& b, const Palette& p) {
        squaresPainting(s, Box{b.r(10, 0, 80, 80)}, p);
    });
    a.addSpot("main4", "zoom31", {240, 140, 200, 160}, "e2/drawer31", [](Sketch& s, const Box& b, const Palette& p) {
        draw::drawers(s, Box{b.r(15, 20, 70, 80)}, p, 2);
    });
    // What the light finds: the board of squares on the wall, a shelf, a book case and the
    // door of the way out, its lock on it.
    a.addProp("main4", "e2/squaresboard", {kDarkSpots[0].spot.x, kDarkSpots[0].spot.y + 14, 200, 130},
              [](Sketch& s, const Box& b, const Palette& p) { draw::litDown(s.round(b.r(0, 0, 100, 100), b.len(6), p.wood)); });
    a.addProp("main4", "e2/darkshelf", kDarkSpots[1].spot, [](Sketch& s, const Box& b, const Palette& p) {
        const std::uint32_t jars[] = {p.accent, p.metal, draw::lighter(p.wood, 0.4)};
        for (double board : {38.0, 88.0})
            for (int i = 0; i < 3; ++i) s.round(b.r(14 + i * 16.0, board - 20, 11, 20), b.len(3), jars[i]);
        draw::shelf(s, b, p, 2);
    });
    a.addProp("main4", "e2/bookcase", {kDarkSpots[2].spot.x + 10, kDarkSpots[2].spot.y - 20, 200, 280}, bookcase);
    a.addProp("main4", "e2/wayout", {kDarkSpots[3].spot.x + 2, kDarkSpots[3].spot.y - 60, 200, 340},
              [](Sketch& s, const Box& b, const Palette& p) { draw::door(s, b, p, false); });
    a.addRoomCopy("main4", c.puz32, "puz32", kDarkSpots[0].spot.x + 10, kDarkSpots[0].spot.y + 30, 0.3);
    a.addRoomCopy("main4", c.puz34, "puz34", kDarkSpots[2].spot.x + 10, kDarkSpots[2].spot.y + 30, 0.3);
    a.addRoomCopy("main4", c.puz35, "puz35", kDarkSpots[3].spot.x + 10, kDarkSpots[3].spot.y + 30, 0.4);
    a.addToView("main4", sparks(a.movie())).at(900, 380).name("pop");
    for (auto& d : kDarkSpots) a.addSpot("main4", d.zoom, d.spot);
    // The darkness falls once the switch is thrown: the room's handler shows it then, and the
    // room is lit until then.
    a.addToView("main4", c.fade).name("fade").hidden();
    // Above the darkness: the way back is never hidden.
    a.addSpot("main4", "dmain3", {40, 500, 120, 190}, "e2/doorback", openDoor);
}

void closeUps(LevelArt& a, const Clips& c) {
    // The feathers and flowers by their colours, the boards by what they take, the doors by
    // the room they stand in.
    static const char* captions[] = {"",
        "A shelf: a white feather", "A shelf: a blue feather", "A shelf: a red feather", "A window", "A cloth",
        "The feather board", "A pedestal: a pink flower", "A pedestal: a yellow flower", "A pedestal: a purple flower",
        "The flower board", "A note on the wall", "The green chest", "The hall door", "A note by the pad", "A pad",
        "A case", "A diamond socket", "A tool box", "A chest", "A drawing", "The rings", "A key safe", "The study door",
        "A vase", "A drawer", "A disc", "A crate", "A lamp", "The workshop door", "A painting", "A stuck drawer",
        "The squares", "A scribble", "A bookcase", "The way out", "A shelf"};
    for (int n = 1; n <= 36; ++n) {
        a.caption("zoom" + std::to_string(n), captions[n]);
        a.addBack("zoom" + std::to_string(n));
    }
    // Close up, what the room shows them lying on: the feathers on the wall shelf, the flowers
    // on their pedestals, which stay when the thing is taken.
    for (int n : {1, 2, 3}) a.addProp("zoom" + std::to_string(n), "e2/shelfclose", {230, 220, 700, 260}, wallShelf);
    for (int n : {7, 8, 9}) a.addProp("zoom" + std::to_string(n), "e2/pedestalclose", {400, 160, 360, 520}, pedestal);
    const char* loose[] = {"feather1", "feather2", "feather3", "", "", "", "flower1", "flower2", "flower3"};
    for (int n = 1; n <= 9; ++n)
        if (*loose[n - 1])
            a.addToView("zoom" + std::to_string(n), thing(a.movie(), loose[n - 1]))
                .at(580, n <= 3 ? 405 : 330)
                .scale(1.6)
                .name(loose[n - 1]);
    a.addProp("zoom4", "e2/windowclose", {340, 150, 480, 400}, [](Sketch& s, const Box& b, const Palette& p) {
        draw::window(s, b, p);
    });
    note(a, "zoom4", {"a window onto green hills"}, 625);
    auto put = [&](const char* view, const std::string& symbol, const char* name, double x = 260, double y = 150) {
        a.addToView(view, symbol).at(x, y).name(name);
    };
    // The cloth lies on the hall's side table, as the room shows it.
    a.addProp("zoom5", "e2/tableclose", {220, 470, 700, 200}, sideTable);
    a.addToView("zoom5", c.cloth).at(271, 116).scale(1.3).name("cloth");
    put("zoom6", c.puz5, "puz5");
    put("zoom10", c.puz9, "puz9");
    note(a, "zoom11", {"a note on the wall:", "the green chest: " + codeText(kAnswer12)});
    put("zoom12", c.puz12, "puz12");
    put("zoom13", c.puz13, "puz13", 330, 130);
    note(a, "zoom14", {"a note: press the pad's buttons in this order", pressText(kPadAnswer, " - ")});
    put("zoom15", c.puz15, "puz15", 340, 140);
    put("zoom16", c.puz16, "puz16");
    put("zoom17", c.puz17, "puz17");
    put("zoom18", c.puz18, "puz18");
    put("zoom19", c.puz19, "puz19");
    ringClue(a);
    put("zoom21", c.puz21, "puz21", 220, 130);
    // The way on to the key safe beside the rings: the safe itself, drawn small.
    a.addToView("zoom21", draw::spotClip(a.movie(), "e2/keysafeway", 130, 120, palette(),
                                         [](Sketch& s, const Box& b, const Palette& p) { draw::safe(s, b, p); }))
        .at(975, 520)
        .name("zoom21A")
        .button();
    put("zoom22", c.puz22, "puz22");
    put("zoom23", c.puz23, "puz23", 330, 130);
    put("zoom24", c.puz24, "puz24");
    put("zoom25", c.puz25, "puz25");
    put("zoom26", c.puz26, "puz26", 220, 130);
    put("zoom27", c.puz27, "puz27");
    put("zoom28", c.puz28, "puz28");
    put("zoom29", c.puz29, "puz29", 330, 130);
    // The bottom two squares carry the digits the note tells of.
    const rt::Rect painting{380, 130, 400, 250};
    a.addProp("zoom30", "e2/paintingclose", painting, squaresPainting);
    const double squareW = painting.width * 0.17, squareH = painting.height * 0.2;
    for (auto [digit, left] : {std::pair{"6", 32.5}, std::pair{"7", 51.0}})
        a.addToView("zoom30", draw::text(a.movie(), digit, squareW, squareH, {draw::type::title, palette().ink, true}))
            .at(painting.x + painting.width * left / 100, painting.y + painting.height * 0.63 + squareH * 0.12);
    note(a, "zoom30",
         {"a painting of ten numbered squares:", "every square of four adds up to 34,",
          "and the bottom two read six then seven"},
         460);
    put("zoom31", c.puz31, "puz31");
    put("zoom32", c.puz32, "puz32", 260, 140);
    a.addProp("zoom33", "e2/scribbleclose", {300, 150, 560, 200}, [](Sketch& s, const Box& b, const Palette& p) {
        for (int i = 0; i < 3; ++i) s.line({b.at(6, 20 + i * 28.0), b.at(40, 14 + i * 28.0), b.at(94, 26 + i * 28.0)}, p.ink, 3);
    });
    note(a, "zoom33", {"scribbled by the door: 6, then 3, then 6 -", "test each dial before you turn the next"}, 460);
    // The lock of the bookcase stands on its upper board; the exit's lock on the door.
    a.addProp("zoom34", "e2/bookcaseclose", {250, 90, 520, 600}, bookcase);
    put("zoom34", c.puz34, "puz34", 280, 120);
    a.addProp("zoom35", "e2/wayoutclose", {330, 90, 340, 590}, [](Sketch& s, const Box& b, const Palette& p) {
        draw::door(s, b, p, false);
    });
    put("zoom35", c.puz35, "puz35", 270, 200);
    a.addToView("zoom35", sparks(a.movie())).at(880, 300).name("pop");
    a.addProp("zoom36", "e2/shelfclose36", {330, 170, 500, 340}, [](Sketch& s, const Box& b, const Palette& p) {
        const std::uint32_t jars[] = {p.accent, p.metal, draw::lighter(p.wood, 0.4)};
        for (double board : {38.0, 88.0})
            for (int i = 0; i < 3; ++i) s.round(b.r(14 + i * 26.0, board - 22, 14, 22), b.len(3), jars[i], 0.8);
        draw::shelf(s, b, p, 2);
    });
    note(a, "zoom36", {"a shelf of empty jars"}, 600);
}

void innerViews(LevelArt& a, const Clips& c) {
    static const char* captions[] = {"", "The pipe", "The gold", "The torch", "The book", "A clue paper"};
    for (int n = 1; n <= 5; ++n) {
        a.caption("iner" + std::to_string(n), captions[n]);
        a.addClose("iner" + std::to_string(n));
    }
    // The thing large in the middle of the tray, whole on every frame; a paper fills the tray
    // in large words.
    auto onTray = [&](const char* view, const std::string& id, const char* name) {
        draw::Fit fit =
            draw::fitInto(draw::drawnBoundsOfAllFrames(a.movie().movie(), id), layout::kInnerTrayInside, 0.5);
        a.addToView(view, id).at(fit.x, fit.y).scale(fit.scale).name(name);
    };
    const rt::Rect sheet{300, 250, 540, 280};
    onTray("iner1", c.tube1, "tube1");
    a.addNote("iner2", sheet, {"a bar of gold, engraved:", "the key safe: " + codeText(kAnswer22)}, draw::type::title);
    onTray("iner3", c.torch2, "torch2");
    onTray("iner4", c.book, "book");
    a.addNote("iner5", sheet, {"a paper:", "the bookcase: " + codeText(kAnswer34)}, draw::type::title);
}

// How to play, under the instructions frame's heading and above its "Start" button.
void instructions(LevelArt& a) {
    a.instructions({"Tap a spot to look closer; \"back\" returns to the room.",
                    "Tap an object to pick it up; it goes to the bar on the right.",
                    "Drag an object from the bar onto the place where it belongs.",
                    "Press an object in the bar to examine it; \"close\" returns.",
                    "In the dark room, drag the circle of light to search it."},
                   310, 20);
}

}  // namespace

rt::MoviePtr buildEscape2Movie() {
    LevelArt a(2, viewLabels(kRooms, kCloseUps, kInnerViews), 26);
    a.setObjectLooks(objectLooks());
    Clips c = buildClips(a.movie(), darkAreas());
    instructions(a);
    room1(a, c);
    room2(a, c);
    room3(a, c);
    room4(a, c);
    closeUps(a, c);
    innerViews(a, c);
    slideSound(a.movie());
    return a.finish();
}

template <>
rt::MoviePtr levelMovie<2>() {
    return buildEscape2Movie();
}

}  // namespace art
