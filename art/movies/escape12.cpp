// The art of Level 12 ("Escape12.movie", on the content server): four rooms, 31 close-ups and
// five inner views. Every puzzle clip is one symbol, shown full size in its close-up and small in
// its room under the same instance name; every code and order has its clue drawn in a view.
//
// Clips that open stand shut on frame 1, play from "p1" (frame 2) and stand open on their last
// frame, which carries what they uncover as `mc`. Dials start on frame 1 and show the number of
// their frame; a tile shows picture k on frame k. The way on from a room is an arrow inside the
// clip of the puzzle that opens it, so each room's puzzles stand on the way out.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <map>
#include <string>
#include <vector>

#include "art/lib/draw/kit.h"
#include "art/lib/level_art.h"
#include "art/lib/movies.h"
#include "art/lib/pieces.h"
#include "levels/escape12/tables.h"
#include "levels/level_movie.h"

namespace art {

namespace {

using namespace levels::escape12;
using draw::Box;
using draw::Palette;
using draw::Sketch;

constexpr int kOpenFrames = 6;  // shut, four frames opening, open
constexpr double kClipX = 200, kClipY = 110;

const Palette& palette() { return draw::levelPalette(kLevel); }

// Each object's picture: stones, balls, buttons, papers and masks of one name differ in colour
// and form.
const std::map<int, draw::ObjectLook>& objectLooks() {
    using draw::Thing;
    static const std::map<int, draw::ObjectLook> looks = {
        {1, {Thing::Stone, 0x8d9aa6, 0}},   {2, {Thing::Stone, 0xc98a4b, 1}},   {3, {Thing::Stone, 0x6f7d6a, 2}},
        {4, {Thing::Ball, 0x5a9e6f, 0}},    {5, {Thing::Ball, 0xc9503c, 0}},    {6, {Thing::Ball, 0x3d6fb9, 0}},
        {7, {Thing::Button, 0xf2c230, 0}},  {8, {Thing::Button, 0x3d6fb9, 1}},  {9, {Thing::Button, 0xb9a3d9, 2}},
        {10, {Thing::Button, 0x5a9e6f, 0}}, {11, {Thing::Button, 0xe07a8a, 1}}, {12, {Thing::Paper, 0xe9d8a6, 0}},
        {13, {Thing::Paper, 0xcfe3f0, 1}},  {14, {Thing::Paper, 0xf0d0d8, 2}},  {15, {Thing::Mask, 0xd9a441, 0}},
        {16, {Thing::Mask, 0x7d5cb0, 1}},   {17, {Thing::Rod}},                 {18, {Thing::Lever}},
        {19, {Thing::Key, 0xd9a441, 0}},    {20, {Thing::Wheel}}};
    return looks;
}

const draw::LevelKit& kit() {
    static const draw::LevelKit k = [] {
        draw::LevelLooks looks(palette(), objectLooks());
        looks.play = "p1";
        looks.boldWords = true;
        looks.offeredName = [](int) { return std::string("mc"); };
        looks.chestIn = {10, 40, 80, 56};
        looks.safeIn = {8, 40, 84, 56};
        return draw::LevelKit(looks);
    }();
    return k;
}

std::string dialSymbol(MovieBuilder& mb, int faces) { return kit().dial(mb, "e12/dial" + std::to_string(faces), faces); }

// A dial lock: dials n1 ... on a plate above the chest or safe it opens.
ClipBuilder lockClip(MovieBuilder& mb, const std::string& id, int dials, const draw::OpenLook& look) {
    double w = std::max(420.0, 80 + dials * 80.0), h = 380;
    return kit().dialLock(mb, id, w, h, look, "e12/plate" + std::to_string(dials), {20, 20, w - 40, 110},
                          dialSymbol(mb, kDialFrames), "n", dials);
}
// Picture k of the tiles: a colour of its own and the number k (frame `empty` is the gap).
std::string tileFace(MovieBuilder& mb, int k, double size, int empty = 0) {
    char id[48];
    std::snprintf(id, sizeof id, "e12/face/%d/%g/%d", k, size, empty);
    if (mb.has(id)) return id;
    static const std::uint32_t tones[] = {0xe0566b, 0xf2c230, 0x5a9e6f, 0x3d6fb9, 0x7d5cb0, 0xc98a4b, 0x6fa3c7};
    auto c = mb.clip(id, 1);
    if (k == empty) {
        c.place(draw::propShape(mb, "e12/gap", size, size, palette(), [](Sketch& s, const Box& b, const Palette& p) {
            draw::socket(s, b, p, 0);
        }));
        return id;
    }
    std::uint32_t tone = tones[(k - 1) % 7];
    char key[48];
    std::snprintf(key, sizeof key, "e12/tile/%06x", static_cast<unsigned>(tone));
    c.place(draw::propShape(mb, key, size, size, palette(),
                            [tone](Sketch& s, const Box& b, const Palette& p) { draw::tile(s, b, p, tone); }));
    c.place(draw::text(mb, std::to_string(k), size, size * 0.6, {size * 0.4, draw::kWhite, true})).at(0, size * 0.2);
    return id;
}

std::string tileClip(MovieBuilder& mb, const std::string& id, int pictures, double size, int empty = 0) {
    if (mb.has(id)) return id;
    auto c = mb.clip(id, pictures);
    c.stopOnEveryFrame();
    for (int f = 1; f <= pictures; ++f) c.place(tileFace(mb, f, size, empty)).onFrame(f);
    return id;
}

// A small picture of a board's goal: faces at the given places.
std::string goalPicture(MovieBuilder& mb, const std::string& id, const std::vector<std::pair<double, double>>& at,
                        const std::vector<int>& frames, int empty, double w, double h) {
    if (mb.has(id)) return id;
    auto c = mb.clip(id, 1);
    kit().card(c, 0, 0, w, h, palette().paper);
    for (std::size_t k = 0; k < frames.size(); ++k)
        c.place(tileFace(mb, frames[k], 44, empty)).at(at[k].first, at[k].second);
    return id;
}

// An arrow that leads on (a named hotspot inside a clip), pointing right.
std::string arrowSymbol(MovieBuilder& mb, bool right) {
    return draw::spotClip(mb, right ? "e12/arrowR" : "e12/arrowL", 120, 60, palette(), [right](Sketch& k, const Box& b, const Palette& p) {
        if (right)
            k.polygon(b.pts({{0, 20}, {70, 20}, {70, 0}, {100, 50}, {70, 100}, {70, 80}, {0, 80}}), p.accent);
        else
            k.polygon(b.pts({{100, 20}, {30, 20}, {30, 0}, {0, 50}, {30, 100}, {30, 80}, {100, 80}}), p.accent);
    });
}

std::string padButtonClip(MovieBuilder& mb, int number, bool lights) {
    std::string id = "e12/button" + std::to_string(number) + (lights ? "L" : "");
    if (mb.has(id)) return id;
    auto c = mb.clip(id, lights ? 2 : 1);
    c.stopOnEveryFrame();
    kit().prop(c, "e12/padbutton", {0, 0, 64, 64}, [](Sketch& s, const Box& b, const Palette& p) { draw::padButton(s, b, p); },
         1, 1);
    if (lights)
        kit().prop(c, "e12/padlit", {0, 0, 64, 64}, [](Sketch& s, const Box& b, const Palette& p) { draw::padButton(s, b, p, true); },
             2, 2);
    c.place(draw::text(mb, std::to_string(number), 64, 40, {draw::type::heading, palette().ink, true})).at(0, 12);
    return id;
}

void buttons(ClipBuilder& clip, int count, int cols, double x, double y, bool lights) {
    for (int k = 1; k <= count; ++k)
        clip.place(padButtonClip(clip.movie(), k, lights))
            .at(x + ((k - 1) % cols) * 80.0, y + ((k - 1) / cols) * 80.0)
            .onFrame(1)
            .name("n" + std::to_string(k))
            .button();
}

// ---- the puzzle clips ------------------------------------------------------------------------

using Clips = std::map<std::string, std::string>;  // symbol by instance name

void mainOneClips(MovieBuilder& mb, Clips& id) {
    const Palette& p = palette();
    for (auto [name, picture] : std::vector<std::pair<const char*, int>>{
             {"m1zm1", 1}, {"m1zm2", 2}, {"m1zm3", 3}, {"m1zm7", 6}, {"m1zm8", 17}})
        id[name] = kit().thing(mb, picture, 120);
    {  // zoom4: three stone places on a board; the green ball behind it.
        auto place = [&](int k) {
            auto c = mb.clip("e12/stoneplace" + std::to_string(k), 4);
            c.stop(1).stop(4);
            kit().prop(c, "e12/socket", {0, 0, 110, 110}, [](Sketch& s, const Box& b, const Palette& pal) { draw::socket(s, b, pal, 0); });
            c.place(kit().thing(mb, k, 60)).at(55, 55).scale(0.4).onFrame(2);
            c.place(kit().thing(mb, k, 60)).at(55, 55).scale(0.7).onFrame(3);
            c.place(kit().thing(mb, k, 90)).at(55, 55).onFrame(4);
            return c.id();
        };
        auto clip = kit().opener(mb, "e12/zm4", 600, 340, [](Sketch& s, const Box& b, const Palette& pal, bool open) {
            draw::hatch(s, Box{b.r(30, 50, 40, 46)}, pal, open);
        });
        for (int k = 1; k <= 3; ++k)
            clip.place(place(k)).at(60 + (k - 1) * 180.0, 30).span(1, clip.frames() - 1).name("a" + std::to_string(k));
        kit().offered(clip, 4, 300, 250);
        id["m1zm4"] = clip.id();
    }
    {  // zoom5: three linked dials under the plate that shows where they must stand.
        auto clip = kit().opener(mb, "e12/zm5", 460, 380, kit().chestLook(0x8d6e4a));
        kit().card(clip, 60, 12, 340, 60, p.paper, 1, 1);
        kit().words(clip, codeText(kLinkedTarget), 60, 22, 340, draw::type::heading, 1, 1);
        dialRow(clip, dialSymbol(mb, kLinkedFrames), "n", kLinkedDials, 110, 90, 90);
        kit().offered(clip, 12, 230, 290);
        id["m1zm5"] = clip.id();
    }
    {  // zoom6: two buttons on a drawer.
        auto clip = kit().opener(mb, "e12/zm6", 420, 360, [](Sketch& s, const Box& b, const Palette& pal, bool open) {
            draw::drawers(s, Box{b.r(10, 40, 80, 56)}, pal, 1, open);
        });
        buttons(clip, kTwoButtons, 2, 130, 40, false);
        kit().offered(clip, 5, 210, 280);
        id["m1zm6"] = clip.id();
    }
    {  // zoom9: the rod's socket opens a panel that shows the balls of zoom10; solved, it shows
       // the code of zoom19 and the way to the next room.
        auto panel = mb.clip("e12/zm9panel", 3);
        panel.stopOnEveryFrame();
        kit().card(panel, 0, 0, 380, 200, draw::darker(p.metal, 0.2));
        for (int k = 1; k <= 3; ++k) {
            const int ball[] = {5, 6, 4};
            kit().prop(panel, "e12/ballhole", {30 + (k - 1) * 120.0, 50, 90, 90},
                 [](Sketch& s, const Box& b, const Palette& pal) { draw::socket(s, b, pal, 1); }, 1, 2);
            panel.place(kit().thing(mb, ball[k - 1], 70)).at(75 + (k - 1) * 120.0, 95).span(1, 2).name("a" + std::to_string(k));
        }
        kit().card(panel, 20, 20, 340, 100, p.paper, 3, 3);
        kit().words(panel, codeText(kAnswer19), 20, 40, 340, draw::type::title, 3, 3);
        panel.place(arrowSymbol(mb, true)).at(130, 130).onFrame(3).name("main2").button();
        auto clip = kit().opener(mb, "e12/zm9", 460, 420, [](Sketch& s, const Box& b, const Palette& pal, bool) {
            draw::socket(s, Box{b.r(40, 4, 20, 14)}, pal, 2);
        });
        clip.place(panel.id()).at(40, 90).onFrame(clip.frames()).name("p1");
        id["m1zm9"] = clip.id();
    }
    {  // zoom10: three ball places, then eleven cells drawn at half size, then the solved board.
        auto clip = mb.clip("e12/zm10", 6);
        clip.stop(1).stop(2).stop(6);
        kit().card(clip, 0, 0, 700, 460, draw::darker(p.wood, 0.1));
        for (int k = 1; k <= 3; ++k) {
            const int ball[] = {5, 6, 4};
            kit().prop(clip, "e12/ballplace", {80 + (k - 1) * 200.0, 150, 140, 140},
                 [](Sketch& s, const Box& b, const Palette& pal) { draw::socket(s, b, pal, 1); }, 1, 1);
            clip.place(kit().thing(mb, ball[k - 1], 110)).at(150 + (k - 1) * 200.0, 220).onFrame(1).name("a" + std::to_string(k));
        }
        std::string cell = tileClip(mb, "e12/slidecell", kSlideEmpty, 180, kSlideEmpty);
        // b1 above the grid's middle column, b11 below it; the grid b2 ... b10 in rows of three.
        std::vector<std::pair<double, double>> at = {{150, 10}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) at.push_back({60 + c * 90.0, 105 + r * 90.0});
        at.push_back({150, 380});
        for (int k = 1; k <= kSlideCells; ++k)
            clip.place(cell).at(at[static_cast<std::size_t>(k - 1)].first, at[static_cast<std::size_t>(k - 1)].second)
                .scale(kSlideCellScale).span(2, 6).name("b" + std::to_string(k)).button();
        std::vector<std::pair<double, double>> small;
        for (auto [x, y] : at) small.push_back({x * 0.5 + 10, y * 0.5 + 10});
        clip.place(goalPicture(mb, "e12/goal10", small, kSlideGoal, kSlideEmpty, 180, 240)).at(460, 100).onFrame(2);
        kit().prop(clip, "e12/zm10solved", {440, 100, 220, 260},
             [](Sketch& s, const Box& b, const Palette& pal) { draw::hatch(s, b, pal, true); }, 3, 6);
        id["m1zm10"] = clip.id();
    }
}

void mainTwoClips(MovieBuilder& mb, Clips& id) {
    const Palette& p = palette();
    id["m2mc1"] = kit().thing(mb, 8, 90);
    id["m2zm13"] = kit().thing(mb, 9, 120);
    {
        auto clip = kit().opener(mb, "e12/zm11", 420, 360, [](Sketch& s, const Box& b, const Palette& pal, bool open) {
            draw::cupboard(s, Box{b.r(15, 5, 70, 90)}, pal, open);
        });
        kit().offered(clip, 7, 210, 200);
        id["m2zm11"] = clip.id();
    }
    {
        auto clip = lockClip(mb, "e12/zm14", 4, kit().chestLook(0x5a9e6f));
        kit().offered(clip, 10, 210, 290);
        id["m2zm14"] = clip.id();
    }
    {
        auto clip = lockClip(mb, "e12/zm16", 4, kit().safeLook());
        kit().offered(clip, 11, 210, 290);
        id["m2zm16"] = clip.id();
    }
    // zoom17: five button places, then seven tiles, then the way to the third room. The close-up
    // holds its places itself; the room's copy holds them on a panel `p1`.
    auto board17 = [&](const std::string& key, bool roomCopy) {
        auto places = mb.clip(key + "places", 1);
        for (int k = 1; k <= 5; ++k) {
            kit().prop(places, "e12/buttonplace", {(k - 1) * 110.0, 0, 90, 90},
                 [](Sketch& s, const Box& b, const Palette& pal) { draw::socket(s, b, pal, 0); });
            if (roomCopy) places.place(kit().thing(mb, 6 + k, 70)).at(45 + (k - 1) * 110.0, 45).name("a" + std::to_string(k));
        }
        auto clip = mb.clip(key, 3);
        clip.stop(1).stop(2).stop(3);
        kit().card(clip, 0, 0, 700, 440, draw::darker(p.metal, 0.15));
        if (roomCopy) {
            clip.place(places.id()).at(80, 170).onFrame(1).name("p1");
        } else {
            clip.place(places.id()).at(80, 170).onFrame(1);
            for (int k = 1; k <= 5; ++k)
                clip.place(kit().thing(mb, 6 + k, 70)).at(125 + (k - 1) * 110.0, 215).onFrame(1).name("a" + std::to_string(k));
        }
        std::string tile = tileClip(mb, "e12/tile7", kSwapTiles, 100);
        // A square b2 b1 / b4 b3 with b5 beside b3, and b7 and b6 below, each between its two
        // neighbours.
        const std::vector<std::pair<double, double>> at = {{210, 10}, {100, 10}, {210, 120}, {100, 120},
                                                           {320, 120}, {265, 230}, {155, 230}};
        for (int k = 1; k <= kSwapTiles; ++k)
            clip.place(tile).at(at[static_cast<std::size_t>(k - 1)].first, at[static_cast<std::size_t>(k - 1)].second)
                .onFrame(2).name("b" + std::to_string(k)).button();
        std::vector<std::pair<double, double>> small;
        for (auto [x, y] : at) small.push_back({x * 0.44 + 10, y * 0.44 + 10});
        clip.place(goalPicture(mb, "e12/goal17", small, kSwapGoal, 0, 220, 210)).at(460, 110).onFrame(2);
        kit().prop(clip, "e12/zm17open", {200, 60, 300, 300}, [](Sketch& s, const Box& b, const Palette& pal) { draw::hatch(s, b, pal, true); },
             3, 3);
        clip.place(arrowSymbol(mb, true)).at(290, 370).onFrame(3).name("dmain3").button();
        return clip.id();
    };
    id["m2zm17"] = board17("e12/zm17", false);
    id["m2zm17 room"] = board17("e12/zm17room", true);
}

void mainThreeClips(MovieBuilder& mb, Clips& id) {
    const Palette& p = palette();
    {  // zoom18: two buttons turn the wheel; the solved box gives the first mask.
        auto wheel = mb.clip("e12/wheel", kWheelFrames);
        wheel.stop(1).stop(kWheelFrames);
        for (int f = 1; f <= kWheelFrames; ++f)
            wheel.place(kit().thing(mb, 20, 150)).at(0, 0).rotation((f - 1) * 24.0).onFrame(f);
        auto box = kit().opener(mb, "e12/zm18box", 220, 200, kit().chestLook(0xd9a441));
        kit().offered(box, 15, 110, 130);
        auto clip = mb.clip("e12/zm18", 1);
        kit().card(clip, 0, 0, 640, 420, draw::lighter(p.wall, 0.3));
        clip.place(wheel.id()).at(160, 170).name("wheel");
        clip.place(box.id()).at(380, 60).name("a1");
        buttons(clip, kTwoButtons, 2, 100, 320, false);
        id["m3zm18"] = clip.id();
    }
    {  // zoom19: open, it shows the code of zoom20.
        auto clip = lockClip(mb, "e12/zm19", 3, kit().safeLook());
        kit().card(clip, 60, 170, 300, 80, p.paper, clip.frames(), clip.frames());
        kit().words(clip, codeText(kAnswer20), 60, 182, 300, draw::type::title, clip.frames(), clip.frames());
        id["m3zm19"] = clip.id();
    }
    {
        auto clip = lockClip(mb, "e12/zm20", 4, kit().chestLook(0x3d6fb9));
        kit().offered(clip, 13, 210, 290);
        id["m3zm20"] = clip.id();
    }
    auto board12 = [&](const char* key, int picture, std::uint32_t tone) {
        auto clip = kit().opener(mb, key, 420, 420, kit().chestLook(tone));
        buttons(clip, kTwelveButtons, 4, 50, 20, true);
        if (picture) kit().offered(clip, picture, 210, 330);
        return clip;
    };
    id["m3zm23"] = board12("e12/zm23", 18, 0x8d6e4a).id();
    {
        auto clip = kit().opener(mb, "e12/zm24", 420, 380, [](Sketch& s, const Box& b, const Palette& pal, bool open) {
            draw::socket(s, Box{b.r(40, 8, 20, 20)}, pal, 2);
            if (open) draw::lever(s, Box{b.r(42, 0, 16, 30)}, pal, true);
            draw::drawers(s, Box{b.r(10, 40, 80, 56)}, pal, 1, open);
        });
        kit().offered(clip, 14, 210, 300);
        id["m3zm24"] = clip.id();
    }
    id["m3zm25"] = board12("e12/zm25", 16, 0x7d5cb0).id();
    {  // zoom26: two buttons; open, it shows the code of zoom27.
        auto clip = kit().opener(mb, "e12/zm26", 420, 380, kit().chestLook(0xc9503c));
        buttons(clip, kTwoButtons, 2, 130, 40, false);
        kit().card(clip, 60, 170, 300, 80, p.paper, clip.frames(), clip.frames());
        kit().words(clip, codeText(kAnswer27), 60, 182, 300, draw::type::title, clip.frames(), clip.frames());
        id["m3zm26"] = clip.id();
    }
    {
        auto clip = lockClip(mb, "e12/zm27", 4, kit().chestLook(0x6f7d6a));
        kit().offered(clip, 19, 210, 290);
        id["m3zm27"] = clip.id();
    }
    {  // zoom28: the key opens the door to the last room.
        auto clip = kit().opener(mb, "e12/zm28", 360, 460, [](Sketch& s, const Box& b, const Palette& pal, bool open) {
            draw::door(s, b, pal, open);
        });
        clip.place(arrowSymbol(mb, true)).at(120, 200).onFrame(clip.frames()).name("main4").button();
        id["m3zm28"] = clip.id();
    }
}

void mainFourClips(MovieBuilder& mb, Clips& id) {
    const Palette& p = palette();
    {
        auto clip = lockClip(mb, "e12/zm30", 5, kit().chestLook(0xb8463c));
        kit().offered(clip, 20, 240, 290);
        id["m4zm30"] = clip.id();
    }
    {  // zoom31: the axle takes the wheel.
        auto clip = kit().opener(mb, "e12/zm31", 420, 380, [](Sketch& s, const Box& b, const Palette& pal, bool open) {
            draw::socket(s, Box{b.r(35, 30, 30, 30)}, pal, 2);
            if (open) draw::drawThing(s, Box{b.r(20, 15, 60, 60)}, {draw::Thing::Wheel});
        });
        id["m4zm31"] = clip.id();
    }
    {  // zoom33: seven cells, a ring of six and one beside it; solved, the lock turns.
        auto clip = mb.clip("e12/zm33", 6);
        clip.stop(1).stop(6);
        kit().card(clip, 0, 0, 640, 440, draw::darker(p.wood, 0.1));
        std::string cell = tileClip(mb, "e12/ringcell", kRingCells, 90, kRingEmpty);
        const std::vector<std::pair<double, double>> at = {{220, 40}, {340, 100}, {340, 230},
                                                           {220, 290}, {100, 230}, {100, 100}, {220, 165}};
        for (int k = 1; k <= kRingCells; ++k)
            clip.place(cell).at(at[static_cast<std::size_t>(k - 1)].first, at[static_cast<std::size_t>(k - 1)].second)
                .span(1, 5).name("c" + std::to_string(k)).button();
        kit().prop(clip, "e12/zm33open", {460, 140, 150, 150}, [](Sketch& s, const Box& b, const Palette& pal) { draw::safe(s, b, pal, true); },
             6, 6);
        id["m4zm33"] = clip.id();
    }
    {  // main4's way out: the door shut, then opening.
        auto clip = mb.clip("e12/exit", 12);
        clip.stop(1).stop(12);
        kit().prop(clip, "e12/exitshut", {0, 0, 200, 300}, [](Sketch& s, const Box& b, const Palette& pal) { draw::door(s, b, pal, false); },
             1, 6);
        kit().prop(clip, "e12/exitopen", {0, 0, 200, 300}, [](Sketch& s, const Box& b, const Palette& pal) { draw::door(s, b, pal, true); },
             7, 12);
        id["exit"] = clip.id();
    }
    {  // The man: he waits on "s1", turns the wheel to "s2", walks from "p2" and is gone on "s3".
        auto clip = mb.clip("e12/scene", 14);
        clip.label(1, "s1").label(8, "s2").label(9, "p2").label(14, "s3");
        clip.stop(1).stop(8).stop(14);
        kit().prop(clip, "e12/machine", {0, 120, 160, 140}, [](Sketch& s, const Box& b, const Palette& pal) { draw::crate(s, b, pal); });
        for (int f = 1; f <= 8; ++f)
            clip.place(kit().thing(mb, 20, 110)).at(80, 110).rotation((f - 1) * 45.0).onFrame(f);
        kit().prop(clip, "e12/gateshut", {200, 0, 140, 260}, [](Sketch& s, const Box& b, const Palette& pal) { draw::grate(s, b, pal); },
             1, 8);
        id["m4mc1"] = clip.id();
    }
    id["m4man"] = draw::spotClip(mb, "e12/man", 120, 240, p, [](Sketch& s, const Box& b, const Palette&) {
        s.circle(b.at(50, 14), b.len(12), 0xe2b48c);
        s.round(b.r(25, 28, 50, 44), b.len(10), 0x3d6fb9);
        s.round(b.r(30, 70, 16, 30), b.len(5), 0x4a4a58);
        s.round(b.r(54, 70, 16, 30), b.len(5), 0x4a4a58);
    });
}

void innerClips(MovieBuilder& mb, Clips& id) {
    const Palette& p = palette();
    auto mask = [&](const char* key, int picture, std::string_view order) {
        auto clip = mb.clip(key, 4);
        clip.stop(1).stop(4).label(2, "p1");
        kit().card(clip, 0, 0, 600, 320, p.paper);
        clip.place(kit().thing(mb, picture, 220)).at(300, 160).span(1, 3).scale(1.0);
        kit().words(clip, pressText(order, "  "), 0, 130, 600, draw::type::title, 4, 4);
        return clip.id();
    };
    id["iner3mc"] = mask("e12/in3", 15, kOrder23);
    id["iner5mc"] = mask("e12/in5", 16, kOrder26);
}

// ---- the views -------------------------------------------------------------------------------

rt::Rect cell(int col, int row) { return {20 + col * 270.0, 110 + row * 200.0, 250, 180}; }

void standUnder(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(10, 80, 80, 20));
    s.round(b.r(6, 80, 88, 8), 3, p.wood);
}

struct Spot {
    const char* zoom;
    const char* clip;  // the close-up's clip shown here ("" a drawn prop)
    int col, row;
    double scale;
    bool loose = false;   // an object lying in the room
    bool onTop = false;   // the clip holds the way on: drawn above its spot, in the cell's corner
};

// The stands of a row of cells as one figure: the room keeps one picture a row, not one a
// stand. The stands lie apart and under everything of their row, so the look is the same.
void rowOfStands(LevelArt& a, const char* view, int row, const std::vector<int>& cols) {
    rt::Rect first = cell(cols.front(), row), last = cell(cols.back(), row);
    double w = last.x + last.width - first.x;
    std::string key = "e12/stands";
    for (int col : cols) key += "/" + std::to_string(col);
    a.addProp(view, key, {first.x, first.y, w, first.height}, [&cols, first](Sketch& s, const Box&, const Palette& p) {
        for (int col : cols) {
            rt::Rect box = cell(col, 0);
            standUnder(s, Box{{box.x - first.x, 0, box.width, box.height}}, p);
        }
    });
}

void room(LevelArt& a, const char* view, const char* caption, const Clips& c, std::initializer_list<Spot> spots) {
    a.caption(view, caption);
    std::map<int, std::vector<int>> stands;  // columns by row
    for (const auto& s : spots) stands[s.row].push_back(s.col);
    for (auto& [row, cols] : stands) {
        std::sort(cols.begin(), cols.end());
        rowOfStands(a, view, row, cols);
    }
    for (const auto& s : spots) {
        rt::Rect box = cell(s.col, s.row);
        if (!*s.clip) {
            a.addSpot(view, s.zoom, box, std::string("e12/spot/") + s.zoom, [](Sketch& k, const Box& b, const Palette& p) {
                draw::noteOnWall(k, Box{b.r(25, 5, 50, 70)}, p, 3);
            });
            continue;
        }
        double x = s.loose ? box.x + box.width / 2 : box.x + 20, y = s.loose ? box.y + box.height / 2 : box.y + 10;
        // "m2zm17 room": the room's own drawing of a clip, under the clip's name.
        std::string name = s.clip;
        name = name.substr(0, name.find(' '));
        if (s.onTop) {
            a.addSpot(view, s.zoom, box);
            a.addRoomCopy(view, c.at(s.clip), name, box.x + box.width / 2 + 10, box.y + box.height / 2 + 6, s.scale);
        } else {
            a.addRoomCopy(view, c.at(s.clip), name, x, y, s.scale);
            a.addSpot(view, s.zoom, box);
        }
    }
}

void backArrow(LevelArt& a, const char* view, const char* name) {
    a.addToView(view, arrowSymbol(a.movie(), false)).at(20, 640).name(name).button();
}

void rooms(LevelArt& a, const Clips& c) {
    room(a, "main1", "The stone hall", c,
         {{"zoom1", "m1zm1", 0, 0, 0.6, true}, {"zoom2", "m1zm2", 1, 0, 0.6, true}, {"zoom3", "m1zm3", 2, 0, 0.6, true},
          {"zoom4", "m1zm4", 3, 0, 0.35}, {"zoom5", "m1zm5", 0, 1, 0.4}, {"zoom6", "m1zm6", 1, 1, 0.4},
          {"zoom7", "m1zm7", 2, 1, 0.6, true}, {"zoom8", "m1zm8", 3, 1, 0.6, true},
          {"zoom9", "m1zm9", 1, 2, 0.25, false, true}});
    room(a, "main2", "The button room", c,
         {{"zoom11", "m2zm11", 0, 0, 0.4}, {"zoom13", "m2zm13", 1, 0, 0.6, true}, {"zoom14", "m2zm14", 2, 0, 0.35},
          {"zoom15", "", 3, 0, 1}, {"zoom16", "m2zm16", 0, 1, 0.35}, {"zoom17", "m2zm17 room", 1, 1, 0.17, false, true},
          {"zoom34", "", 2, 1, 1}});
    a.addToView("main2", c.at("m2mc1")).at(cell(3, 1).x + 125, cell(3, 1).y + 90).name("m2mc1");
    backArrow(a, "main2", "main1A");
    room(a, "main3", "The workshop", c,
         {{"zoom18", "m3zm18", 0, 0, 0.35}, {"zoom19", "m3zm19", 1, 0, 0.4}, {"zoom20", "m3zm20", 2, 0, 0.35},
          {"zoom23", "m3zm23", 3, 0, 0.35}, {"zoom24", "m3zm24", 0, 1, 0.4}, {"zoom25", "m3zm25", 1, 1, 0.35},
          {"zoom26", "m3zm26", 2, 1, 0.4}, {"zoom27", "m3zm27", 3, 1, 0.35}, {"zoom28", "m3zm28", 1, 2, 0.18, false, true}});
    backArrow(a, "main3", "main2");
    room(a, "main4", "The gate", c,
         {{"zoom29", "", 0, 0, 1}, {"zoom30", "m4zm30", 1, 0, 0.35}, {"zoom31", "m4zm31", 2, 0, 0.4},
          {"zoom32", "", 3, 0, 1}});
    a.addToView("main4", c.at("m4mc1")).at(300, 330).name("m4mc1");
    a.addToView("main4", c.at("m4man")).at(130, 330).name("m4man").button();
    a.addToView("main4", c.at("exit")).at(820, 330).name("m4zm33");
    a.addSpot("main4", "zoom33", {820, 330, 200, 300});
    backArrow(a, "main4", "dmain3");
}

void note(LevelArt& a, const std::string& view, const std::vector<std::string>& lines) {
    a.addNote(view, {250, 200, 640, 100 + lines.size() * 50.0}, lines, draw::type::title);
}

void closeUps(LevelArt& a, const Clips& c) {
    static const std::map<int, const char*> captions = {
        {1, "A stone"},      {2, "A stone"},        {3, "A stone"},       {4, "Three places"}, {5, "Three dials"},
        {6, "Two buttons"},  {7, "A ball"},         {8, "An iron rod"},   {9, "A socket"},     {10, "The balls"},
        {11, "A cupboard"},  {13, "A button"},      {14, "A green chest"}, {15, "A note"},     {16, "A safe"},
        {17, "Five places"}, {18, "The wheel"},     {19, "A safe"},       {20, "A blue chest"}, {23, "Twelve buttons"},
        {24, "A drawer"},    {25, "Twelve buttons"}, {26, "A red chest"}, {27, "A grey chest"}, {28, "A door"},
        {29, "A note"},      {30, "A chest"},       {31, "An axle"},      {32, "A drawing"},   {33, "Seven cells"},
        {34, "A note"}};
    for (auto [n, text] : captions) {
        a.caption("zoom" + std::to_string(n), text);
        a.addBack("zoom" + std::to_string(n));
    }
    for (auto [view, name] : std::vector<std::pair<const char*, const char*>>{{"zoom1", "m1zm1"}, {"zoom2", "m1zm2"},
                                                                             {"zoom3", "m1zm3"}, {"zoom7", "m1zm7"},
                                                                             {"zoom8", "m1zm8"}, {"zoom13", "m2zm13"}}) {
        a.addProp(view, "e12/closeuptable", {280, 430, 600, 250}, draw::table);
        a.addToView(view, c.at(name)).at(580, 400).scale(1.4).name(name);
    }
    for (auto [view, name] : std::vector<std::pair<const char*, const char*>>{
             {"zoom4", "m1zm4"},   {"zoom5", "m1zm5"},   {"zoom6", "m1zm6"},   {"zoom9", "m1zm9"},
             {"zoom10", "m1zm10"}, {"zoom11", "m2zm11"}, {"zoom14", "m2zm14"}, {"zoom16", "m2zm16"},
             {"zoom17", "m2zm17"}, {"zoom18", "m3zm18"}, {"zoom19", "m3zm19"}, {"zoom20", "m3zm20"},
             {"zoom23", "m3zm23"}, {"zoom24", "m3zm24"}, {"zoom25", "m3zm25"}, {"zoom26", "m3zm26"},
             {"zoom27", "m3zm27"}, {"zoom28", "m3zm28"}, {"zoom30", "m4zm30"}, {"zoom31", "m4zm31"},
             {"zoom33", "m4zm33"}})
        a.addToView(view, c.at(name)).at(kClipX, kClipY).name(name);
    // The panel of zoom9 leads on to the balls' close-up.
    a.addSpot("zoom9", "zoom10", {700, 200, 200, 200}, "e12/spot/zoom10", [](Sketch& k, const Box& b, const Palette& p) {
        draw::hatch(k, Box{b.r(10, 10, 80, 80)}, p, false);
    });
    note(a, "zoom15", {codeText(kAnswer16)});
    note(a, "zoom29", {codeText(kAnswer30)});
    note(a, "zoom34", {codeText(kAnswer14)});
    // The ring's goal, drawn.
    const std::vector<std::pair<double, double>> ring = {{110, 20}, {170, 50}, {170, 115}, {110, 145},
                                                         {50, 115}, {50, 50}, {110, 82}};
    a.addToView("zoom32", goalPicture(a.movie(), "e12/goal33", ring, kRingGoal, kRingEmpty, 260, 210)).at(440, 220).scale(1.3);
}

void innerViews(LevelArt& a, const Clips& c) {
    static const char* captions[] = {"", "The first clue paper", "The second clue paper", "The gold mask",
                                     "The third clue paper", "The purple mask"};
    for (int n = 1; n <= kInnerViews; ++n) {
        a.caption("iner" + std::to_string(n), captions[n]);
        a.addClose("iner" + std::to_string(n));
    }
    // The clue papers fill the tray, their words large; the masks lie large in its middle,
    // whole on every frame.
    const rt::Rect sheet{300, 290, 540, 150};
    a.addNote("iner1", sheet, {pressText(kOrder6, "  ")}, draw::type::title);
    a.addNote("iner2", sheet, {pressText(kOrder18, "  ")}, draw::type::title);
    a.addNote("iner4", sheet, {pressText(kOrder25, "  ")}, draw::type::title);
    for (auto [view, mask] : {std::pair{"iner3", "iner3mc"}, std::pair{"iner5", "iner5mc"}}) {
        const std::string& id = c.at(mask);
        draw::Fit fit =
            draw::fitInto(draw::drawnBoundsOfAllFrames(a.movie().movie(), id), layout::kInnerTrayInside, 0.5);
        a.addToView(view, id).at(fit.x, fit.y).scale(fit.scale).name(mask).button();
    }
}

void instructions(LevelArt& a) {
    a.instructions(
        {"Tap a spot to look closer; arrows lead on once a room's puzzles open them.",
         "Drag an object from the bar to where it belongs; press a paper or a mask to read it.",
         "Tap dials to turn them; in the three-dial box each tap turns two dials.",
         "Press buttons in the order a clue gives; tap two neighbouring tiles to swap them.",
         "To slide, tap a piece and then an empty cell beside it."});
}

}  // namespace

rt::MoviePtr buildEscape12Movie() {
    std::set<int> missing(kMissingCloseUps.begin(), kMissingCloseUps.end());
    LevelArt a(kLevel, viewLabels(kRooms, kCloseUps, kInnerViews, missing), kObjects + 1);
    a.setObjectLooks(objectLooks());
    Clips c;
    mainOneClips(a.movie(), c);
    mainTwoClips(a.movie(), c);
    mainThreeClips(a.movie(), c);
    mainFourClips(a.movie(), c);
    innerClips(a.movie(), c);
    instructions(a);
    rooms(a, c);
    closeUps(a, c);
    innerViews(a, c);
    slideSound(a.movie());
    return a.finish();
}

template <>
rt::MoviePtr levelMovie<12>() {
    return buildEscape12Movie();
}

}  // namespace art
