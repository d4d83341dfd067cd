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
#include "art/lib/draw/lit.h"
#include "art/lib/level_art.h"
#include "art/lib/movies.h"
#include "art/lib/pieces.h"
#include "levels/escape10/tables.h"
#include "levels/level_movie.h"

namespace art {

namespace {

using namespace levels::escape10;
using draw::Box;
using draw::litDown;
using draw::litRight;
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
        looks.backing = false;        // a thing stands in its room as it is, on no card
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
    // Narrow enough that the labels of the two closest homes stand apart.
    auto body = draw::propShape(mb, "e10/weightbody", 16, 30, palette(), [](Sketch& s, const Box& b, const Palette& p) {
        s.round(b.r(0, 12, 100, 88), 3, draw::darker(p.metal, 0.2));
        s.round(b.r(25, 0, 50, 14), 2, draw::darker(p.metal, 0.4));
    });
    c.place(body).at(-8, -15).onFrame(1);
    c.place(draw::text(mb, std::to_string(value), 16, 14, {8, draw::kWhite, true, rt::TextDef::Align::Center, false}))
        .at(-8, -4)
        .onFrame(1);
    return id;
}

std::string balanceClip(MovieBuilder& mb) {
    auto clip = art::opening(mb, "e10/balance", 5);
    // The post, and on it the beam, whose ends carry the pans on strings; each pan's total hangs
    // on a tag under it.
    kit().prop(clip, "e10/balancebody", {-260, -150, 540, 350}, [](Sketch& s, const Box& b, const Palette& q) {
        const std::uint32_t cord = draw::darker(q.metal, 0.35);
        for (double end : {20.4, 75.9}) {
            double inner = end < 50 ? 33.7 : 62.6, outer = end < 50 ? 7.0 : 89.3;
            s.line({b.at(end, 6.6), b.at(outer, 30)}, cord, 2);
            s.line({b.at(end, 6.6), b.at(inner, 30)}, cord, 2);
            s.line({b.at(end, 40), b.at(end, 43)}, cord, 2);
        }
        litRight(s.round(b.r(44.6, 7, 8, 70), 3, q.wood));             // the post
        s.round(b.r(18.5, 4.6, 60, 4), 2, draw::darker(q.metal, 0.2));  // the beam
        s.circle(b.at(48.6, 6.6), b.len(1.6), q.metal);                // its pivot
        litRight(s.round(b.r(34, 76, 29, 6), 3, q.wood));              // the foot
        litRight(s.round(b.r(2, 88, 96, 10), 4, draw::darker(q.wood, 0.2)));  // the shelf of the weights
    }, 1, 5);
    for (int side = 0; side < 2; ++side) {
        double x = side == 0 ? -230 : 70;
        kit().prop(clip, "e10/pan", {x, -60, 160, 50}, [](Sketch& s, const Box& b, const Palette& q) {
            litRight(s.polygon(b.pts({{0, 30}, {100, 30}, {85, 100}, {15, 100}}), draw::lighter(q.metal, 0.2)));
        }, 1, 5);
        // The drop target of the pan, unseen: clear of every home and of the other pan.
        auto target = mb.has("e10/pantarget") ? std::string("e10/pantarget") : [&] {
            auto t = mb.clip("e10/pantarget", 1);
            Sketch area;
            area.hitArea({0, 0, 160, 70});
            t.place(area.shape(mb, "e10/pantargetarea"));
            return t.id();
        }();
        clip.place(target).at(x, -90).onFrame(1).name(side == 0 ? "s1" : "s2");
        kit().card(clip, x + 36, 0, 88, 42, palette().paper, 1, 1);
        addText(clip, side == 0 ? "ltxt" : "rtxt", {x + 40, 4, 80, 34}, "0", draw::type::heading,
                rt::TextDef::Align::Center)
            .onFrame(1);
    }
    for (int n = 1; n <= static_cast<int>(kWeights.size()); ++n) {
        for (int side = 0; side < 2; ++side) {
            // Two rows a little apart, so that no weight on a pan hides another's number.
            double x = (side == 0 ? -218 : 82) + ((n - 1) % 5) * 30.0, y = -80 + ((n - 1) / 5) * 36.0;
            clip.place(weightClip(mb, n, true)).at(x + 9, y + 14).onFrame(1).name("dw" + std::to_string(n + side * 10));
        }
    }
    for (int n = 1; n <= static_cast<int>(kWeights.size()); ++n) {
        const auto& w = kWeights[static_cast<std::size_t>(n - 1)];
        clip.place(weightClip(mb, n, false)).at(w.homeX, w.homeY).onFrame(1).name("w" + std::to_string(n));
    }
    // Balanced, the drawer in the foot slides out with the diamond in it.
    kit().prop(clip, "e10/balancedrawer", {-60, 90, 120, 50}, [](Sketch& s, const Box& b, const Palette& q) {
        litRight(s.rect(b.r(0, 0, 100, 100), draw::darker(q.wood, 0.1)));
        s.rect(b.r(8, 10, 84, 60), draw::darker(q.wood, 0.6));
    }, 5, 5);
    kit().offered(clip, 21, 0, 105);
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
        // Lower and wider than the store's, with two drawers: the other chest of drawers.
        auto clip = kit().opener(mb, "e10/puz11", 420, 360, draw::drawersLook(2, {6, 30, 88, 66}));
        kit().offered(clip, 14, 210, 90);
        id["puz11"] = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e10/puz13", 420, 360, kit().chestLook(0x5a9e6f));
        kit().offered(clip, 16, 210, 200);
        id["puz13"] = clip.id();
    }
    // The hatch behind the small door: iron, in a niche of the wall, unlike the store's wooden one.
    id["puz16"] = kit().opener(mb, "e10/puz16", 420, 360, [](Sketch& s, const Box& b, const Palette& q, bool open) {
                      litDown(s.rect(b.r(10, 8, 80, 84), draw::darker(q.wall, 0.35)));
                      Palette iron = q;
                      iron.wood = draw::darker(q.metal, 0.2);
                      draw::hatch(s, Box{b.r(20, 18, 60, 64)}, iron, open);
                  }).id();
    {
        // Yellow: the blue one of the library is the lock of the screen's code.
        auto clip = kit().opener(mb, "e10/puz17", 420, 360, kit().chestLook(0xd9a441));
        kit().offered(clip, 18, 210, 200);
        id["puz17"] = clip.id();
    }
    {
        // A tall narrow wardrobe: not the cellar's squat cupboard.
        auto clip = kit().opener(mb, "e10/puz26", 420, 360, draw::cupboardLook({30, 2, 40, 96}));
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
            if (open) {  // the bars levered out: the dark duct, the grate leaning beside it
                litDown(s.rect(b.r(15, 15, 56, 70), draw::darker(q.metal, 0.3)));
                s.rect(b.r(19, 19, 48, 62), 0x1e1e24);
                draw::grate(s, Box{b.r(72, 30, 22, 56)}, q);
            } else {
                draw::grate(s, Box{b.r(15, 15, 70, 70)}, q);
            }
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
            draw::crate(s, Box{b.r(15, 20, 70, 70)}, q);
            if (open) {  // the lid smashed off: the dark inside, the broken lid leaning
                s.rect(b.r(20, 26, 60, 22), draw::darker(q.wood, 0.6));
                litRight(s.polygon(b.pts({{70, 94}, {94, 30}, {100, 34}, {78, 96}}), draw::lighter(q.wood, 0.1)));
            }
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
        kit().card(clip, 110, 60, 300, 130, p.paper, clip.frames(), clip.frames());
        kit().words(clip, "The blue lock", 110, 70, 300, draw::type::body, clip.frames(), clip.frames(), true);
        kit().words(clip, codeText(kLocks[1].answer), 110, 112, 300, draw::type::title, clip.frames(), clip.frames(), true);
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
        // The board: a plank with six sockets over a little door; full, the door swings open.
        auto clip = kit().opener(mb, "e10/puz5", 560, 360, [](Sketch& s, const Box& b, const Palette& q, bool open) {
            litRight(s.round(b.r(2, 6, 96, 90), 8, q.wood));
            if (open) {  // the dark hole, the door swung out
                s.round(b.r(36, 56, 28, 36), 4, 0x1e1e24);
                litRight(s.polygon(b.pts({{64, 56}, {74, 60}, {74, 96}, {64, 92}}), draw::darker(q.wood, 0.2)));
            } else {
                litRight(s.round(b.r(36, 56, 28, 36), 4, draw::darker(q.wood, 0.2)), 0.15);
                s.circle(b.at(60, 74), b.len(2), q.metal);
            }
        });
        const auto& board = kBoards[0];
        for (int k = 1; k <= 6; ++k) {
            double x = 40 + (k - 1) * 82.0;
            kit().prop(clip, "e10/ballsocket", {x, 60, 70, 70},
                 [](Sketch& s, const Box& b, const Palette& q) { draw::socket(s, b, q, 0); });
            int ball = board.objects[static_cast<std::size_t>(k - 1)];
            clip.place(subSlot(mb, ball, 60)).at(x + 35, 95).onFrame(1).name("i" + std::to_string(k));
            clip.place(kit().thing(mb, ball, 60)).at(x + 35, 95).span(2, clip.frames());
        }
        kit().offered(clip, 8, 280, 250);
        id["puz5"] = clip.id();
    }
    {  // The ten buttons and the handle N11 that opens the panel once they were pressed right.
        auto clip = art::opening(mb, "e10/puz10", kOpenFrames);
        // The iron plate of the buttons, on the wall: lit from above.
        kit().prop(clip, "e10/buttonplate", {0, 0, 460, 400}, [](Sketch& s, const Box& b, const Palette& q) {
            litDown(s.round(b.r(0, 0, 100, 100), 12, draw::darker(q.metal, 0.2)));
        });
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
        // Opened, the panel keeps its buttons and the drawer under them slides out.
        kit().prop(clip, "e10/puz10done", {0, 0, 460, 400}, [](Sketch& s, const Box& b, const Palette& q) {
            for (int k = 0; k < kSequenceButtons; ++k)
                draw::padButton(s, Box{{40 + (k % 5) * 80.0, 40 + (k / 5) * 90.0, 64, 64}}, q, true);
            s.rect(b.r(26, 66, 48, 30), draw::darker(q.metal, 0.5));
            litRight(s.rect(b.r(24, 88, 52, 10), q.metal));
        }, 2, kOpenFrames);
        kit().offered(clip, 13, 230, 320);
        id["puz10"] = clip.id();
    }
    {  // The sealed box: the lighter melts the wax ("a2"), the broken key opens it ("a3").
        auto clip = mb.clip("e10/puz18", 9);
        clip.label(1, "a1").label(5, "a2").label(9, "a3").stop(1).stop(5).stop(9);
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
        kit().words(clip, "The ten buttons, in turn", 100, 70, 400, draw::type::body, 4, 4, true);
        id["paper1"] = clip.id();
    }
    {  // The bottle: its label, unrolled, carries the code of the brown chest.
        auto clip = kit().opener(mb, "e10/bottle", 500, 360, [](Sketch& s, const Box& b, const Palette&, bool open) {
            draw::drawThing(s, Box{b.r(open ? 5 : 30, 10, 40, 80)}, {draw::Thing::Flask, 0x6fa3c7});
        }, 4);
        kit().card(clip, 220, 90, 260, 130, p.paper, 4, 4);
        kit().words(clip, "The brown chest", 220, 100, 260, draw::type::body, 4, 4, true);
        kit().words(clip, codeText(kLocks[2].answer), 220, 142, 260, draw::type::title, 4, 4, true);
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
        kit().prop(clip, "e10/glassground", {0, 0, 420, 360}, [](Sketch& s, const Box& b, const Palette& q) {
            litDown(s.round(b.r(0, 0, 100, 100), 12, draw::lighter(q.wall, 0.3)), 0.12);
        });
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
//
// Each room is furnished: its things stand on the floor, on a table or hang on the wall, each
// the room's small copy of its close-up's clip, with the spot that leads to the close-up
// laid over what it draws (so a tap on the thing is a tap on the spot).

constexpr double kFloorY = 576;  // where the wall meets the floor (the room's shell, 72 %)

// A room's copy of a clip, `height` high on its first frame, the middle of its foot at
// (x, bottom), with the spot of its close-up over it. On the floor it throws a shadow.
void standCopy(LevelArt& a, const std::string& view, const Clips& c, const std::string& clip, int zoom, double x,
               double bottom, double height, bool onFloor = true) {
    const std::string& id = c.id.at(clip);
    auto at = a.addStandingCopy(view, id, clip, x, bottom, height, onFloor);
    // The spot covers the copy on every frame: an open lid still leads to its close-up.
    rt::Rect all = draw::drawnBoundsOfAllFrames(a.movie().movie(), id);
    double s = at.scale;
    a.addSpot(view, "zoom" + std::to_string(zoom),
              {at.left + all.x * s - 4, at.top + all.y * s - 4, all.width * s + 8, all.height * s + 8});
}

// Furniture of the rooms, drawn in the level's palette.
void tableProp(LevelArt& a, const std::string& view, rt::Rect box) { a.addProp(view, "e10/table", box, draw::table); }
void wallShelf(LevelArt& a, const std::string& view, rt::Rect box) {
    a.addProp(view, "e10/wallshelf", box, [](Sketch& s, const Box& b, const Palette& p) { draw::shelf(s, b, p, 1); });
}
void rugProp(LevelArt& a, const std::string& view, rt::Rect box) { a.addProp(view, "e10/rug", box, draw::rug); }
void windowProp(LevelArt& a, const std::string& view, rt::Rect box) {
    a.addProp(view, "e10/window", box, [](Sketch& s, const Box& b, const Palette& p) { draw::window(s, b, p); });
}
// A bookcase: a tall frame of shelves with rows of books in a few colours.
void bookcase(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(0, 0, 100, 100));
    litRight(s.rect(b.r(0, 0, 100, 100), draw::darker(p.wood, 0.15)));
    static const std::uint32_t spines[] = {0xb8463c, 0x3d6fb9, 0x5a9e6f, 0xd9a441, 0x7d5cb0, 0x8d6e4b};
    for (int row = 0; row < 4; ++row) {
        double top = 4 + row * 24.0;
        litDown(s.rect(b.r(5, top, 90, 20), draw::darker(p.wood, 0.45)));
        for (int k = 0; k < 9; ++k)
            s.rect(b.r(7 + k * 9.6, top + 4 + (k % 3), 8, 16 - (k % 3)), spines[(k + row * 2) % 6]);
    }
}

// The hall: a door to each room, each its own colour under its name; the hall's copies of
// the house's clips keep the house in step but stand out of sight (the things are in their rooms).
void hall(LevelArt& a, const Clips& c) {
    a.caption("main1", "The hall");
    const std::vector<std::pair<const char*, double>> kept = {
        {"puz22", 0.2}, {"puz25", 0.2}, {"puz1", 0.25}, {"puz2", 0.25}, {"puz3", 0.25}, {"puz5", 0.18},
        {"puz19", 0.25}, {"puz8", 0.25}, {"puz10", 0.22}, {"puz18", 0.25}, {"puz24", 0.25}, {"puz26", 0.25},
        {"puz27", 0.2}, {"puz14", 0.25}, {"puz15", 0.25}, {"puz11", 0.25}, {"puz23", 0.2}, {"puz6", 0.25},
        {"puz13", 0.25}, {"puz20", 0.16}, {"puz17", 0.25}, {"puz12", 0.2}};
    for (auto& [clip, scale] : kept) a.addRoomCopy("main1", c.id.at(clip), clip, 0, 0, scale).hidden();
    a.addObject("main1", objName(pictures::broomStick), pictures::broomStick, 0, 0, 60).hidden();
    a.addObject("main1", objName(pictures::dustbin), pictures::dustbin, 0, 0, 60).hidden();

    rugProp(a, "main1", {300, 640, 540, 70});
    a.addProp("main1", "e10/halllamp", {530, 96, 80, 60}, [](Sketch& s, const Box& b, const Palette& p) {
        s.line({b.at(50, 0), b.at(50, 40)}, p.ink, 2);
        litRight(s.polygon(b.pts({{20, 100}, {80, 100}, {64, 40}, {36, 40}}), draw::lighter(p.accent, 0.4)));
    });
    static const char* names[] = {"", "", "The parlour", "The store", "The study", "The attic", "The library",
                                  "The cellar"};
    static const std::uint32_t leaves[] = {0, 0, 0x8d4b3c, 0x6e7a5a, 0x4b5e8d, 0x9c7a4b, 0x5a4b7d, 0x5e5e5e};
    for (int room = 2; room <= kRooms; ++room) {
        double x = 34 + (room - 2) * 182.0;
        std::uint32_t leaf = leaves[room];
        a.addFloorShadow("main1", {x - 6, kFloorY - 26, 162, 34});
        a.addSpot("main1", "main" + std::to_string(room), {x, 250, 150, kFloorY - 246},
                  "e10/halldoor/" + std::to_string(room), [leaf](Sketch& s, const Box& b, const Palette& p) {
                      Palette q = p;
                      q.wood = leaf;
                      draw::door(s, Box{b.r(10, 0, 80, 100)}, q, false);
                  });
        a.addProp("main1", "e10/doorsign" + std::to_string(room), {x + 10, 212, 130, 28},
                  [](Sketch& s, const Box& b, const Palette& p) { draw::plaque(s, b, p); });
        a.addToView("main1", draw::text(a.movie(), names[room], 120, 24, {draw::type::fine, palette().ink, true}))
            .at(x + 15, 214);
    }
}

void parlour(LevelArt& a, const Clips& c) {
    const std::string v = "main2";
    a.caption(v, "The parlour");
    windowProp(a, v, {420, 110, 230, 190});
    rugProp(a, v, {330, 630, 420, 70});
    // The broom stick leans in the corner by the window.
    a.addProp(v, "e10/corner", {40, 150, 150, 440}, [](Sketch& s, const Box& b, const Palette& p) {
        litDown(s.noOutline().rect(b.r(0, 0, 30, 100), draw::darker(p.wall, 0.12))).outline();
        s.line({b.at(30, 0), b.at(30, 96)}, draw::darker(p.wall, 0.3), 2);
    });
    a.addObject(v, objName(pictures::broomStick), pictures::broomStick, 110, 480, 150);
    a.addSpot(v, "zoom7", {40, 300, 150, 300});
    // The screen stands on a low cabinet, the way out on the right, the brown chest between.
    tableProp(a, v, {230, 470, 200, 130});
    standCopy(a, v, c, "puz22", 22, 330, 486, 130, false);
    standCopy(a, v, c, "puz25", 25, 640, 650, 120);
    standCopy(a, v, c, "puz27", 27, 950, 600, 360);
}

void store(LevelArt& a, const Clips& c) {
    const std::string v = "main3";
    a.caption(v, "The store");
    // The ball board hangs on the wall; the floor hatch lies in the floor boards.
    standCopy(a, v, c, "puz5", 5, 330, 300, 130, false);
    a.addSpot(v, "zoom4", {470, 610, 260, 80}, "e10/floorhatch", [](Sketch& s, const Box& b, const Palette& p) {
        litDown(s.polygon(b.pts({{12, 0}, {88, 0}, {100, 100}, {0, 100}}), draw::darker(p.wood, 0.15)));
        litRight(s.polygon(b.pts({{18, 12}, {82, 12}, {90, 88}, {10, 88}}), p.wood));
        s.round(b.r(44, 40, 12, 20), 3, p.metal);
    });
    standCopy(a, v, c, "puz1", 1, 230, 660, 130);
    standCopy(a, v, c, "puz2", 2, 900, 620, 250);
    wallShelf(a, v, {640, 250, 200, 40});
    a.addProp(v, "e10/jars", {660, 196, 160, 58}, [](Sketch& s, const Box& b, const Palette& p) {
        for (int k = 0; k < 3; ++k)
            litRight(s.round(b.r(6 + k * 34.0, 10 + (k % 2) * 10.0, 24, 90 - (k % 2) * 10.0), 4,
                             draw::lighter(k == 1 ? p.accent : p.metal, 0.3)), 0.2);
    });
}

void study(LevelArt& a, const Clips& c) {
    const std::string v = "main4";
    a.caption(v, "The study");
    rugProp(a, v, {360, 640, 420, 64});
    // On the wall: the button panel, the grate low by the floor, the small door.
    standCopy(a, v, c, "puz10", 10, 140, 330, 170, false);
    standCopy(a, v, c, "puz8", 8, 330, 570, 110, false);
    standCopy(a, v, c, "puz15", 15, 1040, 570, 200, false);
    // The desk carries the safe and the sealed box.
    tableProp(a, v, {420, 420, 380, 200});
    standCopy(a, v, c, "puz12", 12, 520, 446, 130, false);
    standCopy(a, v, c, "puz18", 18, 700, 446, 80, false);
    standCopy(a, v, c, "puz24", 24, 560, 690, 90);
    standCopy(a, v, c, "puz26", 26, 880, 610, 280);
}

void attic(LevelArt& a, const Clips& c) {
    const std::string v = "main5";
    a.caption(v, "The attic");
    a.addProp(v, "e10/beams", {0, 76, 1140, 90}, [](Sketch& s, const Box& b, const Palette& p) {
        litDown(s.polygon(b.pts({{0, 0}, {100, 0}, {100, 30}, {0, 100}}), draw::darker(p.wood, 0.1)));
    });
    windowProp(a, v, {760, 200, 160, 140});
    a.addSpot(v, "zoom20", {220, 190, 200, 260}, "e10/poster", [](Sketch& s, const Box& b, const Palette& p) {
        draw::noteOnWall(s, b, p, 5);
    });
    standCopy(a, v, c, "puz14", 14, 640, 660, 170);
    a.addProp(v, "e10/oldchair", {900, 440, 140, 200}, [](Sketch& s, const Box& b, const Palette& p) {
        s.shadow(b.r(0, 0, 100, 100));
        litRight(s.rect(b.r(10, 0, 14, 100), p.wood));
        litRight(s.rect(b.r(76, 50, 14, 50), p.wood));
        litRight(s.rect(b.r(10, 46, 80, 12), draw::darker(p.wood, 0.1)));
        litDown(s.rect(b.r(20, 4, 10, 44), draw::lighter(p.wood, 0.2)));
    });
}

void library(LevelArt& a, const Clips& c) {
    const std::string v = "main6";
    a.caption(v, "The library");
    a.addProp(v, "e10/bookcase", {40, 170, 260, 430}, bookcase);
    // The dustbin stands in the corner beside the bookcase.
    a.addObject(v, objName(pictures::dustbin), pictures::dustbin, 370, 560, 90);
    a.addSpot(v, "zoom9", {310, 480, 120, 130});
    // The table stands behind the chest of drawers, so the chest's spot is whole.
    tableProp(a, v, {700, 440, 340, 190});
    standCopy(a, v, c, "puz11", 11, 560, 620, 200);
    standCopy(a, v, c, "puz17", 17, 790, 466, 90, false);
    standCopy(a, v, c, "puz23", 23, 950, 466, 110, false);
}

void cellar(LevelArt& a, const Clips& c) {
    const std::string v = "main7";
    a.caption(v, "The cellar");
    // A few bare bricks where the plaster has fallen: small patches (a wall-sized shape costs
    // every frame).
    for (auto [x, y] : std::vector<std::pair<double, double>>{{240, 140}, {600, 120}, {760, 300}, {330, 380}, {1000, 470}})
        a.addProp(v, "e10/bricks", {x, y, 110, 44}, [](Sketch& s, const Box& b, const Palette& p) {
            s.noOutline();
            s.rect(b.r(0, 0, 46, 44), draw::darker(p.wall, 0.1)).rect(b.r(52, 0, 46, 44), draw::darker(p.wall, 0.08));
            s.rect(b.r(24, 54, 46, 44), draw::darker(p.wall, 0.1));
            s.outline();
        });
    standCopy(a, v, c, "puz3", 3, 140, 620, 290);
    standCopy(a, v, c, "puz20", 21, 420, 640, 210);
    standCopy(a, v, c, "puz6", 6, 640, 680, 100);
    standCopy(a, v, c, "puz13", 13, 820, 640, 100);
    wallShelf(a, v, {860, 330, 240, 40});
    standCopy(a, v, c, "puz19", 19, 980, 338, 140, false);
}

void rooms(LevelArt& a, const Clips& c) {
    hall(a, c);
    parlour(a, c);
    store(a, c);
    study(a, c);
    attic(a, c);
    library(a, c);
    cellar(a, c);
    for (int room = 2; room <= kRooms; ++room) a.addBack("main" + std::to_string(room));
}

// ---- close-ups and inner views ------------------------------------------------------------------

// A clip in the middle of its view.
void centred(LevelArt& a, const std::string& view, const Clips& c, const std::string& clip, double w,
             double scale = 1.2, double y = 150) {
    a.addToView(view, c.id.at(clip)).at((1140 - w * scale) / 2, y).scale(scale).name(clip);
}

void closeUps(LevelArt& a, const Clips& c) {
    static const char* captions[] = {"",
        "A red chest", "The store's drawers", "The cellar cupboard", "A floor hatch", "Six sockets", "A grey chest",
        "The parlour corner", "A grate", "The library corner", "Ten buttons", "The library's drawers",
        "The study safe", "A green chest", "A crate", "A small door", "The iron hatch", "A yellow chest",
        "A sealed box", "The cellar safe", "A poster", "A balance", "A screen", "A blue lock", "A purple chest",
        "A brown chest", "The study cupboard", "The way out"};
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
    // The two corners: where the wall turns, the skirting, and what stands there besides.
    auto corner = [](Sketch& s, const Box& b, const Palette& p) {
        litDown(s.noOutline().rect(b.r(0, 0, 40, 86), draw::darker(p.wall, 0.12))).outline();
        s.line({b.at(40, 0), b.at(40, 86)}, draw::darker(p.wall, 0.35), 3);
        s.rect(b.r(0, 82, 40, 4), draw::darker(p.wood, 0.1)).rect(b.r(40, 82, 60, 4), draw::darker(p.wood, 0.1));
    };
    a.addProp("zoom7", "e10/parlourcorner", {330, 100, 480, 580}, [corner](Sketch& s, const Box& b, const Palette& p) {
        corner(s, b, p);
        s.round(b.r(58, 14, 10, 5), 2, p.metal);  // a hook on the wall
        s.line({b.at(63, 19), b.at(63, 25), b.at(67, 27)}, p.metal, 3);
    });
    a.addProp("zoom9", "e10/librarycorner", {330, 100, 480, 580}, [corner](Sketch& s, const Box& b, const Palette& p) {
        corner(s, b, p);
        bookcase(s, Box{b.r(0, 6, 30, 78)}, p);  // the end of the bookcase
    });
    a.addObject("zoom7", objName(pictures::broomStick), pictures::broomStick, 570, 420, 200);
    a.addObject("zoom9", objName(pictures::dustbin), pictures::dustbin, 620, 520, 200);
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
    a.addNote("iner4", {320, 440, 500, 170}, {"The study safe", codeText(kLocks[0].answer)}, draw::type::title);
}

// The title shows the hall: the doors of its six rooms in their colours, three each side.
void titlePicture(LevelArt& a) {
    auto hall = draw::propShape(a.movie(), "e10/titlehall", 1280, 800, palette(), [](Sketch& s, const Box&, const Palette& p) {
        static const std::uint32_t leaves[] = {0x8d4b3c, 0x6e7a5a, 0x4b5e8d, 0x9c7a4b, 0x5a4b7d, 0x5e5e5e};
        for (int k = 0; k < 6; ++k) {
            Palette q = p;
            q.wood = leaves[k];
            double x = k < 3 ? 70 + k * 145.0 : 790 + (k - 3) * 145.0;
            draw::door(s, Box{{x, 330, 110, 230}}, q, false);
        }
    });
    a.gameMc().place(hall).span(a.frameOf("add"), a.frameOf("start"));
}

// The title's fish swims across and rests at the end of its way.
std::string fish(MovieBuilder& mb) {
    auto c = mb.clip("e10/fish", 16);
    auto body = draw::propShape(mb, "e10/fishbody", 120, 60, palette(), [](Sketch& s, const Box& b, const Palette& p) {
        s.polygon(b.pts({{0, 10}, {22, 50}, {0, 90}}), p.accent);
        litRight(s.polygon(b.pts({{18, 50}, {50, 0}, {100, 50}, {50, 100}}), draw::lighter(p.accent, 0.3)));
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
    titlePicture(a);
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
