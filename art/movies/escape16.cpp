// The art of Level 16 ("Escape16.movie", on the content server): a garden (main1), a
// greenhouse (main2) and a cellar (main3), 35 close-ups and the scroll's inner view. Every
// stateful clip is one symbol, shown full size in its close-up and small in its room under
// the same instance name; every code has its clue drawn where the player passes.
//
// Clips that a drop or a lock opens wait on "s1" (frame 1), play from "s2" (frame 2) and
// stand open on their last frame, which carries what they uncover as `oc`. Dials start on
// frame 1 and show the number of their frame. The way into the cellar is the garden door
// across the wood path.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "art/lib/draw/kit.h"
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
        {7, {Thing::Flask, 0x4f8fc9, 0}},    {8, {Thing::Statue, 0xd9a441, 1}},   {9, {Thing::Iron, 0xb8463c, 1}},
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
    c.place(draw::propShape(mb, "e16/swapsocket", 70, 70, palette(), [](Sketch& s, const Box& b, const Palette& p) {
        draw::socket(s, b, p, 1);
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
            draw::plant(s, Box{b.r(open ? 8 : 30, 10, 40, 86)}, p);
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
            draw::plant(s, Box{b.r(open ? 4 : 25, 4, 50, 92)}, p);
            if (open) s.round(b.r(58, 30, 30, 50), 8, draw::darker(p.wall, 0.45));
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
    id["mushroomwood"] = board(mb, "e16/mushroomwood", {11, 12, 13, 14}, [](Sketch& s, const Box& b, const Palette& p, bool open) {
                             s.round(b.r(5, 50, 90, 36), b.len(16), open ? draw::darker(p.wood, 0.3) : p.wood);
                             if (open) s.round(b.r(40, 56, 20, 24), 6, draw::darker(p.wood, 0.6));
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
            s.rect(b.r(44, 10, 12, 90), p.wood);
            s.rect(b.r(0, 10, 100, 4), p.wood);
        });
        kit().prop(clip, "e16/cage", {280, 20, 200, 180}, [](Sketch& s, const Box& b, const Palette& p) {
            for (double x : {10.0, 30.0, 50.0, 70.0, 90.0}) s.line({b.at(x, 10), b.at(x, 100)}, p.metal, b.len(3));
            s.round(b.r(0, 0, 100, 14), 6, p.metal);
        }, 1, 2);
        for (int f = 1; f <= kParrotFrames; ++f) {
            double lift = f <= 2 ? 0 : (f - 2) * 30.0;
            char key[32];
            std::snprintf(key, sizeof key, "e16/bird%d", f <= 2 ? 0 : 1);
            kit().prop(clip, key, {320, 60 - lift, 120, 120}, [f](Sketch& s, const Box& b, const Palette&) {
                s.ellipse(b.r(20, 30, 60, 60), 0x3fa34d);
                s.circle(b.at(62, 28), b.len(16), 0x3fa34d);
                s.polygon(b.pts({{72, 24}, {92, 32}, {74, 40}}), 0xf2c230);
                if (f > 2) s.polygon(b.pts({{30, 40}, {0, 10}, {40, 50}}), 0xc9503c);
            }, f, f);
        }
        clip.place(kit().thing(mb, pictures::ladder, 300)).at(380, 330).span(2, kParrotFrames);
        id["parrot"] = clip.id();
    }
    {  // The wood path over the pond: a plank at each stage; at the end the garden door.
        int frames = 10;
        auto clip = mb.clip("e16/woodpath", frames);
        for (int f = 1; f <= frames; ++f) clip.label(f, "s" + std::to_string(f));
        clip.stop(1).stop(4).stop(7).stop(frames);
        kit().prop(clip, "e16/pond", {0, 200, kClipW, 240}, [](Sketch& s, const Box& b, const Palette&) {
            s.ellipse(b.r(0, 10, 100, 80), 0x6fa3c7);
        });
        for (int k = 1; k <= 3; ++k) {
            int from = 3 * k - 1;  // plank k shows from s2, s5, s8
            kit().prop(clip, "e16/plank", {60 + (k - 1) * 200.0, 280, 190, 70}, [](Sketch& s, const Box& b, const Palette& p) {
                s.round(b.r(0, 0, 100, 100), b.len(10), p.wood);
            }, from, frames);
        }
        clip.place(draw::spotClip(mb, "e16/gate", 120, 220, pal, [](Sketch& s, const Box& b, const Palette& p) {
                 draw::door(s, b, p, false);
             }))
            .at(kClipW - 130, 150)
            .onFrame(frames)
            .name("zoom26")
            .button();
        id["woodpath"] = clip.id();
    }
    {  // The two-row swap: frame 1 the rows, then the lid opens on the key.
        auto clip = opener(mb, "e16/puzzle1", [](Sketch& s, const Box& b, const Palette& p, bool open) {
            if (open) draw::chest(s, Box{b.r(20, 30, 60, 60)}, p, true, 0);
            else s.round(b.r(0, 0, 100, 100), b.len(18), draw::darker(p.wood, 0.2));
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
                    s.rect(at(30, 32, w - 20, 396), parchment);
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
                s.rect(at(14, 22, w + 12, 416), parchment);
                s.noOutline();
                s.rect(at(14, 22, w + 12, 10), draw::darker(parchment, 0.1));
                s.rect(at(14, 428, w + 12, 10), draw::darker(parchment, 0.1));
                s.outline();
                for (double x : {0.0, w + 12}) {  // the rods, their knobs beyond the sheet
                    s.round(at(x, 8, 28, 444), 10, rod);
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

void rooms(LevelArt& a, const Clips& c) {
    // The garden.
    a.caption("main1", "The garden");
    a.addProp("main1", "e16/tree", {20, 90, 200, 330}, draw::plant);
    drawnSpot(a, "main1", "zoom13", {240, 100, 110, 130}, noteOnWall());
    drawnSpot(a, "main1", "zoom14", {370, 100, 110, 130}, noteOnWall());
    drawnSpot(a, "main1", "zoom20", {500, 100, 110, 130}, noteOnWall());
    a.addProp("main1", "e16/bench", {640, 230, 240, 150}, draw::table);
    copy(a, c, "main1", "numlock1", "zoom10", {660, 120, 200, 140}, true, true);
    copy(a, c, "main1", "woodpath", "zoom4", {20, 430, 420, 190}, false);
    a.addSpot("main1", "zoom4", {20, 500, 300, 120});
    copy(a, c, "main1", "door1", "zoom26", {900, 90, 200, 330}, false);
    copy(a, c, "main1", "stone1", "zoom16", {460, 430, 170, 150});
    copy(a, c, "main1", "spade", "zoom5", {650, 450, 100, 120});
    copy(a, c, "main1", "ladder1", "zoom7", {760, 400, 110, 200});
    copy(a, c, "main1", "water1", "zoom8", {880, 470, 90, 110});
    copy(a, c, "main1", "mushroom1", "zoom17", {260, 300, 90, 90});
    copy(a, c, "main1", "mushroom3", "zoom19", {380, 300, 90, 90});
    arrow(a, "main1", "main2", true);

    // The greenhouse.
    a.caption("main2", "The greenhouse");
    drawnSpot(a, "main2", "zoom11", {20, 90, 100, 110}, noteOnWall());
    drawnSpot(a, "main2", "zoom12", {130, 90, 100, 110}, noteOnWall());
    drawnSpot(a, "main2", "zoom23", {240, 90, 100, 110}, noteOnWall());
    copy(a, c, "main2", "numlock2", "zoom15", {350, 90, 170, 130}, true, true);
    copy(a, c, "main2", "numlock3", "zoom21", {530, 90, 190, 130}, true, true);
    copy(a, c, "main2", "numlock4", "zoom24", {730, 90, 170, 130}, true, true);
    copy(a, c, "main2", "parrot", "zoom33", {910, 80, 210, 300});
    copy(a, c, "main2", "puzzle1", "zoom25", {20, 230, 220, 160});
    copy(a, c, "main2", "plant1", "zoom6", {260, 240, 180, 170});
    copy(a, c, "main2", "plant2", "zoom9", {450, 240, 180, 170});
    copy(a, c, "main2", "mushroomwood", "zoom22", {650, 240, 240, 150});
    copy(a, c, "main2", "wood1", "zoom1", {40, 460, 130, 110});
    copy(a, c, "main2", "wood2", "zoom2", {190, 460, 130, 110});
    copy(a, c, "main2", "wood3", "zoom3", {340, 460, 130, 110});
    copy(a, c, "main2", "mushroom2", "zoom18", {500, 460, 110, 110});
    copy(a, c, "main2", "scroll1", "zoom34", {640, 460, 130, 110});
    arrow(a, "main2", "main1", false);

    // The cellar.
    a.caption("main3", "The cellar");
    copy(a, c, "main3", "hook1", "zoom27", {30, 430, 140, 150});
    copy(a, c, "main3", "plant3", "zoom28", {190, 120, 260, 300}, false);
    a.addSpot("main3", "zoom28", {190, 120, 150, 300});
    a.addToView("main3", c.id.at("statue1room")).at(410, 230).name("statue1");
    copy(a, c, "main3", "door2", "zoom29", {480, 110, 200, 300});
    drawnSpot(a, "main3", "zoom30", {700, 110, 120, 140}, noteOnWall());
    copy(a, c, "main3", "numlock5", "zoom31", {700, 300, 180, 140}, true, true);
    copy(a, c, "main3", "door3", "zoom32", {890, 110, 230, 330});
    arrow(a, "main3", "bmain1", false);
}

void note(LevelArt& a, const std::string& view, const std::string& line) {
    a.addNote(view, {240, 240, 660, 180}, {line}, draw::type::title);
}

void closeUps(LevelArt& a, const Clips& c) {
    static const char* captions[] = {"",
        "A log", "A log", "A log", "The pond", "A spade", "A potted plant", "A ladder", "A watering can",
        "A dry plant", "A red chest", "A note", "A note", "A note", "A note", "A safe", "A heavy stone",
        "A mushroom", "A mushroom", "A mushroom", "A note", "A cabinet", "A hollow log", "A note",
        "A blue chest", "A box of pieces", "The garden door", "A stick", "A creeper", "A cellar door",
        "A note", "A green chest", "The great door", "The parrot", "A scroll", "A statue"};
    for (int n = 1; n <= kCloseUps; ++n) {
        std::string view = "zoom" + std::to_string(n);
        a.caption(view, captions[n]);
        a.addBack(view);
    }
    for (const auto& offer : kOffers) {
        if (!offer.holder.empty()) continue;
        std::string view(offer.closeUp), clip(offer.clip);
        a.addProp(view, "e16/ground", {300, 440, 560, 200}, [](Sketch& s, const Box& b, const Palette& p) {
            s.ellipse(b.r(0, 20, 100, 70), draw::darker(p.floor, 0.15));
        });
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
