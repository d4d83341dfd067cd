// The art of Level 16 ("Escape16.movie", on the content server): a garden (main1), a
// greenhouse (main2) and a cellar (main3), 35 close-ups and the scroll's inner view. Every
// stateful clip is one symbol, shown full size in its close-up and small in its room under
// the same instance name; every code has its clue drawn where the player passes.
//
// Clips that a drop or a lock opens wait on "s1" (frame 1), play from "s2" (frame 2) and
// stand open on their last frame, which carries what they uncover as `oc`. Dials start on
// frame 1 and show the number of their frame. The way into the cellar is the garden door
// across the wood path.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "art/lib/draw/lit.h"
#include "art/lib/draw/kit.h"
#include "art/lib/draw/outdoors.h"
#include "art/lib/level_art.h"
#include "art/lib/movies.h"
#include "art/lib/pieces.h"
#include "levels/escape16/tables.h"
#include "levels/level_movie.h"

namespace art {

namespace {

using namespace levels::escape16;
using draw::Box;
using draw::Palette;
using draw::Sketch;

constexpr int kOpenFrames = 6;   // s1, four frames opening (from s2), open
constexpr int kParrotFrames = 8;  // s1, s2, then the flight from s3; "off" the frame before the last
constexpr double kClipX = 200, kClipY = 110;
constexpr double kClipW = 740, kClipH = 520;

const Palette& palette() { return draw::levelPalette(kLevel); }

const std::map<int, draw::ObjectLook>& objectLooks() {
    using draw::Thing;
    static const std::map<int, draw::ObjectLook> looks = {
        {1, {Thing::Wood, 0x9a6a40, 0}},     {2, {Thing::Wood, 0x6e4a2c, 0}},     {3, {Thing::Wood, 0xc08a56, 0}},
        {4, {Thing::Spade}},                 {5, {Thing::Statue, 0xb8b2a6, 0}},   {6, {Thing::Ladder}},
        {7, {Thing::WateringCan, 0x4f8fc9, 0}},    {8, {Thing::Statue, 0xd9a441, 1}},   {9, {Thing::Iron, 0xb8463c, 1}},
        {10, {Thing::Statue, 0x7d8b94, 2}},  {11, {Thing::Mushroom, 0xc9503c, 0}}, {12, {Thing::Mushroom, 0xd98a3c, 1}},
        {13, {Thing::Mushroom, 0x8a5a9e, 2}}, {14, {Thing::Mushroom, 0x5a9e6f, 0}}, {15, {Thing::Statue, 0x5a9e6f, 3}},
        {16, {Thing::Key, 0xb8c0c6, 0}},     {17, {Thing::Key, 0xd4a73a, 1}},     {18, {Thing::Stick}},
        {19, {Thing::Statue, 0xc98a4b, 4}},  {20, {Thing::Statue, 0x3d6fb9, 5}},  {21, {Thing::Statue, 0xe07a8a, 6}},
        {22, {Thing::Key, 0x7d5cb0, 0}},     {23, {Thing::Scroll}}};
    return looks;
}

const draw::LevelKit& kit() {
    static const draw::LevelKit k = [] {
        draw::LevelLooks looks(palette(), objectLooks());
        looks.rest = "s1";  // a clip waits on "s1" and plays from "s2" to its open last frame
        looks.play = "s2";
        looks.openFrames = kOpenFrames;
        looks.backing = false;
        looks.boldWords = true;
        looks.offeredSize = 110;
        looks.chestIn = {15, 30, 70, 60};
        looks.safeIn = {25, 28, 50, 68};
        looks.drawersIn = {15, 30, 70, 66};
        return draw::LevelKit(looks);
    }();
    return k;
}

using Look = draw::OpenLook;

// The thing shut on frames 1 .. N-1 and open on N, drawn over the clip's box.
ClipBuilder opener(MovieBuilder& mb, const std::string& id, const Look& look, int frames = kOpenFrames) {
    return kit().opener(mb, id, kClipW, kClipH, look, frames);
}

// A number lock: dials N1 ... on a plate on frame 1.
ClipBuilder numberLock(MovieBuilder& mb, const NumberLock& lock, const Look& look) {
    auto clip = opener(mb, "e16/" + std::string(lock.clip), look);
    int dials = static_cast<int>(lock.answer.size());
    double pitch = 80, w = dials * pitch;
    double x = (kClipW - w) / 2;
    kit().dialsOn(clip, "e16/plate" + std::to_string(dials), {x - 20, 20, w + 40, 110},
                  kit().dial(mb, "e16/dial", kDialFrames), std::string(kDialPrefix), dials, pitch);
    kit().offered(clip, lock.gives, kClipW / 2, kClipH / 2 + 60);
    return clip;
}
// A board that takes several objects: each place shows its object once it is in.
ClipBuilder board(MovieBuilder& mb, const std::string& id, const std::vector<int>& pictures, const Look& look, int gives) {
    auto clip = opener(mb, id, look);
    double pitch = kClipW / (static_cast<double>(pictures.size()) + 1);
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        double x = pitch * static_cast<double>(k + 1);
        kit().prop(clip, "e16/place", {x - 40, 150, 80, 80}, [](Sketch& s, const Box& b, const Palette& p) { draw::socket(s, b, p, 0); },
             1, 1);
        clip.place(kit().thing(mb, pictures[k], 76)).at(x, 190).onFrame(1).name(std::string(kPiecePrefix) + std::to_string(k + 1));
    }
    kit().offered(clip, gives, kClipW / 2, kClipH / 2 + 40);
    return clip;
}

// A face of the two-row swap: pieces 1 to 4 as four shapes, 5 the empty place.
std::string swapFace(MovieBuilder& mb, int f) {
    std::string id = "e16/swapface" + std::to_string(f);
    if (mb.has(id)) return id;
    static const std::uint32_t tones[] = {0xc9503c, 0x3d6fb9, 0xd9a441, 0x5a9e6f};
    auto c = mb.clip(id, 1);
    // Every cell is a plain recess in the board; an empty one shows nothing else.
    c.place(draw::propShape(mb, "e16/swapcellrecess", 70, 70, palette(), [](Sketch& s, const Box& b, const Palette& p) {
        s.round(b.r(2, 2, 96, 96), b.len(12), draw::darker(p.wood, 0.35));
        s.noOutline().round(b.r(8, 8, 84, 84), b.len(10), draw::darker(p.wood, 0.15)).outline();
    }));
    if (f < kEmptyCell) {
        std::uint32_t tone = tones[f - 1];
        c.place(draw::propShape(mb, id + "/piece", 70, 70, palette(), [tone, f](Sketch& s, const Box& b, const Palette&) {
            if (f == 1) s.circle(b.at(50, 50), b.len(36), tone);
            if (f == 2) s.rect(b.r(16, 16, 68, 68), tone);
            if (f == 3) s.polygon(b.pts({{50, 10}, {90, 88}, {10, 88}}), tone);
            if (f == 4) s.polygon(b.pts({{50, 8}, {92, 50}, {50, 92}, {8, 50}}), tone);
        }));
    }
    return id;
}

// A cell of the swap: frame k shows face k; its mark `m` rings it on frame 2.
std::string swapCell(MovieBuilder& mb) {
    std::string id = "e16/swapcell";
    if (mb.has(id)) return id;
    auto mark = mb.clip("e16/swapmark", 2);
    mark.stopOnEveryFrame();
    mark.place(draw::propShape(mb, "e16/swapring", 70, 70, palette(), [](Sketch& s, const Box& b, const Palette& p) {
            s.frame(b.r(2, 2, 96, 96), p.accent, b.len(8), b.len(14));
        })).onFrame(2);
    auto c = mb.clip(id, kEmptyCell);
    c.stopOnEveryFrame();
    for (int f = 1; f <= kEmptyCell; ++f) c.place(swapFace(mb, f)).onFrame(f);
    c.place(mark.id()).name("m");
    return id;
}

struct Clips {
    std::map<std::string, std::string> id;  // by instance name
};

Clips buildClips(MovieBuilder& mb) {
    Clips c;
    auto& id = c.id;
    const Palette& pal = palette();
    for (const auto& offer : kOffers)
        if (offer.holder.empty()) id[std::string(offer.clip)] = kit().thing(mb, offer.picture, 130);

    const std::uint32_t lockTones[] = {0xb8463c, 0, 0, 0x3d6fb9, 0x5a9e6f};
    for (std::size_t k = 0; k < kLocks.size(); ++k) {
        const NumberLock& lock = kLocks[k];
        Look look = k == 1   ? kit().safeLook()
                    : k == 2 ? kit().drawersLook()
                             : kit().chestLook(lockTones[k]);
        id[std::string(lock.clip)] = numberLock(mb, lock, look).id();
    }
    {  // plant1: a spade digs the pot; a statue was buried in it.
        auto clip = opener(mb, "e16/plant1", [](Sketch& s, const Box& b, const Palette& p, bool open) {
            double x = open ? 8 : 30;
            draw::plant(s, Box{b.r(x, 10, 40, 86)}, p);
            // Its wooden tub, wider than a flowerpot, banded in metal.
            draw::litRight(s.polygon(b.pts({{x - 4, 70}, {x + 44, 70}, {x + 40, 98}, {x, 98}}), p.wood), 0.22);
            s.line({b.at(x - 2, 80), b.at(x + 42, 80)}, p.metal, b.len(2));
            s.line({b.at(x - 1, 90), b.at(x + 41, 90)}, p.metal, b.len(2));
        });
        kit().offered(clip, pictures::statue1, kClipW * 0.7, kClipH * 0.7);
        id["plant1"] = clip.id();
    }
    {  // plant2: watered, it flowers, and the tag on its pot reads the red chest's code.
        auto clip = opener(mb, "e16/plant2", [](Sketch& s, const Box& b, const Palette& p, bool open) {
            draw::plant(s, Box{b.r(30, open ? 4 : 30, 40, open ? 92 : 66)}, p);
            if (open) draw::drawThing(s, Box{b.r(40, 2, 20, 22)}, {draw::Thing::Flower, 0xe0566b, 0});
        });
        kit().prop(clip, "e16/tag", {470, 330, 250, 90}, [](Sketch& s, const Box& b, const Palette& p) { s.round(b.r(0, 0, 100, 100), 10, p.paper); },
             kOpenFrames, kOpenFrames);
        kit().words(clip, "Red chest: " + codeText(kLocks[0].answer), {480, 350, 230, 50}, draw::type::body, kOpenFrames, kOpenFrames);
        id["plant2"] = clip.id();
    }
    {  // plant3: the stick pushes the creeper aside, and the niche behind it opens the way to the statue.
        auto clip = opener(mb, "e16/plant3", [](Sketch& s, const Box& b, const Palette& p, bool open) {
            // A creeper climbing the wall from its root; pushed aside, the niche behind it shows.
            const std::uint32_t leaf = 0x4f8a3e, light = 0x6fa955;
            if (open) s.round(b.r(58, 30, 30, 50), 8, 0x4a453e);
            double x = open ? 4 : 26;
            s.line({b.at(x + 22, 98), b.at(x + 18, 60), b.at(x + 26, 30), b.at(x + 20, 6)}, draw::darker(p.wood, 0.2), b.len(2));
            for (int i = 0; i < 15; ++i) {  // leaves in staggered rows up the wall
                double u = x + (i % 3) * 13 + (i / 3 % 2) * 6, v = 6 + (i / 3) * 16;
                s.ellipse(b.r(u, v, open ? 10 : 14, 14), i % 2 ? leaf : light);
            }
            s.noOutline().ellipse(b.r(x + 6, 88, 36, 10), draw::darker(leaf, 0.3)).outline();
        });
        clip.label(kOpenFrames - 1, "out");
        id["plant3"] = clip.id();
    }
    {  // The statue the creeper hid, as the cellar shows it: the way to its close-up is on it.
        auto clip = mb.clip("e16/statue1room", 1);
        clip.place(kit().thing(mb, pictures::statue5, 90));
        clip.place(draw::spotClip(mb, "", 90, 90, pal)).at(-45, -45).name("zoom35").button();
        id["statue1room"] = clip.id();
    }
    {  // stone1: a crowbar lifts it off a statue.
        auto clip = opener(mb, "e16/stone1", [](Sketch& s, const Box& b, const Palette&, bool open) {
            draw::drawThing(s, Box{b.r(open ? 2 : 25, open ? 40 : 20, 50, 60)}, {draw::Thing::Stone, 0x8d8a84, 0});
        });
        kit().offered(clip, pictures::statue3, kClipW * 0.62, kClipH * 0.55);
        id["stone1"] = clip.id();
    }
    id["mushroomwood"] = board(mb, "e16/mushroomwood", {11, 12, 13, 14}, [](Sketch& s, const Box& b, const Palette&, bool open) {
                             // A log lying on its side: bark, a ridge along it and its cut end;
                             // open, a hollow shows in its middle.
                             const std::uint32_t bark = 0x6e4a2c;
                             s.shadow(b.r(6, 82, 88, 8));
                             draw::litDown(s.round(b.r(5, 50, 86, 36), b.len(16), bark), 0.22);
                             s.line({b.at(14, 60), b.at(80, 60)}, draw::darker(bark, 0.3), b.len(0.6));
                             s.line({b.at(18, 76), b.at(76, 76)}, draw::darker(bark, 0.3), b.len(0.6));
                             draw::litRight(s.ellipse(b.r(82, 50, 13, 36), 0xc9a06a), 0.15);
                             s.ellipse(b.r(85, 58, 7, 20), draw::darker(0xc9a06a, 0.2));
                             if (open) s.round(b.r(38, 56, 24, 24), 6, draw::darker(bark, 0.6));
                         }, pictures::statue4).id();
    id["door3"] = board(mb, "e16/door3", {5, 8, 10, 15, 19, 20, 21}, [](Sketch& s, const Box& b, const Palette& p, bool open) {
                      draw::door(s, Box{b.r(25, 42, 50, 58)}, p, open);
                  }, pictures::key3).id();
    for (const char* name : {"door1", "door2"}) {
        auto clip = opener(mb, std::string("e16/") + name, [](Sketch& s, const Box& b, const Palette& p, bool open) {
            draw::door(s, Box{b.r(30, 2, 40, 96)}, p, open);
        });
        // The keyhole the key must meet.
        clip.place(draw::spotClip(mb, "e16/keyhole", 60, 80, pal, [](Sketch& s, const Box& b, const Palette& p) {
                 s.circle(b.at(50, 30), b.len(24), draw::darker(p.metal, 0.5));
                 s.rect(b.r(38, 40, 24, 50), draw::darker(p.metal, 0.5));
             }))
            .at(kClipW * 0.6, kClipH * 0.45)
            .onFrame(1)
            .name("mc");
        if (std::string(name) == "door1")  // the garden door opens on the cellar stairs
            clip.place(draw::spotClip(mb, "", 296, 500, pal)).at(kClipW * 0.3, 10).onFrame(kOpenFrames).name("main3").button();
        else
            kit().offered(clip, pictures::statue6, kClipW / 2, kClipH / 2);
        id[name] = clip.id();
    }
    {  // The parrot on its perch: the ladder reaches it, the key sets it free.
        auto clip = mb.clip("e16/parrot", kParrotFrames);
        clip.label(1, "s1").label(2, "s2").label(3, "s3").label(kParrotFrames - 1, "off").stop(1).stop(2).stop(kParrotFrames);
        kit().prop(clip, "e16/perch", {300, 40, 160, 480}, [](Sketch& s, const Box& b, const Palette& p) {
            s.shadow(b.r(10, 94, 80, 6));
            draw::litRight(s.rect(b.r(44, 10, 12, 88), p.wood), 0.22);
            draw::litRight(s.rect(b.r(0, 10, 100, 4), p.wood));
            draw::litRight(s.round(b.r(14, 94, 72, 6), 4, draw::darker(p.wood, 0.2)));
        });
        kit().prop(clip, "e16/cage", {280, 20, 200, 180}, [](Sketch& s, const Box& b, const Palette& p) {
            for (double x : {10.0, 30.0, 50.0, 70.0, 90.0}) s.line({b.at(x, 10), b.at(x, 100)}, p.metal, b.len(3));
            s.round(b.r(0, 0, 100, 14), 6, p.metal);
        }, 1, 2);
        for (int f = 1; f <= kParrotFrames; ++f) {
            // Set free, it flutters up out of the cage and settles on top of its stand, below
            // the view's caption.
            double lift = f <= 2 ? 0 : std::min((f - 2) * 20.0, 80.0);
            char key[32];
            std::snprintf(key, sizeof key, "e16/bird%d", f <= 2 ? 0 : 1);
            kit().prop(clip, key, {320, 60 - lift, 120, 120}, [f](Sketch& s, const Box& b, const Palette&) {
                draw::litRight(s.ellipse(b.r(20, 30, 60, 60), 0x3fa34d));
                s.circle(b.at(62, 28), b.len(16), 0x3fa34d);
                s.polygon(b.pts({{72, 24}, {92, 32}, {74, 40}}), 0xf2c230);
                if (f > 2) s.polygon(b.pts({{34, 44}, {4, 20}, {26, 66}}), 0xc9503c);  // a wing spread
            }, f, f);
        }
        clip.place(kit().thing(mb, pictures::ladder, 300)).at(190, 330).span(2, kParrotFrames);  // leaning on the stand
        id["parrot"] = clip.id();
    }
    {  // The wood path over the pond: a plank at each stage; at the end the garden door.
        int frames = 10;
        auto clip = mb.clip("e16/woodpath", frames);
        for (int f = 1; f <= frames; ++f) clip.label(f, "s" + std::to_string(f));
        clip.stop(1).stop(4).stop(7).stop(frames);
        // The pond, and its far bank on the right where the path comes ashore.
        kit().prop(clip, "e16/pond", {20, 190, 580, 260}, draw::pond);
        for (int k = 1; k <= 3; ++k) {
            int from = 3 * k - 1;  // plank k shows from s2, s5, s8
            kit().prop(clip, "e16/plank", {40 + (k - 1) * 190.0, 290, 200, 60}, [](Sketch& s, const Box& b, const Palette& p) {
                draw::litDown(s.round(b.r(0, 0, 100, 100), b.len(10), p.wood), 0.15);
            }, from, frames);
        }
        // Ashore, a signpost points on to the garden door.
        clip.place(draw::spotClip(mb, "e16/signpost", 120, 200, pal, [](Sketch& s, const Box& b, const Palette& p) {
                 s.shadow(b.r(20, 92, 60, 8));
                 draw::litRight(s.rect(b.r(44, 20, 12, 78), p.wood), 0.22);
                 draw::litRight(s.polygon(b.pts({{4, 14}, {78, 14}, {98, 30}, {78, 46}, {4, 46}}), p.accent), 0.15);
             }))
            .at(kClipW - 140, 180)
            .onFrame(frames)
            .name("zoom26")
            .button();
        id["woodpath"] = clip.id();
    }
    {  // The two-row swap: frame 1 the rows, then the lid opens on the key.
        auto clip = opener(mb, "e16/puzzle1", [](Sketch& s, const Box& b, const Palette& p, bool open) {
            if (open) {  // the board lifted out on its hinge at the back, the box's hollow under it
                s.shadow(b.r(2, 92, 96, 8));
                draw::litRight(s.round(b.r(0, 14, 100, 82), b.len(14), draw::lighter(p.wood, 0.3)));
                s.round(b.r(4, 20, 92, 70), b.len(10), draw::darker(p.wood, 0.45));
                s.polygon(b.pts({{6, 16}, {94, 16}, {88, 0}, {12, 0}}), draw::lighter(p.wood, 0.1));
                return;
            }
            // The box's wooden lid, its rim round a sunken board the pieces slide in.
            s.shadow(b.r(2, 92, 96, 8));
            draw::litRight(s.round(b.r(0, 0, 100, 96), b.len(14), draw::lighter(p.wood, 0.3)));
            draw::litDown(s.round(b.r(4, 6, 92, 84), b.len(10), draw::lighter(p.wood, 0.1)), 0.12);
            s.rect(b.r(6, 90, 88, 4), draw::darker(p.wood, 0.1));
        });
        std::string cell = swapCell(mb);
        for (int k = 1; k <= kRowCells; ++k) {
            clip.place(cell).at(60 + (k - 1) * 80.0, 140).onFrame(1).name("n" + std::to_string(k));
            clip.place(cell).at(60 + (k - 1) * 80.0, 300).onFrame(1).name("s" + std::to_string(k));
        }
        kit().offered(clip, pictures::key2, kClipW / 2, kClipH / 2 + 40);
        id["puzzle1"] = clip.id();
    }
    {  // The scroll of the inner view: rolled, it unrolls on a tap to the rows' order.
        auto clip = mb.clip("e16/scroll2", kOpenFrames);
        clip.label(1, "s1").label(2, "s2").stop(1).stop(kOpenFrames);
        // Rolled up, a parchment roll tied with a ribbon; unrolling, the sheet widens between
        // its two wooden rods until the rows lie open on it.
        const std::uint32_t parchment = 0xe9d8a6, rod = 0x7a5230, ribbon = 0xc9503c;
        for (int f = 1; f <= kOpenFrames; ++f) {
            double w = 120 + (f - 1) * 112.0;  // the sheet's width; open, it holds both rows
            char key[32];
            std::snprintf(key, sizeof key, "e16/sheet%d", f);
            kit().prop(clip, key, {(kClipW - w) / 2 - 20, 30, w + 40, 460}, [f, w](Sketch& s, const Box& b, const Palette&) {
                auto at = [&b](double x, double y, double width, double height) {
                    return rt::Rect{b.area.x + x, b.area.y + y, width, height};
                };
                if (f == 1) {
                    s.shadow(at(30, 20, w - 20, 420));
                    draw::litRight(s.rect(at(30, 32, w - 20, 396), parchment));
                    s.ellipse(at(30, 20, w - 20, 24), draw::darker(parchment, 0.18));
                    s.ellipse(at(30, 416, w - 20, 24), draw::lighter(parchment, 0.1));
                    s.noOutline().rect(at(40, 40, 14, 380), draw::lighter(parchment, 0.35), 0.7).outline();
                    s.rect(at(28, 205, w - 16, 34), ribbon);
                    const double cx = b.area.x + 20 + w / 2, y = b.area.y;  // the bow's two ends and its knot
                    for (double side : {-1.0, 1.0})
                        s.polygon({{cx + side * 4, y + 226}, {cx + side * 26, y + 296}, {cx + side * 14, y + 288},
                                   {cx + side * 8, y + 300}}, ribbon);
                    s.circle({cx, y + 222}, 11, draw::darker(ribbon, 0.15));
                    return;
                }
                s.shadow(at(14, 20, w + 12, 420));
                draw::litDown(s.rect(at(14, 22, w + 12, 416), parchment), 0.1);
                s.noOutline();
                s.rect(at(14, 22, w + 12, 10), draw::darker(parchment, 0.1));
                s.rect(at(14, 428, w + 12, 10), draw::darker(parchment, 0.1));
                s.outline();
                for (double x : {0.0, w + 12}) {  // the rods, their knobs beyond the sheet
                    draw::litRight(s.round(at(x, 8, 28, 444), 10, rod), 0.25);
                    s.circle({b.area.x + x + 14, b.area.y + 8}, 9, draw::darker(rod, 0.2));
                    s.circle({b.area.x + x + 14, b.area.y + 452}, 9, draw::darker(rod, 0.2));
                }
            }, f, f);
        }
        for (int k = 0; k < kRowCells; ++k) {
            clip.place(swapFace(mb, kRowNGoal[static_cast<std::size_t>(k)])).at(60 + k * 80.0, 150).onFrame(kOpenFrames);
            clip.place(swapFace(mb, kRowSGoal[static_cast<std::size_t>(k)])).at(60 + k * 80.0, 300).onFrame(kOpenFrames);
        }
        id["scroll2"] = clip.id();
    }
    return c;
}

// ---- the views -------------------------------------------------------------------------------

// A room's copy of a close-up's clip with the spot that leads to the close-up over it.
void copy(LevelArt& a, const Clips& c, const std::string& view, const std::string& clip, const std::string& zoom,
          rt::Rect box, bool covered = true, bool dialsFree = false) {
    double scale = std::min(box.width / kClipW, box.height / kClipH);
    bool loose = c.id.at(clip).rfind("kit/", 0) == 0;
    double x = loose ? box.x + box.width / 2 : box.x + (box.width - kClipW * scale) / 2;
    double y = loose ? box.y + box.height / 2 : box.y + (box.height - kClipH * scale) / 2;
    a.addRoomCopy(view, c.id.at(clip), clip, x, y, loose ? std::min(1.0, box.height / 130) : scale);
    if (!covered) return;
    // A lock's copy leaves its dials free (the top of the clip), so they turn in the room too.
    double top = dialsFree ? y + 140 * scale : box.y;
    a.addSpot(view, zoom, {box.x, top, box.width, box.y + box.height - top});
}

// A clue or a spot drawn as a thing in the room.
void drawnSpot(LevelArt& a, const std::string& view, const std::string& zoom, rt::Rect box, const draw::PropFn& fn) {
    a.addSpot(view, zoom, box, "e16/spot/" + view + zoom, fn);
}

draw::PropFn noteOnWall() {
    return [](Sketch& s, const Box& b, const Palette& p) { draw::noteOnWall(s, b, p, 3); };
}

void arrow(LevelArt& a, const std::string& view, const std::string& to, bool right) {
    double x = right ? 1000 : 20;
    a.addSpot(view, to, {x, 640, 120, 60}, right ? "e16/arrowR" : "e16/arrowL", [right](Sketch& k, const Box& b, const Palette& p) {
        if (right)
            k.polygon(b.pts({{0, 20}, {70, 20}, {70, 0}, {100, 50}, {70, 100}, {70, 80}, {0, 80}}), p.accent);
        else
            k.polygon(b.pts({{100, 20}, {30, 20}, {30, 0}, {0, 50}, {30, 100}, {30, 80}, {100, 80}}), p.accent);
    });
}

// Props standing in a room, drawn before the copies and spots so they never cover a spot.
void props(LevelArt& a, const std::string& view, const std::vector<std::pair<rt::Rect, draw::PropFn>>& list,
           const std::string& key) {
    int k = 0;
    for (auto& [box, fn] : list) a.addProp(view, "e16/" + key + std::to_string(++k), box, fn);
}

constexpr double kHorizon = 420;   // the garden's horizon, where the hedge and the wall stand
constexpr double kGlassFloor = 500;  // the greenhouse's floor line

void rooms(LevelArt& a, const Clips& c) {
    // The garden: the wall with its door behind the pond, the red chest on a bench, the tap.
    a.caption("main1", "The garden");
    props(a, "main1",
          {{{0, 140, 280, 330}, draw::tree},
           {{290, 190, 850, 236}, draw::gardenWall},
           {{900, 376, 220, 120}, draw::pottingBench},
           {{980, 470, 70, 130}, draw::gardenTap},
           {{590, 560, 200, 70}, draw::flowerBed},
           {{150, 470, 120, 90}, draw::stump}},
          "garden");
    drawnSpot(a, "main1", "zoom13", {650, 225, 78, 100}, noteOnWall());
    drawnSpot(a, "main1", "zoom14", {735, 225, 78, 100}, noteOnWall());
    drawnSpot(a, "main1", "zoom20", {820, 225, 78, 100}, noteOnWall());
    copy(a, c, "main1", "door1", "zoom26", {300, 200, 296, 208}, false);
    copy(a, c, "main1", "woodpath", "zoom4", {20, 470, 440, 240}, false);
    a.addSpot("main1", "zoom4", {40, 540, 300, 150});
    copy(a, c, "main1", "numlock1", "zoom10", {905, 236, 210, 146}, true, true);
    copy(a, c, "main1", "stone1", "zoom16", {470, 470, 150, 120});
    copy(a, c, "main1", "spade", "zoom5", {640, 470, 100, 120});
    copy(a, c, "main1", "ladder1", "zoom7", {545, 250, 70, 170});
    copy(a, c, "main1", "water1", "zoom8", {1040, 520, 90, 100});
    copy(a, c, "main1", "mushroom1", "zoom17", {270, 470, 70, 70});
    copy(a, c, "main1", "mushroom3", "zoom19", {800, 600, 70, 70});
    arrow(a, "main1", "main2", true);

    // The greenhouse: notes on a board, three locks on the potting bench, the parrot on its stand.
    a.caption("main2", "The greenhouse");
    props(a, "main2",
          {{{30, 150, 340, 150}, [](Sketch& s, const Box& b, const Palette& p) {
                s.shadow(b.r(0, 94, 100, 6));
                draw::litRight(s.round(b.r(0, 0, 100, 100), b.len(4), draw::darker(p.wood, 0.1)));
                draw::litDown(s.round(b.r(4, 8, 92, 84), b.len(3), 0xc9a77a), 0.15);
            }},
           {{380, 330, 500, 170}, draw::pottingBench},
           {{20, 420, 240, 90}, draw::pottingBench}},
          "glass");
    drawnSpot(a, "main2", "zoom11", {45, 160, 100, 125}, noteOnWall());
    drawnSpot(a, "main2", "zoom12", {150, 160, 100, 125}, noteOnWall());
    drawnSpot(a, "main2", "zoom23", {255, 160, 100, 125}, noteOnWall());
    copy(a, c, "main2", "numlock2", "zoom15", {380, 196, 170, 140}, true, true);
    copy(a, c, "main2", "numlock3", "zoom21", {545, 196, 170, 140}, true, true);
    copy(a, c, "main2", "numlock4", "zoom24", {710, 196, 170, 140}, true, true);
    // The parrot's stand on the floor at the right, the cage at its top.
    a.addRoomCopy("main2", c.id.at("parrot"), "parrot", 770, 290, 0.62);
    a.addSpot("main2", "zoom33", {880, 290, 240, 340});
    copy(a, c, "main2", "puzzle1", "zoom25", {30, 330, 200, 140});
    copy(a, c, "main2", "plant1", "zoom6", {250, 430, 220, 200});
    copy(a, c, "main2", "plant2", "zoom9", {470, 430, 220, 200});
    copy(a, c, "main2", "mushroomwood", "zoom22", {640, 480, 260, 170});
    copy(a, c, "main2", "wood1", "zoom1", {160, 600, 90, 90});
    copy(a, c, "main2", "wood2", "zoom2", {250, 610, 90, 90});
    copy(a, c, "main2", "wood3", "zoom3", {340, 620, 90, 90});
    copy(a, c, "main2", "mushroom2", "zoom18", {440, 640, 70, 70});
    copy(a, c, "main2", "scroll1", "zoom34", {790, 290, 80, 60});
    arrow(a, "main2", "main1", false);

    // The cellar: everything stands on its floor, the creeper climbs the wall over its niche.
    a.caption("main3", "The cellar");
    copy(a, c, "main3", "hook1", "zoom27", {30, 430, 140, 150});
    a.addRoomCopy("main3", c.id.at("plant3"), "plant3", 150, 282, 0.567);
    a.addSpot("main3", "zoom28", {230, 290, 150, 286});
    a.addToView("main3", c.id.at("statue1room")).at(457, 470).name("statue1");
    a.addRoomCopy("main3", c.id.at("door2"), "door2", 459, 321, 0.5);
    a.addSpot("main3", "zoom29", {570, 326, 148, 250});
    drawnSpot(a, "main3", "zoom30", {740, 200, 80, 100}, noteOnWall());
    a.addRoomCopy("main3", c.id.at("door3"), "door3", 785, 316, 0.5);
    a.addSpot("main3", "zoom32", {795, 316, 330, 260});
    copy(a, c, "main3", "numlock5", "zoom31", {600, 578, 192, 135}, true, true);
    arrow(a, "main3", "bmain1", false);
}

// The room of each close-up (1 the garden, 2 the greenhouse, 3 the cellar), by close-up number.
int roomOf(int zoom) {
    static const char rooms[] = "22211211212211211211222221333333223";
    return rooms[zoom - 1] - '0';
}

// The garden and the greenhouse are drawn outdoors and under glass, in their rooms and in their
// close-ups alike; the cellar keeps the level's walls. Placed first, under everything else.
// A view's own backdrop in place of the walls LevelArt gave it: one full layer to draw, not two.
void backdrop(LevelArt& a, const std::string& view, const std::string& key, const draw::PropFn& draw) {
    const double w = layout::kView.width, h = layout::kView.height;
    MovieBuilder& mb = a.movie();
    const std::string walls[] = {
        draw::propShape(mb, "room", w, h, palette(), [](Sketch& s, const Box& b, const Palette& q) { draw::roomShell(s, b, q); }),
        draw::propShape(mb, "closeup", w, h, palette(), draw::closeUpBackdrop)};
    std::string own = draw::propShape(mb, key, w, h, palette(), draw);
    int f = a.frameOf(view);
    for (auto& p : a.gameMc().def().placements)
        if (p.first == f && p.last == f && (p.symbol == walls[0] || p.symbol == walls[1])) {
            p.symbol = own;
            return;
        }
    a.addProp(view, key, layout::kView, draw);  // no walls to stand in for: over everything so far
}

void scenery(LevelArt& a) {
    auto garden = [](Sketch& s, const Box& b, const Palette& p) { draw::gardenBackdrop(s, b, p, 100 * kHorizon / 800); };
    auto glass = [](Sketch& s, const Box& b, const Palette& p) {
        draw::glassHouseBackdrop(s, b, p, 100 * kGlassFloor / 800);
    };
    backdrop(a, "main1", "e16/garden", garden);
    backdrop(a, "main2", "e16/glasshouse", glass);
    // The cellar: walls of stone blocks over a flagged floor, the light from the stairs on the left.
    auto cellar = [](Sketch& s, const Box& b, const Palette& p) {
        const std::uint32_t stone = 0x9a9286, flags = 0x7a746a;
        s.noOutline();
        draw::litRight(s.rect(b.r(0, 0, 100, 72), stone), 0.15);
        s.rect(b.r(0, 0, 18, 72), draw::lighter(stone, 0.12));
        for (int row = 1; row < 8; ++row) s.line({b.at(0, row * 9.0), b.at(100, row * 9.0)}, draw::darker(stone, 0.2), 2);
        for (int row = 0; row < 8; ++row)
            for (int k = 0; k < 7; ++k) {
                double x = k * 16.0 + (row % 2) * 8;
                s.line({b.at(x, row * 9.0), b.at(x, row * 9.0 + 9)}, draw::darker(stone, 0.2), 2);
            }
        s.rect(b.r(0, 72, 100, 28), flags);
        for (int i = 1; i < 4; ++i) s.line({b.at(0, 72 + i * 7.0), b.at(100, 72 + i * 7.0)}, draw::darker(flags, 0.25), 2);
        draw::floorJoints(s, b, 72, 4, 12, 22, draw::darker(flags, 0.25), 2);
        s.rect(b.r(0, 71, 100, 1.5), draw::darker(p.wood, 0.3));
        s.outline();
    };
    backdrop(a, "main3", "e16/cellar", cellar);
    for (int n = 1; n <= kCloseUps; ++n) {
        std::string zoom = "zoom" + std::to_string(n);
        if (roomOf(n) == 1) backdrop(a, zoom, "e16/garden", garden);
        // The garden wall stands behind its door and the notes pinned on it, as in the room.
        if (n == 26 || n == 13 || n == 14 || n == 20) a.addProp(zoom, "e16/wallbehind", {0, 150, 1140, 470}, draw::gardenWall);
        if (roomOf(n) == 2) backdrop(a, zoom, "e16/glasshouse", glass);
        if (roomOf(n) == 3) backdrop(a, zoom, "e16/cellar", cellar);
    }
}

// Where a loose thing lies in its close-up, drawn under it: the place stays when it is taken.
draw::PropFn placeOf(const std::string& view) {
    using draw::PropFn;
    if (view == "zoom5") return [](Sketch& s, const Box& b, const Palette& p) { draw::flowerBed(s, Box{b.r(0, 50, 100, 50)}, p); };
    if (view == "zoom7") return draw::hedge;
    if (view == "zoom8") return [](Sketch& s, const Box& b, const Palette& p) { draw::gardenTap(s, Box{b.r(64, 0, 30, 100)}, p); };
    if (view == "zoom17" || view == "zoom19") return [](Sketch& s, const Box& b, const Palette& p) { draw::stump(s, Box{b.r(60, 40, 38, 60)}, p); };
    if (view == "zoom27") return [](Sketch& s, const Box& b, const Palette& p) {
        draw::hook(s, Box{b.r(40, 0, 20, 24)}, p);
        s.noOutline().rect(b.r(0, 80, 100, 20), draw::darker(p.floor, 0.2)).outline();
    };
    if (view == "zoom34") return [](Sketch& s, const Box& b, const Palette& p) { draw::pottingBench(s, Box{b.r(0, 50, 100, 50)}, p); };
    if (view == "zoom35") return [](Sketch& s, const Box& b, const Palette&) {  // the niche the creeper hid
        draw::litDown(s.round(b.r(20, -30, 60, 92), b.len(20), 0x4a453e), 0.2);
        s.rect(b.r(14, 60, 72, 10), draw::lighter(0x9a9286, 0.1));
    };
    // The logs and the greenhouse's mushroom lie on a potting bench.
    return [](Sketch& s, const Box& b, const Palette& p) { draw::pottingBench(s, Box{b.r(0, 50, 100, 50)}, p); };
}

void note(LevelArt& a, const std::string& view, const std::string& line) {
    a.addNote(view, {240, 240, 660, 180}, {line}, draw::type::title);
}

void closeUps(LevelArt& a, const Clips& c) {
    static const char* captions[] = {"",
        "A brown log", "A dark log", "A pale log", "The pond", "A spade", "A plant in a tub", "A ladder",
        "A watering can", "A potted plant", "A red chest", "Safe note 1", "Safe note 2", "Safe note 3", "Safe note 4",
        "A safe", "A heavy stone", "A red mushroom", "An orange mushroom", "A purple mushroom", "The cabinet's note",
        "A cabinet", "A hollow log", "The blue chest's note", "A blue chest", "A box of pieces", "The garden door",
        "A stick", "A creeper", "A cellar door", "The green chest's note", "A green chest", "The great door",
        "The parrot", "A scroll", "A statue"};
    for (int n = 1; n <= kCloseUps; ++n) {
        std::string view = "zoom" + std::to_string(n);
        a.caption(view, captions[n]);
        a.addBack(view);
    }
    for (const auto& offer : kOffers) {
        if (!offer.holder.empty()) continue;
        std::string view(offer.closeUp), clip(offer.clip);
        a.addProp(view, "e16/place/" + view, {300, 300, 560, 330}, placeOf(view));
        a.addToView(view, c.id.at(clip)).at(580, 420).scale(1.6).name(clip);
    }
    for (auto [view, clip] : std::vector<std::pair<const char*, const char*>>{
             {"zoom4", "woodpath"}, {"zoom6", "plant1"},  {"zoom9", "plant2"},        {"zoom10", "numlock1"},
             {"zoom15", "numlock2"}, {"zoom16", "stone1"}, {"zoom21", "numlock3"},    {"zoom22", "mushroomwood"},
             {"zoom24", "numlock4"}, {"zoom25", "puzzle1"}, {"zoom26", "door1"},      {"zoom28", "plant3"},
             {"zoom29", "door2"},    {"zoom31", "numlock5"}, {"zoom32", "door3"},     {"zoom33", "parrot"}})
        a.addToView(view, c.id.at(clip)).at(kClipX, kClipY).name(clip);
    static const char* places[] = {"first", "second", "third", "fourth"};
    const auto& safe = kLocks[1].answer;
    for (int k = 0; k < 4; ++k)
        note(a, "zoom" + std::to_string(11 + k),
             std::string("Safe, the ") + places[k] + " number: " + std::to_string(safe[static_cast<std::size_t>(k)]));
    note(a, "zoom20", "Cabinet: " + codeText(kLocks[2].answer));
    note(a, "zoom23", "Blue chest: " + codeText(kLocks[3].answer));
    note(a, "zoom30", "Green chest: " + codeText(kLocks[4].answer));
}

void innerView(LevelArt& a, const Clips& c) {
    a.caption(std::string(kInnerView), "The scroll");
    a.addClose(std::string(kInnerView));
    // The scroll large in the middle of the tray, whole however far it is unrolled.
    const std::string& scroll = c.id.at("scroll2");
    draw::Fit fit =
        draw::fitInto(draw::drawnBoundsOfAllFrames(a.movie().movie(), scroll), layout::kInnerTrayInside, 0.5);
    a.addToView(std::string(kInnerView), scroll).at(fit.x, fit.y).scale(fit.scale).name("scroll2").button();
}

void instructions(LevelArt& a) {
    a.instructions(
        {"Tap a spot to look closer; the arrows lead to the next room.",
         "Tap an object to take it; drag it from the bar to where it belongs.",
         "Press the scroll in the bar to read it; \"close\" returns.",
         "Tap the dials to turn them: a lock opens once you have read all its clues.",
         "Tap a piece, then an empty place of its own row, to move it."});
}

}  // namespace

rt::MoviePtr buildEscape16Movie() {
    LevelArt a(kLevel, viewLabels(kRooms, kCloseUps, 1), kObjects + 1);
    a.setObjectLooks(objectLooks());
    scenery(a);
    Clips c = buildClips(a.movie());
    instructions(a);
    rooms(a, c);
    closeUps(a, c);
    innerView(a, c);
    slideSound(a.movie());
    return a.finish();
}

template <>
rt::MoviePtr levelMovie<16>() {
    return buildEscape16Movie();
}

}  // namespace art
