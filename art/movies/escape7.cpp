// The art of Level 7 ("Escape7.movie", downloaded from the content server): four rooms linked
// in a ring, 36 close-ups and 4 inner views. Every puzzle clip is one symbol, shown full size
// in its close-up and small in its room under the same instance name; the clue of every code
// and of the button order is drawn in a close-up the player passes.
//
// Clips that open stand closed on frame 1, play from "a1" (frame 2) and stand open on their
// last frame, which carries what they uncover. Dials start on frame 1 and show the value of
// their frame. The device of zoom16 and the staged board of zoom23 carry the frames and
// labels their scripts jump to.
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "art/lib/draw/kit.h"
#include "art/lib/draw/lit.h"
#include "art/lib/level_art.h"
#include "art/lib/movies.h"
#include "art/lib/pieces.h"
#include "levels/escape7/tables.h"
#include "levels/level_movie.h"

namespace art {

namespace {

using namespace levels::escape7;
using draw::Box;
using draw::Palette;
using draw::Sketch;

constexpr int kOpenFrames = 6;  // closed, four frames opening, open
constexpr int kDialFaces = 7;   // values 1 ... 6 (the 7th frame turns back to 1)
constexpr double kW = 600, kH = 420;  // a close-up's clip
constexpr int kDeviceFrames = 150;
constexpr int kDeviceSwitchFrame = 142;  // "a2"
constexpr int kPartsFrames = 8;
constexpr int kExitFrames = 24;

const Palette& palette() { return draw::levelPalette(kLevel); }

// Each object's picture: the two batteries, four threads and three symbols of one name differ
// in colour and form.
const std::map<int, draw::ObjectLook>& objectLooks() {
    using draw::Thing;
    static const std::map<int, draw::ObjectLook> looks = {
        {pictures::battery1, {Thing::Battery, 0, 0}},       {pictures::screwdriver, {Thing::ScrewDriver}},
        {pictures::battery2, {Thing::Battery, 0, 1}},       {pictures::probe, {Thing::Rod}},
        {pictures::pillar, {Thing::Pillar}},    {pictures::hammer, {Thing::Hammer}},
        {pictures::metalBar, {Thing::Iron, 0, 1}},                {pictures::fence, {Thing::Fence}},
        {pictures::thread1, {Thing::Thread, 0xc9503c, 0}},    {pictures::thread2, {Thing::Thread, 0x3d6fb9, 1}},
        {pictures::symbol1, {Thing::Symbol, 0xd9a441, 0}},  {pictures::symbol2, {Thing::Symbol, 0x5a9e6f, 1}},
        {pictures::symbol3, {Thing::Symbol, 0x7d5cb0, 2}},  {pictures::thread3, {Thing::Thread, 0x5a9e6f, 2}},
        {pictures::thread4, {Thing::Thread, 0xd9a441, 0}},    {pictures::conductor, {Thing::LeverPart}}};
    return looks;
}

std::string objName(int picture) { return "obj" + std::to_string(picture); }

const draw::LevelKit& kit() {
    static const draw::LevelKit k = [] {
        draw::LevelLooks looks(palette(), objectLooks());
        looks.backing = false;  // drawn on no card, so that its copy in a room shows the thing itself
        looks.offeredName = objName;
        looks.chestIn = {0, 0, 100, 70};
        looks.safeIn = {15, 0, 70, 70};
        looks.drawersIn = {10, 0, 80, 70};
        looks.cupboardIn = {20, 0, 60, 100};
        looks.hatchIn = {10, 10, 80, 80};
        return draw::LevelKit(looks);
    }();
    return k;
}

// The card a clip stands on.
void card(ClipBuilder& clip, int first, int last, bool lit = false) {
    auto shape = kit().propShape(clip.movie(), lit ? "e7/card/lit" : "e7/card", kW, kH, [lit](Sketch& s, const Box& b, const Palette& p) {
        draw::litDown(s.round(b.r(0, 0, 100, 100), 12, lit ? p.paper : draw::lighter(p.wall, 0.35)), 0.1);
    });
    clip.place(shape).span(first, last);
}

using Look = draw::OpenLook;

// A clip that opens: the thing shut on frames 1 .. N-1, open on frame N, in the middle of the clip.
ClipBuilder opens(MovieBuilder& mb, const std::string& id, const Look& look, int frames = kOpenFrames) {
    return kit().opener(mb, id, kW, kH, [look](Sketch& k, const Box& b, const Palette& p, bool open) {
        look(k, Box{b.r(15, 10, 70, 85)}, p, open);
    }, frames);
}

void reward(ClipBuilder& clip, int picture, double x = kW / 2, double y = kH / 2 + 20) { kit().offered(clip, picture, x, y); }

// A dial on the kit's face: frame N shows N.
std::string dialSymbol(MovieBuilder& mb) {
    std::string id = "e7/dial";
    if (mb.has(id)) return id;
    auto c = mb.clip(id, kDialFaces);
    c.stopOnEveryFrame();
    c.place(kit().propShape(mb, "e7/dialface", 56, 76, draw::dialFace));
    for (int f = 1; f <= kDialFaces; ++f)
        c.place(draw::text(mb, std::to_string(f), 56, 44, {draw::type::title, palette().ink, true}), 0, 16).onFrame(f);
    return id;
}

// A dial lock: its dials on a plate across the front of the thing on frame 1, the open case on
// its last frame.
constexpr double kPlateTop = kH * 0.55 - 50;
ClipBuilder lock(MovieBuilder& mb, const DialLock& l, const Look& look) {
    auto clip = opens(mb, "e7/" + std::string(l.clip), look);
    int dials = static_cast<int>(l.answer.size());
    double pitch = 62, w = dials * pitch;
    double x = (kW - w) / 2;
    clip.place(kit().propShape(mb, "e7/plate" + std::to_string(dials), w + 20, 100, [dials](Sketch& s, const Box& b, const Palette& p) {
                   draw::dialPlate(s, b, p, dials);
               }))
        .at(x - 10, kPlateTop)
        .onFrame(1);
    dialRow(clip, dialSymbol(mb), std::string(l.prefix), dials, x + 3, kPlateTop + 12, pitch);
    double gap = kW / (static_cast<double>(l.gives.size()) + 1);
    for (std::size_t k = 0; k < l.gives.size(); ++k) reward(clip, l.gives[k], gap * static_cast<double>(k + 1));
    return clip;
}
// ---- the clips -----------------------------------------------------------------------------------

struct Clips {
    std::map<std::string, std::string> byName;
    const std::string& operator[](const std::string& n) const { return byName.at(n); }
};

// The nine buttons N1 ... N9 on a panel; frame 2 of a button shows it pressed.
std::string buttonPanel(MovieBuilder& mb) {
    auto clip = opens(mb, "e7/puz12", kit().drawersLook());
    // The buttons stand on a plate across the drawers' front, inside it.
    constexpr double pitch = 72, left = 186, top = 58;
    kit().prop(clip, "e7/buttonplate", {left - 12, top - 12, 3 * pitch + 16, 3 * pitch + 16},
               [](Sketch& s, const Box& b, const Palette& p) { draw::litDown(s.round(b.r(0, 0, 100, 100), b.len(6), draw::darker(p.metal, 0.15))); },
               1, clip.frames() - 1);
    for (int k = 1; k <= kSequenceButtons; ++k) {
        // A button of its own for each number; frame 2 shows it pressed.
        std::string id = "e7/button" + std::to_string(k);
        auto b = mb.clip(id, 2);
        b.stopOnEveryFrame();
        for (int f = 1; f <= 2; ++f)
            b.place(kit().propShape(mb, f == 1 ? "e7/button/up" : "e7/button/down", 80, 80,
                         [f](Sketch& s, const Box& bx, const Palette& p) { draw::padButton(s, bx, p, f == 2); }))
                .onFrame(f);
        b.place(draw::text(mb, std::to_string(k), 80, 50, {draw::type::title, palette().ink, true}), 0, 15).span(1, 2);
        int col = (k - 1) % 3, row = (k - 1) / 3;
        clip.place(id, left + col * pitch, top + row * pitch)
            .scale(0.8)
            .span(1, clip.frames() - 1)
            .name("N" + std::to_string(k));
    }
    reward(clip, pictures::hammer);
    return clip.id();
}

// zoom16's device: 1 the start; 2 .. 139 the screwdriver opens its cover; 140 the battery's
// light with k1; 141 k1 down; "a2" (142) to the last the way out lights, k2 on the last.
std::string device(MovieBuilder& mb) {
    auto clip = mb.clip("e7/puz16", kDeviceFrames);
    clip.stop(1).stop(kDeviceAfterScrewdriver).stop(kDeviceArmed).stop(kDeviceThrown).stop(kDeviceFrames);
    clip.label(kDeviceSwitchFrame, std::string(kDeviceSwitchLabel));
    card(clip, 1, kDeviceFrames);
    auto body = kit().propShape(mb, "e7/device", 420, 300, [](Sketch& s, const Box& b, const Palette& p) {
        draw::litDown(s.round(b.r(0, 0, 100, 100), 10, draw::darker(p.metal, 0.1)));
        s.round(b.r(8, 10, 84, 50), 6, draw::darker(p.metal, 0.4));
    });
    clip.place(body, 90, 60).span(1, kDeviceFrames);
    auto cover = kit().propShape(mb, "e7/devicecover", 360, 160, [](Sketch& s, const Box& b, const Palette& p) {
        draw::litDown(s.round(b.r(0, 0, 100, 100), 6, p.metal));
        for (double u : {6.0, 94.0})
            for (double v : {12.0, 88.0}) s.circle(b.at(u, v), b.len(5), draw::darker(p.metal, 0.3));
    });
    Pose off;
    off.x = 120;
    off.y = 420;
    off.alpha = 0;
    Pose on;
    on.x = 120;
    on.y = 90;
    clip.place(cover).span(1, kDeviceAfterScrewdriver - 1).key(1, on).key(60, on).tweenTo(kDeviceAfterScrewdriver - 1, off);
    Pose toolIn;
    toolIn.x = 480;
    toolIn.y = 100;
    Pose toolOut = toolIn;
    toolOut.x = 140;
    clip.place(kit().thing(mb, pictures::screwdriver)).span(2, kDeviceAfterScrewdriver - 1).key(2, toolIn).tweenTo(60, toolOut);
    auto lamp = [&](bool lit) {
        return kit().propShape(mb, lit ? "e7/signallight/lit" : "e7/signallight", 60, 60, [lit](Sketch& s, const Box& b, const Palette&) {
            s.circle(b.at(50, 50), b.len(46), lit ? 0xffe49a : 0x3a3f45);
        });
    };
    clip.place(lamp(false), 160, 120).span(kDeviceAfterScrewdriver, kDeviceAfterScrewdriver);
    clip.place(lamp(true), 160, 120).span(kDeviceArmed, kDeviceFrames);
    clip.place(lamp(false), 380, 120).span(kDeviceAfterScrewdriver, kDeviceSwitchFrame);
    clip.place(lamp(true), 380, 120).span(kDeviceSwitchFrame + 1, kDeviceFrames);
    auto lever = [&](const std::string& id, bool up) {
        if (mb.has(id)) return id;
        auto c = mb.clip(id, 1);
        c.place(kit().propShape(mb, up ? "e7/lever/up" : "e7/lever/down", 70, 110,
                     [up](Sketch& s, const Box& b, const Palette& p) {
                         draw::lever(s, b, p, up);
                         s.hitArea(b.r(0, 0, 100, 100));  // the whole switch takes the press
                     }));
        return id;
    };
    clip.place(lever("e7/k1", true), 150, 240).onFrame(kDeviceArmed).name("k1");
    clip.place(lever("e7/k1down", false), 150, 240).span(kDeviceThrown, kDeviceFrames);
    clip.place(lever("e7/k2", true), 370, 240).onFrame(kDeviceFrames).name("k2");
    return clip.id();
}

// zoom22: three sockets for the symbols; with all three the plate slides and shows two threads.
std::string symbolBoard(MovieBuilder& mb) {
    for (int k = 1; k <= 3; ++k) {
        auto s = mb.clip("e7/symbolplace" + std::to_string(k), 4);
        s.stop(1).stop(4);
        // Each socket's hole has the shape of its own symbol (a star, a diamond, a triangle).
        s.place(kit().propShape(mb, "e7/symbolsocket" + std::to_string(k), 120, 120,
                     [k](Sketch& sk, const Box& b, const Palette& p) {
                         sk.round(b.r(0, 0, 100, 100), b.len(12), draw::lighter(p.metal, 0.2));
                         draw::drawThing(sk, Box{b.r(14, 14, 72, 72)}, {draw::Thing::Symbol, 0x2b2622, k - 1});
                     }))
            .span(1, 4);
        Pose small;
        small.x = 60;
        small.y = 60;
        small.scaleX = small.scaleY = 0.3;
        Pose full;
        full.x = 60;
        full.y = 60;
        s.place(kit().thing(mb, pictures::symbol1 + k - 1)).span(2, 4).key(2, small).tweenTo(4, full);
    }
    auto clip = opens(mb, "e7/puz22", [](Sketch& k, const Box& b, const Palette& p, bool open) {
        draw::litDown(k.round(b.r(0, 0, 100, 80), 8, open ? draw::darker(p.wood, 0.3) : p.wood));
    });
    for (int k = 1; k <= 3; ++k)
        clip.place("e7/symbolplace" + std::to_string(k), 70 + (k - 1) * 170.0, 130).span(1, clip.frames() - 1).name("i" + std::to_string(k));
    reward(clip, pictures::thread3, kW / 3);
    reward(clip, pictures::thread4, 2 * kW / 3);
    return clip.id();
}

// zoom23's staged board: "a1" empty; the metal bar slides in to "a2"; the hammer drives it
// home to "a3"; one thread more at each of "a4" to "a7"; at "a7" the board shows the parts of
// zoom24 and opens the way to zoom16.
std::string stagedBoard(MovieBuilder& mb) {
    constexpr int a2 = 10, a3 = 20, a8 = 25;
    auto clip = mb.clip("e7/puz23", a8);
    for (std::size_t k = 0; k < kBoardStages.size(); ++k) {
        int frame = k == 0 ? 1 : k == 1 ? a2 : a3 + static_cast<int>(k) - 2;
        clip.label(frame, std::string(kBoardStages[k].label)).stop(frame);
    }
    card(clip, 1, a8);
    // The inner panel that lights once the screwdriver is in the device.
    auto inner = mb.clip("e7/board", 2);
    inner.stopOnEveryFrame();
    for (int f = 1; f <= 2; ++f)
        inner.place(kit().propShape(mb, f == 1 ? "e7/board/dark" : "e7/board/lit", 520, 140, [f](Sketch& s, const Box& b, const Palette& p) {
                        draw::litDown(s.round(b.r(0, 0, 100, 100), 8, f == 1 ? draw::darker(p.wood, 0.2) : draw::lighter(p.accent, 0.3)), 0.12);
                    }))
            .onFrame(f);
    clip.place(inner.id(), 40, 30).span(1, a8).name("board");
    auto bar = kit().thing(mb, pictures::metalBar, 120);
    Pose outside;
    outside.x = 560;
    outside.y = 240;
    outside.alpha = 0.3;
    Pose placed;
    placed.x = 300;
    placed.y = 240;
    clip.place(bar).span(2, a8).key(2, outside).tweenTo(a2, placed);
    Pose raised;
    raised.x = 420;
    raised.y = 170;
    raised.rotation = -40;
    Pose struck = raised;
    struck.rotation = 10;
    clip.place(kit().thing(mb, pictures::hammer, 100)).span(a2 + 1, a3 - 1).key(a2 + 1, raised).tweenTo(a3 - 1, struck);
    const int threads[] = {pictures::thread1, pictures::thread2, pictures::thread3, pictures::thread4};
    for (int k = 0; k < 4; ++k) {
        std::uint32_t color = objectLooks().at(threads[k]).color;
        clip.place(kit().propShape(mb, "e7/threadline" + std::to_string(k), 480, 10, [color](Sketch& s, const Box& b, const Palette&) {
                       s.line({b.at(0, 50), b.at(100, 50)}, color, 6);
                   }))
            .at(60, 320 + k * 18.0)
            .span(a3 + 1 + k, a8);
    }
    // The drop area: the whole board.
    clip.place(draw::spotClip(mb, "e7/boardhit", kW - 40, kH - 40, palette()), 20, 20).span(1, a8).name("hit");
    for (int k = 1; k <= 6; ++k)
        clip.place(kit().propShape(mb, "e7/partlight", 40, 40, [](Sketch& s, const Box& b, const Palette&) { s.circle(b.at(50, 50), b.len(45), 0xffe49a); }))
            .at(60 + (k - 1) * 60.0, 60)
            .span(a3 + 4, a8)
            .name("i" + std::to_string(k));
    clip.place(draw::spotClip(mb, "e7/devicedoor", 160, 70, palette(), [](Sketch& s, const Box& b, const Palette& p) {
                   s.round(b.r(0, 0, 100, 100), 10, p.accent);
                   s.polygon(b.pts({{40, 25}, {70, 50}, {40, 75}}), p.paper);
               }),
               kW - 200, kH - 100)
        .span(a3 + 4, a8)
        .name("zoom16")
        .button();
    return clip.id();
}

// zoom24: the six part places, each showing its part once placed; then the panel lights.
std::string partsBoard(MovieBuilder& mb) {
    auto clip = mb.clip("e7/puz24", kPartsFrames);
    clip.stop(1).stop(kPartsFrames);
    card(clip, 1, kPartsFrames);
    const int parts[] = {pictures::pillar, pictures::battery2, pictures::conductor, pictures::probe, pictures::battery1, pictures::fence};
    for (int k = 0; k < 6; ++k) {
        double x = 90 + (k % 3) * 210.0, y = 110 + (k / 3) * 170.0;
        clip.place(kit().propShape(mb, "e7/partsocket", 120, 120, [](Sketch& s, const Box& b, const Palette& p) { draw::socket(s, b, p, 2); }))
            .at(x - 60, y - 60)
            .span(1, kPartsFrames);
        clip.place(kit().thing(mb, parts[k])).at(x, y).span(1, kPartsFrames).name("i" + std::to_string(k + 1));
    }
    clip.place(kit().propShape(mb, "e7/partsglow", kW, kH, [](Sketch& s, const Box& b, const Palette&) { s.round(b.r(0, 0, 100, 100), 12, 0xffe49a, 0.35); }))
        .span(2, kPartsFrames);
    return clip.id();
}

// zoom25: the way out opens.
std::string exitDoor(MovieBuilder& mb) {
    auto clip = mb.clip("e7/puz25", kExitFrames);
    clip.stop(1).stop(kExitFrames);
    card(clip, 1, kExitFrames);
    clip.place(kit().propShape(mb, "e7/exitdoor", 260, 380, [](Sketch& s, const Box& b, const Palette& p) { draw::door(s, b, p, false); }), 170, 20)
        .span(1, kExitFrames / 2);
    clip.place(kit().propShape(mb, "e7/exitopen", 260, 380, [](Sketch& s, const Box& b, const Palette& p) { draw::door(s, b, p, true); }), 170, 20)
        .span(kExitFrames / 2 + 1, kExitFrames);
    return clip.id();
}

Clips buildClips(MovieBuilder& mb) {
    Clips c;
    const std::map<std::string, Look> lockLooks = {
        {"puzz2", kit().chestLook()}, {"puz4", kit().safeLook()}, {"puz7", kit().chestLook(0xb8463c)}, {"puz10", kit().drawersLook()},
        // The cupboard of nine dials is a wide one, so that its plate fits its front.
        {"puz18", [](Sketch& k, const Box& b, const Palette& p, bool open) {
             draw::cupboard(k, Box{{b.area.x - b.area.width * 0.2, b.area.y, b.area.width * 1.4, b.area.height}}, p, open);
         }}};
    for (const auto& l : kLocks) c.byName[std::string(l.clip)] = lock(mb, l, lockLooks.at(std::string(l.clip))).id();
    const std::map<std::string, Look> tapLooks = {
        {"puz8", kit().chestLook(0x6fa3c7)}, {"puz13", kit().hatchLook()}, {"puz15", kit().drawersLook()}, {"puz20", kit().chestLook(0x5a9e6f)},
        {"puz21", kit().safeLook()}};
    for (const auto& t : kTapClips) {
        auto clip = opens(mb, "e7/" + std::string(t.clip), tapLooks.at(std::string(t.clip)));
        reward(clip, t.gives);
        c.byName[std::string(t.clip)] = clip.id();
    }
    {
        // zoom5: the cabinet the opened safe of zoom4 sets going; it swings open by itself.
        auto clip = opens(mb, "e7/puz5", kit().cupboardLook(), 12);
        reward(clip, pictures::screwdriver);
        c.byName["puz5"] = clip.id();
    }
    c.byName["puz12"] = buttonPanel(mb);
    c.byName["puz16"] = device(mb);
    c.byName["puz22"] = symbolBoard(mb);
    c.byName["puz23"] = stagedBoard(mb);
    c.byName["puz24"] = partsBoard(mb);
    c.byName["puz25"] = exitDoor(mb);
    return c;
}

// ---- the rooms -------------------------------------------------------------------------------

// Each room is a wall and a floor (the floor starts at y 576): what a close-up shows larger
// stands at its own place, on a wall ledge, a table or the floor, or is the prop itself.
constexpr double kFoot = 680;  // where furniture stands on the floor

void ledge(Sketch& s, const Box& b, const Palette& p) {
    draw::litRight(s.rect(b.r(0, 0, 100, 55), p.wood));
    s.polygon(b.pts({{10, 55}, {18, 55}, {12, 100}}), draw::darker(p.wood, 0.2));
    s.polygon(b.pts({{82, 55}, {90, 55}, {88, 100}}), draw::darker(p.wood, 0.2));
}
void tableProp(Sketch& s, const Box& b, const Palette& p) { draw::table(s, b, p); }

void arrow(LevelArt& a, const std::string& view, int toRoom, bool right) {
    rt::Rect box = right ? rt::Rect{1010, 690, 110, 44} : rt::Rect{200, 690, 110, 44};
    a.addSpot(view, "main" + std::to_string(toRoom), box, right ? "e7/arrow/right" : "e7/arrow/left",
              [right](Sketch& s, const Box& b, const Palette& p) {
                  if (right)
                      s.polygon(b.pts({{0, 30}, {65, 30}, {65, 0}, {100, 50}, {65, 100}, {65, 70}, {0, 70}}), p.accent);
                  else
                      s.polygon(b.pts({{100, 30}, {35, 30}, {35, 0}, {0, 50}, {35, 100}, {35, 70}, {100, 70}}), p.accent);
              });
}

// What a copy stands on: a ledge on the wall, a table, or the floor itself (at's bottom).
enum class Stand { Ledge, Table, Floor };

// A place in a room: a copy of a close-up's clip on its furniture, a loose object on a small
// table, or a prop; each under the spot that opens its close-up.
struct Spot {
    int zoom;
    std::string copy;  // a clip copied small ("" none)
    int object = 0;    // a loose object shown until taken
    draw::PropFn draw;
    rt::Rect at;       // the furniture's or the prop's box
    Stand stand = Stand::Ledge;
    double scale = 0.3;
};

Spot copyOf(int zoom, std::string clip, rt::Rect at, Stand stand, double scale = 0.3) {
    return Spot{zoom, std::move(clip), 0, {}, at, stand, scale};
}
Spot lying(int zoom, int object, rt::Rect at) { return Spot{zoom, "", object, {}, at}; }
Spot drawn(int zoom, draw::PropFn fn, rt::Rect at) { return Spot{zoom, "", 0, std::move(fn), at}; }

rt::Rect unite(rt::Rect a, rt::Rect b) {
    double x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

void room(LevelArt& a, const Clips& c, const std::string& view, const std::vector<Spot>& spots) {
    for (std::size_t k = 0; k < spots.size(); ++k) {
        const Spot& sp = spots[k];
        const rt::Rect& r = sp.at;
        std::string zoom = "zoom" + std::to_string(sp.zoom);
        if (!sp.copy.empty()) {
            // The copy stands on its furniture, in the middle of it.
            double foot = r.y;
            if (sp.stand == Stand::Ledge) a.addProp(view, "e7/ledge", r, ledge);
            if (sp.stand == Stand::Table) {
                a.addProp(view, "e7/table", r, tableProp);
                foot = r.y + r.height * 0.1;
            }
            if (sp.stand == Stand::Floor) foot = r.y + r.height;
            rt::Rect drawn = draw::drawnBounds(a.movie().movie(), c[sp.copy]);
            double w = drawn.width * sp.scale, h = drawn.height * sp.scale;
            double x = r.x + r.width / 2 - w / 2;
            a.addRoomCopy(view, c[sp.copy], sp.copy, x - drawn.x * sp.scale, foot - h - drawn.y * sp.scale, sp.scale);
            rt::Rect copy{x, foot - h, w, h};
            a.addSpot(view, zoom, sp.stand == Stand::Floor ? copy : unite(copy, r));
        } else if (sp.object) {
            a.addProp(view, "e7/smalltable", r, tableProp);
            double top = r.y + r.height * 0.1;
            a.addToView(view, kit().thing(a.movie(), sp.object)).at(r.x + r.width / 2, top - 36).name(objName(sp.object));
            a.addSpot(view, zoom, {r.x, top - 76, r.width, r.y + r.height - top + 76});
        } else {
            a.addSpot(view, zoom, r, "e7/spot/" + view + "/" + std::to_string(k), sp.draw);
        }
    }
}

// An invisible spot over `area` that takes presses everywhere but in `hole`, where what lies
// beneath keeps its own presses; placed at the area's corner.
std::string spotAround(MovieBuilder& mb, const std::string& id, rt::Rect area, rt::Rect hole) {
    if (mb.has(id)) return id;
    Sketch s;
    double x0 = hole.x - area.x, y0 = hole.y - area.y, x1 = x0 + hole.width, y1 = y0 + hole.height;
    s.hitArea({0, 0, area.width, y0});
    s.hitArea({0, y1, area.width, area.height - y1});
    s.hitArea({0, y0, x0, hole.height});
    s.hitArea({x1, y0, area.width - x1, hole.height});
    auto clip = mb.clip(id, 1);
    clip.place(s.shape(mb, id + "/shape"));
    return id;
}

void noteProp(Sketch& s, const Box& b, const Palette& p) { draw::noteOnWall(s, b, p, 3); }
void paintingProp(Sketch& s, const Box& b, const Palette& p) { draw::painting(s, b, p); }
void shelfProp(Sketch& s, const Box& b, const Palette& p) { draw::shelf(s, b, p, 2); }
void plantProp(Sketch& s, const Box& b, const Palette& p) { draw::plant(s, b, p); }
void vaseProp(Sketch& s, const Box& b, const Palette& p) { draw::vase(s, b, p); }
void crateProp(Sketch& s, const Box& b, const Palette& p) { draw::crate(s, b, p); }
void lampProp(Sketch& s, const Box& b, const Palette& p) { draw::lamp(s, b, p, true); }
void grateProp(Sketch& s, const Box& b, const Palette& p) { draw::grate(s, Box{b.r(15, 15, 70, 70)}, p); }
void rugProp(Sketch& s, const Box& b, const Palette& p) { draw::rug(s, b, p); }
void bellProp(Sketch& s, const Box& b, const Palette& p) { draw::bell(s, b, p); }
void windowProp(Sketch& s, const Box& b, const Palette& p) { draw::window(s, b, p); }
void cushionProp(Sketch& s, const Box& b, const Palette& p) { draw::cushion(s, b, p); }

void rooms(LevelArt& a, const Clips& c) {
    // What furnishes the workshop and the store room beside the things to tap: drawn first,
    // under all of them.
    a.addProp("main1", "e7/decor/crate", {600, 560, 130, 120}, crateProp);
    a.addProp("main1", "e7/decor/smallcrate", {740, 600, 80, 80}, crateProp);
    a.addProp("main1", "e7/decor/lamp", {1035, 290, 80, 360}, lampProp);
    a.addProp("main2", "e7/decor/crate", {50, 530, 150, 150}, crateProp);
    a.addProp("main2", "e7/decor/smallcrate", {80, 440, 90, 90}, crateProp);
    a.addProp("main2", "e7/decor/rug", {500, 690, 360, 44}, rugProp);
    a.caption("main1", "The workshop");
    // The board stands on the workbench. Bench and board lead to its close-up through one spot
    // laid over both, with a hole where the board's way on to the device shows once it opens.
    const rt::Rect bench{40, kFoot - 230, 400, 230};
    a.addProp("main1", "e7/workbench", bench, tableProp);
    rt::Rect board = draw::drawnBounds(a.movie().movie(), c["puz23"]);
    const double boardScale = 0.5, benchTop = kFoot - 230 + 23;
    const rt::Point corner{240 - (board.x + board.width / 2) * boardScale, benchTop - (board.y + board.height) * boardScale};
    a.addRoomCopy("main1", c["puz23"], "puz23", corner.x, corner.y, boardScale);
    const rt::Rect way{corner.x + (kW - 200) * boardScale, corner.y + (kH - 100) * boardScale, 160 * boardScale,
                       70 * boardScale};
    const rt::Rect both = unite(bench, {corner.x + board.x * boardScale, corner.y + board.y * boardScale,
                                        board.width * boardScale, board.height * boardScale});
    a.addToView("main1", spotAround(a.movie(), "e7/spot/workbench", both, way))
        .at(both.x, both.y)
        .name("zoom23")
        .button();
    a.addSpot("main1", "zoom24", {540, 200, 200, 120}, "e7/spot/sockets", [](Sketch& s, const Box& b, const Palette& p) {
        draw::litDown(s.round(b.r(0, 0, 100, 100), b.len(8), draw::lighter(p.metal, 0.2)));
        for (int i = 0; i < 6; ++i) draw::socket(s, Box{b.r(8 + (i % 3) * 30.0, 10 + (i / 3) * 45.0, 24, 36)}, p, 2);
    });
    a.addProp("main1", "e7/window", {800, 110, 200, 150}, windowProp);
    a.addSpot("main1", "zoom17", {820, 440, 160, 120}, "e7/spot/17", [](Sketch& s, const Box& b, const Palette& p) {
        draw::grate(s, b, p);
    });
    arrow(a, "main1", 4, false);
    arrow(a, "main1", 2, true);

    a.caption("main2", "The store room");
    room(a, c, "main2",
         {drawn(9, paintingProp, {60, 110, 200, 150}),
          copyOf(13, "puz13", {320, 300, 180, 26}, Stand::Ledge),
          copyOf(7, "puz7", {560, kFoot - 210, 200, 210}, Stand::Table, 0.35),
          copyOf(15, "puz15", {780, kFoot - 200, 200, 200}, Stand::Floor, 0.45),
          lying(14, pictures::fence, {340, kFoot - 120, 120, 120})});
    arrow(a, "main2", 1, false);
    arrow(a, "main2", 3, true);

    a.caption("main3", "The study");
    a.addProp("main3", "e7/vaseledge", {940, 250, 120, 24}, ledge);  // under the vase, so drawn first
    room(a, c, "main3",
         {drawn(1, noteProp, {30, 100, 110, 130}), drawn(3, paintingProp, {160, 100, 170, 120}),
          drawn(11, windowProp, {350, 100, 180, 140}), drawn(6, shelfProp, {550, 100, 160, 140}),
          copyOf(22, "puz22", {740, 250, 170, 26}, Stand::Ledge),
          copyOf(2, "puzz2", {40, 400, 150, 26}, Stand::Ledge),
          copyOf(4, "puz4", {420, 370, 150, 26}, Stand::Ledge),
          copyOf(5, "puz5", {30, kFoot - 140, 150, 140}, Stand::Floor, 0.35),
          copyOf(8, "puz8", {205, kFoot - 210, 170, 210}, Stand::Table),
          drawn(26, plantProp, {1035, kFoot - 150, 90, 150}),
          copyOf(18, "puz18", {400, kFoot - 160, 160, 160}, Stand::Floor, 0.35),
          copyOf(21, "puz21", {655, kFoot - 210, 170, 210}, Stand::Table),
          drawn(28, lampProp, {850, kFoot - 290, 80, 290}),
          drawn(27, vaseProp, {960, 140, 80, 110}),
          drawn(29, cushionProp, {935, kFoot - 70, 96, 70})});
    arrow(a, "main3", 2, false);
    arrow(a, "main3", 4, true);

    a.caption("main4", "The gallery");
    a.addProp("main4", "e7/vaseledge", {740, 270, 120, 24}, ledge);
    room(a, c, "main4",
         {drawn(33, noteProp, {40, 110, 120, 140}), drawn(32, bellProp, {190, 110, 80, 110}),
          drawn(34, shelfProp, {300, 110, 170, 140}),
          copyOf(12, "puz12", {520, 280, 180, 26}, Stand::Ledge),
          drawn(36, vaseProp, {760, 160, 80, 110}),
          copyOf(10, "puz10", {40, kFoot - 160, 160, 160}, Stand::Floor, 0.35),
          copyOf(20, "puz20", {240, kFoot - 210, 180, 210}, Stand::Table),
          lying(19, pictures::symbol1, {460, kFoot - 120, 110, 120}),
          drawn(30, crateProp, {620, kFoot - 100, 120, 100}),
          drawn(35, plantProp, {780, kFoot - 150, 90, 150}),
          drawn(31, rugProp, {600, 686, 240, 40})});
    arrow(a, "main4", 3, false);
    arrow(a, "main4", 1, true);
}

// ---- the close-ups ---------------------------------------------------------------------------

void note(LevelArt& a, const std::string& view, const std::vector<std::string>& lines) {
    a.addNote(view, {220, 200, 700, 120 + lines.size() * 44.0}, lines, 26);
}

// A close-up's clip large in the middle of the play area, measured over all its frames (an
// open lid, a swung door), grown up to twice its size.
void placeLarge(LevelArt& a, const std::string& view, const std::string& symbol, const std::string& name) {
    constexpr rt::Rect kCloseUpArea{140, 150, 860, 470};
    rt::Rect drawn = draw::drawnBoundsOfAllFrames(a.movie().movie(), symbol);
    if (drawn.empty()) throw std::logic_error("Escape7: " + name + " draws nothing");
    draw::Fit fit = draw::fitInto(drawn, kCloseUpArea, 1, 2);
    a.addToView(view, symbol).at(fit.x, fit.y).scale(fit.scale).name(name);
}

void closeUps(LevelArt& a, const Clips& c) {
    static const char* captions[] = {"",
        "A note in the study", "The small chest", "A signed painting", "The dial safe", "A cabinet",
        "A scratched shelf", "The red chest", "A blue chest", "A painting with a note", "The dial drawers", "A window",
        "Nine buttons", "A hatch", "A stand with a fence", "Drawers", "The device", "A grate", "The dial cupboard",
        "A stand with a symbol", "A green chest", "A safe", "Three sockets", "The board", "Six sockets", "The way out",
        "A plant in the study", "A vase in the study", "A lamp", "A cushion", "A crate", "A rug", "A bell", "A note in the gallery",
        "A shelf", "A plant in the gallery", "A vase in the gallery"};
    for (int n = 1; n <= kCloseUps; ++n) {
        a.caption("zoom" + std::to_string(n), captions[n]);
        a.addBack("zoom" + std::to_string(n));
    }
    const auto& locks = kLocks;
    // Each code names the lock it opens, as that lock's close-up is captioned.
    note(a, "zoom1", {"the small chest:", codeText(locks[0].answer)});
    note(a, "zoom3", {"the dial safe:", codeText(locks[1].answer)});
    note(a, "zoom6", {"the red chest:", codeText(locks[2].answer)});
    note(a, "zoom9", {"the dial drawers: " + codeText(locks[3].answer), "the dial cupboard:", codeText(locks[4].answer)});
    note(a, "zoom11", {"traced on the glass for the nine buttons:", pressText(kSequence, " - ")});
    for (const auto& [name, symbol] : c.byName) {
        if (name == "puz24" || name == "puz25" || name == "puz16" || name == "puz23") continue;
        int n = 0;
        for (const auto& l : kLocks)
            if (l.clip == name) n = std::stoi(std::string(l.view.substr(4)));
        for (const auto& t : kTapClips)
            if (t.clip == name) n = std::stoi(std::string(t.view.substr(4)));
        if (name == "puz5") n = 5;
        if (name == "puz12") n = 12;
        if (name == "puz22") n = 22;
        placeLarge(a, "zoom" + std::to_string(n), symbol, name);
    }
    for (const char* name : {"puz16", "puz23", "puz24", "puz25"})
        placeLarge(a, "zoom" + std::string(name).substr(3), c[name], name);
    // A loose thing lies large on a table, its foot on the table's top.
    constexpr rt::Rect kStand{280, 412, 600, 268};
    for (auto [view, picture] : {std::pair{"zoom14", pictures::fence}, std::pair{"zoom19", pictures::symbol1}}) {
        a.addProp(view, "e7/closeupstand", kStand, draw::table);
        std::string symbol = kit().thing(a.movie(), picture, 200);
        double top = kStand.y + kStand.height * 0.1;
        a.addToView(view, symbol)
            .at(kStand.x + kStand.width / 2, top - draw::drawnBounds(a.movie().movie(), symbol).bottom())
            .name(objName(picture));
    }
    const std::map<int, draw::PropFn> plain = {{17, grateProp}, {26, plantProp}, {27, vaseProp}, {28, lampProp},
                                               {29, cushionProp}, {30, crateProp}, {31, rugProp}, {32, bellProp},
                                               {34, shelfProp}, {35, plantProp}, {36, vaseProp}};
    for (const auto& [n, fn] : plain)
        a.addProp("zoom" + std::to_string(n), "e7/plain/" + std::to_string(n), {335, 150, 470, 470}, fn);
    note(a, "zoom33", {"a note: the way out needs", "every part in its socket"});
    // The things the codes are written on, under their notes.
    const std::map<int, draw::PropFn> under = {{3, paintingProp}, {6, shelfProp}, {9, paintingProp}, {11, windowProp}};
    for (const auto& [n, fn] : under)
        a.addProp("zoom" + std::to_string(n), "e7/under/" + std::to_string(n), {440, 470, 280, 180}, fn);
}

void innerViews(LevelArt& a) {
    for (int n = 1; n <= kInnerViews; ++n) {
        a.caption("iner" + std::to_string(n), "A closer look");
        a.addClose("iner" + std::to_string(n));
    }
}

// How this level's own mechanisms are played, under the instructions frame's heading.
void instructions(LevelArt& a) {
    a.instructions({"Tap a spot to look closer; the arrows lead to the next room.",
                    "Tap a dial to turn it; notes in the rooms give the codes.",
                    "Press the nine buttons in the order traced on a window.",
                    "Drag objects from the bar: symbols to their sockets, threads to the board,",
                    "parts to the six sockets; then throw the device's two switches."},
                   310, 20);
}

}  // namespace

template <>
rt::MoviePtr levelMovie<kLevel>() {
    LevelArt a(kLevel, viewLabels(kRooms, kCloseUps, kInnerViews), kObjects);
    a.setObjectLooks(objectLooks());
    Clips c = buildClips(a.movie());
    instructions(a);
    rooms(a, c);
    closeUps(a, c);
    innerViews(a);
    slideSound(a.movie());
    return a.finish();
}

}  // namespace art
