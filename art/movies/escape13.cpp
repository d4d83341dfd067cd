// The art of Level 13 ("Escape13.movie", on the content server): four rooms, 36 close-ups and
// five inner views. Every puzzle clip is one symbol, shown full size in its close-up and small
// in its room under the same instance name, so a room shows the state its close-ups left; a
// room's close-up spot is the furniture its clip stands on. Every code has its clue drawn in a
// view.
//
// Clips that open stand closed on frame 1, play from "a1" (frame 2) and stand open on their
// last frame, which carries what they uncover as `oc`; a target's drop area `hit` is on its
// frame 1. Dials start on frame 1 and show the number of their frame. A board's slot is empty
// on frame 1, fills from frame 2 and shows its object on its last frame.
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/lib/draw/lit.h"
#include "art/lib/draw/keyhole.h"
#include "art/lib/draw/kit.h"
#include "art/lib/draw/title_picture.h"
#include "art/lib/level_art.h"
#include "art/lib/movies.h"
#include "art/lib/pieces.h"
#include "levels/escape13/tables.h"
#include "levels/level_movie.h"

namespace art {

namespace {

using namespace levels::escape13;
using draw::Box;
using draw::Palette;
using draw::Sketch;

constexpr int kOpenFrames = 6;  // closed, four frames opening, open
constexpr double kClipX = 200, kClipY = 120;

const Palette& palette() { return draw::levelPalette(kLevel); }

// Each object's picture: the pot's pieces, the jars, the diamonds, buttons, wheels, keys and
// balls of one name differ in colour and form.
const std::map<int, draw::ObjectLook>& objectLooks() {
    using draw::Thing;
    static const std::map<int, draw::ObjectLook> looks = {
        {1, {Thing::Piece, 0xb8643c, 0}},   {2, {Thing::Piece, 0xd08850, 0}},  {3, {Thing::Piece, 0x8a4a2c, 0}},
        {4, {Thing::Piece, 0xe0a070, 0}},   {5, {Thing::Flask, 0xdfeef5, 0}},  {6, {Thing::Flask, 0x3d8eb9, 0}},
        {7, {Thing::FishFood, 0x5f9a52, 0}}, {8, {Thing::Stone, 0x8a5a36, 2}}, {9, {Thing::Shape, 0x6fd0e6, 0}},
        {10, {Thing::Shape, 0xe0566b, 0}},  {11, {Thing::Lever, 0xc9503c, 0}},   {12, {Thing::Shape, 0x5a9e6f, 0}},
        {13, {Thing::Shape, 0xf2c230, 0}},  {14, {Thing::Key, 0xd4a73a, 0}},   {15, {Thing::Button, 0xc9503c, 0}},
        {16, {Thing::Button, 0x3d6fb9, 0}}, {17, {Thing::Button, 0x5a9e6f, 0}}, {18, {Thing::Wheel, 0x8d9aa6, 0}},
        {19, {Thing::Wheel, 0xc98a4b, 0}},  {20, {Thing::Wheel, 0x7d5cb0, 0}}, {21, {Thing::Key, 0xb8c0c6, 1}},
        {22, {Thing::Paper, 0xe9d8a6, 1}},  {23, {Thing::Knife, 0, 0}},        {24, {Thing::Stick, 0x6b4a33, 1}},
        {25, {Thing::Ball, 0xe0566b, 0}},   {26, {Thing::Ball, 0xf2c230, 0}},  {27, {Thing::Ball, 0x5a9e6f, 0}},
        {28, {Thing::Ball, 0x7d5cb0, 0}},   {29, {Thing::Gold, 0xc9a46a, 0}}};
    return looks;
}

const draw::LevelKit& kit() {
    static const draw::LevelKit k = [] {
        draw::LevelLooks looks(palette(), objectLooks());
        looks.boldWords = true;
        looks.backing = false;  // the things stand in the rooms as themselves, not on cards
        return draw::LevelKit(looks);
    }();
    return k;
}

// The level's three safes are told apart by the band across their doors: none on the silver
// safe of the shed, gold and black on the two safes of the study.
draw::OpenLook bandedSafe(std::uint32_t band) {
    return [band](Sketch& s, const Box& b, const Palette& p, bool open) {
        kit().safeLook()(s, b, p, open);
        if (!open && band) s.rect(b.r(10, 12, 80, 7), band);
    };
}
constexpr std::uint32_t kGold = 0xd9a441, kBlack = 0x3a3a44;

// A clue's card: the name of the lock it opens over its code.
void namedCode(ClipBuilder& clip, const std::string& name, const std::string& code, double x, double y, double w,
               int first, int last) {
    kit().card(clip, x, y, w, 90, palette().paper, first, last);
    kit().words(clip, name, x + 8, y + 6, w - 16, draw::type::label, first, last);
    kit().words(clip, code, x + 8, y + 36, w - 16, draw::type::title, first, last);
}

// A dial lock: dials n1 ... on a plate on `frame`, frame k of a dial showing k.
void dialsOn(ClipBuilder& clip, int dials, double w, int frame) {
    kit().dialsOn(clip, "e13/plate" + std::to_string(dials), {20, 120, w - 40, 110},
                  kit().dial(clip.movie(), "e13/dial", kDialFrames), "n", dials, 80, frame);
}

ClipBuilder lockClip(MovieBuilder& mb, const std::string& id, int dials, const draw::OpenLook& look) {
    double w = 420, h = 360;
    auto clip = kit().opener(mb, id, w, h, look);
    dialsOn(clip, dials, w, 1);
    return clip;
}
// A slot of a board: empty on frame 1, filling on 2, the object in place on 3.
std::string slotClip(MovieBuilder& mb, int picture) {
    std::string id = "e13/slot" + std::to_string(picture);
    if (mb.has(id)) return id;
    auto c = mb.clip(id, 3);
    c.stop(1).stop(3);
    // The hole has the shape of what goes in it: a star for a diamond, round for the rest.
    int hole = objectLooks().at(picture).thing == draw::Thing::Shape ? 1 : 0;
    kit().prop(c, "e13/socket" + std::to_string(hole), {0, 0, 100, 100},
               [hole](Sketch& s, const Box& b, const Palette& p) { draw::socket(s, b, p, hole); });
    c.place(kit().thing(mb, picture, 50)).at(50, 50).onFrame(2);
    c.place(kit().thing(mb, picture, 80)).at(50, 50).onFrame(3);
    return id;
}

// A board: slots n1 ... in a row on frame 1 (to `slotsLast`), its drop area in the middle, the
// board opening from frame 2, the reward on its last frame.
ClipBuilder boardClip(MovieBuilder& mb, const std::string& id, const Board& board, int frames, int slotsLast,
                      const draw::OpenLook& look, int reward) {
    const double w = 620, h = 380;
    auto clip = mb.clip(id, frames);
    clip.stop(1).stop(frames);
    // The board is a framed wooden panel hung on the wall, the slots along its top.
    kit().prop(clip, "e13/boardpanel", {0, 0, w, h}, [](Sketch& s, const Box& b, const Palette& p) {
        s.shadow(b.r(2, 4, 98, 98));
        draw::litRight(s.round(b.r(0, 0, 100, 100), b.len(3), draw::darker(p.wood, 0.1)));
        draw::litDown(s.round(b.r(2.5, 4, 95, 92), b.len(2), draw::lighter(p.wood, 0.45)), 0.15);
        for (double x : {4.0, 96.0})
            for (double y : {6.0, 94.0}) s.circle(b.at(x, y), b.len(1), p.metal);
    });
    kit().prop(clip, id + "/shut", {0, 0, w, h}, [look](Sketch& s, const Box& b, const Palette& p) { look(s, b, p, false); }, 1,
         frames - 1);
    kit().prop(clip, id + "/open", {0, 0, w, h}, [look](Sketch& s, const Box& b, const Palette& p) { look(s, b, p, true); },
         frames, frames);
    int n = static_cast<int>(board.slots.size());
    double pitch = (w - 40) / n;
    for (int k = 1; k <= n; ++k)
        clip.place(slotClip(mb, board.slots[static_cast<std::size_t>(k - 1)].picture))
            .at(20 + (k - 1) * pitch + (pitch - 100) / 2, 40)
            .span(1, slotsLast)
            .name("n" + std::to_string(k));
    kit().dropArea(clip, id + "/hit", {w / 2 - 90, 160, 180, 180});
    kit().offered(clip, reward, w / 2, 240);
    return clip;
}

struct Clips {
    std::map<std::string, std::string> id;  // by instance name
};

Clips buildClips(MovieBuilder& mb) {
    Clips c;
    auto& id = c.id;
    const Palette& p = palette();
    // Loose objects are clips of their own picture.
    for (auto [name, picture] : std::vector<std::pair<const char*, int>>{{"zm1_mc", 1},   {"zm2_mc", 2},  {"zm3_mc", 3},
                                                                         {"zm4_mc", 4},   {"zm5_mc", 5},  {"zm12_mc", 13},
                                                                         {"zm18_mc", 16}, {"zm21_mc", 19}, {"zm22_mc", 20},
                                                                         {"zm33_mc", 28}, {"zm36_mc", 7}})
        id[name] = kit().thing(mb, picture, 120);
    {  // zoom6: the tap over the basin fills the jar.
        // A tap on a pipe over a stone basin; open, it runs into the basin.
        auto clip = kit().opener(mb, "e13/zm6", 420, 360, [](Sketch& s, const Box& b, const Palette& pal, bool open) {
            s.rect(b.r(46, 0, 8, 14), draw::darker(pal.metal, 0.1));
            draw::litDown(s.round(b.r(36, 12, 34, 10), 4, pal.metal), 0.18);
            s.round(b.r(62, 12, 8, 16), 3, pal.metal);
            s.round(b.r(44, 8, 12, 6), 2, draw::darker(pal.accent, 0.1));
            if (open) s.rect(b.r(64, 28, 4, 46), 0x6fa3c7, 0.8);
            s.shadow(b.r(10, 90, 80, 10));
            draw::litRight(s.polygon(b.pts({{10, 70}, {90, 70}, {82, 96}, {18, 96}}), draw::lighter(pal.metal, 0.2)), 0.22);
            s.ellipse(b.r(14, 66, 72, 10), open ? 0x6fa3c7 : draw::darker(pal.metal, 0.2));
        });
        kit().dropArea(clip, "e13/zm6/hit", {110, 180, 200, 160});
        kit().offered(clip, pictures::jar2, 210, 200);
        id["zm6_mc"] = clip.id();
    }
    auto lockWith = [&](const std::string& name, int dials, const draw::OpenLook& look, int picture) {
        auto clip = lockClip(mb, "e13/" + name, dials, look);
        kit().offered(clip, picture, 210, 260);
        id[name] = clip.id();
    };
    lockWith("zm7_mc", 4, kit().chestLook(0xb8463c), 9);
    lockWith("zm9_mc", 4, bandedSafe(0), 10);
    lockWith("zm17_mc", 3, kit().chestLook(0x3d6fb9), 15);
    lockWith("zm26_mc", 3, bandedSafe(kGold), pictures::cluePaper);
    lockWith("zm27_mc", 3, kit().chestLook(0x5a9e6f), pictures::knife);
    lockWith("zm29_mc", 4, kit().chestLook(0x7d5cb0), 25);
    lockWith("zm35_mc", 4, bandedSafe(kBlack), pictures::moneyBag);
    auto tapWith = [&](const std::string& name, const draw::OpenLook& look, int picture) {
        auto clip = kit().opener(mb, "e13/" + name, 420, 360, look);
        kit().offered(clip, picture, 210, 200);
        id[name] = clip.id();
    };
    tapWith("zm10_mc", kit().drawersLook(), pictures::crowbar);
    tapWith("zm19_mc", kit().cupboardLook(), 17);
    tapWith("zm28_mc", [](Sketch& s, const Box& b, const Palette& pal, bool open) {
        draw::hatch(s, Box{b.r(15, 10, 70, 80)}, pal, open);
    }, pictures::cigar);
    tapWith("zm32_mc", kit().drawersLook(), 27);
    {  // zoom11: the nailed crate, prised open by the crowbar.
        auto clip = kit().opener(mb, "e13/zm11", 420, 360, [](Sketch& s, const Box& b, const Palette& pal, bool open) {
            draw::crate(s, Box{b.r(10, open ? 50 : 20, 80, open ? 46 : 76)}, pal);
        });
        kit().dropArea(clip, "e13/zm11/hit", {110, 100, 200, 200});
        kit().offered(clip, 12, 210, 120);
        id["zm11_mc"] = clip.id();
    }
    {  // zoom31: the sack, cut open by the knife.
        // A tied sack of sacking; cut, it slumps open.
        auto clip = kit().opener(mb, "e13/zm31", 420, 360, [](Sketch& s, const Box& b, const Palette&, bool open) {
            const std::uint32_t sacking = 0xc8a66e;
            s.shadow(b.r(14, 88, 72, 12));
            if (open) {
                draw::litRight(s.polygon(b.pts({{12, 96}, {20, 62}, {34, 70}, {50, 58}, {66, 70}, {80, 62}, {88, 96}}), sacking), 0.22);
                s.ellipse(b.r(30, 62, 40, 14), draw::darker(sacking, 0.45));
            } else {
                draw::litRight(s.polygon(b.pts({{40, 16}, {60, 16}, {56, 26}, {82, 44}, {88, 96}, {12, 96}, {18, 44}, {44, 26}}), sacking), 0.22);
                s.rect(b.r(41, 22, 18, 5), draw::darker(sacking, 0.4));
                s.line(b.pts({{30, 50}, {34, 90}}), draw::darker(sacking, 0.2), 2);
                s.line(b.pts({{66, 52}, {64, 90}}), draw::darker(sacking, 0.2), 2);
            }
        });
        kit().dropArea(clip, "e13/zm31/hit", {110, 100, 200, 200});
        kit().offered(clip, 26, 210, 120);
        id["zm31_mc"] = clip.id();
    }
    // The doors of the first two rooms: a key opens each.
    for (const char* name : {"zm15_mc", "zm24_mc"}) {
        // A keyhole under the knob says where the key goes.
        auto clip = kit().opener(mb, std::string("e13/") + name, 360, 520, [](Sketch& s, const Box& b, const Palette& pal, bool open) {
            kit().doorLook()(s, b, pal, open);
            if (!open) draw::keyhole(s, Box{b.r(64, 56, 8, 8)}, pal);
        });
        kit().dropArea(clip, std::string("e13/") + name + "/hit", {110, 160, 140, 200});
        id[name] = clip.id();
    }
    id["zm13_mc"] = boardClip(mb, "e13/zm13", kBoards[0], kOpenFrames, kOpenFrames - 1, kit().chestLook(0x6fd0e6), pictures::key1).id();
    id["zm20_mc"] = boardClip(mb, "e13/zm20", kBoards[1], kOpenFrames, kOpenFrames - 1, kit().cupboardLook(), 18).id();
    {  // zoom23: the wheels' board, then lock 4 with its code on frame 2, then the key.
        auto clip = boardClip(mb, "e13/zm23", kBoards[2], 7, 1, kit().safeLook(), pictures::key2);
        clip.stop(kLock4Frame).label(3, "a1");
        kit().card(clip, 0, 0, 620, 380, draw::lighter(p.metal, 0.4), kLock4Frame, kLock4Frame);
        dialsOn(clip, 4, 620, kLock4Frame);
        kit().card(clip, 160, 260, 300, 70, p.paper, kLock4Frame, kLock4Frame);
        kit().words(clip, codeText(kAnswer23), 160, 270, 300, draw::type::title, kLock4Frame, kLock4Frame);
        id["zm23_mc"] = clip.id();
    }
    {  // zoom34: the balls placed (frame 1), tapped (frame 2), then their run shows lock 8's code.
        constexpr int frames = 8;
        auto clip = mb.clip("e13/zm34", frames);
        clip.stop(1).stop(kBallsTapFrame).stop(frames);
        kit().card(clip, 0, 0, 620, 380, draw::lighter(p.wood, 0.5));
        kit().prop(clip, "e13/balltray", {20, 90, 580, 118}, [](Sketch& s, const Box& b, const Palette& pal) {
            draw::shelf(s, b, pal, 1);
        });
        auto tapBall = [&](int k) {
            std::string ballId = "e13/tapball" + std::to_string(k);
            auto ball = mb.clip(ballId, 4);
            ball.stop(1).stop(4);
            int picture = kBoards[3].slots[static_cast<std::size_t>(k - 1)].picture;
            ball.place(draw::objectShape(mb, objectLooks().at(picture), 70)).span(1, 1).alpha(0.6);
            ball.place(draw::objectShape(mb, objectLooks().at(picture), 80)).span(2, 3);
            ball.place(draw::objectShape(mb, objectLooks().at(picture), 90)).onFrame(4);
            return ballId;
        };
        for (int k = 1; k <= kBalls; ++k) {
            int picture = kBoards[3].slots[static_cast<std::size_t>(k - 1)].picture;
            double x = 95 + (k - 1) * 143.0;
            clip.place(kit().thing(mb, picture, 90)).at(x, 150).onFrame(1).name("n" + std::to_string(k));
            clip.place(tapBall(k)).at(x, 150).onFrame(kBallsTapFrame).name("n" + std::to_string(k)).button();
        }
        kit().dropArea(clip, "e13/zm34/hit", {120, 60, 380, 180});
        for (int f = kBallsRunFrom; f <= frames; ++f)
            for (int k = 1; k <= kBalls; ++k) {
                int picture = kBoards[3].slots[static_cast<std::size_t>(k - 1)].picture;
                double lift = f < frames ? (f - kBallsRunFrom) * 12.0 * ((k % 2) ? 1 : -1) : 0;
                clip.place(kit().thing(mb, picture, 70)).at(95 + (k - 1) * 143.0, 150 + lift).onFrame(f);
            }
        namedCode(clip, "The black safe", codeText(kAnswer35), 160, 20, 300, frames, frames);
        id["zm34_mc"] = clip.id();
    }
    {  // iner1: the pot put together, the seeds sown, the water poured, the flower with lock 1's code.
        auto clip = mb.clip("e13/in1", pot::frames);
        clip.stop(pot::pieces).stop(pot::whole).stop(pot::rest).stop(pot::frames);
        kit().card(clip, 0, 0, 600, 460, draw::lighter(p.wall, 0.4));
        for (int k = 1; k <= kPotPieces; ++k)
            clip.place(kit().thing(mb, k, 110)).at(180 + ((k - 1) % 2) * 240.0, 140 + ((k - 1) / 2) * 180.0).onFrame(pot::pieces)
                .name("n" + std::to_string(k));
        kit().prop(clip, "e13/pot", {190, 200, 220, 220},
             [](Sketch& s, const Box& b, const Palette&) { draw::drawThing(s, b, {draw::Thing::Pot, 0xb8643c, 0}); },
             pot::whole, pot::frames);
        kit().dropArea(clip, "e13/in1/hit", {190, 160, 220, 260}, pot::whole, pot::rest);
        for (int step = 0; step < 4; ++step) {
            int first = pot::seedsFrom + step * 18, last = std::min(first + 17, pot::rest - 1);
            clip.place(kit().thing(mb, pictures::seeds, 60)).at(300, 60 + step * 40.0).span(first, last);
        }
        kit().prop(clip, "e13/soil", {215, 214, 170, 26}, [](Sketch& s, const Box& b, const Palette&) {
            s.ellipse(b.r(0, 0, 100, 100), 0x6b4a33);
        }, pot::rest, pot::frames);
        clip.place(kit().thing(mb, pictures::jar2, 110)).at(430, 120).rotation(-40).span(pot::jarFrom, pot::frames - 1);
        kit().prop(clip, "e13/flower", {240, 30, 120, 190},
             [](Sketch& s, const Box& b, const Palette&) { draw::drawThing(s, b, {draw::Thing::Flower, 0xe0566b, 0}); },
             pot::frames, pot::frames);
        namedCode(clip, "The red chest", codeText(kAnswer1), 400, 30, 180, pot::frames, pot::frames);
        id["in1_mc"] = clip.id();
    }
    {  // iner2: the paper unfolds to lock 6's code.
        auto clip = art::opening(mb, "e13/in2", 4);
        kit().card(clip, 0, 0, 600, 300, p.paper);
        kit().prop(clip, "e13/folded", {200, 60, 200, 180},
             [](Sketch& s, const Box& b, const Palette&) { draw::drawThing(s, b, {draw::Thing::Paper, 0xe9d8a6, 1}); },
             1, 3);
        kit().words(clip, "The green chest:", 0, 80, 600, draw::type::heading, 4, 4);
        kit().words(clip, codeText(kAnswer27), 0, 130, 600, draw::type::title, 4, 4);
        id["in2_mc"] = clip.id();
    }
    {  // iner4: the money bag opens on the way out.
        auto clip = art::opening(mb, "e13/in4", 8);
        kit().card(clip, 0, 0, 600, 360, draw::lighter(p.wall, 0.4));
        kit().prop(clip, "e13/bag", {180, 60, 240, 240},
             [](Sketch& s, const Box& b, const Palette&) { draw::drawThing(s, b, {draw::Thing::Gold, 0xc9a46a, 0}); }, 1,
             7);
        for (int k = 0; k < 5; ++k)
            kit().prop(clip, "e13/coin", {150 + k * 60.0, 220 - k * 14.0, 60, 60},
                 [](Sketch& s, const Box& b, const Palette&) { draw::drawThing(s, b, {draw::Thing::Coin}); }, 2 + k, 8);
        id["in4_mc"] = clip.id();
    }
    {  // iner5: the packet tears open; the seeds lie inside.
        auto clip = art::opening(mb, "e13/in5", kOpenFrames);
        kit().card(clip, 0, 0, 600, 360, draw::lighter(p.wall, 0.4));
        kit().prop(clip, "e13/packet", {200, 40, 200, 200},
             [](Sketch& s, const Box& b, const Palette&) { draw::drawThing(s, b, {draw::Thing::FishFood, 0x5f9a52, 0}); },
             1, kOpenFrames - 1);
        kit().prop(clip, "e13/packetopen", {120, 40, 160, 160},
             [](Sketch& s, const Box& b, const Palette&) { draw::drawThing(s, b, {draw::Thing::FishFood, 0x5f9a52, 1}); },
             kOpenFrames, kOpenFrames);
        kit().offered(clip, pictures::seeds, 400, 200);
        id["in5_mc"] = clip.id();
    }
    return c;
}

// ---- the rooms -------------------------------------------------------------------------------

// Furniture and fittings, art only (they take no press).
void prop(LevelArt& a, const std::string& view, const std::string& key, rt::Rect box, const draw::PropFn& draw) {
    a.addProp(view, "e13/" + view + "/" + key, box, draw);
}
void shadowUnder(LevelArt& a, const std::string& view, const std::string& key, rt::Rect box) {
    prop(a, view, key + "/shadow", {box.x - 10, box.y + box.height - 14, box.width + 20, 28},
         [](Sketch& s, const Box& b, const Palette&) { s.shadow(b.r(0, 0, 100, 60)); });
}
void onFloor(LevelArt& a, const std::string& view, const std::string& key, rt::Rect box, const draw::PropFn& draw) {
    shadowUnder(a, view, key, box);
    prop(a, view, key, box, draw);
}
void wallShelf(LevelArt& a, const std::string& view, const std::string& key, rt::Rect box) {
    prop(a, view, key, box, [](Sketch& s, const Box& b, const Palette& p) {
        s.shadow(b.r(2, 70, 96, 60));
        draw::litRight(s.round(b.r(0, 0, 100, 45), 3, p.wood));
        draw::litRight(s.rect(b.r(0, 45, 100, 18), draw::darker(p.wood, 0.25)), 0.15);
        for (double u : {8.0, 86.0}) s.polygon(b.pts({{u, 60}, {u + 6, 60}, {u + 6, 100}}), draw::darker(p.wood, 0.35));
    });
}

// A close-up's clip standing in its room at (x, y) and scale, on what it stands on or hangs from
// (`stand`: a plinth, a bracket), which is the close-up's spot. A cover of the same spot lies
// over the clip but for the parts the room arms as the close-up does (its dials, slots and balls
// `n1` ..., what it uncovers `oc`), so a tap on the clip's body leads to its close-up and a tap
// on a dial turns it.
// A clip the room opens with a tap is itself the button there; its spot is the stand.
enum class Stand { Plinth, Bracket };

// The clips whose room copy opens with a tap on it (the level's tap rows).
bool tappedWhole(int zoom) { return zoom == 10 || zoom == 19 || zoom == 28 || zoom == 32; }

bool armedInRoom(const std::string& name) {
    if (name == "oc") return true;
    return name.size() >= 2 && name[0] == 'n' && std::all_of(name.begin() + 1, name.end(), [](char ch) {
               return ch >= '0' && ch <= '9';
           });
}

// Where the clip's armed parts are drawn on any frame, in the clip's coordinates.
std::vector<rt::Rect> armedParts(const rt::Movie& movie, const std::string& symbol) {
    std::vector<rt::Rect> parts;
    const rt::Symbol* sym = movie.find(symbol);
    auto* clip = sym ? std::get_if<rt::ClipDef>(&sym->def) : nullptr;
    if (!clip) return parts;
    for (auto& p : clip->placements) {
        if (!armedInRoom(p.name)) continue;
        rt::Rect inner = draw::drawnBoundsOfAllFrames(movie, p.symbol), r;
        for (int f = p.first; f <= p.last; ++f) {
            rt::Rect at = p.at(f).matrix.transformRect(inner);
            if (r.empty()) r = at;
            else {
                double right = std::max(r.x + r.width, at.x + at.width), bottom = std::max(r.y + r.height, at.y + at.height);
                r.x = std::min(r.x, at.x);
                r.y = std::min(r.y, at.y);
                r.width = right - r.x;
                r.height = bottom - r.y;
            }
        }
        if (!r.empty()) parts.push_back(r);
    }
    return parts;
}

// A clip of hit areas over `area` but for `holes` (all on the stage): cut along every hole's
// edges, each band of the area keeps the runs of cells no hole covers.
std::string spotAround(MovieBuilder& mb, const std::string& key, rt::Rect area, const std::vector<rt::Rect>& holes) {
    std::string id = "e13/spotaround/" + key;
    if (mb.has(id)) return id;
    std::vector<double> xs{area.x, area.x + area.width}, ys{area.y, area.y + area.height};
    for (auto& h : holes) {
        for (double x : {h.x, h.x + h.width})
            if (x > area.x && x < area.x + area.width) xs.push_back(x);
        for (double y : {h.y, h.y + h.height})
            if (y > area.y && y < area.y + area.height) ys.push_back(y);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    auto open = [&](double x, double y) {
        for (auto& h : holes)
            if (x > h.x && x < h.x + h.width && y > h.y && y < h.y + h.height) return false;
        return true;
    };
    Sketch s;
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        if (ys[j + 1] <= ys[j]) continue;
        double cy = (ys[j] + ys[j + 1]) / 2, from = -1;
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            bool free = xs[i + 1] > xs[i] && open((xs[i] + xs[i + 1]) / 2, cy);
            if (free && from < 0) from = xs[i];
            if (!free && xs[i + 1] > xs[i] && from >= 0) {
                s.hitArea({from - area.x, ys[j] - area.y, xs[i] - from, ys[j + 1] - ys[j]});
                from = -1;
            }
        }
        if (from >= 0) s.hitArea({from - area.x, ys[j] - area.y, area.x + area.width - from, ys[j + 1] - ys[j]});
    }
    auto clip = mb.clip(id, 1);
    clip.place(s.shape(mb, id + "/shape"));
    return id;
}

void copyOn(LevelArt& a, const std::string& view, int zoom, const Clips& c, const std::string& clip, double x, double y,
            double scale, Stand kind = Stand::Plinth) {
    const std::string& symbol = c.id.at(clip);
    rt::Rect drawn = draw::drawnBoundsOfAllFrames(a.movie().movie(), symbol);
    rt::Rect stand{x + drawn.x * scale - 8, y + (drawn.y + drawn.height) * scale - 6, drawn.width * scale + 16, 30};
    std::string name = "zoom" + std::to_string(zoom);
    char key[64];
    std::snprintf(key, sizeof key, "e13/stand%d/%.0fx%.0f", static_cast<int>(kind), stand.width, stand.height);
    auto look = [kind](Sketch& k, const Box& b, const Palette& p) {
        if (kind == Stand::Plinth) {
            k.shadow(b.r(0, 60, 100, 40));
            draw::litRight(k.round(b.r(0, 10, 100, 70), 4, draw::darker(p.wood, 0.05)));
            k.rect(b.r(3, 18, 94, 10), draw::lighter(p.wood, 0.15));
        } else {
            k.shadow(b.r(4, 55, 92, 45));
            draw::litRight(k.round(b.r(0, 0, 100, 45), 3, p.wood));
            for (double u : {10.0, 82.0}) k.polygon(b.pts({{u, 45}, {u + 8, 45}, {u + 8, 100}}), draw::darker(p.wood, 0.3));
        }
    };
    a.addSpot(view, name, stand, key, look);
    auto copy = a.addRoomCopy(view, symbol, clip, x, y, scale);
    if (tappedWhole(zoom)) {
        copy.button();
        return;
    }
    // The cover comes after the stand under the same name: a path to the spot finds the stand.
    rt::Rect area{stand.x, y + drawn.y * scale, stand.width, drawn.height * scale};
    std::vector<rt::Rect> holes;
    for (auto& part : armedParts(a.movie().movie(), symbol))
        holes.push_back({x + part.x * scale, y + part.y * scale, part.width * scale, part.height * scale});
    a.addToView(view, spotAround(a.movie(), name, area, holes)).at(area.x, area.y).name(name).button();
}
// A close-up's clip that does nothing in its room (a door), under its spot.
void copyUnderSpot(LevelArt& a, const std::string& view, int zoom, const Clips& c, const std::string& clip, double x,
                   double y, double scale) {
    const std::string& symbol = c.id.at(clip);
    a.addRoomCopy(view, symbol, clip, x, y, scale);
    rt::Rect drawn = draw::drawnBoundsOfAllFrames(a.movie().movie(), symbol);
    a.addSpot(view, "zoom" + std::to_string(zoom),
              {x + drawn.x * scale, y + drawn.y * scale, drawn.width * scale, drawn.height * scale});
}
// A thing lying in its room, centred on (x, y), its spot over it.
void loose(LevelArt& a, const std::string& view, int zoom, const Clips& c, const std::string& clip, double x, double y,
           double scale = 0.5) {
    a.addRoomCopy(view, c.id.at(clip), clip, x, y, scale);
    double half = 60 * scale + 8;
    a.addSpot(view, "zoom" + std::to_string(zoom), {x - half, y - half, 2 * half, 2 * half});
}
// A spot drawn as what hangs on the wall (a note, a painting).
void onWall(LevelArt& a, const std::string& view, int zoom, rt::Rect box, const draw::PropFn& draw) {
    std::string name = "zoom" + std::to_string(zoom);
    a.addSpot(view, name, box, "e13/wall/" + name, draw);
}
draw::PropFn noteLook(std::uint32_t band) {
    return [band](Sketch& k, const Box& b, const Palette& p) {
        draw::noteOnWall(k, b, p, 3);
        if (band) k.rect(b.r(20, 80, 60, 8), band);
    };
}
// The table a thing stands on, y its top.
void table(LevelArt& a, const std::string& view, const std::string& key, double x, double y, double w) {
    onFloor(a, view, key, {x, y, w, 610 - y}, draw::table);
}

void arrow(LevelArt& a, const std::string& view, const std::string& name, bool right) {
    double x = right ? 1000 : 20;
    a.addSpot(view, name, {x, 716, 120, 60}, std::string("e13/arrow") + (right ? "r" : "l"),
              [right](Sketch& k, const Box& b, const Palette& p) {
                  if (right)
                      k.polygon(b.pts({{0, 20}, {70, 20}, {70, 0}, {100, 50}, {70, 100}, {70, 80}, {0, 80}}), p.accent);
                  else
                      k.polygon(b.pts({{100, 20}, {30, 20}, {30, 0}, {0, 50}, {30, 100}, {30, 80}, {100, 80}}), p.accent);
              });
}

void gardenShed(LevelArt& a, const Clips& c) {
    const std::string v = "main1";
    a.caption(v, "The garden shed");
    prop(a, v, "window", {230, 96, 170, 130}, [](Sketch& s, const Box& b, const Palette& p) { draw::window(s, b, p); });
    // The shelf on the left wall: two pot pieces, the diamond and the seed packet.
    wallShelf(a, v, "shelf", {30, 300, 420, 30});
    loose(a, v, 3, c, "zm3_mc", 80, 272);
    loose(a, v, 4, c, "zm4_mc", 170, 272);
    loose(a, v, 12, c, "zm12_mc", 260, 272);
    loose(a, v, 36, c, "zm36_mc", 350, 272);
    // The workbench: two pot pieces, the jar and the nailed crate.
    table(a, v, "bench", 30, 450, 420);
    loose(a, v, 1, c, "zm1_mc", 80, 436);
    loose(a, v, 2, c, "zm2_mc", 160, 436);
    loose(a, v, 5, c, "zm5_mc", 240, 432);
    copyOn(a, v, 11, c, "zm11_mc", 300, 344, 0.3);
    // On the wall: the note, the diamond board and the silver wall safe.
    onWall(a, v, 8, {480, 110, 90, 110}, noteLook(draw::lighter(palette().metal, 0.2)));
    copyOn(a, v, 13, c, "zm13_mc", 600, 100, 0.3, Stand::Bracket);
    copyOn(a, v, 9, c, "zm9_mc", 800, 110, 0.3, Stand::Bracket);
    // On the floor: the tap over its basin, the red chest and the drawers; the door on the right.
    copyOn(a, v, 6, c, "zm6_mc", 470, 470, 0.38);
    copyOn(a, v, 7, c, "zm7_mc", 630, 485, 0.36);
    copyOn(a, v, 10, c, "zm10_mc", 780, 470, 0.35);
    shadowUnder(a, v, "door", {950, 580, 180, 40});
    copyUnderSpot(a, v, 15, c, "zm15_mc", 940, 350, 0.5);
}

void workroom(LevelArt& a, const Clips& c) {
    const std::string v = "main2";
    a.caption(v, "The workroom");
    onWall(a, v, 14, {40, 110, 190, 140}, [](Sketch& k, const Box& b, const Palette& p) { draw::painting(k, b, p, 0x5a9e6f); });
    onWall(a, v, 16, {260, 120, 90, 110}, noteLook(0x3d6fb9));
    copyOn(a, v, 20, c, "zm20_mc", 380, 100, 0.3, Stand::Bracket);
    copyOn(a, v, 23, c, "zm23_mc", 590, 100, 0.3, Stand::Bracket);
    copyOn(a, v, 34, c, "zm34_mc", 800, 100, 0.3, Stand::Bracket);
    copyOn(a, v, 19, c, "zm19_mc", 30, 422, 0.55);
    // A table with the blue button and the two wheels.
    table(a, v, "table", 300, 470, 300);
    loose(a, v, 18, c, "zm18_mc", 350, 456);
    loose(a, v, 21, c, "zm21_mc", 450, 454);
    loose(a, v, 22, c, "zm22_mc", 545, 454);
    copyOn(a, v, 17, c, "zm17_mc", 650, 489, 0.35);
    shadowUnder(a, v, "door", {950, 580, 180, 40});
    copyUnderSpot(a, v, 24, c, "zm24_mc", 940, 350, 0.5);
    arrow(a, v, "bmain1", false);
}

void study(LevelArt& a, const Clips& c) {
    const std::string v = "main3";
    a.caption(v, "The study");
    prop(a, v, "window", {120, 100, 180, 140}, [](Sketch& s, const Box& b, const Palette& p) { draw::window(s, b, p); });
    prop(a, v, "rug", {380, 630, 400, 70}, draw::rug);
    // The two safes of the study, gold and black, stand side by side.
    copyOn(a, v, 26, c, "zm26_mc", 60, 470, 0.4);
    copyOn(a, v, 35, c, "zm35_mc", 250, 470, 0.4);
    // The purple chest on a shelf, the desk with the purple ball under it.
    wallShelf(a, v, "shelf", {460, 300, 300, 30});
    copyOn(a, v, 29, c, "zm29_mc", 540, 180, 0.34);
    table(a, v, "desk", 470, 460, 280);
    loose(a, v, 33, c, "zm33_mc", 610, 446);
    copyOn(a, v, 27, c, "zm27_mc", 790, 488, 0.35);
    copyOn(a, v, 31, c, "zm31_mc", 950, 470, 0.38);
    arrow(a, v, "main2", false);
    arrow(a, v, "main4", true);
}

void attic(LevelArt& a, const Clips& c) {
    const std::string v = "main4";
    a.caption(v, "The attic");
    onWall(a, v, 30, {70, 120, 220, 160}, [](Sketch& k, const Box& b, const Palette& p) { draw::painting(k, b, p, 0xc98a4b); });
    onWall(a, v, 25, {340, 130, 90, 110}, noteLook(kGold));
    copyOn(a, v, 28, c, "zm28_mc", 520, 110, 0.45, Stand::Bracket);
    prop(a, v, "rug", {200, 640, 420, 60}, draw::rug);
    // Lumber of the attic: a skylight, old crates and a lamp.
    prop(a, v, "skylight", {760, 96, 170, 120}, [](Sketch& s, const Box& b, const Palette& p) { draw::window(s, b, p, true); });
    onFloor(a, v, "crate1", {60, 480, 150, 130}, draw::crate);
    onFloor(a, v, "crate2", {190, 520, 110, 90}, draw::crate);
    onFloor(a, v, "lamp", {640, 420, 90, 190}, [](Sketch& s, const Box& b, const Palette& p) { draw::lamp(s, b, p, true); });
    copyOn(a, v, 32, c, "zm32_mc", 810, 455, 0.45);
    arrow(a, v, "dmain3", false);
}

void rooms(LevelArt& a, const Clips& c) {
    gardenShed(a, c);
    workroom(a, c);
    study(a, c);
    attic(a, c);
}

// ---- close-ups and inner views ------------------------------------------------------------------

void closeUps(LevelArt& a, const Clips& c) {
    static const char* captions[] = {"",
        "The rust pot piece on the bench", "The tan pot piece on the bench", "The dark pot piece on the shelf",
        "The pale pot piece on the shelf", "The empty jar on the bench", "The tap and basin", "The red chest", "The silver safe's note", "The silver safe",
        "The drawers in the shed", "The nailed crate", "The yellow diamond on the shelf", "The diamond board", "The green painting",
        "The door to the workroom", "The blue chest's note", "The blue chest", "The blue button on the table", "The cupboard",
        "The button board", "The orange wheel on the table", "The purple wheel on the table", "The wheel board", "The door to the study",
        "The gold safe's note", "The gold safe", "The green chest", "The hatch", "The purple chest",
        "The orange painting", "The sack", "The drawers in the attic", "The purple ball on the desk", "The ball stand",
        "The black safe", "The seed packet on the shelf"};
    for (int n = 1; n <= kCloseUps; ++n) {
        a.caption("zoom" + std::to_string(n), captions[n]);
        a.addBack("zoom" + std::to_string(n));
    }
    for (auto [n, name] : std::vector<std::pair<int, const char*>>{{1, "zm1_mc"},   {2, "zm2_mc"},   {3, "zm3_mc"},
                                                                   {4, "zm4_mc"},   {5, "zm5_mc"},   {12, "zm12_mc"},
                                                                   {18, "zm18_mc"}, {21, "zm21_mc"}, {22, "zm22_mc"},
                                                                   {33, "zm33_mc"}, {36, "zm36_mc"}}) {
        // The bench, table or shelf the thing lay on, as in its room, and its mat stay when it
        // is taken.
        std::string view = "zoom" + std::to_string(n);
        if (n == 3 || n == 4 || n == 12 || n == 36)
            a.addProp(view, "e13/closeupshelf", {230, 430, 700, 60}, [](Sketch& k, const Box& b, const Palette& p) {
                k.shadow(b.r(2, 80, 96, 60));
                draw::litRight(k.round(b.r(0, 0, 100, 40), 3, p.wood));
                draw::litRight(k.rect(b.r(0, 40, 100, 20), draw::darker(p.wood, 0.25)), 0.15);
                for (double u : {8.0, 86.0}) k.polygon(b.pts({{u, 60}, {u + 5, 60}, {u + 5, 160}}), draw::darker(p.wood, 0.35));
            });
        else
            a.addProp(view, "e13/closeuptable", {280, 430, 600, 250}, draw::table);
        a.addProp(view, "e13/closeupmat", {430, 420, 300, 40}, [](Sketch& k, const Box& b, const Palette& p) {
            draw::litRight(k.ellipse(b.r(0, 0, 100, 100), draw::lighter(p.accent, 0.45)), 0.15);
            k.ellipse(b.r(12, 18, 76, 64), draw::lighter(p.accent, 0.25));
        });
        a.addToView(view, c.id.at(name)).at(580, 400).scale(1.4).name(name);
    }
    for (int n : {6, 7, 9, 10, 11, 13, 17, 19, 20, 23, 26, 27, 28, 29, 31, 32, 34, 35}) {
        std::string name = "zm" + std::to_string(n) + "_mc";
        a.addToView("zoom" + std::to_string(n), c.id.at(name)).at(kClipX, kClipY).name(name);
    }
    for (int n : {15, 24}) {
        std::string name = "zm" + std::to_string(n) + "_mc";
        a.addToView("zoom" + std::to_string(n), c.id.at(name)).at(390, 110).name(name);
    }
    // The way to the purple wheel beside it: an arrow over a small picture of it.
    a.addSpot("zoom21", "zoom21A", {900, 560, 200, 120}, "e13/arrow/zoom21A", [](Sketch& k, const Box& b, const Palette& p) {
        k.polygon(b.pts({{0, 30}, {60, 30}, {60, 10}, {100, 50}, {60, 90}, {60, 70}, {0, 70}}), p.accent);
    });
    a.addNote("zoom8", {"The silver safe:", codeText(kAnswer2)}, 260);
    a.addNote("zoom16", {"The blue chest:", codeText(kAnswer17)}, 260);
    a.addNote("zoom25", {"The gold safe in the study:", codeText(kAnswer26)}, 260);
    a.addProp("zoom14", "e13/bigpainting", {320, 140, 500, 420}, [](Sketch& s, const Box& b, const Palette& p) {
        draw::painting(s, b, p, 0x5a9e6f);
    });
    a.addProp("zoom30", "e13/bigpainting2", {320, 140, 500, 420}, [](Sketch& s, const Box& b, const Palette& p) {
        draw::painting(s, b, p, 0xc98a4b);
    });
}

void innerViews(LevelArt& a, const Clips& c) {
    static const char* captions[] = {"", "The flower pot", "The paper", "The cigar", "The money bag", "The packet"};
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
    onTray("iner1", "in1_mc");
    onTray("iner2", "in2_mc").button();
    onTray("iner4", "in4_mc").button();
    onTray("iner5", "in5_mc").button();
    // The band of the cigar carries lock 7's code.
    a.addToView("iner3", kit().thing(a.movie(), pictures::cigar, 240)).at(570, 300);
    a.addNote("iner3", {320, 430, 500, 190}, {"The band reads: the purple chest", codeText(kAnswer29)}, draw::type::heading);
}

// The title shows the level's own first door: the plank door of the garden shed, a flower pot
// beside it.
void title(LevelArt& a) {
    auto door = draw::propShape(a.movie(), "e13/titledoor", 360, 380, palette(), [](Sketch& s, const Box& b, const Palette& p) {
        s.shadow(b.r(0, 92, 100, 8));
        draw::litRight(s.rect(b.r(8, 0, 64, 96), draw::darker(p.wood, 0.25)));
        for (int i = 0; i < 5; ++i) {
            std::uint32_t plank = i % 2 ? p.wood : draw::lighter(p.wood, 0.08);
            draw::litDown(s.rect(b.r(12 + i * 11.6, 3, 10.6, 92), plank), 0.15);
        }
        s.polygon(b.pts({{13, 20}, {67, 70}, {67, 78}, {13, 28}}), draw::darker(p.wood, 0.15));
        s.circle(b.at(62, 52), b.len(2.5), p.metal);
        draw::drawThing(s, Box{b.r(74, 66, 26, 30)}, {draw::Thing::Pot, 0xb8643c, 0});
        draw::drawThing(s, Box{b.r(76, 40, 22, 30)}, {draw::Thing::Flower, 0xe0566b, 0});
    });
    draw::placeOverBackdrop(a.gameMc(), "titleroom", door, 500, 190, 1,
                            a.frameOf("start"));
}

void instructions(LevelArt& a) {
    a.instructions(
        {"Tap the furniture to look closer; take what you find into the bar.",
         "Drag an object from the bar onto the place it fits; each finds its own slot.",
         "Press the pot pieces, a paper or a packet in the bar to look at it.",
         "Tap dials to turn them; the right numbers open the lock at once.",
         "When the balls are placed, tap each of them once."});
}

}  // namespace

rt::MoviePtr buildEscape13Movie() {
    LevelArt a(kLevel, viewLabels(kRooms, kCloseUps, kInnerViews), kObjects + 1);
    a.setObjectLooks(objectLooks());
    Clips c = buildClips(a.movie());
    title(a);
    instructions(a);
    rooms(a, c);
    closeUps(a, c);
    innerViews(a, c);
    slideSound(a.movie());
    return a.finish();
}

template <>
rt::MoviePtr levelMovie<13>() {
    return buildEscape13Movie();
}

}  // namespace art
