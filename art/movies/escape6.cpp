// The art of Level 6 ("Escape6.movie", on the content server): six rooms, 23 close-ups and four
// clue papers. Every puzzle clip is one symbol, shown full size in its close-up and small in its
// room under the same instance name; every code and order is drawn from the level's tables in a
// view the player passes.
//
// Clips that open stand shut on frame 1, play from "p1" (frame 2) and stand open on their last
// frame, which carries what they uncover. Dials start on frame 1 and show the number of their
// frame; their last frame turns back to 1.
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
#include "levels/escape6/tables.h"
#include "levels/level_movie.h"

namespace art {

namespace {

using namespace levels::escape6;
using draw::Box;
using draw::Palette;
using draw::Sketch;
using draw::Thing;

constexpr int kOpenFrames = 6;  // shut, four frames opening, open

const Palette& palette() { return draw::levelPalette(kLevel); }

// Each object's own picture; the four balls and four papers differ in colour and form.
const std::map<int, draw::ObjectLook>& objectLooks() {
    static const std::map<int, draw::ObjectLook> looks = {
        {pictures::coin, {Thing::Coin}},
        {pictures::yellowBall, {Thing::Ball, 0xf2c230, 0}},
        {pictures::pinkBall, {Thing::Ball, 0xe57fa8, 1}},
        {pictures::orangeBall, {Thing::Ball, 0xe8812f, 2}},
        {pictures::brownBall, {Thing::Ball, 0x8a5a36, 3}},
        {pictures::spanner, {Thing::Spanner, 0x8d9aa6}},
        {pictures::cluePaper1, {Thing::Paper, 0xf4efe2, 0}},
        {pictures::cluePaper2, {Thing::Paper, 0xcfe3f2, 1}},
        {pictures::cluePaper3, {Thing::Paper, 0xf2dccf, 2}},
        {pictures::cluePaper4, {Thing::Paper, 0xd9ecc9, 3}},
        {pictures::key, {Thing::Key}},
        {pictures::screwdriver, {Thing::ScrewDriver}},
        {pictures::crowBar, {Thing::CrowBar, 0xb8463c, 0}},
        {pictures::button, {Thing::Button}},
    };
    return looks;
}

const draw::LevelKit& kit() {
    static const draw::LevelKit k = [] {
        draw::LevelLooks looks(palette(), objectLooks());
        looks.play = "p1";  // a shutter lifts from "p1" on
        looks.backing = false;
        Pose squeezed;
        squeezed.scaleY = 0.3;
        squeezed.alpha = 0.4;
        looks.shutGoesTo = squeezed;
        looks.chestIn = {0, 0, 100, 100};
        return draw::LevelKit(looks);
    }();
    return k;
}

// The level's props are keyed under "e6/".
std::string prop(MovieBuilder& mb, const std::string& key, double w, double h, const draw::PropFn& fn) {
    return kit().propShape(mb, "e6/" + key, w, h, fn);
}

std::string words(MovieBuilder& mb, const std::string& text, double w, double h, double size = draw::type::heading,
                  std::uint32_t color = 0) {
    return draw::text(mb, text, w, h, {size, color ? color : palette().ink, true});
}

// ---- clips that open ---------------------------------------------------------------------------

using Look = draw::OpenLook;

void reward(ClipBuilder& clip, int picture, const std::string& name, double x, double y, int frame = 0) {
    clip.place(kit().thing(clip.movie(), picture)).at(x, y).name(name).onFrame(frame ? frame : clip.frames());
}

// ---- dials, buttons and tiles ------------------------------------------------------------------

// A dial of T frames: frame f shows f, the last turns back and shows 1.
std::string dial(MovieBuilder& mb, int frames) {
    std::string id = "e6/dial" + std::to_string(frames);
    if (mb.has(id)) return id;
    auto c = mb.clip(id, frames);
    c.stopOnEveryFrame();
    c.place(prop(mb, "dialface", 64, 84, draw::dialFace));
    for (int f = 1; f <= frames; ++f)
        c.place(words(mb, std::to_string(f < frames ? f : 1), 64, 50, draw::type::title), 0, 17).onFrame(f);
    return id;
}

// A lock: dials n1 ... nN on its plate (frame 1); open on frame 2 ("p1") with what it guards.
ClipBuilder lock(MovieBuilder& mb, const std::string& id, int dials, int dialFrames, int picture) {
    double w = 80 + dials * 90.0, h = 300;
    auto clip = mb.clip(id, 2);
    clip.label(2, "p1").stopOnEveryFrame();
    clip.place(prop(mb, id + "/plate", w, h, [dials](Sketch& s, const Box& b, const Palette& p) {
                   draw::safe(s, b, p, false);
                   (void)dials;
               }))
        .onFrame(1);
    clip.place(prop(mb, id + "/open", w, h, [](Sketch& s, const Box& b, const Palette& p) { draw::safe(s, b, p, true); }))
        .onFrame(2);
    for (int k = 1; k <= dials; ++k)
        clip.place(dial(mb, dialFrames)).at(48 + (k - 1) * 90.0, 110).name("n" + std::to_string(k)).button().onFrame(1);
    reward(clip, picture, "mc", w / 2, h * 0.72, 2);
    return clip;
}

// A numbered button of a panel (frames: up, then pressed for a press animation).
std::string panelButton(MovieBuilder& mb, const std::string& id, int number, int frames) {
    if (mb.has(id)) return id;
    auto c = mb.clip(id, frames);
    c.stop(1);
    if (frames > 1) c.stop(frames);
    auto up = prop(mb, "padup", 90, 90, [](Sketch& s, const Box& b, const Palette& p) { draw::padButton(s, b, p); });
    auto down =
        prop(mb, "paddown", 90, 90, [](Sketch& s, const Box& b, const Palette& p) { draw::padButton(s, b, p, true); });
    c.place(up).span(1, 1);
    if (frames > 2) c.place(down).span(2, frames - 1);
    if (frames > 1) c.place(up).onFrame(frames);
    c.place(words(mb, std::to_string(number), 90, 60, draw::type::title), 0, 15);
    return id;
}

// A tile of a sliding board: frame k shows tile k, the last frame the empty place.
std::string tileCell(MovieBuilder& mb, const std::string& id, int tiles, double size, bool round) {
    if (mb.has(id)) return id;
    auto c = mb.clip(id, tiles);
    c.stopOnEveryFrame();
    static const std::uint32_t colours[] = {0xc9503c, 0x3d8eb9, 0xe2b13c, 0x5a9e6f, 0x7d5cb0};
    for (int f = 1; f <= tiles; ++f) {
        bool gap = f == tiles;
        std::uint32_t tone = round ? colours[(f - 1) % 5] : 0;
        c.place(prop(mb, id + "/" + std::to_string(f), size, size,
                     [gap, round, tone](Sketch& s, const Box& b, const Palette& p) {
                         if (gap) {
                             s.noOutline();
                             if (round) s.ellipse(b.r(5, 5, 90, 90), draw::darker(p.wood, 0.4), 0.5);
                             else s.rect(b.r(0, 0, 100, 100), draw::darker(p.wood, 0.4), 0.5);
                             s.outline();
                         } else if (round) {
                             s.ellipse(b.r(5, 5, 90, 90), tone);
                         } else {
                             draw::tile(s, b, p);
                         }
                     }))
            .onFrame(f);
        if (!gap) c.place(words(mb, std::to_string(f), size, size * 0.6, draw::type::title), 0, size * 0.2).onFrame(f);
    }
    return id;
}

// A sliding board: cells i1 ... iN on frame 1 in a grid of `cols`, its solved look after.
void grid(ClipBuilder& clip, const std::string& cell, int cells, int cols, double x, double y, double pitch) {
    for (int k = 1; k <= cells; ++k)
        clip.place(cell)
            .at(x + ((k - 1) % cols) * pitch, y + ((k - 1) / cols) * pitch)
            .name("i" + std::to_string(k))
            .button()
            .onFrame(1);
}

// The goal of a board, drawn small: tile numbers where they belong, the gap left empty.
void goalPicture(ClipBuilder& clip, const Board& b, int cols, double x, double y, double pitch, int first, int last) {
    auto& mb = clip.movie();
    auto cellBack = prop(mb, "goalcell" + std::to_string(static_cast<int>(pitch)), pitch - 4, pitch - 4,
                         [](Sketch& s, const Box& bx, const Palette& p) { s.rect(bx.r(0, 0, 100, 100), draw::lighter(p.paper, 0.2)); });
    for (int k = 1; k <= b.cells; ++k) {
        double cx = x + ((k - 1) % cols) * pitch, cy = y + ((k - 1) / cols) * pitch;
        clip.place(cellBack).at(cx, cy).span(first, last);
        int f = b.goal[static_cast<std::size_t>(k - 1)];
        if (f != b.cells)
            clip.place(words(mb, std::to_string(f), pitch - 4, pitch * 0.6, draw::type::label)).at(cx, cy + pitch * 0.15).span(first, last);
    }
}

// The six places of the six-node board: 1, 4 and 5 on the left, 2, 3 and 6 on the right,
// every left one joined to every right one.
rt::Point sixPlace(int k, double x, double y, double w, double h) {
    static const int column[] = {0, 0, 1, 1, 0, 0, 1};
    static const int row[] = {0, 0, 0, 1, 1, 2, 2};
    return {x + column[k] * w, y + row[k] * h / 2};
}

void sixLines(ClipBuilder& clip, const std::string& key, double x, double y, double w, double h, double r, int first,
              int last) {
    clip.place(prop(clip.movie(), key, w + 2 * r, h + 2 * r, [w, h, r](Sketch& s, const Box& b, const Palette& p) {
                   for (int a : {1, 4, 5})
                       for (int c : {2, 3, 6}) {
                           rt::Point pa = sixPlace(a, b.area.x + r, b.area.y + r, w, h);
                           rt::Point pc = sixPlace(c, b.area.x + r, b.area.y + r, w, h);
                           s.line({pa, pc}, draw::darker(p.wood, 0.3), 5);
                       }
               }))
        .at(x - r, y - r)
        .span(first, last);
}

// ---- the puzzle clips ----------------------------------------------------------------------------

struct Clips {
    std::string m1door, m1zm1, m1zm2, m1zm3, m1zm4, box5, box6, box10, box11, door, m2book, m4door, m3zm13, m3zm14,
        m3zm15, m6zm23, m6zm22, m2zm16, m5zm20, m2zm7, m2zm8, m2man, m3zm12, m5zm19, m4zm17, m4zm18, m6zm21;
};

std::string exitPanel(MovieBuilder& mb) {
    // "s1" the board; 2-4 the solved board glows; "s2" a socket for the button; "p1" the
    // button goes in; "s3" the panel lit.
    auto clip = mb.clip("e6/m1zm1", 9);
    clip.label(1, "s1").label(5, "s2").label(6, "p1").label(9, "s3").stop(1).stop(5).stop(9);
    clip.place(prop(mb, "panelback", 520, 520, [](Sketch& s, const Box& b, const Palette& p) {
        draw::litDown(s.round(b.r(0, 0, 100, 100), 16, draw::darker(p.metal, 0.2)));
    }));
    grid(clip, tileCell(mb, "e6/tile9", 9, 140, false), 9, 3, 50, 50, 145);
    auto solved = prop(mb, "panelsolved", 440, 440, [](Sketch& s, const Box& b, const Palette& p) {
        draw::litDown(s.round(b.r(0, 0, 100, 100), 12, draw::lighter(p.accent, 0.3)), 0.12);
        draw::socket(s, Box{b.r(30, 30, 40, 40)}, p, 0);
    });
    clip.place(solved).at(40, 40).span(2, 9);
    Pose glow, lit;
    glow.x = glow.y = lit.x = lit.y = 40;
    glow.alpha = 0.3;
    clip.place(prop(mb, "panelglow", 440, 440, [](Sketch& s, const Box& b, const Palette&) {
                   s.noOutline().round(b.r(0, 0, 100, 100), 12, 0xfff3b0);
               }))
        .at(40, 40)
        .span(2, 4)
        .key(2, glow)
        .tweenTo(4, lit);
    clip.place(draw::objectShape(mb, objectLooks().at(pictures::button), 120)).at(260, 260).span(6, 9);
    clip.place(prop(mb, "panellit", 440, 440, [](Sketch& s, const Box& b, const Palette&) {
                   s.noOutline().round(b.r(0, 0, 100, 100), 12, 0x9be07a, 0.35);
               }))
        .at(40, 40)
        .onFrame(9);
    return clip.id();
}

std::string exitDoor(MovieBuilder& mb) {
    auto clip = kit().opener(mb, "e6/m1door", 260, 420, [](Sketch& s, const Box& b, const Palette& p, bool open) {
        draw::door(s, b, p, open);
    });
    // The door's small panel: plain, then lit once its board is solved.
    auto panel = mb.clip("e6/m1doorpanel", 2);
    panel.stopOnEveryFrame();
    panel.place(prop(mb, "doorpanel", 70, 70, [](Sketch& s, const Box& b, const Palette& p) {
                    draw::tile(s, b, p);
                }))
        .onFrame(1);
    panel.place(prop(mb, "doorpanellit", 70, 70, [](Sketch& s, const Box& b, const Palette& p) {
                    draw::tile(s, b, p, 0x9be07a);
                }))
        .onFrame(2);
    clip.place(panel.id()).at(170, 170).name("obj1").span(1, kOpenFrames - 1);
    return clip.id();
}

std::string pressPanel(MovieBuilder& mb, const std::string& id, int buttons, const std::string& prefix, int frames,
                       const std::vector<std::pair<std::string, int>>& rewards) {
    double w = 120 + buttons * 110.0, h = 320;
    auto clip = mb.clip(id, 2);
    clip.stopOnEveryFrame();
    clip.place(prop(mb, id + "/shut", w, h, [](Sketch& s, const Box& b, const Palette& p) { draw::chest(s, b, p, false); }))
        .onFrame(1);
    clip.place(prop(mb, id + "/open", w, h, [](Sketch& s, const Box& b, const Palette& p) { draw::chest(s, b, p, true); }))
        .onFrame(2);
    for (int k = 1; k <= buttons; ++k)
        clip.place(panelButton(mb, "e6/" + prefix + "button" + std::to_string(k) + "/" + std::to_string(frames), k, frames))
            .at(60 + (k - 1) * 110.0, 150)
            .name(prefix + std::to_string(k))
            .onFrame(1);
    double x = w / 2 - 60;
    for (auto& [name, picture] : rewards) {
        reward(clip, picture, name, x, h * 0.72, 2);
        x += 120;
    }
    return id;
}

// A coin box: shut on 1, opening from "p1", open with its coin on 10, shut again on 11.
std::string coinBox(MovieBuilder& mb, const std::string& id, std::uint32_t colour) {
    auto clip = mb.clip(id, kCoinBoxFrames);
    clip.label(2, "p1").stop(1).stop(kCoinBoxOpenFrame).stop(kCoinBoxFrames);
    auto shut = prop(mb, id + "/shut", 360, 260, [colour](Sketch& s, const Box& b, const Palette& p) {
        draw::chest(s, b, p, false, colour);
    });
    auto open = prop(mb, id + "/open", 360, 260, [colour](Sketch& s, const Box& b, const Palette& p) {
        draw::chest(s, b, p, true, colour);
    });
    auto lid = clip.place(shut).span(1, kCoinBoxOpenFrame - 1);
    Pose lifted;
    lifted.y = -40;
    lifted.alpha = 0.5;
    lid.key(2, Pose{}).tweenTo(kCoinBoxOpenFrame - 1, lifted);
    clip.place(open).onFrame(kCoinBoxOpenFrame);
    reward(clip, pictures::coin, "mc", 180, 150, kCoinBoxOpenFrame);
    clip.place(shut).onFrame(kCoinBoxFrames);
    return id;
}

Clips buildClips(MovieBuilder& mb) {
    Clips c;
    c.m1door = exitDoor(mb);
    c.m1zm1 = exitPanel(mb);
    c.m1zm2 = pressPanel(mb, "e6/m1zm2", kButtons2, "n", 1, {{"mc2", pictures::yellowBall}, {"mc", pictures::pinkBall}});
    c.m1zm3 = pressPanel(mb, "e6/m1zm3", kButtons3, "a", kPressFrames, {{"mc", pictures::orangeBall}});
    {
        // The tap clue: a shutter over a plate; tapped, it lifts from the code of the zoom21 lock.
        auto clip = kit().opener(mb, "e6/m1zm4", 520, 220, [](Sketch& s, const Box& b, const Palette& p, bool open) {
            // Open, the plate is the ground of its code: left flat, so its words keep their contrast.
            s.round(b.r(0, 0, 100, 100), 12, open ? draw::lighter(p.paper, 0.2) : p.wood);
            if (!open) draw::litDown(s);
            if (!open)
                for (int i = 1; i < 5; ++i) s.line({b.at(5, i * 20.0), b.at(95, i * 20.0)}, draw::darker(p.wood, 0.3), 3);
        });
        clip.place(words(mb, "the attic lock:", 480, 50)).at(20, 30).onFrame(clip.frames());
        clip.place(words(mb, codeText(kAnswer21), 480, 80, draw::type::display)).at(20, 90).onFrame(clip.frames());
        c.m1zm4 = clip.id();
    }
    c.box5 = coinBox(mb, "e6/m1zm5", 0x8a5a36);
    c.box6 = coinBox(mb, "e6/m1zm6", 0x3d8eb9);
    c.box10 = coinBox(mb, "e6/m2zm10", 0x7d5cb0);
    c.box11 = coinBox(mb, "e6/m2zm11", 0xc9503c);
    {
        auto clip = kit().opener(mb, "e6/door", 240, 360, [](Sketch& s, const Box& b, const Palette& p, bool open) {
            draw::cupboard(s, b, p, open);
        });
        reward(clip, pictures::brownBall, "mc", 120, 200);
        c.door = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e6/m2book", 220, 280, [](Sketch& s, const Box& b, const Palette& p, bool open) {
            // A book standing shut, its spine, page edges and label shown; open, its two pages
            // spread on its cover, lines of print on them.
            const std::uint32_t cover = 0x5d7fc4;
            if (!open) {
                draw::litRight(s.round(b.r(20, 0, 60, 100), 6, cover));
                s.rect(b.r(20, 0, 10, 100), draw::darker(cover, 0.25));
                s.rect(b.r(75, 3, 4, 94), p.paper);
                s.rect(b.r(38, 16, 30, 14), draw::lighter(cover, 0.55));
                return;
            }
            draw::litRight(s.round(b.r(0, 0, 100, 100), 6, cover));
            s.rect(b.r(4, 4, 46, 92), p.paper);
            s.rect(b.r(50, 4, 46, 92), p.paper);
            s.line({b.at(50, 4), b.at(50, 96)}, draw::darker(p.paper, 0.35), 2);
            for (int i = 0; i < 6; ++i)
                for (double x : {10.0, 56.0}) s.line({b.at(x, 14 + i * 6.0), b.at(x + 34, 14 + i * 6.0)}, draw::darker(p.paper, 0.25), 2);
        });
        reward(clip, pictures::coin, "mc", 110, 140);
        c.m2book = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e6/m4door", 260, 400, [](Sketch& s, const Box& b, const Palette& p, bool open) {
            draw::hatch(s, b, p, open);
        });
        reward(clip, pictures::coin, "mc", 130, 220);
        c.m4door = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e6/m3zm13", 360, 260, kit().chestLook(0x5a9e6f));
        reward(clip, pictures::coin, "mc", 180, 190);
        c.m3zm13 = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e6/m3zm14", 360, 260, [](Sketch& s, const Box& b, const Palette& p, bool open) {
            draw::drawers(s, b, p, 2, open);
        });
        reward(clip, pictures::coin, "mc1", 180, 190);
        c.m3zm14 = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e6/m3zm15", 420, 260, kit().chestLook(0xe2b13c));
        reward(clip, pictures::coin, "mc", 140, 190);
        reward(clip, pictures::coin, "mc1", 280, 190);
        c.m3zm15 = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e6/m6zm23", 360, 300, [](Sketch& s, const Box& b, const Palette& p, bool open) {
            draw::safe(s, b, p, open);
        });
        reward(clip, pictures::coin, "mc1", 180, 216);
        c.m6zm23 = clip.id();
    }
    {
        auto drawer = kit().opener(mb, "e6/m6zm22obj1", 260, 160, [](Sketch& s, const Box& b, const Palette& p, bool open) {
            draw::drawers(s, b, p, 1, open);
        });
        reward(drawer, pictures::coin, "mc", 130, 80);
        auto clip = kit().opener(mb, "e6/m6zm22", 420, 420, [](Sketch& s, const Box& b, const Palette& p, bool open) {
            draw::cupboard(s, b, p, open);
        });
        clip.place(drawer.id()).at(80, 240).name("obj1").onFrame(clip.frames());
        c.m6zm22 = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e6/m2zm16", 400, 300, [](Sketch& s, const Box& b, const Palette& p, bool open) {
            if (!open) draw::crate(s, b, p);
            else draw::litDown(s.rect(b.r(0, 60, 100, 40), p.wood));
        });
        reward(clip, pictures::coin, "mc", 120, 216);
        reward(clip, pictures::key, "mc1", 280, 216);
        c.m2zm16 = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e6/m5zm20", 400, 300, [](Sketch& s, const Box& b, const Palette& p, bool open) {
            draw::grate(s, b, p);
            if (open) s.rect(b.r(5, 5, 90, 90), draw::darker(p.wall, 0.4));
        });
        reward(clip, pictures::coin, "mc1", 120, 216);
        reward(clip, pictures::cluePaper3, "mc", 280, 216);
        c.m5zm20 = clip.id();
    }
    {
        // "s1" shut with a nut; 2-4 the nut turns off; "s2" a keyhole; "p2" 6-8 the key turns;
        // "s3" open, the first clue paper inside.
        auto clip = mb.clip("e6/m2zm7", 9);
        clip.label(1, "s1").label(5, "s2").label(6, "p2").label(9, "s3").stop(1).stop(5).stop(9);
        auto box = [&](const std::string& key, bool open, int hole) {
            return prop(mb, key, 420, 320, [open, hole](Sketch& s, const Box& b, const Palette& p) {
                draw::safe(s, b, p, open);
                if (!open) draw::socket(s, Box{b.r(40, 35, 20, 26)}, p, hole);
            });
        };
        clip.place(box("m2zm7/nut", false, 1)).span(1, 4);
        clip.place(box("m2zm7/keyhole", false, 2)).span(5, 8);
        clip.place(box("m2zm7/open", true, 0)).onFrame(9);
        reward(clip, pictures::cluePaper1, "mc", 210, 230, 9);
        c.m2zm7 = clip.id();
    }
    {
        // Four slots for the four balls on frame 1, each with a lamp that lights in the room;
        // frame 2 the full box with its coin.
        auto clip = mb.clip("e6/m2zm8", 2);
        clip.stopOnEveryFrame();
        clip.place(prop(mb, "ballbox", 560, 300, [](Sketch& s, const Box& b, const Palette& p) {
            draw::litDown(s.round(b.r(0, 0, 100, 100), 14, p.wood));
        }));
        static const std::pair<const char*, int> slots[] = {
            {"a1", pictures::yellowBall}, {"a2", pictures::brownBall}, {"a3", pictures::orangeBall}, {"a4", pictures::pinkBall}};
        const char* marks[] = {"n1", "n2", "n3", "n4"};
        for (int k = 0; k < 4; ++k) {
            std::string slotId = "e6/ballslot" + std::to_string(k + 1);
            auto slot = mb.clip(slotId, 5);
            slot.stop(1).stop(5);
            slot.place(prop(mb, "ballhole", 100, 100, [](Sketch& s, const Box& b, const Palette& p) { draw::socket(s, b, p, 0); }));
            auto ball = slot.place(draw::objectShape(mb, objectLooks().at(slots[k].second), 80)).span(2, 5);
            Pose above;
            above.x = 50;
            above.y = -40;
            above.alpha = 0.5;
            Pose in;
            in.x = 50;
            in.y = 50;
            ball.key(2, above).tweenTo(5, in);
            clip.place(slotId).at(30 + k * 130.0, 120).name(slots[k].first).onFrame(1);
            auto mark = mb.clip("e6/ballmark" + std::to_string(k + 1), 2);
            mark.stopOnEveryFrame();
            mark.place(prop(mb, "markoff", 40, 40, [](Sketch& s, const Box& b, const Palette& p) {
                s.circle(b.at(50, 50), b.len(40), draw::darker(p.wood, 0.4));
            }))
                .onFrame(1);
            std::uint32_t colour = objectLooks().at(slots[k].second).color;
            mark.place(prop(mb, "markon" + std::to_string(k + 1), 40, 40, [colour](Sketch& s, const Box& b, const Palette&) {
                s.circle(b.at(50, 50), b.len(40), colour);
            }))
                .onFrame(2);
            clip.place(mark.id()).at(60 + k * 130.0, 40).name(marks[k]).onFrame(1);
        }
        // Full, each ball shows in its own colour in its hole.
        clip.place(prop(mb, "ballboxfull4", 500, 200, [](Sketch& s, const Box& b, const Palette& p) {
            for (int k = 0; k < 4; ++k) {
                s.circle(b.at(12.5 + k * 25.0, 70), b.len(22), draw::darker(p.wood, 0.4));
                s.circle(b.at(12.5 + k * 25.0, 70), b.len(18), objectLooks().at(slots[k].second).color);
            }
        }))
            .at(30, 40)
            .onFrame(2);
        reward(clip, pictures::coin, "mc", 280, 216, 2);
        c.m2zm8 = clip.id();
    }
    {
        // The man: "s1" at rest with his hand out; "p1" 2-18 he waves it off; "s2"; "p2" 20-23
        // he takes the coins; "s3" he holds out the button.
        auto clip = mb.clip("e6/m2man", 24);
        clip.label(1, "s1").label(2, "p1").label(19, "s2").label(20, "p2").label(24, "s3").stop(1).stop(19).stop(24);
        clip.place(prop(mb, "man", 260, 460, [](Sketch& s, const Box& b, const Palette& p) {
            draw::PersonLook look;
            look.coat = p.accent;
            look.skin = 0xe0b48a;
            look.trousers = draw::darker(p.metal, 0.3);
            look.arms = draw::Arms::Out;  // toward the hand that waves and takes
            draw::person(s, b, look);
        }));
        auto hand = mb.clip("e6/m2manhand", 1);
        hand.place(prop(mb, "manhand", 90, 70, [](Sketch& s, const Box& b, const Palette&) {
            s.round(b.r(0, 30, 100, 40), 16, 0xe0b48a);
        }));
        Pose rest, raised;
        rest.x = raised.x = 200;
        rest.y = 200;
        raised.y = 140;
        clip.place(hand.id()).at(200, 200).name("k1").span(1, 19).key(2, rest).tweenTo(10, raised).tweenTo(18, rest);
        auto stackShape = draw::objectShape(mb, objectLooks().at(pictures::coin), 70);
        clip.place(stackShape).at(240, 230).span(20, 23);
        reward(clip, pictures::button, "mc", 240, 230, 24);
        c.m2man = clip.id();
    }
    {
        auto clip = mb.clip("e6/m3zm12", 2);
        clip.stopOnEveryFrame();
        clip.place(prop(mb, "board16", 500, 500, [](Sketch& s, const Box& b, const Palette& p) {
            draw::litDown(s.round(b.r(0, 0, 100, 100), 14, draw::darker(p.wood, 0.2)));
        }));
        grid(clip, tileCell(mb, "e6/tile16", 16, 110, false), 16, 4, 26, 26, 113);
        auto done = mb.clip("e6/board16done", 1);
        goalPicture(done, kBoard4x4, 4, 26, 26, 113, 1, 1);
        clip.place(done.id()).onFrame(2);
        c.m3zm12 = clip.id();
    }
    {
        auto clip = mb.clip("e6/m5zm19", 2);
        clip.stopOnEveryFrame();
        clip.place(prop(mb, "board6", 520, 460, [](Sketch& s, const Box& b, const Palette& p) {
            draw::litDown(s.round(b.r(0, 0, 100, 100), 14, draw::lighter(p.wood, 0.2)));
        }));
        sixLines(clip, "sixlines", 110, 80, 300, 300, 50, 1, 2);
        auto node = tileCell(mb, "e6/node6", 6, 100, true);
        for (int k = 1; k <= 6; ++k) {
            rt::Point at = sixPlace(k, 110, 80, 300, 300);
            clip.place(node).at(at.x - 50, at.y - 50).name("i" + std::to_string(k)).button().onFrame(1);
        }
        reward(clip, pictures::cluePaper2, "mc", 260, 330, 2);
        c.m5zm19 = clip.id();
    }
    c.m4zm17 = lock(mb, "e6/m4zm17", 4, kDialFrames17, pictures::spanner).id();
    c.m4zm18 = lock(mb, "e6/m4zm18", 5, kDialFrames18, pictures::cluePaper4).id();
    c.m6zm21 = lock(mb, "e6/m6zm21", 5, kDialFrames21, pictures::screwdriver).id();
    return c;
}

// ---- the rooms -------------------------------------------------------------------------------

// Each room is a wall and a floor (the floor starts at y 576): chests and boards stand on wall
// ledges, tables and crates, cupboards and drawers on the floor, each at its own place.
constexpr double kFoot = 680;  // where furniture stands on the floor

enum class Under { Floor, Ledge, Table, Crate };

void ledge(Sketch& s, const Box& b, const Palette& p) {
    draw::litRight(s.rect(b.r(0, 0, 100, 55), p.wood));
    s.polygon(b.pts({{10, 55}, {18, 55}, {12, 100}}), draw::darker(p.wood, 0.2));
    s.polygon(b.pts({{82, 55}, {90, 55}, {88, 100}}), draw::darker(p.wood, 0.2));
}

// A room's copy of a close-up's clip at `scale`, centred on x with its foot at y, on the
// furniture drawn under it. An invisible spot over the copy's upper part opens the close-up;
// what its clip offers lies below, free to take in the room. Clips that open in the room take
// the tap themselves: no spot over them.
void copy(LevelArt& a, const std::string& view, const std::string& symbol, const std::string& name,
          const std::string& zoom, double x, double y, double scale, Under under, bool spot = true) {
    rt::Rect drawn = draw::drawnBounds(a.movie().movie(), symbol);
    double w = drawn.width * scale, h = drawn.height * scale;
    switch (under) {
        case Under::Ledge:
            a.addProp(view, "e6/ledge", {x - w / 2 - 12, y, w + 24, 26}, ledge);
            break;
        case Under::Table: {
            double tw = std::max(w + 30, 150.0), th = (kFoot - y) / 0.9;
            a.addProp(view, "e6/table", {x - tw / 2, y - th * 0.1, tw, th},
                      [](Sketch& s, const Box& b, const Palette& p) { draw::table(s, b, p); });
            break;
        }
        case Under::Crate:
            a.addProp(view, "e6/crate", {x - std::max(w, 120.0) / 2, y, std::max(w, 120.0), kFoot - y},
                      [](Sketch& s, const Box& b, const Palette& p) { draw::crate(s, b, p); });
            break;
        case Under::Floor: break;
    }
    double left = x - w / 2, top = y - h;
    a.addRoomCopy(view, symbol, name, left - drawn.x * scale, top - drawn.y * scale, scale);
    if (spot) a.addSpot(view, zoom, {left, top, w, h * 0.4});
}

// Arrows on the floor to the rooms beside this one: "main<K>" leads to room K.
void arrows(LevelArt& a, int room) {
    auto arrow = [&](int to, double x, bool left) {
        a.addSpot("main" + std::to_string(room), "main" + std::to_string(to), {x, 688, 110, 60},
                  std::string("e6/arrow") + (left ? "l" : "r"), [left](Sketch& s, const Box& b, const Palette& p) {
                      if (left)
                          s.polygon(b.pts({{0, 50}, {40, 0}, {40, 30}, {100, 30}, {100, 70}, {40, 70}, {40, 100}}), p.accent);
                      else
                          s.polygon(b.pts({{100, 50}, {60, 0}, {60, 30}, {0, 30}, {0, 70}, {60, 70}, {60, 100}}), p.accent);
                  });
    };
    if (room > 1) arrow(room - 1, 16, true);
    if (room < kRooms) arrow(room + 1, 1014, false);
}

void looseCoin(LevelArt& a, const std::string& view, const std::string& name, double x, double y) {
    a.addObject(view, name, pictures::coin, x, y, 60);
}

void rooms(LevelArt& a, const Clips& c) {
    static const char* captions[] = {"", "The front hall", "The sitting room", "The store room",
                                     "The workshop", "The study", "The attic"};
    for (int n = 1; n <= kRooms; ++n) a.caption("main" + std::to_string(n), captions[n]);
    // What furnishes the rooms beside the things to tap: drawn first, under all of them.
    auto windowLook = [](Sketch& s, const Box& b, const Palette& p) { draw::window(s, b, p); };
    auto crateLook = [](Sketch& s, const Box& b, const Palette& p) { draw::crate(s, b, p); };
    a.addProp("main4", "e6/decor/workshopwindow", {900, 120, 200, 170}, windowLook);
    a.addProp("main4", "e6/decor/workshopcrate", {880, 520, 160, 150}, crateLook);
    a.addProp("main4", "e6/decor/workshopcrate2", {780, 580, 90, 90}, crateLook);
    a.addProp("main5", "e6/decor/studywindow", {420, 120, 240, 180}, windowLook);
    a.addProp("main5", "e6/decor/studyplant", {60, 420, 120, 230}, [](Sketch& s, const Box& b, const Palette& p) {
        draw::plant(s, b, p);
    });
    a.addProp("main5", "e6/decor/studylamp", {900, 300, 110, 340}, [](Sketch& s, const Box& b, const Palette& p) {
        draw::lamp(s, b, p, true);
    });
    a.addProp("main6", "e6/decor/atticwindow", {480, 110, 220, 170}, windowLook);
    a.addProp("main6", "e6/decor/atticcrate", {900, 530, 150, 140}, crateLook);
    // main1: the exit door with its panel, the two panels, the tap clue, two coin boxes, the cupboard.
    a.addRoomCopy("main1", c.m1door, "m1door", 860, 150, 1);
    a.addSpot("main1", "zoom1", {1030, 320, 70, 70});
    copy(a, "main1", c.m1zm2, "m1zm2", "zoom2", 170, 250, 0.35, Under::Ledge);
    copy(a, "main1", c.m1zm4, "m1zm4", "zoom4", 450, 230, 0.4, Under::Ledge);
    copy(a, "main1", c.box5, "m1zm5", "zoom5", 170, 500, 0.45, Under::Table);
    copy(a, "main1", c.m1zm3, "m1zm3", "zoom3", 410, 500, 0.4, Under::Table);
    copy(a, "main1", c.box6, "m1zm6", "zoom6", 600, 590, 0.4, Under::Crate);
    copy(a, "main1", c.door, "door", "", 760, kFoot, 0.6, Under::Floor, false);
    looseCoin(a, "main1", "mc2", 300, 704);
    looseCoin(a, "main1", "mc3", 530, 708);
    // main2: the mechanism, the ball box, two coin boxes, the book, the man.
    copy(a, "main2", c.m2zm7, "m2zm7", "zoom7", 150, 250, 0.4, Under::Ledge);
    copy(a, "main2", c.m2zm8, "m2zm8", "zoom8", 420, 240, 0.4, Under::Ledge);
    copy(a, "main2", c.m2book, "m2book", "", 680, 300, 0.6, Under::Ledge, false);
    copy(a, "main2", c.box10, "m2zm10", "zoom10", 170, 510, 0.45, Under::Table);
    copy(a, "main2", c.box11, "m2zm11", "zoom11", 440, 590, 0.45, Under::Crate);
    a.addToView("main2", c.m2man).at(820, 220).name("m2man");
    // main3: the picture of the board's goal, the board, four clips that open, a coin.
    a.addSpot("main3", "zoom9", {40, 110, 200, 150}, "e6/painting9", [](Sketch& s, const Box& b, const Palette& p) {
        draw::painting(s, b, p, 0x3d8eb9);
    });
    copy(a, "main3", c.m3zm12, "m3zm12", "zoom12", 380, 280, 0.3, Under::Ledge);
    copy(a, "main3", c.m3zm13, "m3zm13", "zoom13", 650, 260, 0.45, Under::Ledge);
    copy(a, "main3", c.m3zm14, "m3zm14", "zoom14", 150, kFoot, 0.5, Under::Floor);
    copy(a, "main3", c.m3zm15, "m3zm15", "zoom15", 410, 510, 0.45, Under::Table);
    copy(a, "main3", c.m2zm16, "m2zm16", "zoom16", 660, kFoot, 0.45, Under::Floor);
    looseCoin(a, "main3", "m3mc1", 860, 700);
    // main4: two locks and a hatch.
    copy(a, "main4", c.m4zm17, "m4zm17", "zoom17", 170, 260, 0.45, Under::Ledge);
    copy(a, "main4", c.m4zm18, "m4zm18", "zoom18", 400, 510, 0.4, Under::Table);
    a.addRoomCopy("main4", c.m4door, "m4door", 660, 110, 0.8);
    // main5: the six-node board, the grate, a coin.
    copy(a, "main5", c.m5zm19, "m5zm19", "zoom19", 200, 280, 0.4, Under::Ledge);
    copy(a, "main5", c.m5zm20, "m5zm20", "zoom20", 550, kFoot, 0.5, Under::Floor);
    looseCoin(a, "main5", "m5mc1", 780, 700);
    // main6: the lock, the cabinet, the safe, the crow bar, a coin.
    copy(a, "main6", c.m6zm21, "m6zm21", "zoom21", 180, 260, 0.4, Under::Ledge);
    copy(a, "main6", c.m6zm22, "m6zm22", "zoom22", 440, kFoot, 0.5, Under::Floor);
    copy(a, "main6", c.m6zm23, "m6zm23", "zoom23", 730, 510, 0.4, Under::Table);
    a.addObject("main6", "m6bar", pictures::crowBar, 200, 700);
    looseCoin(a, "main6", "m6mc", 600, 706);
    // The arrows last: the shadows of the furniture beside them reach over their corners.
    for (int n = 1; n <= kRooms; ++n) arrows(a, n);
}

// ---- the close-ups and inner views ---------------------------------------------------------------

void note(LevelArt& a, const std::string& view, const std::vector<std::string>& lines, rt::Rect sheet = {700, 420, 400, 200}) {
    a.addNote(view, sheet, lines, draw::type::body);
}

std::string ordinal(std::size_t k) {
    static const char* names[] = {"first", "second", "third", "fourth", "fifth"};
    return names[k];
}

// Where a close-up's thing stands: the middle of the play area, or left of a goal, a door or
// a coin beside it, or of a clue's note below on the right.
constexpr rt::Rect kCloseUpArea{140, 150, 860, 470};
constexpr rt::Rect kBesideGoal{40, 150, 740, 470};
constexpr rt::Rect kBesideNote{40, 150, 640, 470};

void closeUps(LevelArt& a, const Clips& c) {
    static const char* captions[] = {"",
        "The door's panel", "A chest of five buttons", "A chest of three buttons", "A shutter", "The brown box",
        "The blue box", "A locked case", "The ball box", "A painting", "The purple box", "The red box",
        "A board of tiles", "A green chest", "A chest of drawers", "A yellow chest", "A crate", "The wall lock",
        "The table lock", "A board of rings", "A grate", "The attic lock", "A cabinet", "A safe"};
    for (int n = 1; n <= kCloseUps; ++n) {
        a.caption("zoom" + std::to_string(n), captions[n]);
        a.addBack("zoom" + std::to_string(n));
    }
    // Each thing large in the middle of the play area (measured over all its frames, so an
    // open lid stays inside it too), left of a goal, a note or a door beside it.
    auto put = [&](const char* view, const std::string& symbol, const char* name, rt::Rect area = kCloseUpArea) {
        rt::Rect drawn = draw::drawnBoundsOfAllFrames(a.movie().movie(), symbol);
        if (drawn.empty()) throw std::logic_error(std::string("Escape6: ") + name + " draws nothing");
        draw::Fit fit = draw::fitInto(drawn, area, 1, 2);
        a.addToView(view, symbol).at(fit.x, fit.y).scale(fit.scale).name(name);
    };
    put("zoom1", c.m1zm1, "m1zm1", kBesideGoal);
    {
        // The goal of the door's board, scratched beside it.
        int f = a.frameOf("zoom1");
        a.addProp("zoom1", "e6/goalsheet", {820, 230, 240, 240}, [](Sketch& s, const Box& b, const Palette& p) {
            draw::noteOnWall(s, b, p, 0);
        });
        goalPicture(a.gameMc(), kBoard3x3, 3, 850, 260, 62, f, f);
    }
    put("zoom2", c.m1zm2, "m1zm2");
    put("zoom3", c.m1zm3, "m1zm3");
    put("zoom4", c.m1zm4, "m1zm4");
    put("zoom5", c.box5, "m1zm5");
    put("zoom6", c.box6, "m1zm6", kBesideNote);
    put("zoom7", c.m2zm7, "m2zm7");
    put("zoom8", c.m2zm8, "m2zm8");
    a.addProp("zoom9", "e6/painting", {240, 110, 660, 560}, [](Sketch& s, const Box& b, const Palette& p) {
        draw::painting(s, b, p, 0x3d8eb9);
    });
    goalPicture(a.gameMc(), kBoard4x4, 4, 330, 170, 112, a.frameOf("zoom9"), a.frameOf("zoom9"));
    put("zoom10", c.box10, "m2zm10", kBesideNote);
    put("zoom11", c.box11, "m2zm11", kBesideNote);
    put("zoom12", c.m3zm12, "m3zm12");
    put("zoom13", c.m3zm13, "m3zm13");
    put("zoom14", c.m3zm14, "m3zm14", kBesideNote);
    put("zoom15", c.m3zm15, "m3zm15");
    put("zoom16", c.m2zm16, "m2zm16");
    // The code of the zoom17 lock is read off four views, one number each.
    for (std::size_t k = 0; k < kZoom17CluesInOrder.size(); ++k)
        note(a, "zoom" + std::to_string(kZoom17CluesInOrder[k]),
             {"on the wall lock,", "the " + ordinal(k) + " number: " + std::to_string(kAnswer17[k])});
    put("zoom17", c.m4zm17, "m4zm17");
    put("zoom18", c.m4zm18, "m4zm18");
    put("zoom19", c.m5zm19, "m5zm19");
    put("zoom20", c.m5zm20, "m5zm20");
    put("zoom21", c.m6zm21, "m6zm21", kBesideGoal);
    a.addSpot("zoom21", "zoom21A", {840, 400, 240, 220}, "e6/cabinetdoor", [](Sketch& s, const Box& b, const Palette& p) {
        draw::cupboard(s, b, p, false);
    });
    put("zoom22", c.m6zm22, "m6zm22");
    put("zoom23", c.m6zm23, "m6zm23", kBesideGoal);
    a.addObject("zoom23", "m6mc", pictures::coin, 900, 540, 110);
}

void innerViews(LevelArt& a) {
    static const char* captions[] = {"", "The rings' paper", "The five buttons' paper", "The table lock's paper",
                                     "The three buttons' paper"};
    for (int n = 1; n <= kInnerViews; ++n) {
        a.caption("iner" + std::to_string(n), captions[n]);
        a.addClose("iner" + std::to_string(n));
    }
    {
        // The rings' goal: where each coloured ring ends.
        int f = a.frameOf("iner1");
        // The paper fills the tray of the backdrop, the rings drawn large on it.
        a.addProp("iner1", "e6/paper1", {320, 176, 500, 464}, [](Sketch& s, const Box& b, const Palette& p) {
            draw::noteOnWall(s, b, p, 0);
        });
        auto& mb = a.movie();
        auto node = tileCell(mb, "e6/node6", 6, 100, true);
        (void)node;
        sixLines(a.gameMc(), "sixlinessmall", 440, 258, 260, 300, 40, f, f);
        for (int k = 1; k <= 6; ++k) {
            int shows = kBoardSix.goal[static_cast<std::size_t>(k - 1)];
            if (shows == kBoardSix.cells) continue;
            rt::Point at = sixPlace(k, 440, 258, 260, 300);
            std::string key = "e6/ringgoal" + std::to_string(shows);
            static const std::uint32_t colours[] = {0xc9503c, 0x3d8eb9, 0xe2b13c, 0x5a9e6f, 0x7d5cb0};
            std::uint32_t tone = colours[(shows - 1) % 5];
            a.gameMc()
                .place(draw::propShape(mb, key, 70, 70, palette(), [tone](Sketch& s, const Box& b, const Palette&) {
                    s.ellipse(b.r(5, 5, 90, 90), tone);
                }))
                .at(at.x - 35, at.y - 35)
                .onFrame(f);
            a.gameMc()
                .place(words(mb, std::to_string(shows), 70, 44, draw::type::heading, draw::wordsOn(tone)))
                .at(at.x - 35, at.y - 22).onFrame(f);
        }
    }
    a.addNote("iner2", {300, 220, 540, 260}, {"the chest of five buttons:", pressText(kOrder2, "  ")},
              draw::type::title);
    a.addNote("iner3", {300, 220, 540, 260}, {"the table lock:", codeText(kAnswer18)}, draw::type::title);
    a.addNote("iner4", {300, 220, 540, 260}, {"the chest of three buttons:", pressText(kOrder3, "  ")},
              draw::type::title);
}

// How to play, under the instructions frame's heading and above its "Start" button.
void instructions(LevelArt& a) {
    a.instructions({"Tap things to look closer; the arrows lead from room to room.",
                    "Every coin goes onto one pile in the bar; the man wants all twenty.",
                    "Press a clue paper in the bar to read it; tiles slide into the gap.",
                    "Drag objects from the bar onto where they fit."},
                   310, 20);
}

}  // namespace

rt::MoviePtr buildEscape6Movie() {
    LevelArt a(kLevel, viewLabels(kRooms, kCloseUps, kInnerViews), kObjects + 1);
    a.setObjectLooks(objectLooks());
    a.setCountField(pictures::coin);
    Clips c = buildClips(a.movie());
    instructions(a);
    rooms(a, c);
    closeUps(a, c);
    innerViews(a);
    slideSound(a.movie());
    return a.finish();
}

template <>
rt::MoviePtr levelMovie<6>() {
    return buildEscape6Movie();
}

}  // namespace art
