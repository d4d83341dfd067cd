// The art of the first level, "Escape1": four furnished rooms and a small fifth view, 44
// close-ups, ten inner views, thirty objects, and the clips the level's scripts drive.
//
// Every clip a room shares with a close-up is one symbol placed twice (small in the room),
// so the two show one state. The ways between the rooms stand behind the puzzles: the door of
// zoom2 opens onto main2 (and keeps a way there from main1), the door of zoom19 onto main3,
// the slide of zoom29 (reached through the panel of zoom28) onto main4, the hatch of zoom41
// onto main5. Each room has a way back to the one before.
//
// Dials show the digit of their frame (frame 5 shows 5); the clue views show the codes and
// orders; the puzzles that need no clue show their goal beside them.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include "art/lib/draw/keyhole.h"
#include "art/lib/draw/kit.h"
#include "art/lib/draw/lit.h"
#include "art/lib/level_art.h"
#include "art/lib/movies.h"
#include "art/lib/pieces.h"
#include "levels/escape1/tables.h"
#include "levels/level_movie.h"

namespace art {

namespace {

const std::string kId = "Escape1/";

// ---- the objects --------------------------------------------------------------------------

using namespace levels::escape1;

// Each object's picture; the two stones, the two irons, the two sticks, the keys and the clue
// papers of one name differ plainly in form and colour.
const draw::ObjectLook& lookOf(int frame) {
    using draw::Thing;
    static const draw::ObjectLook looks[] = {
        {Thing::Stick},                    // (no object 0)
        {Thing::Stick},                    // 1 a forked brown stick
        {Thing::Stick, 0xd9c8a0, 1},       // 2 a straight pale stick
        {Thing::Rope},                     // 3
        {Thing::Stone},                    // 4 a round grey stone
        {Thing::Iron},                     // 5 a cast iron weight
        {Thing::Stone, 0x9a6a40, 1},       // 6 a flat brown stone
        {Thing::Iron, 0, 1},               // 7 a bar of iron
        {Thing::Paper},                    // 8
        {Thing::LeverPart},                // 9
        {Thing::Magnet},                   // 10
        {Thing::Mobile},                   // 11
        {Thing::Key},                      // 12 a gold key
        {Thing::Paper, 0xf3e3b0, 1},       // 13
        {Thing::Knife},                    // 14
        {Thing::Pillow},                   // 15
        {Thing::Paper, 0xdfeef5, 2},       // 16
        {Thing::Paper, 0xf0d0d0, 0},       // 17
        {Thing::Key, 0xb8c0c6, 0},         // 18 a silver key
        {Thing::ScrewDriver},              // 19
        {Thing::Symbol, 0x3d8eb9, 0},      // 20
        {Thing::Symbol, 0xc9503c, 1},      // 21
        {Thing::Star},                     // 22
        {Thing::Symbol, 0x5a9e6f, 2},      // 23
        {Thing::Paper, 0xe3f0d0, 1},       // 24
        {Thing::Lever},                    // 25
        {Thing::Star, 0xc9d1d6, 1},        // 26
        {Thing::SlingShot},                // 27
        {Thing::Key, 0x5a5f66, 1},         // 28 the iron key
        {Thing::Box},                      // 29
        {Thing::Wood},                     // 30
    };
    return looks[frame >= 1 && frame <= kObjects ? frame : 0];
}

// An object's picture, drawn into a clip, on frames first..last (0: all). No words: its name
// shows in the bar's name field when it is pressed.
void drawObject(ClipBuilder& c, int frame, int first, int last) {
    auto p = c.place(draw::objectShape(c.movie(), lookOf(frame), kObjectSize));
    if (first > 0) p.span(first, last);
}

// The strip of the bar's slots and the flight clip: frame N shows object N.
void addObjectStrip(MovieBuilder& mb) {
    auto strip = mb.clip("Escape1.objects", kObjects);
    strip.stopOnEveryFrame();
    // A press anywhere on the slot takes the object, also between a rope's coils.
    draw::Sketch hit;
    hit.hitArea({-kObjectSize / 2, -kObjectSize / 2, kObjectSize, kObjectSize});
    strip.place(hit.shape(mb, kId + "pthit"));
    for (int f = 1; f <= kObjects; ++f) drawObject(strip, f, f, f);
}

// A clip offering object N (the picture drawn in the clip itself, so a tap names it).
std::string pickup(MovieBuilder& mb, int frame) {
    std::string id = kId + "pt" + std::to_string(frame);
    if (mb.has(id)) return id;
    auto c = mb.clip(id, 1);
    draw::Sketch hit;
    hit.hitArea({-kObjectSize / 2, -kObjectSize / 2, kObjectSize, kObjectSize});
    c.place(hit.shape(mb, kId + "pthit"));
    drawObject(c, frame, 0, 0);
    return id;
}

PlaceBuilder addPt(ClipBuilder& parent, int frame, double x, double y) {
    return parent.place(pickup(parent.movie(), frame), x, y).name("pt" + std::to_string(frame));
}

// ---- pictures and animations ------------------------------------------------------------------

const draw::Palette& palette() { return draw::levelPalette(1); }

// Lines of words in the level's ink.
void lines(ClipBuilder& c, const std::vector<std::string>& text, double x, double y, double w, double size, int first = 0,
           int last = 0) {
    textLines(c, text, x, y, w, size, first, last, palette().ink);
}

// How a clip's thing looks in each state: at rest, moving, done.
enum class State { Rest, Moving, Done };
using Look = std::function<void(draw::Sketch&, const draw::Box&, const draw::Palette&, State)>;
const std::map<std::string, Look>& clipLooks();

// A stretch of a clip's frames showing the thing in one state. The state is drawn, not
// written: a room's small copy of the clip shows the same picture, and words would shrink
// there to a few pixels.
struct Stretch {
    int first, last;
    State state;
};

// The picture of a clip's thing lets presses through (kept inside a holder that takes none),
// so a tap on a room's copy reaches the spot drawn beneath it, while the clip's own pieces
// (dials, buttons, objects, doorways) still take theirs. A clip tapped as a whole (tap), an
// inner view's paper or box, keeps its picture pressable.
ClipBuilder staged(MovieBuilder& mb, const std::string& name, double w, double h, int frames,
                   const std::vector<Stretch>& stretches, bool opens = false, bool tap = false) {
    auto c = opens ? art::opening(mb, kId + name, frames) : mb.clip(kId + name, frames);
    c.stop(1).stop(frames);
    auto look = clipLooks().find(name);
    if (look == clipLooks().end()) return c;
    for (auto& s : stretches) {
        static const char* stateName[] = {"rest", "moving", "done"};
        std::string key = "e1/" + name + "/" + stateName[int(s.state)];
        auto shape = draw::propShape(mb, key, w, h, palette(), [&](draw::Sketch& k, const draw::Box& b,
                                                                   const draw::Palette& p) {
            look->second(k, draw::Box{b.r(8, 16, 84, 80)}, p, s.state);
        });
        if (tap) {
            c.place(shape).span(s.first, s.last);
            continue;
        }
        std::string holder = kId + "picture/" + key;
        if (!mb.has(holder)) mb.clip(holder, 1).place(shape);
        c.place(holder).span(s.first, s.last).mouseEnabled(false).mouseChildren(false);
    }
    return c;
}

// The usual stretches: at rest on frame 1, moving, done on the last frame.
std::vector<Stretch> restMovingDone(int frames) {
    return {{1, 1, State::Rest}, {2, frames - 1, State::Moving}, {frames, frames, State::Done}};
}

// A clip that a tap opens: at rest on frame 1, "a1" on frame 2, open on its last frame.
ClipBuilder opening(MovieBuilder& mb, const std::string& name, double w, double h, int frames = 10) {
    return staged(mb, name, w, h, frames, restMovingDone(frames), true, true);
}

// A stroked frame without fill, for highlights.
std::string outline(MovieBuilder& mb, double w, double h, std::uint32_t rgb) {
    std::string id = kId + "outline/" + std::to_string(int(w)) + "x" + std::to_string(int(h));
    if (mb.has(id)) return id;
    rt::Path p;
    p.kind = rt::Path::Kind::Rect;
    p.x = 2;
    p.y = 2;
    p.width = w - 4;
    p.height = h - 4;
    p.stroke = {true, rgb, 1, 6};
    return mb.shape(id, rt::ShapeDef{{p}});
}

// ---- dials, buttons, tiles ---------------------------------------------------------------------

// A dial: frame N shows the digit first + N - 1 on the kit's dial face.
std::string kitDial(MovieBuilder& mb, const std::string& id, int faces, int first) {
    if (mb.has(id)) return id;
    auto c = mb.clip(id, faces);
    c.stopOnEveryFrame();
    c.place(draw::propShape(mb, "e1/dialface", 60, 80, palette(), draw::dialFace));
    for (int f = 1; f <= faces; ++f)
        c.place(draw::text(mb, std::to_string(first + f - 1), 60, 50, {draw::type::title, palette().ink, true}), 0, 16)
            .onFrame(f);
    return id;
}

// Dials of the locks: frame N shows N, ten frames (the last is never rested on).
std::string lockDial(MovieBuilder& mb) { return kitDial(mb, kId + "dial", 10, 1); }

// Dials of the linked pairs: six faces, every one shown.
std::string pairDial(MovieBuilder& mb) { return kitDial(mb, kId + "pairdial", 6, 1); }

// A pad button: no hand cursor; frame 1 raised, frame 2 ("down") sunk with a lit rim, shown
// while the pointer holds it down.
std::string padButton(MovieBuilder& mb, int k) {
    std::string id = kId + "padbutton" + std::to_string(k);
    if (!mb.has(id)) {
        auto c = mb.clip(id, 2);
        c.stopOnEveryFrame().label(2, "down");
        for (int f = 1; f <= 2; ++f) {
            bool down = f == 2;
            c.place(draw::propShape(mb, down ? "e1/padbuttondown" : "e1/padbutton", 80, 80, palette(),
                                    [down](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
                                        draw::padButton(s, b, p, down);
                                    }))
                .onFrame(f);
            c.place(draw::text(mb, std::to_string(k), 80, 50, {draw::type::title, palette().ink, true}), 0, down ? 16 : 12)
                .onFrame(f);
        }
    }
    return id;
}

// The selection mark of a tile: frame 1 nothing, frame 2 a bright frame.
std::string markClip(MovieBuilder& mb, double size) {
    std::string id = kId + "mark" + std::to_string(int(size));
    if (mb.has(id)) return id;
    auto m = mb.clip(id, 2);
    m.stopOnEveryFrame();
    m.place(outline(mb, size, size, 0xff3030)).span(2, 2);
    return id;
}

// A tile: one face per frame, optionally with its mark `m`.
std::string tile(MovieBuilder& mb, const std::string& name, double size, const std::vector<std::string>& faces,
                 const std::vector<std::uint32_t>& fills, bool withMark) {
    std::string id = kId + name;
    int frames = static_cast<int>(faces.size());
    auto c = mb.clip(id, frames);
    c.stopOnEveryFrame();
    for (int f = 1; f <= frames; ++f) {
        std::uint32_t fill = fills[static_cast<std::size_t>(f - 1) % fills.size()];
        c.place(draw::propShape(mb, "e1/tile/" + std::to_string(fill), size, size, palette(),
                                [fill](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
                                    draw::tile(s, b, p, fill);
                                }))
            .onFrame(f);
        if (!faces[f - 1].empty())
            c.place(draw::text(mb, faces[f - 1], size, size * 0.6, {std::min(draw::type::title, size * 0.4), palette().ink, true}),
                    0, size * 0.18)
                .onFrame(f);
    }
    if (withMark) c.place(markClip(mb, size)).name("m");
    return id;
}

// A tile's picture, still, on one frame of a clip: a solved board keeps showing its tiles as
// they were left (the tiles themselves stand on the board's first frame only).
void stillTile(ClipBuilder& c, int frame, double x, double y, double size, std::uint32_t fill, const std::string& face) {
    MovieBuilder& mb = c.movie();
    c.place(draw::propShape(mb, "e1/tile/" + std::to_string(fill), size, size, palette(),
                            [fill](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) { draw::tile(s, b, p, fill); }),
            x, y)
        .onFrame(frame);
    if (!face.empty())
        c.place(draw::text(mb, face, size, size * 0.6, {std::min(draw::type::title, size * 0.4), palette().ink, true}), x,
                y + size * 0.18)
            .onFrame(frame);
}

// ---- the clips of the views ---------------------------------------------------------------------

constexpr int kAnim = 10;  // frames of a plain opening animation

void doorOfRoom1(MovieBuilder& mb) {
    // Frame 20: the stick levered the jammed lock, the wood fell out; the iron key opens it.
    auto c = staged(mb, "mc2", 320, 440, 30,
                    {{1, 20, State::Rest}, {21, 29, State::Moving}, {30, 30, State::Done}});
    c.stop(20);
    addPt(c, 30, 160, 380).span(20, 20);
    // The open doorway itself is the way through.
    c.place(draw::spotClip(mb, "", 200, 220, palette())).at(60, 120).name("main2").button().span(30, 30);
}

void tileSwap(MovieBuilder& mb) {
    auto t = tile(mb, "tile7", 80, {"1", "2", "3", "4", "5", "6", "7"}, {0xf9e79f}, true);
    auto c = staged(mb, "mc3", 400, 400, kAnim, restMovingDone(kAnim));
    // Places 1 to 6 around the centre, 7 in the middle.
    const double cx = 160, cy = 170;
    const double pos[7][2] = {{cx, cy - 130}, {cx + 115, cy - 65}, {cx + 115, cy + 65},
                              {cx, cy + 130}, {cx - 115, cy + 65}, {cx - 115, cy - 65}, {cx, cy}};
    for (int k = 0; k < 7; ++k)
        c.place(t, pos[k][0], pos[k][1]).onFrame(1).name("M" + std::to_string(k + 1)).button();
    addPt(c, 2, 200, 230).onFrame(kAnim);
}

void targetOfRoom1(MovieBuilder& mb) {
    // Frame 2: the sling shot is aimed; from frame 3 the stone flies and the iron falls.
    auto c = staged(mb, "mc6", 200, 200, 12, {{1, 2, State::Rest}, {3, 11, State::Moving}, {12, 12, State::Done}});
    c.stop(2);
    addPt(c, 5, 100, 160).onFrame(12);
}

void pad(MovieBuilder& mb, const std::string& name, int buttons, int reward) {
    auto c = staged(mb, name, 420, 300, kAnim, restMovingDone(kAnim));
    for (int k = 1; k <= buttons; ++k) {
        int row = buttons > 4 ? (k - 1) / 3 : 0;
        int col = buttons > 4 ? (k - 1) % 3 : k - 1;
        double x = buttons > 4 ? 70 + col * 100 : 25 + col * 100;
        c.place(padButton(mb, k), x, 60 + row * 100).onFrame(1).name("n" + std::to_string(k));
    }
    addPt(c, reward, 210, 170).onFrame(kAnim);
}

void dialLock(MovieBuilder& mb, const std::string& name, int dials, const std::string& prefix, int reward) {
    double w = 100 + dials * 80;
    auto c = staged(mb, name, w, 300, kAnim, restMovingDone(kAnim), true);
    dialRow(c, lockDial(mb), prefix, dials, 60, 90, 80);
    addPt(c, reward, w / 2, 170).onFrame(kAnim);
}

// A mechanism that a drop sets going; what it uncovers (a clue, an object) shows when done.
void mechanism(MovieBuilder& mb, const std::string& name, const std::vector<std::string>& doneLines = {},
               int reward = 0) {
    auto c = staged(mb, name, 400, 320, kAnim, restMovingDone(kAnim));
    if (!doneLines.empty()) lines(c, doneLines, 0, name == "mc8" ? 180 : 90, 400, 26, kAnim, kAnim);
    if (reward) addPt(c, reward, 200, 220).onFrame(kAnim);
}

// A round push button, drawn without words.
std::string pushButton(MovieBuilder& mb, const std::string& id, double size) {
    if (mb.has(id)) return id;
    auto b = mb.clip(id, 1);
    b.place(draw::propShape(mb, id + "/face", size, size, palette(), [](draw::Sketch& s, const draw::Box& k,
                                                                        const draw::Palette& p) {
        s.circle(k.at(50, 54), k.len(46), draw::darker(p.metal, 0.35));
        s.circle(k.at(50, 48), k.len(40), p.accent);
        s.noOutline();
        s.ellipse(k.r(30, 22, 30, 18), draw::kWhite, 0.35);
    }));
    return id;
}

void rotation(MovieBuilder& mb) {
    auto t = tile(mb, "tile9", 90, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, {0xd6eaf8}, false);
    auto c = staged(mb, "mc42", 380, 400, kAnim, restMovingDone(kAnim));
    c.label(kAnim, "a1");
    const double x0 = 45, y0 = 50, pitch = 100;
    for (int p = 0; p < 9; ++p)
        c.place(t, x0 + (p % 3) * pitch, y0 + (p / 3) * pitch).onFrame(1).name("i" + std::to_string(p + 1));
    // A turn button where the four tiles of its quad meet: a round arrow.
    std::string turn = kId + "turn";
    {
        auto b = mb.clip(turn, 1);
        b.place(draw::propShape(mb, "e1/turn", 44, 44, palette(), [](draw::Sketch& s, const draw::Box& k,
                                                                      const draw::Palette& p) {
            draw::iconButton(s, k, p, draw::Icon::Retry);
        }));
    }
    const double corners[4][2] = {{x0 + 95, y0 + 95}, {x0 + 195, y0 + 95}, {x0 + 95, y0 + 195}, {x0 + 195, y0 + 195}};
    for (int k = 0; k < 4; ++k)
        c.place(turn, corners[k][0] - 22, corners[k][1] - 22).onFrame(1).name("n" + std::to_string(k + 1));
    // Solved, the wall shows its tiles in order, and the middle one gives way to a button.
    for (int p = 0; p < 9; ++p)
        if (p != 4) stillTile(c, kAnim, x0 + (p % 3) * pitch, y0 + (p / 3) * pitch, 90, 0xd6eaf8, std::to_string(p + 1));
    c.place(pushButton(mb, kId + "pushbutton", 90), x0 + pitch, y0 + pitch).onFrame(kAnim).name("button").button();
}

// The girl who waits in room 2: she walks off to the right and fades once the last lock is open.
void figure(MovieBuilder& mb) {
    auto c = mb.clip(kId + "girlMc", 20);
    c.stop(1).stop(20);
    auto who = draw::propShape(mb, "e1/girl", 90, 200, palette(), [](draw::Sketch& s, const draw::Box& b,
                                                                      const draw::Palette& p) {
        s.shadow(b.r(10, 0, 80, 100));
        s.rect(b.r(34, 78, 10, 22), 0xe8c4a0);
        s.rect(b.r(56, 78, 10, 22), 0xe8c4a0);
        draw::litRight(s.polygon(b.pts({{30, 32}, {70, 32}, {88, 80}, {12, 80}}), p.accent));
        s.rect(b.r(16, 34, 10, 30), 0xe8c4a0);
        s.rect(b.r(74, 34, 10, 30), 0xe8c4a0);
        s.ellipse(b.r(24, 0, 52, 34), 0x5a3a22);
        draw::litRight(s.circle(b.at(50, 18), b.len(20), 0xf0d2b4), 0.12);
        s.noOutline();
        s.circle(b.at(42, 17), b.len(2.5), p.ink);
        s.circle(b.at(58, 17), b.len(2.5), p.ink);
    });
    Pose from;
    from.x = 55;
    from.y = 50;
    Pose gone = from;
    gone.x = 180;
    gone.alpha = 0;
    c.place(who).span(1, 19).pose(from).tweenTo(19, gone);
}

void cupboard(MovieBuilder& mb) {
    // "s1" on frame 1 takes the key; frame 21 ("a1") is the dial lock inside the opened door;
    // the lock opens from "a1" onto the screwdriver.
    auto c = staged(mb, "mc27", 420, 320, 30, {{1, 1, State::Rest}, {2, 20, State::Moving}, {21, 30, State::Done}});
    c.label(1, "s1").label(21, "a1").stop(21);
    dialRow(c, lockDial(mb), "N", 4, 60, 100, 80, 21);
    addPt(c, 19, 210, 200).onFrame(30);
}

// The step of the panel: low on frame 1, risen on frame 2.
std::string step(MovieBuilder& mb) {
    std::string id = kId + "step";
    auto c = mb.clip(id, 2);
    for (int f = 1; f <= 2; ++f) {
        double rise = f == 1 ? 0 : -18;
        c.place(draw::propShape(mb, "e1/step" + std::to_string(f), 120, 40, palette(),
                                [](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
                                    draw::litRight(s.rect(b.r(0, 10, 100, 80), p.wood));
                                    s.line({b.at(4, 50), b.at(96, 50)}, draw::darker(p.wood, 0.25), 2);
                                }),
                0, rise)
            .onFrame(f);
    }
    return id;
}

void panelOfRoom3(MovieBuilder& mb) {
    // Unscrewed, the panel shows the slide mechanism (frame 112, "a2"); the step rises once
    // the slide is solved. The way to the slide (zoom29) is behind the panel.
    auto c = staged(mb, "mc28", 400, 320, 124, {{1, 1, State::Rest}, {2, 111, State::Moving}, {112, 124, State::Done}});
    c.label(112, "a2").stop(112);
    c.place(step(mb), 20, 250).span(112, 124).name("step");
    c.place(draw::spotClip(mb, "e1/slide", 200, 140, palette(), [](draw::Sketch& k, const draw::Box& b,
                                                                   const draw::Palette& p) {
         draw::litDown(k.round(b.r(0, 0, 100, 100), 8, draw::darker(p.metal, 0.3)));
         for (int i = 0; i < 4; ++i)
             for (int j = 0; j < 3; ++j) k.round(b.r(6 + i * 23.0, 8 + j * 30.0, 19, 25), 3, draw::lighter(p.wood, 0.3));
     }))
        .at(180, 90)
        .name("zoom29")
        .button()
        .span(112, 124);
}

void slide(MovieBuilder& mb) {
    auto t = tile(mb, "tile16", 80, {"1", "2", "3", "4", ""}, {0xfad7a0, 0xfad7a0, 0xfad7a0, 0xfad7a0, 0xf4f6f6}, true);
    auto c = staged(mb, "mc29", 400, 420, kAnim, restMovingDone(kAnim));
    for (int p = 0; p < 16; ++p)
        c.place(t, 28 + (p % 4) * 86, 40 + (p / 4) * 86).onFrame(1).name("M" + std::to_string(p + 1)).button();
}

void linkedDials(MovieBuilder& mb) {
    auto c = staged(mb, "mc32", 420, 300, kAnim, restMovingDone(kAnim));
    const char* names[] = {"c1", "n1", "c2", "n2"};
    const double xs[] = {40, 120, 250, 330};
    for (int k = 0; k < 4; ++k) c.place(pairDial(mb), xs[k], 90).onFrame(1).name(names[k]).button();
    addPt(c, 20, 210, 200).onFrame(kAnim);
}

// A socket that takes a thing: empty, filling, filled.
std::string socket(MovieBuilder& mb, const std::string& name) {
    staged(mb, name, 100, 100, 6, {{1, 1, State::Rest}, {2, 5, State::Moving}, {6, 6, State::Done}});
    return kId + name;
}

void starSockets(MovieBuilder& mb) {
    auto s = socket(mb, "starsocket");
    auto c = staged(mb, "mc38", 420, 300, kAnim, restMovingDone(kAnim));
    c.place(s, 70, 90).span(1, kAnim - 1).name("st1");
    c.place(s, 250, 90).span(1, kAnim - 1).name("st2");
    // Both stars set in, the sockets stay filled once the board has given its symbol.
    for (double x : {70.0, 250.0})
        c.place(kId + "picture/e1/starsocket/done", x, 90).onFrame(kAnim).mouseEnabled(false).mouseChildren(false);
    addPt(c, 23, 210, 190).onFrame(kAnim);
}

// The colour sort: four rings of four around four link places.
void colourSort(MovieBuilder& mb) {
    auto w = socket(mb, "wheelsocket");
    // Frame 1 an empty place, then red, blue, green, yellow.
    auto t = tile(mb, "tile20", 64, {"", "", "", "", ""}, {0xf4f6f6, 0xe74c3c, 0x5dade2, 0x58d68d, 0xf4d03f}, false);
    auto c = staged(mb, "mc39", 400, 420, 22,
                    {{1, 1, State::Rest}, {2, 12, State::Moving}, {13, 13, State::Rest}, {14, 21, State::Moving},
                     {22, 22, State::Done}});
    c.label(13, "a2").stop(13);
    for (int k = 1; k <= 3; ++k) c.place(w, 20 + (k - 1) * 130, 120).span(1, 12).name("w" + std::to_string(k));
    // Grid columns and rows of the twenty places (a 5 x 5 grid with its middle and corners
    // between the rings left out).
    const int cells[20][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 0}, {3, 1}, {4, 0}, {4, 1}, {1, 2},
                              {0, 3}, {0, 4}, {1, 3}, {1, 4}, {2, 3}, {3, 3}, {4, 3}, {3, 4}, {4, 4}, {3, 2}};
    for (int p = 0; p < 20; ++p)
        c.place(t, 24 + cells[p][0] * 72, 50 + cells[p][1] * 72).onFrame(13).name("i" + std::to_string(p + 1)).button();
    // Solved, each square of four shows its colour and the links stay empty, as the goal says.
    const std::uint32_t blue = 0x5dade2, yellow = 0xf4d03f, green = 0x58d68d, red = 0xe74c3c, empty = 0xf4f6f6;
    const std::uint32_t solved[20] = {blue,  blue,  blue,  blue,  empty, yellow, yellow, yellow, yellow, empty,
                                      green, green, green, green, empty, red,    red,    red,    red,    empty};
    for (int p = 0; p < 20; ++p) stillTile(c, 22, 24 + cells[p][0] * 72, 50 + cells[p][1] * 72, 64, solved[p], "");
    addPt(c, 24, 200, 220).onFrame(22);
}

void closing(MovieBuilder& mb) { staged(mb, "mc43", 500, 340, 30, restMovingDone(30)); }

void clueClip(MovieBuilder& mb, const std::string& name, const std::vector<std::string>& clue, int reward = 0) {
    auto c = opening(mb, name, 420, 320);
    lines(c, clue, 0, 80, 420, 30, kAnim, kAnim);
    if (reward) addPt(c, reward, 210, 200).onFrame(kAnim);
}

void innerClip(MovieBuilder& mb, const std::string& name, int reward, bool withHit) {
    auto c = staged(mb, name, 420, 320, kAnim, restMovingDone(kAnim));
    c.label(1, "s1");
    if (withHit) {
        // Where the rope is tied: a notch in the fork, ringed.
        auto hit = mb.clip(kId + "vhit", 1);
        hit.place(draw::propShape(mb, "e1/vhit", 160, 100, palette(), [](draw::Sketch& s, const draw::Box& b,
                                                                          const draw::Palette& p) {
            s.noOutline();
            s.ellipse(b.r(0, 0, 100, 100), p.accent, 0.18);
            s.outline(p.accent, 3);
            s.ellipse(b.r(6, 8, 88, 84), p.accent, 0);
        }));
        c.place(hit.id(), 130, 120).onFrame(1).name("vhit");
    }
    addPt(c, reward, 210, 200).onFrame(kAnim);
}

void woodOfIner2(MovieBuilder& mb) {
    auto c = staged(mb, "mci2", 420, 320, 20,
                    {{1, 1, State::Rest}, {2, 9, State::Moving}, {10, 10, State::Rest}, {11, 19, State::Moving},
                     {20, 20, State::Done}});
    c.label(1, "f1").label(10, "f2").label(20, "f3").stop(10);
    addPt(c, 28, 210, 200).onFrame(20);
}

// ---- how the things look ---------------------------------------------------------------------

// The whole box of a clip from the box its look is drawn in (8 % in from the sides, 16 % from
// the top, 4 % from the bottom).
draw::Box whole(const draw::Box& b) { return draw::Box{b.r(-8.0 / 0.84, -20, 100 / 0.84, 125)}; }

const std::map<std::string, Look>& clipLooks() {
    using draw::Box;
    using draw::Palette;
    using draw::Sketch;
    auto open = [](State s) { return s == State::Done; };
    // Alike things of the level are told apart by colour, as their names and clues say.
    auto tinted = [](const Palette& p, std::uint32_t metal) {
        Palette q = p;
        q.metal = metal;
        return q;
    };
    auto safeLook = [open](Sketch& k, const Box& b, const Palette& p, State s) { draw::safe(k, b, p, open(s)); };
    auto blackSafeLook = [open, tinted](Sketch& k, const Box& b, const Palette& p, State s) {
        draw::safe(k, b, tinted(p, 0x4a4d52), open(s));
    };
    auto chestLook = [open](std::uint32_t colour) {
        return [open, colour](Sketch& k, const Box& b, const Palette& p, State s) {
            draw::chest(k, Box{b.r(0, 30, 100, 70)}, p, open(s), colour);
        };
    };
    auto plateLook = [](int dials) {
        return [dials](Sketch& k, const Box& b, const Palette& p, State) { draw::dialPlate(k, Box{b.r(0, 10, 100, 60)}, p, dials); };
    };
    auto padLook = [](std::uint32_t plate) {
        return [plate](Sketch& k, const Box& b, const Palette& p, State) {
            std::uint32_t face = plate ? plate : p.metal;
            k.round(b.r(0, 0, 100, 100), 10, draw::darker(face, 0.25));
            draw::litDown(k.round(b.r(3, 4, 94, 92), 8, face));
        };
    };
    // Unfolded, a clue paper is a sheet as large as the clip, its words written on it; folded
    // or open, it keeps the colour of its picture in the bar.
    auto paperLook = [](int picture) {
        return [picture](Sketch& k, const Box& b, const Palette& p, State s) {
            const draw::ObjectLook& look = lookOf(picture);
            if (s == State::Done) {
                k.round(whole(b).r(2, 4, 96, 92), 6, look.color ? look.color : p.paper);
                return;
            }
            draw::drawThing(k, Box{b.r(20, 0, 60, 100)}, look);
        };
    };
    // A board the tiles of a puzzle lie in.
    auto trayLook = [](Sketch& k, const Box& b, const Palette& p, State) {
        draw::litRight(k.round(whole(b).r(2, 4, 96, 94), 14, draw::darker(p.wood, 0.2)));
        draw::litDown(k.round(whole(b).r(5, 7, 90, 88), 10, draw::darker(p.wood, 0.45)));
    };
    auto socketLook = [](int hole, draw::Thing thing) {
        return [hole, thing](Sketch& k, const Box& b, const Palette& p, State s) {
            draw::socket(k, whole(b), p, hole);
            if (s == State::Done) draw::drawThing(k, Box{whole(b).r(15, 15, 70, 70)}, {thing});
        };
    };
    static const std::map<std::string, Look> looks = {
        // The doors and the cupboard a key opens show their keyhole until they are open.
        {"mc2", [open](Sketch& k, const Box& b, const Palette& p, State s) {
             Box door{b.r(15, 0, 70, 100)};
             draw::door(k, door, p, open(s));
             if (!open(s)) draw::keyhole(k, Box{door.r(76, 60, 8, 11)}, p);
         }},
        {"mc3", [open](Sketch& k, const Box& b, const Palette& p, State s) { draw::drawers(k, b, p, 3, open(s)); }},
        {"mc6", [](Sketch& k, const Box& b, const Palette& p, State s) {
             draw::hook(k, Box{b.r(35, 0, 30, 40)}, p);
             if (s == State::Rest) draw::drawThing(k, Box{b.r(30, 34, 40, 40)}, {draw::Thing::Iron});
         }},
        // Rung, the bell lets down a slip from its clapper: the pad's clue is written on it.
        {"mc8", [](Sketch& k, const Box& b, const Palette& p, State s) {
             if (s != State::Done) {
                 draw::bell(k, Box{b.r(25, 0, 50, 60)}, p);
                 return;
             }
             draw::bell(k, Box{b.r(34, 0, 32, 42)}, p);
             k.line({b.at(50, 40), b.at(50, 50)}, p.ink, 2);
             k.round(whole(b).r(14, 52, 72, 42), 6, p.paper);
         }},
        {"mc10", padLook(0)}, {"mc12", padLook(0xc0504a)}, {"mc22", padLook(0)}, {"mc34", padLook(0x4a78b0)},
        {"mc14", chestLook(0x4f8a58)}, {"mc18", chestLook(0)}, {"mc40", chestLook(0)},
        {"mc16", blackSafeLook}, {"mc21", safeLook},
        {"mc25", [open](Sketch& k, const Box& b, const Palette& p, State s) { draw::drawers(k, Box{b.r(0, 30, 100, 70)}, p, 2, open(s)); }},
        {"mc26", [open](Sketch& k, const Box& b, const Palette& p, State s) { draw::cupboard(k, Box{b.r(10, 20, 80, 80)}, p, open(s)); }},
        {"mc27", [](Sketch& k, const Box& b, const Palette& p, State s) {
             draw::cupboard(k, b, p, s == State::Done);
             if (s == State::Rest) draw::keyhole(k, Box{b.r(46.5, 58, 7, 12)}, p);
         }},
        {"mc32", plateLook(4)}, {"mc36", plateLook(4)},
        {"mc15", [open](Sketch& k, const Box& b, const Palette& p, State s) { draw::lever(k, Box{b.r(30, 0, 40, 80)}, p, !open(s)); }},
        {"mc17", [](Sketch& k, const Box& b, const Palette& p, State) { draw::grate(k, Box{b.r(15, 20, 70, 60)}, p); }},
        {"mc19", [open](Sketch& k, const Box& b, const Palette& p, State s) {
             Box door{b.r(20, 0, 60, 100)};
             draw::door(k, door, p, open(s));
             if (!open(s)) draw::keyhole(k, Box{door.r(76, 60, 8, 11)}, p);
         }},
        {"mc28", [open](Sketch& k, const Box& b, const Palette& p, State s) { draw::hatch(k, b, p, open(s)); }},
        // Opened, the cushion shows the slit the star came out of.
        {"mc37", [](Sketch& k, const Box& b, const Palette& p, State s) {
             Box cushion{b.r(10, 30, 80, 60)};
             draw::cushion(k, cushion, p);
             if (s != State::Done) return;
             k.noOutline();
             k.ellipse(cushion.r(30, 44, 40, 22), draw::darker(p.accent, 0.55));
             k.outline();
         }},
        {"mc38", [](Sketch& k, const Box& b, const Palette& p, State) { draw::litDown(k.round(b.r(0, 20, 100, 60), 8, p.wood)); }},
        // A socket in a floor plate, the shape of the lever's foot; once the lever is in, it
        // stands thrown in it.
        {"mc41", [open](Sketch& k, const Box& b, const Palette& p, State s) {
             k.shadow(b.r(10, 70, 80, 24));
             k.round(b.r(10, 60, 80, 30), b.len(4), draw::darker(p.metal, 0.2));
             draw::litRight(k.round(b.r(14, 63, 72, 24), b.len(3), p.metal));
             draw::socket(k, Box{b.r(36, 56, 28, 36)}, p, 0);
             if (open(s)) draw::lever(k, Box{b.r(32, 12, 36, 80)}, p, true);
         }},
        {"mc43", [](Sketch& k, const Box& b, const Palette& p, State s) { draw::window(k, b, p, s == State::Rest); }},
        {"mci3", paperLook(8)}, {"mci4", paperLook(13)}, {"mci6", paperLook(17)}, {"mci7", paperLook(24)},
        // Cut, the pillow lies slit open under what was sewn in it.
        {"mci5", [](Sketch& k, const Box& b, const Palette& p, State s) {
             draw::drawThing(k, Box{b.r(20, 10, 60, 80)}, {draw::Thing::Pillow});
             if (s == State::Rest) return;
             k.noOutline();
             k.ellipse(b.r(36, 44, 28, 12), 0x6b6280);
             k.outline();
             k.line({b.at(34, 50), b.at(66, 50)}, p.ink, 2);
         }},
        // Split, the wood lies in two halves either side of what it held.
        {"mci2", [](Sketch& k, const Box& b, const Palette&, State s) {
             if (s != State::Done) {
                 draw::drawThing(k, Box{b.r(15, 5, 70, 90)}, {draw::Thing::Wood});
                 return;
             }
             draw::drawThing(k, Box{b.r(0, 40, 40, 60)}, {draw::Thing::Wood});
             draw::drawThing(k, Box{b.r(60, 40, 40, 60)}, {draw::Thing::Wood});
         }},
        {"mci1", [](Sketch& k, const Box& b, const Palette&, State s) {
             if (s == State::Rest) draw::drawThing(k, Box{b.r(20, 0, 60, 100)}, {draw::Thing::Stick, 0xd9c8a0, 1});
         }},
        {"mci8", [](Sketch& k, const Box& b, const Palette&, State s) {
             if (s != State::Done) {
                 draw::drawThing(k, Box{b.r(25, 5, 50, 90)}, {draw::Thing::Mobile});
                 return;
             }
             // Switched on, held upright in the hand: the message fills its lit screen, under
             // the earpiece, above the home button.
             Box phone{whole(b).r(25, 3, 50, 94)};
             draw::litRight(k.round(phone.area, phone.len(14), 0x2b2f36));
             k.round(phone.r(7, 10, 86, 76), phone.len(4), 0xd8ecf4);
             k.noOutline();
             k.rect(phone.r(7, 10, 86, 8), 0x6fa3c7);
             k.outline();
             k.round(phone.r(38, 4, 24, 2.5), phone.len(1), 0x5a5f66);
             k.circle(phone.at(50, 92.5), phone.len(8), 0x3a3f46);
         }},
        {"mc29", trayLook}, {"mc39", trayLook}, {"mc42", trayLook},
        {"starsocket", socketLook(1, draw::Thing::Star)}, {"wheelsocket", socketLook(0, draw::Thing::Symbol)},
        // Opened, the box shows its dark inside under its raised lid, the paper it held on top.
        {"mci11", [](Sketch& k, const Box& b, const Palette&, State s) {
             Box box{b.r(20, 10, 60, 80)};
             draw::drawThing(k, box, {draw::Thing::Box});
             if (s == State::Rest) return;
             k.polygon(box.pts({{12, 34}, {50, 20}, {88, 34}, {50, 48}}), 0x3a2a1c);
             k.polygon(box.pts({{12, 34}, {50, 20}, {50, -14}, {12, 0}}), 0xd0a070);
         }},
    };
    return looks;
}

// ---- the views -------------------------------------------------------------------------------

const std::vector<std::string>& viewLabels() {
    static const std::vector<std::string> views = [] {
        std::vector<std::string> v;
        for (int n = 1; n <= kRooms; ++n) v.push_back("main" + std::to_string(n));
        for (int n = 1; n <= kCloseUps; ++n) v.push_back("zoom" + std::to_string(n));
        for (int n : kInnerViews) v.push_back("iner" + std::to_string(n));
        return v;
    }();
    return views;
}

class Level1Art {
public:
    Level1Art() : art_(1, viewLabels(), kObjects + 1) {}

    rt::MoviePtr build() {
        addObjectStrip(mb());
        addSounds();
        makeClips();
        titleAndInstructions();
        room1();
        room2();
        room3();
        room4();
        room5();
        closeUps();
        innerViews();
        return art_.finish();
    }

private:
    MovieBuilder& mb() { return art_.movie(); }

    void addSounds() {
        tone(mb(), "Esc_dopen", rt::SoundDef::Wave::Saw, {{180, 0.12}, {140, 0.2}}, 0.35);
        tone(mb(), "Esc_copen", rt::SoundDef::Wave::Triangle, {{440, 0.08}, {660, 0.08}, {880, 0.14}}, 0.4);
        tone(mb(), "Esc_slide", rt::SoundDef::Wave::Noise, {{300, 0.25}}, 0.25);
    }

    void makeClips() {
        doorOfRoom1(mb());
        tileSwap(mb());
        targetOfRoom1(mb());
        mechanism(mb(), "mc8", {"the pad: first 1,", "then 2 ..."});
        pad(mb(), "mc10", 4, 7);
        pad(mb(), "mc12", 4, 8);
        dialLock(mb(), "mc14", 4, "n", 9);
        mechanism(mb(), "mc15", {"the black safe:", codeText(kAnswer16)});
        dialLock(mb(), "mc16", 4, "N", 10);
        mechanism(mb(), "mc17", {}, 11);
        dialLock(mb(), "mc18", 5, "N", 12);
        mechanism(mb(), "mc19");
        rotation(mb());
        figure(mb());
        dialLock(mb(), "mc21", 4, "N", 13);
        pad(mb(), "mc22", 6, 14);
        dialLock(mb(), "mc25", 4, "N", 17);
        dialLock(mb(), "mc26", 4, "N", 18);
        cupboard(mb());
        panelOfRoom3(mb());
        slide(mb());
        linkedDials(mb());
        pad(mb(), "mc34", 4, 21);
        {
            // The screen flickers between two tones; its code stays.
            auto c = mb().clip(kId + "mc35", 2);
            for (int f = 1; f <= 2; ++f)
                c.place(draw::propShape(mb(), "e1/screen" + std::to_string(f), 420, 240, palette(),
                                        [f](draw::Sketch& k, const draw::Box& b, const draw::Palette& p) {
                                            draw::screen(k, b, p, f == 1);
                                        }))
                    .onFrame(f);
            c.place(draw::text(mb(), "the dial lock:", 300, 40, {draw::type::body, 0xd8f3e0, true}), 60, 40);
            c.place(draw::text(mb(), codeText(kAnswer36, " "), 300, 60, {draw::type::title, 0xd8f3e0, true}), 60, 90);
        }
        dialLock(mb(), "mc36", 4, "n", 26);
        {
            auto c = opening(mb(), "mc37", 400, 320);
            addPt(c, 22, 200, 200).onFrame(kAnim);
        }
        starSockets(mb());
        colourSort(mb());
        dialLock(mb(), "mc40", 4, "N", 25);
        mechanism(mb(), "mc41");
        closing(mb());
        innerClip(mb(), "mci1", 27, true);
        woodOfIner2(mb());
        clueClip(mb(), "mci3", {"the green box: ? ? " + codeText(kAnswer14, " ", 2)});
        clueClip(mb(), "mci4", {"six buttons:", pressText(kPad22)});
        innerClip(mb(), "mci5", 29, false);
        clueClip(mb(), "mci6", {"key box: " + codeText(kAnswer26, " ")});
        clueClip(mb(), "mci7", {"lever box: " + codeText(kAnswer40, " ")});
        clueClip(mb(), "mci8", {"the chest:", codeText(kAnswer18, " ")});
        clueClip(mb(), "mci11", {}, 16);
    }

    // ---- furnishing the rooms ----

    // The size of a clip as its maker draws it.
    static rt::Point sizeOf(const std::string& clip) {
        static const std::map<std::string, rt::Point> sizes = {
            {"mc2", {320, 440}},  {"mc3", {400, 400}},  {"mc6", {200, 200}},  {"mc8", {400, 320}},
            {"mc10", {420, 300}}, {"mc12", {420, 300}}, {"mc14", {420, 300}}, {"mc15", {400, 320}},
            {"mc16", {420, 300}}, {"mc17", {400, 320}}, {"mc18", {500, 300}}, {"mc19", {400, 320}},
            {"mc21", {420, 300}}, {"mc22", {420, 300}}, {"mc25", {420, 300}}, {"mc26", {420, 300}},
            {"mc27", {420, 320}}, {"mc28", {400, 320}}, {"mc32", {420, 300}}, {"mc34", {420, 300}},
            {"mc36", {420, 300}}, {"mc37", {400, 320}}, {"mc38", {420, 300}}, {"mc39", {400, 420}},
            {"mc40", {420, 300}}, {"mc41", {400, 320}}, {"mc42", {380, 400}}, {"girlMc", {200, 260}}};
        auto it = sizes.find(clip);
        if (it == sizes.end()) throw std::logic_error("Escape1: no size for " + clip);
        return it->second;
    }

    // A room's copy of a clip, small, at (x, y), standing on or hanging from the furniture that
    // is the spot to look closer. The furniture's spot comes first, so a tap on the spot's name
    // lands on it. A clip the room only mirrors takes no press, and a second spot of that name
    // lies under it, so a tap anywhere on the thing looks closer; a clip the room binds is
    // worked where it stands (its dials, buttons and objects take their presses), and its
    // picture lets presses through to the wall.
    void roomClip(const std::string& view, const std::string& clip, double x, double y, double scale,
                  const std::string& zoom = "", rt::Rect furniture = {}, const std::string& key = "",
                  const draw::PropFn& prop = {}) {
        if (!zoom.empty()) {
            art_.addSpot(view, zoom, furniture, "e1/" + key, prop);
            // The copy's box, less the band of the furniture, so the furniture stays the
            // first thing under its own name.
            rt::Point size = sizeOf(clip);
            double top = y, bottom = y + size.y * scale;
            if (furniture.y + furniture.height / 2 < (top + bottom) / 2) top = std::max(top, furniture.y + furniture.height);
            else bottom = std::min(bottom, furniture.y);
            if (bottom > top && !boundInItsRoom(clip)) art_.addSpot(view, zoom, {x, top, size.x * scale, bottom - top});
        }
        auto copy = art_.addRoomCopy(view, kId + clip, clip, x, y, scale);
        if (!zoom.empty() && !boundInItsRoom(clip)) copy.mouseEnabled(false).mouseChildren(false);
    }

    // The clips a room binds to their close-up's scripts (levels/escape1/rooms.cpp); the others
    // it only mirrors.
    static bool boundInItsRoom(const std::string& clip) {
        static const std::set<std::string> bound = {"mc2",  "mc3",  "mc6",  "mc10", "mc42", "mc27",
                                                    "mc28", "mc32", "mc37", "mc38", "mc39"};
        return bound.count(clip) > 0;
    }

    // An object lying in a room by the spot of its close-up (drawn as what it lies on), at
    // (x, y) on the stage; a tap on it in the room does nothing (it is taken in the close-up),
    // so the spot leaves out the object's place and a tap beside it still looks closer.
    void roomObject(const std::string& view, int frame, const std::string& zoom, rt::Rect box, double x, double y,
                    const std::string& key, const draw::PropFn& prop) {
        art_.addProp(view, "e1/" + key, box, prop);
        const double half = kObjectSize * kRoomObjectScale / 2;
        double top = box.y, bottom = box.y + box.height;
        if (y > box.y + box.height / 2) bottom = std::min(bottom, y - half);
        else top = std::max(top, y + half);
        art_.addSpot(view, zoom, {box.x, top, box.width, bottom - top});
        art_.addToView(view, pickup(mb(), frame)).at(x, y).scale(kRoomObjectScale).name("pt" + std::to_string(frame));
    }
    static constexpr double kRoomObjectScale = 0.6;

    // A spot drawn as a thing of the room (a note, a picture, a window).
    void roomSpot(const std::string& view, const std::string& zoom, rt::Rect box, const std::string& key,
                  const draw::PropFn& prop) {
        art_.addSpot(view, zoom, box, "e1/" + key, prop);
    }

    // The way back to the room before: an open door.
    void doorBack(const std::string& view, const std::string& name, rt::Rect box) {
        art_.addSpot(view, name, box, "e1/doorback", [](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
            draw::door(s, b, p, true);
        });
    }

    // What the things of a room stand on or hang from.
    static void ledge(draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
        s.noOutline();
        s.rect(b.r(2, 100, 96, 40), draw::kBlack, 0.1);
        s.outline();
        draw::litRight(s.rect(b.r(0, 0, 100, 100), p.wood));
        s.polygon(b.pts({{10, 100}, {18, 100}, {12, 190}}), draw::darker(p.wood, 0.2));
        s.polygon(b.pts({{82, 100}, {90, 100}, {88, 190}}), draw::darker(p.wood, 0.2));
    }
    static void plinth(draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
        s.shadow(b.r(0, 0, 100, 100));
        draw::litRight(s.rect(b.r(0, 0, 100, 100), draw::darker(p.wood, 0.25)));
        s.line({b.at(3, 35), b.at(97, 35)}, draw::darker(p.wood, 0.45), 1.5);
    }
    static void beam(draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
        draw::litDown(s.rect(b.r(0, 0, 100, 100), draw::darker(p.wood, 0.1)));
        s.circle(b.at(8, 50), b.len(14), p.metal);
        s.circle(b.at(92, 50), b.len(14), p.metal);
    }
    static void mat(draw::Sketch& s, const draw::Box& b, const draw::Palette& p) { draw::rug(s, b, p); }
    // The attic wall's scratches: three rows of strokes, three, six and nine of them.
    static void scratches(draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 3 * (row + 1); ++i)
                s.line({b.at(10 + i * 9.0, 12 + row * 30.0), b.at(14 + i * 9.0, 34 + row * 30.0)}, draw::darker(p.wall, 0.4), 3);
    }
    static void sideTable(draw::Sketch& s, const draw::Box& b, const draw::Palette& p) { draw::table(s, b, p); }

    void caption(const std::string& view, const std::string& text) { art_.caption(view, text); }

    // The icon of one of the maker's other games: a little door or window in its own colours.
    std::string storeIcon(int k) {
        static const std::uint32_t colours[] = {0x3d8eb9, 0xc9503c, 0x5a9e6f, 0xd9a441, 0x7a5aa6, 0x2f8f8f,
                                                0xb85a8a, 0x6b7f3a, 0x4a5a8a, 0xc07a3a, 0x3a7a5a, 0x8a4a3a};
        std::uint32_t c = colours[k % 12];
        return draw::propShape(mb(), "e1/storeicon" + std::to_string(k), 80, 80, palette(),
                               [c, k](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
                                   s.round(b.r(0, 0, 100, 100), b.len(20), c);
                                   s.noOutline();
                                   s.round(b.r(4, 4, 92, 46), b.len(16), draw::lighter(c, 0.2));
                                   s.outline();
                                   if (k % 3 == 1) draw::window(s, draw::Box{b.r(22, 20, 56, 58)}, p);
                                   else if (k % 3 == 2) draw::hatch(s, draw::Box{b.r(22, 24, 56, 56)}, p, k % 2 == 0);
                                   else draw::door(s, draw::Box{b.r(28, 16, 44, 70)}, p, k % 2 == 1);
                               });
    }

    void titleAndInstructions() {
        auto& g = art_.gameMc();
        int start = art_.frameOf("start");
        addButton(g, "mcMoreGames", {1000, 380, 200, 60}, "more games").onFrame(start);
        lines(g, {"More games from us:"}, 40, 610, 400, 18, start, start);
        int k = 0;
        for (auto* cls : {"Symbol8copy10_459", "Symbol8copy11_466", "Symbol8copy12_465", "Symbol8copy14_468",
                          "Symbol8copy15_469", "Symbol8copy16_467", "Symbol8copy17_464", "Symbol8copy18_463",
                          "Symbol8copy6_454", "Symbol8copy7_453", "Symbol8copy95_449", "Symbol8copy9_458"}) {
            auto b = mb().clip(kId + "store/" + cls, 1);
            b.className(cls);
            b.place(storeIcon(k));
            g.place(b.id(), 40 + k * 88, 648).onFrame(start).name("storeButton" + std::to_string(k + 1)).button();
            ++k;
        }
        // A hand pointing at the icons, its finger down on its second frame.
        auto hand = mb().clip(kId + "hand", 2);
        hand.className("_124141copy_101");
        for (int f = 1; f <= 2; ++f)
            hand.place(draw::propShape(mb(), "e1/hand" + std::to_string(f), 80, 90, palette(), [f](draw::Sketch& s, const draw::Box& b, const draw::Palette&) {
                    double down = f == 2 ? 8 : 0;
                    const std::uint32_t skin = 0xf5cba7;
                    s.round(b.r(22, 40 + down, 56, 50), b.len(16), skin);
                    s.round(b.r(12, 4 + down, 20, 56), b.len(10), skin);
                    for (int i = 0; i < 3; ++i) s.round(b.r(34 + i * 14.0, 34 + down, 14, 24), b.len(7), skin);
                }))
                .onFrame(f);
        g.place(hand.id(), 1100, 690).onFrame(start).name("handClip");

        int inst = art_.frameOf("inst");
        lines(g, {"Tap a spot to look closer; \"back\" returns to the room.",
                  "Tap an object to pick it up; it goes to the bar on the right.",
                  "Drag an object from the bar onto the place where it belongs.",
                  "Some objects are looked at: tap them in the bar; \"close\" returns.",
                  "Clues give the codes: a dial shows the number of its turns."},
              140, 310, 1000, 22, inst, inst);
    }

    void room1() {
        caption("main1", "Room 1");
        roomClip("main1", "mc2", 20, 270, 0.8, "zoom2", {78, 612, 140, 30}, "doormat", mat);
        roomObject("main1", 1, "zoom1", {250, 420, 110, 200}, 320, 605, "corner",
                   [](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
                       draw::plant(s, draw::Box{b.r(0, 0, 100, 85)}, p);
                   });
        roomObject("main1", 4, "zoom5", {390, 120, 200, 250}, 490, 318, "window",
                   [](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
                       draw::window(s, draw::Box{b.r(0, 0, 100, 84)}, p);
                   });
        roomClip("main1", "mc6", 640, 84, 0.8, "zoom6", {650, 92, 140, 20}, "beam", beam);
        roomObject("main1", 3, "zoom4", {620, 300, 170, 90}, 745, 352, "shelf",
                   [](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
                       draw::shelf(s, draw::Box{b.r(0, 20, 100, 70)}, p, 1);
                   });
        roomClip("main1", "mc8", 820, 90, 0.45, "zoom8", {860, 96, 100, 18}, "bellbeam", beam);
        roomSpot("main1", "zoom9", {800, 220, 115, 90}, "picture", [](draw::Sketch& s, const draw::Box& b,
                                                                       const draw::Palette& p) {
            draw::painting(s, b, p, 0x7fae6b);
        });
        roomClip("main1", "mc10", 935, 300, 0.45, "zoom10", {950, 420, 160, 170}, "sidetable", sideTable);
        roomClip("main1", "mc3", 700, 400, 0.5, "zoom3", {710, 590, 180, 22}, "plinth", plinth);
        roomObject("main1", 6, "zoom7", {400, 640, 260, 70}, 590, 672, "rug",
                   [](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) { draw::rug(s, b, p); });
    }

    void room2() {
        caption("main2", "Room 2");
        doorBack("main2", "bmain1", {30, 300, 150, 290});
        roomClip("main2", "mc19", 120, 283, 1.0, "zoom19", {240, 594, 160, 30}, "doormat", mat);
        roomClip("main2", "mc42", 460, 110, 0.5, "zoom42", {470, 312, 170, 18}, "ledge", ledge);
        roomClip("main2", "girlMc", 480, 380, 1.0);
        roomClip("main2", "mc12", 690, 110, 0.4, "zoom12", {700, 232, 150, 16}, "ledge", ledge);
        roomSpot("main2", "zoom11", {880, 110, 90, 105}, "note", [](draw::Sketch& s, const draw::Box& b,
                                                                     const draw::Palette& p) { draw::noteOnWall(s, b, p); });
        roomSpot("main2", "zoom13", {990, 120, 80, 80}, "tornpaper",
                 [](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) { draw::noteOnWall(s, b, p, 2); });
        roomClip("main2", "mc15", 970, 272, 0.45, "zoom15", {990, 388, 130, 16}, "ledge", ledge);
        roomClip("main2", "mc14", 700, 340, 0.4, "zoom14", {690, 440, 190, 150}, "sidetable", sideTable);
        roomClip("main2", "mc16", 900, 470, 0.4, "zoom16", {915, 586, 140, 18}, "plinth", plinth);
        roomClip("main2", "mc17", 400, 600, 0.45, "zoom17", {430, 716, 120, 14}, "plinth", plinth);
        roomClip("main2", "mc18", 640, 600, 0.4, "zoom18", {650, 716, 180, 14}, "plinth", plinth);
    }

    void room3() {
        caption("main3", "Room 3");
        doorBack("main3", "main2", {30, 300, 150, 290});
        roomObject("main3", 15, "zoom23", {200, 440, 300, 170}, 270, 500, "bed",
                   [](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) { draw::bed(s, b, p); });
        roomClip("main3", "mc26", 390, 120, 0.4, "zoom26", {410, 240, 130, 16}, "ledge", ledge);
        roomSpot("main3", "zoom20", {560, 110, 110, 130}, "calendar", [](draw::Sketch& s, const draw::Box& b,
                                                                          const draw::Palette& p) {
            draw::noteOnWall(s, b, p, 5);
        });
        art_.addProp("main3", "e1/painting", {690, 110, 100, 80}, [](draw::Sketch& s, const draw::Box& b,
                                                                      const draw::Palette& q) {
            draw::painting(s, b, q, 0x6fa3c7);
        });
        art_.addProp("main3", "e1/paintingplaque", {678, 196, 124, 60}, draw::plaque);
        art_.addToView("main3", draw::text(mb(), "cupboard:", 114, 26, {draw::type::body, palette().ink, true}))
            .at(683, 200);
        art_.addToView("main3", draw::text(mb(), codeText(kAnswer27, " "), 114, 26, {draw::type::body, palette().ink, true}))
            .at(683, 226);
        roomClip("main3", "mc27", 540, 400, 0.6, "zoom27", {560, 586, 212, 18}, "plinth", plinth);
        roomClip("main3", "mc28", 800, 110, 0.5, "zoom28", {816, 262, 168, 16}, "ledge", ledge);
        roomClip("main3", "mc21", 806, 315, 0.4, "zoom21", {800, 430, 180, 160}, "sidetable", sideTable);
        roomClip("main3", "mc22", 960, 280, 0.4, "zoom22", {975, 395, 140, 16}, "ledge", ledge);
        roomClip("main3", "mc25", 965, 470, 0.4, "zoom25", {980, 586, 140, 18}, "plinth", plinth);
    }

    void room4() {
        caption("main4", "Room 4");
        doorBack("main4", "dmain3", {30, 300, 150, 290});
        roomSpot("main4", "zoom44", {200, 110, 170, 200}, "window44", [](draw::Sketch& s, const draw::Box& bx,
                                                                          const draw::Palette& p) { draw::window(s, bx, p); });
        auto note = [](int lines) {
            return [lines](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) { draw::noteOnWall(s, b, p, lines); };
        };
        roomSpot("main4", "zoom30", {390, 115, 80, 95}, "note30", note(3));
        roomSpot("main4", "zoom31", {480, 115, 80, 95}, "note31", note(2));
        roomSpot("main4", "zoom33", {390, 225, 170, 120}, "poster", note(6));
        roomClip("main4", "mc39", 590, 100, 0.45, "zoom39", {600, 292, 160, 16}, "ledge", ledge);
        roomSpot("main4", "zoom35", {790, 110, 120, 110}, "screen", [](draw::Sketch& s, const draw::Box& bx,
                                                                        const draw::Palette& p) { draw::screen(s, bx, p); });
        roomClip("main4", "mc32", 930, 110, 0.4, "zoom32", {950, 215, 130, 16}, "ledge", ledge);
        roomClip("main4", "mc34", 930, 250, 0.4, "zoom34", {950, 362, 130, 16}, "ledge", ledge);
        roomClip("main4", "mc38", 760, 250, 0.4, "zoom38", {775, 360, 140, 16}, "ledge", ledge);
        roomClip("main4", "mc36", 200, 360, 0.4, "zoom36", {190, 446, 190, 144}, "sidetable", sideTable);
        roomClip("main4", "mc40", 400, 470, 0.4, "zoom40", {415, 586, 140, 18}, "plinth", plinth);
        // The cushion lies on a low bench: its seat under the cushion, its base the spot.
        art_.addProp("main4", "e1/benchseat", {565, 652, 170, 14}, [](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
            draw::litRight(s.rect(b.r(0, 0, 100, 100), draw::lighter(p.wood, 0.1)));
        });
        roomClip("main4", "mc37", 570, 541, 0.4, "zoom37", {565, 666, 170, 18}, "plinth", plinth);
        roomClip("main4", "mc41", 800, 440, 0.45, "zoom41", {840, 580, 100, 16}, "plinth", plinth);
    }

    void room5() {
        caption("main5", "Room 5: a small attic");
        // Under the roof: its slopes come down to the walls, a beam along each.
        art_.addProp("main5", "e1/atticroof", {0, 64, 1140, 250}, [](draw::Sketch& s, const draw::Box& b,
                                                                    const draw::Palette& p) {
            s.noOutline();
            s.polygon(b.pts({{0, 0}, {26, 0}, {0, 100}}), draw::darker(p.wall, 0.18));
            s.polygon(b.pts({{74, 0}, {100, 0}, {100, 100}}), draw::darker(p.wall, 0.18));
            s.outline();
            s.line({b.at(24, 0), b.at(0, 92)}, draw::darker(p.wood, 0.1), 14);
            s.line({b.at(76, 0), b.at(100, 92)}, draw::darker(p.wood, 0.1), 14);
        });
        roomSpot("main5", "zoom24", {300, 220, 300, 200}, "scratches", scratches);
        art_.addSpot("main5", "main4", {720, 480, 200, 150}, "e1/hatchback", [](draw::Sketch& s, const draw::Box& b,
                                                                                 const draw::Palette& p) {
            draw::hatch(s, b, p, true);
        });
    }

    // Where a close-up's thing stands: the middle of the play area, or left of a goal note or
    // a button beside it.
    static constexpr rt::Rect kCloseUpArea{140, 150, 860, 470};
    static constexpr rt::Rect kCloseUpBesideNote{40, 150, 760, 470};

    // A close-up of a clip: the thing large in the middle of its area, the way back below.
    // The clip is measured over all its frames, so an open lid or a swung door stays inside
    // the area too; small things grow more than large ones, up to twice their size.
    void closeUpOf(const std::string& view, const std::string& clip, const std::string& text,
                   rt::Rect area = kCloseUpArea) {
        caption(view, text);
        placeLarge(view, clip, area);
        art_.addBack(view);
    }

    void placeLarge(const std::string& view, const std::string& clip, rt::Rect area) {
        std::string id = kId + clip;
        rt::Rect drawn = draw::drawnBoundsOfAllFrames(mb().movie(), id);
        if (drawn.empty()) throw std::logic_error("Escape1: " + clip + " draws nothing");
        draw::Fit fit = draw::fitInto(drawn, area, 1.0, 2.0);
        art_.addToView(view, id).at(fit.x, fit.y).scale(fit.scale).name(clip);
    }

    // A close-up whose words are the thing; or, with `sheet`, a note beside the thing drawn.
    static constexpr rt::Rect kNoteAlone{270, 180, 600, 380};
    static constexpr rt::Rect kNoteBesideThing{590, 230, 440, 260};
    void closeUpWith(const std::string& view, const std::string& text, const std::vector<std::string>& clue,
                     rt::Rect sheet = kNoteAlone) {
        caption(view, text);
        art_.addNote(view, sheet, clue, 30);
        art_.addBack(view);
    }

    // Where an object lies in its close-up: the place the caption names, which stays when the
    // object is taken.
    enum class Place { Corner, Shelf, Sill, Floor, Bed };

    void closeUpObject(const std::string& view, const std::string& text, int frame, Place place) {
        caption(view, text);
        double y = 322;
        switch (place) {
            case Place::Corner:
                art_.addProp(view, "e1/corner", {170, 120, 800, 560}, [](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
                    s.noOutline();
                    draw::litDown(s.polygon(b.pts({{0, 0}, {50, 10}, {50, 74}, {0, 100}}), draw::darker(p.wall, 0.12)));
                    draw::litDown(s.polygon(b.pts({{50, 10}, {100, 0}, {100, 100}, {50, 74}}), draw::darker(p.wall, 0.04)));
                    s.polygon(b.pts({{0, 100}, {50, 74}, {100, 100}}), p.floor);
                    s.outline();
                    s.line({b.at(50, 10), b.at(50, 74)}, draw::darker(p.wall, 0.3), 2);
                    s.line({b.at(0, 97), b.at(50, 72), b.at(100, 97)}, draw::darker(p.wood, 0.1), 6);
                });
                y = 520;
                break;
            case Place::Shelf:
                art_.addProp(view, "e1/shelfclose", {250, 200, 640, 300}, [](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
                    draw::shelf(s, b, p, 1);
                });
                y = 385;
                break;
            case Place::Sill:
                art_.addProp(view, "e1/sillclose", {300, 110, 540, 420}, [](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
                    draw::window(s, b, p);
                });
                y = 440;
                break;
            case Place::Floor:
                art_.addProp(view, "e1/floorclose", {170, 380, 800, 300}, [](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
                    s.noOutline();
                    draw::litDown(s.rect(b.r(0, 0, 100, 100), p.floor));
                    for (int i = 1; i < 5; ++i) s.rect(b.r(0, i * 20.0, 100, 1.5), draw::darker(p.floor, 0.18));
                    for (int i = 0; i < 6; ++i) s.rect(b.r(8 + i * 17.0 + (i % 2) * 6, (i % 5) * 20.0, 1, 20), draw::darker(p.floor, 0.18));
                    s.outline();
                    s.line({b.at(0, 0), b.at(100, 0)}, draw::darker(p.wood, 0.1), 6);
                });
                y = 520;
                break;
            case Place::Bed:
                art_.addProp(view, "e1/bedclose", {220, 250, 700, 420}, draw::bed);
                y = 400;
                break;
        }
        art_.addToView(view, pickup(mb(), frame)).at(570, y).scale(2.6).name("pt" + std::to_string(frame));
        art_.addBack(view);
    }

    void closeUps() {
        closeUpObject("zoom1", "A corner: a stick", 1, Place::Corner);
        closeUpOf("zoom2", "mc2", "The door", kCloseUpBesideNote);
        goal("zoom2", {"its lock is jammed:", "something could", "lever it free"});
        closeUpOf("zoom3", "mc3", "Seven tiles", kCloseUpBesideNote);
        goal("zoom3", {"goal, from the top, clockwise:", "1  3  6  5  2  4", "and 7 in the middle"});
        closeUpObject("zoom4", "A shelf: a rope", 3, Place::Shelf);
        closeUpObject("zoom5", "The window sill: a stone", 4, Place::Sill);
        closeUpWith("zoom6", "The hook", {"iron hangs on a high hook:", "shoot it down from the room"},
                    kNoteBesideThing);
        art_.addProp("zoom6", "e1/hookclose", {180, 170, 340, 300}, [](draw::Sketch& s, const draw::Box& b,
                                                                     const draw::Palette& p) {
            beam(s, draw::Box{b.r(0, 0, 100, 14)}, p);
            draw::hook(s, draw::Box{b.r(38, 14, 24, 40)}, p);
        });
        closeUpObject("zoom7", "The floor: a stone", 6, Place::Floor);
        closeUpOf("zoom8", "mc8", "The bell");
        closeUpWith("zoom9", "A picture", {"the pad:", "...  then 3, then 4"}, kNoteBesideThing);
        art_.addProp("zoom9", "e1/pictureclose", {150, 190, 400, 300}, [](draw::Sketch& s, const draw::Box& b,
                                                                          const draw::Palette& p) {
            draw::painting(s, b, p, 0x7fae6b);
        });
        closeUpOf("zoom10", "mc10", "A pad");
        closeUpWith("zoom11", "A pinned note", {"the red buttons:", "1 five times, 2 three times,", "3 twice, 4 once"});
        closeUpOf("zoom12", "mc12", "The red buttons");
        closeUpWith("zoom13", "A torn paper", {"the green box:", codeText(kAnswer14, "  ", 0, 2) + "  ?  ?"});
        closeUpOf("zoom14", "mc14", "The green box");
        closeUpOf("zoom15", "mc15", "A lever");
        closeUpOf("zoom16", "mc16", "The black safe");
        closeUpOf("zoom17", "mc17", "A grate");
        closeUpOf("zoom18", "mc18", "A chest");
        closeUpOf("zoom19", "mc19", "A door");
        closeUpWith("zoom20", "A calendar", {"the small safe:", codeText(kAnswer21)}, kNoteBesideThing);
        // The calendar the code was written beside: a red header over a month of days.
        art_.addProp("zoom20", "e1/calendarclose", {190, 170, 320, 380}, [](draw::Sketch& s, const draw::Box& b,
                                                                          const draw::Palette& p) {
            s.shadow(b.r(2, 2, 100, 100));
            s.rect(b.r(0, 0, 100, 100), p.paper);
            s.rect(b.r(0, 0, 100, 18), 0xc0504a);
            s.circle(b.at(50, 4), b.len(3), p.ink);
            for (int d = 0; d < 30; ++d)
                s.rect(b.r(6 + (d % 6) * 15.0, 24 + (d / 6) * 14.5, 12, 11), draw::darker(p.paper, d == 17 ? 0.3 : 0.08));
        });
        closeUpOf("zoom21", "mc21", "A small safe", kCloseUpBesideNote);
        // The way on to the six buttons beside the safe: their panel, drawn small.
        art_.addToView("zoom21", draw::spotClip(mb(), "e1/sixbuttonsway", 170, 130, palette(),
                                                [](draw::Sketch& k, const draw::Box& b, const draw::Palette& p) {
                                                    k.shadow(b.r(4, 6, 96, 94));
                                                    k.round(b.r(0, 0, 96, 94), 10, draw::darker(p.metal, 0.25));
                                                    draw::litDown(k.round(b.r(3, 4, 90, 86), 8, p.metal));
                                                    for (int i = 0; i < 6; ++i)
                                                        draw::padButton(k, draw::Box{b.r(10 + (i % 3) * 27.0, 12 + (i / 3) * 38.0, 22, 30)}, p);
                                                }))
            .at(880, 290)
            .name("zoom21A")
            .button();
        closeUpOf("zoom22", "mc22", "Six buttons");
        closeUpObject("zoom23", "The bed: a pillow", 15, Place::Bed);
        closeUpWith("zoom24", "A scratched wall",
                    {"the tiled wall, row by row:", "one two three", "four five six", "seven eight nine"},
                    kNoteBesideThing);
        // The scratches in the attic's wall that the words beside them make out.
        art_.addProp("zoom24", "e1/scratchesclose", {170, 180, 380, 320}, [](draw::Sketch& s, const draw::Box& b,
                                                                           const draw::Palette& p) {
            draw::litDown(s.rect(b.r(0, 0, 100, 100), draw::darker(p.wall, 0.06)), 0.12);
            scratches(s, b, p);
        });
        closeUpOf("zoom25", "mc25", "A drawer");
        closeUpOf("zoom26", "mc26", "A key box");
        closeUpOf("zoom27", "mc27", "A cupboard");
        closeUpOf("zoom28", "mc28", "A panel");
        closeUpOf("zoom29", "mc29", "A slide", kCloseUpBesideNote);
        goal("zoom29", {"goal: every row", "one two three four,", "the empty place", "at the bottom right"});
        closeUpWith("zoom30", "A note by the window", {"dial pairs:", "a 3 goes with a 5"});
        closeUpWith("zoom31", "Another note", {"dial pairs:", "a 4 goes with a 6"});
        closeUpOf("zoom32", "mc32", "Dial pairs");
        closeUpWith("zoom33", "A poster", {"the blue buttons:", pressText(kPad34)});
        closeUpOf("zoom34", "mc34", "The blue buttons");
        caption("zoom35", "A screen");
        placeLarge("zoom35", "mc35", kCloseUpArea);
        art_.addBack("zoom35");
        closeUpOf("zoom36", "mc36", "A dial lock");
        closeUpOf("zoom37", "mc37", "A cushion");
        closeUpOf("zoom38", "mc38", "Star holes");
        closeUpOf("zoom39", "mc39", "A wall of colours", kCloseUpBesideNote);
        goal("zoom39", {"goal: each square", "of four one colour:", "top left blue, top right", "yellow, bottom left green,",
                        "bottom right red;", "the four links empty"});
        closeUpOf("zoom40", "mc40", "A lever box");
        closeUpOf("zoom41", "mc41", "A lever socket");
        closeUpOf("zoom42", "mc42", "A tiled wall");
        closeUpOf("zoom43", "mc43", "Outside");
        closeUpWith("zoom44", "A window", {"outside, far below,", "a garden"}, kNoteBesideThing);
        art_.addProp("zoom44", "e1/windowclose", {150, 160, 380, 420}, [](draw::Sketch& s, const draw::Box& b,
                                                                         const draw::Palette& p) { draw::window(s, b, p); });
    }

    void goal(const std::string& view, const std::vector<std::string>& text) {
        art_.addNote(view, {830, 170, 300, 300}, text, 18);
    }

    void innerOf(const std::string& view, const std::string& clip, const std::string& text) {
        caption(view, text);
        // Large, filling the tray of the dimmed backdrop.
        art_.addToView(view, kId + clip).at(276, 184).scale(1.4).name(clip);
        art_.addClose(view);
    }

    void innerViews() {
        innerOf("iner1", "mci1", "The stick");
        innerOf("iner2", "mci2", "The wood");
        innerOf("iner3", "mci3", "A white clue paper");
        innerOf("iner4", "mci4", "A yellow clue paper");
        innerOf("iner5", "mci5", "The pillow");
        innerOf("iner6", "mci6", "A pink clue paper");
        innerOf("iner7", "mci7", "A green clue paper");
        innerOf("iner8", "mci8", "The mobile");
        caption("iner10", "A blue clue paper");
        art_.addNote("iner10", {360, 200, 420, 300}, {"the drawer:", codeText(kAnswer25)}, 30);
        art_.addClose("iner10");
        innerOf("iner11", "mci11", "The box");
    }

    LevelArt art_;
};

}  // namespace

rt::MoviePtr buildEscape1Movie() {
    Level1Art art;
    return art.build();
}

template <>
rt::MoviePtr levelMovie<1>() {
    return buildEscape1Movie();
}

}  // namespace art
