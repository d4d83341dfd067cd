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
#include <stdexcept>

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

std::uint32_t objectColor(int frame) {
    static const std::uint32_t palette[] = {0xf2b134, 0xe59866, 0xf7dc6f, 0xaed6f1, 0xd2b4de, 0xa9dfbf};
    return palette[frame % 6];
}

// An object's picture: its name, and its picture number small in the corner (two objects may
// share a name).
void drawObject(ClipBuilder& c, int frame, int first, int last) {
    drawLabelledBox(c, std::string(kObjectNames[static_cast<std::size_t>(frame)]), -kObjectSize / 2, -kObjectSize / 2, kObjectSize, kObjectSize,
                    objectColor(frame), 1, first, last);
    auto number = textSymbol(c.movie(), std::to_string(frame), 11, 24, 14, rt::TextDef::Align::Left);
    auto p = c.place(number).at(-kObjectSize / 2 + 3, -kObjectSize / 2 + 2);
    if (first > 0) p.span(first, last);
}

// The strip of the bar's slots and the flight clip: frame N shows object N.
void addObjectStrip(MovieBuilder& mb) {
    auto strip = mb.clip("Escape1.objects", kObjects);
    strip.stopOnEveryFrame();
    for (int f = 1; f <= kObjects; ++f) drawObject(strip, f, f, f);
}

// A clip offering object N (the picture drawn in the clip itself, so a tap names it).
std::string pickup(MovieBuilder& mb, int frame) {
    std::string id = kId + "pt" + std::to_string(frame);
    if (mb.has(id)) return id;
    auto c = mb.clip(id, 1);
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

// Lines of text in a clip, from (x, y), on frames first..last (0: all).
void lines(ClipBuilder& c, const std::vector<std::string>& text, double x, double y, double w, double size, int first = 0,
           int last = 0) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto t = textSymbol(c.movie(), text[i], size, w, size * 1.4);
        auto p = c.place(t).at(x, y + static_cast<double>(i) * size * 1.5);
        if (first > 0) p.span(first, last);
    }
}

// A stretch of a clip's frames showing one captioned picture; a stretch of several frames is
// an animation, shown by a bar sweeping across.
struct Stretch {
    int first, last;
    std::string caption;
    std::uint32_t color;
};

ClipBuilder staged(MovieBuilder& mb, const std::string& name, double w, double h, int frames,
                   const std::vector<Stretch>& stretches) {
    auto c = mb.clip(kId + name, frames);
    c.stop(1).stop(frames);
    for (auto& s : stretches) {
        drawLabelledBox(c, "", 0, 0, w, h, s.color, 1, s.first, s.last);
        if (!s.caption.empty())
            lines(c, {s.caption}, 0, 12, w, std::min(22.0, 1.8 * w / std::max<double>(1, s.caption.size())), s.first, s.last);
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
    auto c = staged(mb, name, w, h, frames,
                    {{1, 1, closed, kRest}, {2, frames - 1, "...", kMoving}, {frames, frames, open, kDone}});
    c.label(2, "a1");
    return c;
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

// Dials of the locks: frame N shows N, ten frames (the last is never rested on).
std::string lockDial(MovieBuilder& mb) {
    std::string id = kId + "dial";
    if (!mb.has(id)) digitDial(mb, id, 10, 1, 60, 80);
    return id;
}

// Dials of the linked pairs: six faces, every one shown.
std::string pairDial(MovieBuilder& mb) {
    std::string id = kId + "pairdial";
    if (!mb.has(id)) digitDial(mb, id, 6, 1, 60, 80);
    return id;
}

// A pad button: no hand cursor, no frames of its own.
std::string padButton(MovieBuilder& mb, int k) {
    std::string id = kId + "padbutton" + std::to_string(k);
    if (!mb.has(id)) {
        auto c = mb.clip(id, 1);
        drawLabelledBox(c, std::to_string(k), 0, 0, 80, 80, 0xf0e0c0);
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
    for (int f = 1; f <= frames; ++f)
        drawLabelledBox(c, faces[f - 1], 0, 0, size, size, fills[static_cast<std::size_t>(f - 1) % fills.size()], 1, f, f);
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
    addHotspot(c, "main2", {60, 120, 200, 220}, "to room 2").span(30, 30);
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
    auto c = staged(mb, name, w, 300, kAnim, {{1, 1, caption, kRest}, {2, kAnim - 1, "opening...", kMoving},
                                             {kAnim, kAnim, "open", kDone}});
    c.label(2, "a1");
    for (int k = 1; k <= dials; ++k)
        c.place(lockDial(mb), 60 + (k - 1) * 80, 90).onFrame(1).name(prefix + std::to_string(k)).button();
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
    for (int k = 1; k <= 4; ++k)
        c.place(lockDial(mb), 60 + (k - 1) * 80, 100).onFrame(21).name("N" + std::to_string(k)).button();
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
    addHotspot(c, "zoom29", {180, 90, 200, 140}, "the slide").span(112, 124);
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

constexpr rt::Rect kBack{470, 650, 220, 60};
constexpr double kRoomScale = 0.45;
constexpr double kCellW = 228, kCellH = 295;

// The top-left corner of a cell of a room's 5 x 2 grid.
rt::Point cell(int col, int row) { return {6 + col * kCellW, 135 + row * kCellH}; }

class Level1Art {
public:
    Level1Art() : art_(1, viewLabels(), kObjects + 1) {}

    rt::MoviePtr build() {
        // An opaque ground under every frame: nothing of the menu shows through the level.
        auto& g = art_.gameMc();
        g.place(boxShape(mb(), kStageWidth, kStageHeight, colors::paper)).depth(0);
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
        mechanism(mb(), "mc15", "a lever without its handle", "a drawer slid out", {"4  3  2  1"});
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

    // A room's copy of a clip, small, with a hotspot under it to look closer.
    void roomClip(const std::string& view, const std::string& clip, int col, int row, const std::string& zoom,
                  const std::string& caption, double scale = kRoomScale) {
        rt::Point at = cell(col, row);
        art_.addToView(view, kId + clip).at(at.x, at.y).scale(scale).name(clip);
        if (!zoom.empty()) art_.addHotspot(view, zoom, {at.x, at.y + 205, 210, 50}, caption);
    }

    void roomObject(const std::string& view, int frame, int col, int row, const std::string& zoom,
                    const std::string& caption) {
        rt::Point at = cell(col, row);
        art_.addHotspot(view, zoom, {at.x, at.y, 210, 140}, caption);
        art_.addToView(view, pickup(mb(), frame)).at(at.x + 105, at.y + 200).scale(0.6).name("pt" + std::to_string(frame));
    }

    void caption(const std::string& view, const std::string& text) {
        art_.addToView(view, textSymbol(mb(), text, 22, 600, 30, rt::TextDef::Align::Left)).at(16, 96);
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
        roomObject("main1", 1, 0, 1, "zoom1", "a corner");
        roomObject("main1", 3, 1, 1, "zoom4", "a shelf");
        roomObject("main1", 4, 2, 1, "zoom5", "the window sill");
        roomObject("main1", 6, 3, 1, "zoom7", "the floor");
        rt::Point at = cell(4, 1);
        art_.addHotspot("main1", "zoom9", {at.x, at.y, 210, 140}, "a picture");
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
        art_.addHotspot("main2", "zoom11", {at.x, at.y, 210, 60}, "a note");
        art_.addHotspot("main2", "zoom13", {at.x, at.y + 75, 210, 60}, "a torn paper");
        art_.addHotspot("main2", "bmain1", {at.x, at.y + 150, 210, 60}, "back to room 1");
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
        art_.addHotspot("main3", "zoom20", {a.x, a.y, 210, 140}, "a calendar");
        roomObject("main3", 15, 2, 1, "zoom23", "the bed");
        rt::Point p = cell(3, 1);
        art_.addToView("main3", labelledBox(mb(), "a painting: " + codeText(kAnswer27, " "), 210, 140, 0xf5eef8)).at(p.x, p.y);
        rt::Point b = cell(4, 1);
        art_.addHotspot("main3", "main2", {b.x, b.y + 150, 210, 60}, "back to room 2");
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
        art_.addHotspot("main4", "zoom30", {a.x, a.y, 210, 60}, "a note");
        art_.addHotspot("main4", "zoom31", {a.x, a.y + 75, 210, 60}, "another note");
        art_.addHotspot("main4", "zoom33", {a.x, a.y + 150, 210, 60}, "a poster");
        rt::Point b = cell(4, 1);
        art_.addHotspot("main4", "zoom35", {b.x, b.y, 210, 60}, "a screen");
        art_.addHotspot("main4", "zoom44", {b.x, b.y + 75, 210, 60}, "a window");
        art_.addHotspot("main4", "dmain3", {b.x, b.y + 150, 210, 60}, "back to room 3");
    }

    void room5() {
        caption("main5", "Room 5: a small attic");
        art_.addHotspot("main5", "zoom24", {300, 250, 300, 200}, "a scratched wall");
        art_.addHotspot("main5", "main4", {700, 560, 210, 60}, "back to room 4");
    }

    // A close-up of a clip: the clip large in the middle, the way back below.
    void closeUpOf(const std::string& view, const std::string& clip, const std::string& text, double w) {
        caption(view, text);
        art_.addToView(view, kId + clip).at(570 - w / 2, 170).name(clip);
        art_.addHotspot(view, "downbtn", kBack, "back");
    }

    void closeUpWith(const std::string& view, const std::string& text, const std::vector<std::string>& clue) {
        caption(view, text);
        auto& g = art_.gameMc();
        int f = art_.frameOf(view);
        drawLabelledBox(g, "", 270, 200, 600, 360, 0xfdfefe, 1, f, f);
        lines(g, clue, 270, 260, 600, 30, f, f);
        art_.addHotspot(view, "downbtn", kBack, "back");
    }

    void closeUpObject(const std::string& view, const std::string& text, int frame) {
        caption(view, text);
        art_.addToView(view, pickup(mb(), frame)).at(570, 380).scale(1.5).name("pt" + std::to_string(frame));
        art_.addHotspot(view, "downbtn", kBack, "back");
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
        art_.addHotspot("zoom21", "zoom21A", {900, 300, 200, 80}, "next: six buttons");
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
        art_.addHotspot("zoom35", "downbtn", kBack, "back");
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
        auto& g = art_.gameMc();
        int f = art_.frameOf(view);
        drawLabelledBox(g, "", 830, 200, 300, 260, 0xfef9e7, 1, f, f);
        lines(g, text, 830, 215, 300, 18, f, f);
    }

    void innerOf(const std::string& view, const std::string& clip, const std::string& text) {
        caption(view, text);
        art_.addToView(view, kId + clip).at(360, 170).name(clip);
        art_.addHotspot(view, "closeBtn", kBack, "close");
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
        auto& g = art_.gameMc();
        int f = art_.frameOf("iner10");
        drawLabelledBox(g, "", 360, 200, 420, 300, 0xfdfefe, 1, f, f);
        lines(g, {"the drawer:", codeText(kAnswer25)}, 360, 280, 420, 30, f, f);
        art_.addHotspot("iner10", "closeBtn", kBack, "close");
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
