// The art of Level 12 ("Escape12.movie", on the content server): four rooms, 31 close-ups and
// five inner views. Every puzzle clip is one symbol, shown full size in its close-up and small in
// its room under the same instance name; every code and order has its clue drawn in a view.
//
// Clips that open stand shut on frame 1, play from "p1" (frame 2) and stand open on their last
// frame, which carries what they uncover as `mc`. Dials start on frame 1 and show the number of
// their frame; a tile shows picture k on frame k. The way on from a room is an arrow inside the
// clip of the puzzle that opens it, so each room's puzzles stand on the way out.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <map>
#include <string>
#include <vector>

#include "art/lib/draw/keyhole.h"
#include "art/lib/draw/kit.h"
#include "art/lib/draw/lit.h"
#include "art/lib/draw/title_picture.h"
#include "art/lib/level_art.h"
#include "art/lib/movies.h"
#include "art/lib/pieces.h"
#include "levels/escape12/tables.h"
#include "levels/level_movie.h"

namespace art {

namespace {

using namespace levels::escape12;
using draw::Box;
using draw::litDown;
using draw::litRight;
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
        looks.backing = false;  // the things stand in the rooms as themselves, not on cards
        looks.offeredName = [](int) { return std::string("mc"); };
        looks.chestIn = {10, 40, 80, 56};
        looks.safeIn = {8, 40, 84, 56};
        return draw::LevelKit(looks);
    }();
    return k;
}

// The level's two safes are told apart by the colour of the band across their doors.
draw::OpenLook bandedSafe(std::uint32_t band) {
    return [band](Sketch& s, const Box& b, const Palette& p, bool open) {
        kit().safeLook()(s, b, p, open);
        if (!open) s.rect(Box{b.r(8, 40, 84, 56)}.r(4, 10, 92, 12), band);
    };
}
constexpr std::uint32_t kPink = 0xe07a8a, kYellow = 0xf2c230;

// A clue's card: the name of the lock it opens over its code.
void namedCode(ClipBuilder& clip, const std::string& name, const std::string& code, double x, double y, double w,
               int first = 0, int last = 0) {
    kit().card(clip, x, y, w, 96, palette().paper, first, last);
    kit().words(clip, name, x + 10, y + 8, w - 20, draw::type::label, first, last);
    kit().words(clip, code, x + 10, y + 38, w - 20, draw::type::title, first, last);
}

// A board or plate of one tone, lit from above: the ground a puzzle's buttons or tiles stand on.
void plate(ClipBuilder& clip, const std::string& key, rt::Rect box, std::uint32_t tone) {
    kit().prop(clip, key, box, [tone](Sketch& s, const Box& b, const Palette&) {
        litDown(s.round(b.r(0, 0, 100, 100), std::min(12.0, b.len(12)), tone));
    });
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
    // The number in white or ink, whichever stands out more on the tile's colour.
    std::uint32_t ink = draw::contrastRatio(draw::kWhite, tone) >= draw::contrastRatio(palette().ink, tone) ? draw::kWhite
                                                                                                       : palette().ink;
    c.place(draw::text(mb, std::to_string(k), size, size * 0.6, {size * 0.4, ink, true})).at(0, size * 0.2);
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
        // The board: a stone slab with the three places along its top and a small door below
        // them, which swings open on the green ball.
        auto clip = kit().opener(mb, "e12/zm4", 600, 340, [](Sketch& s, const Box& b, const Palette& pal, bool open) {
            s.shadow(b.r(2, 90, 96, 10));
            litRight(s.round(b.r(2, 2, 96, 94), b.len(4), draw::lighter(pal.metal, 0.25)));
            litRight(s.round(b.r(5, 5, 90, 40), b.len(3), draw::darker(pal.metal, 0.05)), 0.12);
            rt::Rect door = b.r(38, 52, 24, 40);
            if (open) {  // the dark hole, the door swung out to the left
                s.round(door, 4, 0x2b2622);
                litRight(s.polygon({{door.x, door.y}, {door.x - door.width * 0.5, door.y + 8}, {door.x - door.width * 0.5, door.y + door.height - 8}, {door.x, door.y + door.height}}, draw::darker(pal.wood, 0.1)), 0.15);
            } else {
                litRight(s.round(door, 4, pal.wood), 0.15);
                s.circle({door.x + door.width * 0.8, door.y + door.height / 2}, b.len(2), pal.metal);
            }
        });
        for (int k = 1; k <= 3; ++k)
            clip.place(place(k)).at(60 + (k - 1) * 180.0, 30).span(1, clip.frames() - 1).name("a" + std::to_string(k));
        // Open, the board keeps its three stones in their places.
        for (int k = 1; k <= 3; ++k) {
            kit().prop(clip, "e12/socket", {60 + (k - 1) * 180.0, 30, 110, 110},
                       [](Sketch& s, const Box& b, const Palette& pal) { draw::socket(s, b, pal, 0); }, clip.frames(), clip.frames());
            clip.place(kit().thing(mb, k, 90)).at(115 + (k - 1) * 180.0, 85).onFrame(clip.frames());
        }
        kit().offered(clip, 4, 300, 245);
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
        plate(panel, "e12/zm9plate", {0, 0, 380, 200}, draw::darker(p.metal, 0.2));
        for (int k = 1; k <= 3; ++k) {
            const int ball[] = {5, 6, 4};
            kit().prop(panel, "e12/ballhole", {30 + (k - 1) * 120.0, 50, 90, 90},
                 [](Sketch& s, const Box& b, const Palette& pal) { draw::socket(s, b, pal, 0); }, 1, 2);
            panel.place(kit().thing(mb, ball[k - 1], 70)).at(75 + (k - 1) * 120.0, 95).span(1, 2).name("a" + std::to_string(k));
        }
        namedCode(panel, "The yellow safe", codeText(kAnswer19), 20, 14, 220, 3, 3);
        panel.place(arrowSymbol(mb, true)).at(250, 130).onFrame(3).name("main2").button();
        // The iron panel of the room's wall, its square socket at the top.
        auto clip = kit().opener(mb, "e12/zm9", 460, 420, [](Sketch& s, const Box& b, const Palette& pal, bool) {
            litDown(s.round(b.r(0, 0, 100, 100), b.len(5), draw::darker(pal.metal, 0.1)));
            litDown(s.round(b.r(3, 3, 94, 94), b.len(4), draw::lighter(pal.metal, 0.1)));
            for (double u : {5.0, 92.0})
                for (double w : {5.0, 92.0}) s.circle(b.at(u + 1.5, w + 1.5), b.len(1.5), draw::darker(pal.metal, 0.3));
            draw::socket(s, Box{b.r(40, 4, 20, 14)}, pal, 2);
        });
        clip.place(panel.id()).at(40, 90).onFrame(clip.frames()).name("p1");
        id["m1zm9"] = clip.id();
    }
    {  // zoom10: three ball places, then eleven cells drawn at half size, then the solved board.
        auto clip = mb.clip("e12/zm10", 6);
        clip.stop(1).stop(2).stop(6);
        plate(clip, "e12/ballboard", {0, 0, 700, 490}, draw::darker(p.wood, 0.1));
        for (int k = 1; k <= 3; ++k) {
            const int ball[] = {5, 6, 4};
            kit().prop(clip, "e12/ballplace", {80 + (k - 1) * 200.0, 150, 140, 140},
                 [](Sketch& s, const Box& b, const Palette& pal) { draw::socket(s, b, pal, 0); }, 1, 1);
            clip.place(kit().thing(mb, ball[k - 1], 110)).at(150 + (k - 1) * 200.0, 220).onFrame(1).name("a" + std::to_string(k));
        }
        std::string cell = tileClip(mb, "e12/slidecell", kSlideEmpty, 180, kSlideEmpty);
        // b1 above the grid's middle column, b11 below it; the grid b2 ... b10 in rows of three.
        // Cells a little apart, so that no tile hides the edge of its neighbour.
        std::vector<std::pair<double, double>> at = {{156, 4}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) at.push_back({60 + c * 96.0, 100 + r * 96.0});
        at.push_back({156, 388});
        for (int k = 1; k <= kSlideCells; ++k)
            clip.place(cell).at(at[static_cast<std::size_t>(k - 1)].first, at[static_cast<std::size_t>(k - 1)].second)
                .scale(kSlideCellScale).span(2, 6).name("b" + std::to_string(k)).button();
        std::vector<std::pair<double, double>> small;
        for (auto [x, y] : at) small.push_back({x * 0.5 + 10, y * 0.5 + 10});
        clip.place(goalPicture(mb, "e12/goal10", small, kSlideGoal, kSlideEmpty, 180, 240)).at(460, 100).onFrame(2);
        // Solved, the board's green light comes on in the corner where its goal hung.
        kit().prop(clip, "e12/zm10done", {500, 150, 120, 120}, [](Sketch& s, const Box& b, const Palette& pal) {
            s.circle(b.at(50, 50), b.len(48), draw::darker(pal.metal, 0.3));
            s.circle(b.at(50, 50), b.len(38), 0x4fc46a);
            s.noOutline().circle(b.at(40, 38), b.len(12), draw::lighter(0x4fc46a, 0.6)).outline();
        }, 3, 6);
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
        auto clip = lockClip(mb, "e12/zm16", 4, bandedSafe(kPink));
        kit().offered(clip, 11, 210, 290);
        id["m2zm16"] = clip.id();
    }
    {  // zoom17: five button places, then seven tiles, then the way to the third room; the room
       // shows the same board on its wall.
        auto places = mb.clip("e12/zm17places", 1);
        for (int k = 1; k <= 5; ++k)
            kit().prop(places, "e12/buttonplace", {(k - 1) * 110.0, 0, 90, 90},
                       [](Sketch& s, const Box& b, const Palette& pal) { draw::socket(s, b, pal, 0); });
        auto clip = mb.clip("e12/zm17", 3);
        clip.stop(1).stop(2).stop(3);
        plate(clip, "e12/swapboard", {0, 0, 700, 440}, draw::darker(p.metal, 0.15));
        clip.place(places.id()).at(80, 170).onFrame(1);
        for (int k = 1; k <= 5; ++k)
            clip.place(kit().thing(mb, 6 + k, 70)).at(125 + (k - 1) * 110.0, 215).onFrame(1).name("a" + std::to_string(k));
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
        // Solved: the tiles stand in their goal and the way to the workshop shows beside them.
        for (int k = 1; k <= kSwapTiles; ++k)
            clip.place(tileFace(mb, kSwapGoal[static_cast<std::size_t>(k - 1)], 100))
                .at(at[static_cast<std::size_t>(k - 1)].first, at[static_cast<std::size_t>(k - 1)].second).onFrame(3);
        clip.place(arrowSymbol(mb, true)).at(520, 200).onFrame(3).name("dmain3").button();
        id["m2zm17"] = clip.id();
    }
}

void mainThreeClips(MovieBuilder& mb, Clips& id) {
    {  // zoom18: two buttons turn the wheel; the solved box gives the first mask.
        auto wheel = mb.clip("e12/wheel", kWheelFrames);
        wheel.stop(1).stop(kWheelFrames);
        for (int f = 1; f <= kWheelFrames; ++f)
            wheel.place(kit().thing(mb, 20, 150)).at(0, 0).rotation((f - 1) * 24.0).onFrame(f);
        auto box = kit().opener(mb, "e12/zm18box", 220, 200, kit().chestLook(0xd9a441));
        kit().offered(box, 15, 110, 130);
        // A wooden box hung on the wall: the wheel on its face, the small gold chest on its shelf.
        auto clip = mb.clip("e12/zm18", 1);
        kit().prop(clip, "e12/wheelbox", {0, 0, 640, 420}, [](Sketch& s, const Box& b, const Palette& pal) {
            litRight(s.round(b.r(0, 0, 100, 100), b.len(3), draw::darker(pal.wood, 0.1)));
            litRight(s.round(b.r(3, 4, 94, 92), b.len(2), draw::lighter(pal.wood, 0.15)));
            s.rect(b.r(55, 60, 42, 4), draw::darker(pal.wood, 0.25));
        });
        clip.place(wheel.id()).at(160, 170).name("wheel");
        clip.place(box.id()).at(380, 60).name("a1");
        buttons(clip, kTwoButtons, 2, 100, 320, false);
        id["m3zm18"] = clip.id();
    }
    {  // zoom19: open, it shows the code of zoom20.
        auto clip = lockClip(mb, "e12/zm19", 3, bandedSafe(kYellow));
        namedCode(clip, "The blue chest", codeText(kAnswer20), 80, 200, 260, clip.frames(), clip.frames());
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
    id["m3zm23"] = board12("e12/zm23", 18, 0xd98a3c).id();
    {
        auto clip = kit().opener(mb, "e12/zm24", 420, 380, [](Sketch& s, const Box& b, const Palette& pal, bool open) {
            // The socket stands on the chest's top, where the lever goes.
            draw::socket(s, Box{b.r(40, 21, 20, 19)}, pal, 2);
            if (open) draw::lever(s, Box{b.r(42, 12, 16, 30)}, pal, true);
            draw::drawers(s, Box{b.r(10, 40, 80, 56)}, pal, 1, open);
        });
        kit().offered(clip, 14, 210, 300);
        id["m3zm24"] = clip.id();
    }
    id["m3zm25"] = board12("e12/zm25", 16, 0x7d5cb0).id();
    {  // zoom26: two buttons; open, it shows the code of zoom27.
        auto clip = kit().opener(mb, "e12/zm26", 420, 380, kit().chestLook(0xc9503c));
        buttons(clip, kTwoButtons, 2, 130, 40, false);
        namedCode(clip, "The grey chest", codeText(kAnswer27), 80, 200, 260, clip.frames(), clip.frames());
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
            if (!open) draw::keyhole(s, Box{b.r(62, 56, 8, 9)}, pal);
        });
        clip.place(arrowSymbol(mb, true)).at(200, 360).onFrame(clip.frames()).name("main4").button();
        id["m3zm28"] = clip.id();
    }
}

void mainFourClips(MovieBuilder& mb, Clips& id) {
    const Palette& p = palette();
    {
        auto clip = lockClip(mb, "e12/zm30", 5, kit().chestLook(0x4a4a58));
        kit().offered(clip, 20, 240, 290);
        id["m4zm30"] = clip.id();
    }
    {  // zoom31: the axle takes the wheel.
        // The machine's wooden housing, the axle's square socket on its top.
        auto clip = kit().opener(mb, "e12/zm31", 420, 380, [](Sketch& s, const Box& b, const Palette& pal, bool open) {
            draw::crate(s, Box{b.r(5, 45, 90, 52)}, pal);
            draw::socket(s, Box{b.r(35, 22, 30, 30)}, pal, 2);
            if (open) draw::drawThing(s, Box{b.r(20, 0, 60, 66)}, {draw::Thing::Wheel});
        });
        id["m4zm31"] = clip.id();
    }
    {  // zoom33 and main4's way out: the door and, on the wall beside it, its ring lock of seven
       // cells, a ring of six round one; solved, the cells stand in the drawing's order and the
       // door swings open.
        auto clip = mb.clip("e12/zm33", 12);
        clip.stop(1).stop(12);
        kit().prop(clip, "e12/exitshut", {0, 40, 320, 560},
                   [](Sketch& s, const Box& b, const Palette& pal) { draw::door(s, b, pal, false); }, 1, 6);
        kit().prop(clip, "e12/exitopen", {0, 40, 320, 560},
                   [](Sketch& s, const Box& b, const Palette& pal) { draw::door(s, b, pal, true); }, 7, 12);
        kit().prop(clip, "e12/ringplate", {335, 110, 350, 380}, [](Sketch& s, const Box& b, const Palette& pal) {
            litRight(s.ellipse(b.r(0, 0, 100, 100), draw::darker(pal.metal, 0.25)));
            litRight(s.ellipse(b.r(4, 4, 92, 92), draw::lighter(pal.metal, 0.15)));
        });
        std::string cell = tileClip(mb, "e12/ringcell", kRingCells, 90, kRingEmpty);
        const std::vector<std::pair<double, double>> at = {{465, 125}, {585, 185}, {585, 315},
                                                           {465, 375}, {345, 315}, {345, 185}, {465, 250}};
        for (int k = 1; k <= kRingCells; ++k)
            clip.place(cell).at(at[static_cast<std::size_t>(k - 1)].first, at[static_cast<std::size_t>(k - 1)].second)
                .span(1, 5).name("c" + std::to_string(k)).button();
        for (int k = 1; k <= kRingCells; ++k)
            clip.place(tileFace(mb, kRingGoal[static_cast<std::size_t>(k - 1)], 90, kRingEmpty))
                .at(at[static_cast<std::size_t>(k - 1)].first, at[static_cast<std::size_t>(k - 1)].second).span(6, 12);
        id["m4zm33"] = clip.id();
    }
    {  // The man: he waits on "s1", turns the wheel to "s2", walks from "p2" and is gone on "s3".
        auto clip = mb.clip("e12/scene", 14);
        clip.label(1, "s1").label(8, "s2").label(9, "p2").label(14, "s3");
        clip.stop(1).stop(8).stop(14);
        // The machine and its axle are the room's copy of zoom31 under the scene; from frame 2 the
        // man turns the fitted wheel, drawn over the copy's own.
        for (int f = 2; f <= 14; ++f)
            clip.place(kit().thing(mb, 20, 110)).at(80, 155).rotation((std::min(f, 8) - 1) * 45.0).onFrame(f);
        kit().prop(clip, "e12/gateshut", {170, -20, 160, 280}, [](Sketch& s, const Box& b, const Palette& pal) { draw::grate(s, b, pal); },
             1, 8);
        id["m4mc1"] = clip.id();
    }
    id["m4man"] = draw::spotClip(mb, "e12/man", 120, 240, p, [](Sketch& s, const Box& b, const Palette&) {
        s.shadow(b.r(16, 0, 68, 100));  // goes with him when he walks off
        litRight(s.circle(b.at(50, 14), b.len(12), 0xe2b48c), 0.12);
        litRight(s.round(b.r(25, 28, 50, 44), b.len(10), 0x3d6fb9));
        s.round(b.r(30, 70, 16, 30), b.len(5), 0x4a4a58);
        s.round(b.r(54, 70, 16, 30), b.len(5), 0x4a4a58);
    });
}

void innerClips(MovieBuilder& mb, Clips& id) {
    const Palette& p = palette();
    auto mask = [&](const char* key, int picture, const std::string& lock, std::string_view order) {
        auto clip = mb.clip(key, 4);
        clip.stop(1).stop(4).label(2, "p1");
        kit().card(clip, 0, 0, 600, 320, p.paper);
        clip.place(kit().thing(mb, picture, 220)).at(300, 160).span(1, 3).scale(1.0);
        kit().words(clip, lock, 0, 100, 600, draw::type::heading, 4, 4);
        kit().words(clip, pressText(order, "  "), 0, 150, 600, draw::type::title, 4, 4);
        return clip.id();
    };
    id["iner3mc"] = mask("e12/in3", 15, "The orange chest's buttons", kOrder23);
    id["iner5mc"] = mask("e12/in5", 16, "The red chest's buttons", kOrder26);
}

// ---- the views -------------------------------------------------------------------------------

// A clip of hit areas over `area` but for `hole` (both in the clip's own coordinates): a spot that
// lies over a room copy and leaves the copy's own buttons, dials or way on free to take presses.
std::string spotAround(MovieBuilder& mb, const std::string& key, rt::Rect area, rt::Rect hole) {
    std::string id = "e12/spotaround/" + key;
    if (mb.has(id)) return id;
    Sketch s;
    if (hole.empty()) {
        s.hitArea({0, 0, area.width, area.height});
    } else {
        double l = hole.x - area.x, t = hole.y - area.y, r = l + hole.width, bt = t + hole.height;
        if (t > 0) s.hitArea({0, 0, area.width, t});
        if (bt < area.height) s.hitArea({0, bt, area.width, area.height - bt});
        if (l > 0) s.hitArea({0, t, l, hole.height});
        if (r < area.width) s.hitArea({r, t, area.width - r, hole.height});
    }
    auto clip = mb.clip(id, 1);
    clip.place(s.shape(mb, id + "/shape"));
    return id;
}

// A room's copy of a close-up's clip at (x, y) and scale, and the close-up's spot over the copy
// and the furniture it stands on (`under`, on the stage), but for the copy's part that acts in
// the room (`free`, in the clip's coordinates).
void copyAndSpot(LevelArt& a, const char* view, const char* zoom, const std::string& symbol, const std::string& name,
                 double x, double y, double scale, rt::Rect free = {}, rt::Rect under = {}) {
    a.addRoomCopy(view, symbol, name, x, y, scale);
    rt::Rect drawn = draw::drawnBoundsOfAllFrames(a.movie().movie(), symbol);
    rt::Rect area{x + drawn.x * scale, y + drawn.y * scale, drawn.width * scale, drawn.height * scale};
    if (!under.empty()) {
        double r = std::max(area.x + area.width, under.x + under.width), b = std::max(area.y + area.height, under.y + under.height);
        area.x = std::min(area.x, under.x);
        area.y = std::min(area.y, under.y);
        area.width = r - area.x;
        area.height = b - area.y;
    }
    rt::Rect hole = free.empty() ? rt::Rect{} : rt::Rect{x + free.x * scale, y + free.y * scale, free.width * scale, free.height * scale};
    a.addToView(view, spotAround(a.movie(), zoom, area, hole)).at(area.x, area.y).name(zoom).button();
}

// A loose object lying in a room where it is drawn, and its close-up's spot over it.
void looseAndSpot(LevelArt& a, const char* view, const char* zoom, const std::string& symbol, const std::string& name,
                  double x, double y, double scale = 0.6) {
    a.addRoomCopy(view, symbol, name, x, y, scale);
    double half = 120 * scale / 2 + 8;
    a.addSpot(view, zoom, {x - half, y - half, 2 * half, 2 * half});
}

// Furniture and fittings (art only: they take no press).
void prop(LevelArt& a, const char* view, const std::string& key, rt::Rect box, const draw::PropFn& draw) {
    a.addProp(view, "e12/" + std::string(view) + "/" + key, box, draw);
}
void wallShelf(LevelArt& a, const char* view, const std::string& key, rt::Rect box) {
    prop(a, view, key, box, [](Sketch& s, const Box& b, const Palette& p) {
        s.shadow(b.r(2, 70, 96, 60));
        litDown(s.round(b.r(0, 0, 100, 45), 3, p.wood));
        litRight(s.rect(b.r(0, 45, 100, 18), draw::darker(p.wood, 0.25)));
        for (double u : {8.0, 86.0}) s.polygon(b.pts({{u, 60}, {u + 6, 60}, {u + 6, 100}}), draw::darker(p.wood, 0.35));
    });
}
// A dish on a shelf that holds a stone, the stone's hollow in it.
void dish(LevelArt& a, const char* view, const std::string& key, double x, double y, std::uint32_t tone) {
    prop(a, view, key, {x - 44, y + 14, 88, 26}, [tone](Sketch& s, const Box& b, const Palette& p) {
        litRight(s.ellipse(b.r(0, 0, 100, 100), draw::lighter(p.metal, 0.3)));
        s.ellipse(b.r(18, 20, 64, 50), draw::darker(tone, 0.35));
    });
}

void backArrow(LevelArt& a, const char* view, const char* name) {
    a.addToView(view, arrowSymbol(a.movie(), false)).at(20, 640).name(name).button();
}

void stoneHall(LevelArt& a, const Clips& c) {
    const char* v = "main1";
    a.caption(v, "The stone hall");
    prop(a, v, "window", {40, 90, 170, 150}, [](Sketch& s, const Box& b, const Palette& p) { draw::window(s, b, p); });
    prop(a, v, "rug", {330, 640, 420, 70}, draw::rug);
    // The stones lie in their dishes on a shelf on the wall.
    wallShelf(a, v, "stoneshelf", {250, 262, 330, 34});
    const std::uint32_t stones[] = {0x8d9aa6, 0xc98a4b, 0x6f7d6a};
    for (int k = 0; k < 3; ++k) {
        double x = 305 + k * 110.0;
        dish(a, v, "dish" + std::to_string(k), x, 224, stones[k]);
        std::string zoom = "zoom" + std::to_string(k + 1), name = "m1zm" + std::to_string(k + 1);
        looseAndSpot(a, v, zoom.c_str(), c.at(name), name, x, 224, 0.55);
    }
    // The stone board hangs on the wall, the socket panel beside it holds the way on.
    copyAndSpot(a, v, "zoom4", c.at("m1zm4"), "m1zm4", 640, 110, 0.36);
    prop(a, v, "panel", {900, 100, 210, 200}, [](Sketch& s, const Box& b, const Palette& p) {
        litDown(s.round(b.r(0, 0, 100, 100), b.len(5), draw::darker(p.metal, 0.1)));
        litDown(s.round(b.r(4, 4, 92, 92), b.len(4), draw::lighter(p.metal, 0.1)));
        for (double u : {6.0, 90.0})
            for (double w : {6.0, 90.0}) s.circle(b.at(u + 2, w + 2), b.len(2), draw::darker(p.metal, 0.3));
    });
    copyAndSpot(a, v, "zoom9", c.at("m1zm9"), "m1zm9", 912, 110, 0.4, {290, 220, 120, 60});
    // A table in the middle with the blue ball and the iron rod on it.
    prop(a, v, "table", {450, 440, 300, 180}, draw::table);
    prop(a, v, "ballstand", {500, 440, 80, 20}, [](Sketch& s, const Box& b, const Palette& p) {
        litRight(s.ellipse(b.r(0, 0, 100, 100), draw::darker(p.metal, 0.1)));
    });
    looseAndSpot(a, v, "zoom7", c.at("m1zm7"), "m1zm7", 540, 414);
    looseAndSpot(a, v, "zoom8", c.at("m1zm8"), "m1zm8", 670, 416);
    // The chest of three dials and the drawer of two buttons stand on the floor.
    copyAndSpot(a, v, "zoom5", c.at("m1zm5"), "m1zm5", 60, 460, 0.42, {100, 80, 290, 100});
    copyAndSpot(a, v, "zoom6", c.at("m1zm6"), "m1zm6", 820, 450, 0.45, {120, 30, 160, 84});
}

void buttonRoom(LevelArt& a, const Clips& c) {
    const char* v = "main2";
    a.caption(v, "The button room");
    prop(a, v, "rug", {420, 630, 360, 70}, draw::rug);
    copyAndSpot(a, v, "zoom11", c.at("m2zm11"), "m2zm11", 40, 400, 0.6);
    // A stool with the lavender button; the blue button lies on the rug.
    prop(a, v, "stool", {340, 500, 140, 120}, draw::table);
    looseAndSpot(a, v, "zoom13", c.at("m2zm13"), "m2zm13", 410, 478);
    a.addToView(v, c.at("m2mc1")).at(600, 662).scale(0.7).name("m2mc1");
    // The swap board hangs on the wall, its way on beside its tiles.
    copyAndSpot(a, v, "zoom17", c.at("m2zm17"), "m2zm17", 380, 110, 0.36, {520, 200, 120, 60});
    // The pink safe and the green chest, each with its note on the wall above it.
    a.addSpot(v, "zoom15", {700, 150, 100, 120}, "e12/spot/note15", [](Sketch& k, const Box& b, const Palette& p) {
        draw::noteOnWall(k, b, p, 3);
        k.rect(b.r(20, 80, 60, 8), kPink);
    });
    copyAndSpot(a, v, "zoom16", c.at("m2zm16"), "m2zm16", 680, 440, 0.45, {20, 20, 380, 110});
    a.addSpot(v, "zoom34", {950, 150, 100, 120}, "e12/spot/note34", [](Sketch& k, const Box& b, const Palette& p) {
        draw::noteOnWall(k, b, p, 3);
        k.rect(b.r(20, 80, 60, 8), 0x5a9e6f);
    });
    copyAndSpot(a, v, "zoom14", c.at("m2zm14"), "m2zm14", 905, 440, 0.45);
    backArrow(a, v, "main1A");
}

void workshop(LevelArt& a, const Clips& c) {
    const char* v = "main3";
    a.caption(v, "The workshop");
    // A shelf of three chests on the wall; the wheel box hangs beside it.
    wallShelf(a, v, "shelf", {30, 288, 470, 34});
    // The chests of twelve buttons take presses on their buttons; their spots take the rest of
    // them and the shelf's edge under them.
    copyAndSpot(a, v, "zoom23", c.at("m3zm23"), "m3zm23", 45, 165, 0.3, {40, 10, 330, 244}, {45, 290, 126, 50});
    copyAndSpot(a, v, "zoom25", c.at("m3zm25"), "m3zm25", 195, 165, 0.3, {40, 10, 330, 244}, {195, 290, 126, 50});
    copyAndSpot(a, v, "zoom26", c.at("m3zm26"), "m3zm26", 345, 178, 0.3, {120, 30, 160, 84});
    copyAndSpot(a, v, "zoom18", c.at("m3zm18"), "m3zm18", 560, 110, 0.36);
    // On the floor: the yellow safe, the blue chest, the grey chest and the drawer with its socket.
    const double floorY = 466;
    copyAndSpot(a, v, "zoom19", c.at("m3zm19"), "m3zm19", 40, floorY, 0.42, {20, 20, 380, 110});
    copyAndSpot(a, v, "zoom20", c.at("m3zm20"), "m3zm20", 240, floorY, 0.42, {20, 20, 380, 110});
    copyAndSpot(a, v, "zoom27", c.at("m3zm27"), "m3zm27", 440, floorY, 0.42);
    copyAndSpot(a, v, "zoom24", c.at("m3zm24"), "m3zm24", 640, floorY, 0.42);
    // The door to the gate, its way on inside it once the key has turned.
    copyAndSpot(a, v, "zoom28", c.at("m3zm28"), "m3zm28", 890, 370, 0.54, {200, 360, 120, 60});
    backArrow(a, v, "main2");
}

void gate(LevelArt& a, const Clips& c) {
    const char* v = "main4";
    a.caption(v, "The gate");
    prop(a, v, "window", {40, 100, 160, 140}, [](Sketch& s, const Box& b, const Palette& p) { draw::window(s, b, p, true); });
    // The way out: the door at the back, behind the gate that the machine lifts; it opens when
    // the ring is set.
    a.addRoomCopy(v, c.at("m4zm33"), "m4zm33", 500, 300, 0.5);
    // The machine: its axle takes the wheel, which the man then turns to lift the gate.
    a.addRoomCopy(v, c.at("m4zm31"), "m4zm31", 317.6, 439.8, 0.44);
    a.addToView(v, c.at("m4mc1")).at(330, 340).name("m4mc1");
    a.addToView(v, spotAround(a.movie(), "zoom31", {0, 0, 176, 140}, {})).at(320, 470).name("zoom31").button();
    a.addSpot(v, "zoom33", {500, 300, 345, 300});
    a.addToView(v, c.at("m4man")).at(180, 350).name("m4man").button();
    // The ring drawing and the black chest's note on the wall, the black chest under them.
    a.addSpot(v, "zoom32", {770, 110, 150, 110}, "e12/spot/drawing32", [](Sketch& k, const Box& b, const Palette& p) {
        draw::painting(k, b, p, 0xe9d8a6);
        for (int i = 0; i < 6; ++i) {
            double t = i * 60.0 * 3.14159265 / 180;
            k.circle({b.at(50, 50).x + std::cos(t) * b.len(24), b.at(50, 50).y + std::sin(t) * b.len(24)}, b.len(6), 0x7d5cb0);
        }
    });
    a.addSpot(v, "zoom29", {970, 110, 100, 120}, "e12/spot/note29", [](Sketch& k, const Box& b, const Palette& p) {
        draw::noteOnWall(k, b, p, 3);
        k.rect(b.r(20, 80, 60, 8), 0x4a4a58);
    });
    copyAndSpot(a, v, "zoom30", c.at("m4zm30"), "m4zm30", 900, 470, 0.42, {20, 20, 440, 110});
    backArrow(a, v, "dmain3");
}

void rooms(LevelArt& a, const Clips& c) {
    stoneHall(a, c);
    buttonRoom(a, c);
    workshop(a, c);
    gate(a, c);
}

// A note on a sheet: the lock it belongs to, its code, and a band of the lock's colour.
void note(LevelArt& a, const std::string& view, const std::string& lock, const std::vector<int>& code, std::uint32_t band) {
    a.addNote(view, {250, 200, 640, 220}, {lock + ":", codeText(code)}, draw::type::title);
    a.addProp(view, "e12/noteband/" + view, {330, 380, 480, 14}, [band](Sketch& s, const Box& b, const Palette&) {
        s.rect(b.r(0, 0, 100, 100), band);
    });
}

// What a loose object lay on, drawn in its close-up under it: it stays when the object is taken.
void holder(LevelArt& a, const std::string& view, int kind, std::uint32_t tone) {
    a.addProp(view, "e12/holderwall/" + view, {260, 560, 640, 40}, [](Sketch& s, const Box& b, const Palette& p) {
        s.shadow(b.r(2, 60, 96, 60));
        litDown(s.round(b.r(0, 0, 100, 60), 4, p.wood));
        litRight(s.rect(b.r(0, 60, 100, 30), draw::darker(p.wood, 0.25)));
    });
    a.addProp(view, "e12/holder/" + view, {430, 470, 300, 100}, [kind, tone](Sketch& s, const Box& b, const Palette& p) {
        switch (kind) {
            case 0:  // a dish with the stone's hollow
                litRight(s.ellipse(b.r(0, 30, 100, 70), draw::lighter(p.metal, 0.3)));
                s.ellipse(b.r(20, 45, 60, 40), draw::darker(tone, 0.35));
                break;
            case 1:  // a ring stand
                litRight(s.round(b.r(35, 60, 30, 40), 4, draw::darker(p.metal, 0.1)));
                s.ellipse(b.r(20, 40, 60, 30), tone);
                s.ellipse(b.r(30, 46, 40, 18), draw::darker(tone, 0.4));
                break;
            case 2:  // two hooks
                for (double u : {10.0, 80.0}) {
                    s.rect(b.r(u, 0, 10, 100), draw::darker(p.wood, 0.1));
                    s.round(b.r(u - 4, 20, 18, 12), 4, p.metal);
                }
                break;
            default:  // a tray
                litRight(s.round(b.r(10, 50, 80, 40), 8, tone));
                s.round(b.r(18, 56, 64, 26), 6, draw::darker(tone, 0.3));
        }
    });
}

void closeUps(LevelArt& a, const Clips& c) {
    static const std::map<int, const char*> captions = {
        {1, "The grey stone's dish"},   {2, "The orange stone's dish"}, {3, "The green stone's dish"},
        {4, "The stone board"},         {5, "The chest of three dials"}, {6, "The drawer of two buttons"},
        {7, "The blue ball's stand"},   {8, "The iron rod's hooks"},    {9, "The iron socket"},
        {10, "The ball board"},         {11, "The cupboard"},           {13, "The lavender button's tray"},
        {14, "The green chest"},        {15, "The pink safe's note"},   {16, "The pink safe"},
        {17, "The swap board"},         {18, "The wheel box"},          {19, "The yellow safe"},
        {20, "The blue chest"},         {23, "The orange chest"},       {24, "The drawer with a socket"},
        {25, "The purple chest"},       {26, "The red chest"},          {27, "The grey chest"},
        {28, "The door to the gate"},   {29, "The black chest's note"}, {30, "The black chest"},
        {31, "The axle on the machine crate"},     {32, "The ring drawing"},       {33, "The door's ring of seven cells"},
        {34, "The green chest's note"}};
    for (auto [n, text] : captions) {
        a.caption("zoom" + std::to_string(n), text);
        a.addBack("zoom" + std::to_string(n));
    }
    struct Loose {
        const char* view;
        const char* name;
        int holder;
        std::uint32_t tone;
    };
    for (const Loose& l : std::initializer_list<Loose>{{"zoom1", "m1zm1", 0, 0x8d9aa6},
                                                       {"zoom2", "m1zm2", 0, 0xc98a4b},
                                                       {"zoom3", "m1zm3", 0, 0x6f7d6a},
                                                       {"zoom7", "m1zm7", 1, 0x8d9aa6},
                                                       {"zoom8", "m1zm8", 2, 0},
                                                       {"zoom13", "m2zm13", 3, 0xb9a3d9}}) {
        holder(a, l.view, l.holder, l.tone);
        a.addToView(l.view, c.at(l.name)).at(580, 470).scale(1.4).name(l.name);
    }
    for (auto [view, name] : std::vector<std::pair<const char*, const char*>>{
             {"zoom4", "m1zm4"},   {"zoom5", "m1zm5"},   {"zoom6", "m1zm6"},   {"zoom9", "m1zm9"},
             {"zoom10", "m1zm10"}, {"zoom11", "m2zm11"}, {"zoom14", "m2zm14"}, {"zoom16", "m2zm16"},
             {"zoom17", "m2zm17"}, {"zoom18", "m3zm18"}, {"zoom19", "m3zm19"}, {"zoom20", "m3zm20"},
             {"zoom23", "m3zm23"}, {"zoom24", "m3zm24"}, {"zoom25", "m3zm25"}, {"zoom26", "m3zm26"},
             {"zoom27", "m3zm27"}, {"zoom28", "m3zm28"}, {"zoom30", "m4zm30"}, {"zoom31", "m4zm31"}})
        a.addToView(view, c.at(name)).at(kClipX, kClipY).name(name);
    a.addToView("zoom33", c.at("m4zm33")).at(240, 96).scale(0.95).name("m4zm33");  // the door stands tall
    // The panel of zoom9 leads on to the ball board, drawn small beside it.
    a.addSpot("zoom9", "zoom10", {700, 220, 200, 150}, "e12/spot/zoom10", [](Sketch& k, const Box& b, const Palette& p) {
        k.shadow(b.r(4, 88, 92, 12));
        litRight(k.round(b.r(0, 0, 100, 92), b.len(6), draw::darker(p.wood, 0.1)));
        for (int i = 0; i < 3; ++i) draw::socket(k, Box{b.r(6 + i * 31.0, 28, 26, 34)}, p, 0);
    });
    note(a, "zoom15", "The pink safe", kAnswer16, kPink);
    note(a, "zoom29", "The black chest", kAnswer30, 0x4a4a58);
    note(a, "zoom34", "The green chest", kAnswer14, 0x5a9e6f);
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
    const rt::Rect named{300, 250, 540, 230};
    a.addNote("iner1", named, {"The drawer's two buttons:", pressText(kOrder6, "  ")}, draw::type::heading);
    a.addNote("iner2", named, {"The wheel box's buttons:", pressText(kOrder18, "  ")}, draw::type::heading);
    a.addNote("iner4", named, {"The purple chest's buttons:", pressText(kOrder25, "  ")}, draw::type::heading);
    for (auto [view, mask] : {std::pair{"iner3", "iner3mc"}, std::pair{"iner5", "iner5mc"}}) {
        const std::string& id = c.at(mask);
        draw::Fit fit =
            draw::fitInto(draw::drawnBoundsOfAllFrames(a.movie().movie(), id), layout::kInnerTrayInside, 0.5);
        a.addToView(view, id).at(fit.x, fit.y).scale(fit.scale).name(mask).button();
    }
}

// The title shows the level's own way out: the iron gate of its last room in a stone arch, over
// the door every title stands on.
void title(LevelArt& a) {
    auto gate = draw::propShape(a.movie(), "e12/titlegate", 300, 380, palette(), [](Sketch& s, const Box& b, const Palette& p) {
        s.shadow(b.r(0, 90, 100, 10));
        litRight(s.round(b.r(0, 0, 100, 96), b.len(40), draw::lighter(p.metal, 0.35)));
        litDown(s.round(b.r(10, 8, 80, 86), b.len(34), draw::darker(p.wall, 0.45)));
        draw::grate(s, Box{b.r(14, 20, 72, 74)}, p);
        for (double u : {0.0, 22.0, 44.0, 66.0, 88.0}) s.rect(b.r(u, 92, 12, 4), draw::darker(p.metal, 0.1));
    });
    draw::placeOverBackdrop(a.gameMc(), "titleroom", gate, 490, 190, 1,
                            a.frameOf("start"));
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
    title(a);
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
