// The art of Level 15 ("Escape15.movie", on the content server): a promo before the title, a
// study (main1), a yard (main2), a control room (main3), a vault (main4) and the exit hall
// (main5), 29 close-ups and five inner views. Every stateful clip is one symbol, shown full
// size in its close-up and small in its room under the same instance name; every code has
// its clue drawn where the player passes.
//
// Staged clips rest on "s1", "s2" ... and play from "p1", "p2" ... to the next stage; clips a
// drop plays rest on frame 1 and stand done on their last frame, which carries what they
// uncover. Dials start on frame 1 and show the number of their frame.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <tuple>
#include <map>
#include <string>
#include <vector>

#include "art/lib/draw/lit.h"
#include "art/lib/draw/kit.h"
#include "art/lib/level_art.h"
#include "art/lib/movies.h"
#include "art/lib/pieces.h"
#include "levels/escape15/tables.h"
#include "levels/level_movie.h"

namespace art {

namespace {

using namespace levels::escape15;
using draw::Box;
using draw::Palette;
using draw::Sketch;

// The clip box is 740 by 520, and at x 200 it runs to 940, so its middle lies at 570, half of the
// 1140 width that the backdrops here use. copy() divides by the same width and height to shrink a
// clip into a room, and closeUps() places the clip at this corner at full size, so a change here
// moves or rescales both together.
constexpr double kClipX = 200, kClipY = 110;
constexpr double kClipW = 740, kClipH = 520;
// With five frames drawnOpening() hands the drawing the values 0, 0.25, 0.5, 0.75 and 1. Tests
// such as t > 0.95 therefore hold on the last frame alone.
constexpr int kPlayFrames = 5;  // rest, three frames of animation, done

const Palette& palette() { return draw::levelPalette(kLevel); }

// renderer paints those afresh on every redraw.

const std::map<int, draw::ObjectLook>& objectLooks() {
    using draw::Thing;
    // Keyed by picture number and built once, on the first call. Several pictures share a Thing
    // and are told apart by the colour or the last value. passwordTone() reads the map with at(),
    // which throws std::out_of_range for a number that has no entry, so a picture used there needs
    // a row here.
    static const std::map<int, draw::ObjectLook> looks = {
        {1, {Thing::Rod, 0x7d8b94, 0}},       {2, {Thing::Book, 0x8a3c2c, 0}},      {3, {Thing::Box, 0x9a6a40, 0}},
        {4, {Thing::Ball, 0xc9503c, 0}},      {5, {Thing::Paper, 0xe0843a, 1}},     {6, {Thing::Paper, 0xf2e6c8, 0}},
        {7, {Thing::Paper, 0xd8d0b8, 2}},     {8, {Thing::Flask, 0x6fbf4a, 0}},     {9, {Thing::Stick, 0, 0}},
        {10, {Thing::Ball, 0xf2c230, 1}},     {11, {Thing::Remote, 0x3d6fb9, 0}},   {12, {Thing::Gold, 0x8fd3f0, 0}},
        {13, {Thing::Paper, 0xc7e0f2, 0}},    {14, {Thing::Paper, 0xf2c7d6, 1}},    {15, {Thing::Star, 0xf2c230, 0}},
        {16, {Thing::Paper, 0xd6f2c7, 2}},    {17, {Thing::Coin, 0xc0c6cc, 1}},     {18, {Thing::Paper, 0xb8a0e0, 0}},
        {19, {Thing::Gold, 0xe05a8a, 1}},     {20, {Thing::Gold, 0x6fd39a, 2}},     {21, {Thing::Paper, 0xe0b8a0, 1}},
        {22, {Thing::Symbol, 0x5a5a5a, 0}},   {23, {Thing::Gold, 0xf0e08f, 0}},     {24, {Thing::Gold, 0xb070e0, 1}},
        {25, {Thing::Gold, 0xe09a50, 2}},     {26, {Thing::Remote, 0xc9503c, 1}},   {27, {Thing::Key, 0xb8c0c6, 0}},
        {28, {Thing::Key, 0xd4a73a, 1}}};
    return looks;
}

// The colour of a password paper, which its lock's band on the monitor takes.
std::uint32_t passwordTone(int picture) { return objectLooks().at(picture).color; }

// The kit is made on first use and then shared by all the clips and views, so the things of this
// level come from one set of looks. boldWords has to be set before LevelKit is constructed,
// because the finished kit is const.
const draw::LevelKit& kit() {
    static const draw::LevelKit k = [] {
        draw::LevelLooks looks(palette(), objectLooks());
        looks.boldWords = true;
        return draw::LevelKit(looks);
    }();
    return k;
}
// An object lying in a clip on its last frame, under its own name.
void lying(ClipBuilder& clip, int picture, const std::string& name, double x, double y, double size = 110) {
    // The frame is taken from the clip itself, so the object appears when the opening animation
    // has run out, however long it is. Until then the clip holds no placement under that name on
    // its earlier frames from this call.
    clip.place(kit().thing(clip.movie(), picture, size)).at(x, y).onFrame(clip.frames()).name(name);
}

// A clip that rests on frame 1 and plays from frame 2 to its last.
ClipBuilder played(MovieBuilder& mb, const std::string& id, int frames = kPlayFrames) {
    // The two stops make a clip that rests shut, and rests again once it has been sent past frame
    // 1. No labels are set, so a caller that wants to be entered at "p1" adds the label to frame 2
    // itself, as the two locks with many digits do.
    auto clip = mb.clip(id, frames);
    clip.stop(1).stop(frames);
    return clip;
}

// A clip of stages "s1" ... with the animations "p1" ... leading from each to the next; every
// stage frame stops. Returns the frame of each stage.
std::vector<int> staged(ClipBuilder& clip, int stages) {
    // Slot 0 is padding, so at[3] is the frame of stage 3. Stages lie three frames apart: three
    // stages stand on 1, 4 and 7 with "p1" on 2 and "p2" on 5. The clip must have at least 3 *
    // stages - 2 frames, which is why the window pane has 7 and the study's gate 10.
    std::vector<int> at = {0};
    int f = 1;
    for (int s = 1; s <= stages; ++s) {
        clip.label(f, "s" + std::to_string(s)).stop(f);
        at.push_back(f);
        if (s < stages) {
            clip.label(f + 1, "p" + std::to_string(s));
            f += 3;
        }
    }
    return at;
}

using Look = std::function<void(Sketch&, const Box&, const Palette&, double open)>;

// The thing drawn over the clip's box on every frame, `open` from 0 (frame 1) to 1 (the last).
void drawnOpening(ClipBuilder& clip, const std::string& key, const Look& look, rt::Rect box = {0, 0, kClipW, kClipH}) {
    // The drawing is made once per frame with `open` fixed at that moment, so a look decides by
    // thresholds what shows on which frame. A change in a clip's frame count shifts these values,
    // and the thresholds inside its look have to be worked out again.
    int frames = clip.frames();
    for (int f = 1; f <= frames; ++f) {
        // A clip of one frame would divide by zero here, so it counts as shut.
        double open = frames == 1 ? 0 : double(f - 1) / double(frames - 1);
        // Each frame is a different picture and gets a key of its own, such as "e15/pane/4". The
        // buffer holds 63 characters, so the key must be short enough to leave room for the slash
        // and the frame number; a cut key would no longer tell the frames apart.
        char k[64];
        std::snprintf(k, sizeof k, "%s/%d", key.c_str(), f);
        kit().prop(clip, k, box, [look, open](Sketch& s, const Box& b, const Palette& p) { look(s, b, p, open); }, f, f);
    }
}

// The id is made from the width alone, so a width has to keep one height: 56 goes with 72 and 46
// with 60 in this level. The symbol is built on the first request, and later requests get the same
// id back.
std::string dialSymbol(MovieBuilder& mb, double w = 56, double h = 72) {
    std::string id = "e15/dial" + std::to_string(int(w));
    if (!mb.has(id)) digitDial(mb, id, kDialFrames, 1, w, h);
    return id;
}

// A two-frame clip: frame 1 and frame 2 drawn by `fn(s, b, p, second)`.
std::string twoFrames(MovieBuilder& mb, const std::string& id, double w, double h,
                      const std::function<void(Sketch&, const Box&, const Palette&, bool)>& fn, int frames = 2) {
    // An id that exists is handed back without a look at `fn`, so two different drawings need two
    // ids. That is why the ten lamps, with their different pips, are built under ten names while
    // the 36 switches share one. With more than two frames, frame 2 and those after it are drawn
    // as the second state.
    if (mb.has(id)) return id;
    auto c = mb.clip(id, frames);
    c.stopOnEveryFrame();
    for (int f = 1; f <= frames; ++f)
        c.place(draw::propShape(mb, id + "/" + std::to_string(f), w, h, palette(),
                                [fn, f](Sketch& s, const Box& b, const Palette& p) { fn(s, b, p, f >= 2); }))
            .onFrame(f);
    return id;
}

// Maps an instance name to the id of its symbol. The four builders studyClips(), yardClips(),
// controlClips() and vaultClips() fill it; rooms(), closeUps() and innerViews() look names up with
// at(), which throws if the name was not stored. All the builders must therefore have run before
// the first view is furnished.
struct Clips {
    std::map<std::string, std::string> id;  // by instance name
};

// ---- the study -------------------------------------------------------------------------------------

void studyClips(MovieBuilder& mb, Clips& c) {
    // Each block below builds one clip and stores its id under the name the views use for it.
    // Inside a clip, what is placed later lies over what was placed before, so a block draws its
    // backdrop first and adds its parts and finds afterwards.
    const Palette& pal = palette();
    {  // The window: the rod across it, then its pane, papered, burnt open on the fire paper.
        auto pane = mb.clip("e15/w2", 7);
        staged(pane, 3);
        drawnOpening(pane, "e15/pane", [](Sketch& s, const Box& b, const Palette& p, double t) {
            // Seven frames give steps of one sixth. The paper shows from frame 3 (0.33), so stage
            // 2 on frame 4 rests papered; the pane darkens on frame 5 (0.67) and the hole appears
            // on frame 6 (0.83), just before stage 3 rests on frame 7.
            s.rect(b.r(0, 0, 100, 100), t < 0.6 ? 0x9cc7e0 : 0x5a4a3a);
            if (t > 0.3) s.rect(b.r(20, 20, 60, 60), p.paper);
            if (t > 0.8) s.circle(b.at(50, 50), b.len(22), 0x2a2a2a);
        }, {0, 0, 300, 300});
        lying(pane, pictures::firePaper, "fire", 150, 150, 90);
        c.id["w2"] = pane.id();
        // Both frames are stages with stops and there is no animation between them. Frame 1
        // carries the rod as an object to take, and frame 2 carries the pane in its place, so the
        // pane cannot be reached while the rod is still there.
        auto w = mb.clip("e15/windows", 2);
        w.label(1, "s1").label(2, "s2").stop(1).stop(2);
        kit().prop(w, "e15/window", {0, 0, kClipW, kClipH}, [](Sketch& s, const Box& b, const Palette& p) {
            draw::window(s, Box{b.r(25, 5, 50, 90)}, p);
        });
        w.place(kit().thing(mb, pictures::rod, 220)).at(kClipW / 2, kClipH / 2).onFrame(1).name("rod");
        // The pane is a 300 by 300 drawing with its origin at the top left, so half of that is
        // taken off to centre it: it lands at (220, 110) in the 740 by 520 clip.
        w.place(pane.id()).at(kClipW / 2 - 150, kClipH / 2 - 150).onFrame(2).name("w2");
        c.id["windows"] = w.id();
    }
    {  // The floor: the rod prises a board up over the box.
        auto f = played(mb, "e15/floors");
        drawnOpening(f, "e15/floor", [](Sketch& s, const Box& b, const Palette& p, double t) {
            draw::litDown(s.rect(b.r(0, 20, 100, 60), p.wood), 0.15);
            for (double x : {20.0, 40.0, 60.0, 80.0}) s.line({b.at(x, 20), b.at(x, 80)}, draw::darker(p.wood, 0.3), b.len(1));
            if (t > 0) s.rect(b.r(40, 20, 20, 60 * t), draw::darker(p.wood, 0.6));
        });
        // The box lying here is a plain picture named "puzz2". innerViews() gives the same name to
        // the clip in which the box is opened, so the two must be told apart by the view they
        // stand in.
        lying(f, pictures::box, "puzz2", kClipW / 2, kClipH / 2);
        c.id["floors"] = f.id();
    }
    {  // The switch grid: six by six switches; done, its drawer gives the ball.
        auto g = played(mb, "e15/puzz1");
        drawnOpening(g, "e15/grid", [](Sketch& s, const Box& b, const Palette& p, double t) {
            draw::litDown(s.round(b.r(10, 0, 80, 100), b.len(4), draw::darker(p.metal, 0.2)), 0.18);
            if (t > 0) s.rect(b.r(30, 80, 40, 18 * t), draw::darker(p.wood, 0.4));
        });
        std::string sw = twoFrames(mb, "e15/switch", 56, 56, [](Sketch& s, const Box& b, const Palette& p, bool on) {
            s.round(b.r(5, 5, 90, 90), b.len(12), p.paper);
            s.circle(b.at(50, on ? 30 : 70), b.len(22), on ? 0x3fa34d : draw::darker(p.metal, 0.4));
        });
        // The switches are numbered row by row from 1. With six columns, i8 is row 1, column 1 and
        // stands at (246, 86). A switch is 56 wide on a step of 66, which leaves a gap of 10. They
        // exist on frame 1 only, so they cannot be pressed once the drawer has started to open.
        for (int k = 1; k <= kSwitches; ++k) {
            int r = (k - 1) / kGridColumns, col = (k - 1) % kGridColumns;
            g.place(sw).at(180 + col * 66.0, 20 + r * 66.0).onFrame(1).name("i" + std::to_string(k)).button();
        }
        // Solved, the switches stay as they were set while the drawer under them opens.
        kit().prop(g, "e15/gridsolved", {180, 20, kGridColumns * 66.0, 6 * 66.0}, [](Sketch& s, const Box& b, const Palette& p) {
            // This picture is drawn from kSwitchesOn, the table of the answer, and not from the
            // live switches, whose frames are gone after frame 1. It matches them because the
            // panel is meant to open on that very setting.
            for (int k = 1; k <= kSwitches; ++k) {
                int r = (k - 1) / kGridColumns, col = (k - 1) % kGridColumns;
                bool on = std::find(kSwitchesOn.begin(), kSwitchesOn.end(), k) != kSwitchesOn.end();
                double x = b.area.x + col * 66.0, y = b.area.y + r * 66.0;
                // The numbers repeat the live switch in pixels: of its 56, 5% is 2.8, 90% is 50.4
                // and the 12% corner is 6.7; the knob stands at 30% or 70%, which is 16.8 or 39.2,
                // with a radius of 12.3. If the "e15/switch" drawing changes, these must follow,
                // or the switches jump when the panel opens.
                s.round({x + 2.8, y + 2.8, 50.4, 50.4}, 6.7, p.paper);
                s.circle({x + 28, y + (on ? 16.8 : 39.2)}, 12.3, on ? 0x3fa34d : draw::darker(p.metal, 0.4));
            }
        }, 2, g.frames());
        lying(g, pictures::ball, "ball", kClipW / 2, kClipH - 56, 84);
        c.id["puzz1"] = g.id();
    }
    {  // The book: shut, it opens on its two papers.
        auto b = mb.clip("e15/book", kPlayFrames);
        b.stop(1).stop(kPlayFrames).label(2, "p1");
        drawnOpening(b, "e15/bookopen", [](Sketch& s, const Box& x, const Palette& p, double t) {
            const std::uint32_t cover = 0x8a3c2c, gold = 0xd9a441;
            // The comparison with 0 is exact and holds on frame 1, where `open` is 0 divided by 4.
            // The shut book is a separate drawing, and it returns before noOutline() is called, so
            // the outline setting is left as it was.
            if (t == 0) {  // shut: its cover, spine and gilt title plate, the pages' edge showing
                s.shadow(x.r(32, 10, 36, 80));
                s.round(x.r(33.5, 12, 36, 79), x.len(1), p.paper);
                draw::litRight(s.round(x.r(32, 10, 36, 78), x.len(1.5), cover), 0.2);
                s.rect(x.r(32, 10, 5, 78), draw::darker(cover, 0.3));
                s.frame(x.r(42, 24, 20, 16), gold, x.len(0.8), x.len(1));
                s.rect(x.r(42, 72, 20, 2), gold);
                return;
            }
            // Opening: the left page turns down until the book lies open on both pages.
            const double half = 42, left = half * t;
            // `left` is how far the left page has come down, out of 42. On frame 3, at 0.5, it is
            // 21, so the page covers 29 to 50 and the cover reaches 2 further on either side. The
            // spine stays at 50 throughout, and only the left half grows.
            s.shadow(x.r(50 - left - 2, 10, left + half + 4, 80));
            draw::litRight(s.round(x.r(50 - left - 2, 9, left + half + 4, 82), x.len(1.5), cover), 0.2);
            s.rect(x.r(50 - left, 11, left, 78), draw::darker(p.paper, 0.05));
            s.rect(x.r(50, 11, half, 78), p.paper);
            s.noOutline();
            for (int k = 0; k < 8; ++k) {  // lines of print on the pages
                double y = 20 + k * 8.5;
                // The print on the left page is 32 wide, its full length, so it is drawn only when
                // the page is fully down. On frame 2 the page is 10.5 wide, and the lines would
                // stick out over the desk. The exact test holds on the last frame, where `open` is
                // 4 divided by 4.
                if (t == 1) s.rect(x.r(50 - half + 5, y, half - 10, 1.2), draw::darker(p.paper, 0.22));
                s.rect(x.r(55, y, half - 10, 1.2), draw::darker(p.paper, 0.22));
            }
            s.outline();
            s.line({x.at(50, 11), x.at(50, 89)}, draw::darker(p.paper, 0.4), x.len(0.5));
        });
        // The book leaves two finds on its last frame, at 35% and 65% of the width, one on either
        // page. Their names differ so that one can be taken while the other stays.
        lying(b, pictures::paper1, "paper1", kClipW * 0.35, kClipH / 2, 120);
        lying(b, pictures::paper2, "paper2", kClipW * 0.65, kClipH / 2, 120);
        c.id["book"] = b.id();
    }
    {  // The gate of the study: papered, burnt with acid, lit through its fuse, it opens on the yard.
        auto g = mb.clip("e15/gate1", 10);
        // Four stages fall on frames 1, 4, 7 and 10. The fuse below is tied to at[3], which is
        // frame 7, and the way on to at[4], which is frame 10.
        auto at = staged(g, 4);
        drawnOpening(g, "e15/gate1", [](Sketch& s, const Box& b, const Palette& p, double t) {
            // Steps here are one ninth. The paper shows from frame 3 (0.22) to 9, the acid's mark
            // from frame 6 (0.56) to 9, and the door stands open on frame 10 alone. So stage 2 on
            // frame 4 rests papered and stage 3 on frame 7 rests burnt, with the fuse to light.
            draw::door(s, Box{b.r(30, 2, 40, 96)}, p, t > 0.95);
            if (t > 0.2 && t < 0.95) s.rect(b.r(35, 30, 30, 30), p.paper);
            if (t > 0.45 && t < 0.95) s.circle(b.at(50, 45), b.len(8), 0x6fbf4a);
        });
        g.place(draw::spotClip(mb, "e15/fuse", 80, 80, pal, [](Sketch& s, const Box& b, const Palette&) {
             s.circle(b.at(50, 50), b.len(40), 0x5a4a3a);
         }))
            .at(kClipW * 0.72, kClipH * 0.5)
            .onFrame(at[3])
            .name("f1");
        // The button bears the name of the view it leads to and lies over the doorway: 229 to 509
        // across, where the door is drawn from 222 to 518. It is placed on the last stage only, so
        // there is nothing to press before the gate is open.
        g.place(draw::spotClip(mb, "", 280, 480, pal)).at(kClipW * 0.31, 15).onFrame(at[4]).name("main2").button();
        c.id["gate1"] = g.id();
    }
}

// ---- the yard ------------------------------------------------------------------------------------

void yardClips(MovieBuilder& mb, Clips& c) {
    // The maze below measures from the inner corner of its slot and not from the corner of the
    // plate, and the bucket measures from a point inside the pail. The places that show these two
    // clips allow for that.
    const Palette& pal = palette();
    {  // The drag maze: a slot in a steel plate, four walls across it, four marks along it.
        auto m = mb.clip("e15/puzz3", 3);
        // Three stages without animations between them: the empty socket, the maze in play, and
        // the finds. Every part of the maze is placed on frame 2 alone, so walls, marks, goal and
        // knob come and go together.
        m.label(1, "s1").label(2, "s2").label(3, "s3").stop(1).stop(2).stop(3);
        kit().prop(m, "e15/mazeplate", {-20, -40, 760, 240}, [](Sketch& s, const Box& b, const Palette& p) {
            s.round(b.r(0, 0, 100, 100), b.len(6), draw::lighter(p.metal, 0.3));
        });
        kit().prop(m, "e15/mazeempty", {200, 20, 300, 80}, [](Sketch& s, const Box& b, const Palette&) {
            s.circle(b.at(50, 50), b.len(40), 0x2a2a2a);
        }, 1, 1);
        // The outside of the slot: one shape around the slot's hole.
        m.place(draw::propShape(mb, "e15/mazebase", 760, 240, pal, [](Sketch& s, const Box& b, const Palette& p) {
             std::uint32_t steel = draw::darker(p.metal, 0.35);
             // The four strips leave a hole from (20, 40) to (740, 160) in the drawing. As the
             // shape is placed at (-20, -40), the hole runs from (0, 0) to (720, 120) in the clip.
             // These are the coordinates in which the walls, marks, goal and knob are given.
             double k = b.area.width / 760;
             s.rect({b.area.x, b.area.y, 760 * k, 40 * k}, steel);
             s.rect({b.area.x, b.area.y + 160 * k, 760 * k, 80 * k}, steel);
             s.rect({b.area.x, b.area.y, 20 * k, 240 * k}, steel);
             s.rect({b.area.x + 740 * k, b.area.y, 20 * k, 240 * k}, steel);
         }))
            .at(-20, -40)
            .onFrame(2)
            .name("base");
        // The walls, two levels down, each level with its own shift.
        auto walls = mb.clip("e15/mazewalls", 1);
        // Centres of the walls along the slot. The loop takes one entry for each of kWalls, so
        // that count may not exceed the four numbers here. The same holds for kCheckpoints and the
        // marks' two tables.
        const double wx[] = {150, 300, 450, 600};
        for (int k = 0; k < kWalls; ++k) {
            // Walls hang from the top and rise from the bottom by turns. A wall is 70 high in a
            // slot of 120: the top ones cover 0 to 70 and the bottom ones 50 to 120, so each
            // leaves a gap of 50 on the opposite side.
            bool top = k % 2 == 0;
            walls.place(draw::propShape(mb, "e15/mazewall", 20, 70, pal, [](Sketch& s, const Box& b, const Palette& p) {
                     s.rect(b.r(0, 0, 100, 100), draw::darker(p.metal, 0.55));
                 }))
                .at(wx[k] - 10 - 3, (top ? 0.0 : 50.0) - 2)
                .name("h" + std::to_string(k + 1));
        }
        auto hit1 = mb.clip("e15/mazehit1", 1);
        // The shifts of the three levels cancel out: across, -3 - 8 + 11 is 0, and down, -2 - 5 +
        // 7 is 0. The first wall thus lands exactly at 140 to 160, centred on 150. Code that tests
        // the knob against a wall must add up the positions of all the parents, since the wall's
        // own numbers are off by the shift.
        hit1.place(walls.id()).at(-8, -5).name("hit2");
        m.place(hit1.id()).at(11, 7).onFrame(2).name("hit1");
        // The marks to sweep and the goal.
        const double nx[] = {150, 300, 450, 600}, ny[] = {100, 20, 100, 20};  // in the gaps the walls leave
        // A mark is 24 wide and placed by its corner, so 12 is taken off to centre it. The first
        // one at (150, 100) lies in the gap under the first top wall, the second at (300, 20) in
        // the gap above the first bottom wall; passing all of them leads the knob through the slot
        // in a zigzag.
        for (int k = 0; k < kCheckpoints; ++k)
            m.place(draw::propShape(mb, "e15/mazemark", 24, 24, pal, [](Sketch& s, const Box& b, const Palette& p) {
                 s.circle(b.at(50, 50), b.len(50), p.accent);
             }))
                .at(nx[k] - 12, ny[k] - 12)
                .onFrame(2)
                .name("n" + std::to_string(k + 1));
        m.place(draw::propShape(mb, "e15/mazegoal", 40, 80, pal, [](Sketch& s, const Box& b, const Palette&) {
             s.round(b.r(0, 0, 100, 100), b.len(20), 0x3fa34d);
         }))
            .at(670, 20)
            .onFrame(2)
            .name("b2");
        // The knob last, so nothing covers it: a disc on its origin.
        auto knob = mb.clip("e15/knob", 1);
        // The disc is set back by half its 32 pixels, so the clip's own position is the middle of
        // the knob. That position can be compared directly with the slot's coordinates.
        knob.place(draw::propShape(mb, "e15/knobdisc", 32, 32, pal, [](Sketch& s, const Box& b, const Palette&) {
                 s.circle(b.at(50, 50), b.len(50), 0xc9503c);
             }))
            .at(-16, -16);
        m.place(knob.id()).at(kKnobHomeX, kKnobHomeY).onFrame(2).name("b1");
        // Frame 3 has lost the maze and shows the two finds in the middle of the slot's height, 60
        // of 120. The diamond is called "ball1"; the other diamonds of the level carry the names
        // "ball2" to "ball6".
        lying(m, pictures::gun, "gun", 250, 60, 100);
        lying(m, pictures::diamond12, "ball1", 450, 60, 80);
        c.id["puzz3"] = m.id();
    }
    {  // The guard: the stick, then the gun he sees, send him to the gate.
        auto man = mb.clip("e15/man1", 7);
        auto at = staged(man, 2);
        // staged() has set "s1" on 1, "p1" on 2 and "s2" on 4. The rest is added by hand: "p2" on
        // 5 leads to a final stage on 7 labelled "s4". There is no "s3" in this clip, so a jump to
        // a stage by counting up would miss the last one.
        man.label(5, "p2").label(7, "s4").stop(7);
        (void)at;
        drawnOpening(man, "e15/guard", [](Sketch& s, const Box& b, const Palette&, double t) {
            // The figure walks from 20% to 70% of the width over the seven frames: it stands at
            // 45% on stage 2 and at 70% on the last. The stick is drawn when t passes 0.4, which
            // is first the case on frame 4, so he holds it from stage 2 on.
            double x = 20 + 50 * t;
            s.circle(b.at(x + 10, 20), b.len(10), 0xe0b890);
            draw::litRight(s.round(b.r(x, 30, 20, 50), b.len(4), 0x3d6fb9));
            if (t > 0.4) s.line({b.at(x + 20, 45), b.at(x + 32, 30)}, 0x8a5a2c, b.len(2));
        });
        c.id["man1"] = man.id();
        auto gate = played(mb, "e15/gate2");
        drawnOpening(gate, "e15/gate2", [](Sketch& s, const Box& b, const Palette& p, double t) {
            draw::door(s, Box{b.r(30, 2, 40, 96)}, p, t > 0.95);
        });
        // The way on to the control room exists on the last frame only, so the yard can't be left
        // through a shut gate. The gate has no view of its own: its room copy is the one that is
        // placed, and it holds this button.
        gate.place(draw::spotClip(mb, "", 280, 480, pal)).at(kClipW * 0.31, 15).onFrame(kPlayFrames).name("main3").button();
        c.id["gate2"] = gate.id();
    }
    {  // The bucket the stick stands in.
        auto b = mb.clip("e15/bucket", 1);
        // The pail is drawn around the clip's origin, from 90 left to 90 right, so the places that
        // show the bucket give its middle and not its corner. The stick is placed after the pail
        // and lies over it.
        kit().prop(b, "e15/bucketpail", {-90, -40, 180, 160}, [](Sketch& s, const Box& x, const Palette& p) {
            draw::litRight(s.polygon(x.pts({{5, 10}, {95, 10}, {80, 100}, {20, 100}}), draw::darker(p.metal, 0.2)), 0.22);
        });
        b.place(kit().thing(mb, pictures::stick, 160)).at(0, -60).name("stick");
        c.id["bucket"] = b.id();
    }
}

// ---- the control room ------------------------------------------------------------------------------

std::string screenBack(MovieBuilder& mb, const std::string& key, bool on) {
    // The key stands for the finished picture, and `on` is not part of it. A key must therefore go
    // with one value of `on`; the callers use "e15/screenoff" for the dark screen and other keys
    // for the lit one.
    return draw::propShape(mb, key, kClipW, kClipH, palette(), [on](Sketch& s, const Box& b, const Palette& p) {
        draw::screen(s, Box{b.r(2, 2, 96, 96)}, p, on);
    });
}

// Builds the clips of the control room and stores them in c. Most of them follow one pattern: what
// the player works with is placed on an early frame, and from the next frame on a fixed drawing of
// the solved state takes its place, so nothing can be pressed while a drawer opens.
void controlClips(MovieBuilder& mb, Clips& c) {
    const Palette& pal = palette();
    {  // The man by the far door: struck by the gun, he falls clear of the way on.
        auto man = played(mb, "e15/man2");
        drawnOpening(man, "e15/man2", [](Sketch& s, const Box& b, const Palette& p, double t) {
            draw::door(s, Box{b.r(55, 4, 35, 92)}, p, t > 0.95);
            // The lean runs from 0 to 60. The head sinks from 20% to 80% of the height and slides
            // from 30% to 18% across; the body starts lower and gets shorter, from 50 to 20, so it
            // ends as a heap on the floor to the left of the door.
            double lean = 60 * t;
            s.circle(b.at(30 - lean * 0.2, 20 + lean), b.len(9), 0xe0b890);
            draw::litRight(s.round(b.r(20 - lean * 0.2, 30 + lean * 0.8, 20, 50 - lean * 0.5), b.len(4), 0x5a5a5a));
        });
        // The button covers 414 to 654 across, over the door that is drawn from 407 to 666. In the
        // room, the spot that leads to this close-up is kept clear of this part.
        man.place(draw::spotClip(mb, "", 240, 460, pal)).at(kClipW * 0.56, 30).onFrame(kPlayFrames).name("main4").button();
        c.id["man2"] = man.id();
    }
    {  // The computer: the disc goes in.
        auto cpu = mb.clip("e15/cpu", 4);
        cpu.stop(1).stop(4);
        drawnOpening(cpu, "e15/cpu", [](Sketch& s, const Box& b, const Palette& p, double t) {
            draw::litRight(s.round(b.r(20, 20, 60, 70), b.len(4), draw::darker(p.metal, 0.2)));
            s.rect(b.r(30, 40, 40, 4), 0x2a2a2a);
            // The disc enters from above: it is absent on frame 1, at about 29% on frame 2, 35% on
            // frame 3 and 42% on frame 4, where it meets the slot drawn at 40 to 44. The lamp
            // turns green on that last frame.
            if (t > 0) s.circle(b.at(50, 42 - 20 * (1 - t)), b.len(10), 0xc0c6cc);
            s.circle(b.at(70, 80), b.len(3), t > 0.9 ? 0x3fa34d : 0xb8463c);
        });
        c.id["cpu"] = cpu.id();
    }
    {  // The monitor of seven stages and two codes.
        auto mon = mb.clip("e15/monitor1", 11);
        // The frame of each stage, with slot 0 as padding so that s[k] is stage k. Two passages
        // need room: "p1" runs from 3 to stage 3 on 5, and "p3" from 9 to stage 7 on 11. The other
        // stages follow each other directly, so leaving one of them means a jump or a step of a
        // single frame.
        const int s[] = {0, 1, 2, 5, 6, 7, 8, 11};
        for (int k = 1; k <= 7; ++k) mon.label(s[k], "s" + std::to_string(k)).stop(s[k]);
        mon.label(3, "p1").label(9, "p3");
        for (int f = 1; f <= 11; ++f) mon.place(screenBack(mb, f == 11 ? "e15/screenon" : "e15/screen", true)).onFrame(f);
        auto btn = [&](const std::string& name, const std::string& text, int frame) {
            mon.place(draw::wordButtonClip(mb, text, 260, 70, pal)).at(kClipW / 2 - 130, kClipH / 2 - 35).onFrame(frame).name(name);
            if (name != "b1") mon.place(draw::wordButtonClip(mb, text, 260, 70, pal)).at(kClipW / 2 - 130, kClipH / 2 - 35).onFrame(0);
        };
        (void)btn;
        // Four stages show a single word button each, on frames 1, 5, 6 and 7, all at the same
        // place in the middle of the screen. They have different names and never share a frame, so
        // a press on that place means what the current stage says.
        mon.place(draw::wordButtonClip(mb, "Power", 260, 70, pal)).at(kClipW / 2 - 130, kClipH / 2 - 35).onFrame(s[1]).name("b1");
        mon.place(draw::wordButtonClip(mb, "Read disc", 260, 70, pal)).at(kClipW / 2 - 130, kClipH / 2 - 35).onFrame(s[3]).name("sbtn");
        mon.place(draw::wordButtonClip(mb, "Open cells", 260, 70, pal)).at(kClipW / 2 - 130, kClipH / 2 - 35).onFrame(s[4]).name("jacobtn");
        mon.place(draw::wordButtonClip(mb, "Unlock", 260, 70, pal)).at(kClipW / 2 - 130, kClipH / 2 - 35).onFrame(s[5]).name("ccbtn");
        // Each code lock's band in the colour of its password paper, with its name.
        for (auto [frame, words, tone] : {std::tuple{s[2], "First lock", passwordTone(pictures::password1)},
                                          std::tuple{s[6], "Second lock", passwordTone(pictures::password2)}}) {
            // The frame number is made part of the key, since the two bands differ in colour and
            // must not be taken for one picture. The tone is captured by value, as the loop
            // variable is gone after its turn.
            kit().prop(mon, "e15/lockband" + std::to_string(frame), {90, 70, 560, 200},
                       [tone](Sketch& k, const Box& b, const Palette&) {
                           k.round(b.r(0, 0, 100, 100), b.len(6), tone);
                       }, frame, frame);
            kit().words(mon, words, {120, 84, 500, 44}, draw::type::heading, frame, frame);
        }
        std::string dial = dialSymbol(mb);
        // Both rows lie at the same place, one on stage 2 and one on stage 6. The prefixes "n" and
        // "m" keep their dials apart by name, as "okbtn" and "ok1btn" do for the buttons below, so
        // the two codes can be read and checked separately.
        dialRow(mon, dial, "n", 7, 110, 180, 76, s[2]);
        dialRow(mon, dial, "m", 7, 110, 180, 76, s[6]);
        mon.place(draw::wordButtonClip(mb, "OK", 160, 64, pal)).at(kClipW / 2 - 80, 330).onFrame(s[2]).name("okbtn");
        mon.place(draw::wordButtonClip(mb, "OK", 160, 64, pal)).at(kClipW / 2 - 80, 330).onFrame(s[6]).name("ok1btn");
        kit().prop(mon, "e15/cellsopen", {kClipW / 2 - 60, kClipH / 2 - 60, 120, 120}, [](Sketch& k, const Box& b, const Palette&) {
            k.circle(b.at(50, 50), b.len(45), 0x3fa34d);
        }, s[7], s[7]);
        c.id["monitor1"] = mon.id();
    }
    {  // The second monitor: switched on, it shows the long code.
        auto mon = mb.clip("e15/monitor3", 5);
        // The screen rests dark on 1 and lit on 5. Frame 4 has the label "s2" but no stop, so an
        // entry at "s2" shows the code at once and runs on one frame to come to rest.
        mon.label(2, "p1").label(4, "s2").stop(1).stop(5);
        for (int f = 1; f <= 5; ++f) mon.place(screenBack(mb, f == 1 ? "e15/screenoff" : "e15/screen", f > 1)).onFrame(f);
        const auto& code = kLocks[1].answer;
        // The code is cut after twelve digits, which matches the two rows of twelve dials on the
        // lock it opens. The answer must have at least twelve digits, or the iterators would run
        // past its end.
        std::vector<int> first(code.begin(), code.begin() + 12), second(code.begin() + 12, code.end());
        // The digits glow pale on the lit screen, under the name of the lock they open.
        mon.place(draw::text(mb, "The long lock:", 620, 50, {draw::type::heading, 0xeaf6ff, true})).at(60, 100).span(4, 5);
        // The text is placed on frames 4 and 5, after the screen has lit up, and is made from the
        // same table as the lock's answer. A new code in kLocks[1] changes the clue with it.
        for (auto [row, y] : {std::pair{&first, 170.0}, std::pair{&second, 270.0}})
            mon.place(draw::text(mb, codeText(*row), 620, 60, {draw::type::title, 0xeaf6ff, true})).at(60, y).span(4, 5);
        c.id["monitor3"] = mon.id();
    }
    {  // The four-dial lock of the disc.
        auto lock = played(mb, "e15/npuzz");
        lock.label(2, "p1");
        drawnOpening(lock, "e15/npuzz", [](Sketch& s, const Box& b, const Palette& p, double t) {
            // The safe's door is drawn shut until the last frame, the one on which lying() puts
            // the disc. The disc is centred across, 80 below the clip's middle, which is inside
            // the safe's box of 30% to 98% of the height.
            draw::safe(s, Box{b.r(20, 30, 60, 68)}, p, t > 0.95);
        });
        dialRow(lock, dialSymbol(mb), "n", 4, 220, 40, 80);
        lying(lock, pictures::cd, "cd", kClipW / 2, kClipH / 2 + 80);
        c.id["npuzz"] = lock.id();
    }
    {  // The 24-dial lock: two rows of twelve.
        auto lock = played(mb, "e15/fpuzz");
        lock.label(2, "p1");
        drawnOpening(lock, "e15/fpuzz", [](Sketch& s, const Box& b, const Palette& p, double t) {
            draw::drawers(s, Box{b.r(15, 40, 70, 58)}, p, 1, t > 0.95);
        });
        std::string dial = dialSymbol(mb, 46, 60);
        for (int k = 1; k <= 24; ++k) {
            // f1 to f12 fill the upper row and f13 to f24 the lower, so f13 stands at (30, 94).
            // The last dial of a row begins at 30 + 11 * 58 = 668 and ends at 714, inside the 740
            // of the clip. This is why the lock uses the narrower dial of 46.
            int row = (k - 1) / 12, col = (k - 1) % 12;
            lock.place(dial).at(30 + col * 58.0, 20 + row * 74.0).onFrame(1).name("f" + std::to_string(k)).button();
        }
        // This lock yields two finds, a password and a diamond, under two names. Both lie over the
        // open drawers and can be taken in either order.
        lying(lock, pictures::password1, "password1", kClipW * 0.35, kClipH * 0.7);
        lying(lock, pictures::diamond19, "ball2", kClipW * 0.65, kClipH * 0.7, 90);
        c.id["fpuzz"] = lock.id();
    }
    {  // The sequence panel: ten lamps.
        auto panel = played(mb, "e15/cpuzz");
        drawnOpening(panel, "e15/cpuzz", [](Sketch& s, const Box& b, const Palette& p, double t) {
            draw::litDown(s.round(b.r(5, 5, 90, 60), b.len(4), draw::darker(p.metal, 0.25)), 0.15);
            if (t > 0) s.rect(b.r(30, 70, 40, 25 * t), draw::darker(p.wood, 0.4));
        });
        for (int k = 1; k <= kSequenceButtons; ++k) {
            // A lamp has its own symbol because its pips are part of the drawing. The pips go in
            // rows of five: lamp 7 has five at 38% of the height and two at 62%. Frame 1 is the
            // dark lamp and frame 2 the lit one.
            std::string id = twoFrames(mb, "e15/lamp" + std::to_string(k), 100, 100,
                                       [k](Sketch& s, const Box& b, const Palette& p, bool lit) {
                                           s.circle(b.at(50, 50), b.len(46), lit ? 0xf2c230 : draw::darker(p.metal, 0.5));
                                           // k pips tell the lamp's number
                                           for (int d = 0; d < k; ++d)
                                               s.circle(b.at(20 + (d % 5) * 15, 38 + (d / 5) * 24), b.len(5), p.ink);
                                       });
            // Lamps stand five to a row, so c7 is in row 1, column 1 at (210, 180). The solved
            // picture below uses the same step of 110 by 120 and must be changed along with this
            // one.
            int row = (k - 1) / 5, col = (k - 1) % 5;
            panel.place(id).at(100 + col * 110.0, 60 + row * 120.0).onFrame(1).name("c" + std::to_string(k));
        }
        // Solved, the ten lamps stay lit while the drawer under them opens.
        kit().prop(panel, "e15/cpuzzlit", {100, 60, 540, 220}, [](Sketch& s, const Box& b, const Palette& p) {
            for (int k = 1; k <= kSequenceButtons; ++k) {
                int row = (k - 1) / 5, col = (k - 1) % 5;
                // The picture's corner is the corner of the first lamp, so adding 50 gives a
                // lamp's centre. The radius of 46 and the pips at -30 and -12 are the lamp's own
                // 46%, 20% and 38% of 100 pixels, the last two counted from the centre. The lamps
                // thus stay put when the live ones leave after frame 1.
                rt::Point c{b.area.x + col * 110.0 + 50, b.area.y + row * 120.0 + 50};
                s.circle(c, 46, 0xf2c230);
                for (int d = 0; d < k; ++d)
                    s.circle({c.x - 30 + (d % 5) * 15, c.y - 12 + (d / 5) * 24}, 5, p.ink);
            }
        }, 2, panel.frames());
        lying(panel, pictures::cluepaper1, "cluepaper1", kClipW / 2, kClipH - 90);
        c.id["cpuzz"] = panel.id();
    }
    {  // The slide: a centre, a ring of eight, four outer cells; two kinds of piece.
        auto panel = mb.clip("e15/mov_mc", 2);
        // Frame 1 is the board in play and frame 2, "end", the solved one. There is no animation,
        // so the finds appear at once with the jump to it.
        panel.stop(1).stop(2).label(2, "end");
        // The board: a wooden tray, the ring's groove round the centre and the four outer
        // pockets' grooves, on both frames (solved, its pieces stand still in the goal).
        kit().prop(panel, "e15/slideplate", {0, 0, kClipW, kClipH}, [](Sketch& s, const Box& b, const Palette& p) {
            s.shadow(b.r(2, 2, 96, 96));
            s.round(b.r(2, 2, 96, 96), b.len(4), draw::lighter(p.wood, 0.12));
            s.noOutline();
            s.round(b.r(4, 4, 92, 10), b.len(3), draw::lighter(p.wood, 0.25), 0.5);
            s.outline();
            // The grooves must lie under the pieces, so this centre and the radii of 110 and 192
            // repeat what placeOf() works out below for the board: the centre (250, 260), a ring
            // of 110 and outer cells at 1.75 * 110, about 192.
            const double cx = 250, cy = 260;
            auto at = [&](double x, double y) { return rt::Point{b.area.x + x * b.area.width / kClipW, b.area.y + y * b.area.height / kClipH}; };
            std::vector<rt::Point> ring;
            // 33 points at steps of 11.25 degrees: the last one falls on the first again, which
            // closes the circle.
            for (int k = 0; k <= 32; ++k) {
                double a = k * 3.14159265 / 16;
                ring.push_back(at(cx + 110 * std::cos(a), cy + 110 * std::sin(a)));
            }
            s.line(ring, draw::darker(p.wood, 0.45), b.len(9));
            for (int k = 0; k < 4; ++k) {
                // The half step turns each groove to the middle between two ring cells. For k = 0
                // this is 22.5 - 112.5 = -90 degrees, straight up as y grows downwards; the next
                // three point right, down and left.
                double a = (2 * k + 0.5) * 3.14159265 / 4 - 3.14159265 * 5 / 8;
                s.line({at(cx + 110 * std::cos(a), cy + 110 * std::sin(a)), at(cx + 192 * std::cos(a), cy + 192 * std::sin(a))},
                       draw::darker(p.wood, 0.45), b.len(9));
            }
            // The goal's card, pinned to the board's corner.
            s.round(b.r(66, 5, 31, 73), b.len(2), p.paper);
            s.circle(b.at(81.5, 8), b.len(1.2), p.accent);
        });
        std::string cell = twoFrames(mb, "e15/slidecell", 64, 64, [](Sketch&, const Box&, const Palette&, bool) {}, 3);
        (void)cell;
        // The frame of a piece says what lies in its cell: 1 is an empty place, 2 the blue disc
        // and 3 the red triangle. kSlideGoal uses the same numbers, so a cell's frame can be
        // compared with the goal's entry directly.
        auto piece = mb.clip("e15/slidepiece", 3);
        piece.stopOnEveryFrame();
        for (int f = 1; f <= 3; ++f)
            piece.place(draw::propShape(mb, "e15/slideface" + std::to_string(f), 64, 64, palette(),
                                        [f](Sketch& s, const Box& b, const Palette& p) {
                                            s.circle(b.at(50, 50), b.len(48), draw::darker(p.paper, 0.15));
                                            if (f == 2) s.circle(b.at(50, 50), b.len(36), 0x3d6fb9);
                                            if (f == 3) s.polygon(b.pts({{50, 12}, {88, 84}, {12, 84}}), 0xc9503c);
                                        }))
                .onFrame(f);
        // Turns a cell number into a point. Cell 5 is the centre, 6 to 13 run clockwise round the
        // ring from -112.5 degrees at steps of 45, and 1 to 4 are the outer cells. Cell 1 lies at
        // -90 degrees, halfway between ring cells 6 and 7 at -112.5 and -67.5. The board, the
        // goal's card and the solved board all use it, so a cell keeps its place in all three.
        auto placeOf = [](int k, double cx, double cy, double r) -> rt::Point {
            if (k == 5) return {cx, cy};
            if (k >= 6) {
                double a = (k - 6) * 3.14159265 / 4 - 3.14159265 * 5 / 8;
                return {cx + r * std::cos(a), cy + r * std::sin(a)};
            }
            // outer cell k sits beyond the ring cells it joins
            int ring = 6 + (k - 1) * 2;
            double a = (ring - 6 + 0.5) * 3.14159265 / 4 - 3.14159265 * 5 / 8;
            return {cx + 1.75 * r * std::cos(a), cy + 1.75 * r * std::sin(a)};
        };
        for (int k = 1; k <= kSlideCells; ++k) {
            // placeOf() gives the middle of a cell, and a piece is 64 wide with its origin at the
            // corner, so 32 is taken off. The goal's small pieces are 28 wide and take off 14 for
            // the same reason.
            rt::Point at = placeOf(k, 250, 260, 110);
            panel.place(piece.id()).at(at.x - 32, at.y - 32).onFrame(1).name("i" + std::to_string(k));
        }
        // The target, small, beside the board.
        kit().words(panel, "Make it so:", {500, 50, 210, 40}, draw::type::body);
        for (int k = 1; k <= kSlideCells; ++k) {
            rt::Point at = placeOf(k, 605, 260, 48);
            // The key carries the kind of piece and not the cell, so cells with the same kind use
            // one key with one drawing. The goal's ring is 48 wide around (605, 260) and its outer
            // cells reach 84, so the whole stays on the paper card, which runs from about 488 to
            // 718.
            panel.place(draw::propShape(mb, "e15/slidegoal" + std::to_string(kSlideGoal[std::size_t(k - 1)]), 28, 28, palette(),
                                        [f = kSlideGoal[std::size_t(k - 1)]](Sketch& s, const Box& b, const Palette& p) {
                                            s.circle(b.at(50, 50), b.len(48), draw::darker(p.paper, 0.15));
                                            if (f == 2) s.circle(b.at(50, 50), b.len(36), 0x3d6fb9);
                                            if (f == 3) s.polygon(b.pts({{50, 12}, {88, 84}, {12, 84}}), 0xc9503c);
                                        }))
                .at(at.x - 14, at.y - 14);
        }
        // Solved: the pieces stand in the goal on the board itself.
        for (int k = 1; k <= kSlideCells; ++k) {
            // Frame 2 draws the answer at the same 13 places as the live pieces, which exist on
            // frame 1 only. The board seems not to move when it is solved, and its pieces can no
            // longer be pushed.
            rt::Point at = placeOf(k, 250, 260, 110);
            panel.place(draw::propShape(mb, "e15/slidesolved" + std::to_string(kSlideGoal[std::size_t(k - 1)]), 64, 64, palette(),
                                        [f = kSlideGoal[std::size_t(k - 1)]](Sketch& s, const Box& b, const Palette& p) {
                                            s.circle(b.at(50, 50), b.len(48), draw::darker(p.paper, 0.15));
                                            if (f == 2) s.circle(b.at(50, 50), b.len(36), 0x3d6fb9);
                                            if (f == 3) s.polygon(b.pts({{50, 12}, {88, 84}, {12, 84}}), 0xc9503c);
                                        }))
                .at(at.x - 32, at.y - 32)
                .onFrame(2);
        }
        // What the solved board lets out of its drawer, below the goal's card.
        lying(panel, pictures::password2, "password2", kClipW * 0.74, kClipH * 0.9);
        lying(panel, pictures::diamond20, "ball3", kClipW * 0.9, kClipH * 0.9, 80);
        c.id["mov_mc"] = panel.id();
    }
    {  // The token maze: five nodes below, five above, four arrows; the star sets it going.
        auto panel = mb.clip("e15/starpuzz", 6);
        // It rests on 1 with the empty slot, on 2 with the maze, and on 6 when solved; frames 3 to
        // 5 open the drawer.
        panel.stop(1).stop(2).stop(6);
        drawnOpening(panel, "e15/starpanel", [](Sketch& s, const Box& b, const Palette& p, double t) {
            draw::litDown(s.round(b.r(2, 2, 96, 96), b.len(4), draw::darker(p.metal, 0.3)), 0.15);
            // Steps are one fifth, so the maze's frame 2 has 0.2 and frame 3 has 0.4. The
            // threshold of 0.3 lies between them: the drawer stays shut while the maze is in play
            // and starts with the first frame after it.
            if (t > 0.3) s.rect(b.r(80, 29, 16, 35 * t), draw::darker(p.wood, 0.4));  // beside the rows
        });
        kit().prop(panel, "e15/starslot", {kClipW / 2 - 60, kClipH / 2 - 60, 120, 120}, [](Sketch& s, const Box& b, const Palette&) {
            s.polygon(b.pts({{50, 0}, {62, 38}, {100, 38}, {69, 60}, {81, 100}, {50, 76}, {19, 100}, {31, 60}, {0, 38}, {38, 38}}), 0x2a2a2a);
        }, 1, 1);
        auto node = mb.clip("e15/starnode", 2);
        // The paper disc is placed without a frame and so lies under both states, while the token
        // is tied to frame 2. A node that holds the token shows frame 2 and the others frame 1.
        // The glow is a named part over them, so code can address it inside any node.
        node.stopOnEveryFrame();
        node.place(draw::propShape(mb, "e15/starnode0", 60, 60, pal, [](Sketch& s, const Box& b, const Palette& p) {
            s.circle(b.at(50, 50), b.len(46), p.paper);
        }));
        node.place(draw::propShape(mb, "e15/startoken", 60, 60, pal, [](Sketch& s, const Box& b, const Palette&) {
            s.circle(b.at(50, 50), b.len(32), 0xf2c230);
        })).onFrame(2);
        node.place(draw::propShape(mb, "e15/starglow", 60, 60, pal, [](Sketch& s, const Box& b, const Palette&) {
            s.frame(b.r(2, 2, 96, 96), 0x0000ff, b.len(8), b.len(50));
        })).name("glow");
        for (int k = 1; k <= kTokenNodes; ++k) {
            // The nodes run to the right below and back to the left above: n1 to n5 at x 100 to
            // 540 on y 300, then n6 at 540 and n10 at 100 on y 160. So n5 and n6 lie one above the
            // other, and the last node is straight above the first.
            double x = k <= 5 ? 100 + (k - 1) * 110.0 : 100 + (10 - k) * 110.0;
            double y = k <= 5 ? 300 : 160;
            panel.place(node.id()).at(x - 30, y - 30).onFrame(2).name("n" + std::to_string(k));
        }
        // Up, down, left, right: each key drawn as its arrow.
        const std::vector<std::pair<double, double>> arrowPoints[] = {
            {{50, 8}, {88, 56}, {64, 56}, {64, 92}, {36, 92}, {36, 56}, {12, 56}},
            {{50, 92}, {88, 44}, {64, 44}, {64, 8}, {36, 8}, {36, 44}, {12, 44}},
            {{8, 50}, {56, 12}, {56, 36}, {92, 36}, {92, 64}, {56, 64}, {56, 88}},
            {{92, 50}, {44, 12}, {44, 36}, {8, 36}, {8, 64}, {44, 64}, {44, 88}}};
        for (int k = 1; k <= 4; ++k) {
            // The key's number is part of its id because the four arrows differ. The points are
            // percentages of an inner box set into the pad, which keeps the arrow within the
            // button's face, and they are copied into the drawing.
            const auto& pts = arrowPoints[k - 1];
            std::string key = draw::spotClip(mb, "e15/tokenkey" + std::to_string(k), 90, 64, pal,
                                             [pts](Sketch& s, const Box& b, const Palette& p) {
                                                 draw::padButton(s, b, p);
                                                 Box in{b.r(28, 10, 44, 70)};
                                                 std::vector<rt::Point> at;
                                                 for (auto [u, v] : pts) at.push_back(in.at(u, v));
                                                 s.polygon(at, p.accent);
                                             });
            // Names "s1" to "s4" are the four keys, in the order up, down, left, right. This panel
            // has no stage labels, so they must not be mixed up with the "s" labels that staged
            // clips use on their frames.
            panel.place(key).at(65 + (k - 1) * 170.0, 420).onFrame(2).name("s" + std::to_string(k));
        }
        // Solved, the rows of nodes and the keys stay, the token at the last node, while a
        // drawer beside the rows opens.
        kit().prop(panel, "e15/starsolved", {0, 0, kClipW, kClipH}, [arrowPoints](Sketch& s, const Box& b, const Palette& p) {
            // The same two rows as in the live maze, with the radii in pixels: 28 for the node's
            // 46% of 60 and 19 for the token's 32%. The token is drawn at node 10, at (100, 160),
            // the place where a solved maze leaves it. The places here and above must change
            // together.
            for (int k = 1; k <= kTokenNodes; ++k) {
                double x = k <= 5 ? 100 + (k - 1) * 110.0 : 100 + (10 - k) * 110.0;
                double y = k <= 5 ? 300 : 160;
                rt::Point c{b.area.x + x, b.area.y + y};
                s.circle(c, 28, p.paper);
                if (k == kTokenNodes) s.circle(c, 19, 0xf2c230);
            }
            for (int k = 1; k <= 4; ++k) {
                // The pad is rebuilt at the live key's place and size, 90 by 64 from (65, 420),
                // with the same inner box for the arrow, so the picture covers exactly where the
                // key has been.
                Box key{{b.area.x + 65 + (k - 1) * 170.0, b.area.y + 420, 90, 64}};
                draw::padButton(s, key, p);
                Box in{key.r(28, 10, 44, 70)};
                std::vector<rt::Point> at;
                for (auto [u, v] : arrowPoints[k - 1]) at.push_back(in.at(u, v));
                s.polygon(at, p.accent);
            }
        }, 3, panel.frames());
        lying(panel, pictures::cluepaper3, "cluepaper3", kClipW * 0.88, kClipH * 0.46, 90);
        c.id["starpuzz"] = panel.id();
    }
    {  // The ball track: a band to follow, spikes along its edges, the goal at its end.
        // The track is in play on frame 1, and frames 2 to 4 are the solved view. There are no
        // labels, so the solved view is entered by its frame or by playing on.
        auto track = mb.clip("e15/puzz16", 4);
        track.stop(1).stop(4);
        kit().prop(track, "e15/trackplate", {0, 0, kClipW, kClipH}, [](Sketch& s, const Box& b, const Palette& p) {
            draw::litDown(s.round(b.r(2, 2, 96, 96), b.len(4), draw::lighter(p.wood, 0.2)), 0.15);
        });
        track.place(draw::propShape(mb, "e15/trackband", 600, 80, pal, [](Sketch& s, const Box& b, const Palette& p) {
                 s.round(b.r(0, 0, 100, 100), b.len(30), draw::darker(p.metal, 0.1));
             }))
            .at(70, 220)
            .onFrame(1)
            .name("base1");
        // All the spikes are one clip, so the ball can be tested against them as a single shape.
        // The clip is placed at the track's origin, which makes its inner coordinates those of the
        // track.
        auto spikes = mb.clip("e15/trackspikes", 1);
        for (int k = 0; k < 5; ++k) {
            // Spikes stand at 150, 250 and so on up to 550, by turns on the upper and the lower
            // edge. The upper tips reach down to 235 and the lower ones up to 285, which leaves a
            // channel of 50 for a ball of 30 that starts in its middle, at y 260.
            double x = 150 + k * 100.0;
            bool top = k % 2 == 0;
            spikes.place(draw::propShape(mb, top ? "e15/spikeup" : "e15/spikedown", 40, 30, pal,
                                         [top](Sketch& s, const Box& b, const Palette&) {
                                             if (top)
                                                 s.polygon(b.pts({{0, 0}, {100, 0}, {50, 100}}), 0xb8463c);
                                             else
                                                 s.polygon(b.pts({{0, 100}, {100, 100}, {50, 0}}), 0xb8463c);
                                         }))
                .at(x - 20, top ? 205.0 : 285.0);
        }
        // The spikes go by "base" and the band by "base1". One is to be kept clear of and the
        // other to be stayed on, so swapping the two names would turn the track's rule round.
        track.place(spikes.id()).onFrame(1).name("base");
        track.place(draw::propShape(mb, "e15/trackgoal", 40, 60, pal, [](Sketch& s, const Box& b, const Palette&) {
                 s.round(b.r(0, 0, 100, 100), b.len(20), 0x3fa34d);
             }))
            .at(620, 230)
            .onFrame(1)
            .name("b_hit");
        track.place(draw::propShape(mb, "e15/trackdone", 60, 60, pal, [](Sketch& s, const Box& b, const Palette&) {
                 s.circle(b.at(50, 50), b.len(46), 0xf2c230);
             }))
            .at(610, 130)
            .onFrame(1)
            .name("oo");
        // The disc is set back by half its 30 pixels, so the position of the ball clip is the
        // ball's centre, as with the knob of the maze.
        auto ball = mb.clip("e15/trackball", 1);
        ball.place(draw::propShape(mb, "e15/trackballdisc", 30, 30, pal, [](Sketch& s, const Box& b, const Palette&) {
                s.circle(b.at(50, 50), b.len(50), 0x3d6fb9);
            }))
            .at(-15, -15);
        track.place(ball.id()).at(110, 260).onFrame(1).name("ball");
        // Past the goal the track stays, the ball at its end, and a drawer opens under it.
        kit().prop(track, "e15/trackdoneview", {0, 0, kClipW, kClipH}, [](Sketch& s, const Box& b, const Palette& p) {
            // The solved view draws the track again in the clip's own pixels, since its live parts
            // are on frame 1 only. The corner of 24 is 30% of the band's height of 80, and the
            // spikes repeat the tips at 235 and 285. The ball is drawn at (640, 260), the middle
            // of the goal.
            auto at = [&b](double x, double y, double w, double h) { return rt::Rect{b.area.x + x, b.area.y + y, w, h}; };
            s.round(at(70, 220, 600, 80), 24, draw::darker(p.metal, 0.1));
            for (int k = 0; k < 5; ++k) {
                double x = b.area.x + 150 + k * 100.0;
                if (k % 2 == 0)
                    s.polygon({{x - 20, b.area.y + 205}, {x + 20, b.area.y + 205}, {x, b.area.y + 235}}, 0xb8463c);
                else
                    s.polygon({{x - 20, b.area.y + 315}, {x + 20, b.area.y + 315}, {x, b.area.y + 285}}, 0xb8463c);
            }
            s.round(at(620, 230, 40, 60), 8, 0x3fa34d);
            s.circle({b.area.x + 640, b.area.y + 260}, 15, 0x3d6fb9);
            // The drawer covers 270 to 470 by 340 to 480, so its middle is (370, 410). That is the
            // point where the paper is laid below; move the two together.
            s.rect(at(270, 340, 200, 140), draw::darker(p.wood, 0.4));
        }, 2, track.frames());
        lying(track, pictures::cluepaper2, "cluepaper2", kClipW / 2, 410);
        c.id["puzz16"] = track.id();
    }
}

// ---- the vault and the exit hall -------------------------------------------------------------------

void vaultClips(MovieBuilder& mb, Clips& c) {
    // The clips of the vault and the exit hall are built here, as is the promo. All have to be
    // stored before buildEscape15Movie() places the promo and furnishes the views.
    const Palette& pal = palette();
    {  // The socket board, then its six dials.
        auto board = mb.clip("e15/rpuzz", 5);
        // Frame 1 shows the sockets, frame 2 the dials, and "p1" on 3 opens the chest up to "s3"
        // on 5. Sockets and dials are each placed on one frame, so the second step can't be tried
        // before the first is done.
        board.label(1, "s1").label(2, "s2").label(3, "p1").label(5, "s3").stop(1).stop(2).stop(5);
        drawnOpening(board, "e15/rpuzz", [](Sketch& s, const Box& b, const Palette& p, double t) {
            draw::chest(s, Box{b.r(15, 45, 70, 52)}, p, t > 0.95, 0x5a5a8a);
        });
        auto socket = mb.clip("e15/socket", 4);
        socket.stop(1).stop(4);
        for (int f = 1; f <= 4; ++f)
            socket.place(draw::propShape(mb, "e15/socketface" + std::to_string(f), 80, 80, pal, [f](Sketch& s, const Box& b, const Palette& p) {
                draw::socket(s, b, p, 0);
                // An empty socket on frame 1; from frame 2 a gem grows in it, with a radius of
                // 26%, then 34%, then 42% on frame 4, where it stops.
                if (f > 1) s.circle(b.at(50, 50), b.len(10 + 8 * f), 0x8fd3f0);
            })).onFrame(f);
        // Six copies of one symbol, b1 to b6, each with its own playhead, so they can be filled
        // one by one and in any order. The last one starts at 595 and ends at 675.
        for (int k = 1; k <= 6; ++k) board.place(socket.id()).at(70 + (k - 1) * 105.0, 60).onFrame(1).name("b" + std::to_string(k));
        dialRow(board, dialSymbol(mb), "i", 6, 150, 40, 76, 2);
        // The code stands in view as soon as the dials do, on frame 2, and is read from the same
        // entry of kLocks that holds the answer.
        kit().words(board, "Code: " + codeText(kLocks[2].answer), {150, 140, 440, 50}, draw::type::body, 2, 2);
        lying(board, pictures::elgun, "elgun", kClipW / 2, kClipH / 2 + 40);
        c.id["rpuzz"] = board.id();
    }
    {  // The warden: struck, he drops the key.
        auto man = played(mb, "e15/man3");
        drawnOpening(man, "e15/man3", [](Sketch& s, const Box& b, const Palette&, double t) {
            // The fall follows the same numbers as that of the man in the control room: the head
            // drops from 20% to 80% and the body shrinks from 50 to 20. Here he falls on the spot,
            // and the key lies to his right.
            double lean = 60 * t;
            s.circle(b.at(50, 20 + lean), b.len(9), 0xe0b890);
            draw::litRight(s.round(b.r(40, 30 + lean * 0.8, 20, 50 - lean * 0.5), b.len(4), 0x8a3c2c));
        });
        lying(man, pictures::key1, "key1", kClipW * 0.75, kClipH * 0.8);
        c.id["man3"] = man.id();
    }
    {  // The cell gate: the key opens it once the cells are unlocked.
        auto gate = played(mb, "e15/gate3");
        drawnOpening(gate, "e15/gate3", [](Sketch& s, const Box& b, const Palette& p, double t) {
            draw::litRight(s.rect(b.r(25, 2, 50, 96), draw::darker(p.wall, 0.4)));
            // The upper end of the bars moves from 2% to 92% while the lower end stays at 98%, so
            // the bars sink into the floor and a short stub remains on the last frame.
            for (double x : {30.0, 40.0, 50.0, 60.0, 70.0}) s.line({b.at(x, 2 + 90 * t), b.at(x, 98)}, p.metal, b.len(2));
        });
        c.id["gate3"] = gate.id();
    }
    {  // The scene behind the cell gate: the way down to the hall.
        auto scene = mb.clip("e15/man4", 6);
        scene.stop(1).stop(6);
        drawnOpening(scene, "e15/man4", [](Sketch& s, const Box& b, const Palette& p, double t) {
            s.rect(b.r(0, 0, 100, 100), draw::darker(p.wall, 0.3));
            for (int k = 0; k < 6; ++k) s.rect(b.r(20 + k * 10, 90 - k * 12, 12, 10), p.wood);
            s.circle(b.at(20 + 60 * t, 80 - 70 * t), b.len(6), 0xe0b890);
        });
        c.id["man4"] = scene.id();
    }
    {  // The swap of the hall: eight pieces, three rows.
        auto panel = played(mb, "e15/puzz33");
        drawnOpening(panel, "e15/puzz33", [](Sketch& s, const Box& b, const Palette& p, double t) {
            draw::litDown(s.round(b.r(2, 2, 96, 70), b.len(4), draw::darker(p.wood, 0.25)), 0.15);
            if (t > 0) s.rect(b.r(35, 76, 30, 20 * t), draw::darker(p.wood, 0.5));
        });
        // One tone for each of the eight pieces. The table is static, so the drawing inside face()
        // can read it without capturing it. A face number f takes entry f - 2, because 1 stands
        // for an empty cell.
        static const std::uint32_t tones[] = {0xc9503c, 0xe0843a, 0xf2c230, 0x6fbf4a, 0x3d9e9e, 0x3d6fb9, 0x8a5a9e, 0xe05a8a};
        auto face = [&](int f, double size) {
            // Both the face and the size go into the id, as the same face is drawn at 70 for the
            // board and at 30 for the goal's card.
            std::string id = "e15/swapface" + std::to_string(f) + "_" + std::to_string(int(size));
            return draw::propShape(mb, id, size, size, pal, [f](Sketch& s, const Box& b, const Palette& p) {
                s.circle(b.at(50, 50), b.len(48), draw::darker(p.paper, 0.1));
                if (f >= 2) {
                    std::uint32_t tone = tones[f - 2];
                    // This number merely sets the radius of the round pieces: faces 2 to 5 give 3
                    // to 6 and so the radii 34, 29, 24 and 19. Faces 6 to 9 are drawn as squares
                    // of one size and are told apart by colour.
                    int sides = 3 + (f - 2) % 4;
                    if (f - 2 < 4)
                        s.circle(b.at(50, 50), b.len(34 - 5 * sides + 15), tone);
                    else
                        s.rect(b.r(22, 22, 56, 56), tone);
                }
            });
        };
        auto cell = mb.clip("e15/swapcell", 9);
        cell.stopOnEveryFrame();
        // The cell's frame is the number of its face, from 1 for empty to 9. kSwapGoal holds the
        // same numbers, which is what lets face() draw the goal from it directly.
        for (int f = 1; f <= 9; ++f) cell.place(face(f, 70)).onFrame(f);
        auto placeOf = [](int k, double x0, double y0, double step) -> rt::Point {
            // The middle row has five cells, 5 to 9; the rows above and below have four each, 1 to
            // 4 and 10 to 13, shifted by half a step. On the board cell 1 is at (130, 60), cell 5
            // at (80, 160) and cell 10 at (130, 260). A cell of an outer row thus sits between two
            // of the middle one.
            if (k >= 5 && k <= 9) return {x0 + (k - 5) * step, y0 + step};
            int col = k <= 4 ? k - 1 : k - 10;
            return {x0 + (col + 0.5) * step, y0 + (k <= 4 ? 0 : 2) * step};
        };
        for (int k = 1; k <= kSwapCells; ++k) {
            rt::Point at = placeOf(k, 80, 60, 100);
            panel.place(cell.id()).at(at.x - 35, at.y - 35).onFrame(1).name("g" + std::to_string(k));
        }
        kit().prop(panel, "e15/swapgoalcard", {530, 22, 196, 210}, [](Sketch& s, const Box& b, const Palette& p) {
            s.round(b.r(0, 0, 100, 100), b.len(4), p.paper);
            s.circle(b.at(50, 4), b.len(2.5), p.accent);
        }, 1, 1);
        kit().words(panel, "Make it so:", {540, 30, 176, 40}, draw::type::body, 1, 1);
        for (int k = 1; k <= kSwapCells; ++k) {
            // The same layout at a step of 36: the small cells run from 560 to 704 across and from
            // 110 to 182 down, so with their 30 pixels they fit on the card of 530 to 726.
            rt::Point at = placeOf(k, 560, 110, 36);
            panel.place(face(kSwapGoal[std::size_t(k - 1)], 30)).at(at.x - 15, at.y - 15).onFrame(1);
        }
        // Solved, the pieces stand in the order the card asked for while the drawer opens.
        for (int k = 1; k <= kSwapCells; ++k) {
            // These take the places of the live cells from frame 2 to the last, with faces of the
            // same size, so the picture does not jump when the live cells end with frame 1.
            rt::Point at = placeOf(k, 80, 60, 100);
            panel.place(face(kSwapGoal[std::size_t(k - 1)], 70)).at(at.x - 35, at.y - 35).span(2, panel.frames());
        }
        lying(panel, pictures::key2, "key2", kClipW / 2, kClipH - 80);
        c.id["puzz33"] = panel.id();
    }
    {  // The exit gate: the last key opens it.
        auto gate = played(mb, "e15/gate4", 6);
        drawnOpening(gate, "e15/gate4", [](Sketch& s, const Box& b, const Palette& p, double t) {
            // Six frames give steps of 0.2, so 0.9 is passed on the last frame alone: the door
            // opens and the light falls in at the same moment.
            draw::door(s, Box{b.r(25, 2, 50, 96)}, p, t > 0.9);
            if (t > 0.9) s.rect(b.r(30, 10, 40, 80), 0xf2e6a0, 0.6);
        });
        c.id["gate4"] = gate.id();
    }
    {  // The promo: the hall's lamps coming on over the title room.
        auto promo = mb.clip("e15/promo", 8);
        promo.stop(1).stop(8);
        // Lamp k lights when t * 6 exceeds k. With steps of one seventh, frame 2 gives 0.86 and
        // one lamp, frame 3 gives 1.71 and two, and frame 7 gives 5.14 and all six. The box is
        // given in the view's coordinates, as the clip is placed at the view's origin.
        drawnOpening(promo, "e15/promo", [](Sketch& s, const Box& b, const Palette&, double t) {
            for (int k = 0; k < 6; ++k)
                s.circle(b.at(10 + k * 16, 20), b.len(5), t * 6 > k ? 0xf2c230 : 0x5a5a5a);
        }, {140, 260, 1000, 300});
        c.id["promo"] = promo.id();
    }
}

// ---- the yard ---------------------------------------------------------------------------------------

// Sky, the yard's wall and its cobbles: three plain fills on whole pixels, cheap to redraw.
void yardGround(Sketch& s, const Box& b, const Palette& p) {
    // noOutline() stays in force on the sketch until outline() is called. The painters that switch
    // it off switch it on again before they end, because several of them may draw into one sketch,
    // as controlRoomWalls() lets them do; a missing call would strip the lines from whatever is
    // drawn next.
    s.noOutline();
    s.rect(b.r(0, 0, 100, 30), 0x9cc7e0);
    // The three fills meet without gaps: 30 + 42 + 28 is 100. On the view's 800 pixels the sky
    // ends at 240 and the wall at 576. The coping in rooms() lies at 232 to 248 to cover the first
    // seam, so it has to move if these shares do.
    s.rect(b.r(0, 30, 100, 42), draw::mix(p.wall, p.metal, 0.6));
    s.rect(b.r(0, 72, 100, 28), draw::mix(p.floor, 0x8a8070, 0.5));
    s.outline();
}

void cloud(Sketch& s, const Box& b, const Palette&) {
    s.noOutline();
    s.ellipse(b.r(0, 30, 60, 70), draw::kWhite, 0.9);
    s.ellipse(b.r(30, 0, 50, 80), draw::kWhite, 0.9);
    s.ellipse(b.r(55, 35, 45, 60), draw::kWhite, 0.9);
    s.outline();
}

// A tree standing in the yard by its wall.
void tree(Sketch& s, const Box& b, const Palette&) {
    // The order is from back to front: the shadow, the trunk, then the three crowns, which cover
    // the trunk's upper end.
    s.shadow(b.r(20, 80, 60, 20));
    draw::litRight(s.polygon(b.pts({{44, 100}, {56, 100}, {54, 50}, {46, 50}}), 0x7a4e2c), 0.25);
    draw::litRight(s.circle(b.at(50, 34), b.len(34), 0x5f9a52));
    draw::litRight(s.circle(b.at(30, 44), b.len(22), 0x4f8a44));
    draw::litRight(s.circle(b.at(70, 42), b.len(24), 0x6fae5e));
}

// ---- the control room's furnishing -----------------------------------------------------------------

// A long steel console: its top, its front with two recessed panels, its kick plate.
void console(Sketch& s, const Box& b, const Palette& p) {
    s.noOutline();
    s.ellipse(b.r(-2, 92, 104, 8), draw::kBlack, 0.2);  // one soft shadow: the console is wide
    s.outline();
    draw::litRight(s.rect(b.r(0, 12, 100, 82), draw::darker(p.metal, 0.25)));
    draw::litRight(s.rect(b.r(0, 0, 100, 12), draw::lighter(p.metal, 0.2)), 0.12);
    s.rect(b.r(0, 92, 100, 8), draw::darker(p.metal, 0.5));
    s.noOutline();
    // The two recesses take the star panel and the track. With the console at x 180 and 640 wide,
    // they run from about 206 to 385 and from 417 to 596, and from 445 to 576 down, around the two
    // boxes that rooms() sets at 215 and 425. Moving the console means moving those boxes as well.
    s.rect(b.r(4, 18, 28, 50), draw::darker(p.metal, 0.45));
    s.rect(b.r(37, 18, 28, 50), draw::darker(p.metal, 0.45));
    s.outline();
    for (int k = 0; k < 4; ++k) s.circle(b.at(76 + k * 5.0, 30), b.len(2.5), k % 2 ? 0x3fa34d : 0xf2c230);
}

// The bracket frame a panel hangs in on the wall.
void panelMount(Sketch& s, const Box& b, const Palette& p) {
    draw::litDown(s.rect(b.r(0, 0, 100, 100), draw::darker(p.metal, 0.45)), 0.15);
    for (double x : {4.0, 96.0})
        for (double y : {6.0, 94.0}) s.circle(b.at(x, y), b.len(2), p.metal);
}

// ---- the vault's and the hall's furnishing ----------------------------------------------------------

// Courses of grey stone over the wall, each block a little lighter or darker than the next.
void stoneWall(Sketch& s, const Box& b, const Palette& p) {
    const std::uint32_t stone = draw::mix(p.wall, p.metal, 0.55);
    s.noOutline();
    draw::litDown(s.rect(b.r(0, 0, 100, 100), stone), 0.15);
    const int rows = 8;
    for (int r = 0; r < rows; ++r) {
        double y = r * 100.0 / rows, h = 100.0 / rows;
        for (int k = 0; k < 7; ++k) {
            // A block is 100 / 6.5, about 15.4, wide, and odd rows are shifted by half of that.
            // Rows begin 6 to the left or just inside the box, and the seventh block runs past the
            // right edge. The wall is therefore meant for the full width of the view, where the
            // overhang falls outside.
            double x = (k + (r % 2) * 0.5) * 100.0 / 6.5 - 6;
            // translucent, so the blocks follow the wall's shade
            if ((r * 7 + k) % 3 == 0) s.rect(b.r(x + 0.4, y + 0.8, 100.0 / 6.5 - 0.8, h - 1.6), draw::kWhite, 0.1);
            // The tint follows from the row and the block number, without chance, so the wall
            // looks the same each time it is drawn. Block 6 of row 0 meets both tests, as 6 is
            // divisible by 3 and leaves 1 when divided by 5, and gets both tints.
            if ((r * 7 + k) % 5 == 1) s.rect(b.r(x + 0.4, y + 0.8, 100.0 / 6.5 - 0.8, h - 1.6), draw::kBlack, 0.08);
            s.line({b.at(x, y), b.at(x, y + h)}, draw::darker(stone, 0.3), 2);
        }
        s.line({b.at(0, y), b.at(100, y)}, draw::darker(stone, 0.3), 2);
    }
    s.outline();
}

void barredWindow(Sketch& s, const Box& b, const Palette& p) {
    s.round(b.r(0, 0, 100, 100), b.len(8), draw::darker(p.metal, 0.5));
    s.rect(b.r(10, 12, 80, 76), 0x1f2638);
    s.noOutline();
    s.circle(b.at(70, 35), b.len(8), 0xf3f0d0, 0.8);
    s.outline();
    // The bars come last so that they cross the moon and the sky behind them.
    for (double x : {28.0, 50.0, 72.0}) s.line({b.at(x, 12), b.at(x, 88)}, p.metal, b.len(5));
}

// A torch in an iron bracket, burning, with its glow on the stones.
void wallTorch(Sketch& s, const Box& b, const Palette& p) {
    s.noOutline();
    // The glow reaches far past the torch's own box, from -70% to 170% across, and must be drawn
    // first so that it lies on the wall and not on the torch.
    s.ellipse(b.r(-70, -30, 240, 110), 0xf2c230, 0.18);
    s.outline();
    s.polygon(b.pts({{38, 40}, {62, 40}, {56, 95}, {44, 95}}), 0x7a4e2c);
    s.rect(b.r(30, 60, 40, 8), p.metal);
    s.polygon(b.pts({{50, 2}, {70, 28}, {62, 42}, {38, 42}, {30, 28}}), 0xf08a30);
    s.noOutline();
    s.polygon(b.pts({{50, 14}, {60, 30}, {56, 40}, {44, 40}, {40, 30}}), 0xf7d860);
    s.outline();
}

void stoneTable(Sketch& s, const Box& b, const Palette& p) {
    const std::uint32_t stone = draw::mix(p.wall, p.metal, 0.7);
    s.shadow(b.r(0, 0, 100, 100));
    // The top is drawn after the legs and begins 2% down. With the box that rooms() gives it, that
    // is about y 354, just where the bottom of the chest in the socket board's copy comes to
    // stand.
    draw::litRight(s.rect(b.r(10, 18, 16, 82), draw::darker(stone, 0.2)));
    draw::litRight(s.rect(b.r(74, 18, 16, 82), draw::darker(stone, 0.2)));
    draw::litRight(s.rect(b.r(0, 2, 100, 16), stone));
    s.rect(b.r(0, 18, 100, 4), draw::darker(stone, 0.3));
}

// The three hiding places of the vault's floor, drawn as the room shows them and, large, in
// their close-ups: the hole each opens is where its diamond lies.
void crackedFlagstone(Sketch& s, const Box& b, const Palette& p) {
    const std::uint32_t stone = draw::mix(p.floor, p.metal, 0.5);
    draw::litRight(s.polygon(b.pts({{8, 10}, {92, 10}, {100, 96}, {0, 96}}), stone), 0.15);
    // The hole lies around the middle of the box. rooms() puts the diamond at the box's centre,
    // and closeUps() puts it at (580, 440), the centre of its larger box. The drain and the straw
    // keep to the same rule, so a new hiding place needs its hollow at the centre too.
    s.polygon(b.pts({{30, 28}, {58, 20}, {74, 40}, {66, 72}, {36, 78}, {24, 52}}), 0x1f1b26);
    s.line({b.at(8, 10), b.at(30, 28)}, draw::darker(stone, 0.4), b.len(2));
    s.line({b.at(74, 40), b.at(96, 60)}, draw::darker(stone, 0.4), b.len(2));
}

void floorDrain(Sketch& s, const Box& b, const Palette& p) {
    draw::litRight(s.ellipse(b.r(14, 10, 72, 80), draw::darker(p.metal, 0.3)));
    s.ellipse(b.r(22, 20, 56, 60), 0x1f1b26);
    // its grate lifted aside
    s.polygon(b.pts({{76, 62}, {100, 52}, {100, 96}, {80, 100}}), p.metal);
    for (double y : {64.0, 74.0, 84.0}) s.line({b.at(80, y + 4), b.at(98, y - 2)}, draw::darker(p.metal, 0.4), b.len(1.5));
}

void strawHeap(Sketch& s, const Box& b, const Palette&) {
    s.shadow(b.r(0, 10, 100, 90));
    draw::litRight(s.ellipse(b.r(0, 30, 100, 70), 0xc9a24a));
    draw::litRight(s.ellipse(b.r(12, 14, 76, 60), 0xdbb85c));
    s.noOutline();
    s.ellipse(b.r(32, 30, 36, 34), 0x6b5320);  // the hollow pushed into it
    s.outline();
    // The stalks are drawn last, in front of the hollow's edge, and their height varies in threes
    // so that they don't look like a fence.
    for (int k = 0; k < 9; ++k) {
        double x = 6 + k * 11;
        s.line({b.at(x, 90), b.at(x + 6, 62 + (k % 3) * 6)}, 0x9c7a2c, b.len(1.2));
    }
}

// A dado rail along the wall.
void panelledWall(Sketch& s, const Box& b, const Palette& p) {
    s.noOutline();
    s.rect(b.r(0, 0, 100, 100), p.wood);
    s.outline();
}

void runner(Sketch& s, const Box& b, const Palette& p) {
    // Three shapes, each narrower than the one before: the border, the cloth and the light strip
    // in the middle. All widen towards the bottom, which makes the runner seem to come forward
    // from the door.
    s.polygon(b.pts({{28, 0}, {72, 0}, {100, 100}, {0, 100}}), draw::darker(p.accent, 0.25));
    s.noOutline();
    s.polygon(b.pts({{32, 0}, {68, 0}, {92, 100}, {8, 100}}), p.accent);
    s.polygon(b.pts({{46, 0}, {54, 0}, {58, 100}, {42, 100}}), draw::lighter(p.accent, 0.2));
    s.outline();
}

void column(Sketch& s, const Box& b, const Palette& p) {
    const std::uint32_t marble = draw::lighter(p.wall, 0.4);
    draw::litRight(s.rect(b.r(14, 6, 72, 88), marble), 0.12);
    s.noOutline();
    s.rect(b.r(14, 6, 18, 88), draw::lighter(marble, 0.25));
    s.rect(b.r(66, 6, 20, 88), draw::darker(marble, 0.1));
    s.outline();
    s.rect(b.r(0, 0, 100, 6), draw::darker(marble, 0.1));
    s.rect(b.r(0, 94, 100, 6), draw::darker(marble, 0.1));
}

void wallLamp(Sketch& s, const Box& b, const Palette& p) {
    s.rect(b.r(40, 50, 20, 40), p.metal);
    s.polygon(b.pts({{10, 54}, {90, 54}, {72, 6}, {28, 6}}), 0xf6e6a8);
}

void bench(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(0, 0, 100, 100));
    s.rect(b.r(6, 40, 8, 60), draw::darker(p.wood, 0.15));
    s.rect(b.r(86, 40, 8, 60), draw::darker(p.wood, 0.15));
    draw::litRight(s.round(b.r(0, 24, 100, 18), b.len(4), p.accent));
    draw::litRight(s.rect(b.r(2, 40, 96, 8), p.wood));
}

// The close-ups' places: the desk the book stands on, the yard's flower bed, the control
// room's tool tray, the vault's floor.
void deskTop(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(0, 40, 100, 60));
    draw::litDown(s.polygon(b.pts({{10, 10}, {90, 10}, {100, 50}, {0, 50}}), draw::lighter(p.wood, 0.2)), 0.12);
    draw::litRight(s.rect(b.r(0, 50, 100, 8), p.wood));
    s.rect(b.r(4, 58, 10, 42), draw::darker(p.wood, 0.2));
    s.rect(b.r(86, 58, 10, 42), draw::darker(p.wood, 0.2));
    // a blotter, an inkpot and its pen, a candle
    s.polygon(b.pts({{18, 22}, {38, 22}, {36, 44}, {14, 44}}), 0x4f7a5a);
    s.round(b.r(16, 8, 8, 14), b.len(2), 0x2a2a3a);
    // The pen, the candle and its flame use negative heights and so stand above the box, up to 17%
    // of it. In the desk's close-up the box begins at 300 and is 420 high, so the flame reaches to
    // about 229; a box set near the top of a view would cut it off.
    s.line({b.at(22, 10), b.at(30, -6)}, p.paper, b.len(1.2));
    s.rect(b.r(80, -10, 5, 30), p.paper);
    s.noOutline();
    s.ellipse(b.r(80.5, -17, 4, 7), 0xf2c230);
    s.outline();
}

void flowerBed(Sketch& s, const Box& b, const Palette&) {
    s.noOutline();
    s.ellipse(b.r(-4, 40, 108, 70), 0x6f9a4a);
    s.outline();
    s.ellipse(b.r(10, 50, 80, 44), 0x6b4a30);
    for (int k = 0; k < 6; ++k) {
        // Three flowers stand on the left, at 15 to 33, and three on the right, at 67 to 85. The
        // gap in the middle is left for the ball that the views lay there.
        double x = k < 3 ? 12 + k * 9 : 64 + (k - 3) * 9;
        s.line({b.at(x + 3, 72), b.at(x + 3, 30)}, 0x4f7a3a, b.len(1.5));
        s.circle(b.at(x + 3, 28), b.len(4), k % 2 ? 0xe05a8a : 0xf2c230);
    }
}

void toolTray(Sketch& s, const Box& b, const Palette& p, bool lip) {
    // The tray is drawn in two passes so that something can lie inside it. Without `lip` come the
    // shadow, the pan and the tools; with it just the front edge. The close-up draws the first
    // pass, places the star, and then draws the lip over its lower part.
    if (!lip) {
        s.shadow(b.r(0, 20, 100, 80));
        draw::litRight(s.polygon(b.pts({{6, 10}, {94, 10}, {100, 76}, {0, 76}}), draw::darker(p.metal, 0.2)));
        s.polygon(b.pts({{12, 18}, {88, 18}, {92, 70}, {8, 70}}), draw::darker(p.metal, 0.55));
        // a screwdriver and a spanner lying by the star
        s.line({b.at(16, 58), b.at(36, 36)}, 0xc9503c, b.len(3));
        s.line({b.at(70, 34), b.at(86, 58)}, p.metal, b.len(3));
        return;
    }
    s.rect(b.r(0, 76, 100, 18), draw::darker(p.metal, 0.1));
}

void vaultFloor(Sketch& s, const Box& b, const Palette& p) {
    const std::uint32_t stone = draw::mix(p.floor, p.metal, 0.35);
    s.noOutline();
    s.rect(b.r(0, 0, 100, 100), stone);
    s.outline();
    for (double y : {30.0, 62.0}) s.line({b.at(0, y), b.at(100, y)}, draw::darker(stone, 0.3), 2);
    // The seams run to the left as they come forward, and every other one starts 8 further right,
    // so the slabs look uneven in width.
    for (int k = 0; k < 6; ++k) s.line({b.at(k * 20.0 + (k % 2) * 8, 0), b.at(k * 20.0 - 10, 100)}, draw::darker(stone, 0.3), 2);
}

// ---- the views -------------------------------------------------------------------------------------

// A room's copy of a close-up's clip, with the spot that leads to the close-up beside or over it.
void copy(LevelArt& a, const Clips& c, const std::string& view, const std::string& clip, rt::Rect box) {
    // The smaller of the two ratios keeps the clip's shape and fits it wholly into the box; the
    // rest is shared out on both sides. For the window's box of 260 by 200 the scale is 260 / 740
    // = 0.351, the height comes to 183, and the copy starts about 9 pixels below the top. A name
    // that no builder has stored makes at() throw.
    double scale = std::min(box.width / kClipW, box.height / kClipH);
    a.addRoomCopy(view, c.id.at(clip), clip, box.x + (box.width - kClipW * scale) / 2,
                  box.y + (box.height - kClipH * scale) / 2, scale);
}

void spotOver(LevelArt& a, const std::string& view, const std::string& zoom, rt::Rect box) { a.addSpot(view, zoom, box); }

void drawnSpot(LevelArt& a, const std::string& view, const std::string& zoom, rt::Rect box, const draw::PropFn& fn) {
    // View and target together form the key, so two drawn spots with different looks are kept
    // apart as long as they don't join the same two views.
    a.addSpot(view, zoom, box, "e15/spot/" + view + zoom, fn);
}

void arrow(LevelArt& a, const std::string& view, const std::string& to, bool right) {
    // The side decides the place as well as the way the arrow points: from 1000 to 1120 on the
    // right, from 20 to 140 on the left. The two directions have separate keys because their
    // shapes differ.
    double x = right ? 1000 : 20;
    a.addSpot(view, to, {x, 640, 120, 60}, right ? "e15/arrowR" : "e15/arrowL", [right](Sketch& k, const Box& b, const Palette& p) {
        if (right)
            k.polygon(b.pts({{0, 20}, {70, 20}, {70, 0}, {100, 50}, {70, 100}, {70, 80}, {0, 80}}), p.accent);
        else
            k.polygon(b.pts({{100, 20}, {30, 20}, {30, 0}, {0, 50}, {30, 100}, {30, 80}, {100, 80}}), p.accent);
    });
}

draw::PropFn noteOnWall() {
    // The inner call names the draw namespace on purpose: without it the name would mean this
    // function, which takes no arguments.
    return [](Sketch& s, const Box& b, const Palette& p) { draw::noteOnWall(s, b, p, 3); };
}

void loose(LevelArt& a, const Clips& c, const std::string& view, const std::string& name, int picture, double x, double y,
           double size = 80) {
    (void)c;
    // Here the thing is placed in the view itself and not inside a clip, so it can be taken out
    // without a change to any clip around it.
    a.addToView(view, kit().thing(a.movie(), picture, size)).at(x, y).name(name);
}

// The control room's fittings that never change (the panels' mounts, the console, the tool
// tray) are drawn into its walls: one picture to redraw where there were six.
void controlRoomWalls(LevelArt& a, const std::vector<rt::Rect>& mounts, rt::Rect consoleBox, rt::Rect trayBox) {
    const double w = layout::kView.width, h = layout::kView.height;
    MovieBuilder& mb = a.movie();
    // The fittings are given in the coordinates of the view, and this draws them as they stand,
    // without regard to the shape's box. That is right because the shape has the size of the view.
    // The boxes are held by reference, so they must outlive the calls that draw.
    auto fittings = [&](Sketch& s, const Palette& p) {
        for (const rt::Rect& m : mounts) panelMount(s, Box{m}, p);
        console(s, Box{consoleBox}, p);
        toolTray(s, Box{trayBox}, p, false);
    };
    // Asking for "room" with the same key, size and drawing yields the id of the plain walls,
    // which the loop below looks for. If the key here differed from the one used for the rooms'
    // walls, no placement would match, and the fittings would be added as a separate picture.
    const std::string walls =
        draw::propShape(mb, "room", w, h, palette(), [](Sketch& s, const Box& b, const Palette& q) { draw::roomShell(s, b, q); });
    const std::string own = draw::propShape(mb, "e15/controlroom", w, h, palette(), [&](Sketch& s, const Box& b, const Palette& p) {
        draw::roomShell(s, b, p);
        fittings(s, p);
    });
    int f = a.frameOf("main3");
    // The match needs a placement that stands on this room's frame alone, so walls shared by
    // several frames are left as they are. Only the symbol is exchanged: the placement keeps its
    // depth, so the walls stay behind all that is placed in the room. The reference in the loop is
    // needed for the change to reach the movie.
    for (auto& p : a.gameMc().def().placements)
        if (p.first == f && p.last == f && p.symbol == walls) {
            p.symbol = own;
            return;
        }
    // No walls of its own to draw into: the fittings as one picture over what is there.
    a.addProp("main3", "e15/controlfittings", layout::kView, [&](Sketch& s, const Box&, const Palette& p) { fittings(s, p); });
}

void rooms(LevelArt& a, const Clips& c) {
    // The study.
    a.caption("main1", "The study");
    // Most of the things below come in pairs: a small copy of the clip, then a spot over the same
    // box that leads to its close-up. The copy shows the state, and the spot takes the press.
    // Within a room the order of the calls is the order from back to front, so backdrops come
    // first.
    copy(a, c, "main1", "windows", {40, 90, 260, 200});
    spotOver(a, "main1", "zoom1", {40, 90, 260, 200});
    // The loose boards lie in the floor by the wall.
    copy(a, c, "main1", "floors", {40, 590, 260, 120});
    spotOver(a, "main1", "zoom2", {40, 590, 260, 120});
    copy(a, c, "main1", "puzz1", {330, 90, 220, 170});
    spotOver(a, "main1", "zoom3", {330, 90, 220, 170});
    drawnSpot(a, "main1", "zoom4", {580, 100, 110, 130}, noteOnWall());
    a.addProp("main1", "e15/studyrug", {302, 556, 338, 74}, [](Sketch& k, const Box& b, const Palette& p) {
        k.polygon(b.pts({{8, 0}, {92, 0}, {100, 100}, {0, 100}}), draw::darker(p.accent, 0.2));
        k.noOutline();
        k.polygon(b.pts({{12, 14}, {88, 14}, {94, 86}, {6, 86}}), draw::lighter(p.accent, 0.25));
        k.outline();
    });
    a.addProp("main1", "e15/desk", {330, 426, 260, 150}, draw::table);
    // At 0.12 the book is about 89 by 62 pixels and lies on the desk's top. It is placed directly
    // and not through copy(), since its spot is made larger than the book, 120 by 70, to be easier
    // to press.
    a.addRoomCopy("main1", c.id.at("book"), "book", 360, 386, 0.12);
    spotOver(a, "main1", "zoom5", {340, 376, 120, 70});
    copy(a, c, "main1", "gate1", {720, 171, 400, 540});
    // The gate's lock plate on the wall beside it leads to the gate close at hand.
    drawnSpot(a, "main1", "zoom7", {770, 370, 50, 84}, [](Sketch& s, const Box& b, const Palette& p) {
        s.round(b.r(0, 0, 100, 100), b.len(20), draw::darker(p.metal, 0.1));
        s.circle(b.at(50, 40), b.len(14), p.ink);
        s.polygon(b.pts({{44, 44}, {56, 44}, {60, 72}, {40, 72}}), p.ink);
    });

    // The yard, out of doors: sky over a high yard wall, cobbles underfoot, a tree by the wall.
    a.addProp("main2", "e15/yard", {0, 0, 1140, 800}, yardGround);
    a.addProp("main2", "e15/yardcoping", {0, 232, 1140, 16}, [](Sketch& k, const Box& b, const Palette& p) {
        k.noOutline();
        k.rect(b.r(0, 0, 100, 100), draw::darker(draw::mix(p.wall, p.metal, 0.6), 0.3));
        k.outline();
    });
    a.addProp("main2", "e15/yardcloud", {560, 110, 220, 70}, cloud);
    a.addProp("main2", "e15/yardtree", {560, 260, 220, 330}, tree);
    a.caption("main2", "The yard");  // over the sky
    copy(a, c, "main2", "puzz3", {40, 300, 300, 120});
    spotOver(a, "main2", "zoom11", {40, 300, 300, 120});
    a.addRoomCopy("main2", c.id.at("bucket"), "bucket", 120, 560, 0.5);
    a.addToView("main2", kit().thing(a.movie(), pictures::stick, 80)).at(120, 520).name("stick");
    spotOver(a, "main2", "zoom9", {60, 470, 120, 150});
    a.addProp("main2", "e15/flowerbedsmall", {200, 520, 170, 90}, flowerBed);
    // In the room the ball goes by "balla", while zoom10 places the same picture as "yball". Code
    // that looks the ball up by name has to use the one that belongs to the view.
    loose(a, c, "main2", "balla", pictures::yball, 280, 580, 60);
    spotOver(a, "main2", "zoom10", {230, 530, 100, 100});
    // The guard and the gate have no close-up: these copies are where the player deals with them,
    // and so no spot is laid over either.
    copy(a, c, "main2", "man1", {380, 330, 300, 360});
    copy(a, c, "main2", "gate2", {720, 171, 400, 540});
    arrow(a, "main2", "main1", false);

    // The control room: panels on the wall, a long console on the floor with the monitors and
    // the computer on it and two panels set in its front, the safe by the wall, the guard by
    // the far door.
    a.caption("main3", "The control room");
    const std::vector<std::pair<const char*, rt::Rect>> wall = {
        {"cpuzz", {40, 100, 170, 120}}, {"mov_mc", {230, 100, 170, 120}}, {"fpuzz", {420, 100, 170, 120}}};
    const std::vector<std::pair<const char*, rt::Rect>> standing = {
        {"monitor1", {200, 254, 200, 152}}, {"monitor3", {410, 272, 180, 134}}, {"cpu", {600, 322, 120, 85}},
        {"starpuzz", {215, 452, 170, 120}}, {"puzz16", {425, 452, 170, 120}},   {"npuzz", {20, 478, 150, 106}}};
    // Gives the close-up for each clip in the two lists above. The loop reads it with at(), so a
    // panel added to a list without an entry here stops the build with an exception.
    const std::map<std::string, const char*> zoomOf = {
        {"cpuzz", "zoom15"}, {"mov_mc", "zoom25"},   {"fpuzz", "zoom23"},  {"monitor1", "zoom21"}, {"monitor3", "zoom22"},
        {"cpu", "zoom20"},   {"starpuzz", "zoom18"}, {"puzz16", "zoom16"}, {"npuzz", "zoom19"}};
    std::vector<rt::Rect> mounts;
    // A mount is 6 pixels larger than its panel all round: the box {40, 100, 170, 120} gets a
    // mount of {34, 94, 182, 132}. The standing things have none, as they rest on the console or
    // the floor.
    for (const auto& [clip, box] : wall) mounts.push_back({box.x - 6, box.y - 6, box.width + 12, box.height + 12});
    controlRoomWalls(a, mounts, {180, 398, 640, 262}, {730, 380, 90, 40});
    for (const auto* list : {&wall, &standing})
        for (const auto& [clip, box] : *list) {
            copy(a, c, "main3", clip, box);
            spotOver(a, "main3", zoomOf.at(clip), box);
        }
    drawnSpot(a, "main3", "zoom14", {620, 100, 100, 120}, noteOnWall());
    a.addToView("main3", kit().thing(a.movie(), pictures::star, 44)).at(775, 392).name("star");
    spotOver(a, "main3", "zoom17", {730, 350, 90, 70});
    copy(a, c, "main3", "man2", {830, 360, 300, 240});
    // The spot covers the man alone. In this copy the button to the vault inside the clip lies at
    // about 998 to 1095, and the spot ends at 960, so the open door can be pressed without going
    // into the close-up.
    spotOver(a, "main3", "zoom13", {880, 400, 80, 150});
    arrow(a, "main3", "main2", false);

    // The vault: a stone cellar lit by two torches, the socket board's chest on a stone table,
    // the warden by the wall, the cell gate at the right, and three hiding places on the floor.
    a.addProp("main4", "e15/vaultwall", {0, 48, 1140, 512}, stoneWall);
    a.addProp("main4", "e15/vaultwindow", {470, 90, 150, 100}, barredWindow);
    for (double x : {330.0, 660.0}) a.addProp("main4", "e15/torch", {x, 150, 60, 110}, wallTorch);
    a.addProp("main4", "e15/vaulttable", {30, 350, 290, 220}, stoneTable);
    copy(a, c, "main4", "rpuzz", {40, 178, 260, 183});
    spotOver(a, "main4", "zoom29", {40, 178, 260, 183});
    copy(a, c, "main4", "man3", {330, 385, 340, 239});
    // The spot is smaller than the warden's copy. The key he drops is centred at about (585, 576)
    // in the room, just past the spot's right edge at 580.
    spotOver(a, "main4", "zoom30", {420, 415, 160, 165});
    // The arch stands behind the gate and must be placed before it. The copy draws the gate from
    // 820 to 1020, and the arch reaches 20 further on both sides, so its dark inside shows when
    // the bars have sunk.
    a.addProp("main4", "e15/cellarch", {800, 262, 240, 314}, [](Sketch& k, const Box& b, const Palette& p) {
        const std::uint32_t arch = draw::darker(draw::mix(p.wall, p.metal, 0.55), 0.35);
        draw::litRight(k.round(b.r(0, 0, 100, 100), b.len(30), arch));
        k.rect(b.r(8, 10, 84, 90), 0x1f1b26);
    });
    copy(a, c, "main4", "gate3", {720, 280, 400, 281});
    spotOver(a, "main4", "zoom31", {720, 280, 400, 281});
    const rt::Rect hides[] = {{190, 610, 150, 80}, {420, 640, 150, 70}, {640, 600, 170, 100}};
    const draw::PropFn hideLooks[] = {crackedFlagstone, floorDrain, strawHeap};
    const char* hideKeys[] = {"e15/flagstone", "e15/drain", "e15/straw"};
    const int diamonds[] = {pictures::diamond23, pictures::diamond24, pictures::diamond25};
    // The four tables above go by the same index: place 0 is the flagstone with "ball4" and
    // zoom26, place 2 the straw with "ball6" and zoom28. closeUps() repeats the looks and keys in
    // the same order, and both must be changed alike.
    for (int k = 0; k < 3; ++k) {
        const rt::Rect& box = hides[k];
        a.addProp("main4", hideKeys[k], box, hideLooks[k]);
        std::string name = "ball" + std::to_string(4 + k);
        a.addToView("main4", kit().thing(a.movie(), diamonds[k], 44)).at(box.x + box.width / 2, box.y + box.height * 0.5).name(name);
        spotOver(a, "main4", "zoom" + std::to_string(26 + k), box);
    }
    arrow(a, "main4", "main3", false);
    a.caption("main4", "The vault");  // over the stones

    // The exit hall: a dado rail, two columns, lamps by the great door, a runner leading to
    // it, the swap in a frame over a bench. No way back.
    a.addProp("main5", "e15/hallwall", {0, 400, 1140, 12}, panelledWall);
    a.addProp("main5", "e15/hallrunner", {590, 556, 520, 244}, runner);
    for (double x : {470.0, 1070.0}) a.addProp("main5", "e15/column", {x, 48, 60, 530}, column);
    for (double x : {600.0, 1000.0}) a.addProp("main5", "e15/halllamp", {x, 200, 50, 90}, wallLamp);
    a.addProp("main5", "e15/swapframe", {26, 108, 388, 284}, [](Sketch& k, const Box& b, const Palette& p) {
        draw::litRight(k.round(b.r(0, 0, 100, 100), b.len(2), draw::darker(p.wood, 0.1)));
        draw::litDown(k.rect(b.r(3, 4, 94, 92), draw::lighter(p.wood, 0.15)), 0.12);
    });
    a.addProp("main5", "e15/hallbench", {60, 450, 320, 140}, bench);
    // The frame behind the swap is placed first and is 14 pixels wider than the board on the left
    // and right. The exit gate below has no spot, as there is no close-up for it.
    copy(a, c, "main5", "puzz33", {40, 120, 360, 260});
    spotOver(a, "main5", "zoom33", {40, 120, 360, 260});
    copy(a, c, "main5", "gate4", {620, 240, 460, 330});
    a.caption("main5", "The exit hall");  // over the columns
}

void note(LevelArt& a, const std::string& view, const std::string& line) {
    a.addNote(view, {240, 240, 660, 180}, {line}, draw::type::title);
}

void closeUps(LevelArt& a, const Clips& c) {
    static const std::map<std::string, const char*> captions = {
        {"zoom1", "The window"},      {"zoom2", "The floor"},       {"zoom3", "The switch panel"},
        {"zoom4", "The switch panel's note"},{"zoom5", "The desk"},          {"zoom7", "The gate"},
        {"zoom9", "A bucket"},        {"zoom10", "The flower bed"},         {"zoom11", "A slot in steel"},
        {"zoom13", "The guard"},      {"zoom14", "The lamps' note"},{"zoom15", "Ten lamps"},
        {"zoom16", "A track"},        {"zoom17", "The tool tray"},         {"zoom18", "A star panel"},
        {"zoom19", "The safe"},         {"zoom20", "The computer"},   {"zoom21", "The cell monitor"},
        {"zoom22", "The code monitor"}, {"zoom23", "The long lock"},    {"zoom25", "A sliding board"},
        {"zoom26", "The cracked flagstone"}, {"zoom27", "The drain"},     {"zoom28", "The straw"},
        {"zoom29", "Six sockets"},    {"zoom30", "The warden"},     {"zoom31", "The cell gate"},
        {"zoom32", "The way down"},   {"zoom33", "Eight pieces"}};
    // The list of close-ups comes from the level's tables. A label in it without a caption above
    // makes at() throw, so a new close-up needs a caption here. A "back" is given only to those
    // that name a view to return to.
    for (const auto& cu : kCloseUps) {
        std::string view(cu.label);
        a.caption(view, captions.at(view));
        if (!cu.back.empty()) a.addBack(view);
    }
    for (auto [view, clip] : std::vector<std::pair<const char*, const char*>>{
             {"zoom1", "windows"},  {"zoom2", "floors"},   {"zoom3", "puzz1"},    {"zoom7", "gate1"},
             {"zoom13", "man2"},    {"zoom15", "cpuzz"},   {"zoom16", "puzz16"},
             {"zoom18", "starpuzz"}, {"zoom19", "npuzz"},  {"zoom20", "cpu"},     {"zoom21", "monitor1"},
             {"zoom22", "monitor3"}, {"zoom23", "fpuzz"},  {"zoom25", "mov_mc"},  {"zoom29", "rpuzz"},
             {"zoom30", "man3"},    {"zoom31", "gate3"},   {"zoom32", "man4"},    {"zoom33", "puzz33"}})
        a.addToView(view, c.id.at(clip)).at(kClipX, kClipY).name(clip);
    // The maze is a wide low slot: it sits in the middle of its view.
    a.addToView("zoom11", c.id.at("puzz3")).at(kClipX, kClipY + 170).name("puzz3");
    // Where the loose things lie, drawn whole, so each close-up still shows its place once
    // the thing is taken.
    a.addProp("zoom5", "e15/desktop", {150, 300, 840, 420}, deskTop);
    // The book is shown at 0.4 here, 296 by 208 pixels from (422, 240), which puts it on the
    // middle of the desk, at 570. It is seen at full size in the inner view "iner1".
    a.addToView("zoom5", c.id.at("book")).at(kClipX + kClipW * 0.3, kClipY + kClipH * 0.25).scale(0.4).name("book");
    a.addToView("zoom9", c.id.at("bucket")).at(580, 460).name("bucket");
    a.addProp("zoom10", "e15/flowerbed", {200, 330, 760, 330}, flowerBed);
    a.addToView("zoom10", kit().thing(a.movie(), pictures::yball, 140)).at(580, 440).name("yball");
    a.addProp("zoom17", "e15/tooltray", {300, 330, 560, 260}, [](Sketch& k, const Box& b, const Palette& p) { toolTray(k, b, p, false); });
    a.addToView("zoom17", kit().thing(a.movie(), pictures::star, 140)).at(580, 430).name("star");
    a.addProp("zoom17", "e15/tooltraylip", {300, 330, 560, 260}, [](Sketch& k, const Box& b, const Palette& p) { toolTray(k, b, p, true); });
    const draw::PropFn hideLooks[] = {crackedFlagstone, floorDrain, strawHeap};
    const char* hideKeys[] = {"e15/flagstone", "e15/drain", "e15/straw"};
    for (int k = 0; k < 3; ++k) {
        std::string view = "zoom" + std::to_string(26 + k);
        a.addProp(view, "e15/vaultfloor", {0, 300, 1140, 412}, vaultFloor);
        a.addProp(view, hideKeys[k], {330, 300, 500, 280}, hideLooks[k]);
        // The diamond is found by adding k to the first one's number, so the three picture numbers
        // must follow each other. In the room they are listed by name; if the numbers ceased to be
        // consecutive, the close-ups would show other things than the room.
        a.addToView(view, kit().thing(a.movie(), pictures::diamond23 + k, 120)).at(580, 440).name("ball" + std::to_string(4 + k));
    }
    // The switch grid's clue: the panel drawn with its six switches up.
    a.addProp("zoom4", "e15/gridclue", {390, 150, 360, 360}, [](Sketch& s, const Box& b, const Palette& p) {
        s.round(b.r(0, 0, 100, 100), b.len(4), p.paper);
        for (int k = 1; k <= kSwitches; ++k) {
            int r = (k - 1) / kGridColumns, col = (k - 1) % kGridColumns;
            // The same table and the same test as for the solved panel, so the clue and the answer
            // can't drift apart. The dots lie at 10% to 90% in steps of 16, which fits six to a
            // side.
            bool on = std::find(kSwitchesOn.begin(), kSwitchesOn.end(), k) != kSwitchesOn.end();
            s.circle(b.at(10 + col * 16, 10 + r * 16), b.len(5), on ? 0x3fa34d : draw::darker(p.paper, 0.3));
        }
    });
    // These numbers are written out here, unlike the codes that are read from kLocks. They don't
    // follow when the lamps' order is changed elsewhere.
    note(a, "zoom14", "Lamps: " + codeText({1, 3, 5, 6, 8}));
}

void innerViews(LevelArt& a, const Clips& c) {
    // Slot 0 is padding, so the number of the view is the index. kInnerViews may not exceed the
    // five captions that follow.
    const char* captions[] = {"", "The book", "The box", "Clue papers", "The violet password", "The peach password"};
    for (int n = 1; n <= kInnerViews; ++n) {
        std::string view = "iner" + std::to_string(n);
        a.caption(view, captions[n]);
        a.addClose(view);
    }
    // Each thing large in the middle of the tray, whole on every frame.
    auto onTray = [&](const std::string& view, const std::string& id, const std::string& name) {
        // The bounds are taken over all frames, so a thing that grows as it opens still fits the
        // tray and keeps one scale. They are measured at this moment, so the clip must be
        // complete: the box is handed over only after its last part has been placed.
        draw::Fit fit =
            draw::fitInto(draw::drawnBoundsOfAllFrames(a.movie().movie(), id), layout::kInnerTrayInside, 0.5);
        a.addToView(view, id).at(fit.x, fit.y).scale(fit.scale).name(name);
    };
    onTray("iner1", c.id.at("book"), "book");
    // The box with the figure to draw in one stroke.
    MovieBuilder& mb = a.movie();
    const Palette& pal = palette();
    auto box = mb.clip("e15/puzz2", 5);
    // Frame 1 waits for the ball, frame 2 holds the figure to draw, "p1" on 3 opens the lid, and
    // "s3" on 5 shows the acid. The figure's lines and nodes are placed on frame 2 alone.
    box.label(1, "s1").label(2, "s2").label(3, "p1").label(5, "s3").stop(1).stop(2).stop(5);
    drawnOpening(box, "e15/box", [](Sketch& s, const Box& b, const Palette& p, double t) {
        s.round(b.r(2, 2, 96, 96), b.len(4), t > 0.9 ? draw::darker(p.wood, 0.5) : p.wood);
    });
    // The hole the ball goes into, on the first stage: empty at rest, the ball sinking in over
    // the next frames, sunk in on the last. It has no stops of its own: the stage holds it.
    auto hole = mb.clip("e15/ballhole", kPlayFrames);
    drawnOpening(hole, "e15/ballhole", [](Sketch& s, const Box& b, const Palette&, double t) {
        s.circle(b.at(50, 50), b.len(46), 0x2a2a2a);
        // The ball is missing on frame 1. On frame 2 it is drawn at 38% of the height with a
        // radius of 31%, and on the last frame at 50% with 22%, so it seems to move in and sink
        // away from the viewer.
        if (t > 0) s.circle(b.at(50, 50 - 16 * (1 - t)), b.len(34 - 12 * t), objectLooks().at(pictures::ball).color);
    }, {0, 0, 80, 80});
    box.place(hole.id()).at(kClipW / 2 - 40, kClipH / 2 - 40).onFrame(1).name("b1");
    const rt::Point nodes[] = {{0, 0},     {170, 120}, {110, 260}, {170, 400}, {270, 260}, {420, 80}, {420, 170},
                               {420, 260}, {420, 350}, {420, 440}, {570, 260}, {670, 120}, {730, 260}, {670, 400}};
    for (int e = 1; e <= kStrokeEdges; ++e) {
        // An edge names its two ends by node number, counted from 1. The first point of the table
        // above is padding for that reason, and it leaves 13 real nodes.
        const auto& edge = kStrokeEdgeNodes[std::size_t(e - 1)];
        rt::Point p0 = nodes[edge.a], p1 = nodes[edge.b];
        // The margin of 6 on all sides has two uses. A level or upright edge would otherwise have
        // a height or width of 0, and the mapping below divides by both; with it they are at least
        // 12. It also gives room for the lit line, which is 8 thick.
        double x0 = std::min(p0.x, p1.x) - 6, y0 = std::min(p0.y, p1.y) - 6;
        double w = std::abs(p0.x - p1.x) + 12, h = std::abs(p0.y - p1.y) + 12;
        std::string id = "e15/edge" + std::to_string(e);
        auto clip = mb.clip(id, 2);
        clip.stopOnEveryFrame();
        for (int f = 1; f <= 2; ++f)
            clip.place(draw::propShape(mb, id + "/" + std::to_string(f), w, h, pal,
                                       [p0, p1, x0, y0, w, h, f](Sketch& s, const Box& b, const Palette& p) {
                                           // Brings a node's point from the box clip's coordinates
                                           // into this edge's own shape, whatever size the shape
                                           // is drawn at. Without it the line would start at the
                                           // node's full distance from the corner of the small
                                           // shape.
                                           auto to = [&](rt::Point q) {
                                               return rt::Point{b.area.x + (q.x - x0) * b.area.width / w,
                                                                b.area.y + (q.y - y0) * b.area.height / h};
                                           };
                                           s.line({to(p0), to(p1)}, f == 2 ? 0xf2c230 : draw::darker(p.wood, 0.4), f == 2 ? 8 : 4);
                                       }))
                .onFrame(f);
        // The edge goes back to the corner it was cut from, so its ends meet the nodes. Each edge
        // has a clip of its own, and its frame 2 shows that the line has been drawn.
        box.place(clip.id()).at(x0, y0).onFrame(2).name("q" + std::to_string(e));
    }
    auto node = mb.clip("e15/strokenode", 2);
    node.stopOnEveryFrame();
    node.place(draw::propShape(mb, "e15/strokenode0", 44, 44, pal, [](Sketch& s, const Box& b, const Palette& p) {
        s.circle(b.at(50, 50), b.len(46), p.paper);
    }));
    node.place(draw::propShape(mb, "e15/strokepen", 44, 44, pal, [](Sketch& s, const Box& b, const Palette&) {
        s.circle(b.at(50, 50), b.len(30), 0xc9503c);
    })).onFrame(2);
    node.place(draw::propShape(mb, "e15/strokemark", 44, 44, pal, [](Sketch& s, const Box& b, const Palette&) {
        s.frame(b.r(2, 2, 96, 96), 0x3fa34d, b.len(8), b.len(50));
    })).name("mc").hidden();
    // The nodes are placed after the edges, so their discs cover the ends of the lines. They are
    // 44 wide and set back by 22 to be centred on the points.
    for (int k = 1; k <= kStrokeNodes; ++k)
        box.place(node.id()).at(nodes[k].x - 22, nodes[k].y - 22).onFrame(2).name("c" + std::to_string(k));
    lying(box, pictures::acid, "liquid", kClipW / 2, kClipH / 2, 130);
    onTray("iner2", box.id(), "puzz2");
    // The clue papers: each shows its part of the safe's code.
    const auto& code = kLocks[0].answer;
    // The safe's four digits are split over three papers: the first two together, then the third
    // and the fourth, named by their place. The answer in kLocks[0] must have at least four
    // digits.
    std::vector<std::string> parts = {codeText({code[0], code[1]}), "Third: " + std::to_string(code[2]),
                                      "Fourth: " + std::to_string(code[3])};
    for (int k = 0; k < 3; ++k) {
        auto paper = mb.clip("e15/cp" + std::to_string(k + 1), 1);
        paper.place(draw::propShape(mb, "e15/cpsheet", 220, 300, pal, [](Sketch& s, const Box& b, const Palette& p) {
            s.round(b.r(0, 0, 100, 100), b.len(4), p.paper);
        }));
        // Each paper names the lock its part belongs to.
        paper.place(draw::text(mb, "The safe", 200, 44, {draw::type::heading, pal.ink, true})).at(10, 50);
        paper.place(draw::text(mb, parts[std::size_t(k)], 200, 60, {draw::type::title, pal.ink, true})).at(10, 120);
        // Side by side across the tray.
        a.addToView("iner3", paper.id()).at(300 + k * 187.5, 295).scale(0.75).name("cp" + std::to_string(k + 1));
    }
    // The two passwords: each a sheet of its own colour naming the monitor's lock it opens,
    // whose band on the monitor wears the same colour.
    const rt::Rect sheet{300, 250, 540, 300};
    for (auto [view, lock, picture, words] :
         {std::tuple{"iner4", 3, pictures::password1, "Cell monitor, first lock:"},
          std::tuple{"iner5", 4, pictures::password2, "Cell monitor, second lock:"}}) {
        // The monitor's band asks for the tone of the same picture, so sheet, band and the paper
        // in the bar stay in one colour when objectLooks() is changed.
        std::uint32_t tone = passwordTone(picture);
        a.addProp(view, std::string("e15/password/") + view, sheet, [tone](Sketch& k, const Box& b, const Palette& p) {
            k.shadow(b.r(0, 0, 100, 100));
            k.round(b.r(0, 0, 100, 100), b.len(3), draw::lighter(tone, 0.55));
            // The strip is 22% of 300, which is 66 pixels, and holds the line of words placed at y
            // 262 with a height of 50. The code stands below it on the paler part of the sheet.
            k.round(b.r(0, 0, 100, 22), b.len(3), tone);
            k.line({b.at(8, 70), b.at(92, 70)}, draw::darker(tone, 0.2), b.len(0.8));
            (void)p;
        });
        a.addToView(view, draw::text(mb, words, 500, 50, {draw::type::heading, pal.ink, true})).at(320, 262);
        // Locks 3 and 4 of the table belong to the monitor. The sheet prints the very digits the
        // lock is checked against, so a new code needs a change in the table alone.
        a.addToView(view, draw::text(mb, codeText(kLocks[std::size_t(lock)].answer), 500, 80, {draw::type::title, pal.ink, true}))
            .at(320, 370);
    }
}

void instructions(LevelArt& a) {
    a.instructions(
        {"Tap a spot to look closer; drag things from the bar to where they belong.",
         "Press a book, box or paper in the bar to look at it; \"close\" returns.",
         "Drag the knob and the ball slowly along their paths without touching the edges.",
         "Tap dials to turn them; a lock with an OK button checks only when it is pressed.",
         "Tap a piece next to a free place to move it; lamps light in the right order."});
}

}  // namespace

// Puts the level's movie together. The views are laid out first by LevelArt, the clips are built
// next, and the views are furnished after that, since they look the clips up in `c`. rooms() also
// relies on the walls being there already, as it exchanges those of the control room. finish()
// comes last and returns the movie.
rt::MoviePtr buildEscape15Movie() {
    // The close-ups are numbered up to 33 with gaps. The numbers in this set are passed to
    // viewLabels() along with the counts, so that they can be left out of the list of views.
    std::set<int> missing(kMissingCloseUpNumbers.begin(), kMissingCloseUpNumbers.end());
    LevelArt a(kLevel, viewLabels(kRooms, 33, kInnerViews, missing), kObjects + 1, {}, {std::string(kPromoLabel)});
    a.setObjectLooks(objectLooks());
    Clips c;
    studyClips(a.movie(), c);
    yardClips(a.movie(), c);
    controlClips(a.movie(), c);
    vaultClips(a.movie(), c);
    // The promo is placed at the origin without a shift, because its box was given in the view's
    // coordinates. The label and the clip's name come from the level's tables, which keeps them
    // equal to what the level's code asks for.
    a.addToView(std::string(kPromoLabel), c.id.at("promo")).name(std::string(kPromoClip));
    instructions(a);
    rooms(a, c);
    closeUps(a, c);
    innerViews(a, c);
    slideSound(a.movie());
    return a.finish();
}

// The specialisation for level 15 ties the number to this builder, so a caller that knows the
// level by its number needs no mention of the function's own name.
template <>
rt::MoviePtr levelMovie<15>() {
    return buildEscape15Movie();
}

}  // namespace art
