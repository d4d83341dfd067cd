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
#include <functional>
#include <map>
#include <stdexcept>

#include "art/lib/draw/kit.h"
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

constexpr std::uint32_t kRest = colors::closeUp;
constexpr std::uint32_t kMoving = 0xb9c7a6;
constexpr std::uint32_t kDone = 0xd9ead3;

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

// A stretch of a clip's frames showing one captioned picture; a stretch of several frames is
// an animation, shown by a bar sweeping across.
struct Stretch {
    int first, last;
    std::string caption;
    std::uint32_t color;
};

ClipBuilder staged(MovieBuilder& mb, const std::string& name, double w, double h, int frames,
                   const std::vector<Stretch>& stretches, bool opens = false) {
    auto c = opens ? art::opening(mb, kId + name, frames) : mb.clip(kId + name, frames);
    c.stop(1).stop(frames);
    auto look = clipLooks().find(name);
    for (auto& s : stretches) {
        State state = s.color == kMoving ? State::Moving : s.color == kDone || s.color == 0xf7dc6f ? State::Done : State::Rest;
        static const char* stateName[] = {"rest", "moving", "done"};
        std::string key = "e1/" + name + "/" + stateName[int(state)];
        auto shape = draw::propShape(mb, key, w, h, palette(), [&](draw::Sketch& k, const draw::Box& b,
                                                                   const draw::Palette& p) {
            // The thing itself on a soft card, so that it reads as one object in its room.
            k.noOutline();
            k.round(b.r(1, 2, 100, 100), 12, draw::kBlack, 0.12);
            k.outline();
            k.round(b.r(0, 0, 100, 100), 12, state == State::Done ? p.paper : draw::lighter(p.wall, 0.35));
            if (look != clipLooks().end()) look->second(k, draw::Box{b.r(8, 16, 84, 80)}, p, state);
        });
        c.place(shape).span(s.first, s.last);
        if (!s.caption.empty()) {
            double size = std::min(22.0, 1.8 * w / std::max<double>(1, s.caption.size()));
            auto plaque = draw::propShape(mb, "e1/captionplaque", w - 20, size * 1.5, palette(), draw::plaque);
            c.place(plaque).at(10, 6).span(s.first, s.last);
            lines(c, {s.caption}, 16, 6 + size * 0.05, w - 32, size, s.first, s.last);
        }
        if (s.last > s.first) {
            Pose from;
            from.y = h - 18;
            Pose to = from;
            to.x = w * 0.8;
            c.place(boxShape(mb, w * 0.2, 12, colors::cover)).span(s.first, s.last).pose(from).tweenTo(s.last, to);
        }
    }
    return c;
}

// A clip that a tap opens: at rest on frame 1, "a1" on frame 2, open on its last frame.
ClipBuilder opening(MovieBuilder& mb, const std::string& name, double w, double h, const std::string& closed,
                    const std::string& open, int frames = 10) {
    return staged(mb, name, w, h, frames,
                  {{1, 1, closed, kRest}, {2, frames - 1, "...", kMoving}, {frames, frames, open, kDone}}, true);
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

// A pad button: no hand cursor, no frames of its own.
std::string padButton(MovieBuilder& mb, int k) {
    std::string id = kId + "padbutton" + std::to_string(k);
    if (!mb.has(id)) {
        auto c = mb.clip(id, 1);
        c.place(draw::propShape(mb, "e1/padbutton", 80, 80, palette(), [](draw::Sketch& s, const draw::Box& b,
                                                                           const draw::Palette& p) {
            draw::padButton(s, b, p);
        }));
        c.place(draw::text(mb, std::to_string(k), 80, 50, {draw::type::title, palette().ink, true}), 0, 12);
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

// ---- the clips of the views ---------------------------------------------------------------------

constexpr int kAnim = 10;  // frames of a plain opening animation

void doorOfRoom1(MovieBuilder& mb) {
    // Frame 20: the stick levered the jammed lock, the wood fell out; the iron key opens it.
    auto c = staged(mb, "mc2", 320, 440, 30,
                    {{1, 19, "a door, its lock jammed", kRest},
                     {20, 20, "lock free: it needs a key", kRest},
                     {21, 29, "opening...", kMoving},
                     {30, 30, "the door is open", kDone}});
    c.stop(20);
    lines(c, {"something could lever", "the jammed lock"}, 0, 200, 320, 18, 1, 19);
    addPt(c, 30, 160, 300).span(20, 20);
    // The open doorway itself is the way through.
    c.place(draw::spotClip(mb, "", 200, 220, palette())).at(60, 120).name("main2").button().span(30, 30);
}

void tileSwap(MovieBuilder& mb) {
    auto t = tile(mb, "tile7", 80, {"1", "2", "3", "4", "5", "6", "7"}, {0xf9e79f}, true);
    auto c = staged(mb, "mc3", 400, 400, kAnim, {{1, 1, "", kRest}, {2, kAnim - 1, "a drawer opens", kMoving},
                                                  {kAnim, kAnim, "the drawer is open", kDone}});
    // Places 1 to 6 around the centre, 7 in the middle.
    const double cx = 160, cy = 170;
    const double pos[7][2] = {{cx, cy - 130}, {cx + 115, cy - 65}, {cx + 115, cy + 65},
                              {cx, cy + 130}, {cx - 115, cy + 65}, {cx - 115, cy - 65}, {cx, cy}};
    for (int k = 0; k < 7; ++k)
        c.place(t, pos[k][0], pos[k][1]).onFrame(1).name("M" + std::to_string(k + 1)).button();
    addPt(c, 2, 200, 230).onFrame(kAnim);
}

void targetOfRoom1(MovieBuilder& mb) {
    auto c = staged(mb, "mc6", 200, 200, 12,
                    {{1, 1, "iron on a high hook", kRest}, {2, 2, "a sling shot aimed", kRest},
                     {3, 11, "a stone flies", kMoving}, {12, 12, "it fell down", kDone}});
    c.stop(2);
    addPt(c, 5, 100, 120).onFrame(12);
}

void pad(MovieBuilder& mb, const std::string& name, int buttons, const std::string& caption, int reward) {
    auto c = staged(mb, name, 420, 300, kAnim, {{1, 1, caption, kRest}, {2, kAnim - 1, "opening...", kMoving},
                                               {kAnim, kAnim, "open", kDone}});
    for (int k = 1; k <= buttons; ++k) {
        int row = buttons > 4 ? (k - 1) / 3 : 0;
        int col = buttons > 4 ? (k - 1) % 3 : k - 1;
        double x = buttons > 4 ? 70 + col * 100 : 25 + col * 100;
        c.place(padButton(mb, k), x, 60 + row * 100).onFrame(1).name("n" + std::to_string(k));
    }
    addPt(c, reward, 210, 170).onFrame(kAnim);
}

void dialLock(MovieBuilder& mb, const std::string& name, int dials, const std::string& prefix, const std::string& caption,
              int reward) {
    double w = 100 + dials * 80;
    auto c = staged(mb, name, w, 300, kAnim,
                    {{1, 1, caption, kRest}, {2, kAnim - 1, "opening...", kMoving}, {kAnim, kAnim, "open", kDone}}, true);
    dialRow(c, lockDial(mb), prefix, dials, 60, 90, 80);
    addPt(c, reward, w / 2, 170).onFrame(kAnim);
}

void mechanism(MovieBuilder& mb, const std::string& name, const std::string& rest, const std::string& done,
               const std::vector<std::string>& doneLines = {}, int reward = 0) {
    auto c = staged(mb, name, 400, 320, kAnim,
                    {{1, 1, rest, kRest}, {2, kAnim - 1, "...", kMoving}, {kAnim, kAnim, done, kDone}});
    if (!doneLines.empty()) lines(c, doneLines, 0, 90, 400, 26, kAnim, kAnim);
    if (reward) addPt(c, reward, 200, 220).onFrame(kAnim);
}

void rotation(MovieBuilder& mb) {
    auto t = tile(mb, "tile9", 90, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, {0xd6eaf8}, false);
    auto c = staged(mb, "mc42", 380, 400, kAnim, {{1, 1, "", kRest}, {2, kAnim - 1, "the wall slides", kMoving},
                                                   {kAnim, kAnim, "a button appears", kDone}});
    c.label(kAnim, "a1");
    const double x0 = 45, y0 = 50, pitch = 100;
    for (int p = 0; p < 9; ++p)
        c.place(t, x0 + (p % 3) * pitch, y0 + (p / 3) * pitch).onFrame(1).name("i" + std::to_string(p + 1));
    // A turn button where the four tiles of its quad meet.
    std::string turn = kId + "turn";
    {
        auto b = mb.clip(turn, 1);
        drawLabelledBox(b, "turn", 0, 0, 44, 44, 0xe74c3c);
    }
    const double corners[4][2] = {{x0 + 95, y0 + 95}, {x0 + 195, y0 + 95}, {x0 + 95, y0 + 195}, {x0 + 195, y0 + 195}};
    for (int k = 0; k < 4; ++k)
        c.place(turn, corners[k][0] - 22, corners[k][1] - 22).onFrame(1).name("n" + std::to_string(k + 1));
    auto b = button(mb, "press", 160, 80);
    c.place(b, 110, 200).onFrame(kAnim).name("button").button();
}

void figure(MovieBuilder& mb) {
    auto c = mb.clip(kId + "girlMc", 20);
    c.stop(1).stop(20);
    drawLabelledBox(c, "", 0, 0, 200, 260, colors::room, 1);
    auto who = labelledBox(mb, "a girl", 80, 180, 0xf5b7b1);
    Pose from;
    from.x = 60;
    from.y = 60;
    Pose gone = from;
    gone.x = 180;
    gone.alpha = 0;
    c.place(who).span(1, 19).pose(from).tweenTo(19, gone);
    lines(c, {"she waits for", "the last lock"}, 0, 10, 200, 16, 1, 1);
    lines(c, {"she is gone..."}, 0, 10, 200, 16, 2, 20);
}

void cupboard(MovieBuilder& mb) {
    // "s1" on frame 1 takes the key; frame 21 ("a1") is the dial lock inside; the lock opens
    // from "a1" onto the screwdriver.
    auto c = staged(mb, "mc27", 420, 320, 30,
                    {{1, 1, "a locked cupboard", kRest}, {2, 20, "the key turns...", kMoving},
                     {21, 21, "a dial lock inside", kRest}, {22, 29, "opening...", kMoving},
                     {30, 30, "the cupboard is open", kDone}});
    c.label(1, "s1").label(21, "a1").stop(21);
    dialRow(c, lockDial(mb), "N", 4, 60, 100, 80, 21);
    addPt(c, 19, 210, 200).onFrame(30);
}

void panelOfRoom3(MovieBuilder& mb) {
    // Unscrewed, the panel shows the slide mechanism (frame 112, "a2"); the step rises once
    // the slide is solved. The way to the slide (zoom29) is behind the panel.
    auto c = staged(mb, "mc28", 400, 320, 124,
                    {{1, 1, "a panel, screwed shut", kRest}, {2, 111, "unscrewing...", kMoving},
                     {112, 112, "behind it: a slide, a stuck step", kRest}, {113, 123, "the step rises", kMoving},
                     {124, 124, "the step is up", kDone}});
    c.label(112, "a2").stop(112);
    auto step = mb.clip(kId + "step", 2);
    drawLabelledBox(step, "step", 0, 0, 120, 40, 0xc39bd3, 1, 1, 1);
    drawLabelledBox(step, "step", 0, 0, 120, 40, 0xa569bd, 1, 2, 2);
    c.place(step.id(), 20, 250).span(112, 124).name("step");
    c.place(draw::spotClip(mb, "e1/slide", 200, 140, palette(), [](draw::Sketch& k, const draw::Box& b,
                                                                   const draw::Palette& p) {
         k.round(b.r(0, 0, 100, 100), 8, draw::darker(p.metal, 0.3));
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
    auto c = staged(mb, "mc29", 400, 420, kAnim, {{1, 1, "", kRest}, {2, kAnim - 1, "click... a door upstairs", kMoving},
                                                   {kAnim, kAnim, "the way up is open", kDone}});
    for (int p = 0; p < 16; ++p)
        c.place(t, 28 + (p % 4) * 86, 40 + (p / 4) * 86).onFrame(1).name("M" + std::to_string(p + 1)).button();
}

void linkedDials(MovieBuilder& mb) {
    auto c = staged(mb, "mc32", 420, 300, kAnim, {{1, 1, "two pairs of dials", kRest}, {2, kAnim - 1, "opening...", kMoving},
                                                  {kAnim, kAnim, "open", kDone}});
    const char* names[] = {"c1", "n1", "c2", "n2"};
    const double xs[] = {40, 120, 250, 330};
    for (int k = 0; k < 4; ++k) c.place(pairDial(mb), xs[k], 90).onFrame(1).name(names[k]).button();
    lines(c, {"pair 1", "pair 2"}, 0, 190, 420, 16, 1, 1);
    addPt(c, 20, 210, 200).onFrame(kAnim);
}

std::string socket(MovieBuilder& mb, const std::string& name, const std::string& filled) {
    std::string id = kId + name;
    auto c = staged(mb, name, 100, 100, 6,
                    {{1, 1, "empty", 0xeeeeee}, {2, 5, "...", kMoving}, {6, 6, filled, 0xf7dc6f}});
    return id;
}

void starSockets(MovieBuilder& mb) {
    auto s = socket(mb, "starsocket", "star");
    auto c = staged(mb, "mc38", 420, 300, kAnim, {{1, 1, "two star-shaped holes", kRest}, {2, kAnim - 1, "a lid opens", kMoving},
                                                  {kAnim, kAnim, "open", kDone}});
    c.place(s, 70, 90).span(1, kAnim - 1).name("st1");
    c.place(s, 250, 90).span(1, kAnim - 1).name("st2");
    addPt(c, 23, 210, 190).onFrame(kAnim);
}

// The colour sort: four rings of four around four link places.
void colourSort(MovieBuilder& mb) {
    auto w = socket(mb, "wheelsocket", "symbol");
    auto t = tile(mb, "tile20", 64, {"", "red", "blue", "green", "yellow"},
                  {0xf4f6f6, 0xe74c3c, 0x5dade2, 0x58d68d, 0xf4d03f}, false);
    auto c = staged(mb, "mc39", 400, 420, 22,
                    {{1, 1, "three symbol-shaped holes", kRest}, {2, 12, "the wall turns", kMoving},
                     {13, 13, "", kRest}, {14, 21, "a drawer opens", kMoving}, {22, 22, "open", kDone}});
    c.label(13, "a2").stop(13);
    for (int k = 1; k <= 3; ++k) c.place(w, 20 + (k - 1) * 130, 120).span(1, 12).name("w" + std::to_string(k));
    // Grid columns and rows of the twenty places (a 5 x 5 grid with its middle and corners
    // between the rings left out).
    const int cells[20][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 0}, {3, 1}, {4, 0}, {4, 1}, {1, 2},
                              {0, 3}, {0, 4}, {1, 3}, {1, 4}, {2, 3}, {3, 3}, {4, 3}, {3, 4}, {4, 4}, {3, 2}};
    for (int p = 0; p < 20; ++p)
        c.place(t, 24 + cells[p][0] * 72, 50 + cells[p][1] * 72).onFrame(13).name("i" + std::to_string(p + 1)).button();
    addPt(c, 24, 200, 220).onFrame(22);
}

void closing(MovieBuilder& mb) {
    staged(mb, "mc43", 500, 340, 30,
                    {{1, 1, "she opened the last door", kRest}, {2, 29, "you walk out into the light...", kMoving},
                     {30, 30, "you escaped!", kDone}});
}

void clueClip(MovieBuilder& mb, const std::string& name, const std::string& closed, const std::vector<std::string>& clue,
              int reward = 0) {
    auto c = opening(mb, name, 420, 320, closed, "");
    lines(c, clue, 0, 80, 420, 30, kAnim, kAnim);
    if (reward) addPt(c, reward, 210, 200).onFrame(kAnim);
}

void innerClip(MovieBuilder& mb, const std::string& name, const std::string& rest, const std::string& done, int reward,
               bool withHit) {
    auto c = staged(mb, name, 420, 320, kAnim, {{1, 1, rest, kRest}, {2, kAnim - 1, "...", kMoving},
                                               {kAnim, kAnim, done, kDone}});
    c.label(1, "s1");
    if (withHit) {
        auto hit = mb.clip(kId + "vhit", 1);
        drawLabelledBox(hit, "tie it here", 0, 0, 160, 100, 0xfdebd0, 0.8);
        c.place(hit.id(), 130, 120).onFrame(1).name("vhit");
    }
    addPt(c, reward, 210, 200).onFrame(kAnim);
}

void woodOfIner2(MovieBuilder& mb) {
    auto c = staged(mb, "mci2", 420, 320, 20,
                    {{1, 1, "a log: iron could split it", kRest}, {2, 9, "crack...", kMoving},
                     {10, 10, "half split: one more iron", kRest}, {11, 19, "crack...", kMoving},
                     {20, 20, "something inside", kDone}});
    c.label(1, "f1").label(10, "f2").label(20, "f3").stop(10);
    addPt(c, 28, 210, 200).onFrame(20);
}

// ---- how the things look ---------------------------------------------------------------------

const std::map<std::string, Look>& clipLooks() {
    using draw::Box;
    using draw::Palette;
    using draw::Sketch;
    auto open = [](State s) { return s == State::Done; };
    auto safeLook = [open](Sketch& k, const Box& b, const Palette& p, State s) { draw::safe(k, b, p, open(s)); };
    auto chestLook = [open](Sketch& k, const Box& b, const Palette& p, State s) {
        draw::chest(k, Box{b.r(0, 30, 100, 70)}, p, open(s));
    };
    auto plateLook = [](int dials) {
        return [dials](Sketch& k, const Box& b, const Palette& p, State) { draw::dialPlate(k, Box{b.r(0, 10, 100, 60)}, p, dials); };
    };
    auto padLook = [](Sketch& k, const Box& b, const Palette& p, State) {
        k.round(b.r(0, 0, 100, 100), 10, draw::darker(p.metal, 0.25));
        k.round(b.r(3, 4, 94, 92), 8, p.metal);
    };
    auto paperLook = [](Sketch& k, const Box& b, const Palette& p, State s) {
        if (s == State::Done) return;
        draw::drawThing(k, Box{b.r(25, 10, 50, 80)}, {draw::Thing::Paper});
        (void)p;
    };
    static const std::map<std::string, Look> looks = {
        {"mc2", [open](Sketch& k, const Box& b, const Palette& p, State s) { draw::door(k, Box{b.r(15, 0, 70, 100)}, p, open(s)); }},
        {"mc3", [open](Sketch& k, const Box& b, const Palette& p, State s) { draw::drawers(k, b, p, 3, open(s)); }},
        {"mc6", [](Sketch& k, const Box& b, const Palette& p, State s) {
             draw::hook(k, Box{b.r(35, 0, 30, 40)}, p);
             if (s == State::Rest) draw::drawThing(k, Box{b.r(30, 34, 40, 40)}, {draw::Thing::Iron});
         }},
        {"mc8", [](Sketch& k, const Box& b, const Palette& p, State) { draw::bell(k, Box{b.r(25, 0, 50, 60)}, p); }},
        {"mc10", padLook}, {"mc12", padLook}, {"mc22", padLook}, {"mc34", padLook},
        {"mc14", chestLook}, {"mc18", chestLook}, {"mc40", chestLook},
        {"mc16", safeLook}, {"mc21", safeLook},
        {"mc25", [open](Sketch& k, const Box& b, const Palette& p, State s) { draw::drawers(k, Box{b.r(0, 30, 100, 70)}, p, 2, open(s)); }},
        {"mc26", [open](Sketch& k, const Box& b, const Palette& p, State s) { draw::cupboard(k, Box{b.r(10, 20, 80, 80)}, p, open(s)); }},
        {"mc27", [open](Sketch& k, const Box& b, const Palette& p, State s) { draw::cupboard(k, b, p, open(s)); }},
        {"mc32", plateLook(4)}, {"mc36", plateLook(4)},
        {"mc15", [open](Sketch& k, const Box& b, const Palette& p, State s) { draw::lever(k, Box{b.r(30, 0, 40, 80)}, p, !open(s)); }},
        {"mc17", [](Sketch& k, const Box& b, const Palette& p, State) { draw::grate(k, Box{b.r(15, 20, 70, 60)}, p); }},
        {"mc19", [open](Sketch& k, const Box& b, const Palette& p, State s) { draw::door(k, Box{b.r(20, 0, 60, 100)}, p, open(s)); }},
        {"mc28", [open](Sketch& k, const Box& b, const Palette& p, State s) { draw::hatch(k, b, p, open(s)); }},
        {"mc37", [](Sketch& k, const Box& b, const Palette& p, State s) {
             if (s != State::Done) draw::cushion(k, Box{b.r(10, 30, 80, 60)}, p);
         }},
        {"mc38", [](Sketch& k, const Box& b, const Palette& p, State) { k.round(b.r(0, 20, 100, 60), 8, p.wood); }},
        {"mc41", [open](Sketch& k, const Box& b, const Palette& p, State s) { draw::hatch(k, Box{b.r(20, 10, 60, 80)}, p, open(s)); }},
        {"mc43", [](Sketch& k, const Box& b, const Palette& p, State s) { draw::window(k, b, p, s == State::Rest); }},
        {"mci3", paperLook}, {"mci4", paperLook}, {"mci6", paperLook}, {"mci7", paperLook},
        {"mci5", [](Sketch& k, const Box& b, const Palette&, State s) {
             if (s == State::Rest) draw::drawThing(k, Box{b.r(20, 10, 60, 80)}, {draw::Thing::Pillow});
         }},
        {"mci2", [](Sketch& k, const Box& b, const Palette&, State s) {
             if (s != State::Done) draw::drawThing(k, Box{b.r(15, 5, 70, 90)}, {draw::Thing::Wood});
         }},
        {"mci1", [](Sketch& k, const Box& b, const Palette&, State s) {
             if (s == State::Rest) draw::drawThing(k, Box{b.r(20, 0, 60, 100)}, {draw::Thing::Stick, 0xd9c8a0, 1});
         }},
        {"mci8", [](Sketch& k, const Box& b, const Palette&, State s) {
             if (s == State::Rest) draw::drawThing(k, Box{b.r(25, 5, 50, 90)}, {draw::Thing::Mobile});
         }},
        {"mci11", [](Sketch& k, const Box& b, const Palette&, State s) {
             if (s == State::Rest) draw::drawThing(k, Box{b.r(20, 10, 60, 80)}, {draw::Thing::Box});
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

constexpr double kRoomScale = 0.45;
constexpr double kCellW = 228, kCellH = 295;

// The top-left corner of a cell of a room's 5 x 2 grid.
rt::Point cell(int col, int row) { return {6 + col * kCellW, 135 + row * kCellH}; }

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
        mechanism(mb(), "mc8", "a bell high up", "a panel dropped", {"the pad: first 1,", "then 2 ..."});
        pad(mb(), "mc10", 4, "a pad of four buttons", 7);
        pad(mb(), "mc12", 4, "four buttons", 8);
        dialLock(mb(), "mc14", 4, "n", "a box with four dials", 9);
        mechanism(mb(), "mc15", "a lever without its handle", "a drawer slid out", {codeText(kAnswer16)});
        dialLock(mb(), "mc16", 4, "N", "a safe", 10);
        mechanism(mb(), "mc17", "a grate: metal glints below", "something came up", {}, 11);
        dialLock(mb(), "mc18", 5, "N", "a chest with five dials", 12);
        mechanism(mb(), "mc19", "a locked door", "the door is open");
        rotation(mb());
        figure(mb());
        dialLock(mb(), "mc21", 4, "N", "a small safe", 13);
        pad(mb(), "mc22", 6, "six buttons", 14);
        dialLock(mb(), "mc25", 4, "N", "a drawer lock", 17);
        dialLock(mb(), "mc26", 4, "N", "a key box", 18);
        cupboard(mb());
        panelOfRoom3(mb());
        slide(mb());
        linkedDials(mb());
        pad(mb(), "mc34", 4, "four buttons", 21);
        {
            auto c = mb().clip(kId + "mc35", 2);
            drawLabelledBox(c, "a screen flickers: " + codeText(kAnswer36, " "), 0, 0, 420, 200, 0xaed6f1, 1, 1, 1);
            drawLabelledBox(c, "a screen flickers: " + codeText(kAnswer36, " "), 0, 0, 420, 200, 0x85c1e9, 1, 2, 2);
        }
        dialLock(mb(), "mc36", 4, "n", "a dial lock", 26);
        {
            auto c = opening(mb(), "mc37", 400, 320, "a cushion: tap it", "under the cushion");
            addPt(c, 22, 200, 200).onFrame(kAnim);
        }
        starSockets(mb());
        colourSort(mb());
        dialLock(mb(), "mc40", 4, "N", "a lever box", 25);
        mechanism(mb(), "mc41", "a socket for a lever", "a hatch opened: room 5");
        closing(mb());
        innerClip(mb(), "mci1", "a stick: with a rope, a sling?", "a sling shot", 27, true);
        woodOfIner2(mb());
        clueClip(mb(), "mci3", "a folded paper: tap it", {"the box: ? ? " + codeText(kAnswer14, " ", 2)});
        clueClip(mb(), "mci4", "a folded paper: tap it", {"six buttons:", pressText(kPad22)});
        innerClip(mb(), "mci5", "a pillow: a knife would cut it", "a box was inside", 29, false);
        clueClip(mb(), "mci6", "a folded paper: tap it", {"key box: " + codeText(kAnswer26, " ")});
        clueClip(mb(), "mci7", "a folded paper: tap it", {"lever box: " + codeText(kAnswer40, " ")});
        clueClip(mb(), "mci8", "a mobile: tap to switch on", {"chest: " + codeText(kAnswer18, " ")});
        clueClip(mb(), "mci11", "a box: tap to open", {}, 16);
    }

    // A room's copy of a clip, small, standing on a low table that is the spot to look closer.
    void roomClip(const std::string& view, const std::string& clip, int col, int row, const std::string& zoom,
                  const std::string& caption, double scale = kRoomScale) {
        (void)caption;  // the thing shows what it is
        rt::Point at = cell(col, row);
        art_.addRoomCopy(view, kId + clip, clip, at.x, at.y, scale);
        if (!zoom.empty()) art_.addSpot(view, zoom, {at.x, at.y + 200, 210, 60}, "e1/stand", stand);
    }

    // An object lying in a room, under the spot of its close-up (drawn as what it lies on).
    void roomObject(const std::string& view, int frame, int col, int row, const std::string& zoom,
                    const std::string& key, const draw::PropFn& prop = {}) {
        rt::Point at = cell(col, row);
        art_.addSpot(view, zoom, {at.x, at.y, 210, 250}, "e1/" + key, prop);
        art_.addToView(view, pickup(mb(), frame)).at(at.x + 105, at.y + 200).scale(0.6).name("pt" + std::to_string(frame));
    }

    // A spot drawn as a thing on the wall (a note, a picture): the whole cell takes the press.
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

    static void stand(draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
        s.shadow(b.r(4, 0, 92, 100));
        s.rect(b.r(8, 20, 8, 80), draw::darker(p.wood, 0.15));
        s.rect(b.r(84, 20, 8, 80), draw::darker(p.wood, 0.15));
        s.round(b.r(0, 0, 100, 26), 4, p.wood);
    }

    void caption(const std::string& view, const std::string& text) { art_.caption(view, text); }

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
            drawLabelledBox(b, "game " + std::to_string(k + 1), 0, 0, 90, 50, colors::button);
            g.place(b.id(), 40 + k * 100, 650).onFrame(start).name("storeButton" + std::to_string(k + 1)).button();
            ++k;
        }
        auto hand = mb().clip(kId + "hand", 2);
        hand.className("_124141copy_101");
        drawLabelledBox(hand, "tap a game", 0, 0, 120, 50, 0xf5cba7);
        g.place(hand.id(), 1120, 720).onFrame(start).name("handClip");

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
        roomClip("main1", "mc2", 0, 0, "zoom2", "the door", 0.42);
        roomClip("main1", "mc3", 1, 0, "zoom3", "seven tiles");
        roomClip("main1", "mc6", 2, 0, "zoom6", "a high hook", 0.9);
        roomClip("main1", "mc8", 3, 0, "zoom8", "the bell", 0.5);
        roomClip("main1", "mc10", 4, 0, "zoom10", "a pad");
        roomObject("main1", 1, 0, 1, "zoom1", "corner", [](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
            draw::plant(s, draw::Box{b.r(0, 0, 45, 70)}, p);
        });
        roomObject("main1", 3, 1, 1, "zoom4", "shelf", [](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
            draw::shelf(s, draw::Box{b.r(5, 0, 90, 40)}, p, 1);
        });
        roomObject("main1", 4, 2, 1, "zoom5", "window", [](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
            draw::window(s, draw::Box{b.r(10, 0, 80, 72)}, p);
        });
        roomObject("main1", 6, 3, 1, "zoom7", "floor", [](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
            draw::rug(s, draw::Box{b.r(5, 56, 90, 44)}, p);
        });
        rt::Point at = cell(4, 1);
        roomSpot("main1", "zoom9", {at.x + 20, at.y, 170, 140}, "picture", [](draw::Sketch& s, const draw::Box& b,
                                                                               const draw::Palette& p) {
            draw::painting(s, b, p, 0x7fae6b);
        });
    }

    void room2() {
        caption("main2", "Room 2");
        roomClip("main2", "mc12", 0, 0, "zoom12", "four buttons");
        roomClip("main2", "mc14", 1, 0, "zoom14", "a box");
        roomClip("main2", "mc15", 2, 0, "zoom15", "a lever", 0.5);
        roomClip("main2", "mc16", 3, 0, "zoom16", "a safe");
        roomClip("main2", "mc17", 4, 0, "zoom17", "a grate", 0.5);
        roomClip("main2", "mc18", 0, 1, "zoom18", "a chest", 0.4);
        roomClip("main2", "mc19", 1, 1, "zoom19", "a door", 0.5);
        roomClip("main2", "mc42", 2, 1, "zoom42", "a tiled wall", 0.5);
        roomClip("main2", "girlMc", 3, 1, "", "", 0.75);
        rt::Point at = cell(4, 1);
        roomSpot("main2", "zoom11", {at.x, at.y, 95, 110}, "note", [](draw::Sketch& s, const draw::Box& b,
                                                                       const draw::Palette& p) { draw::noteOnWall(s, b, p); });
        roomSpot("main2", "zoom13", {at.x + 110, at.y + 10, 90, 90}, "tornpaper",
                 [](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) { draw::noteOnWall(s, b, p, 2); });
        doorBack("main2", "bmain1", {at.x + 60, at.y + 120, 100, 150});
    }

    void room3() {
        caption("main3", "Room 3");
        roomClip("main3", "mc21", 0, 0, "zoom21", "a small safe");
        roomClip("main3", "mc22", 1, 0, "zoom22", "six buttons");
        roomClip("main3", "mc25", 2, 0, "zoom25", "a drawer");
        roomClip("main3", "mc26", 3, 0, "zoom26", "a key box");
        roomClip("main3", "mc27", 4, 0, "zoom27", "a cupboard");
        roomClip("main3", "mc28", 0, 1, "zoom28", "a panel", 0.5);
        rt::Point a = cell(1, 1);
        roomSpot("main3", "zoom20", {a.x + 40, a.y, 130, 150}, "calendar", [](draw::Sketch& s, const draw::Box& b,
                                                                               const draw::Palette& p) {
            draw::noteOnWall(s, b, p, 5);
        });
        roomObject("main3", 15, 2, 1, "zoom23", "bed", [](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
            draw::bed(s, draw::Box{b.r(0, 10, 100, 60)}, p);
        });
        rt::Point p = cell(3, 1);
        art_.addProp("main3", "e1/painting", {p.x + 25, p.y, 160, 120}, [](draw::Sketch& s, const draw::Box& b,
                                                                             const draw::Palette& q) {
            draw::painting(s, b, q, 0x6fa3c7);
        });
        art_.addProp("main3", "e1/paintingplaque", {p.x + 35, p.y + 128, 140, 34}, draw::plaque);
        art_.addToView("main3", draw::text(mb(), codeText(kAnswer27, " "), 130, 30, {draw::type::body, palette().ink, true}))
            .at(p.x + 40, p.y + 130);
        rt::Point b = cell(4, 1);
        doorBack("main3", "main2", {b.x + 60, b.y + 60, 110, 200});
    }

    void room4() {
        caption("main4", "Room 4");
        roomClip("main4", "mc32", 0, 0, "zoom32", "dial pairs");
        roomClip("main4", "mc34", 1, 0, "zoom34", "four buttons");
        roomClip("main4", "mc36", 2, 0, "zoom36", "a dial lock");
        roomClip("main4", "mc37", 3, 0, "zoom37", "a cushion", 0.5);
        roomClip("main4", "mc38", 4, 0, "zoom38", "star holes");
        roomClip("main4", "mc39", 0, 1, "zoom39", "a wall of colours", 0.45);
        roomClip("main4", "mc40", 1, 1, "zoom40", "a lever box");
        roomClip("main4", "mc41", 2, 1, "zoom41", "a socket", 0.5);
        rt::Point a = cell(3, 1);
        auto note = [](int lines) {
            return [lines](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) { draw::noteOnWall(s, b, p, lines); };
        };
        roomSpot("main4", "zoom30", {a.x, a.y, 95, 110}, "note30", note(3));
        roomSpot("main4", "zoom31", {a.x + 110, a.y, 95, 110}, "note31", note(2));
        roomSpot("main4", "zoom33", {a.x + 30, a.y + 125, 150, 125}, "poster", note(6));
        rt::Point b = cell(4, 1);
        roomSpot("main4", "zoom35", {b.x, b.y, 100, 100}, "screen", [](draw::Sketch& s, const draw::Box& bx,
                                                                        const draw::Palette& p) { draw::screen(s, bx, p); });
        roomSpot("main4", "zoom44", {b.x + 110, b.y, 100, 110}, "window44", [](draw::Sketch& s, const draw::Box& bx,
                                                                                const draw::Palette& p) { draw::window(s, bx, p); });
        doorBack("main4", "dmain3", {b.x + 60, b.y + 120, 100, 150});
    }

    void room5() {
        caption("main5", "Room 5: a small attic");
        roomSpot("main5", "zoom24", {300, 220, 300, 200}, "scratches", [](draw::Sketch& s, const draw::Box& b,
                                                                          const draw::Palette& p) {
            for (int i = 0; i < 5; ++i)
                s.line({b.at(20 + i * 15.0, 20), b.at(30 + i * 15.0, 80)}, draw::darker(p.wall, 0.35), 4);
        });
        art_.addSpot("main5", "main4", {720, 480, 200, 150}, "e1/hatchback", [](draw::Sketch& s, const draw::Box& b,
                                                                                 const draw::Palette& p) {
            draw::hatch(s, b, p, true);
        });
    }

    // A close-up of a clip: the clip large in the middle, the way back below.
    void closeUpOf(const std::string& view, const std::string& clip, const std::string& text, double w) {
        caption(view, text);
        art_.addToView(view, kId + clip).at(570 - w / 2, 170).name(clip);
        art_.addBack(view);
    }

    void closeUpWith(const std::string& view, const std::string& text, const std::vector<std::string>& clue) {
        caption(view, text);
        art_.addNote(view, {270, 180, 600, 380}, clue, 30);
        art_.addBack(view);
    }

    void closeUpObject(const std::string& view, const std::string& text, int frame) {
        caption(view, text);
        art_.addProp(view, "e1/closeuptable", {270, 412, 600, 268}, draw::table);
        art_.addToView(view, pickup(mb(), frame)).at(570, 380).scale(1.5).name("pt" + std::to_string(frame));
        art_.addBack(view);
    }

    void closeUps() {
        closeUpObject("zoom1", "A corner: a stick", 1);
        closeUpOf("zoom2", "mc2", "The door", 320);
        closeUpOf("zoom3", "mc3", "Seven tiles", 400);
        goal("zoom3", {"goal, from the top, clockwise:", "1  3  6  5  2  4", "and 7 in the middle"});
        closeUpObject("zoom4", "A shelf: a rope", 3);
        closeUpObject("zoom5", "The window sill: a stone", 4);
        closeUpWith("zoom6", "The hook", {"iron hangs on a high hook:", "shoot it down from the room"});
        closeUpObject("zoom7", "The floor: a stone", 6);
        closeUpOf("zoom8", "mc8", "The bell", 400);
        closeUpWith("zoom9", "A picture", {"the pad:", "...  then 3, then 4"});
        closeUpOf("zoom10", "mc10", "A pad", 420);
        closeUpWith("zoom11", "A note", {"four buttons:", "1 five times, 2 three times,", "3 twice, 4 once"});
        closeUpOf("zoom12", "mc12", "Four buttons", 420);
        closeUpWith("zoom13", "A torn paper", {"the box:", codeText(kAnswer14, "  ", 0, 2) + "  ?  ?"});
        closeUpOf("zoom14", "mc14", "A box", 420);
        closeUpOf("zoom15", "mc15", "A lever", 400);
        closeUpOf("zoom16", "mc16", "A safe", 420);
        closeUpOf("zoom17", "mc17", "A grate", 400);
        closeUpOf("zoom18", "mc18", "A chest", 500);
        closeUpOf("zoom19", "mc19", "A door", 400);
        closeUpWith("zoom20", "A calendar", {"the small safe:", codeText(kAnswer21)});
        closeUpOf("zoom21", "mc21", "A small safe", 420);
        art_.addToView("zoom21", draw::wordButtonClip(mb(), "Six buttons", 200, 64, palette()))
            .at(900, 300)
            .name("zoom21A")
            .button();
        closeUpOf("zoom22", "mc22", "Six buttons", 420);
        closeUpObject("zoom23", "The bed: a pillow", 15);
        closeUpWith("zoom24", "A scratched wall", {"the tiled wall:", "1 2 3", "4 5 6", "7 8 9"});
        closeUpOf("zoom25", "mc25", "A drawer", 420);
        closeUpOf("zoom26", "mc26", "A key box", 420);
        closeUpOf("zoom27", "mc27", "A cupboard", 420);
        closeUpOf("zoom28", "mc28", "A panel", 400);
        closeUpOf("zoom29", "mc29", "A slide", 400);
        goal("zoom29", {"goal: every row", "1  2  3  4", "the empty place", "at the bottom right"});
        closeUpWith("zoom30", "A note", {"dial pairs:", "a 3 goes with a 5"});
        closeUpWith("zoom31", "Another note", {"dial pairs:", "a 4 goes with a 6"});
        closeUpOf("zoom32", "mc32", "Dial pairs", 420);
        closeUpWith("zoom33", "A poster", {"four buttons:", pressText(kPad34)});
        closeUpOf("zoom34", "mc34", "Four buttons", 420);
        caption("zoom35", "A screen");
        art_.addToView("zoom35", kId + "mc35").at(360, 250).name("mc35");
        art_.addBack("zoom35");
        closeUpOf("zoom36", "mc36", "A dial lock", 420);
        closeUpOf("zoom37", "mc37", "A cushion", 400);
        closeUpOf("zoom38", "mc38", "Star holes", 420);
        closeUpOf("zoom39", "mc39", "A wall of colours", 400);
        goal("zoom39", {"goal: each square", "of four one colour:", "top left blue, top right", "yellow, bottom left green,",
                        "bottom right red;", "the four links empty"});
        closeUpOf("zoom40", "mc40", "A lever box", 420);
        closeUpOf("zoom41", "mc41", "A socket", 400);
        closeUpOf("zoom42", "mc42", "A tiled wall", 380);
        closeUpOf("zoom43", "mc43", "Outside", 500);
        closeUpWith("zoom44", "A window", {"outside, far below,", "a garden"});
    }

    void goal(const std::string& view, const std::vector<std::string>& text) {
        art_.addNote(view, {830, 170, 300, 300}, text, 18);
    }

    void innerOf(const std::string& view, const std::string& clip, const std::string& text) {
        caption(view, text);
        art_.addToView(view, kId + clip).at(360, 170).name(clip);
        art_.addClose(view);
    }

    void innerViews() {
        innerOf("iner1", "mci1", "The stick");
        innerOf("iner2", "mci2", "The wood");
        innerOf("iner3", "mci3", "A clue paper");
        innerOf("iner4", "mci4", "A clue paper");
        innerOf("iner5", "mci5", "The pillow");
        innerOf("iner6", "mci6", "A clue paper");
        innerOf("iner7", "mci7", "A clue paper");
        innerOf("iner8", "mci8", "The mobile");
        caption("iner10", "A clue paper");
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
