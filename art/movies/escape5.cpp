// The art of Level 5, "Escape5" (downloaded from the content server): five rooms, 44
// close-ups, the inner view of the fish food, twenty objects, and the clips the level's
// scripts drive.
//
// Every clip a room shares with a close-up is one symbol placed twice (small in the room,
// under the spot that leads to the close-up), so the two show one state. Clips that open
// stand shut on frame 1, play from "a1" and stand open on their last frame, which carries
// what they uncover. Dials start on frame 1 and show the digit of their frame. The clue of
// every code is drawn: the pad's order on the wall of close-up 24, the lock codes on two
// notes, inside the knob box of close-up 19 and in the fed water of the second room.
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/lib/draw/kit.h"
#include "art/lib/draw/lit.h"
#include "art/lib/draw/people.h"
#include "art/lib/level_art.h"
#include "art/lib/movies.h"
#include "art/lib/pieces.h"
#include "levels/escape5/tables.h"
#include "levels/level_movie.h"

namespace art {

namespace {

using namespace levels::escape5;
using draw::Box;
using draw::Palette;
using draw::Sketch;
using draw::Thing;

const std::string kId = "Escape5/";
const Palette& palette() { return draw::levelPalette(kLevel); }

// Each object's picture; the ants, apples, coins, keys and the two packets of fish food of
// one name differ plainly in form or colour.
std::map<int, draw::ObjectLook> objectLooks() {
    return {
        {1, {Thing::Bug}},
        {2, {Thing::Ant}},
        {3, {Thing::Ant, 0x8a3b2a, 1}},
        {4, {Thing::Ant, 0x3a3a3a, 2}},
        {5, {Thing::Apple}},
        {6, {Thing::Apple, 0x7bbf4a, 1}},
        {7, {Thing::Apple, 0xe0b030, 2}},
        {8, {Thing::Apple, 0xa02050, 0}},
        {9, {Thing::Apple, 0xd06a2a, 1}},
        {10, {Thing::Coin}},
        {11, {Thing::Key}},
        {12, {Thing::Pot}},
        {13, {Thing::Pot, 0x3d8eb9, 1}},
        {14, {Thing::Cutter}},
        {15, {Thing::FishFood}},
        {16, {Thing::Handle}},
        {17, {Thing::Coin, 0xc0c6cc, 1}},
        {18, {Thing::FishFood, 0xd9b36a, 2}},
        {19, {Thing::Key, 0x8a5a30, 1}},
        {20, {Thing::Key, 0x3d6fb9, 2}},
    };
}

// The furniture fills its box.
const draw::LevelKit& kit() {
    static const draw::LevelKit k = [] {
        draw::LevelLooks looks(palette(), objectLooks());
        looks.chestIn = looks.drawersIn = looks.cupboardIn = looks.hatchIn = {0, 0, 100, 100};
        return draw::LevelKit(looks);
    }();
    return k;
}

// The objects that lie in a clip, placed on its frame `frame` from (x, y) along a row.
void placeObjects(ClipBuilder& c, const std::string& clip, int frame, double x, double y, double pitch = 100) {
    int k = 0;
    for (const auto& h : kHidings)
        if (h.clip == clip)
            c.place(kit().thing(c.movie(), h.picture), x + pitch * k++, y).name(std::string(h.child)).onFrame(frame);
}

using Look = std::function<void(Sketch&, const Box&, const Palette&, bool open)>;

std::string pictureOf(MovieBuilder& mb, const std::string& key, double w, double h, const Look& look, bool open) {
    return draw::propShape(mb, "e5/" + key + (open ? "/open" : "/shut"), w, h, palette(),
                           [look, open](Sketch& s, const Box& b, const Palette& p) { look(s, b, p, open); });
}

// A clip that opens: shut on frames 1 .. frames - 1, "a1" on frame 2, open on its last frame.
// While it moves (from frame 3: two-stage clips and holders rest on frame 2) the shut thing
// fades, so the open one takes its place.
ClipBuilder opening(MovieBuilder& mb, const std::string& name, double w, double h, int frames, const Look& look,
                    int a1 = 2) {
    auto c = mb.clip(kId + name, frames);
    c.stop(1).stop(frames).label(a1, "a1");
    auto shut = c.place(pictureOf(mb, name, w, h, look, false)).span(1, frames - 1);
    if (frames > 3) {
        Pose faded;
        faded.alpha = 0.35;
        shut.key(3, Pose{}).tweenTo(frames - 1, faded);
    }
    c.place(pictureOf(mb, name, w, h, look, true)).onFrame(frames);
    return c;
}

// The furniture that hides the bugs, one after another.
Look furniture(int k) {
    switch (k % 6) {
        case 0: return kit().chestLook();
        case 1: return kit().drawersLook(3);
        case 2: return kit().cupboardLook();
        case 3: return kit().hatchLook();
        case 4: return kit().chestLook(0x6f8fa6);
        default: return kit().drawersLook(2);
    }
}

// A round knob to press.
std::string knob(MovieBuilder& mb) {
    return draw::spotClip(mb, "e5/knob", 60, 60, palette(), [](Sketch& s, const Box& b, const Palette& p) {
        s.circle(b.at(50, 50), b.len(46), draw::darker(p.metal, 0.2));
        s.circle(b.at(50, 50), b.len(24), p.accent);
    });
}

// A man standing in his room; `happy` raises his arms.
void figure(Sketch& s, const Box& b, std::uint32_t coat, bool happy) {
    draw::PersonLook look;
    look.coat = coat;
    look.arms = happy ? draw::Arms::Up : draw::Arms::Down;
    look.smiling = happy;
    draw::person(s, b, look);
}

// A dial of `frames` faces: frame N shows the digit N.
std::string dialOf(MovieBuilder& mb, int frames) {
    std::string id = kId + "dial" + std::to_string(frames);
    if (mb.has(id)) return id;
    auto c = mb.clip(id, frames);
    c.stopOnEveryFrame();
    c.place(draw::propShape(mb, "e5/dialface", 60, 80, palette(), draw::dialFace));
    for (int f = 1; f <= frames; ++f)
        c.place(draw::text(mb, std::to_string(f), 60, 50, {draw::type::title, palette().ink, true}), 0, 16).onFrame(f);
    return id;
}

// The name of each dial lock as its close-up's caption gives it, which its clue repeats.
std::string lockName(int zoom) {
    switch (zoom) {
        case 25: return "The cupboard's dial lock";
        case 29: return "The first cup lock";
        case 30: return "The second cup lock";
        default: return "The dial safe";
    }
}
const std::vector<int>& codeOf(int zoom) {
    for (const auto& l : kLocks)
        if (l.zoom == zoom) return l.answer;
    throw std::logic_error("Escape5: no lock in close-up " + std::to_string(zoom));
}

// The clue of a code: the name of its lock over its digits, on a card.
std::string codeCard(MovieBuilder& mb, const std::string& key, int lockZoom, double w = 300, double h = 110) {
    std::string id = kId + "code/" + key;
    if (mb.has(id)) return id;
    auto c = mb.clip(id, 1);
    c.place(draw::noteShape(mb, w, h, palette()));
    c.place(draw::text(mb, lockName(lockZoom) + ":", w - 30, h * 0.32, {draw::type::label, palette().ink, true}), 15, 8);
    std::string words;
    for (int d : codeOf(lockZoom)) words += (words.empty() ? "" : "  ") + std::to_string(d);
    c.place(draw::text(mb, words, w - 40, h * 0.5, {draw::type::title, palette().ink, true}), 20, h * 0.4);
    return id;
}

// ---- the clips ------------------------------------------------------------------------------------

constexpr double kClipW = 360, kClipH = 280;

void tapClips(MovieBuilder& mb) {
    int k = 0;
    for (const auto& t : kTapClips) {
        std::string name = "puz" + std::to_string(t.zoom);
        auto c = opening(mb, name, kClipW, kClipH, t.frames, furniture(k++));
        placeObjects(c, name, t.frames, 130, 150);
    }
}

void twoStages(MovieBuilder& mb) {
    int k = 3;
    for (const auto& t : kTwoStages) {
        std::string name = "puz" + std::to_string(t.zoom);
        auto c = opening(mb, name, kClipW, kClipH, kOpenFrames, furniture(k++));
        c.stop(2);
        c.place(knob(mb), 150, 110).onFrame(2).name("k1");
        placeObjects(c, name, kOpenFrames, 180, 150);
    }
    // The knob box of close-up 19: pressed, it opens onto the code of the cups' first lock.
    auto c = opening(mb, "puz19", kClipW, kClipH, 6, [](Sketch& s, const Box& b, const Palette& p, bool open) {
        draw::safe(s, b, p, open);
    });
    c.place(knob(mb), 150, 110).onFrame(1).name("k1");
    c.place(codeCard(mb, "puz19", 29), 30, 85).onFrame(6);
}

void grassAndStone(MovieBuilder& mb) {
    auto grass = opening(mb, "grass", 300, 160, 6, [](Sketch& s, const Box& b, const Palette& p, bool cut) {
        draw::litDown(s.round(b.r(0, 70, 100, 30), 8, draw::darker(p.floor, 0.2)));
        for (int i = 0; i < 9; ++i)
            s.polygon(b.pts({{4.0 + i * 11, 90}, {9.0 + i * 11, cut ? 70.0 : 5.0}, {14.0 + i * 11, 90}}), 0x5a9e4a);
    });
    placeObjects(grass, "grass", 6, 150, 100);
    auto stone = opening(mb, "stone", 300, 160, 6, [](Sketch& s, const Box& b, const Palette& p, bool moved) {
        s.ellipse(b.r(0, 80, 100, 20), draw::kBlack, 0.15);
        draw::litRight(s.ellipse(moved ? b.r(62, 30, 38, 64) : b.r(20, 20, 60, 76), draw::darker(p.metal, 0.1)), 0.2);
    });
    placeObjects(stone, "stone", 6, 110, 110);
}

void antTray(MovieBuilder& mb) {
    auto c = opening(mb, "puz7", 420, 300, kOpenFrames, [](Sketch& s, const Box& b, const Palette& p, bool open) {
        draw::chest(s, b, p, open, 0x9a6a40);
    });
    // The marks of the ants in: none, one, two.
    auto clue = mb.clip(kId + "trayclue", 3);
    clue.stopOnEveryFrame();
    for (int f = 1; f <= 3; ++f)
        clue.place(draw::propShape(mb, "e5/trayclue" + std::to_string(f), 120, 30, palette(),
                                   [f](Sketch& s, const Box& b, const Palette& p) {
                                       for (int i = 0; i < 3; ++i)
                                           s.circle(b.at(17 + i * 33.0, 50), b.len(40), i < f - 1 ? p.accent : p.paper);
                                   }))
            .onFrame(f);
    c.place(clue.id(), 150, 30).span(1, kOpenFrames - 1).name("clue");
    // A place of the tray: empty, the ant coming, the ant in.
    auto place = mb.clip(kId + "trayplace", 5);
    place.stop(1).stop(5);
    place.place(draw::propShape(mb, "e5/dish", 90, 60, palette(), [](Sketch& s, const Box& b, const Palette& p) {
        s.ellipse(b.r(0, 30, 100, 70), draw::lighter(p.wood, 0.3));
    }));
    Pose above;
    above.y = -40;
    above.alpha = 0.3;
    place.place(kit().thing(mb, 2, 50), 45, 40).span(2, 5).pose(above).tweenTo(5, Pose{45, 40});
    for (int k = 1; k <= kTrayPlaces; ++k)
        c.place(place.id(), 50 + (k - 1) * 120.0, 130).span(1, kOpenFrames - 1).name("i" + std::to_string(k));
    placeObjects(c, "puz7", kOpenFrames, 210, 170);
}

void pad(MovieBuilder& mb) {
    auto button = mb.clip(kId + "padbutton", 2);
    button.stopOnEveryFrame();
    for (int f = 1; f <= 2; ++f)
        button.place(draw::propShape(mb, f == 1 ? "e5/pad" : "e5/padlit", 70, 70, palette(),
                                     [f](Sketch& s, const Box& b, const Palette& p) { draw::padButton(s, b, p, f == 2); }))
            .onFrame(f);
    auto c = mb.clip(kId + "puz13", 3);
    c.stop(1).stop(2).stop(3);
    c.place(draw::propShape(mb, "e5/padplate", 360, 360, palette(), [](Sketch& s, const Box& b, const Palette& p) {
         draw::litDown(s.round(b.r(0, 0, 100, 100), 12, draw::darker(p.metal, 0.25)));
     })).span(1, 1);
    for (int k = 0; k < kPadButtons; ++k)
        c.place(button.id(), 15 + (k % 4) * 86.0, 15 + (k / 4) * 86.0).onFrame(1).name("N" + std::to_string(k + 1));
    c.place(pictureOf(mb, "padopen", 360, 360, [](Sketch& s, const Box& b, const Palette& p, bool) {
         draw::litDown(s.round(b.r(0, 0, 100, 100), 12, draw::lighter(p.metal, 0.3)));
         s.circle(b.at(50, 50), b.len(20), p.accent);
     }, true)).span(2, 3);
}

// A holder: shut with the way to its puzzle on frame 1, waiting for a tap on frame 2, open
// on its last frame.
void holder(MovieBuilder& mb, const std::string& name, const std::string& way, const draw::PropFn& wayLook) {
    auto c = opening(mb, name, kClipW, kClipH, kOpenFrames, [](Sketch& s, const Box& b, const Palette& p, bool open) {
        draw::cupboard(s, b, p, open);
    }, 3);
    c.stop(2);
    c.place(draw::spotClip(mb, "e5/" + way, 120, 100, palette(), wayLook), 120, 90).onFrame(1).name(way).button();
    c.place(draw::propShape(mb, "e5/unlocked", 80, 30, palette(), [](Sketch& s, const Box& b, const Palette& p) {
         s.round(b.r(0, 0, 100, 100), 6, p.accent);
     }), 140, 120).onFrame(2);
    placeObjects(c, name, kOpenFrames, 130, 150);
}

void locks(MovieBuilder& mb) {
    for (const auto& l : kLocks) {
        std::string name = "puz" + std::to_string(l.zoom);
        auto c = opening(mb, name, 420, 280, kOpenFrames, [](Sketch& s, const Box& b, const Palette& p, bool open) {
            draw::safe(s, b, p, open);
        });
        c.place(draw::propShape(mb, "e5/dialplate", 360, 120, palette(), [](Sketch& s, const Box& b, const Palette& p) {
             draw::dialPlate(s, b, p, 4);
         }), 30, 60).onFrame(1);
        for (int k = 1; k <= 4; ++k)
            c.place(dialOf(mb, l.dialFrames), 50 + (k - 1) * 85.0, 80).onFrame(1).name("q" + std::to_string(k)).button();
        placeObjects(c, name, kOpenFrames, 110, 160);
        // The two cup locks carry their number in brass studs, in the close-up and the room:
        // one for the first, two for the second.
        int studs = l.zoom == 29 ? 1 : l.zoom == 30 ? 2 : 0;
        if (studs)
            c.place(draw::propShape(mb, "e5/cupstuds" + std::to_string(studs), 120, 44, palette(),
                                    [studs](Sketch& s, const Box& b, const Palette& p) {
                                        s.round(b.r(0, 0, 100, 100), 8, draw::darker(p.metal, 0.35));
                                        for (int i = 0; i < studs; ++i)
                                            s.circle(b.at(studs == 1 ? 50 : 32 + i * 36.0, 50), b.len(30), 0xc9a227);
                                    }),
                    150, 12)
                .onFrame(1);
    }
}

// One of the two big cups on their saucers, turned over what they hide; its lock lifts it
// and it stands raised at the back, the things it hid on the saucer. Each cup's band carries
// its lock's brass studs: one for the first, two for the second.
Look cupLook(int studs) {
    return [studs](Sketch& s, const Box& b, const Palette& p, bool lifted) {
        const std::uint32_t glaze = 0xe4ebef, band = 0x3d6fb9, brass = 0xc9a227;
        s.shadow(b.r(2, 90, 96, 10));
        draw::litRight(s.ellipse(b.r(0, 84, 100, 16), draw::darker(p.metal, 0.05)));  // the saucer
        s.ellipse(b.r(8, 87, 84, 9), draw::lighter(p.metal, 0.25));
        // The cup upside down: its foot up, its rim on the saucer; lifted, smaller and high.
        auto cup = [&](double x, double y, double w, double h) {
            auto at = [&](double u, double v) { return std::pair<double, double>{x + u * w / 100, y + v * h / 100}; };
            s.line(draw::arc(b.at(x + w * 0.97, y + h * 0.5), b.area.width * w / 100 * 0.1, b.area.height * h / 100 * 0.22,
                             -90, 90),
                   draw::darker(glaze, 0.3), b.len(4));  // the handle
            draw::litRight(s.polygon(b.pts({at(12, 8), at(88, 8), at(100, 100), at(0, 100)}), glaze), 0.16);
            s.ellipse(b.r(x + w * 0.12, y, w * 0.76, h * 0.16), draw::darker(glaze, 0.12));  // the foot
            draw::litRight(s.polygon(b.pts({at(5, 66), at(95, 66), at(97, 80), at(3, 80)}), band), 0.15);
            for (int i = 0; i < studs; ++i)
                s.circle(b.at(x + w * (studs == 1 ? 0.5 : 0.42 + i * 0.16), y + h * 0.73), b.len(3), brass);
        };
        if (lifted) cup(56, 0, 40, 34);
        else cup(8, 18, 84, 74);
    };
}

void containers(MovieBuilder& mb) {
    auto cup1 = opening(mb, "cup1", 360, 240, 6, cupLook(1));
    placeObjects(cup1, "cup1", 6, 80, 150);
    auto cup2 = opening(mb, "cup2", 360, 240, 6, cupLook(2));
    placeObjects(cup2, "cup2", 6, 180, 150);
    auto box = [](Sketch& s, const Box& b, const Palette& p, bool open) { draw::chest(s, b, p, open, 0x5a5f66); };
    auto puz18 = opening(mb, "puz18", kClipW, kClipH, kOpenFrames, box);
    placeObjects(puz18, "puz18", kOpenFrames, 130, 150);
    auto puz28 = opening(mb, "puz28", kClipW, kClipH, kOpenFrames, [](Sketch& s, const Box& b, const Palette& p, bool o) {
        draw::drawers(s, b, p, 1, o);
    });
    placeObjects(puz28, "puz28", kOpenFrames, 130, 150);
    opening(mb, "puz32", 300, 420, kOpenFrames, [](Sketch& s, const Box& b, const Palette& p, bool open) {
        draw::door(s, b, p, open);
        if (!open) s.circle(b.at(80, 55), b.len(6), 0x3d6fb9);
    });
    auto food = opening(mb, "food", 300, 260, 6, [](Sketch& s, const Box& b, const Palette&, bool open) {
        draw::litRight(s.round(b.r(10, 20, 80, 80), 10, 0xd9a441));
        if (open) s.ellipse(b.r(18, 12, 64, 20), 0x5a3a20);
        else s.ellipse(b.r(10, 10, 80, 20), 0xb0b6bc);
    });
    placeObjects(food, "food", 6, 150, 100);
}

void roomClips(MovieBuilder& mb) {
    auto bird = opening(mb, "bird", 260, 260, kOpenFrames, [](Sketch& s, const Box& b, const Palette& p, bool drunk) {
        draw::litRight(s.ellipse(b.r(10, 78, 80, 20), draw::lighter(p.metal, 0.2)), 0.12);
        if (drunk) s.ellipse(b.r(16, 80, 68, 12), 0x3d8eb9);
        draw::litRight(s.ellipse(b.r(30, 30, 44, 40), 0xe6c24a), 0.15);
        draw::litRight(s.circle(b.at(66, 30), b.len(12), 0xe6c24a), 0.12);
        s.polygon(b.pts({{74, 28}, {88, 32}, {74, 36}}), 0xd06a2a);
    });
    placeObjects(bird, "bird", kOpenFrames, 130, 200);
    auto door = opening(mb, "door", 240, 420, kOpenFrames, [](Sketch& s, const Box& b, const Palette& p, bool open) {
        draw::door(s, b, p, open);
    });
    door.place(draw::spotClip(mb, "", 140, 300, palette()), 50, 80).onFrame(kOpenFrames).name("main3").button();
    auto door2 = opening(mb, "door2", 240, 420, kOpenFrames, [](Sketch& s, const Box& b, const Palette& p, bool open) {
        draw::door(s, b, p, open);
        if (!open) s.round(b.r(70, 48, 14, 12), 3, 0xc9a227);
    });
    door2.place(draw::spotClip(mb, "", 140, 300, palette()), 50, 80).onFrame(kOpenFrames).name("main4").button();
    auto water = opening(mb, "water", 300, 200, 6, [](Sketch& s, const Box& b, const Palette& p, bool fed) {
        draw::litRight(s.ellipse(b.r(0, 20, 100, 80), draw::darker(p.metal, 0.2)));
        s.ellipse(b.r(6, 28, 88, 64), 0x3d8eb9);
        // Its fish, which the fish food is for: one name, one look beside the plain pool.
        for (auto [u, v] : {std::pair{26.0, 52.0}, std::pair{58.0, 66.0}}) {
            s.ellipse(b.r(u, v, 16, 9), 0xe8812f);
            s.polygon(b.pts({{u + 15, v + 4.5}, {u + 22, v}, {u + 22, v + 9}}), 0xe8812f);
        }
        if (fed)
            for (int i = 0; i < 6; ++i) s.circle(b.at(20 + i * 12.0, 40 + (i % 2) * 10.0), b.len(3), 0xd9b36a);
    });
    water.place(codeCard(mb, "water", 30, 240, 90), 30, 100).onFrame(6);
    auto pool = opening(mb, "pool", 300, 200, 6, [](Sketch& s, const Box& b, const Palette&, bool used) {
        draw::litRight(s.ellipse(b.r(0, 20, 100, 80), 0x8a9aa6));
        s.ellipse(b.r(8, 30, 84, 60), used ? 0x6aa0c4 : 0x3d8eb9);
    });
    // The water's edge, where the pot is dipped: a flat stone with a ring and the pot's own
    // outline worn into it, so the pot is seen to go there.
    pool.place(draw::spotClip(mb, "e5/pooledge", 200, 100, palette(), [](Sketch& s, const Box& b, const Palette& p) {
         s.ellipse(b.r(0, 0, 100, 100), 0x3d8eb9, 0.01);
         s.ellipse(b.r(30, 8, 40, 84), draw::lighter(p.metal, 0.35));
         s.frame(b.r(36, 14, 28, 72), 0xf4e3a0, 3, 14);
         s.noOutline().polygon(b.pts({{40, 30}, {60, 30}, {57, 78}, {43, 78}}), draw::darker(p.metal, 0.25), 0.8);
         s.rect(b.r(38, 24, 24, 7), draw::darker(p.metal, 0.3), 0.8).outline();
     }), 50, 60).span(1, 5).name("k1");
    placeObjects(pool, "pool", 6, 150, 100);

    // The fed man: seven places for what he is given, two tallies, the key at the end.
    auto man2 = mb.clip(kId + "man2", kMan2Frames);
    man2.stop(1).stop(kMan2Frames);
    auto waiting = draw::propShape(mb, "e5/man2", 220, 320, palette(), [](Sketch& s, const Box& b, const Palette&) {
        figure(s, b, 0x7a5c9e, false);
    });
    auto fed = draw::propShape(mb, "e5/man2fed", 220, 320, palette(), [](Sketch& s, const Box& b, const Palette&) {
        figure(s, b, 0x7a5c9e, true);
    });
    man2.place(waiting).span(1, kMan2Frames - 1);
    man2.place(fed).onFrame(kMan2Frames);
    for (int k = 1; k <= kApples + kCoins; ++k) {
        bool apple = k <= kApples;
        std::string id = kId + (apple ? "plate" : "purse") + std::to_string(k);
        auto item = mb.clip(id, 5);
        item.stop(1).stop(5);
        item.place(draw::propShape(mb, apple ? "e5/plate" : "e5/purse", 50, 30, palette(),
                                   [apple](Sketch& s, const Box& b, const Palette& p) {
                                       s.ellipse(b.r(0, 40, 100, 60), apple ? p.paper : draw::darker(p.wood, 0.2));
                                   }));
        Pose above;
        above.y = -30;
        above.alpha = 0.2;
        item.place(kit().thing(mb, apple ? 5 : 10, 34), 25, 10).span(2, 5).pose(above).tweenTo(5, Pose{25, 10});
        double x = apple ? (k - 1) * 44.0 : 40 + (k - kApples - 1) * 80.0, y = apple ? 326 : 366;
        man2.place(id, x, y).span(1, kMan2Frames - 1).name("i" + std::to_string(k));
    }
    auto tally = [&](const std::string& name, int frames, std::uint32_t color) {
        auto t = mb.clip(kId + name, frames);
        t.stopOnEveryFrame();
        for (int f = 1; f <= frames; ++f)
            t.place(draw::propShape(mb, "e5/" + name + std::to_string(f), 140, 24, palette(),
                                    [f, frames, color](Sketch& s, const Box& b, const Palette& p) {
                                        for (int i = 0; i < frames - 1; ++i)
                                            s.circle(b.at(8 + i * 100.0 / (frames - 1), 50), b.len(40),
                                                     i < f - 1 ? color : p.paper);
                                    }))
                .onFrame(f);
        return t.id();
    };
    man2.place(tally("coins", kCoins + 1, 0xc9a227), 40, -64).span(1, kMan2Frames - 1).name("k1");
    man2.place(tally("apples", kApples + 1, 0xc9503c), 40, -34).span(1, kMan2Frames - 1).name("k2");
    // What each tally counts, at its head: a coin, an apple.
    man2.place(kit().thing(mb, pictures::coin, 26), 22, -52).span(1, kMan2Frames - 1);
    man2.place(kit().thing(mb, pictures::apple1, 26), 22, -22).span(1, kMan2Frames - 1);
    placeObjects(man2, "man2", kMan2Frames, 110, 200);

    // The man who wants the bugs: tapped on his hand he taps his foot; given them all he
    // hands over the blue key. The last frame has no hand to tap.
    auto man1 = mb.clip(kId + "man1", kMan1Frames);
    man1.stop(1).stop(kMan1Frames);
    man1.place(draw::propShape(mb, "e5/man1", 220, 320, palette(), [](Sketch& s, const Box& b, const Palette&) {
         figure(s, b, 0x3a7a5a, false);
     })).span(1, kMan1Frames - 1);
    man1.place(draw::propShape(mb, "e5/man1glad", 220, 320, palette(), [](Sketch& s, const Box& b, const Palette&) {
         figure(s, b, 0x3a7a5a, true);
     })).onFrame(kMan1Frames);
    Pose up;
    up.y = -12;
    man1.place(boxShape(mb, 40, 14, 0x5a3a20), 70, 300).span(2, kMan1TapEnd).pose(Pose{70, 300}).tweenTo(20, Pose{70, 288});
    man1.place(draw::spotClip(mb, "e5/hand", 60, 60, palette(), [](Sketch& s, const Box& b, const Palette&) {
         s.circle(b.at(50, 50), b.len(40), 0xf0c8a0);
     }), 20, 220).span(1, kMan1TapEnd).name("k1");
    placeObjects(man1, "man1", kMan1Frames, 110, 200);
}

// ---- the views ------------------------------------------------------------------------------------

class Level5Art {
public:
    Level5Art() : art_(kLevel, viewLabels(kRooms, kCloseUps, 1), kObjects) { art_.setObjectLooks(objectLooks()); art_.setCountField(pictures::bug); }

    rt::MoviePtr build() {
        auto& mb = art_.movie();
        tapClips(mb);
        twoStages(mb);
        grassAndStone(mb);
        antTray(mb);
        pad(mb);
        auto keypad = [](Sketch& s, const Box& b, const Palette& p) {
            s.round(b.r(0, 0, 100, 100), 8, draw::darker(p.metal, 0.3));
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) s.round(b.r(8 + i * 22.0, 8 + j * 22.0, 18, 18), 3, p.paper);
        };
        auto dials = [](Sketch& s, const Box& b, const Palette& p) { draw::dialPlate(s, b, p, 4); };
        holder(mb, "puz14", "zoom13", keypad);
        holder(mb, "puz26", "zoom25", dials);
        locks(mb);
        containers(mb);
        roomClips(mb);
        instructions();
        // The level's own sounds beside the engine's: a lock or lid sliding open, a door, a
        // box unlocked with its key or handle.
        slideSound(mb);
        tone(mb, "Esc_door", rt::SoundDef::Wave::Noise, {{160, 0.3}}, 0.3);
        tone(mb, "Esc_copen", rt::SoundDef::Wave::Triangle, {{440, 0.08}, {660, 0.08}, {880, 0.14}}, 0.4);
        rooms();
        closeUps();
        caption("iner1", "The fish food");
        {
            // The tin large in the middle of the tray.
            draw::Fit fit = draw::fitInto(draw::drawnBoundsOfAllFrames(mb.movie(), kId + "food"), layout::kInnerTrayInside, 1, 1.3);
            art_.addToView("iner1", kId + "food").at(fit.x, fit.y).scale(fit.scale).name("food");
        }
        art_.addClose("iner1");
        return art_.finish();
    }

private:
    void caption(const std::string& view, const std::string& text) { art_.caption(view, text); }

    void instructions() {
        int inst = art_.frameOf("inst");
        draw::addLines(art_.gameMc(),
                       {"Tap a spot to look closer; Back returns to the room.",
                        "Every bug you find gathers in one place of the bar, counted.",
                        "Drag objects from the bar onto where they belong;",
                        "a man wants every one of the 32 bugs at once.",
                        "Tap the fish food in the bar to look inside it.",
                        "Codes are drawn around you: tap a dial to turn it."},
                       {140, 150, 1000, 420}, {draw::type::body, palette().ink}, inst, inst);
    }

    // Each room is a wall and a floor (the floor starts at y 576). What a close-up shows
    // larger stands at its own place in the room: chests on tables or wall ledges, cupboards
    // and drawers on the floor, hatches in the wall.
    static constexpr double kFoot = 680;  // where furniture stands on the floor
    enum class Under { Nothing, Table, Ledge };

    // A room's copies of a close-up's clips at `scale`, side by side, centred on x with their
    // foot at y, on the furniture drawn under them; the spot over both leads to the close-up.
    void roomCopy(const std::string& room, int zoom, const std::vector<std::string>& clips, double x, double y,
                  double scale, Under under = Under::Nothing, rt::Rect beside = {}) {
        std::vector<rt::Rect> drawn;
        double width = 10.0 * static_cast<double>(clips.size() - 1);
        for (const auto& c : clips) {
            drawn.push_back(draw::drawnBounds(art_.movie().movie(), kId + c));
            width += drawn.back().width * scale;
        }
        rt::Rect furniture{};
        if (under == Under::Table) {
            double w = std::max(width + 30, 140.0), h = (kFoot - y) / 0.9;
            furniture = {x - w / 2, y - h * 0.1, w, h};
            art_.addProp(room, "e5/table", furniture, [](Sketch& s, const Box& b, const Palette& p) { draw::table(s, b, p); });
        } else if (under == Under::Ledge) {
            furniture = {x - width / 2 - 12, y, width + 24, 24};
            art_.addProp(room, "e5/ledge", furniture, ledge);
        }
        double left = x - width / 2, top = y;
        for (std::size_t i = 0; i < clips.size(); ++i) {
            const rt::Rect& d = drawn[i];
            art_.addToView(room, kId + clips[i])
                .at(left - d.x * scale, y - (d.y + d.height) * scale)
                .scale(scale)
                .name(clips[i]);
            left += d.width * scale + 10;
            top = std::min(top, y - d.height * scale);
        }
        rt::Rect spot{x - width / 2, top, width, y - top};
        if (furniture.empty()) furniture = beside;
        if (!furniture.empty()) {
            double x0 = std::min(spot.x, furniture.x), y0 = std::min(spot.y, furniture.y);
            double x1 = std::max(spot.x + spot.width, furniture.x + furniture.width);
            double y1 = std::max(spot.y + spot.height, furniture.y + furniture.height);
            spot = {x0, y0, x1 - x0, y1 - y0};
        }
        art_.addSpot(room, "zoom" + std::to_string(zoom), spot);
    }
    static void ledge(Sketch& s, const Box& b, const Palette& p) {
        draw::litRight(s.rect(b.r(0, 0, 100, 55), p.wood));
        s.polygon(b.pts({{10, 55}, {18, 55}, {12, 100}}), draw::darker(p.wood, 0.2));
        s.polygon(b.pts({{82, 55}, {90, 55}, {88, 100}}), draw::darker(p.wood, 0.2));
    }
    void roomSpot(const std::string& room, int zoom, rt::Rect at, const draw::PropFn& look) {
        art_.addSpot(room, "zoom" + std::to_string(zoom), at, "e5/spot/zoom" + std::to_string(zoom), look);
    }
    // An arrow on the floor to the next room, at the bottom corner of its side.
    void arrow(const std::string& room, const std::string& to, bool right) {
        rt::Rect at = right ? rt::Rect{1040, 688, 90, 60} : rt::Rect{20, 688, 90, 60};
        art_.addSpot(room, to, at, right ? "e5/arrowright" : "e5/arrowleft",
                     [right](Sketch& s, const Box& b, const Palette& p) {
                         if (right)
                             s.polygon(b.pts({{0, 30}, {60, 30}, {60, 5}, {100, 50}, {60, 95}, {60, 70}, {0, 70}}), p.accent);
                         else
                             s.polygon(b.pts({{100, 30}, {40, 30}, {40, 5}, {0, 50}, {40, 95}, {40, 70}, {100, 70}}), p.accent);
                     });
    }
    void roomObject(const std::string& room, const std::string& child, int picture, double x, double y) {
        art_.addToView(room, kit().thing(art_.movie(), picture, 50)).at(x, y).name(child);
    }
    // A thing standing on the floor drawn as a prop, with a loose object on or by it and the
    // spot over both.
    void objectOn(const std::string& room, const std::string& child, int picture, int zoom, rt::Rect at,
                  const std::string& key, const draw::PropFn& prop, double objectY) {
        art_.addProp(room, "e5/" + key, at, prop);
        roomObject(room, child, picture, at.x + at.width / 2, objectY);
        roomSpot(room, zoom, {at.x, std::min(at.y, objectY - 25), at.width, at.y + at.height - std::min(at.y, objectY - 25)}, {});
    }

    void rooms() {
        const Under table = Under::Table, onLedge = Under::Ledge;
        caption("main1", "The bird room");
        roomCopy("main1", 5, {"puz5"}, 130, 270, 0.4);
        roomCopy("main1", 7, {"puz7"}, 400, 290, 0.4, onLedge);
        roomCopy("main1", 6, {"puz6"}, 640, 290, 0.4, onLedge);
        roomCopy("main1", 3, {"puz3"}, 130, kFoot, 0.45);
        roomCopy("main1", 2, {"puz2"}, 630, 500, 0.4, table);
        roomCopy("main1", 4, {"puz4"}, 800, kFoot, 0.4);
        // The bird sits on its table, drinking from the dish.
        art_.addProp("main1", "e5/birdtable", {300, 518, 220, 162}, [](Sketch& s, const Box& b, const Palette& p) {
            draw::table(s, b, p);
        });
        art_.addToView("main1", kId + "bird").at(306, 330).scale(0.8).name("bird");
        art_.addToView("main1", kId + "door").at(905, kFoot - 336).scale(0.8).name("door");
        arrow("main1", "main2", true);

        caption("main2", "The pool room");
        roomSpot("main2", 43, {40, 110, 170, 140}, [](Sketch& s, const Box& b, const Palette& p) { draw::window(s, b, p); });
        roomCopy("main2", 12, {"puz12", "grass"}, 340, 260, 0.2, onLedge);
        roomCopy("main2", 14, {"puz14"}, 520, 260, 0.35, onLedge);
        roomCopy("main2", 15, {"puz15"}, 700, 260, 0.35, onLedge);
        roomCopy("main2", 9, {"puz9"}, 870, 260, 0.35, onLedge);
        roomCopy("main2", 17, {"puz17"}, 1045, 260, 0.35, onLedge);
        art_.addToView("main2", kId + "pool").at(40, 540).scale(0.7).name("pool");
        roomCopy("main2", 8, {"puz8"}, 340, kFoot, 0.4);
        roomCopy("main2", 10, {"puz10"}, 500, kFoot, 0.4);
        art_.addToView("main2", kId + "water").at(590, 540).scale(0.7).name("water");
        roomCopy("main2", 11, {"puz11"}, 890, kFoot, 0.4);
        roomCopy("main2", 16, {"puz16"}, 1050, kFoot, 0.4);
        objectOn("main2", "obj1", 2, 1, {230, 684, 220, 44}, "rug", [](Sketch& s, const Box& b, const Palette& p) {
            draw::rug(s, b, p);
        }, 706);
        arrow("main2", "main1", false);

        caption("main3", "The hungry man");
        roomSpot("main3", 24, {40, 110, 130, 150}, [](Sketch& s, const Box& b, const Palette& p) { draw::noteOnWall(s, b, p); });
        roomCopy("main3", 20, {"puz20"}, 280, 270, 0.4);
        roomCopy("main3", 23, {"puz23"}, 460, 270, 0.4);
        roomCopy("main3", 26, {"puz26"}, 640, 280, 0.35, onLedge);
        art_.addProp("main3", "e5/plantledge", {800, 270, 110, 24}, ledge);
        objectOn("main3", "ant1", 2, 44, {810, 150, 90, 120}, "plant", [](Sketch& s, const Box& b, const Palette& p) {
            draw::plant(s, b, p);
        }, 240);
        roomCopy("main3", 21, {"puz21"}, 110, kFoot, 0.4);
        roomCopy("main3", 22, {"puz22"}, 270, kFoot, 0.4);
        roomCopy("main3", 18, {"puz18"}, 420, 520, 0.35, table);
        roomCopy("main3", 19, {"puz19"}, 590, 520, 0.35, table);
        objectOn("main3", "obj32", 3, 34, {674, 610, 76, 70}, "crate", [](Sketch& s, const Box& b, const Palette& p) {
            draw::crate(s, b, p);
        }, 588);
        art_.addToView("main3", kId + "man2").at(760, 390).scale(0.8).name("man2");
        art_.addToView("main3", kId + "door2").at(940, kFoot - 336).scale(0.8).name("door2");
        arrow("main3", "main1", false);

        caption("main4", "The cup room");
        roomSpot("main4", 27, {40, 110, 120, 140}, [](Sketch& s, const Box& b, const Palette& p) { draw::noteOnWall(s, b, p, 2); });
        roomSpot("main4", 31, {180, 110, 170, 130}, [](Sketch& s, const Box& b, const Palette& p) { draw::painting(s, b, p); });
        roomCopy("main4", 29, {"puz29"}, 400, 262, 0.26, onLedge);
        roomCopy("main4", 30, {"puz30"}, 560, 262, 0.26, onLedge);
        roomCopy("main4", 33, {"cup1", "cup2"}, 800, 280, 0.3, onLedge);
        roomCopy("main4", 28, {"puz28"}, 160, kFoot, 0.4);
        roomCopy("main4", 36, {"puz36"}, 330, kFoot, 0.4);
        roomCopy("main4", 35, {"puz35"}, 520, 520, 0.35, table);
        roomCopy("main4", 32, {"puz32"}, 880, kFoot, 0.7);
        arrow("main4", "main3", false);
        arrow("main4", "main5", true);

        caption("main5", "The bug collector");
        roomCopy("main5", 38, {"puz38"}, 160, 280, 0.35, onLedge);
        roomCopy("main5", 40, {"puz40"}, 360, 280, 0.35, onLedge);
        roomCopy("main5", 37, {"puz37"}, 130, kFoot, 0.4);
        roomCopy("main5", 39, {"puz39"}, 300, kFoot, 0.4);
        art_.addToView("main5", kId + "man1").at(520, kFoot - 288).scale(0.9).name("man1");
        roomCopy("main5", 41, {"puz41"}, 780, kFoot, 0.4);
        // The coin lies by the cupboard, under its spot; the close-up is where it is taken.
        roomObject("main5", "obj43", 17, 905, 655);
        roomCopy("main5", 42, {"puz42", "stone"}, 1010, kFoot, 0.3, Under::Nothing, {878, 628, 54, 54});
        arrow("main5", "main4", false);
    }

    // A close-up of one clip, full size.
    // Where a close-up's things stand: the play area, shared out side by side between them.
    static constexpr rt::Rect kCloseUpArea{140, 150, 860, 470};

    // A close-up's clips, each large in the middle of its share of the area (measured over all
    // its frames, so an open lid stays inside it too), grown up to twice its size.
    void closeUpOf(int zoom, const std::string& title, const std::vector<std::string>& clips,
                   rt::Rect area = kCloseUpArea) {
        std::string view = "zoom" + std::to_string(zoom);
        caption(view, title);
        double share = area.width / static_cast<double>(clips.size());
        for (std::size_t k = 0; k < clips.size(); ++k)
            placeLarge(view, clips[k], {area.x + share * static_cast<double>(k) + 10, area.y, share - 20, area.height});
        art_.addBack(view);
    }
    void placeLarge(const std::string& view, const std::string& clip, rt::Rect area) {
        placeFitted(view, kId + clip, area).name(clip);
    }
    PlaceBuilder placeFitted(const std::string& view, const std::string& id, rt::Rect area) {
        rt::Rect drawn = draw::drawnBoundsOfAllFrames(art_.movie().movie(), id);
        if (drawn.empty()) throw std::logic_error("Escape5: " + id + " draws nothing");
        draw::Fit fit = draw::fitInto(drawn, area, 1, 2);
        return art_.addToView(view, id).at(fit.x, fit.y).scale(fit.scale);
    }
    void closeUpNote(int zoom, const std::string& title, const std::string& card, int lockZoom) {
        std::string view = "zoom" + std::to_string(zoom);
        caption(view, title);
        placeFitted(view, codeCard(art_.movie(), card, lockZoom, 360, 140), kCloseUpArea);
        art_.addBack(view);
    }
    // What lies loose, large, on what it lies on or under (the rug, the floor by the moved
    // crate, the floor under the lifted plant).
    void closeUpLoose(int zoom, const std::string& title, const std::string& key, const draw::PropFn& under) {
        std::string view = "zoom" + std::to_string(zoom);
        caption(view, title);
        art_.addProp(view, "e5/" + key, {220, 330, 700, 300}, under);
        for (const auto& h : kHidings)
            if (h.view == view && h.clip.empty())
                art_.addObject(view, std::string(h.child), h.picture, 570, 470, kObjectSize * 2.4);
        art_.addBack(view);
    }

    void closeUps() {
        closeUpLoose(1, "On the rug", "rug", [](Sketch& s, const Box& b, const Palette& p) { draw::rug(s, b, p); });
        // The furniture of the bugs is named by its look (furniture(k)) and the room it stands
        // in; where a room has two of one look, the second is named by its place there.
        const char* looks[] = {"chest", "drawers", "cupboard", "hatch", "blue chest", "small drawers"};
        auto inRoom = [](int zoom) -> std::string {
            std::string room(kBackOf[static_cast<std::size_t>(zoom)]);
            if (room == "main1") return " in the bird room";
            if (room == "main2") return " in the pool room";
            if (room == "main3") return " by the hungry man";
            if (room == "main4") return " in the cup room";
            return " by the bug collector";
        };
        auto article = [](const std::string& look) {
            return look == "drawers" || look == "small drawers" ? std::string("") : std::string("a ");
        };
        auto capital = [](std::string words) {
            words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
            return words;
        };
        const std::map<int, std::string> byPlace = {{16, "Small drawers in the corner"},
                                                    {17, "The chest at the shelf's end"}};
        int k = 0;
        for (const auto& t : kTapClips) {
            std::vector<std::string> clips = {"puz" + std::to_string(t.zoom)};
            if (t.zoom == 12) clips.push_back("grass");
            std::string look = looks[k++ % 6];
            if (t.zoom == 42) continue;
            auto place = byPlace.find(t.zoom);
            closeUpOf(t.zoom, place != byPlace.end() ? place->second : capital(article(look) + look + inRoom(t.zoom)), clips);
        }
        closeUpOf(7, "The ant tray", {"puz7"});
        closeUpOf(13, "The keypad", {"puz13"});
        closeUpOf(14, "The keypad cupboard", {"puz14"});
        closeUpOf(18, "A metal box", {"puz18"});
        closeUpOf(19, "A safe with a knob", {"puz19"});
        k = 3;
        for (const auto& t : kTwoStages)
            closeUpOf(t.zoom, capital(article(looks[k % 6]) + looks[k % 6] + " with a knob"), {"puz" + std::to_string(t.zoom)}), ++k;
        // The pad's order: the buttons to press, numbered in turn.
        caption("zoom24", "A drawing on the wall");
        art_.addProp("zoom24", "e5/padorder", {380, 180, 380, 380}, [](Sketch& s, const Box& b, const Palette& p) {
            s.round(b.r(0, 0, 100, 100), 10, p.paper);
            for (int i = 0; i < kPadButtons; ++i) s.circle(b.at(14 + (i % 4) * 24.0, 14 + (i / 4) * 24.0), b.len(8), p.wall);
        });
        for (std::size_t n = 0; n < kPadOrder.size(); ++n) {
            int b = kPadOrder[n] - 1;
            auto t = draw::text(art_.movie(), std::to_string(n + 1), 60, 50, {draw::type::title, palette().ink, true});
            art_.addToView("zoom24", t).at(380 + (14 + (b % 4) * 24.0) * 3.8 - 30, 180 + (14 + (b / 4) * 24.0) * 3.8 - 25);
        }
        art_.addBack("zoom24");
        closeUpOf(25, lockName(25), {"puz25"});
        closeUpOf(26, "The dial cupboard", {"puz26"});
        closeUpNote(27, "A note on the wall", "zoom27", 25);
        closeUpOf(28, "A drawer without a handle", {"puz28"});
        closeUpOf(29, lockName(29), {"puz29"});
        closeUpOf(30, lockName(30), {"puz30"});
        closeUpNote(31, "A note behind the picture", "zoom31", 37);
        closeUpOf(32, "The way out", {"puz32"});
        closeUpOf(33, "Two cups", {"cup1", "cup2"});
        closeUpLoose(34, "Behind the crate", "crateaside", [](Sketch& s, const Box& b, const Palette& p) {
            draw::litDown(s.rect(b.r(0, 30, 100, 70), draw::darker(p.floor, 0.1)));
            draw::crate(s, Box{b.r(70, 0, 30, 70)}, p);
        });
        closeUpOf(37, lockName(37), {"puz37"});
        caption("zoom42", "A stone by a cupboard");
        // The box on the left, the stone in the middle, the coin on the right.
        placeLarge("zoom42", "puz42", {60, 150, 520, 470});
        placeLarge("zoom42", "stone", {600, 200, 280, 400});
        art_.addObject("zoom42", "obj43", pictures::coin2, 1010, 400, kObjectSize * 1.6);
        art_.addBack("zoom42");
        caption("zoom43", "Outside");
        art_.addProp("zoom43", "e5/outside", {320, 160, 500, 400},
                     [](Sketch& s, const Box& b, const Palette& p) { draw::window(s, b, p); });
        art_.addBack("zoom43");
        closeUpLoose(44, "Under the plant", "plantlifted", [](Sketch& s, const Box& b, const Palette& p) {
            draw::litDown(s.rect(b.r(0, 40, 100, 60), draw::lighter(p.wood, 0.2)));
            s.ellipse(b.r(4, 50, 24, 30), draw::darker(p.wood, 0.3), 0.5);
            draw::plant(s, Box{b.r(0, 0, 26, 60)}, p);
        });
    }

    LevelArt art_;
};

}  // namespace

template <>
rt::MoviePtr levelMovie<5>() {
    Level5Art art;
    return art.build();
}

}  // namespace art
