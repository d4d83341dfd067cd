// The art of Level 11 ("Escape11.movie", on the content server): four rooms, 44 close-ups and
// five inner views. Every mechanism is one symbol, shown full size in its close-up and small
// in its room under the same instance name; every code has its clue drawn in a view.
//
// Clips that open stand closed on frame 1, play from "a1" (frame 2) and stand open on their
// last frame, which carries what they uncover as pt<picture>. Dials start on frame 1 and show
// the number of their frame. Staged clips carry one label per stage.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/lib/draw/lit.h"
#include "art/lib/draw/kit.h"
#include "art/lib/level_art.h"
#include "art/lib/movies.h"
#include "art/lib/pieces.h"
#include "levels/escape11/tables.h"
#include "levels/level_movie.h"

namespace art {

namespace {

using namespace levels::escape11;
using draw::Box;
using draw::Palette;
using draw::Sketch;
using draw::Thing;

constexpr int kOpenFrames = 6;  // closed, four frames opening, open
constexpr double kClipX = 210, kClipY = 110;
constexpr double kClipW = 700, kClipH = 500;  // a mechanism drawn full size

const Palette& palette() { return draw::levelPalette(kLevel); }

// Each object's picture: wires, symbols, cans and batteries of one name differ in colour or form.
const std::map<int, draw::ObjectLook>& objectLooks() {
    static const std::map<int, draw::ObjectLook> looks = {
        {1, {Thing::Cutter}},
        {2, {Thing::Rope, 0xc98a4b, 0}},
        {3, {Thing::ScrewDriver}},
        {4, {Thing::Thread, 0xc9503c, 0}},
        {5, {Thing::Thread, 0x3d6fb9, 0}},
        {6, {Thing::Thread, 0x5a9e6f, 1}},
        {7, {Thing::Thread, 0xf2c230, 1}},
        {8, {Thing::Symbol, 0xc9503c, 0}},
        {9, {Thing::Symbol, 0x3d6fb9, 1}},
        {10, {Thing::Knife}},
        {11, {Thing::Symbol, 0x5a9e6f, 2}},
        {12, {Thing::Key, 0xd9a441, 0}},
        {13, {Thing::Symbol, 0x7d5cb0, 0}},
        {14, {Thing::Funnel, 0xb8c0c6, 0}},
        {15, {Thing::Hammer}},
        {16, {Thing::Iron, 0, 1}},
        {17, {Thing::Hacksaw}},
        {18, {Thing::Pot, 0xb8643c, 0}},
        {19, {Thing::Battery, 0, 0}},
        {20, {Thing::Battery, 0, 1}},
        {21, {Thing::Thread, 0xb87333, 2}},
        {22, {Thing::Fuse, 0xc8cdd2, 1}},
        {23, {Thing::Rod}},
        {24, {Thing::Pot, 0x8d9aa6, 1}},
        {25, {Thing::Stone}},
        {26, {Thing::Paper}},
        {27, {Thing::Pot, 0x5a9e6f, 1}},
        {28, {Thing::Fuse, 0xfff0a8, 0}},
        {29, {Thing::Funnel, 0xd9a441, 0}},
    };
    return looks;
}

std::string pt(int picture) { return "pt" + std::to_string(picture); }

const draw::LevelKit& kit() {
    static const draw::LevelKit k = [] {
        draw::LevelLooks looks(palette(), objectLooks());
        looks.offeredName = pt;  // what a clip uncovers
        looks.backing = false;   // a mechanism stands in its room as it is, on no card
        looks.offeredSize = 100;
        looks.chestIn = {15, 35, 70, 60};
        looks.safeIn = {20, 8, 60, 88};
        return draw::LevelKit(looks);
    }();
    return k;
}

// A mechanism that opens, drawn full size.
ClipBuilder opener(MovieBuilder& mb, const std::string& id, const draw::OpenLook& look, int frames = kOpenFrames,
                   double w = kClipW, double h = kClipH) {
    return kit().opener(mb, id, w, h, look, frames);
}

// The dials of a lock on a plate resting on top of the thing they lock, frame k of a dial showing k.
void lockDials(ClipBuilder& clip, int dials) {
    double w = 80 + dials * 90.0;
    kit().dialsOn(clip, "e11/plate" + std::to_string(dials), {(kClipW - w) / 2, 58, w, 120},
                  kit().dial(clip.movie(), "e11/dial", kDialFrames), "n", dials, 90);
}
ClipBuilder lockClip(MovieBuilder& mb, const std::string& id, int dials, const draw::OpenLook& look) {
    auto clip = opener(mb, id, look);
    lockDials(clip, dials);
    return clip;
}

// A clip of still frames: frame 1 as it stands, the rest drawn by `look(frame)`.
ClipBuilder animated(MovieBuilder& mb, const std::string& id, int frames,
                     const std::function<void(Sketch&, const Box&, const Palette&, int)>& look) {
    auto clip = mb.clip(id, frames);
    clip.stop(1).stop(frames);
    for (int f = 1; f <= frames; ++f)
        kit().prop(clip, id + "/" + std::to_string(f), {0, 0, kClipW, kClipH},
             [look, f](Sketch& s, const Box& b, const Palette& p) { look(s, b, p, f); }, f, f);
    return clip;
}

// A panel with a screen, dark on frame 1 and lit from frame `litFrom`.
void panelLook(Sketch& s, const Box& b, const Palette& p, bool on) {
    std::uint32_t body = draw::darker(p.metal, 0.2);
    draw::litRight(s.round(b.r(20, 10, 60, 80), b.len(4), body), 0.2);
    draw::screen(s, Box{b.r(28, 18, 44, 40)}, p, on);
    draw::wire(s, Box{b.r(30, 62, 40, 26)}, 0xc9503c, on);
}

// A board's or panel's compartment, open: the dark inside and its little door swung aside.
void openCompartment(Sketch& s, const Box& b, const Palette& p) {
    s.rect(b.r(0, 0, 100, 100), draw::darker(p.wood, 0.3));
    s.rect(b.r(8, 8, 84, 84), 0x1e1e24);
    s.polygon(b.pts({{100, 0}, {124, 10}, {124, 90}, {100, 100}}), draw::lighter(p.wood, 0.1));
}

// ---- the puzzle clips ------------------------------------------------------------------------

struct Clips {
    std::map<std::string, std::string> id;  // by instance name
};

std::string cardFace(MovieBuilder& mb, int pair) {
    std::string id = "e11/card" + std::to_string(pair);
    if (mb.has(id)) return id;
    static const std::uint32_t tones[] = {0xe0566b, 0xf2c230, 0x5a9e6f, 0x3d6fb9, 0x7d5cb0, 0xc98a4b, 0x6fa3c7, 0x8d9aa6};
    std::uint32_t tone = tones[pair - 1];
    auto c = mb.clip(id, 3);
    c.stopOnEveryFrame();
    kit().card(c, 0, 0, 96, 96, draw::darker(palette().wood, 0.1), 1, 1);
    kit().prop(c, "e11/cardback", {12, 12, 72, 72}, [](Sketch& s, const Box& b, const Palette& p) {
        s.circle(b.at(50, 50), b.len(30), draw::lighter(p.wood, 0.4));
    }, 1, 1);
    kit().card(c, 0, 0, 96, 96, palette().paper, 2, 2);
    kit().card(c, 0, 0, 96, 96, draw::lighter(0x5a9e6f, 0.6), 3, 3);
    char key[48];
    std::snprintf(key, sizeof key, "e11/cardface/%d", pair);
    kit().prop(c, key, {8, 8, 80, 80}, [pair, tone](Sketch& s, const Box& b, const Palette&) {
        draw::drawThing(s, b, {Thing::Symbol, tone, pair});
    }, 2, 3);
    return id;
}

std::string tileClip(MovieBuilder& mb) {
    std::string id = "e11/tile";
    if (mb.has(id)) return id;
    auto mark = mb.clip("e11/tilemark", 2);
    mark.stopOnEveryFrame();
    kit().prop(mark, "e11/tilering", {0, 0, 96, 96}, [](Sketch& s, const Box& b, const Palette&) {
        s.frame(b.r(3, 3, 94, 94), 0xf6d04d, b.len(6));
    }, 2, 2);
    auto c = mb.clip(id, 3);
    c.stopOnEveryFrame();
    static const std::uint32_t kinds[] = {0xc9503c, 0x3d6fb9, 0x5a9e6f};
    for (int f = 1; f <= 3; ++f) {
        char key[48];
        std::snprintf(key, sizeof key, "e11/tileface/%d", f);
        std::uint32_t tone = kinds[f - 1];
        kit().prop(c, key, {0, 0, 96, 96}, [tone, f](Sketch& s, const Box& b, const Palette& p) {
            draw::tile(s, b, p, tone);
            draw::drawThing(s, Box{b.r(20, 20, 60, 60)}, {Thing::Shape, draw::lighter(tone, 0.5), f});
        }, f, f);
    }
    c.place(mark.id()).at(0, 0).name("m");
    return id;
}

void buildLocks(MovieBuilder& mb, Clips& c) {
    {
        auto clip = lockClip(mb, "e11/mc2", 3, kit().chestLook(0x3d6fb9));
        kit().offered(clip, pictures::cutter, 350, 330);
        c.id["mc2"] = clip.id();
    }
    {  // mc7: the lock opens on the fuse holder; the fuse lights the box.
        auto clip = mb.clip("e11/mc7", 6);
        clip.stop(1).stop(3).stop(6).label(2, "a1").label(3, "w1");
        // The lamp on the safe stays dark until the fuse is in its holder.
        kit().prop(clip, "e11/mc7/shut", {0, 0, kClipW, kClipH}, [](Sketch& s, const Box& b, const Palette& p) {
            draw::safe(s, Box{b.r(25, 36, 50, 60)}, p, false);
            draw::lamp(s, Box{b.r(40, 4, 20, 28)}, p, false);
        }, 1, 2);
        lockDials(clip, 4);
        // Open, the safe shows the fuse holder on its back wall: two clips a fuse long, empty.
        auto holder = [](Sketch& s, const Box& b, const Palette& p) {
            s.round(b.r(44, 48, 24, 14), b.len(2), draw::darker(p.metal, 0.5));
            s.round(b.r(45, 50, 5, 10), b.len(1), 0xb0b4b8);
            s.round(b.r(62, 50, 5, 10), b.len(1), 0xb0b4b8);
        };
        kit().prop(clip, "e11/mc7/holder", {0, 0, kClipW, kClipH}, [holder](Sketch& s, const Box& b, const Palette& p) {
            draw::safe(s, Box{b.r(25, 36, 50, 60)}, p, true);
            holder(s, b, p);
            s.noOutline().round(b.r(48, 52, 16, 6), b.len(1), 0x6e7378).outline();  // the fuse's shape
            draw::lamp(s, Box{b.r(40, 4, 20, 28)}, p, false);
        }, 3, 4);
        kit().prop(clip, "e11/mc7/lit", {0, 0, kClipW, kClipH}, [holder](Sketch& s, const Box& b, const Palette& p) {
            draw::safe(s, Box{b.r(25, 36, 50, 60)}, p, true);
            holder(s, b, p);
            draw::drawThing(s, Box{b.r(46, 42, 20, 26)}, {Thing::Fuse, 0xfff0a8});
            draw::lamp(s, Box{b.r(40, 4, 20, 28)}, p, true);
        }, 5, 6);
        kit().offered(clip, pictures::fuse22, 270, 400, 3);
        c.id["mc7"] = clip.id();
    }
    {
        auto clip = lockClip(mb, "e11/mc15", 4, [](Sketch& s, const Box& b, const Palette& p, bool open) {
            Palette brass = p;
            brass.metal = 0xb5914a;
            draw::safe(s, Box{b.r(20, 8, 60, 88)}, brass, open);
        });
        kit().offered(clip, pictures::bwire4, 290, 330);
        kit().offered(clip, pictures::bwire5, 410, 330);
        c.id["mc15"] = clip.id();
    }
    {
        auto clip = lockClip(mb, "e11/mc22", 4, kit().chestLook(0x5a9e6f));
        kit().offered(clip, pictures::key, 350, 330);
        c.id["mc22"] = clip.id();
    }
}

void buildFirstMechanisms(MovieBuilder& mb, Clips& c) {
    {  // mc3: a glass case the Stone breaks.
        auto clip = opener(mb, "e11/mc3", [](Sketch& s, const Box& b, const Palette& p, bool open) {
            draw::table(s, Box{b.r(15, 70, 70, 28)}, p);
            std::uint32_t glass = open ? draw::lighter(0x6fa3c7, 0.7) : draw::lighter(0x6fa3c7, 0.4);
            draw::litRight(s.rect(b.r(30, 24, 40, 46), glass), 0.14);
            if (open) s.line({b.at(34, 30), b.at(48, 50), b.at(40, 66)}, 0xffffff, b.len(2));
        });
        kit().offered(clip, pictures::wire, 350, 260);
        c.id["mc3"] = clip.id();
    }
    {  // mc5: a panel held by screws ("s1"), its wires behind ("s2" on frame 75), cut at the end.
        auto clip = mb.clip("e11/mc5", 80);
        clip.stop(1).stop(kMc5CutterFrame).stop(80).label(1, "s1").label(kMc5CutterFrame, "s2");
        kit().prop(clip, "e11/mc5/screwed", {0, 0, kClipW, kClipH}, [](Sketch& s, const Box& b, const Palette& p) {
            draw::litRight(s.round(b.r(25, 15, 50, 70), b.len(3), p.metal), 0.2);
            for (auto [x, y] : {std::pair{29.0, 19.0}, {71.0, 19.0}, {29.0, 81.0}, {71.0, 81.0}})
                s.circle(b.at(x, y), b.len(3), draw::darker(p.metal, 0.4));
        }, 1, 40);
        kit().prop(clip, "e11/mc5/loose", {0, 0, kClipW, kClipH}, [](Sketch& s, const Box& b, const Palette& p) {
            draw::litRight(s.round(b.r(35, 25, 50, 70), b.len(3), p.metal), 0.2);
        }, 41, 74);
        kit().prop(clip, "e11/mc5/wires", {0, 0, kClipW, kClipH}, [](Sketch& s, const Box& b, const Palette& p) {
            draw::litRight(s.round(b.r(25, 15, 50, 70), b.len(3), draw::darker(p.metal, 0.5)), 0.15);
            draw::wire(s, Box{b.r(32, 25, 36, 50)}, 0xc9503c, true);
        }, kMc5CutterFrame, 79);
        kit().prop(clip, "e11/mc5/cut", {0, 0, kClipW, kClipH}, [](Sketch& s, const Box& b, const Palette& p) {
            draw::litRight(s.round(b.r(25, 15, 50, 70), b.len(3), draw::darker(p.metal, 0.5)), 0.15);
            draw::wire(s, Box{b.r(32, 25, 36, 20)}, 0xc9503c, false);
            draw::wire(s, Box{b.r(32, 55, 36, 20)}, 0xc9503c, false);
        }, 80, 80);
        c.id["mc5"] = clip.id();
    }
    c.id["mc10"] = animated(mb, "e11/mc10", 4, [](Sketch& s, const Box& b, const Palette& p, int f) {
                       panelLook(s, b, p, f > 1);
                   }).id();
    {  // mc11: the screen wakes and shows the code of the safe in main3.
        auto clip = animated(mb, "e11/mc11", 12, [](Sketch& s, const Box& b, const Palette& p, int f) {
            draw::litRight(s.round(b.r(10, 8, 80, 84), b.len(4), draw::darker(p.metal, 0.3)), 0.16);
            draw::screen(s, Box{b.r(16, 14, 68, 60)}, p, f > 1 && f % 2 == 0);
        });
        kit().card(clip, 140, 120, 420, 150, 0xd8eef7, 12, 12);  // the lit screen's page
        kit().words(clip, "The brass safe", 140, 132, 420, draw::type::body, 12, 12, true);
        kit().words(clip, codeText(kLocks[2].answer), 140, 180, 420, draw::type::title, 12, 12, true);
        c.id["mc11"] = clip.id();
    }
    c.id["mc12"] = animated(mb, "e11/mc12", 4, [](Sketch& s, const Box& b, const Palette& p, int f) {
                       draw::lamp(s, Box{b.r(35, 10, 30, 80)}, p, f > 1);
                   }).id();
    {  // mc13: the switch; its light `sw`.
        auto clip = animated(mb, "e11/mc13", 5, [](Sketch& s, const Box& b, const Palette& p, int f) {
            draw::litRight(s.round(b.r(30, 10, 40, 80), b.len(4), p.metal), 0.2);
            draw::lever(s, Box{b.r(40, 20, 20, 60)}, p, f > 1);
        });
        auto light = mb.clip("e11/switchlight", 2);
        light.stopOnEveryFrame();
        kit().prop(light, "e11/switchlight/on", {0, 0, 40, 40}, [](Sketch& s, const Box& b, const Palette&) {
            s.circle(b.at(50, 50), b.len(40), 0xf6d04d);
        }, 2, 2);
        kit().prop(light, "e11/switchlight/off", {0, 0, 40, 40}, [](Sketch& s, const Box& b, const Palette&) {
            s.circle(b.at(50, 50), b.len(40), 0x5a5f64);
        }, 1, 1);
        clip.place(light.id()).at(330, 30).name("sw");
        c.id["mc13"] = clip.id();
    }
    c.id["mc14"] = animated(mb, "e11/mc14", 10, [](Sketch& s, const Box& b, const Palette& p, int f) {
                       draw::hatch(s, Box{b.r(25, 20, 50, 70)}, p, f > 5);
                       draw::lamp(s, Box{b.r(42, 2, 16, 18)}, p, f > 1 && (f % 2 == 0 || f == 10));
                   }).id();
    {  // mc16: sixteen cards, then the panel opens on two wires.
        auto clip = opener(mb, "e11/mc16", [](Sketch& s, const Box& b, const Palette& p, bool open) {
            draw::litRight(s.round(b.r(16, 2, 68, 94), b.len(3), p.wood), 0.2);
            if (open) openCompartment(s, Box{b.r(34, 28, 28, 44)}, p);
        });
        for (int k = 1; k <= 2 * kPairs; ++k) {
            int pair = k <= kPairs ? k : k - kPairs;
            // N and S cards stand mixed over the grid.
            int place = (k * 7) % 16;
            clip.place(cardFace(mb, pair))
                .at(130 + (place % 4) * 115.0, 20 + (place / 4) * 115.0)
                .span(1, 1)
                .name((k <= kPairs ? "N" : "S") + std::to_string(pair))
                .button();
        }
        kit().offered(clip, pictures::bwire7, 290, 250);
        kit().offered(clip, pictures::bwire6, 410, 250);
        c.id["mc16"] = clip.id();
    }
}

void buildLaterMechanisms(MovieBuilder& mb, Clips& c) {
    {
        auto clip = opener(mb, "e11/mc20", [](Sketch& s, const Box& b, const Palette& p, bool open) {
            draw::crate(s, Box{b.r(25, 30, 50, 60)}, p);
            if (!open) s.line({b.at(20, 55), b.at(80, 55)}, 0xc9a46a, b.len(6)).line({b.at(50, 26), b.at(50, 94)}, 0xc9a46a, b.len(6));
        });
        kit().offered(clip, pictures::symbol11, 350, 240);
        c.id["mc20"] = clip.id();
    }
    {  // mc23: the keyhole `key` of a box.
        auto clip = opener(mb, "e11/mc23", kit().chestLook(0xb8463c));
        auto key = mb.clip("e11/keyhole", 1);
        kit().prop(key, "e11/keyhole/shape", {0, 0, 40, 60}, [](Sketch& s, const Box& b, const Palette&) {
            s.circle(b.at(50, 30), b.len(26), 0x1e1e24).rect(b.r(38, 40, 24, 50), 0x1e1e24);
        });
        clip.place(key.id()).at(330, 300).span(1, kOpenFrames - 1).name("key");
        kit().offered(clip, pictures::symbol13, 350, 250);
        c.id["mc23"] = clip.id();
    }
    {  // mc24: four holders, one per symbol; all four open the board.
        auto clip = opener(mb, "e11/mc24", [](Sketch& s, const Box& b, const Palette& p, bool open) {
            draw::litRight(s.round(b.r(10, 20, 80, 70), b.len(4), draw::darker(p.wood, 0.1)), 0.2);
            if (!open) return;
            const int symbols[] = {pictures::symbol8, pictures::symbol9, pictures::symbol11, pictures::symbol13};
            for (int k = 0; k < 4; ++k) {
                Box at{{b.area.x + 70 + k * 145.0, b.area.y + 180, 120, 120}};
                draw::socket(s, at, p, 0);
                draw::drawThing(s, Box{at.r(15, 15, 70, 70)}, objectLooks().at(symbols[k]));
            }
            openCompartment(s, Box{b.r(38, 66, 22, 20)}, p);
        });
        const int symbols[] = {pictures::symbol8, pictures::symbol9, pictures::symbol11, pictures::symbol13};
        for (int k = 1; k <= 4; ++k) {
            auto holder = mb.clip("e11/holder" + std::to_string(k), 6);
            holder.stop(1).stop(6);
            // The holder's plate is sunk in the shape and colour of its symbol.
            draw::ObjectLook hole = objectLooks().at(symbols[k - 1]);
            hole.color = draw::darker(hole.color, 0.5);  // its colour, sunk in shade
            kit().prop(holder, "e11/holdersocket/" + std::to_string(k), {0, 0, 120, 120},
                 [hole](Sketch& s, const Box& b, const Palette& p) {
                     s.round(b.r(0, 0, 100, 100), b.len(10), draw::lighter(p.metal, 0.25));
                     draw::drawThing(s, Box{b.r(18, 18, 64, 64)}, hole);
                 });
            for (int f = 2; f <= 6; ++f)
                holder.place(kit().thing(mb, symbols[k - 1], 90)).at(60, 60).onFrame(f).scale(0.4 + f * 0.1);
            clip.place(holder.id()).at(70 + (k - 1) * 145.0, 180).span(1, kOpenFrames - 1).name("st" + std::to_string(k));
        }
        kit().offered(clip, pictures::funnel14, 343, 380);
        c.id["mc24"] = clip.id();
    }
    c.id["mc25"] = opener(mb, "e11/mc25", [](Sketch& s, const Box& b, const Palette& p, bool open) {
                       draw::cupboard(s, Box{b.r(25, 6, 50, 90)}, p, open);
                       if (!open) return;
                       // Old tins and bottles on its shelves.
                       for (int k = 0; k < 3; ++k) {
                           s.round(b.r(38 + k * 8.0, 30, 6, 14), b.len(1), k == 1 ? 0x7a9a6a : draw::lighter(p.metal, 0.2));
                           s.rect(b.r(37 + k * 9.0, 62, 7, 10), k == 1 ? 0xc9503c : 0xd9a441);
                       }
                   }).id();
    {  // mc26: twelve tiles in rows of three.
        auto clip = opener(mb, "e11/mc26", [](Sketch& s, const Box& b, const Palette& p, bool open) {
            draw::litRight(s.round(b.r(25, 2, 50, 96), b.len(3), p.wood), 0.2);
            if (!open) return;
            static const std::uint32_t kinds[] = {0xc9503c, 0x3d6fb9, 0x5a9e6f};
            for (int k = 1; k <= kTiles; ++k) {
                int kind = kTileTarget[static_cast<std::size_t>(k - 1)];
                Box at{{b.area.x + 190 + ((k - 1) % 3) * 110.0, b.area.y + 30 + ((k - 1) / 3) * 110.0, 96, 96}};
                draw::tile(s, at, p, kinds[kind - 1]);
                draw::drawThing(s, Box{at.r(20, 20, 60, 60)}, {Thing::Shape, draw::lighter(kinds[kind - 1], 0.5), kind});
            }
            openCompartment(s, Box{b.r(77, 36, 16, 28)}, p);
        });
        std::string tile = tileClip(mb);
        for (int k = 1; k <= kTiles; ++k)
            clip.place(tile)
                .at(190 + ((k - 1) % 3) * 110.0, 30 + ((k - 1) / 3) * 110.0)
                .span(1, kOpenFrames - 1)
                .name("n" + std::to_string(k))
                .button();
        kit().offered(clip, pictures::hammer, 595, 250);
        c.id["mc26"] = clip.id();
    }
    {  // mc30: the vice takes the Rod, the Hammer and the Can, then gives the Funnel and the Can.
        auto clip = mb.clip("e11/mc30", 7);
        clip.label(1, "b1").label(3, "b2").label(5, "b3").label(7, "b4").stop(1).stop(3).stop(5).stop(7);
        kit().prop(clip, "e11/mc30/bench", {0, 0, kClipW, kClipH}, [](Sketch& s, const Box& b, const Palette& p) {
            draw::table(s, Box{b.r(5, 60, 90, 36)}, p);
            // The vice bolted to the bench: its body, two jaws, the screw and its bar.
            s.rect(b.r(34, 55, 32, 5), draw::darker(p.metal, 0.4));
            draw::litRight(s.round(b.r(38, 40, 24, 16), b.len(2), draw::darker(p.metal, 0.1)), 0.2);
            draw::litRight(s.rect(b.r(36, 24, 9, 18), p.metal), 0.2);
            draw::litRight(s.rect(b.r(55, 24, 9, 18), p.metal), 0.2);
            s.rect(b.r(43, 24, 2, 18), draw::darker(p.metal, 0.3)).rect(b.r(55, 24, 2, 18), draw::darker(p.metal, 0.3));
            s.line({b.at(64, 33), b.at(84, 33)}, draw::darker(p.metal, 0.3), b.len(1.6));
            s.line({b.at(84, 25), b.at(84, 41)}, draw::darker(p.metal, 0.2), b.len(1.2));
            s.circle(b.at(84, 25), b.len(1.4), p.metal).circle(b.at(84, 41), b.len(1.4), p.metal);
        });
        // Fed: the rod and the hammer on the bench either side, the can between the jaws.
        const std::pair<int, rt::Point> fed[] = {
            {pictures::rod, {150, 262}}, {pictures::hammer, {560, 262}}, {pictures::can24, {350, 165}}};
        for (int k = 0; k < 3; ++k)
            clip.place(kit().thing(mb, fed[k].first, 90)).at(fed[k].second.x, fed[k].second.y).span(3 + 2 * k, 7);
        kit().offered(clip, pictures::funnel29, 150, 150);
        kit().offered(clip, pictures::can27, 640, 150);
        c.id["mc30"] = clip.id();
    }
    {  // mc31: the knob `m` and four lamps q1 ... q4.
        auto clip = opener(mb, "e11/mc31", [](Sketch& s, const Box& b, const Palette& p, bool open) {
            draw::litRight(s.round(b.r(15, 10, 70, 84), b.len(4), p.metal), 0.2);
            if (!open) return;
            for (int k = 0; k < kLamps; ++k) draw::lamp(s, Box{{b.area.x + 150 + k * 110.0, b.area.y + 80, 80, 110}}, p, true);
            s.circle(b.at(50, 66), b.len(14), draw::darker(p.metal, 0.3));
            s.line({b.at(50, 66), b.at(50, 56)}, 0xf6d04d, b.len(2.5));  // the knob's pointer, as left
            openCompartment(s, Box{b.r(62, 56, 14, 26)}, p);
        });
        auto knob = mb.clip("e11/knob", kKnobFrames);
        knob.stopOnEveryFrame();
        for (int f = 1; f <= kKnobFrames; ++f) {
            char key[40];
            std::snprintf(key, sizeof key, "e11/knob/%d", f);
            double angle = (f - 1) * 3.14159 / 2;
            kit().prop(knob, key, {0, 0, 140, 140}, [angle](Sketch& s, const Box& b, const Palette& p) {
                s.circle(b.at(50, 50), b.len(44), draw::darker(p.metal, 0.3));
                s.line({b.at(50, 50), b.at(50 + 36 * std::sin(angle), 50 - 36 * std::cos(angle))}, 0xf6d04d, b.len(8));
            }, f, f);
        }
        clip.place(knob.id()).at(280, 260).span(1, kOpenFrames - 1).name("m");
        auto lamp = mb.clip("e11/sweeplamp", 2);
        lamp.stopOnEveryFrame();
        kit().prop(lamp, "e11/sweeplamp/dark", {0, 0, 80, 110}, [](Sketch& s, const Box& b, const Palette& p) {
            draw::lamp(s, b, p, false);
        }, 1, 1);
        kit().prop(lamp, "e11/sweeplamp/lit", {0, 0, 80, 110}, [](Sketch& s, const Box& b, const Palette& p) {
            draw::lamp(s, b, p, true);
        }, 2, 2);
        for (int k = 1; k <= kLamps; ++k)
            clip.place(lamp.id()).at(150 + (k - 1) * 110.0, 80).span(1, kOpenFrames - 1).name("q" + std::to_string(k));
        kit().offered(clip, pictures::battery19, 483, 345);
        c.id["mc31"] = clip.id();
    }
    {  // mc32: the battery box takes its Battery and four wires, then gives the charged Battery.
        auto clip = mb.clip("e11/mc32", 12);
        for (int k = 1; k <= 6; ++k) clip.label(2 * k, "f" + std::to_string(k)).stop(2 * k);
        kit().prop(clip, "e11/mc32/box", {0, 0, kClipW, kClipH}, [](Sketch& s, const Box& b, const Palette& p) {
            draw::litRight(s.round(b.r(10, 20, 80, 70), b.len(4), draw::darker(p.metal, 0.1)), 0.2);
            // The battery's bed, its two contacts, and a terminal ringed in each wire's colour.
            s.round(b.r(40, 23, 20, 26), b.len(2), draw::darker(p.metal, 0.5));
            s.rect(b.r(47, 21, 6, 3), 0xb0b4b8);
            static const std::uint32_t rings[] = {0xc9503c, 0x3d6fb9, 0x5a9e6f, 0xf2c230};
            for (int k = 0; k < 4; ++k) {
                s.round(b.r(17 + k * 18.0, 69, 14, 16), b.len(2), rings[k]);
                draw::socket(s, Box{b.r(18 + k * 18.0, 70, 12, 14)}, p, 0);
            }
        });
        clip.place(kit().thing(mb, pictures::battery19, 120)).at(350, 180).span(4, 11);
        const std::uint32_t tones[] = {0xc9503c, 0x3d6fb9, 0x5a9e6f, 0xf2c230};
        for (int k = 0; k < 4; ++k) {
            char key[40];
            std::snprintf(key, sizeof key, "e11/mc32/wire%d", k);
            std::uint32_t tone = tones[k];
            kit().prop(clip, key, {150 + k * 126.0, 260, 80, 90},
                 [tone](Sketch& s, const Box& b, const Palette&) { draw::wire(s, b, tone, true); }, 6 + 2 * k > 12 ? 12 : 6 + 2 * k, 12);
        }
        kit().offered(clip, pictures::battery20, 350, 180);
        c.id["mc32"] = clip.id();
    }
    {  // mc33: the door and the generator it runs on, whose cover opens on a tap.
        auto clip = mb.clip("e11/mc33", 9);
        for (int k = 1; k <= 5; ++k) clip.label(2 * k - 1, "p" + std::to_string(k)).stop(2 * k - 1);
        kit().prop(clip, "e11/mc33/door", {0, 0, kClipW, kClipH}, [](Sketch& s, const Box& b, const Palette& p) {
            draw::door(s, Box{b.r(8, 4, 34, 92)}, p, false);
            // The generator under its cover, its cable in the door's frame; vents and a handle.
            s.rect(b.r(40, 50, 12, 6), draw::darker(p.metal, 0.4));
            s.shadow(b.r(50, 46, 44, 50));  // the generator stands on the floor beside the door
            draw::litRight(s.round(b.r(50, 46, 44, 50), b.len(4), draw::darker(p.metal, 0.1)), 0.2);
            for (int k = 0; k < 4; ++k) s.rect(b.r(58, 56 + k * 7.0, 28, 2.5), draw::darker(p.metal, 0.45));
            s.round(b.r(64, 86, 16, 4), b.len(2), draw::darker(p.metal, 0.5));
        }, 1, 2);
        kit().prop(clip, "e11/mc33/engine", {0, 0, kClipW, kClipH}, [](Sketch& s, const Box& b, const Palette& p) {
            draw::door(s, Box{b.r(8, 4, 34, 92)}, p, false);
            s.rect(b.r(40, 50, 12, 6), draw::darker(p.metal, 0.4));
            s.shadow(b.r(50, 46, 44, 50));  // the generator stands on the floor beside the door
            draw::litRight(s.round(b.r(50, 46, 44, 50), b.len(4), draw::darker(p.metal, 0.2)), 0.2);
            // Open: a bed for the battery, the fuel's filler neck, and the rest where the can
            // stands, each under the place its thing goes.
            s.round(b.r(54.5, 66, 11, 18), b.len(1.5), draw::darker(p.metal, 0.5));
            s.rect(b.r(58.5, 64.5, 3, 2), 0xb0b4b8);
            s.circle(b.at(72.9, 80), b.len(4.2), draw::darker(p.metal, 0.05));
            s.circle(b.at(72.9, 80), b.len(2.6), 0x1e1e24);
            s.round(b.r(80.5, 68, 10.5, 16), b.len(1.5), draw::darker(p.metal, 0.4));
        }, 3, 9);
        const int fed[] = {pictures::battery20, pictures::funnel29, pictures::can27};
        for (int k = 0; k < 3; ++k) clip.place(kit().thing(mb, fed[k], 80)).at(420 + k * 90.0, 380).span(5 + 2 * k, 9);
        c.id["mc33"] = clip.id();
    }
    c.id["mc34"] = animated(mb, "e11/mc34", 20, [](Sketch& s, const Box& b, const Palette& p, int f) {
                       draw::door(s, Box{b.r(30, 4, 40, 92)}, p, f > 1);
                       if (f > 1) s.noOutline().rect(b.r(50 - f * 1.5, 10, f * 3.0, 80), draw::lighter(0xfff0a8, 0.3)).outline();
                   }).id();
}

// The inner views: the examined object big, worked on, and what it yields.
void buildInnerClips(MovieBuilder& mb, Clips& c) {
    struct Inner {
        const char* name;
        int shown, yields;
    };
    for (auto [name, shown, yields] : {Inner{"mci1", pictures::wire, pictures::cutWire}, Inner{"mci2", pictures::fuse22, pictures::fuse28},
                                       Inner{"mci3", pictures::ironRod, pictures::rod}, Inner{"mci4", pictures::can18, pictures::can24}}) {
        auto clip = art::opening(mb, std::string("e11/") + name, kOpenFrames);
        kit().card(clip, 0, 0, kClipW, kClipH, palette().paper);
        clip.place(kit().thing(mb, shown, 240)).at(350, 250).span(1, kOpenFrames - 1);
        kit().offered(clip, yields, 350, 250);
        c.id[name] = clip.id();
    }
    {  // mci5: the folded paper opens on a tap to the order of the lamps.
        auto clip = art::opening(mb, "e11/mci5", kOpenFrames);
        kit().card(clip, 0, 0, kClipW, kClipH, palette().paper);
        clip.place(kit().thing(mb, pictures::cluePaper, 240)).at(350, 250).span(1, kOpenFrames - 1);
        kit().words(clip, "Turn the knob and wake the lamps", 40, 140, 620, draw::type::heading, kOpenFrames, kOpenFrames, true);
        kit().words(clip, "in turn: 1  2  3  4", 40, 230, 620, draw::type::title, kOpenFrames, kOpenFrames, true);
        c.id["mci5"] = clip.id();
    }
    {  // The intro: a figure wakes in the cellar and walks to the door.
        auto clip = mb.clip("e11/manMc", 30);
        clip.stop(1).stop(30);
        auto figure = draw::propShape(mb, "e11/figure", 90, 220, palette(), [](Sketch& s, const Box& b, const Palette& p) {
            s.shadow(b.r(0, 0, 100, 100));  // it walks on the floor
            s.circle(b.at(50, 14), b.len(12), 0xe8c39e);
            s.round(b.r(26, 28, 48, 44), b.len(6), p.accent);
            s.rect(b.r(30, 72, 16, 28), 0x3d4a5a).rect(b.r(54, 72, 16, 28), 0x3d4a5a);
        });
        clip.place(figure).span(1, 30).pose(Pose{0, 0}).tweenTo(30, Pose{300, 0});
        c.id["manMc"] = clip.id();
    }
}

// ---- the views -------------------------------------------------------------------------------
//
// Each room is furnished: its mechanisms stand on the floor, on the bench or hang on the wall,
// each the room's small copy of its close-up's clip with the close-up's spot laid over what
// it draws. A thing that lies loose is drawn on its furniture and takes the press itself: it
// carries a spot of its close-up inside it, so a tap on the thing leads where a tap beside it
// on the furniture does.

// A room's copy of a mechanism, `height` high, the middle of its foot at (x, bottom), with the
// spot of its close-up over it (none for a mechanism worked in the room itself).
void standCopy(LevelArt& a, const std::string& view, const Clips& c, const std::string& clip, double x, double bottom,
               double height, bool onFloor, bool spot = true) {
    rt::Rect box = a.addStandingCopy(view, c.id.at(clip), clip, x, bottom, height, onFloor).box;
    if (spot) a.addSpot(view, "zoom" + clip.substr(2), {box.x - 4, box.y - 4, box.width + 8, box.height + 8});
}

// ---- the furniture that single pick-ups lie on, and the room's scenery ----

void toolBoard(Sketch& s, const Box& b, const Palette& p) {
    draw::litDown(s.rect(b.r(0, 0, 100, 100), draw::lighter(p.wood, 0.35)), 0.14);
    s.noOutline();
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 8; ++col) s.circle(b.at(7 + col * 12.5, 9 + row * 16.5), b.len(1.2), draw::darker(p.wood, 0.3));
    // The outlines where the tools hang: a hammer, a spanner, and the screwdriver's.
    s.polygon(b.pts({{8, 20}, {30, 20}, {30, 30}, {22, 30}, {22, 86}, {16, 86}, {16, 30}, {8, 30}}), draw::darker(p.wood, 0.15));
    s.polygon(b.pts({{36, 16}, {44, 16}, {42, 84}, {38, 84}}), draw::darker(p.wood, 0.15));
    s.polygon(b.pts({{56, 58}, {92, 58}, {92, 66}, {56, 66}}), draw::darker(p.wood, 0.15));
    s.outline();
}
void stool(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(0, 0, 100, 100));
    s.line({b.at(20, 30), b.at(8, 100)}, p.wood, b.len(8)).line({b.at(80, 30), b.at(92, 100)}, p.wood, b.len(8));
    s.line({b.at(50, 30), b.at(50, 96)}, draw::darker(p.wood, 0.2), b.len(8));
    draw::litRight(s.ellipse(b.r(4, 18, 92, 20), draw::lighter(p.wood, 0.15)), 0.2);
}
void toolbox(Sketch& s, const Box& b, const Palette&) {
    s.shadow(b.r(0, 0, 100, 100));
    s.polygon(b.pts({{4, 30}, {96, 30}, {90, 2}, {10, 2}}), draw::darker(0xc9503c, 0.2));  // the lid, open
    draw::litRight(s.rect(b.r(0, 30, 100, 70), 0xc9503c), 0.2);
    s.rect(b.r(6, 34, 88, 16), draw::darker(0xc9503c, 0.55));  // inside
    s.rect(b.r(0, 56, 100, 6), draw::darker(0xc9503c, 0.2));
}
void pipeRack(Sketch& s, const Box& b, const Palette& p) {
    for (double v : {30.0, 70.0}) {
        draw::litDown(s.round(b.r(0, v - 8, 100, 16), b.len(6), p.metal), 0.22);
        s.line({b.at(2, v - 4), b.at(98, v - 4)}, draw::lighter(p.metal, 0.4), b.len(2));
    }
    for (double u : {10.0, 86.0}) s.rect(b.r(u, 10, 6, 80), draw::darker(p.metal, 0.35));
}
void cuttingBoard(Sketch& s, const Box& b, const Palette& p) {
    s.circle(b.at(50, 4), b.len(3), p.metal);  // the nail
    draw::litRight(s.round(b.r(10, 8, 80, 90), b.len(10), draw::lighter(p.wood, 0.3)), 0.2);
    s.circle(b.at(50, 18), b.len(6), draw::lighter(p.wall, 0.1));
    s.line({b.at(20, 60), b.at(60, 40)}, draw::darker(p.wood, 0.05), 1);
}
void sawhorse(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(0, 0, 100, 100));
    s.line({b.at(16, 20), b.at(4, 100)}, draw::darker(p.wood, 0.15), b.len(8));
    s.line({b.at(84, 20), b.at(96, 100)}, draw::darker(p.wood, 0.15), b.len(8));
    s.line({b.at(22, 20), b.at(30, 100)}, p.wood, b.len(8)).line({b.at(78, 20), b.at(70, 100)}, p.wood, b.len(8));
    draw::litRight(s.rect(b.r(0, 12, 100, 16), draw::lighter(p.wood, 0.15)), 0.2);
}
void paintShelf(Sketch& s, const Box& b, const Palette& p) {
    draw::shelf(s, b, p, 1);
    s.noOutline();
    s.ellipse(b.r(14, 74, 18, 8), 0x5a9e6f, 0.7).ellipse(b.r(64, 74, 18, 8), 0x3d6fb9, 0.7);
    s.rect(b.r(20, 82, 4, 12), 0x5a9e6f, 0.7);  // a drip down its front
    s.outline();
}
void clipboard(Sketch& s, const Box& b, const Palette& p) {
    s.circle(b.at(50, 3), b.len(3), p.metal);
    draw::litRight(s.round(b.r(8, 8, 84, 92), b.len(6), draw::darker(p.wood, 0.1)), 0.2);
    s.round(b.r(34, 4, 32, 10), b.len(3), p.metal);
}
void smallTable(Sketch& s, const Box& b, const Palette& p) { draw::table(s, b, p); }

// A note pinned to the wall, its corner marked in the colour of the lock it belongs to.
draw::PropFn noteFor(std::uint32_t mark) {
    return [mark](Sketch& s, const Box& b, const Palette& p) {
        draw::noteOnWall(s, b, p, 3);
        s.rect(b.r(70, 70, 22, 22), mark);
    };
}

// What a scenery close-up shows, for its prop's key.
const char* sceneryOf(int zoom) {
    switch (zoom) {
        case 8: case 43: return "plant";
        case 9: case 44: return "vase";
        case 38: return "crate";
        case 39: return "grate";
        case 40: return "emptyshelf";
        case 41: return "cushion";
        default: return "painting";
    }
}

draw::PropFn propOf(int zoom) {
    switch (zoom) {
        case 8: case 43: return draw::plant;
        case 9: case 44: return draw::vase;
        case 38: return draw::crate;
        case 39: return draw::grate;
        case 40: return [](Sketch& s, const Box& b, const Palette& p) { draw::shelf(s, b, p, 1); };
        case 41: return draw::cushion;
        default: return [](Sketch& s, const Box& b, const Palette& p) { draw::painting(s, b, p); };
    }
}

// A single pick-up: the furniture it lies on (the look), where on it the thing lies (in
// percent of the look's box) and how large it is there.
struct Pickup {
    int zoom, picture;
    const char* furniture;  // what the look draws, for its prop's key
    draw::PropFn look;
    double u, v, size;  // size in percent of the box's width
    bool low = false;   // furniture standing on the floor, wider than high
};

const std::vector<Pickup>& pickups() {
    static const std::vector<Pickup> list = {
        {4, pictures::screwdriver, "toolboard", toolBoard, 74, 62, 40},
        {36, pictures::stone, "stool", stool, 74, 12, 34, true},
        {17, pictures::symbol8, "toolbox", toolbox, 74, 30, 30, true},
        {27, pictures::ironRod, "piperack", pipeRack, 78, 50, 34},
        {18, pictures::symbol9, "smalltable", smallTable, 70, 2, 28, true},
        {19, pictures::knife, "cuttingboard", cuttingBoard, 50, 80, 56},
        {28, pictures::saw, "sawhorse", sawhorse, 76, 4, 36, true},
        {29, pictures::can18, "paintshelf", paintShelf, 70, 44, 30},
        {35, pictures::cluePaper, "clipboard", clipboard, 50, 75, 60},
    };
    return list;
}
// (Each thing lies off the middle of its furniture: the middle stays the furniture's own spot.)
const Pickup& pickup(int zoom) {
    for (auto& p : pickups())
        if (p.zoom == zoom) return p;
    throw std::logic_error("no pick-up in zoom" + std::to_string(zoom));
}

// The room's picture of a loose thing, centred on its origin, with the spot of its close-up
// over it: the thing takes the press and leads to the close-up.
std::string roomThing(MovieBuilder& mb, int picture, int zoom, double size) {
    std::string id = "e11/roomthing/" + std::to_string(picture) + "/" + std::to_string(static_cast<int>(size));
    if (mb.has(id)) return id;
    auto clip = mb.clip(id, 1);
    clip.place(draw::objectShape(mb, objectLooks().at(picture), size));
    clip.place(draw::spotClip(mb, "", size, size, palette())).at(-size / 2, -size / 2).name("zoom" + std::to_string(zoom)).button();
    return id;
}

// A pick-up's furniture in a room, with its spot, and the thing on it.
void placePickup(LevelArt& a, const std::string& view, int zoom, rt::Rect box) {
    const Pickup& p = pickup(zoom);
    a.addSpot(view, "zoom" + std::to_string(zoom), box, "e11/furniture/" + std::to_string(zoom), p.look);
    double size = box.width * p.size / 100;
    a.addToView(view, roomThing(a.movie(), p.picture, zoom, size))
        .at(box.x + box.width * p.u / 100, box.y + box.height * p.v / 100)
        .name(pt(p.picture));
}
// Scenery or a note in a room: drawn, and its spot.
void placeDrawn(LevelArt& a, const std::string& view, int zoom, rt::Rect box, const draw::PropFn& look) {
    a.addSpot(view, "zoom" + std::to_string(zoom), box, "e11/scenery/" + std::to_string(zoom), look);
}

void arrows(LevelArt& a, const std::string& view, int left, int right) {
    a.addSpot(view, "main" + std::to_string(left), {20, 666, 110, 50}, "e11/arrowL", [](Sketch& k, const Box& b, const Palette& p) {
        k.polygon(b.pts({{100, 20}, {30, 20}, {30, 0}, {0, 50}, {30, 100}, {30, 80}, {100, 80}}), p.accent);
    });
    a.addSpot(view, "main" + std::to_string(right), {1010, 666, 110, 50}, "e11/arrowR", [](Sketch& k, const Box& b, const Palette& p) {
        k.polygon(b.pts({{0, 20}, {70, 20}, {70, 0}, {100, 50}, {70, 100}, {70, 80}, {0, 80}}), p.accent);
    });
}

constexpr std::uint32_t kBlueMark = 0x3d6fb9, kGreyMark = 0x8d9aa6, kGreenMark = 0x5a9e6f;

void cellar(LevelArt& a, const Clips& c) {
    const std::string v = "main1";
    a.caption(v, "The cellar");
    a.addProp(v, "e11/cellarwindow", {420, 110, 200, 90}, [](Sketch& s, const Box& b, const Palette& p) { draw::window(s, b, p, true); });
    a.addProp(v, "e11/cellarshelf", {240, 250, 220, 110}, [](Sketch& s, const Box& b, const Palette& p) {
        draw::shelf(s, Box{b.r(0, 60, 100, 40)}, p, 1);
        for (int k = 0; k < 4; ++k) {  // old jars and bottles, round: darker on their far side
            std::uint32_t glass = k % 2 ? draw::lighter(p.metal, 0.3) : 0x7a9a6a;
            draw::litRight(s.round(b.r(8 + k * 23.0, 18 + (k % 2) * 14.0, 14, 70 - (k % 2) * 14.0), b.len(4), glass), 0.2);
        }
    });
    placeDrawn(a, v, 8, {20, 400, 100, 200}, propOf(8));
    placeDrawn(a, v, 9, {1000, 480, 80, 120}, propOf(9));
    standCopy(a, v, c, "mc33", 740, 600, 360, true);
    a.addToView(v, c.id.at("manMc")).at(150, 380).name("manMc");
    arrows(a, v, 4, 2);
}

void workshop(LevelArt& a, const Clips& c) {
    const std::string v = "main2";
    a.caption(v, "The workshop");
    // The wall: notes, a painting, the big screen, the tool board, the panel, the switch.
    placeDrawn(a, v, 1, {40, 110, 90, 110}, noteFor(kBlueMark));
    placeDrawn(a, v, 42, {150, 110, 140, 110}, propOf(42));
    standCopy(a, v, c, "mc11", 420, 330, 170, false);
    placePickup(a, v, 4, {560, 110, 190, 170});
    standCopy(a, v, c, "mc5", 835, 300, 150, false);
    placeDrawn(a, v, 6, {925, 120, 80, 100}, noteFor(kGreyMark));
    // The switch is thrown in the room itself; the plate under it leads to its close-up.
    standCopy(a, v, c, "mc13", 1075, 300, 150, false, false);
    a.addSpot(v, "zoom13", {1040, 308, 70, 28}, "e11/switchplate", [](Sketch& s, const Box& b, const Palette& p) {
        s.round(b.r(0, 0, 100, 100), b.len(20), draw::darker(p.metal, 0.1));
        s.circle(b.at(50, 50), b.len(14), p.accent);
    });
    // Low on the wall and on the floor.
    standCopy(a, v, c, "mc14", 110, 560, 170, false);
    standCopy(a, v, c, "mc3", 310, 640, 160, true);
    standCopy(a, v, c, "mc2", 500, 680, 110, true);
    a.addProp(v, "e11/bench", {640, 430, 280, 190}, draw::table);
    standCopy(a, v, c, "mc10", 720, 446, 110, false);
    standCopy(a, v, c, "mc12", 860, 446, 110, false);
    placePickup(a, v, 36, {700, 560, 100, 110});
    standCopy(a, v, c, "mc7", 1020, 640, 170, true);
    arrows(a, v, 1, 3);
}

void boilerRoom(LevelArt& a, const Clips& c) {
    const std::string v = "main3";
    a.caption(v, "The boiler room");
    a.addProp(v, "e11/pipes", {0, 84, 1140, 30}, [](Sketch& s, const Box& b, const Palette& p) {
        draw::litDown(s.round(b.r(0, 20, 100, 50), b.len(10), p.metal), 0.22);
        for (int k = 1; k < 8; ++k) s.rect(b.r(k * 12.5 - 0.6, 10, 1.2, 70), draw::darker(p.metal, 0.3));
    });
    placeDrawn(a, v, 21, {40, 130, 90, 110}, noteFor(kGreenMark));
    standCopy(a, v, c, "mc24", 330, 330, 130, false);
    standCopy(a, v, c, "mc31", 640, 360, 200, false);
    placePickup(a, v, 27, {800, 150, 200, 120});
    standCopy(a, v, c, "mc25", 120, 620, 260, true);
    standCopy(a, v, c, "mc15", 330, 640, 170, true);
    placePickup(a, v, 17, {450, 560, 150, 90});
    standCopy(a, v, c, "mc22", 700, 660, 120, true);
    standCopy(a, v, c, "mc20", 930, 640, 150, true);
    arrows(a, v, 2, 4);
}

void store(LevelArt& a, const Clips& c) {
    const std::string v = "main4";
    a.caption(v, "The store");
    placeDrawn(a, v, 37, {30, 110, 100, 130}, [](Sketch& s, const Box& b, const Palette& p) {
        static const std::uint32_t kinds[] = {0xc9503c, 0x3d6fb9, 0x5a9e6f};
        draw::noteOnWall(s, b, p, 0);
        for (int k = 0; k < kTiles; ++k)
            s.rect(b.r(18 + (k % 3) * 22.0, 14 + (k / 3) * 19.0, 18, 15), kinds[kTileTarget[static_cast<std::size_t>(k)] - 1]);
    });
    standCopy(a, v, c, "mc16", 240, 330, 210, false);
    standCopy(a, v, c, "mc26", 450, 330, 210, false);
    placeDrawn(a, v, 39, {560, 230, 110, 90}, propOf(39));
    placePickup(a, v, 35, {700, 110, 100, 140});
    placeDrawn(a, v, 40, {830, 150, 180, 60}, propOf(40));
    placePickup(a, v, 19, {1030, 110, 90, 150});
    placePickup(a, v, 29, {700, 300, 150, 70});
    placeDrawn(a, v, 43, {20, 440, 100, 190}, propOf(43));
    standCopy(a, v, c, "mc32", 220, 650, 110, true);
    placePickup(a, v, 18, {330, 520, 150, 120});
    standCopy(a, v, c, "mc23", 560, 660, 84, true);
    placeDrawn(a, v, 41, {660, 600, 110, 60}, propOf(41));
    standCopy(a, v, c, "mc30", 870, 580, 150, true);
    placePickup(a, v, 28, {780, 590, 150, 80});
    placeDrawn(a, v, 44, {950, 590, 60, 80}, propOf(44));
    placeDrawn(a, v, 38, {1030, 520, 100, 110}, propOf(38));
    arrows(a, v, 3, 1);
}

void rooms(LevelArt& a, const Clips& c) {
    cellar(a, c);
    workshop(a, c);
    boilerRoom(a, c);
    store(a, c);
}

void closeUps(LevelArt& a, const Clips& c) {
    static const char* captions[] = {"",
        "The blue chest's note", "A blue chest", "A glass case", "The tool board", "A panel",
        "The grey safe's note", "The grey safe under its lamp", "The cellar plant", "The cellar vase", "A small monitor",
        "A big screen", "A lamp", "A switch", "A hatch under a lamp", "The brass safe", "Sixteen cards", "A toolbox",
        "A small table", "A cutting board", "A tied crate", "The green chest's note", "A green chest",
        "A red chest", "Four holders", "A cupboard", "Twelve tiles", "A pipe rack", "A sawhorse",
        "A paint shelf", "A vice", "A knob and lamps", "A battery box", "The door and its generator", "The way out",
        "A clipboard", "A stool", "Drawing of the tiles", "A crate", "A grate", "An empty shelf", "A cushion",
        "A painting", "The store plant", "The store vase"};
    for (int n = 1; n <= kCloseUps; ++n) {
        std::string zoom = "zoom" + std::to_string(n);
        a.caption(zoom, captions[n]);
        if (n != 34) a.addBack(zoom);
    }
    for (const auto& [name, symbol] : c.id) {
        if (name.rfind("mci", 0) == 0 || name == "manMc") continue;
        int n = std::atoi(name.c_str() + 2);
        a.addToView("zoom" + std::to_string(n), symbol).at(kClipX, kClipY).name(name);
    }
    // A single pick-up lies on its furniture, large; taken, the furniture stays.
    for (const auto& p : pickups()) {
        std::string zoom = "zoom" + std::to_string(p.zoom);
        rt::Rect box = p.low ? rt::Rect{300, 260, 540, 400} : rt::Rect{340, 150, 460, 460};
        a.addProp(zoom, std::string("e11/closeup/") + p.furniture, box, p.look);
        a.addToView(zoom, kit().thing(a.movie(), p.picture, std::min(180.0, box.width * p.size / 100)))
            .at(box.x + box.width * p.u / 100, box.y + box.height * p.v / 100)
            .name(pt(p.picture));
    }
    // The notes name the lock each code opens.
    a.addNote("zoom1", {"The blue chest", codeText(kLocks[0].answer)}, 220);
    a.addNote("zoom6", {"The grey safe", codeText(kLocks[1].answer)}, 220);
    a.addNote("zoom21", {"The green chest", codeText(kLocks[3].answer)}, 220);
    // The kinds the twelve tiles must show, row by row.
    auto goal = a.movie().clip("e11/goal26", 1);
    kit().card(goal, 0, 0, 380, 470, a.palette().paper);
    static const std::uint32_t kinds[] = {0xc9503c, 0x3d6fb9, 0x5a9e6f};
    for (int k = 1; k <= kTiles; ++k) {
        int kind = kTileTarget[static_cast<std::size_t>(k - 1)];
        char key[40];
        std::snprintf(key, sizeof key, "e11/goalface/%d", kind);
        std::uint32_t tone = kinds[kind - 1];
        kit().prop(goal, key, {30 + ((k - 1) % 3) * 110.0, 20 + ((k - 1) / 3) * 110.0, 96, 96},
             [tone, kind](Sketch& s, const Box& b, const Palette& p) {
                 draw::tile(s, b, p, tone);
                 draw::drawThing(s, Box{b.r(20, 20, 60, 60)}, {Thing::Shape, draw::lighter(tone, 0.5), kind});
             });
    }
    a.addToView("zoom37", goal.id()).at(380, 110);
    for (int n : {8, 9, 38, 39, 40, 41, 42, 43, 44})
        a.addProp("zoom" + std::to_string(n), "e11/closeup/" + std::to_string(n) + sceneryOf(n), {370, 170, 400, 420}, propOf(n));
}

void innerViews(LevelArt& a, const Clips& c) {
    static const char* captions[] = {"", "The wire", "The fuse", "The iron rod", "The can", "The clue paper"};
    for (int n = 1; n <= kInnerViews; ++n) {
        std::string inner = "iner" + std::to_string(n);
        a.caption(inner, captions[n]);
        a.addClose(inner);
        // The card of the thing in the middle of the tray, whole on every frame.
        const std::string& id = c.id.at("mci" + std::to_string(n));
        draw::Fit fit =
            draw::fitInto(draw::drawnBoundsOfAllFrames(a.movie().movie(), id), layout::kInnerTrayInside, 0.5);
        a.addToView(inner, id).at(fit.x, fit.y).scale(fit.scale).name("mci" + std::to_string(n));
    }
}

// The title shows the workshop: the bench under the tool board on the left, the generator of
// the way out on the right.
void titlePicture(LevelArt& a) {
    auto workshop = draw::propShape(a.movie(), "e11/titleworkshop", 1280, 800, palette(),
                                    [](Sketch& s, const Box&, const Palette& p) {
                                        toolBoard(s, Box{{110, 200, 260, 180}}, p);
                                        draw::table(s, Box{{80, 400, 340, 160}}, p);
                                        draw::lamp(s, Box{{300, 330, 60, 84}}, p, true);
                                        s.shadow({830, 380, 360, 180});
                                        draw::litRight(s.round({830, 380, 360, 180}, 10, draw::darker(p.metal, 0.2)), 0.2);
                                        draw::socket(s, Box{{870, 420, 70, 80}}, p, 2);
                                        draw::socket(s, Box{{970, 420, 70, 80}}, p, 1);
                                        draw::lever(s, Box{{1080, 400, 70, 130}}, p, true);
                                    });
    a.gameMc().place(workshop).span(a.frameOf("add"), a.frameOf("start"));
}

void instructions(LevelArt& a) {
    a.instructions(
        {"Tap a spot to look closer; the arrows lead to the next room.",
         "Tap an object to take it; drag it from the bar to where it belongs.",
         "Press a wire, fuse, rod, can or paper in the bar to work on it.",
         "Turn cards two at a time to find the pairs; swap tiles beside each other.",
         "Turn the knob to wake the lamps in turn; feed the machines one by one."});
}

}  // namespace

rt::MoviePtr buildEscape11Movie() {
    LevelArt a(kLevel, viewLabels(kRooms, kCloseUps, kInnerViews), kObjects + 1);
    a.setObjectLooks(objectLooks());
    Clips c;
    buildLocks(a.movie(), c);
    buildFirstMechanisms(a.movie(), c);
    buildLaterMechanisms(a.movie(), c);
    buildInnerClips(a.movie(), c);
    titlePicture(a);
    instructions(a);
    rooms(a, c);
    closeUps(a, c);
    innerViews(a, c);
    slideSound(a.movie());
    collectSound(a.movie(), "Esc_copen");
    return a.finish();
}

template <>
rt::MoviePtr levelMovie<11>() {
    return buildEscape11Movie();
}

}  // namespace art
