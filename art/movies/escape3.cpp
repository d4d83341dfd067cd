// The art of Level 3 ("Escape3.movie", downloaded from the content server): six rooms, 38
// close-ups and five inner views. Every clip of a close-up is one symbol, shown large in
// its close-up and small in its room under the same instance name, so both show one state.
//
// Clips that open (locks, lids, boards, doors) stand closed on frame 1, play from "p1" and
// stand open on their last frame, which carries what they uncover (the child "mc"). Dials
// start on frame 1 and show the value of their frame. Every code and order of the level is
// drawn in a view the player passes on the way.
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/lib/draw/lit.h"
#include "art/lib/level_art.h"
#include "art/lib/movies.h"
#include "levels/level_movie.h"
#include "art/lib/pieces.h"
#include "art/lib/draw/kit.h"
#include "art/lib/draw/way_arrow.h"
#include "levels/escape3/tables.h"

namespace art {

namespace {

using namespace levels::escape3;
using namespace draw;

constexpr int kOpenFrames = 6;  // closed, four frames opening, open
constexpr double kRoomScale = 0.3;

std::string s(std::string_view v) { return std::string(v); }
std::string num(int n) { return std::to_string(n); }

// The picture of every object: the bar names the stars, symbols, frames and hearts alike,
// their colours and forms tell them apart.
std::map<int, ObjectLook> objectLooks() {
    std::map<int, ObjectLook> l = {
        {1, {Thing::Star, 0xd9453b}},    {2, {Thing::Star, 0x3b6fd9, 1}}, {3, {Thing::Star, 0xf2c230}},
        {4, {Thing::Heart, 0xd94a6a}},   {13, {Thing::Remote}},            {14, {Thing::Frame, 0xa0703c}},
        {15, {Thing::Frame, 0xb8bcc4}},  {16, {Thing::Frame, 0xd4af37}},   {17, {Thing::Frame, 0x3a3a3a}},
        {18, {Thing::Heart, 0xf08db0}},  {19, {Thing::Heart, 0x6aa0e0}},   {20, {Thing::Coin}},
        {21, {Thing::Paper}},            {22, {Thing::Paper, 0xe9dcc0, 1}}, {23, {Thing::Flask}},
    };
    const std::uint32_t symbolColors[] = {0x3d8eb9, 0xe07a5f, 0x5a9e6f, 0x9b59b6, 0xd9a441, 0x2c3e50, 0xc0392b, 0x16a085};
    for (int k = 0; k < 8; ++k) l[5 + k] = {Thing::Symbol, symbolColors[k], k};
    return l;
}

ObjectLook lookOf(int picture) { return objectLooks().at(picture); }

const Lock& lockOf(std::string_view clip) {
    for (auto& l : kLocks)
        if (l.clip == clip) return l;
    throw std::logic_error("no lock " + s(clip));
}

std::string spaced(const std::vector<int>& values) {
    std::string out;
    for (int v : values) out += (out.empty() ? "" : "  ") + num(v);
    return out;
}

// The art's palette: every clip is drawn in the level's colours.
const Palette& pal() { return levelPalette(kLevel); }

// A wooden panel that slots and nodes are set in, lit from above.
void panel(Sketch& sk, const Box& b, std::uint32_t c) {
    sk.round(b.r(0, 0, 100, 100), b.len(10), darker(c, 0.2));
    draw::litDown(sk.round(b.r(0, 0, 96, 94), b.len(10), c));
    sk.noOutline();
    sk.round(b.r(8, 8, 80, 16), b.len(6), lighter(c, 0.35), 0.7);
    sk.outline();
}

std::string words(MovieBuilder& mb, const std::string& text, double w, double h, double size = type::body,
                  std::uint32_t color = kInk) {
    TextStyle style{size, color};
    return draw::text(mb, text, w, h, style);
}

// A prop drawn over the box (0, 0, w, h) of a clip, on frames first..last.
PlaceBuilder propOn(ClipBuilder& clip, const std::string& key, double w, double h, const PropFn& fn, int first,
                    int last, double x = 0, double y = 0) {
    return clip.place(propShape(clip.movie(), key, w, h, pal(), fn)).at(x, y).span(first, last);
}

// The things that open fill their boxes; what a clip uncovers is its `mc`.
const LevelKit& kit() {
    static const LevelKit k = [] {
        LevelLooks looks(pal(), objectLooks());
        looks.offeredName = [](int) { return std::string("mc"); };
        looks.play = s(kOpenLabel);
        looks.backing = false;
        Pose fading;  // the closed thing fades as it opens
        fading.alpha = 0.4;
        looks.shutGoesTo = fading;
        looks.chestIn = looks.safeIn = looks.drawersIn = looks.cupboardIn = {0, 0, 100, 100};
        return LevelKit(looks);
    }();
    return k;
}

// A dial: frame f shows the number f on a dial face.
std::string dialSymbol(MovieBuilder& mb, int faces) {
    std::string id = "e3/dial" + num(faces);
    if (mb.has(id)) return id;
    auto dial = mb.clip(id, faces);
    dial.stopOnEveryFrame();
    dial.place(propShape(mb, "dialface", 60, 80, pal(), dialFace));
    for (int f = 1; f <= faces; ++f) dial.place(words(mb, num(f), 60, 50, type::heading)).at(0, 15).onFrame(f);
    return id;
}

// A dial lock: the dials n1 ... on a plate on its dial frame, what it guards on its last
// frame. Safes, chests and boxes: the prop tells which.
std::string lockClip(MovieBuilder& mb, const Lock& lock,
                     const std::function<void(Sketch&, const Box&, const Palette&, bool)>& prop) {
    int dials = static_cast<int>(lock.answer.size());
    double w = 80 + dials * 80.0, h = 300;
    int from = lock.tapFirst ? 2 : 1;
    auto clip = kit().opener(mb, "e3/" + s(lock.clip), w, h, prop, kOpenFrames + from - 1, from);
    if (lock.tapFirst) {
        clip.stop(2);
        // A cover hides the dials until it is tapped aside.
        propOn(clip, "e3/cover", w, h, [](Sketch& sk, const Box& b, const Palette& p) { hatch(sk, b, p, false); }, 1, 1);
    }
    propOn(clip, "e3/plate" + num(dials), w - 20, 120,
           [dials](Sketch& sk, const Box& b, const Palette& p) { dialPlate(sk, b, p, dials); }, from, from, 10, 70);
    std::string dial = dialSymbol(mb, dialFrames(lock));
    for (int k = 1; k <= dials; ++k)
        clip.place(dial, 50 + (k - 1) * 80.0, 90).onFrame(from).name("n" + num(k)).button();
    if (lock.reward) kit().offered(clip, lock.reward, w / 2, h / 2 + 30);
    return clip.id();
}

// A slot that shows its object once dropped on: a socket on frame 1, the object in it on
// frame 4; `text` is written on the filled slot.
std::string slotClip(MovieBuilder& mb, const std::string& id, int hole, const ObjectLook& filled, double w = 100,
                     double h = 100, const std::string& text = "") {
    if (mb.has(id)) return id;
    auto c = mb.clip(id, 4);
    c.stop(1).stop(4);
    c.place(propShape(mb, "socket" + num(hole), w, h, pal(),
                      [hole](Sketch& sk, const Box& b, const Palette& p) { socket(sk, b, p, hole); }));
    auto in = c.place(objectShape(mb, filled, std::min(w, h) * 0.8)).at(w / 2, h / 2).span(2, 4);
    Pose small{w / 2, h / 2, 0.3, 0.3};
    in.key(2, small).tweenTo(4, Pose{w / 2, h / 2});
    if (!text.empty()) {
        // The number on a plate of its own at the foot of the filled slot, dark on light.
        c.place(propShape(mb, "numberplate", 44, 36, pal(), [](Sketch& sk, const Box& b, const Palette& p) {
            sk.round(b.r(0, 0, 100, 100), b.len(8), p.paper);
        })).at(w / 2 - 22, h - 42).onFrame(4);
        c.place(words(mb, text, w, 40, type::heading, pal().ink)).at(0, h - 44).onFrame(4);
    }
    return id;
}

// A board: one frame, its slots a1 ... in a row on a plate.
// A board of slots a1 ... aN. What belongs in it the close-up says beside it: the board itself
// carries no words, so its small copy in the room shows none either.
ClipBuilder board(MovieBuilder& mb, const std::string& id, int slots, const std::string& slotSymbol, double w = 560,
                  double h = 240) {
    auto clip = mb.clip(id, 1);
    clip.place(propShape(mb, "board" + num(static_cast<int>(w)) + "x" + num(static_cast<int>(h)), w, h, pal(),
                         [](Sketch& sk, const Box& b, const Palette& p) { panel(sk, b, p.wood); }));
    double pitch = (w - 40) / slots;
    for (int k = 1; k <= slots; ++k) clip.place(slotSymbol, 20 + (k - 1) * pitch + (pitch - 100) / 2, 70).name("a" + num(k));
    return clip;
}

// A ladder: up in its hatch on frame 1, down on its last frame with the way up.
std::string ladder(MovieBuilder& mb, const std::string& id, const std::string& room) {
    auto clip = mb.clip(id, kOpenFrames);
    clip.stop(1).stop(kOpenFrames);
    propOn(clip, "e3/hatch", 200, 80, [](Sketch& sk, const Box& b, const Palette& p) { hatch(sk, b, p, false); }, 1,
           kOpenFrames - 1);
    auto rungs = [](Sketch& sk, const Box& b, const Palette& p) {
        draw::litRight(sk.rect(b.r(10, 0, 12, 100), p.wood));
        draw::litRight(sk.rect(b.r(78, 0, 12, 100), p.wood));
        for (int i = 0; i < 6; ++i) sk.rect(b.r(10, 6 + i * 16.0, 80, 5), lighter(p.wood));
    };
    auto coming = propOn(clip, "e3/ladder", 120, 300, rungs, 2, kOpenFrames - 1, 40, -220);
    coming.key(2, Pose{40, -220}).tweenTo(kOpenFrames - 1, Pose{40, 0});
    propOn(clip, "e3/hatchopen", 200, 80, [](Sketch& sk, const Box& b, const Palette& p) { hatch(sk, b, p, true); },
           kOpenFrames, kOpenFrames);
    clip.place(spotClip(mb, "e3/ladderdown", 120, 300, pal(), rungs)).at(40, 40).onFrame(kOpenFrames).name(room).button();
    return clip.id();
}

// ---- the puzzle clips ------------------------------------------------------------------------

using OpenProp = OpenLook;

struct Clips {
    std::map<std::string, std::string> symbol;  // instance name -> symbol
};

std::string starBoard(MovieBuilder& mb) {
    auto slot = slotClip(mb, "e3/starslot", 1, {Thing::Star, 0xf7f1e3});
    auto clip = board(mb, "e3/m1zm4", 3, slot, 560, 340);
    // The code the lit stars show, on a screen below them.
    auto code = mb.clip("e3/B1", 4);
    code.stop(1).stop(4);
    code.place(propShape(mb, "screenoff", 520, 70, pal(), [](Sketch& sk, const Box& b, const Palette& p) {
        screen(sk, b, p, false);
    })).span(1, 3);
    code.place(propShape(mb, "screenon", 520, 70, pal(), [](Sketch& sk, const Box& b, const Palette& p) {
        screen(sk, b, p, true);
    })).onFrame(4);
    code.place(words(mb, "heart box:  " + spaced(lockOf("m1zm5").answer), 520, 60, type::title, kWhite)).at(0, 5).onFrame(4);
    clip.place(code.id(), 20, 250).name("B1");
    return clip.id();
}

// The door of room 1 opens once the heart is in its hollow; the way through is on it.
std::string heartSocket(MovieBuilder& mb) {
    auto clip = mb.clip("e3/m1zm6", 4);
    clip.stop(1).stop(4);
    propOn(clip, "e3/door", 300, 440, [](Sketch& sk, const Box& b, const Palette& p) { door(sk, b, p, false); }, 1, 3);
    clip.place(slotClip(mb, "e3/hearthole", 0, lookOf(4), 90, 90)).at(105, 120).span(1, 3);
    propOn(clip, "e3/dooropen", 300, 440, [](Sketch& sk, const Box& b, const Palette& p) { door(sk, b, p, true); }, 4, 4);
    clip.place(spotClip(mb, "e3/through", 200, 360, pal())).at(50, 60).onFrame(4).name("main2").button();
    return clip.id();
}

std::string coinSocket(MovieBuilder& mb) {
    auto clip = mb.clip("e3/m4zm28", 4);
    clip.stop(1).stop(4);
    propOn(clip, "e3/coinbox", 400, 300, [](Sketch& sk, const Box& b, const Palette& p) { chest(sk, b, p, false); }, 1, 3);
    propOn(clip, "e3/coinslot", 80, 40, [](Sketch& sk, const Box& b, const Palette& p) { socket(sk, b, p, 2); }, 1, 3, 160,
           150);
    propOn(clip, "e3/coinboxopen", 400, 300, [](Sketch& sk, const Box& b, const Palette& p) { chest(sk, b, p, true); }, 4,
           4);
    kit().offered(clip, 10, 200, 170);
    return clip.id();
}

// The seven nodes: the ring 1-2-5-6-7-4 around the middle node 3.
const double kNodeAt[kSwapNodes + 1][2] = {{0, 0},     {300, 70},  {150, 170}, {300, 220},
                                            {450, 170}, {150, 340}, {300, 410}, {450, 340}};
// What each node frame shows: around the ring the goal reads 1 to 6, the middle empty.
std::string nodeFace(int frame) {
    const char* faces[] = {"", "", "1", "2", "6", "3", "4", "5"};
    return faces[frame];
}

std::string swapBoard(MovieBuilder& mb) {
    auto nodeSym = mb.clip("e3/node", kSwapNodes);
    nodeSym.stopOnEveryFrame();
    nodeSym.place(propShape(mb, "nodeempty", 80, 80, pal(), [](Sketch& sk, const Box& b, const Palette& p) {
        socket(sk, b, p, 0);
    })).at(-40, -40).onFrame(1);
    for (int f = 2; f <= kSwapNodes; ++f) {
        nodeSym.place(propShape(mb, "nodetile", 80, 80, pal(), [](Sketch& sk, const Box& b, const Palette& p) {
            tile(sk, b, p, darker(p.accent, 0.3));
        })).at(-40, -40).onFrame(f);
        nodeSym.place(words(mb, nodeFace(f), 80, 60, type::title, kWhite)).at(-40, -30).onFrame(f);
    }
    auto clip = mb.clip("e3/m3zm20", 4);
    clip.stop(1).stop(4);
    auto grooves = [](Sketch& sk, const Box& b, const Palette& p) {
        draw::litDown(sk.rect(b.r(0, 0, 100, 100), p.wood));
        const int edges[][2] = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {3, 4}, {2, 5}, {5, 6}, {6, 7}, {7, 4}};
        for (auto& e : edges)
            sk.line({{kNodeAt[e[0]][0], kNodeAt[e[0]][1]}, {kNodeAt[e[1]][0], kNodeAt[e[1]][1]}}, darker(p.wood), 14);
    };
    propOn(clip, "e3/grooves", 600, 480, grooves, 1, 3);
    for (int k = 1; k <= kSwapNodes; ++k)
        clip.place(nodeSym.id(), kNodeAt[k][0], kNodeAt[k][1]).span(1, 3).name("i" + num(k)).button();
    // Solved, the board swings open on its hinge at the left, on the hollow behind it where
    // the black frame lies.
    propOn(clip, "e3/hollow", 600, 480, [](Sketch& sk, const Box& b, const Palette& p) {
        draw::litDown(sk.round(b.r(0, 0, 100, 100), b.len(4), darker(p.wood, 0.3)));
        // Deep in the hollow the light from the left falls short of its right side.
        const std::uint32_t back = mix(p.wood, p.paper, 0.35);
        draw::litRight(sk.round(b.r(5, 5, 90, 90), b.len(3), back), 0.2);
        draw::litRight(sk.polygon(b.pts({{0, 0}, {18, 8}, {18, 92}, {0, 100}}), p.wood));
        for (int i = 0; i < 3; ++i)
            sk.line({b.at(4, 20 + i * 30.0), b.at(14, 24 + i * 28.0)}, darker(p.wood), 6);
    }, 4, 4);
    kit().offered(clip, 17, 330, 250);
    return clip.id();
}

// The goal of the swap, scratched beside the board.
std::string swapGoal(MovieBuilder& mb) {
    auto clue = mb.clip("e3/swapgoal", 1);
    clue.place(noteShape(mb, 320, 300, pal()));
    for (int k = 1; k <= kSwapNodes; ++k) {
        int f = kSwapGoal[static_cast<std::size_t>(k)];
        double x = 20 + kNodeAt[k][0] * 0.45, y = 20 + kNodeAt[k][1] * 0.5;
        if (f == kEmptyFrame) {
            clue.place(propShape(mb, "goalempty", 44, 44, pal(), [](Sketch& sk, const Box& b, const Palette& p) {
                socket(sk, b, p, 0);
            })).at(x, y);
            continue;
        }
        clue.place(propShape(mb, "goalnode", 44, 44, pal(), [](Sketch& sk, const Box& b, const Palette& p) {
            tile(sk, b, p, darker(p.accent, 0.3));
        })).at(x, y);
        clue.place(words(mb, nodeFace(f), 44, 36, type::heading, kWhite)).at(x, y + 4);
    }
    return clue.id();
}

// The moon and the sun of the case's buttons and of the painting that tells their order.
void skyMark(Sketch& sk, const Box& b, bool moon) {
    if (moon) {
        sk.circle(b.at(50, 50), b.len(40), 0xe9e4c8);
        sk.noOutline();
        sk.circle(b.at(66, 40), b.len(34), 0x2c3e66);
        sk.outline();
        return;
    }
    for (int i = 0; i < 8; ++i) {
        double a = i * 3.14159265 / 4;
        sk.line({b.at(50 + 30 * std::cos(a), 50 + 30 * std::sin(a)), b.at(50 + 46 * std::cos(a), 50 + 46 * std::sin(a))},
                0xe8a020, b.len(6));
    }
    sk.circle(b.at(50, 50), b.len(26), 0xf2c230);
}

std::string sequence(MovieBuilder& mb) {
    auto clip = mb.clip("e3/m4zm30", kOpenFrames);
    clip.stop(1).stop(kOpenFrames);
    propOn(clip, "e3/case", 460, 300, [](Sketch& sk, const Box& b, const Palette& p) { chest(sk, b, p, false, p.metal); },
           1, kOpenFrames - 1);
    const char* names[] = {"n1", "n2"};
    const char* looks[] = {"moon", "sun"};
    for (int k = 0; k < 2; ++k) {
        // The word is inside the button, so a press on it is the button's.
        auto button = mb.clip(std::string("e3/") + looks[k], 1);
        const bool moon = k == 0;
        button.place(propShape(mb, std::string("padbutton/") + looks[k], 140, 110, pal(),
                               [moon](Sketch& sk, const Box& b, const Palette& p) {
                                   padButton(sk, b, p);
                                   sk.round(b.r(30, 6, 40, 50), b.len(8), moon ? 0x2c3e66 : 0x8fc3e0);
                                   skyMark(sk, Box{b.r(32, 8, 36, 46)}, moon);
                               }));
        button.place(words(mb, looks[k], 140, 36, type::body, pal().ink)).at(0, 58);
        clip.place(button.id(), 60 + k * 200.0, 110).onFrame(1).name(names[k]).button();
    }
    propOn(clip, "e3/caseopen", 460, 300, [](Sketch& sk, const Box& b, const Palette& p) { chest(sk, b, p, true, p.metal); },
           kOpenFrames, kOpenFrames);
    kit().offered(clip, 11, 230, 180);
    return clip.id();
}

std::string exitDoor(MovieBuilder& mb) {
    auto clip = mb.clip("e3/m6zm39", 10);
    clip.stop(10);
    auto shut = propOn(clip, "e3/exitshut", 360, 480, [](Sketch& sk, const Box& b, const Palette& p) {
        door(sk, b, p, false);
    }, 1, 9);
    shut.key(2, Pose{}).tweenTo(9, Pose{0, 0, 0.2, 1});
    propOn(clip, "e3/exitopen", 360, 480, [](Sketch& sk, const Box& b, const Palette& p) {
        sk.rect(b.r(0, 0, 100, 100), 0xfdf6d8);
        door(sk, b, p, true);
    }, 10, 10);
    return clip.id();
}

// The boy who waits in the last room and leads the player out once the door is open.
std::string boy(MovieBuilder& mb) {
    auto person = [](Sketch& sk, const Box& b, const Palette& p) {
        sk.shadow(b.r(14, 94, 72, 6));
        // Legs and shoes, the arms at the sides, the jumper, the head with its hair.
        sk.rect(b.r(33, 66, 14, 30), darker(p.metal, 0.35));
        sk.rect(b.r(53, 66, 14, 30), darker(p.metal, 0.35));
        sk.round(b.r(28, 94, 20, 6), b.len(2), kInk);
        sk.round(b.r(52, 94, 20, 6), b.len(2), kInk);
        sk.round(b.r(16, 30, 12, 34), b.len(5), darker(p.accent, 0.15));
        draw::litRight(sk.round(b.r(72, 30, 12, 34), b.len(5), darker(p.accent, 0.15)), 0.12);
        draw::litRight(sk.round(b.r(26, 26, 48, 44), b.len(8), p.accent));
        draw::litRight(sk.circle(b.at(50, 14), b.len(12), 0xf1c9a5), 0.14);
        sk.polygon(b.pts({{37, 14}, {39, 10}, {45, 8.6}, {55, 8.6}, {61, 10}, {63, 14}, {56, 11.5}, {44, 11.5}}), 0x5a3a22);
        sk.circle(b.at(45, 15), b.len(1.6), kInk);
        sk.circle(b.at(55, 15), b.len(1.6), kInk);
    };
    auto clip = mb.clip("e3/boy", 12);
    clip.stop(1).stop(12);
    auto walker = propOn(clip, "e3/person", 120, 300, person, 1, 11);
    walker.key(2, Pose{}).tweenTo(11, Pose{460, 0, 0.8, 0.8, 0, 0.1});
    return clip.id();
}

// A thing examined in an inner view that opens at a tap and shows a clue.
std::string innerClip(MovieBuilder& mb, const std::string& id, const OpenProp& prop, const std::vector<std::string>& shown) {
    auto clip = kit().opener(mb, id, 640, 320, prop);
    clip.place(noteShape(mb, 440, 160, pal())).at(100, 80).onFrame(clip.frames());
    addLines(clip, shown, {120, 95, 400, 130}, {type::heading, kInk}, clip.frames(), clip.frames());
    return clip.id();
}

std::string heartPair(MovieBuilder& mb) {
    const Lock& goldChest = lockOf("m3zm27");
    auto clip = mb.clip("e3/iner2mc", 1);
    clip.place(propShape(mb, "e3/tray", 640, 320, pal(), [](Sketch& sk, const Box& b, const Palette& p) {
        panel(sk, b, p.paper);
    }));
    // Heart 9 (the blue one) is a1 and tells the second dial; heart 8 (the pink one) is a2,
    // the first.
    auto heart = [&](const std::string& id, int picture, const std::string& text) {
        auto h = mb.clip(id, 1);
        h.place(objectShape(mb, lookOf(picture), 200)).at(130, 110);
        h.place(words(mb, text, 260, 40, type::heading)).at(0, 220);
        return h.id();
    };
    clip.place(heart("e3/heart9", 19, "gold chest, second: " + num(goldChest.answer[1])), 350, 20).name("a1");
    clip.place(heart("e3/heart8", 18, "gold chest, first: " + num(goldChest.answer[0])), 30, 20).name("a2");
    return clip.id();
}

Clips buildClips(MovieBuilder& mb) {
    Clips c;
    auto& sym = c.symbol;
    for (auto& p : kPickups)
        if (p.clip.find('.') == std::string_view::npos) sym[s(p.clip)] = kit().thing(mb, p.picture);
    sym["m1zm4"] = starBoard(mb);
    sym["m1zm6"] = heartSocket(mb);
    // The flask case is told from the two safes by the flask on its door.
    const OpenProp flaskCase = [](Sketch& sk, const Box& b, const Palette& p, bool open) {
        kit().safeLook()(sk, b, p, open);
        double side = b.len(18);  // above the dial plate, on the door's top right
        drawThing(sk, Box{{b.area.x + b.area.width - side - b.len(8), b.area.y + b.len(3), side, side}}, lookOf(23));
    };
    const std::map<std::string, OpenProp> lockLooks = {
        {"m1zm5", kit().chestLook(0xd94a6a)}, {"m2zm11", kit().cupboardLook()},       {"m3zm18", kit().safeLook()},
        {"m2zm23", kit().drawersLook()},      {"m3zm27", kit().chestLook(0xd4af37)},  {"m4zm32", kit().drawersLook()},
        {"m5zm33", kit().chestLook()},        {"m5zm35", kit().chestLook(0x8d9aa6)},  {"m5zm36", kit().chestLook(0x6b8e5a)},
        {"m5zm37", flaskCase},                {"m2zm14", kit().safeLook()}};
    for (auto& l : kLocks) sym[s(l.clip)] = lockClip(mb, l, lockLooks.at(s(l.clip)));
    const std::map<std::string, OpenProp> lids = {
        {"m2zm17", kit().chestLook()},
        {"m3zm19", kit().cupboardLook()},
        {"m4zm25", [](Sketch& sk, const Box& b, const Palette& p, bool open) {
             vase(sk, open ? Box{b.r(10, 40, 80, 60)} : b, p);
         }},
        {"m4zm26", [](Sketch& sk, const Box& b, const Palette& p, bool open) {
             cushion(sk, open ? Box{b.r(0, 0, 60, 30)} : b, p);
         }}};
    for (auto& o : kOpenings) {
        auto it = lids.find(s(o.clip));
        if (it == lids.end()) continue;
        auto clip = kit().opener(mb, "e3/" + s(o.clip), 400, 300, it->second);
        kit().offered(clip, o.reward, 200, 200);
        sym[s(o.clip)] = clip.id();
    }
    auto symbolSlot = slotClip(mb, "e3/symbolslot", 2, {Thing::Symbol, 0xf7f1e3});
    sym["m2zm24"] = board(mb, "e3/m2zm24", 4, symbolSlot).id();
    sym["m4zm38"] = board(mb, "e3/m4zm38", 4, symbolSlot).id();
    sym["m4zm28"] = coinSocket(mb);
    sym["m2leader"] = ladder(mb, "e3/m2leader", "main4");
    sym["m4leader"] = ladder(mb, "e3/m4leader", "main6");
    sym["m3zm20"] = swapBoard(mb);
    sym["m4zm30"] = sequence(mb);
    sym["m6zm39"] = exitDoor(mb);
    sym["boy"] = boy(mb);
    // The frame hooks: each frame hung shows one number of the drawer's code.
    const Lock& drawer = lockOf("m2zm23");
    for (int k = 1; k <= 4; ++k)
        sym["a" + num(k)] = slotClip(mb, "e3/framehook" + num(k), 2, lookOf(13 + k), 120, 150,
                                     num(drawer.answer[static_cast<std::size_t>(k - 1)]));
    // The remote lying on its side: its keys at the right, its screen lit once it is opened.
    // The remote lying on its side: a slim handset, its little screen at the left end, rows
    // of keys along it; opened, its back lifts off and the clue lies on it.
    auto remoteProp = [](Sketch& sk, const Box& b, const Palette& p, bool on) {
        Box body{b.r(4, on ? 74 : 34, 92, 26)};
        sk.shadow(body.r(0, 10, 100, 90));
        draw::litDown(sk.round(body.r(0, 0, 100, 100), body.len(40), 0x3a3f48), 0.3);
        sk.round(body.r(3, 18, 18, 64), body.len(6), on ? 0x8fd0e8 : 0x1d1a18);
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 2; ++j)
                sk.round(body.r(28 + i * 10.0, 22 + j * 34.0, 7, 24), body.len(6), i == 0 && j == 0 ? p.accent : 0x9aa0a6);
        sk.circle(body.at(92, 50), body.len(14), 0xc0392b);
    };
    auto paperProp = [](Sketch& sk, const Box& b, const Palette& p, bool open) {
        noteOnWall(sk, open ? b : Box{b.r(22, 4, 56, 92)}, p, open ? 0 : 3);
    };
    sym["iner1mc"] = innerClip(mb, "e3/iner1mc", remoteProp, {"the iron safe's code:", spaced(lockOf("m3zm18").answer)});
    sym["iner2mc"] = heartPair(mb);
    sym["iner3mc"] = innerClip(mb, "e3/iner3mc", paperProp, {"the long chest opens with", spaced(lockOf("m5zm33").answer)});
    sym["iner4mc"] = innerClip(mb, "e3/iner4mc", paperProp, {"the green chest opens with", spaced(lockOf("m5zm36").answer)});
    sym["iner5mc"] = innerClip(mb, "e3/iner5mc",
                               [](Sketch& sk, const Box& b, const Palette&, bool) {
                                   // The flask itself, as in the bar; shaken, its letters show over it.
                                   drawThing(sk, Box{b.r(25, 0, 50, 100)}, lookOf(23));
                               },
                               {"letters rise in the flask:", spaced(lockOf("m5zm37").answer)});
    return c;
}

// ---- the views -------------------------------------------------------------------------------

// Each room is a wall and a floor (the floor starts at y 576): things hang on the wall or stand
// on furniture on the floor, each at its own place. The furniture under a copy is the spot
// that leads to its close-up; the copy's own pieces take their presses in the room.
constexpr double kFoot = 680;  // where furniture stands on the floor

// What a copy stands on, or what leads to the close-up where no copy stands.
enum class Stand {
    Ledge,   // a board on the wall
    Table,   // a table on the floor
    Plinth,  // a low plinth on the floor
    Crate,   // a crate on the floor
    Casing,  // a door's copy in its casing, standing on the floor
    Place,   // no copy: the prop of the close-up is the spot
    Loose,   // an object lying on what it lies on, under an invisible spot
    Wall,    // a copy set into the wall, showing its state, under an invisible spot
};

struct RoomThing {
    std::string clip;  // the copy shown ("" none)
    std::string zoom;  // the close-up it leads to
    rt::Rect at;       // the furniture's box
    Stand stand;
    double scale = kRoomScale;
};

// What a room shows where no clip stands: a prop that leads to its close-up.
PropFn placeProp(const std::string& zoom) {
    // The three notes told apart by their lines and their pins.
    if (zoom == "zoom13" || zoom == "zoom31" || zoom == "zoom34") {
        int lines = zoom == "zoom13" ? 2 : zoom == "zoom31" ? 3 : 5;
        return [lines](Sketch& sk, const Box& b, const Palette& p) { noteOnWall(sk, b, p, lines); };
    }
    if (zoom == "zoom29") return [](Sketch& sk, const Box& b, const Palette& p) { painting(sk, b, p, 0x2c3e66); };
    if (zoom == "zoom14") return [](Sketch& sk, const Box& b, const Palette& p) { safe(sk, b, p, false); };
    // Scratches in the wall: the first scratch is one stroke, the fourth four.
    int strokes = std::stoi(zoom.substr(4)) - 6;
    return [strokes](Sketch& sk, const Box& b, const Palette& p) {
        for (int i = 0; i < strokes; ++i)
            sk.line({b.at(14 + i * 20.0, 12), b.at(26 + i * 20.0, 88)}, darker(p.wall, 0.45), 3);
    };
}

// What a loose object lies on in a room, by the close-up it leads to, and how far down its
// box the object lies (percent).
struct LooseLook {
    PropFn prop;
    double v;
    std::string what;  // what it is, for the prop's key
};
LooseLook looseLook(const std::string& zoom) {
    if (zoom == "zoom1") return {[](Sketch& sk, const Box& b, const Palette& p) { shelf(sk, b, p, 1); }, 50, "shelf"};
    if (zoom == "zoom2")
        return {[](Sketch& sk, const Box& b, const Palette& p) {
                    // A chair: its back, its seat and legs.
                    sk.shadow(b.r(10, 80, 80, 20));
                    draw::litRight(sk.rect(b.r(14, 4, 12, 56), darker(p.wood, 0.1)));
                    draw::litRight(sk.rect(b.r(14, 2, 72, 18), p.wood));
                    draw::litRight(sk.rect(b.r(14, 56, 12, 44), darker(p.wood, 0.15)));
                    draw::litRight(sk.rect(b.r(74, 56, 12, 44), darker(p.wood, 0.15)));
                    draw::litRight(sk.rect(b.r(8, 50, 84, 8), p.wood));
                },
                32, "chair"};
    if (zoom == "zoom3") return {[](Sketch& sk, const Box& b, const Palette& p) { plant(sk, b, p); }, 78, "plant"};
    if (zoom == "zoom12") return {[](Sketch& sk, const Box& b, const Palette& p) { rug(sk, b, p); }, 50, "rug"};
    if (zoom == "zoom16")
        return {[](Sketch& sk, const Box& b, const Palette& p) { crate(sk, Box{b.r(0, 40, 100, 60)}, p); }, 14, "crate"};
    return {[](Sketch& sk, const Box& b, const Palette& p) { window(sk, b, p); }, 74, "window"};
}

void ledge(Sketch& sk, const Box& b, const Palette& p) {
    // The wall under the board in its shadow.
    sk.noOutline();
    sk.rect(b.r(2, 60, 96, 30), kBlack, 0.1);
    sk.outline();
    draw::litRight(sk.rect(b.r(0, 0, 100, 60), p.wood));
    sk.polygon(b.pts({{10, 60}, {18, 60}, {12, 100}}), darker(p.wood, 0.2));
    sk.polygon(b.pts({{82, 60}, {90, 60}, {88, 100}}), darker(p.wood, 0.2));
}
void plinth(Sketch& sk, const Box& b, const Palette& p) {
    sk.shadow(b.r(0, 0, 100, 100));
    draw::litRight(sk.rect(b.r(0, 0, 100, 100), darker(p.wood, 0.25)));
}
void sideTable(Sketch& sk, const Box& b, const Palette& p) { table(sk, b, p); }
void crateProp(Sketch& sk, const Box& b, const Palette& p) { crate(sk, b, p); }
void casing(Sketch& sk, const Box& b, const Palette& p) {
    sk.shadow(b.r(0, 92, 100, 8));
    draw::litRight(sk.rect(b.r(0, 0, 100, 100), lighter(p.wood, 0.15)));
    draw::litDown(sk.rect(b.r(8, 6, 84, 94), darker(p.wall, 0.5)), 0.2);
}

// A room's things, each at its place: a clip's copy standing on the furniture that looks
// closer, a loose object on what it lies on under an invisible spot, a prop that is the spot.
void room(LevelArt& a, const Clips& c, const std::string& view, const std::vector<RoomThing>& things) {
    for (auto& t : things) {
        const rt::Rect& at = t.at;
        if (t.stand == Stand::Place) {
            a.addSpot(view, t.zoom, at, "place/" + t.zoom, placeProp(t.zoom));
            continue;
        }
        if (t.stand == Stand::Wall) {
            const std::string& symbol = c.symbol.at(t.clip);
            Fit fit = fitInto(drawnBoundsOfAllFrames(a.movie().movie(), symbol), at, 0.05, 1);
            a.addToView(view, symbol).at(fit.x, fit.y).scale(fit.scale).name(t.clip).mouseEnabled(false).mouseChildren(false);
            a.addSpot(view, t.zoom, at);
            continue;
        }
        if (t.stand == Stand::Loose) {
            LooseLook look = looseLook(t.zoom);
            a.addProp(view, "loose/" + t.zoom + "/" + look.what, at, look.prop);
            a.addToView(view, c.symbol.at(t.clip)).at(at.x + at.width / 2, at.y + at.height * look.v / 100).name(t.clip);
            a.addSpot(view, t.zoom, at);
            continue;
        }
        // The copy's foot on the furniture's top, in the middle of it.
        const std::string& symbol = c.symbol.at(t.clip);
        rt::Rect drawn = drawnBounds(a.movie().movie(), symbol);
        double w = drawn.width * t.scale, h = drawn.height * t.scale;
        double foot = at.y + (t.stand == Stand::Table ? at.height * 0.1 : 0);
        switch (t.stand) {
            case Stand::Ledge: a.addProp(view, "ledge", at, ledge); break;
            case Stand::Table: a.addProp(view, "table", at, sideTable); break;
            case Stand::Plinth: a.addProp(view, "plinth", at, plinth); break;
            case Stand::Crate: a.addProp(view, "crate", at, crateProp); break;
            default: foot = kFoot; break;
        }
        rt::Rect frame{at.x + at.width / 2 - w / 2 - 16, kFoot - h - 18, w + 32, h + 24};
        if (t.stand == Stand::Casing) a.addProp(view, "casing", frame, casing);
        double x = at.x + at.width / 2 - (drawn.x + drawn.width / 2) * t.scale;
        double y = foot - h - drawn.y * t.scale;
        a.addToView(view, symbol).at(x, y).scale(t.scale).name(t.clip);
        // A door's upper part and its casing's head lead to the close-up of its lock; below,
        // the open doorway leads on.
        if (t.stand == Stand::Casing) {
            a.addSpot(view, t.zoom, {frame.x, frame.y, frame.width, 18 + h * 0.3});
            continue;
        }
        // The copy acts in the room as in its close-up (its dials, lids and objects take their
        // presses); the furniture below it, clear of every state the copy shows, leads closer.
        rt::Rect all = drawnBoundsOfAllFrames(a.movie().movie(), symbol);
        double top = std::clamp(y + all.bottom() * t.scale, at.y, at.bottom() - 16);
        a.addSpot(view, t.zoom, {at.x, top, at.width, at.bottom() - top});
    }
}

// The way to another room, named after it: a door in the wall on the left or right.
void doorTo(LevelArt& a, const std::string& view, const std::string& room, double x) {
    a.addSpot(view, room, {x, kFoot - 300, 130, 300}, "door",
              [](Sketch& sk, const Box& b, const Palette& p) { door(sk, b, p, true); });
}
constexpr double kLeftDoor = 24, kRightDoor = 990;

void rooms(LevelArt& a, const Clips& c) {
    a.caption("main1", "The star room");
    room(a, c, "main1",
         {{"", "zoom13", {40, 120, 130, 150}, Stand::Place},
          {"m1zm1", "zoom1", {200, 150, 170, 90}, Stand::Loose},
          {"m1zm4", "zoom4", {410, 290, 200, 26}, Stand::Ledge},
          {"m1zm5", "zoom5", {170, kFoot - 210, 200, 210}, Stand::Table},
          {"m1zm2", "zoom2", {420, kFoot - 180, 120, 180}, Stand::Loose},
          {"m1zm3", "zoom3", {590, kFoot - 150, 110, 150}, Stand::Loose},
          {"m1zm6", "zoom6", {820, 0, 240, 0}, Stand::Casing, 0.5}});
    a.addProp("main1", "e3/window", {680, 120, 180, 140}, [](Sketch& sk, const Box& b, const Palette& p) { window(sk, b, p); });

    a.caption("main2", "The hall of frames");
    doorTo(a, "main2", "main1", kLeftDoor);
    room(a, c, "main2",
         {{"", "zoom7", {170, 110, 90, 80}, Stand::Place},
          {"", "zoom8", {170, 200, 90, 80}, Stand::Place},
          {"m2zm14", "zoom14", {280, 110, 120, 110}, Stand::Wall},
          {"m2zm21", "zoom21", {420, 110, 150, 130}, Stand::Loose},
          {"m2zm11", "zoom11", {590, 280, 150, 26}, Stand::Ledge},
          {"m2zm24", "zoom24", {770, 340, 200, 26}, Stand::Ledge},
          {"m2zm16", "zoom16", {180, kFoot - 160, 110, 160}, Stand::Loose},
          {"m2zm17", "zoom17", {310, kFoot - 210, 170, 210}, Stand::Table},
          {"m2zm23", "zoom23", {500, kFoot - 180, 170, 180}, Stand::Table},
          {"m2zm12", "zoom12", {700, kFoot + 4, 240, 40}, Stand::Loose}});
    // The frame hooks are the art clip's own slots a1 ... a4, here and in their close-up.
    for (int k = 1; k <= 4; ++k)
        a.addToView("main2", c.symbol.at("a" + num(k))).at(770 + (k - 1) * 52.0, 120).scale(0.4).name("a" + num(k));
    a.addSpot("main2", "zoom22", {762, 184, 216, 24}, "ledge", ledge);
    a.addToView("main2", c.symbol.at("m2leader")).at(820, 400).scale(0.6).name("m2leader");
    doorTo(a, "main2", "main3", kRightDoor);

    a.caption("main3", "The round room");
    doorTo(a, "main3", "main2", kLeftDoor);
    room(a, c, "main3",
         {{"", "zoom9", {180, 110, 90, 80}, Stand::Place},
          {"", "zoom10", {180, 200, 90, 80}, Stand::Place},
          {"m3zm18", "zoom18", {300, 290, 160, 26}, Stand::Ledge},
          {"m3zm20", "zoom20", {500, 290, 220, 26}, Stand::Ledge},
          {"m3zm19", "zoom19", {220, kFoot - 24, 170, 24}, Stand::Plinth},
          {"m3zm27", "zoom27", {470, kFoot - 210, 190, 210}, Stand::Table}});
    a.addProp("main3", "e3/window", {780, 120, 200, 150}, [](Sketch& sk, const Box& b, const Palette& p) { window(sk, b, p); });

    a.caption("main4", "The attic");
    // The way down to room 2: the open hatch in the floor.
    a.addSpot("main4", "main2", {40, 630, 200, 70}, "hatchdown",
              [](Sketch& sk, const Box& b, const Palette& p) { hatch(sk, b, p, true); });
    room(a, c, "main4",
         {{"", "zoom31", {40, 120, 120, 140}, Stand::Place},
          {"", "zoom29", {190, 120, 170, 120}, Stand::Place},
          {"m4zm38", "zoom38", {390, 270, 200, 26}, Stand::Ledge},
          {"m4zm30", "zoom30", {620, 290, 180, 26}, Stand::Ledge},
          {"m4zm25", "zoom25", {830, 270, 130, 26}, Stand::Ledge},
          {"m4zm26", "zoom26", {260, kFoot - 120, 140, 120}, Stand::Crate},
          {"m4zm28", "zoom28", {430, kFoot - 210, 180, 210}, Stand::Table},
          {"m4zm32", "zoom32", {630, kFoot - 210, 190, 210}, Stand::Table}});
    a.addToView("main4", c.symbol.at("m4leader")).at(850, 400).scale(0.6).name("m4leader");
    doorTo(a, "main4", "main5", kRightDoor);

    a.caption("main5", "The store room");
    doorTo(a, "main5", "main4", kLeftDoor);
    room(a, c, "main5",
         {{"m5zm33", "zoom33", {180, kFoot - 210, 210, 210}, Stand::Table},
          {"", "zoom34", {180, 120, 130, 150}, Stand::Place},
          {"m5zm35", "zoom35", {360, 290, 170, 26}, Stand::Ledge},
          {"m5zm36", "zoom36", {430, kFoot - 140, 160, 140}, Stand::Crate},
          {"m5zm37", "zoom37", {640, kFoot - 210, 200, 210}, Stand::Table}});

    a.caption("main6", "The roof room");
    // Under the roof: a window, a rug, a lamp and a plant by the way out; the boy waits by
    // the window and walks to the door once it is open.
    a.addProp("main6", "e3/window", {420, 120, 200, 150}, [](Sketch& sk, const Box& b, const Palette& p) { window(sk, b, p); });
    a.addProp("main6", "e3/roofrug", {180, kFoot - 20, 420, 50}, [](Sketch& sk, const Box& b, const Palette& p) { rug(sk, b, p); });
    a.addProp("main6", "e3/rooflamp", {60, kFoot - 300, 100, 300}, [](Sketch& sk, const Box& b, const Palette& p) {
        lamp(sk, b, p, true);
    });
    a.addProp("main6", "e3/roofplant", {980, kFoot - 160, 110, 160}, [](Sketch& sk, const Box& b, const Palette& p) {
        plant(sk, b, p);
    });
    a.addToView("main6", c.symbol.at("boy")).at(220, kFoot - 300).name("boy");
    a.addSpot("main6", "zoom39", {720, kFoot - 440, 240, 440}, "exitdoor",
              [](Sketch& sk, const Box& b, const Palette& p) { door(sk, b, p, false); });
}

// Where a close-up's thing stands: the middle of the play area, left of a goal beside it, or
// below a line of words above it.
constexpr rt::Rect kCloseUpArea{140, 150, 860, 470};
constexpr rt::Rect kBesideGoal{40, 150, 720, 470};
constexpr rt::Rect kBelowWords{140, 200, 860, 420};
// How large a loose thing lies in its close-up.
constexpr double kLooseScale = 2.4;
// What a loose thing lies on, in the proportions its room gives it.
const std::map<std::string, rt::Rect> kLyingOn = {
    {"zoom1", {0, 0, 170, 90}},  {"zoom2", {0, 0, 120, 180}},  {"zoom3", {0, 0, 110, 150}},
    {"zoom12", {0, 0, 240, 40}}, {"zoom16", {0, 0, 110, 160}}, {"zoom21", {0, 0, 150, 130}}};

struct Placed {
    Fit fit;
    rt::Rect drawn;
};
// A close-up's clip large in the middle of `area`, grown up to twice its size.
Placed placeLarge(LevelArt& a, const std::string& view, const std::string& symbol, const std::string& name,
                  rt::Rect area) {
    rt::Rect drawn = drawnBoundsOfAllFrames(a.movie().movie(), symbol);
    if (drawn.empty()) throw std::logic_error("Escape3: " + name + " draws nothing");
    Fit fit = fitInto(drawn, area, 1, 2);
    a.addToView(view, symbol).at(fit.x, fit.y).scale(fit.scale).name(name);
    return {fit, drawn};
}

void closeUps(LevelArt& a, const Clips& c) {
    const std::map<int, std::string> captions = {
        {1, "The shelf"},        {2, "The chair"},       {3, "The plant"},      {4, "The star board"},
        {5, "The heart box"},    {6, "The door"},        {7, "The first scratch"}, {8, "The second scratch"},
        {9, "The third scratch"}, {10, "The fourth scratch"},      {11, "The cabinet"},   {12, "The rug"},
        {13, "A note for the wall safe"},          {14, "The wall safe"},  {16, "The crate behind the safe"}, {17, "A box"},
        {18, "The iron safe"},        {19, "The cupboard"},   {20, "The round board"}, {21, "The window"},
        {22, "The frame hooks"}, {23, "The drawers"},    {24, "The hall's symbol board"}, {25, "The vase"},
        {26, "The pillow"},      {27, "The gold chest"},  {28, "The coin box"},  {29, "A painting"},
        {30, "The case"},        {31, "A note for the desk"},         {32, "The desk"},      {33, "The long chest"},
        {34, "A note for the letter box"},          {35, "The letter box"}, {36, "The green chest"}, {37, "The flask case"},
        {38, "The attic's symbol board"}, {39, "The way out"}};
    for (auto& [n, text] : captions) {
        a.caption("zoom" + num(n), text);
        a.addBack("zoom" + num(n));
    }
    // Each thing large in the middle of the play area (measured over all its frames, so an open
    // lid stays inside it too), left of a goal or a button beside it, below words above it.
    auto put = [&](const std::string& view, const std::string& name, rt::Rect area = kCloseUpArea) {
        return placeLarge(a, view, c.symbol.at(name), name, area);
    };
    auto above = [&](const std::string& view, const std::string& text, const Fit& fit, const rt::Rect& drawn) {
        double top = fit.y + drawn.y * fit.scale;
        a.addToView(view, words(a.movie(), text, 560, 40, type::body, a.palette().ink)).at(290, top - 48);
    };
    // A loose thing lies large on what it lies on in the room (that drawn large too).
    for (auto& p : kPickups) {
        if (p.clip.find('.') != std::string_view::npos) continue;
        const std::string view = s(p.view);
        LooseLook look = looseLook(view);
        Fit fit = fitInto(kLyingOn.at(view), kCloseUpArea, 1, 4);
        const rt::Rect& box = kLyingOn.at(view);
        rt::Rect at{fit.x, fit.y, box.width * fit.scale, box.height * fit.scale};
        a.addProp(view, "closeup/" + view + "/" + look.what, at, look.prop);
        // Its foot rests where it rests in the room, on the seat, the plank, the sill.
        const std::string& symbol = c.symbol.at(s(p.clip));
        double below = drawnBounds(a.movie().movie(), symbol).bottom();  // from its middle to its foot
        double foot = at.y + (box.height * look.v / 100 + below) * fit.scale;
        a.addToView(view, symbol)
            .at(at.x + at.width / 2, foot - below * kLooseScale)
            .scale(kLooseScale)
            .name(s(p.clip));
    }
    {
        auto [fit, drawn] = put("zoom4", "m1zm4", kBelowWords);
        above("zoom4", "three stars belong here", fit, drawn);
    }
    put("zoom5", "m1zm5");
    put("zoom6", "m1zm6");
    const Lock& cabinet = lockOf("m2zm11");
    const char* places[] = {"first", "second", "third", "fourth"};
    const char* views[] = {"zoom7", "zoom8", "zoom9", "zoom10"};
    // Each scratch large on its patch of wall, as many strokes as in the room, the words
    // scratched beside them.
    for (int k = 0; k < 4; ++k) {
        const int strokes = k + 1;
        a.addProp(views[k], "e3/scratched/" + num(strokes), {240, 160, 680, 420},
                  [strokes](Sketch& sk, const Box& b, const Palette& p) {
                      // A worn patch of the wall's plaster, no frame round it.
                      sk.noOutline();
                      sk.polygon(b.pts({{4, 10}, {30, 2}, {70, 4}, {97, 14}, {99, 70}, {88, 97}, {40, 99}, {3, 88}}),
                                 lighter(p.wall, 0.3));
                      draw::litDown(sk, 0.12);
                      sk.outline();
                      double first = 47 - (strokes - 1) * 5.0;
                      for (int i = 0; i < strokes; ++i)
                          sk.line({b.at(first + i * 10.0, 10), b.at(first + 6 + i * 10.0, 54)}, darker(p.wall, 0.5), 6);
                  });
        int f = a.frameOf(views[k]);
        addLines(a.gameMc(), {"the cabinet's " + std::string(places[k]) + " dial shows " +
                              num(cabinet.answer[static_cast<std::size_t>(k)])},
                 {260, 430, 640, 100}, {type::heading, darker(a.palette().wall, 0.75)}, f, f);
    }
    put("zoom11", "m2zm11");
    a.addNote("zoom13", {240, 220, 680, 220}, {"the wall safe, under its cover:", spaced(lockOf("m2zm14").answer)});
    put("zoom14", "m2zm14");
    put("zoom17", "m2zm17");
    put("zoom18", "m3zm18");
    put("zoom19", "m3zm19");
    put("zoom20", "m3zm20", kBesideGoal);
    a.addToView("zoom20", swapGoal(a.movie())).at(780, 200);
    // The way on to the frame hooks: an arrow with a hook on it.
    a.addToView("zoom21", spotClip(a.movie(), "e3/tohooks", 170, 110, a.palette(),
                                   [](Sketch& sk, const Box& b, const Palette& p) {
                                       wayArrow(sk, b, p);
                                       hook(sk, Box{b.r(14, 30, 26, 40)}, p);
                                   }))
        .at(880, 500)
        .name("zoom21A")
        .button();
    // The four hooks in a row across the wall, each large.
    for (int k = 1; k <= 4; ++k) {
        const std::string name = "a" + num(k);
        rt::Rect cell{150 + (k - 1) * 210.0, 170, 210, 420};
        put("zoom22", name, {cell.x + 10, cell.y, cell.width - 20, cell.height});
    }
    put("zoom23", "m2zm23");
    {
        auto [fit, drawn] = put("zoom24", "m2zm24", kBelowWords);
        above("zoom24", "four symbols open the hatch", fit, drawn);
    }
    put("zoom25", "m4zm25");
    put("zoom26", "m4zm26");
    put("zoom27", "m3zm27");
    put("zoom28", "m4zm28");
    std::string painted;
    for (std::size_t i = 1; i < kSequenceAnswer.size(); i += 2)
        painted += std::string(painted.empty() ? "" : ", ") + (kSequenceAnswer[i] == '1' ? "moon" : "sun");
    // The painting itself: the night and the day sky in the order of the case's buttons.
    a.addProp("zoom29", "e3/painting/sky", {240, 150, 680, 300}, [](Sketch& sk, const Box& b, const Palette& p) {
        painting(sk, b, p, 0x2c3e66);
        int k = 0;
        for (std::size_t i = 1; i < kSequenceAnswer.size(); i += 2, ++k) {
            bool moon = kSequenceAnswer[i] == '1';
            Box cell{b.r(12 + k * 9.5, 36, 9, 30)};
            sk.round(cell.r(0, 0, 100, 100), cell.len(10), moon ? 0x1d2a4a : 0x8fc3e0);
            skyMark(sk, Box{cell.r(4, 20, 92, 60)}, moon);
        }
    });
    a.addNote("zoom29", {240, 470, 680, 140}, {"the case's buttons, left to right:", painted});
    put("zoom30", "m4zm30");
    a.addNote("zoom31", {240, 220, 680, 220}, {"the desk opens with", spaced(lockOf("m4zm32").answer)});
    {
        // The drawers stand on the desk they belong to, drawn large under them.
        const std::string& id = c.symbol.at("m4zm32");
        rt::Rect drawn = drawnBoundsOfAllFrames(a.movie().movie(), id);
        Fit fit = fitInto(drawn, {290, 150, 560, 250}, 1, 2);
        double foot = fit.y + drawn.bottom() * fit.scale;
        a.addProp("zoom32", "e3/desk", {200, foot - 30, 740, 660 - foot + 30}, sideTable);
        a.addToView("zoom32", id).at(fit.x, fit.y).scale(fit.scale).name("m4zm32");
    }
    put("zoom33", "m5zm33");
    a.addNote("zoom34", {240, 220, 680, 220}, {"the letter box opens with", spaced(lockOf("m5zm35").answer)});
    put("zoom35", "m5zm35");
    put("zoom36", "m5zm36");
    put("zoom37", "m5zm37");
    {
        auto [fit, drawn] = put("zoom38", "m4zm38", kBelowWords);
        above("zoom38", "four symbols open the hatch", fit, drawn);
    }
    put("zoom39", "m6zm39");
}

void innerViews(LevelArt& a, const Clips& c) {
    const char* captions[] = {"The remote", "The hearts", "A folded paper", "A torn paper", "The flask"};
    for (int n = 1; n <= kInnerViews; ++n) {
        std::string view = "iner" + num(n);
        a.caption(view, captions[n - 1]);
        a.addClose(view);
        // The object large in the middle of the tray.
        const std::string& id = c.symbol.at(view + "mc");
        draw::Fit fit = draw::fitInto(draw::drawnBoundsOfAllFrames(a.movie().movie(), id), layout::kInnerTrayInside, 0.5);
        a.addToView(view, id).at(fit.x, fit.y).scale(fit.scale).name(view + "mc");
    }
}

// How to play, on the instructions card above its "Start" button.
void instructions(LevelArt& a) {
    int inst = a.frameOf("inst");
    addLines(a.gameMc(),
             {"Tap a place to look closer; Back returns to the room.",
              "Tap an object to pick it up; drag it from the bar onto its place.",
              "Press the remote, a paper, a heart or the flask in the bar to examine it.",
              "Tap a dial to turn it: a lock opens once its code is set.",
              "Fill a board with its stars, frames or symbols to open what it guards.",
              "On the round board, tap a number beside the empty place to slide it."},
             {140, 160, 1000, 420}, {type::body, a.palette().ink}, inst, inst);
}

rt::MoviePtr buildEscape3Movie() {
    LevelArt a(kLevel, viewLabels(kRooms, kCloseUps, kInnerViews, {kMissingCloseUp}), kObjects);
    a.setObjectLooks(objectLooks());
    Clips c = buildClips(a.movie());
    instructions(a);
    rooms(a, c);
    closeUps(a, c);
    innerViews(a, c);
    slideSound(a.movie());
    return a.finish();
}

}  // namespace

template <>
rt::MoviePtr levelMovie<3>() {
    return buildEscape3Movie();
}

}  // namespace art
