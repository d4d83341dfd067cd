// The art of Level 14 ("Escape14.movie", on the content server): ten rooms, 42 close-ups and
// nine inner views. Every puzzle clip is one symbol, shown full size in its close-up and small
// in its room under the same instance name, so a room shows the state its close-ups left; a
// room's close-up spot is the furniture its clip stands on. Every code has its clue drawn in a
// view: the crown carries zoom41's, a note zoom7's and zoom13's, the magnifier's runs zoom32's
// and the sequence of zoom37.
//
// Clips that open stand closed on frame 1, play from "p1" (frame 2) and stand open on their
// last frame, which carries what they uncover as `mc` (`mc1`, `mc2`). Key spots are the child
// `a1` of a door's frame 1. Dials start on frame 1 and show the number of their frame.
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/lib/draw/lit.h"
#include "art/lib/draw/keyhole.h"
#include "art/lib/draw/kit.h"
#include "art/lib/level_art.h"
#include "art/lib/movies.h"
#include "art/lib/pieces.h"
#include "levels/escape14/tables.h"
#include "levels/level_movie.h"

namespace art {

namespace {

using namespace levels::escape14;
using draw::Box;
using draw::Palette;
using draw::Sketch;

constexpr int kOpenFrames = 6;  // closed, four frames opening, open
constexpr double kClipX = 200, kClipY = 120;

const Palette& palette() { return draw::levelPalette(kLevel); }

// Each object's picture: the pieces, keys, buttons and hearts of one name differ in colour and form.
const std::map<int, draw::ObjectLook>& objectLooks() {
    using draw::Thing;
    static const std::map<int, draw::ObjectLook> looks = {
        {1, {Thing::Crown, 0xd4a73a, 0}},     {2, {Thing::Piece, 0xb8643c, 0}},     {3, {Thing::Piece, 0x5a9e6f, 1}},
        {4, {Thing::Piece, 0x3d6fb9, 2}},     {5, {Thing::Key, 0xd4a73a, 0}},       {6, {Thing::Key, 0xb8c0c6, 1}},
        {7, {Thing::Key, 0xb87333, 2}},       {8, {Thing::Key, 0x5a9e6f, 0}},       {9, {Thing::Heart, 0x9a3b3b, 0}},
        {10, {Thing::Shape, 0x7d5cb0, 0}},    {11, {Thing::Injection, 0xdfeef5, 0}}, {12, {Thing::Injection, 0x5a9e6f, 1}},
        {13, {Thing::Medicine, 0x3d8eb9, 0}}, {14, {Thing::Magnifier, 0, 0}},      {15, {Thing::Sword, 0, 0}},
        {16, {Thing::Arrow, 0xc9503c, 0}},    {17, {Thing::Button, 0xe0566b, 0}},   {18, {Thing::Button, 0xf2c230, 1}},
        {19, {Thing::Rod, 0x6b4a33, 0}},      {20, {Thing::Heart, 0xe0566b, 1}}};
    return looks;
}

const draw::LevelKit& kit() {
    static const draw::LevelKit k = [] {
        draw::LevelLooks looks(palette(), objectLooks());
        looks.play = "p1";
        looks.backing = false;  // things stand on the room's furniture, not on cards
        looks.boldWords = true;
        looks.offeredName = [](int) { return std::string("mc"); };
        looks.hatchIn = {15, 10, 70, 80};
        return draw::LevelKit(looks);
    }();
    return k;
}

std::string dialSymbol(MovieBuilder& mb, int faces) { return kit().dial(mb, "e14/dial" + std::to_string(faces), faces); }

// A dial lock: dials n1 ... on a plate on frame 1, frame k of a dial showing k.
void dialsOn(ClipBuilder& clip, int dials, double w) {
    kit().dialsOn(clip, "e14/plate" + std::to_string(dials), {20, 120, w - 40, 110}, dialSymbol(clip.movie(), kDialFrames),
                  "n", dials);
}
// A key spot on a door's frame 1: the door's keyhole.
void keySpot(ClipBuilder& clip, const std::string& key, rt::Rect box) {
    clip.place(draw::spotClip(clip.movie(), key, box.width, box.height, palette(),
                              [](Sketch& s, const Box& b, const Palette& p) { draw::keyhole(s, Box{b.r(20, 0, 60, 100)}, p); }))
        .at(box.x, box.y)
        .onFrame(1)
        .name("a1");
}

// A socket that fills: empty on frame 1, the piece going in, in place on the last frame.
std::string socketClip(MovieBuilder& mb, const std::string& id, int picture) {
    if (mb.has(id)) return id;
    auto c = mb.clip(id, 4);
    c.stop(1).stop(4);
    kit().prop(c, "e14/socket", {0, 0, 100, 100}, [](Sketch& s, const Box& b, const Palette& p) { draw::socket(s, b, p, 0); });
    c.place(kit().thing(mb, picture, 50)).at(50, 50).span(2, 3);
    c.place(kit().thing(mb, picture, 80)).at(50, 50).onFrame(4);
    return id;
}

// A two-frame clip: off on frame 1, on on frame 2 (lamps, buttons, lights).
std::string twoFrames(MovieBuilder& mb, const std::string& id, double w, double h, std::uint32_t off,
                      std::uint32_t on, bool round = true) {
    if (mb.has(id)) return id;
    auto c = mb.clip(id, 2);
    c.stop(1).stop(2);
    for (int f = 1; f <= 2; ++f) {
        std::uint32_t tone = f == 1 ? off : on;
        char key[64];
        std::snprintf(key, sizeof key, "e14/two/%06x/%gx%g/%d", static_cast<unsigned>(tone), w, h, round ? 1 : 0);
        c.place(draw::propShape(mb, key, w, h, palette(), [tone, round](Sketch& s, const Box& b, const Palette&) {
             if (round)
                 s.ellipse(b.r(0, 0, 100, 100), tone);
             else
                 s.round(b.r(0, 0, 100, 100), b.len(15), tone);
         }))
            .onFrame(f);
    }
    return id;
}

struct Clips {
    std::map<std::string, std::string> id;  // by instance name
};

void buildLocks(MovieBuilder& mb, Clips& c) {
    const double w = 420, h = 360;
    {  // zoom7: a safe whose button checks the dials; open, it uncovers the way down to main3.
        auto clip = kit().opening(mb, "e14/m2zm7", 3);
        kit().prop(clip, "e14/m2zm7/shut", {0, 0, w, h}, [](Sketch& s, const Box& b, const Palette& p) {
            draw::safe(s, Box{b.r(5, 5, 90, 90)}, p, false);
        }, 1, 1);
        dialsOn(clip, 4, w);
        auto passage = draw::spotClip(mb, "e14/dmain3", 220, 240, palette(), [](Sketch& s, const Box& b, const Palette& p) {
            draw::hatch(s, b, p, true);
        });
        clip.place(passage).at(100, 60).span(2, 3).name("dmain3").button();
        c.id["m2zm7"] = clip.id();
    }
    auto lockWith = [&](const std::string& name, int dials, const draw::OpenLook& look, int picture) {
        auto clip = kit().opener(mb, "e14/" + name, w, h, look);
        dialsOn(clip, dials, w);
        if (picture) kit().offered(clip, picture, 210, 260);
        c.id[name] = clip.id();
    };
    lockWith("m3zm13", 4, kit().chestLook(0x6fd0e6), 0);
    lockWith("m7zm32", 4, kit().chestLook(0xc9503c), 0);
    // The crown safe wears a crown on its door, as its clue names it.
    lockWith("m9zm41", 3, [](Sketch& s, const Box& b, const Palette& p, bool open) {
        kit().safeLook()(s, b, p, open);
        if (!open) draw::drawThing(s, Box{b.r(40, 72, 20, 16)}, {draw::Thing::Crown, 0xd4a73a, 0});
    }, pictures::key1);
}

// The tall chest of drawers and the tall cupboard stand apart from the low ones of the hall by
// their height and their dark wood.
draw::OpenLook tallLook(bool drawers) {
    return [drawers](Sketch& s, const Box& b, const Palette& p, bool open) {
        Palette dark = p;
        dark.wood = draw::darker(p.wood, 0.35);
        if (drawers)
            draw::drawers(s, Box{b.r(24, 0, 52, 98)}, dark, 4, open);
        else
            draw::cupboard(s, Box{b.r(26, 0, 48, 98)}, dark, open);
    };
}

void buildOpeners(MovieBuilder& mb, Clips& c) {
    const double w = 420, h = 360;
    // What a chest holds lies in its open top; in a safe, drawers or a cupboard, inside its body.
    auto withObject = [&](const std::string& name, const draw::OpenLook& look, int picture, double y = 200) {
        auto clip = kit().opener(mb, "e14/" + name, w, h, look);
        kit().offered(clip, picture, 210, y);
        c.id[name] = clip.id();
        return clip;
    };
    withObject("m1zm1", kit().chestLook(0xd4a73a), pictures::crown, 140);
    withObject("m2zm4", kit().drawersLook(), pictures::button1);
    withObject("m2zm25", kit().cupboardLook(), pictures::button2);
    withObject("m7zm33", kit().chestLook(0x5a9e6f), pictures::magnifier, 140);
    withObject("m3zm14", kit().safeLook(), pictures::key2);
    withObject("m4zm18", tallLook(true), pictures::key3);
    withObject("m5zm22", kit().chestLook(0x9a3b3b), pictures::heart, 140);
    withObject("m7zm31", tallLook(false), pictures::key4);
    withObject("m10zm38", kit().chestLook(0x8d9aa6), pictures::sword, 140);
    withObject("m8zm39", kit().hatchLook(), pictures::arrow);
    {  // zoom3: the arrow opens the box; three pieces lie inside.
        auto clip = kit().opener(mb, "e14/m2zm3", w, h, kit().chestLook(0xc98a4b));
        kit().offered(clip, pictures::piece1, 130, 145, "mc");
        kit().offered(clip, pictures::piece2, 210, 145, "mc1");
        kit().offered(clip, pictures::piece3, 290, 145, "mc2");
        c.id["m2zm3"] = clip.id();
    }
    // The doors: a key on the spot `a1` opens each (zoom40's door takes it anywhere).
    for (const char* name : {"m1zm2", "m2zm5", "m4zm19", "m8zm40"}) {
        auto clip = kit().opener(mb, std::string("e14/") + name, 360, 520, kit().doorLook());
        if (std::string(name) != "m8zm40") keySpot(clip, std::string("e14/keyspot"), {230, 240, 60, 60});
        c.id[name] = clip.id();
    }
    {  // zoom15: opened with a tap, it shows three buttons; the left one is right.
        auto clip = kit().opener(mb, "e14/m3zm15", w, h, kit().hatchLook());
        const std::uint32_t tones[] = {0x5a9e6f, 0x3d6fb9, 0xc9503c};
        for (int k = 1; k <= kChoiceButtons; ++k) {
            auto b = twoFrames(mb, "e14/choice" + std::to_string(k), 80, 80, tones[k - 1], draw::lighter(tones[k - 1], 0.5));
            clip.place(b).at(60 + (k - 1) * 110.0, 240).onFrame(clip.frames()).name("a" + std::to_string(k));
        }
        c.id["m3zm15"] = clip.id();
    }
    {  // main3's box the three pieces open; inside, a1 lights once zoom15's hatch is open.
        auto clip = kit().opener(mb, "e14/m3zm12", w, h, kit().chestLook(0x7d5cb0));
        auto inside = twoFrames(mb, "e14/m3zm12in", 120, 60, 0x4a4440, 0x5a9e6f, false);
        clip.place(inside).at(150, 230).onFrame(clip.frames()).name("a1");
        c.id["m3zm12"] = clip.id();
    }
    {  // the sockets of zoom9 and zoom10.
        auto plate = mb.clip("e14/m3zm9", 1);
        kit().card(plate, 0, 0, w, h, draw::lighter(palette().wood, 0.4));
        plate.place(socketClip(mb, "e14/sock9a", pictures::piece1)).at(80, 120).name("a1");
        plate.place(socketClip(mb, "e14/sock9b", pictures::piece2)).at(240, 120).name("a2");
        c.id["m3zm9"] = plate.id();
        c.id["m3zm10"] = socketClip(mb, "e14/sock10", pictures::piece3);
    }
    {  // zoom27: the panel of the shape and the two buttons; open, an injection and the medicine.
        auto clip = mb.clip("e14/m6zm27", 2);
        clip.stop(1).stop(2);
        kit().card(clip, 0, 0, w, h, draw::lighter(palette().metal, 0.4));
        const int parts[] = {pictures::shape, pictures::button1, pictures::button2};
        for (int k = 1; k <= 3; ++k) {
            clip.place(draw::spotClip(mb, "e14/panelhole", 100, 100, palette(),
                                      [](Sketch& s, const Box& b, const Palette& p) { draw::socket(s, b, p, 0); }))
                .at(40 + (k - 1) * 130.0, 100)
                .onFrame(1);
            clip.place(kit().thing(mb, parts[k - 1], 80)).at(90 + (k - 1) * 130.0, 150).onFrame(1).name("a" + std::to_string(k));
        }
        kit().prop(clip, "e14/m6zm27/open", {0, 0, w, h}, [](Sketch& s, const Box& b, const Palette& p) {
            draw::cupboard(s, Box{b.r(15, 5, 70, 90)}, p, true);
        }, 2, 2);
        kit().offered(clip, pictures::injection, 150, 220, "mc");
        kit().offered(clip, pictures::medicine, 270, 220, "mc1");
        c.id["m6zm27"] = clip.id();
    }
    {  // zoom28: what the panel held.
        auto clip = mb.clip("e14/m6zm28", 2);
        clip.stop(1).stop(2);
        kit().card(clip, 0, 0, w, h, draw::lighter(palette().wood, 0.4));
        kit().prop(clip, "e14/m6zm28/shelf", {20, 240, w - 40, 100}, [](Sketch& s, const Box& b, const Palette& p) {
            draw::shelf(s, b, p, 1);
        });
        kit().offered(clip, pictures::injection, 140, 200, "mc");
        kit().offered(clip, pictures::medicine, 280, 200, "mc1");
        c.id["m6zm28"] = clip.id();
    }
}

// The magnifier's spots: zoom34's plate shows zoom32's code while the glass passes over it;
// zoom36's box, opened, shows the sequence of zoom37 the same way.
void buildMagnified(MovieBuilder& mb, Clips& c) {
    const double w = 420, h = 360;
    constexpr int runFrames = 48;
    {
        auto clip = mb.clip("e14/m7zm34", runFrames);
        clip.stop(1).stop(runFrames);
        kit().card(clip, 0, 0, w, h, palette().paper);
        kit().prop(clip, "e14/faint", {60, 120, 300, 120}, [](Sketch& s, const Box& b, const Palette& p) {
            draw::noteOnWall(s, b, p, 3);
        }, 1, 1);
        kit().card(clip, 40, 100, 340, 160, draw::lighter(palette().paper, 0.3), 2, runFrames);
        kit().words(clip, "The red chest:", 40, 112, 340, draw::type::label, 2, runFrames);
        kit().words(clip, codeText(kAnswer32), 40, 160, 340, draw::type::title, 2, runFrames);
        clip.place(kit().thing(mb, pictures::magnifier, 120)).at(60, 80).tweenTo(runFrames, {340, 80}).span(2, runFrames);
        c.id["m7zm34"] = clip.id();
    }
    {
        const int frames = runFrames + 2;
        auto clip = mb.clip("e14/m7zm36", frames);
        clip.stop(1).stop(2).stop(frames).label(2, "s2");
        kit().prop(clip, "e14/m7zm36/shut", {0, 0, w, h}, [](Sketch& s, const Box& b, const Palette& p) {
            draw::chest(s, Box{b.r(10, 30, 80, 66)}, p, false, 0x3d6fb9);
        }, 1, 1);
        kit().prop(clip, "e14/m7zm36/open", {0, 0, w, h}, [](Sketch& s, const Box& b, const Palette& p) {
            draw::chest(s, Box{b.r(10, 30, 80, 66)}, p, true, 0x3d6fb9);
        }, 2, frames);
        kit().card(clip, 20, 20, 380, 90, palette().paper, 3, frames);
        kit().words(clip, codeText(kSequence, " "), 20, 45, 380, draw::type::body, 3, frames);
        c.id["m7zm36"] = clip.id();
    }
}

// zoom17's tiles, zoom21's pegs and zoom37's dial with its lamps and progress.
void buildBoards(MovieBuilder& mb, Clips& c) {
    const Palette& p = palette();
    {
        auto tileId = std::string("e14/tile");
        auto tile = mb.clip(tileId, kSwapTiles);
        tile.stopOnEveryFrame();
        for (int f = 1; f <= kSwapTiles; ++f) {
            std::uint32_t tone = draw::lighter(0x3d6fb9, 0.05 * f);
            char key[48];
            std::snprintf(key, sizeof key, "e14/tileface%d", f);
            tile.place(draw::propShape(mb, key, 76, 76, p, [tone](Sketch& s, const Box& b, const Palette& pal) {
                 draw::tile(s, b, pal, tone);
             }))
                .onFrame(f);
            kit().words(tile, std::to_string(f), 0, 20, 76, draw::type::heading, f, f);
        }
        auto board = mb.clip("e14/m4zm17", 2);
        board.stop(1).stop(2);
        kit().card(board, 0, 0, 360, 360, draw::lighter(p.wood, 0.3));
        for (int k = 1; k <= kSwapTiles; ++k)
            board.place(tileId).at(12 + ((k - 1) % 4) * 86.0, 12 + ((k - 1) / 4) * 86.0).onFrame(1).name(
                "n" + std::to_string(k));
        // Solved, the tiles stay in their order inside a lit rim.
        kit().prop(board, "e14/m4zm17/solved", {0, 0, 360, 360}, [](Sketch& s, const Box& b, const Palette&) {
            s.frame(b.r(0, 0, 100, 100), 0x5a9e6f, b.len(2.5), b.len(3));
        }, 2, 2);
        for (int k = 1; k <= kSwapTiles; ++k) {
            std::uint32_t tone = draw::lighter(0x3d6fb9, 0.05 * k);
            char key[48];
            std::snprintf(key, sizeof key, "e14/tileface%d", k);
            double x = 12 + ((k - 1) % 4) * 86.0, y = 12 + ((k - 1) / 4) * 86.0;
            board.place(draw::propShape(mb, key, 76, 76, p, [tone](Sketch& s, const Box& b, const Palette& pal) {
                     draw::tile(s, b, pal, tone);
                 }))
                .at(x, y)
                .onFrame(2);
            kit().words(board, std::to_string(k), x, y + 20, 76, draw::type::heading, 2, 2);
        }
        c.id["m4zm17"] = board.id();
    }
    {
        auto cell = mb.clip("e14/pegcell", 2);
        cell.stop(1).stop(2);
        kit().prop(cell, "e14/peghole", {0, 0, 70, 70}, [](Sketch& s, const Box& b, const Palette& pal) {
            draw::socket(s, b, pal, 0);
        });
        cell.place(draw::objectShape(mb, {draw::Thing::Ball, 0xc9503c, 0}, 50)).at(35, 35).onFrame(1);
        auto board = mb.clip("e14/puz10", 1);
        kit().card(board, 0, 0, 420, 540, draw::lighter(p.wood, 0.3));
        // Rows of 2, 4, 4, 4 and 2 cells; the short rows stand over the middle two.
        const int rowOf[] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4};
        const int colOf[] = {0, 1, 2, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 1, 2};
        for (int k = 1; k <= kPegCells; ++k)
            board.place(cell.id()).at(40 + colOf[k] * 90.0, 20 + rowOf[k] * 90.0).name("i" + std::to_string(k)).button();
        // Setting the pegs back: a round key with a turning arrow.
        auto again = draw::spotClip(mb, "e14/pegsagain", 64, 64, p, [](Sketch& s, const Box& b, const Palette& pal) {
            s.circle(b.at(50, 50), b.len(46), pal.accent);
            s.line(draw::arc(b.at(50, 50), b.len(24), b.len(24), -60, 220), pal.paper, b.len(9));
            s.polygon({b.at(74, 14), b.at(82, 42), b.at(56, 36)}, pal.paper);
        });
        board.place(again).at(178, 462).name("_reset").button();
        c.id["puz10"] = board.id();
    }
    {
        auto puzzle = mb.clip("e14/m10zm37", 2);
        puzzle.stop(1).stop(2);
        kit().card(puzzle, 0, 0, 460, 380, draw::lighter(p.metal, 0.4));
        puzzle.place(dialSymbol(mb, kSequenceDialFrames)).at(60, 60).onFrame(1).name("n1").button();
        auto check = draw::spotClip(mb, "e14/check", 90, 90, p, [](Sketch& s, const Box& b, const Palette& pal) {
            draw::padButton(s, b, pal, false);
        });
        puzzle.place(check).at(180, 55).onFrame(1).name("b1").button();
        for (int k = 1; k <= kLamps; ++k)
            puzzle.place(twoFrames(mb, "e14/lamp", 40, 40, 0x4a4440, 0xf2c230)).at(300 + ((k - 1) % 2) * 60.0,
                                                                                        50 + ((k - 1) / 2) * 60.0)
                .onFrame(1)
                .name("l" + std::to_string(k));
        auto progress = mb.clip("e14/progress", kProgressFrames);
        progress.stopOnEveryFrame();
        kit().card(progress, 0, 0, 360, 40, 0x4a4440);
        for (int step = 1; step <= 9; ++step)
            kit().card(progress, 4, 4, 352.0 * step / 9, 32, 0x5a9e6f, 10 * step, step == 9 ? kProgressFrames : 10 * step + 9);
        puzzle.place(progress.id()).at(50, 220).onFrame(1).name("m");
        // Solved, the dial rests with every lamp lit and the bar full.
        puzzle.place(dialSymbol(mb, kSequenceDialFrames)).at(60, 60).onFrame(2);
        puzzle.place(check).at(180, 55).onFrame(2);
        kit().prop(puzzle, "e14/m10zm37/solved", {0, 0, 460, 380}, [](Sketch& s, const Box& b, const Palette&) {
            for (int k = 0; k < 4; ++k)
                s.circle({b.area.x + 320.0 + (k % 2) * 60, b.area.y + 70.0 + (k / 2) * 60}, 20, 0xf2c230);
            s.rect({b.area.x + 50, b.area.y + 220, 360, 40}, 0x4a4440);
            s.rect({b.area.x + 54, b.area.y + 224, 352, 32}, 0x5a9e6f);
        }, 2, 2);
        c.id["m10zm37"] = puzzle.id();
    }
}

void buildScenes(MovieBuilder& mb, Clips& c) {
    const Palette& p = palette();
    // The mummy: as found ("s1"), struck by the sword (to "s2"), the heart given from "p2" to "s3".
    {
        constexpr int s2 = 8, p2 = 9, s3 = 16;
        auto mummy = mb.clip("e14/mummy", s3);
        mummy.label(1, "s1").label(s2, "s2").label(p2, "p2").label(s3, "s3").stop(1).stop(s2).stop(s3);
        kit().prop(mummy, "e14/sarcophagus", {0, 0, 200, 420}, [](Sketch& s, const Box& b, const Palette& pal) {
            draw::litRight(s.round(b.r(10, 0, 80, 100), b.len(30), pal.wood), 0.22);
            draw::litRight(s.round(b.r(20, 6, 60, 88), b.len(24), 0xe9d8a6));
            s.ellipse(b.r(30, 8, 40, 16), 0xd9c48f);
        });
        for (int f = 2; f <= s3; ++f)
            mummy.place(kit().thing(mb, pictures::sword, 90)).at(100, 200).rotation(f < s2 ? f * 10.0 : 70).onFrame(f);
        mummy.place(kit().thing(mb, pictures::treatedHeart, 60)).at(100, 150).span(p2, s3);
        auto num = twoFrames(mb, "e14/mummynum", 60, 30, 0x4a4440, 0xf2c230, false);
        mummy.place(num).at(70, 330).name("num");
        c.id["mummy"] = mummy.id();
    }
    // The injection chain: the medicine takes the injection, the heart the filled one.
    auto chain = [&](const std::string& name, int before, int gives) {
        auto clip = kit().opening(mb, "e14/" + name);
        kit().card(clip, 0, 0, 500, 360, draw::lighter(p.wall, 0.4));
        clip.place(kit().thing(mb, before, 200)).at(250, 170);
        for (int f = 2; f < clip.frames(); ++f)
            clip.place(kit().thing(mb, pictures::injection, 90)).at(420 - f * 20.0, 120).onFrame(f);
        kit().offered(clip, gives, 420, 280);
        c.id[name] = clip.id();
    };
    chain("iner1mc", pictures::medicine, pictures::filledInjection);
    chain("iner2mc", pictures::heart, pictures::treatedHeart);
    for (const char* name : {"iner7mc", "iner9mc"})
        c.id[name] = kit().opener(mb, std::string("e14/") + name, 420, 360, kit().drawersLook()).id();
    {  // The keypad: keys n1 ... n9 and the four lights of b.
        auto mobile = mb.clip("e14/mobile", 2);
        mobile.stop(1).stop(2);
        kit().card(mobile, 0, 0, 300, 420, p.metal);
        auto key = draw::spotClip(mb, "e14/key", 70, 70, p, [](Sketch& s, const Box& b, const Palette& pal) {
            draw::padButton(s, b, pal, false);
        });
        for (int k = 1; k <= kKeypadKeys; ++k)
            mobile.place(key).at(30 + ((k - 1) % 3) * 85.0, 120 + ((k - 1) / 3) * 85.0).onFrame(1).name(
                "n" + std::to_string(k)).button();
        auto lights = mb.clip("e14/lights", 1);
        for (int k = 1; k <= 4; ++k)
            lights.place(twoFrames(mb, "e14/light", 30, 30, 0x5a9e6f, 0x5a9e6f)).at((k - 1) * 50.0, 0).name(
                "a" + std::to_string(k));
        mobile.place(lights.id()).at(60, 40).onFrame(1).name("b");
        kit().card(mobile, 20, 20, 260, 380, 0x5a9e6f, 2, 2);
        c.id["mobile"] = mobile.id();
    }
    {  // zoom42: the rod lies on a stand.
        auto stand = mb.clip("e14/m9zm42", 1);
        kit().prop(stand, "e14/stand", {0, 100, 300, 80}, [](Sketch& s, const Box& b, const Palette& pal) {
            draw::shelf(s, b, pal, 1);
        });
        stand.place(kit().thing(mb, pictures::rod, 120)).at(150, 70).name("mc");
        c.id["m9zm42"] = stand.id();
    }
    c.id["m6zm26"] = kit().thing(mb, pictures::shape, 120);
}

// ---- the rooms -------------------------------------------------------------------------------

// Where a room's thing stands: on a table or on the floor (a door, a lamp, a plant, the mummy
// on its rug), on a shelf or hung on the wall.
enum class Under { Table, Shelf, Floor, Note, Painting, Lamp, Plant, Wall };

constexpr double kFloorLine = 576;  // the foot of the back wall (the room shell's floor line)
constexpr double kTableTop = 478, kShelfTop = 336;

struct Spot {
    int zoom;          // 0: the clip alone, no way into a close-up
    const char* clip;  // the close-up's clip shown here ("" the spot is the furniture itself)
    double scale;
    Under under;
    double x;          // the middle of the thing across the room
    double width = 0;  // its furniture's width (0: the usual)
};

// The clips whose objects the room offers: a press on the thing takes it there, so their spot is
// the furniture they stand on alone.
bool offersInTheRoom(const std::string& clip) {
    static const std::set<std::string> offering = {"m1zm1",  "m2zm3",  "m2zm4",  "m2zm25", "m3zm14", "m4zm18",
                                                   "m5zm22", "m6zm26", "m6zm27", "m7zm31", "m7zm33", "m8zm39",
                                                   "m9zm41", "m9zm42", "m10zm38"};
    return offering.count(clip) > 0;
}

// The clips whose dials or buttons turn in the room too: their spot leaves the lock's plate free.
bool turnsInTheRoom(const std::string& clip) {
    static const std::set<std::string> locks = {"m2zm7", "m3zm13", "m7zm32", "m9zm41", "m10zm37", "m4zm17"};
    return locks.count(clip) > 0;
}

void room(LevelArt& a, const std::string& view, const std::string& caption, const Clips& c,
          const std::vector<Spot>& spots) {
    a.caption(view, caption);
    const rt::Movie& movie = a.movie().movie();
    for (const Spot& s : spots) {
        std::string zoom = "zoom" + std::to_string(s.zoom);
        char key[64];
        // The furniture itself is the spot: a note, a painting, a lamp, a plant, a shelf.
        if (!*s.clip) {
            double w = s.width ? s.width : 140;
            rt::Rect box;
            draw::PropFn fn;
            switch (s.under) {
                case Under::Note: box = {s.x - w / 2, 150, w, 150}; fn = [](Sketch& k, const Box& b, const Palette& p) { draw::noteOnWall(k, b, p, 3); }; break;
                case Under::Painting: box = {s.x - w / 2, 140, w, 130}; fn = [](Sketch& k, const Box& b, const Palette& p) { draw::painting(k, b, p); }; break;
                case Under::Lamp: box = {s.x - 50, kFloorLine - 250, 100, 260}; fn = [](Sketch& k, const Box& b, const Palette& p) { draw::lamp(k, b, p); }; break;
                case Under::Plant: box = {s.x - 60, kFloorLine - 170, 120, 180}; fn = draw::plant; break;
                case Under::Shelf: box = {s.x - w / 2, 160, w, 200}; fn = [](Sketch& k, const Box& b, const Palette& p) { draw::shelf(k, b, p, 3); }; break;
                default: box = {s.x - w / 2, kTableTop - 14, w, 150}; fn = draw::table; break;
            }
            std::snprintf(key, sizeof key, "e14/%s/%d/%gx%g/%.0f", view.c_str(), s.zoom, box.width, box.height, s.x);
            if (s.zoom)
                a.addSpot(view, zoom, box, key, fn);
            else
                a.addProp(view, key, box, fn);  // furnishing only
            continue;
        }
        // What it stands on, then the clip standing on it, then the spot over both.
        const std::string& id = c.id.at(s.clip);
        rt::Rect drawn = draw::drawnBounds(movie, id);
        if (drawn.empty()) drawn = {0, 0, 100, 100};
        double w = s.width ? s.width : std::max(150.0, drawn.width * s.scale + 40);
        double foot = kFloorLine + 2;
        std::snprintf(key, sizeof key, "e14/%s/under%d", view.c_str(), s.zoom);
        rt::Rect under{};
        switch (s.under) {
            case Under::Table:
                under = {s.x - w / 2, kTableTop - 14, w, 150};
                a.addProp(view, key, under, draw::table);
                foot = kTableTop;
                break;
            case Under::Shelf:
                under = {s.x - w / 2, kShelfTop - 88, w, 100};
                a.addProp(view, key, under, [](Sketch& k, const Box& b, const Palette& p) { draw::shelf(k, b, p, 1); });
                foot = kShelfTop;
                break;
            case Under::Floor:
                if (std::string(s.clip) == "mummy") {  // the sarcophagus stands on a rug on the floor
                    under = {s.x - w / 2, kFloorLine + 40, w, 60};
                    a.addProp(view, key, under, draw::rug);
                    foot = kFloorLine + 70;
                }
                break;
            case Under::Wall: foot = 330; break;
            default: break;
        }
        double x = s.x - (drawn.x + drawn.width / 2) * s.scale;
        double y = foot - (drawn.y + drawn.height) * s.scale;
        a.addRoomCopy(view, id, s.clip, x, y, s.scale);
        if (!s.zoom) continue;
        rt::Rect thing{x + drawn.x * s.scale, y + drawn.y * s.scale, drawn.width * s.scale, drawn.height * s.scale};
        if (offersInTheRoom(s.clip)) {
            // The furniture under it, or for a thing on the floor a strip at its foot.
            rt::Rect foot = under.width > 0 ? rt::Rect{under.x, std::max(under.y, thing.y + thing.height), under.width,
                                                       under.y + under.height * 0.6 - std::max(under.y, thing.y + thing.height)}
                                            : rt::Rect{thing.x, thing.y + thing.height, thing.width, 24};
            if (foot.height < 24) foot.height = 24;
            a.addSpot(view, zoom, foot);
            continue;
        }
        double top = turnsInTheRoom(s.clip) ? y + 232 * s.scale : thing.y;  // below the lock's plate
        double bottom = std::max(thing.y + thing.height, under.height > 0 ? under.y + under.height * 0.35 : 0.0);
        double left = std::min(thing.x, under.width > 0 ? under.x : thing.x);
        double right = std::max(thing.x + thing.width, under.width > 0 ? under.x + under.width : 0.0);
        a.addSpot(view, zoom, {left, top, right - left, bottom - top});
    }
}

void arrow(LevelArt& a, const std::string& view, const std::string& name, bool right) {
    double x = right ? 1000 : 20;
    a.addSpot(view, name, {x, 716, 120, 60}, std::string("e14/arrow") + (right ? "r" : "l"),
              [right](Sketch& k, const Box& b, const Palette& p) {
                  if (right)
                      k.polygon(b.pts({{0, 20}, {70, 20}, {70, 0}, {100, 50}, {70, 100}, {70, 80}, {0, 80}}), p.accent);
                  else
                      k.polygon(b.pts({{100, 20}, {30, 20}, {30, 0}, {0, 50}, {30, 100}, {30, 80}, {100, 80}}), p.accent);
              });
}

// What furnishes a room and leads nowhere: a window on the wall, a mat before a door.
void windowAt(LevelArt& a, const std::string& view, double x) {
    a.addProp(view, "e14/window", {x - 80, 130, 160, 190}, [](Sketch& s, const Box& b, const Palette& p) { draw::window(s, b, p, true); });
}
void matAt(LevelArt& a, const std::string& view, double x) {
    a.addProp(view, "e14/mat", {x - 120, kFloorLine + 24, 240, 56}, draw::rug);
}

void rooms(LevelArt& a, const Clips& c) {
    for (auto [view, x] : std::vector<std::pair<const char*, double>>{
             {"main1", 600}, {"main2", 380}, {"main4", 860}, {"main8", 700}})
        matAt(a, view, x);
    for (auto [view, x] : std::vector<std::pair<const char*, double>>{{"main1", 880}, {"main5", 330}, {"main6", 230},
                                                                       {"main8", 960}, {"main9", 530}, {"main10", 530}})
        windowAt(a, view, x);
    const double box = 0.36, door = 0.62, loose = 0.6;
    using U = Under;
    room(a, "main1", "The antechamber", c,
         {{16, "", 1, U::Painting, 250, 200}, {1, "m1zm1", box, U::Table, 250, 230}, {2, "m1zm2", door, U::Floor, 600},
          {0, "", 1, U::Plant, 1040}});
    arrow(a, "main1", "main9", true);
    room(a, "main2", "The great hall", c,
         {{4, "m2zm4", box, U::Shelf, 130}, {3, "m2zm3", box, U::Table, 140, 220}, {5, "m2zm5", door, U::Floor, 380},
          {8, "", 1, U::Note, 590, 130}, {7, "m2zm7", box, U::Table, 600, 220}, {25, "m2zm25", box, U::Shelf, 860},
          {0, "", 1, U::Plant, 860}});
    arrow(a, "main2", "main1", false);
    arrow(a, "main2", "main6", true);
    room(a, "main3", "The burial chamber", c,
         {{11, "", 1, U::Note, 70, 100},      {6, "", 1, U::Lamp, 70},              {10, "m3zm10", 0.9, U::Shelf, 205, 130},
          {9, "m3zm9", 0.3, U::Table, 215, 160}, {20, "", 1, U::Painting, 350, 130}, {0, "mummy", 0.6, U::Floor, 380, 200},
          {13, "m3zm13", 0.3, U::Shelf, 500, 150}, {12, "m3zm12", 0.3, U::Table, 545, 160}, {30, "", 1, U::Painting, 650, 130},
          {14, "m3zm14", 0.3, U::Table, 730, 160}, {24, "", 1, U::Shelf, 790, 120},   {15, "m3zm15", 0.3, U::Wall, 930},
          {35, "", 1, U::Note, 1070, 100},     {23, "", 1, U::Plant, 1060}});
    arrow(a, "main3", "main2", false);
    room(a, "main4", "The scribes' room", c,
         {{17, "m4zm17", 0.42, U::Table, 250, 240}, {18, "m4zm18", 0.55, U::Floor, 560}, {19, "m4zm19", door, U::Floor, 860}});
    arrow(a, "main4", "main2", false);
    // The peg board lies on the game table: what the table's close-up holds.
    a.addProp("main5", "e14/gametable/pegs", {250, 442, 160, 36}, [](Sketch& s, const Box& b, const Palette& p) {
        draw::litDown(s.polygon(b.pts({{10, 0}, {90, 0}, {100, 100}, {0, 100}}), draw::lighter(p.wood, 0.3)), 0.15);
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 5; ++k) s.circle(b.at(18 + k * 16 - (r - 1) * 2, 22 + r * 28), b.len(13), 0xc9503c);
    });
    room(a, "main5", "The game room", c,
         {{21, "", 1, U::Table, 330, 300}, {22, "m5zm22", 0.45, U::Floor, 760}, {0, "", 1, U::Lamp, 1040}});
    arrow(a, "main5", "main4", false);
    room(a, "main6", "The healer's room", c,
         {{26, "m6zm26", loose, U::Table, 230, 220}, {27, "m6zm27", box, U::Wall, 560}, {29, "", 1, U::Note, 880, 130},
          {0, "", 1, U::Plant, 880}, {0, "", 1, U::Lamp, 1060}});
    arrow(a, "main6", "main2", false);
    arrow(a, "main6", "main7", true);
    room(a, "main7", "The lens room", c,
         {{31, "m7zm31", 0.6, U::Floor, 110}, {32, "m7zm32", 0.32, U::Table, 330, 180}, {34, "m7zm34", 0.32, U::Shelf, 330, 170},
          {33, "m7zm33", 0.32, U::Table, 580, 180}, {36, "m7zm36", 0.32, U::Table, 830, 180}});
    arrow(a, "main7", "main6", false);
    arrow(a, "main7", "main8", true);
    // The armoury's arms: two shields on the wall, spears in a rack on the floor.
    a.addProp("main8", "e14/armoury/shields", {400, 150, 210, 110}, [](Sketch& s, const Box& b, const Palette& p) {
        for (double x : {0.0, 52.0}) {
            std::uint32_t face = x == 0 ? 0x9a3b3b : 0x3d6fb9;
            s.shadow(b.r(x + 3, 8, 46, 92));
            draw::litRight(s.ellipse(b.r(x, 0, 48, 92), p.metal));
            draw::litRight(s.ellipse(b.r(x + 5, 9, 38, 74), face));
            s.circle(b.at(x + 24, 46), b.len(10), draw::lighter(p.metal, 0.2));
        }
    });
    a.addProp("main8", "e14/armoury/spears", {50, 300, 150, 300}, [](Sketch& s, const Box& b, const Palette& p) {
        s.shadow(b.r(0, 94, 100, 6));
        for (int k = 0; k < 3; ++k) {
            double x = 22 + k * 28.0;
            draw::litRight(s.rect(b.r(x, 10, 5, 86), p.wood), 0.25);
            s.polygon(b.pts({{x - 4, 11}, {x + 2.5, 0}, {x + 9, 11}}), p.metal);
        }
        const std::uint32_t rail = draw::darker(p.wood, 0.2);
        draw::litRight(s.rect(b.r(6, 40, 88, 6), rail));
        draw::litRight(s.rect(b.r(6, 88, 88, 8), rail));
    });
    room(a, "main8", "The armoury", c, {{39, "m8zm39", 0.5, U::Wall, 300}, {40, "m8zm40", door, U::Floor, 700}, {0, "", 1, U::Lamp, 1070}});
    arrow(a, "main8", "main7", false);
    room(a, "main9", "The crown room", c,
         {{41, "m9zm41", 0.42, U::Table, 300, 240}, {42, "m9zm42", 0.5, U::Table, 760, 240}});
    arrow(a, "main9", "main1", false);
    // The treasury's treasure: a heap of gold coins and an urn on the floor.
    a.addProp("main10", "e14/treasury/gold", {880, 500, 210, 110}, [](Sketch& s, const Box& b, const Palette&) {
        const std::uint32_t gold = 0xd4a73a;
        s.shadow(b.r(0, 80, 100, 20));
        draw::litRight(s.polygon(b.pts({{0, 92}, {20, 50}, {44, 24}, {62, 30}, {84, 56}, {100, 92}}), gold), 0.22);
        for (auto [x, y] : std::vector<std::pair<double, double>>{{22, 70}, {40, 44}, {58, 58}, {74, 78}, {48, 80}})
            s.ellipse(b.r(x, y, 14, 9), draw::lighter(gold, 0.3));
    });
    a.addProp("main10", "e14/treasury/urn", {50, 430, 100, 180}, draw::vase);
    room(a, "main10", "The treasury", c,
         {{37, "m10zm37", 0.42, U::Table, 300, 240}, {38, "m10zm38", 0.5, U::Floor, 760}});
    arrow(a, "main10", "main8", false);
}

// ---- close-ups and inner views ------------------------------------------------------------------

void closeUps(LevelArt& a, const Clips& c) {
    static const char* captions[] = {"",
        "A golden chest", "The antechamber door", "A wooden box", "Two drawers", "The hall door", "An oil lamp",
        "The hall safe",
        "A tablet", "Two sockets", "A socket", "The turquoise chest's note", "A purple chest",
        "A turquoise chest", "A wall safe", "The chamber hatch", "A river painting", "Sixteen tiles", "A tall chest of drawers",
        "The scribes' door", "A lake painting", "The peg board", "A dark red box", "A plant", "A shelf", "A cupboard",
        "A shape", "A panel", "What the panel held", "The hall safe's note", "A sea painting", "A tall cupboard",
        "A red chest", "A green chest", "A faded note", "The mummy's note", "A blue box", "A dial",
        "A grey chest", "The armoury hatch", "The armoury door", "A crown safe", "A stand"};
    for (int n = 1; n <= kCloseUps; ++n) {
        a.caption("zoom" + std::to_string(n), captions[n]);
        a.addBack("zoom" + std::to_string(n));
    }
    const std::pair<int, const char*> atClip[] = {
        {1, "m1zm1"},   {3, "m2zm3"},   {4, "m2zm4"},   {7, "m2zm7"},   {9, "m3zm9"},   {12, "m3zm12"},
        {13, "m3zm13"}, {14, "m3zm14"}, {15, "m3zm15"}, {18, "m4zm18"}, {22, "m5zm22"}, {25, "m2zm25"},
        {27, "m6zm27"}, {28, "m6zm28"}, {31, "m7zm31"}, {32, "m7zm32"}, {33, "m7zm33"}, {34, "m7zm34"},
        {36, "m7zm36"}, {37, "m10zm37"}, {38, "m10zm38"}, {39, "m8zm39"}, {41, "m9zm41"}};
    for (auto [n, name] : atClip) a.addToView("zoom" + std::to_string(n), c.id.at(name)).at(kClipX, kClipY).name(name);
    for (auto [n, name] : std::vector<std::pair<int, const char*>>{{2, "m1zm2"}, {5, "m2zm5"}, {19, "m4zm19"}, {40, "m8zm40"}})
        a.addToView("zoom" + std::to_string(n), c.id.at(name)).at(390, 110).name(name);
    {  // zoom7's button: up while the safe is shut, pressed once it opened.
        auto lock1 = a.movie().clip("e14/lock1", 2);
        lock1.stop(1).stop(2);
        for (int f = 1; f <= 2; ++f)
            kit().prop(lock1, "e14/lock1/" + std::to_string(f), {0, 0, 90, 90},
                 [f](Sketch& s, const Box& b, const Palette& p) { draw::padButton(s, b, p, f == 2); }, f, f);
        a.addToView("zoom7", lock1.id()).at(700, 300).name("lock1").button();
    }
    a.addToView("zoom10", c.id.at("m3zm10")).at(500, 300).scale(1.5).name("m3zm10");
    a.addToView("zoom17", c.id.at("m4zm17")).at(340, 130).name("m4zm17");
    a.addToView("zoom21", c.id.at("puz10")).at(360, 100).name("puz10");
    // The way to the dark red box beside the pegs: an arrow to a small picture of it.
    a.addSpot("zoom21", "zoom21A", {880, 560, 230, 130}, "e14/arrow/zoom21A", [](Sketch& k, const Box& b, const Palette& p) {
        k.polygon(b.pts({{0, 40}, {34, 40}, {34, 22}, {58, 55}, {34, 88}, {34, 70}, {0, 70}}), p.accent);
        draw::chest(k, Box{b.r(62, 20, 38, 70)}, p, false, 0x9a3b3b);
    });
    a.addProp("zoom26", "e14/closeuptable", {280, 430, 600, 250}, draw::table);
    a.addToView("zoom26", c.id.at("m6zm26")).at(580, 400).scale(1.4).name("m6zm26");
    a.addToView("zoom42", c.id.at("m9zm42")).at(350, 250).scale(1.4).name("m9zm42");
    // The clues: zoom7's code, zoom13's, the order the tiles want, the button the choice wants.
    a.addNote("zoom29", {"The hall safe:", codeText(kAnswer7)}, 260);
    a.addNote("zoom11", {"The turquoise chest:", codeText(kAnswer13)}, 260);
    a.addNote("zoom8", {"The tiles, in their order:", "1  2  3  4", "5  6  7  8", "9  10  11  12", "13  14  15  16"}, 220);
    a.addNote("zoom35", {"The mummy sleeps until its heart", "is given back."}, 260);
    a.addToView("zoom12", c.id.at("m3zm12")).at(kClipX, kClipY).name("m3zm12");
    a.addNote("zoom12", {660, 160, 420, 150}, {"Of three buttons,", "the left one is true."}, draw::type::body);
    a.addProp("zoom6", "e14/biglamp", {420, 140, 300, 460}, [](Sketch& s, const Box& b, const Palette& p) {
        draw::lamp(s, b, p);
    });
    for (int n : {16, 20, 30})
        a.addProp("zoom" + std::to_string(n), "e14/bigpainting" + std::to_string(n), {320, 140, 500, 420},
                  [n](Sketch& s, const Box& b, const Palette& p) { draw::painting(s, b, p, 0x3d6fb9 + n * 0x030201); });
    a.addProp("zoom23", "e14/bigplant", {420, 140, 300, 460}, draw::plant);
    a.addProp("zoom24", "e14/bigshelf", {300, 200, 560, 360}, [](Sketch& s, const Box& b, const Palette& p) {
        draw::shelf(s, b, p, 3);
    });
}

void innerViews(LevelArt& a, const Clips& c) {
    static const char* captions[] = {"", "The medicine", "The heart", "The crown", "A vase", "A bell", "A grate",
                                     "A small chest", "A keypad", "A small chest"};
    for (int n = 1; n <= kInnerViews; ++n) {
        a.caption("iner" + std::to_string(n), captions[n]);
        a.addClose("iner" + std::to_string(n));
    }
    // Each thing large in the middle of the tray, whole on every frame.
    auto onTray = [&](const char* view, const char* clip) {
        const std::string& id = c.id.at(clip);
        draw::Fit fit =
            draw::fitInto(draw::drawnBoundsOfAllFrames(a.movie().movie(), id), layout::kInnerTrayInside, 0.5);
        return a.addToView(view, id).at(fit.x, fit.y).scale(fit.scale).name(clip);
    };
    onTray("iner1", "iner1mc");
    onTray("iner2", "iner2mc");
    // The crown's band carries zoom41's code.
    a.addToView("iner3", kit().thing(a.movie(), pictures::crown, 220)).at(570, 300);
    a.addNote("iner3", {320, 430, 500, 190}, {"The crown safe, engraved in the band:", codeText(kAnswer41)}, draw::type::heading);
    a.addProp("iner4", "e14/vase", {470, 200, 240, 400}, draw::vase);
    a.addProp("iner5", "e14/bell", {440, 220, 300, 360}, draw::bell);
    a.addProp("iner6", "e14/grate", {400, 210, 380, 380}, draw::grate);
    onTray("iner7", "iner7mc").button();
    onTray("iner8", "mobile");
    onTray("iner9", "iner9mc").button();
}

void instructions(LevelArt& a) {
    a.instructions(
        {"Tap the furniture to look closer; take what you find into the bar.",
         "Drag an object onto the place it fits. Press the crown, heart or medicine to look at it.",
         "Tap dials to turn them; the safe in the hall opens with its square button.",
         "Tiles: tap two to swap them. Pegs: a peg jumps over a peg into a hole.",
         "The dial with the lamps: turn it to each number in turn and press its button."});
}

}  // namespace

rt::MoviePtr buildEscape14Movie() {
    LevelArt a(kLevel, viewLabels(kRooms, kCloseUps, kInnerViews), kObjects + 1);
    a.setObjectLooks(objectLooks());
    Clips c;
    buildLocks(a.movie(), c);
    buildOpeners(a.movie(), c);
    buildMagnified(a.movie(), c);
    buildBoards(a.movie(), c);
    buildScenes(a.movie(), c);
    instructions(a);
    rooms(a, c);
    closeUps(a, c);
    innerViews(a, c);
    slideSound(a.movie());
    return a.finish();
}

template <>
rt::MoviePtr levelMovie<14>() {
    return buildEscape14Movie();
}

}  // namespace art
