// The art of Level 10 ("Escape10.movie", on the content server): seven rooms around the hall,
// 27 close-ups and 8 inner views. Every puzzle clip is one symbol, shown full size in its
// close-up and small in its rooms under the same instance name, so a room shows the state its
// close-ups left.
//
// Clips that open rest shut on frame 1, play from "a1" (frame 2) and stand open on their last
// frame, which carries what they uncover as obj<K>. Dials start on frame 1 and show the number
// of their frame. The codes and orders are drawn where the level sets their clue: the CD's
// view, the joined paper, the screen once the remote has worked, the opened bottle, and the
// two pan totals on the poster of the study.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "art/lib/draw/kit.h"
#include "art/lib/level_art.h"
#include "art/lib/movies.h"
#include "art/lib/pieces.h"
#include "levels/escape10/tables.h"
#include "levels/level_movie.h"

namespace art {

namespace {

using namespace levels::escape10;
using draw::Box;
using draw::Palette;
using draw::Sketch;

constexpr int kOpenFrames = 6;  // shut, four frames opening, open

const Palette& palette() { return draw::levelPalette(kLevel); }

// Each object's picture: balls, keys, diamonds and pieces of one name differ in colour or form.
const std::map<int, draw::ObjectLook>& objectLooks() {
    using draw::Thing;
    static const std::map<int, draw::ObjectLook> looks = {
        {1, {Thing::Ball, 0xc9503c, 0}},   {2, {Thing::Ball, 0x3d6fb9, 0}},   {3, {Thing::Ball, 0x5a9e6f, 0}},
        {4, {Thing::Ball, 0xf2c230, 0}},   {5, {Thing::Ball, 0x7d5cb0, 0}},   {6, {Thing::Ball, 0xe08a3c, 0}},
        {7, {Thing::Paper, 0, 0}},         {8, {Thing::Key, 0xd9a441, 0}},    {9, {Thing::Shape, 0x6fd3e0, 0}},
        {10, {Thing::Stick, 0, 0}},        {11, {Thing::Paper, 0xe9d8a6, 1}}, {12, {Thing::Pot, 0x6e7378, 0}},
        {13, {Thing::Key, 0x8d9aa6, 2}},   {14, {Thing::Wheel, 0xc0c6cc, 0}}, {15, {Thing::Shape, 0xe07a8a, 0}},
        {16, {Thing::Hammer, 0, 0}},       {17, {Thing::Key, 0xb8c0c6, 1}},   {18, {Thing::Torch, 0xc9503c, 1}},
        {19, {Thing::Key, 0x7d5cb0, 0}},   {20, {Thing::Remote, 0, 0}},       {21, {Thing::Shape, 0x5a9e6f, 0}},
        {22, {Thing::Key, 0x3d6fb9, 1}},   {23, {Thing::Flask, 0x6fa3c7, 0}}, {24, {Thing::Box, 0xc98a4b, 0}},
        {25, {Thing::Box, 0x8d6e4b, 1}},   {26, {Thing::Glass, 0x9fd0e0, 0}}, {27, {Thing::Paper, 0xcfe3f0, 2}},
        {28, {Thing::Piece, 0xb5651d, 0}}, {29, {Thing::Piece, 0x9c5a2b, 1}}, {30, {Thing::Stone, 0xb5651d, 1}}};
    return looks;
}

std::string objName(int picture) { return "obj" + std::to_string(picture); }

const draw::LevelKit& kit() {
    static const draw::LevelKit k = [] {
        draw::LevelLooks looks(palette(), objectLooks());
        looks.offeredName = objName;  // what an open clip uncovers
        looks.safeIn = {8, 8, 84, 84};
        looks.drawerRows = 3;
        looks.drawersIn = {10, 8, 80, 88};
        looks.doorIn = {25, 4, 50, 92};
        return draw::LevelKit(looks);
    }();
    return k;
}

// A dial lock: dials q1 ... on a plate over the closed prop; frame k of a dial shows k.
ClipBuilder lockClip(MovieBuilder& mb, const std::string& id, int dials, const draw::OpenLook& look) {
    double w = std::max(420.0, 80 + dials * 80.0), h = 360;
    return kit().dialLock(mb, id, w, h, look, "e10/plate" + std::to_string(dials), {20, 120, w - 40, 110},
                          kit().dial(mb, "e10/dial", kDialFrames), std::string(kDialPrefix), dials);
}
// A clip of one frame showing an object: a board's sub-slot.
std::string subSlot(MovieBuilder& mb, int picture, double size) {
    std::string id = "e10/subslot/" + std::to_string(picture);
    if (mb.has(id)) return id;
    auto c = mb.clip(id, 1);
    c.place(kit().thing(mb, picture, size));
    return id;
}

// ---- the puzzle clips ---------------------------------------------------------------------------

struct Clips {
    std::map<std::string, std::string> id;  // symbol by instance name
};

std::string sequenceButton(MovieBuilder& mb, int number) {
    std::string id = "e10/seqbutton" + std::to_string(number);
    if (mb.has(id)) return id;
    auto c = mb.clip(id, 2);
    c.stopOnEveryFrame();
    kit().prop(c, "e10/padbutton", {0, 0, 64, 64}, [](Sketch& s, const Box& b, const Palette& p) { draw::padButton(s, b, p); },
         1, 1);
    kit().prop(c, "e10/padbuttondown", {0, 0, 64, 64},
         [](Sketch& s, const Box& b, const Palette& p) { draw::padButton(s, b, p, true); }, 2, 2);
    c.place(draw::text(mb, std::to_string(number), 64, 40, {draw::type::heading, palette().ink, true})).at(0, 12);
    return id;
}

// The balance: two pans over a beam, the ten weights below at their homes, each weight's
// picture on either pan. Coordinates are the balance's own, its pivot at (0, 0).
std::string weightClip(MovieBuilder& mb, int n, bool onPan) {
    std::string id = std::string(onPan ? "e10/panweight" : "e10/weight") + std::to_string(n);
    if (mb.has(id)) return id;
    int value = kWeights[static_cast<std::size_t>(n - 1)].value;
    auto c = mb.clip(id, onPan ? 2 : 1);
    c.stopOnEveryFrame();
    auto body = draw::propShape(mb, "e10/weightbody", 18, 28, palette(), [](Sketch& s, const Box& b, const Palette& p) {
        s.round(b.r(0, 10, 100, 90), 3, draw::darker(p.metal, 0.2));
        s.round(b.r(30, 0, 40, 14), 2, draw::darker(p.metal, 0.4));
    });
    c.place(body).at(-9, -14).onFrame(1);
    c.place(draw::text(mb, std::to_string(value), 18, 16, {8, draw::kWhite, true})).at(-9, -4).onFrame(1);
    return id;
}

std::string balanceClip(MovieBuilder& mb) {
    const Palette& p = palette();
    auto clip = art::opening(mb, "e10/balance", 5);
    kit().prop(clip, "e10/balancebody", {-260, -150, 540, 350}, [](Sketch& s, const Box& b, const Palette& q) {
        s.round(b.r(46, 8, 8, 70), 3, q.wood);                     // the post
        s.round(b.r(5, 20, 90, 4), 2, draw::darker(q.metal, 0.2));  // the beam
        s.round(b.r(36, 76, 28, 6), 3, q.wood);                    // the foot
        s.round(b.r(2, 88, 96, 10), 4, draw::darker(q.wood, 0.2));  // the shelf of the weights
    }, 1, 4);
    for (int side = 0; side < 2; ++side) {
        double x = side == 0 ? -230 : 70;
        kit().prop(clip, "e10/pan", {x, -60, 160, 50}, [](Sketch& s, const Box& b, const Palette& q) {
            s.polygon(b.pts({{0, 30}, {100, 30}, {85, 100}, {15, 100}}), draw::lighter(q.metal, 0.2));
        }, 1, 1);
        // The drop target of the pan: clear of every home and of the other pan.
        auto target = mb.has("e10/pantarget") ? std::string("e10/pantarget") : [&] {
            auto t = mb.clip("e10/pantarget", 1);
            t.place(boxShape(mb, 160, 70, p.accent, 0.0));
            return t.id();
        }();
        clip.place(target).at(x, -90).onFrame(1).name(side == 0 ? "s1" : "s2");
        addText(clip, side == 0 ? "ltxt" : "rtxt", {x + 40, -130, 80, 34}, "0", draw::type::heading,
                rt::TextDef::Align::Center)
            .onFrame(1);
    }
    for (int n = 1; n <= static_cast<int>(kWeights.size()); ++n) {
        for (int side = 0; side < 2; ++side) {
            double x = (side == 0 ? -218 : 82) + ((n - 1) % 5) * 30.0, y = -76 + ((n - 1) / 5) * 30.0;
            clip.place(weightClip(mb, n, true)).at(x + 9, y + 14).onFrame(1).name("dw" + std::to_string(n + side * 10));
        }
    }
    for (int n = 1; n <= static_cast<int>(kWeights.size()); ++n) {
        const auto& w = kWeights[static_cast<std::size_t>(n - 1)];
        clip.place(weightClip(mb, n, false)).at(w.homeX, w.homeY).onFrame(1).name("w" + std::to_string(n));
    }
    kit().prop(clip, "e10/balanceopen", {-140, -120, 280, 280},
         [](Sketch& s, const Box& b, const Palette& q) { draw::hatch(s, b, q, true); }, 5, 5);
    kit().offered(clip, 21, 0, 20);
    return clip.id();
}

Clips buildClips(MovieBuilder& mb) {
    Clips c;
    auto& id = c.id;
    const Palette& p = palette();

    // Clips opened by a tap, and what they hold.
    {
        auto clip = kit().opener(mb, "e10/puz1", 420, 360, kit().chestLook(0xb8463c));
        kit().offered(clip, 1, 150, 200);
        kit().offered(clip, 2, 270, 200);
        id["puz1"] = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e10/puz2", 420, 360, kit().drawersLook());
        kit().offered(clip, 3, 150, 90);
        kit().offered(clip, 4, 270, 90);
        id["puz2"] = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e10/puz3", 420, 360, kit().cupboardLook());
        kit().offered(clip, 5, 160, 160);
        kit().offered(clip, 6, 260, 160);
        id["puz3"] = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e10/puz4", 420, 360, kit().hatchLook());
        kit().offered(clip, 7, 210, 180);
        id["puz4"] = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e10/puz11", 420, 360, kit().drawersLook());
        kit().offered(clip, 14, 210, 90);
        id["puz11"] = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e10/puz13", 420, 360, kit().chestLook(0x5a9e6f));
        kit().offered(clip, 16, 210, 200);
        id["puz13"] = clip.id();
    }
    id["puz16"] = kit().opener(mb, "e10/puz16", 420, 360, kit().hatchLook()).id();
    {
        auto clip = kit().opener(mb, "e10/puz17", 420, 360, kit().chestLook(0x3d6fb9));
        kit().offered(clip, 18, 210, 200);
        id["puz17"] = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e10/puz26", 420, 360, kit().cupboardLook());
        kit().offered(clip, 26, 210, 160);
        id["puz26"] = clip.id();
    }

    // Clips that wait for an object.
    {
        auto clip = kit().opener(mb, "e10/puz6", 420, 360, kit().chestLook(p.metal));
        kit().offered(clip, 9, 210, 200);
        id["puz6"] = clip.id();
    }
    {  // The grate's loose bar, where the broom stick levers it.
        auto clip = kit().opener(mb, "e10/puz8", 420, 360, [](Sketch& s, const Box& b, const Palette& q, bool open) {
            if (open) draw::hatch(s, Box{b.r(15, 15, 70, 70)}, q, true);
            else draw::grate(s, Box{b.r(15, 15, 70, 70)}, q);
        });
        auto bar = mb.clip("e10/grategap", 1);
        bar.place(draw::propShape(mb, "e10/gap", 60, 120, p, [](Sketch& s, const Box& b, const Palette& q) {
            s.round(b.r(20, 0, 60, 100), 6, draw::darker(q.metal, 0.5));
        }));
        clip.place(bar.id()).at(300, 110).onFrame(1).name("hit1");
        kit().offered(clip, 11, 210, 180);
        id["puz8"] = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e10/puz14", 420, 360, [](Sketch& s, const Box& b, const Palette& q, bool open) {
            if (open) draw::hatch(s, Box{b.r(15, 20, 70, 70)}, q, true);
            else draw::crate(s, Box{b.r(15, 20, 70, 70)}, q);
        });
        kit().offered(clip, 17, 210, 200);
        id["puz14"] = clip.id();
    }
    {  // The small door: open, it shows the hatch that leads further in.
        auto clip = kit().opener(mb, "e10/puz15", 420, 360, kit().doorLook());
        auto inside = draw::spotClip(mb, "e10/innerhatch", 120, 120, p, [](Sketch& s, const Box& b, const Palette& q) {
            draw::hatch(s, b, q, false);
        });
        clip.place(inside).at(150, 120).onFrame(clip.frames()).name("zoom16");
        id["puz15"] = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e10/puz19", 420, 360, kit().safeLook());
        kit().offered(clip, 20, 210, 190);
        id["puz19"] = clip.id();
    }
    {  // The screen: the remote wakes it and it shows the code of the blue chest.
        auto clip = kit().opener(mb, "e10/puz22", 520, 360, [](Sketch& s, const Box& b, const Palette& q, bool on) {
            draw::screen(s, Box{b.r(8, 6, 84, 70)}, q, on);
        });
        auto sw = mb.clip("e10/switch", 1);
        sw.place(draw::propShape(mb, "e10/switchface", 50, 40, p, [](Sketch& s, const Box& b, const Palette& q) {
            s.round(b.r(0, 0, 100, 100), 6, draw::darker(q.metal, 0.3));
            s.round(b.r(30, 20, 40, 60), 4, q.accent);
        }));
        clip.place(sw.id()).at(235, 300).name("switch1");
        kit().card(clip, 110, 90, 300, 90, p.paper, clip.frames(), clip.frames());
        kit().words(clip, codeText(kLocks[1].answer), 110, 108, 300, draw::type::title, clip.frames(), clip.frames(), true);
        id["puz22"] = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e10/puz24", 420, 360, kit().chestLook(0x7d5cb0));
        kit().offered(clip, 23, 210, 200);
        id["puz24"] = clip.id();
    }
    {  // The way out.
        auto clip = mb.clip("e10/puz27", 12);
        clip.stop(1).stop(12).label(2, "a1");
        kit().card(clip, 0, 0, 420, 460, draw::lighter(p.wall, 0.2));
        kit().prop(clip, "e10/exitshut", {60, 10, 300, 440}, [](Sketch& s, const Box& b, const Palette& q) { draw::door(s, b, q, false); },
             1, 6);
        kit().prop(clip, "e10/exitopen", {60, 10, 300, 440}, [](Sketch& s, const Box& b, const Palette& q) { draw::door(s, b, q, true); },
             7, 12);
        id["puz27"] = clip.id();
    }

    // The three dial locks.
    {
        auto clip = lockClip(mb, "e10/puz12", 3, kit().safeLook());
        kit().offered(clip, 15, 210, 250);
        id["puz12"] = clip.id();
    }
    {
        auto clip = lockClip(mb, "e10/puz23", 4, kit().chestLook(0x3d6fb9));
        kit().offered(clip, 22, 210, 250);
        id["puz23"] = clip.id();
    }
    {
        auto clip = lockClip(mb, "e10/puz25", 5, kit().chestLook(0xc98a4b));
        kit().offered(clip, 24, 240, 250);
        id["puz25"] = clip.id();
    }

    {  // The ball board: a socket for each ball; the balls placed show in their sockets.
        auto clip = kit().opener(mb, "e10/puz5", 560, 360, [](Sketch& s, const Box& b, const Palette& q, bool open) {
            if (open) draw::hatch(s, Box{b.r(30, 40, 40, 50)}, q, true);
        });
        const auto& board = kBoards[0];
        for (int k = 1; k <= 6; ++k) {
            double x = 40 + (k - 1) * 82.0;
            kit().prop(clip, "e10/ballsocket", {x, 60, 70, 70},
                 [](Sketch& s, const Box& b, const Palette& q) { draw::socket(s, b, q, 0); }, 1, clip.frames() - 1);
            int ball = board.objects[static_cast<std::size_t>(k - 1)];
            clip.place(subSlot(mb, ball, 60)).at(x + 35, 95).onFrame(1).name("i" + std::to_string(k));
        }
        kit().offered(clip, 8, 280, 250);
        id["puz5"] = clip.id();
    }
    {  // The ten buttons and the handle N11 that opens the panel once they were pressed right.
        auto clip = art::opening(mb, "e10/puz10", kOpenFrames);
        kit().card(clip, 0, 0, 460, 400, draw::darker(p.metal, 0.2));
        for (int k = 1; k <= kSequenceButtons; ++k)
            clip.place(sequenceButton(mb, k))
                .at(40 + ((k - 1) % 5) * 80.0, 40 + ((k - 1) / 5) * 90.0)
                .onFrame(1)
                .name("N" + std::to_string(k))
                .button();
        auto handle = draw::spotClip(mb, "e10/handle", 120, 60, p, [](Sketch& s, const Box& b, const Palette& q) {
            s.round(b.r(0, 20, 100, 60), 10, q.accent);
            s.circle(b.at(15, 50), b.len(14), draw::darker(q.accent, 0.3));
        });
        clip.place(handle).at(170, 280).onFrame(1).name("N11");
        kit().prop(clip, "e10/puz10open", {120, 60, 220, 280}, [](Sketch& s, const Box& b, const Palette& q) { draw::hatch(s, b, q, true); },
             2, kOpenFrames);
        kit().offered(clip, 13, 230, 200);
        id["puz10"] = clip.id();
    }
    {  // The sealed box: the lighter melts the wax ("a2"), the broken key opens it ("a3").
        auto clip = mb.clip("e10/puz18", 9);
        clip.label(1, "a1").label(5, "a2").label(9, "a3").stop(1).stop(5).stop(9);
        kit().card(clip, 0, 0, 420, 360, draw::lighter(p.wall, 0.3));
        kit().prop(clip, "e10/puz18shut", {0, 0, 420, 360}, [](Sketch& s, const Box& b, const Palette& q) {
            draw::chest(s, Box{b.r(10, 30, 80, 66)}, q, false, 0x8d6e4b);
        }, 1, 8);
        for (int f = 1; f <= 4; ++f)  // the wax melts away
            kit().prop(clip, "e10/wax" + std::to_string(f), {170, 150 + f * 8.0, 80, 70 - f * 14.0},
                 [](Sketch& s, const Box& b, const Palette&) { s.round(b.r(0, 0, 100, 100), 10, 0xc9503c); }, f, f);
        kit().prop(clip, "e10/puz18open", {0, 0, 420, 360}, [](Sketch& s, const Box& b, const Palette& q) {
            draw::chest(s, Box{b.r(10, 30, 80, 66)}, q, true, 0x8d6e4b);
        }, 9, 9);
        kit().offered(clip, 19, 210, 200);
        id["puz18"] = clip.id();
    }
    id["puz20"] = balanceClip(mb);

    // Inner views.
    {  // The clue paper unfolds to the order of the balls in their sockets.
        auto clip = art::opening(mb, "e10/paper", 4);
        kit().card(clip, 0, 0, 600, 300, p.paper);
        kit().prop(clip, "e10/folded", {200, 60, 200, 180},
             [](Sketch& s, const Box& b, const Palette&) { draw::drawThing(s, b, {draw::Thing::Paper}); }, 1, 3);
        const auto& board = kBoards[0];
        for (int k = 1; k <= 6; ++k)
            clip.place(kit().thing(mb, board.objects[static_cast<std::size_t>(k - 1)], 70))
                .at(90 + (k - 1) * 84.0, 150)
                .onFrame(4);
        id["paper"] = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e10/bucket", 420, 360, [](Sketch& s, const Box& b, const Palette&, bool open) {
            draw::drawThing(s, Box{b.r(25, open ? 30 : 15, 50, 70)}, {draw::Thing::Pot, 0x6e7378});
        }, 4);
        kit().offered(clip, 27, 210, 90);
        id["bucket"] = clip.id();
    }
    {  // The paper piece; with the other half laid on it, the order of the ten buttons shows.
        auto clip = mb.clip("e10/paper1", 4);
        clip.stop(1).stop(4);
        kit().card(clip, 0, 0, 600, 300, draw::lighter(p.wall, 0.3));
        kit().prop(clip, "e10/halfpaper", {100, 40, 200, 220},
             [](Sketch& s, const Box& b, const Palette& q) { s.round(b.r(0, 0, 100, 100), 6, q.paper); }, 1, 3);
        kit().prop(clip, "e10/otherhalf", {300, 40, 200, 220},
             [](Sketch& s, const Box& b, const Palette&) { s.round(b.r(0, 0, 100, 100), 6, 0xcfe3f0); }, 2, 3);
        kit().card(clip, 100, 40, 400, 220, p.paper, 4, 4);
        kit().words(clip, pressText(kSequence, "  "), 100, 120, 400, draw::type::title, 4, 4, true);
        id["paper1"] = clip.id();
    }
    {  // The bottle: its label, unrolled, carries the code of the brown chest.
        auto clip = kit().opener(mb, "e10/bottle", 500, 360, [](Sketch& s, const Box& b, const Palette&, bool open) {
            draw::drawThing(s, Box{b.r(open ? 5 : 30, 10, 40, 80)}, {draw::Thing::Flask, 0x6fa3c7});
        }, 4);
        kit().card(clip, 220, 120, 260, 90, p.paper, 4, 4);
        kit().words(clip, codeText(kLocks[2].answer), 220, 140, 260, draw::type::title, 4, 4, true);
        id["bottle"] = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e10/battery", 420, 360, kit().chestLook(0x8d6e4b), 4);
        kit().offered(clip, 28, 160, 200);
        kit().offered(clip, 29, 260, 200);
        id["battery"] = clip.id();
    }
    {  // The glass: the two clay pieces go in (frame 2), a press moulds them into the clay.
        auto clip = mb.clip("e10/glass", 5);
        clip.stop(1).stop(2).stop(5).label(2, "a1");
        kit().card(clip, 0, 0, 420, 360, draw::lighter(p.wall, 0.3));
        clip.place(kit().thing(mb, 26, 260)).at(210, 180).span(1, 4);
        clip.place(subSlot(mb, 28, 80)).at(170, 200).onFrame(1).name("i1");
        clip.place(subSlot(mb, 29, 80)).at(250, 200).onFrame(1).name("i2");
        clip.place(subSlot(mb, 28, 80)).at(170, 200).span(2, 3);
        clip.place(subSlot(mb, 29, 80)).at(250, 200).span(2, 3);
        clip.place(kit().thing(mb, 30, 90)).at(210, 200).onFrame(4);
        clip.place(kit().thing(mb, 26, 200)).at(110, 180).onFrame(5);
        kit().offered(clip, 30, 300, 200);
        id["glass"] = clip.id();
    }
    {  // The box of the three diamonds.
        auto clip = kit().opener(mb, "e10/box", 480, 360, kit().chestLook(0xc98a4b), 5);
        for (int k = 1; k <= 3; ++k)
            clip.place(subSlot(mb, kBoards[2].objects[static_cast<std::size_t>(k - 1)], 70))
                .at(120 + (k - 1) * 120.0, 150)
                .onFrame(1)
                .name("i" + std::to_string(k));
        kit().offered(clip, 25, 240, 200);
        id["box"] = clip.id();
    }
    return c;
}

// ---- the rooms -------------------------------------------------------------------------------

rt::Rect cell(int col, int row) { return {20 + col * 280.0, 100 + row * 205.0, 260, 185}; }

void standUnder(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(10, 80, 80, 20));
    s.round(b.r(6, 80, 88, 8), 3, p.wood);
}

// Where a clip's origin lies in its picture: the balance hangs from its pivot.
double originX(const std::string& clip) { return clip == "puz20" ? 260 : 0; }
double originY(const std::string& clip) { return clip == "puz20" ? 150 : 0; }

// One spot of a room: the close-up it leads to, and the clip (or loose object) shown there.
struct Spot {
    int zoom;
    const char* clip;  // the close-up's clip shown small here ("" a drawn prop; "objN" a loose object)
    int col, row;
    double scale;
};

void roomView(LevelArt& a, const std::string& view, const char* caption, const Clips& c,
              std::initializer_list<Spot> spots) {
    a.caption(view, caption);
    for (const auto& s : spots) {
        rt::Rect box = cell(s.col, s.row);
        std::string zoom = "zoom" + std::to_string(s.zoom);
        a.addProp(view, "e10/stand", box, standUnder);
        std::string clip = s.clip;
        if (clip.rfind("obj", 0) == 0)
            a.addObject(view, clip, std::stoi(clip.substr(3)), box.x + box.width / 2, box.y + box.height / 2);
        else if (!clip.empty())
            a.addRoomCopy(view, c.id.at(clip), clip, box.x + 20 + originX(clip) * s.scale,
                          box.y + 10 + originY(clip) * s.scale, s.scale);
        if (clip.empty())
            a.addSpot(view, zoom, box, "e10/spot/" + zoom, [](Sketch& k, const Box& b, const Palette& p) {
                draw::noteOnWall(k, Box{b.r(25, 5, 50, 70)}, p, 3);
            });
        else
            a.addSpot(view, zoom, box);
    }
    a.addBack(view);
}

// The hall: the glass cabinet shows every clip of the house small, and six doors lead on.
void hall(LevelArt& a, const Clips& c) {
    a.caption("main1", "The hall");
    const std::vector<std::pair<const char*, double>> shown = {
        {"puz22", 0.2}, {"puz25", 0.2}, {"puz1", 0.25}, {"puz2", 0.25}, {"puz3", 0.25}, {"puz5", 0.18},
        {"puz19", 0.25}, {"puz8", 0.25}, {"puz10", 0.22}, {"puz18", 0.25}, {"puz24", 0.25}, {"puz26", 0.25},
        {"puz27", 0.2}, {"puz14", 0.25}, {"puz15", 0.25}, {"puz11", 0.25}, {"puz23", 0.2}, {"puz6", 0.25},
        {"puz13", 0.25}, {"puz20", 0.16}, {"puz17", 0.25}, {"puz12", 0.2}};
    a.addProp("main1", "e10/cabinet", {20, 84, 1100, 440}, [](Sketch& s, const Box& b, const Palette& p) {
        s.round(b.r(0, 0, 100, 100), 10, p.wood);
        s.round(b.r(1, 2, 98, 96), 8, draw::lighter(p.wall, 0.5));
        for (int r = 1; r < 4; ++r) s.round(b.r(1, r * 25.0 - 1, 98, 2), 1, p.wood);
    });
    for (std::size_t k = 0; k < shown.size(); ++k) {
        double x = 34 + (k % 8) * 136.0, y = 92 + (k / 8) * 110.0;
        double scale = shown[k].second;
        a.addRoomCopy("main1", c.id.at(shown[k].first), shown[k].first, x + originX(shown[k].first) * scale,
                      y + originY(shown[k].first) * scale, scale);
    }
    a.addObject("main1", objName(pictures::broomStick), pictures::broomStick, 34 + 6 * 136.0 + 60, 92 + 2 * 110.0 + 50, 60);
    a.addObject("main1", objName(pictures::dustbin), pictures::dustbin, 34 + 7 * 136.0 + 60, 92 + 2 * 110.0 + 50, 60);
    // The glass of the cabinet: the things behind it are only looked at, so no hand shows.
    a.addSpot("main1", "cabinet", {20, 84, 1100, 440}).button(false);
    static const char* names[] = {"", "", "The parlour", "The store", "The study", "The attic", "The library",
                                  "The cellar"};
    for (int room = 2; room <= kRooms; ++room) {
        double x = 40 + (room - 2) * 182.0;
        a.addSpot("main1", "main" + std::to_string(room), {x, 540, 150, 170}, "e10/halldoor",
                  [](Sketch& s, const Box& b, const Palette& p) { draw::door(s, Box{b.r(15, 0, 70, 100)}, p, false); });
        a.addProp("main1", "e10/doorsign" + std::to_string(room), {x + 10, 516, 130, 22},
                  [](Sketch& s, const Box& b, const Palette& p) { draw::plaque(s, b, p); });
        a.addToView("main1", draw::text(a.movie(), names[room], 120, 20, {draw::type::fine, palette().ink, true}))
            .at(x + 15, 517);
    }
}

void rooms(LevelArt& a, const Clips& c) {
    hall(a, c);
    roomView(a, "main2", "The parlour", c,
             {{7, "obj10", 0, 0, 1}, {22, "puz22", 1, 0, 0.4}, {25, "puz25", 2, 0, 0.38}, {27, "puz27", 3, 0, 0.35}});
    roomView(a, "main3", "The store", c,
             {{1, "puz1", 0, 0, 0.5}, {2, "puz2", 1, 0, 0.5}, {4, "", 2, 0, 1}, {5, "puz5", 3, 0, 0.38}});
    roomView(a, "main4", "The study", c,
             {{8, "puz8", 0, 0, 0.5}, {10, "puz10", 1, 0, 0.4}, {12, "puz12", 2, 0, 0.5}, {15, "puz15", 3, 0, 0.5},
              {18, "puz18", 0, 1, 0.5}, {24, "puz24", 1, 1, 0.5}, {26, "puz26", 2, 1, 0.5}});
    roomView(a, "main5", "The attic", c, {{14, "puz14", 0, 0, 0.5}, {20, "", 1, 0, 1}});
    roomView(a, "main6", "The library", c,
             {{9, "obj12", 0, 0, 1}, {11, "puz11", 1, 0, 0.5}, {17, "puz17", 2, 0, 0.5}, {23, "puz23", 3, 0, 0.45}});
    roomView(a, "main7", "The cellar", c,
             {{3, "puz3", 0, 0, 0.5}, {6, "puz6", 1, 0, 0.5}, {13, "puz13", 2, 0, 0.5}, {19, "puz19", 3, 0, 0.5},
              {21, "puz20", 0, 1, 0.33}});
}

// ---- close-ups and inner views ------------------------------------------------------------------

// A clip in the middle of its view.
void centred(LevelArt& a, const std::string& view, const Clips& c, const std::string& clip, double w,
             double scale = 1.2, double y = 150) {
    a.addToView(view, c.id.at(clip)).at((1140 - w * scale) / 2, y).scale(scale).name(clip);
}

void closeUps(LevelArt& a, const Clips& c) {
    static const char* captions[] = {"",
        "A red chest", "A chest of drawers", "A cupboard", "A hatch", "Six sockets", "A grey chest", "A corner",
        "A grate", "A corner", "Ten buttons", "A chest of drawers", "A safe", "A green chest", "A crate",
        "A small door", "A hatch", "A blue chest", "A sealed box", "A safe", "A poster", "A balance", "A screen",
        "A blue lock", "A purple chest", "A brown chest", "A cupboard", "The way out"};
    for (int n = 1; n <= kCloseUps; ++n) {
        a.caption("zoom" + std::to_string(n), captions[n]);
        a.addBack("zoom" + std::to_string(n));
    }
    for (auto [n, clip] : std::vector<std::pair<int, const char*>>{
             {1, "puz1"}, {2, "puz2"}, {3, "puz3"}, {4, "puz4"}, {6, "puz6"}, {8, "puz8"}, {11, "puz11"},
             {12, "puz12"}, {13, "puz13"}, {14, "puz14"}, {15, "puz15"}, {16, "puz16"}, {17, "puz17"},
             {18, "puz18"}, {19, "puz19"}, {24, "puz24"}, {26, "puz26"}})
        centred(a, "zoom" + std::to_string(n), c, clip, 420);
    centred(a, "zoom5", c, "puz5", 560);
    centred(a, "zoom10", c, "puz10", 460, 1.1, 130);
    centred(a, "zoom23", c, "puz23", 420);
    centred(a, "zoom25", c, "puz25", 480);
    centred(a, "zoom27", c, "puz27", 420, 1.2, 110);
    a.addToView("zoom22", c.id.at("puz22")).at(60, 150).scale(1.1).name("puz22");
    a.addToView("zoom22", c.id.at("puz27")).at(720, 150).scale(0.9).name("puz27");
    a.addToView("zoom21", c.id.at("puz20")).at(570, 380).scale(1.6).name("puz20");
    a.addObject("zoom7", objName(pictures::broomStick), pictures::broomStick, 570, 420, 200);
    a.addObject("zoom9", objName(pictures::dustbin), pictures::dustbin, 570, 420, 200);
    // The poster of the attic: what each pan must carry.
    a.addNote("zoom20", {"Left pan: " + std::to_string(kLeftTarget), "Right pan: " + std::to_string(kRightTarget)}, 260);
}

void innerViews(LevelArt& a, const Clips& c) {
    static const char* captions[] = {"", "The clue paper", "The dustbin", "The paper piece", "The CD",
                                     "The water bottle", "The small box", "The glass", "The box"};
    for (int n = 1; n <= kInnerViews; ++n) {
        a.caption("iner" + std::to_string(n), captions[n]);
        a.addClose("iner" + std::to_string(n));
    }
    // Each thing large in the middle of the tray, whole on every frame.
    for (auto [view, clip] : std::vector<std::pair<const char*, const char*>>{{"iner1", "paper"}, {"iner2", "bucket"},
                                                                             {"iner3", "paper1"}, {"iner5", "bottle"},
                                                                             {"iner6", "battery"}, {"iner7", "glass"},
                                                                             {"iner8", "box"}}) {
        const std::string& id = c.id.at(clip);
        draw::Fit fit =
            draw::fitInto(draw::drawnBoundsOfAllFrames(a.movie().movie(), id), layout::kInnerTrayInside, 0.5);
        a.addToView(view, id).at(fit.x, fit.y).scale(fit.scale).name(clip);
    }
    // The CD's face carries the code of the safe.
    a.addToView("iner4", kit().thing(a.movie(), pictures::cd, 240)).at(570, 310);
    a.addNote("iner4", {320, 460, 500, 150}, {codeText(kLocks[0].answer)}, draw::type::title);
}

// The title's fish swims across and rests at the end of its way.
std::string fish(MovieBuilder& mb) {
    auto c = mb.clip("e10/fish", 16);
    auto body = draw::propShape(mb, "e10/fishbody", 120, 60, palette(), [](Sketch& s, const Box& b, const Palette& p) {
        s.polygon(b.pts({{0, 10}, {22, 50}, {0, 90}}), p.accent);
        s.polygon(b.pts({{18, 50}, {50, 0}, {100, 50}, {50, 100}}), draw::lighter(p.accent, 0.3));
        s.circle(b.at(80, 42), b.len(6), p.ink);
    });
    Pose to;
    to.x = 700;
    c.place(body).at(0, 0).tweenTo(16, to);
    return c.id();
}

void instructions(LevelArt& a) {
    a.instructions(
        {"Tap a spot to look closer; the doors of the hall lead to the rooms.",
         "Tap an object to take it; drag it from the bar to where it belongs.",
         "Press a paper, a box or the glass in the bar to look at it; \"close\" returns.",
         "Tap dials to turn them; press the buttons in the right order, then the handle.",
         "Drag weights onto the pans of the balance; tap a weight on a pan to take it off."});
}

}  // namespace

rt::MoviePtr buildEscape10Movie() {
    LevelArt a(kLevel, viewLabels(kRooms, kCloseUps, kInnerViews), kObjects + 1);
    a.setObjectLooks(objectLooks());
    a.setFlightClipName("_tween1");
    Clips c = buildClips(a.movie());
    a.gameMc().place(fish(a.movie())).onFrame(a.frameOf("start")).at(230, 240).name("fishMc");
    instructions(a);
    rooms(a, c);
    closeUps(a, c);
    innerViews(a, c);
    slideSound(a.movie());
    return a.finish();
}

template <>
rt::MoviePtr levelMovie<10>() {
    return buildEscape10Movie();
}

}  // namespace art
