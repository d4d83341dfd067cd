// The art of Level 8 ("Escape8.movie", on the content server): four rooms, 36 close-ups and
// 4 inner views. Every puzzle clip is one symbol, shown full size in its close-up and small in
// its room under the same instance name; every code and order has its clue drawn in a view.
//
// Clips that open stand closed on frame 1, play from "a1" (frame 2) and stand open on their
// last frame, which carries what they uncover as `oc`. Dials start on frame 1 and show the
// number of their frame; a tile shows picture k on frame k.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "art/lib/draw/lit.h"
#include "art/lib/draw/kit.h"
#include "art/lib/level_art.h"
#include "art/lib/movies.h"
#include "art/lib/pieces.h"
#include "levels/escape8/tables.h"
#include "levels/level_movie.h"

namespace art {

namespace {

using namespace levels::escape8;
using draw::Box;
using draw::Palette;
using draw::Sketch;

constexpr int kOpenFrames = 6;  // closed, four frames opening, open

const Palette& palette() { return draw::levelPalette(kLevel); }

// Each object's picture: the symbols, keys, moneys, glasses and bells of one name differ in
// colour and form.
const std::map<int, draw::ObjectLook>& objectLooks() {
    using draw::Thing;
    static const std::map<int, draw::ObjectLook> looks = {
        {1, {Thing::Symbol, 0xc9503c, 0}},  {2, {Thing::Symbol, 0x3d6fb9, 1}},  {3, {Thing::Symbol, 0x5a9e6f, 2}},
        {4, {Thing::Key, 0xd9a441, 0}},     {5, {Thing::Paper, 0, 0}},          {6, {Thing::Paper, 0xe9d8a6, 1}},
        {7, {Thing::Coin, 0xf2c230, 0}},    {8, {Thing::Key, 0xb8c0c6, 1}},     {9, {Thing::Coin, 0xc0c6cc, 0}},
        {10, {Thing::Coin, 0xc98a4b, 0}},   {11, {Thing::Coin, 0x9fd0a0, 0}},   {12, {Thing::Coin, 0xe07a8a, 0}},
        {13, {Thing::Paper, 0xcfe3f0, 2}},  {14, {Thing::Glass, 0x6fa3c7, 0}},  {15, {Thing::Lever}},
        {16, {Thing::Glass, 0xc9503c, 1}},  {17, {Thing::Bell, 0xd9a441, 0}},   {18, {Thing::Bell, 0xb8c0c6, 0}},
        {19, {Thing::Bell, 0xc98a4b, 0}},   {20, {Thing::Glass, 0x5a9e6f, 2}},  {21, {Thing::Key, 0x7d5cb0, 2}}};
    return looks;
}

const draw::LevelKit& kit() {
    static const draw::LevelKit k = [] {
        draw::LevelLooks looks(palette(), objectLooks());
        looks.backing = false;  // the thing itself, on no card: a room's copy shows it standing there
        return draw::LevelKit(looks);
    }();
    return k;
}

// A dial lock: dials n1 ... on a plate, frame k of a dial showing k.
ClipBuilder lockClip(MovieBuilder& mb, const std::string& id, int dials, int faces, const draw::OpenLook& look) {
    double w = std::max(420.0, 80 + dials * 80.0), h = 360;
    return kit().dialLock(mb, id, w, h, look, "e8/plate" + std::to_string(dials), {20, 120, w - 40, 110},
                          kit().dial(mb, "e8/dial" + std::to_string(faces), faces), "n", dials);
}
// A cell of a board that takes something: empty on frame 1, lit on 2 .. last-1, filled on the
// last. Empty, its plate is sunk in the shape and colour of what it takes.
std::string place(MovieBuilder& mb, const std::string& id, int picture) {
    if (mb.has(id)) return id;
    auto c = mb.clip(id, 3);
    c.stop(1).stop(3);
    draw::ObjectLook hole = objectLooks().at(picture);
    hole.color = draw::darker(hole.color, 0.5);  // its colour, sunk in shade
    char key[40];
    std::snprintf(key, sizeof key, "e8/shapedsocket/%d", picture);
    kit().prop(c, key, {0, 0, 100, 100}, [hole](Sketch& s, const Box& b, const Palette& p) {
        s.round(b.r(0, 0, 100, 100), b.len(10), draw::lighter(p.metal, 0.25));
        draw::drawThing(s, Box{b.r(15, 15, 70, 70)}, hole);
    }, 1, 2);
    kit().prop(c, "e8/socket", {0, 0, 100, 100}, [](Sketch& s, const Box& b, const Palette& p) {
        s.round(b.r(0, 0, 100, 100), b.len(10), draw::lighter(p.metal, 0.25));
    }, 3, 3);
    c.place(kit().thing(mb, picture, 70)).at(50, 50).onFrame(3);
    return id;
}

// A hook under a beam where a thing hangs, its outline drawn faint until it is hung there:
// empty on frame 1, lit on 2, filled on the last.
std::string hangingPlace(MovieBuilder& mb, const std::string& id, int picture) {
    if (mb.has(id)) return id;
    auto c = mb.clip(id, 3);
    c.stop(1).stop(3);
    kit().prop(c, "e8/hook27", {0, 0, 100, 100}, [](Sketch& s, const Box& b, const Palette& p) {
        s.line({b.at(50, -25), b.at(50, 24)}, draw::darker(p.metal, 0.2), b.len(4));
    });
    for (int f = 1; f <= 2; ++f)
        kit().prop(c, f == 1 ? "e8/hung/outline" : "e8/hung/lit", {0, 0, 100, 100}, [f](Sketch& s, const Box& b, const Palette& p) {
            Box thing{b.r(15, 15, 70, 70)};  // where the thing stands once hung
            s.polygon(thing.pts({{30, 24}, {70, 24}, {78, 70}, {88, 80}, {12, 80}, {22, 70}}),
                      f == 1 ? draw::darker(p.wall, 0.12) : p.accent, f == 1 ? 0.7 : 0.5);
        }, f, f);
    c.place(kit().thing(mb, picture, 70)).at(50, 50).onFrame(3);
    return id;
}

// Picture k of the tiles: a colour of its own and the number k.
std::string tileFace(MovieBuilder& mb, int k, double size) {
    char id[48];
    std::snprintf(id, sizeof id, "e8/tileface/%d/%g", k, size);
    if (mb.has(id)) return id;
    static const std::uint32_t tones[] = {0xe0566b, 0xf2c230, 0x5a9e6f, 0x3d6fb9, 0x7d5cb0, 0xc98a4b, 0x6fa3c7,
                                          0xc9503c, 0x9fd0a0, 0xd9a441, 0xb8c0c6, 0xe07a8a, 0x8d9aa6};
    std::uint32_t tone = tones[(k - 1) % 13];
    auto c = mb.clip(id, 1);
    char key[48];
    std::snprintf(key, sizeof key, "e8/tile/%06x", static_cast<unsigned>(tone));
    c.place(draw::propShape(mb, key, size, size, palette(),
                            [tone](Sketch& s, const Box& b, const Palette& p) { draw::tile(s, b, p, tone); }));
    c.place(draw::text(mb, std::to_string(k), size, size * 0.6, {size * 0.4, draw::wordsOn(tone), true})).at(0, size * 0.2);
    return id;
}

// A tile whose frame k shows picture k.
std::string tileClip(MovieBuilder& mb, const std::string& id, int pictures, double size) {
    if (mb.has(id)) return id;
    auto c = mb.clip(id, pictures);
    c.stopOnEveryFrame();
    for (int f = 1; f <= pictures; ++f) c.place(tileFace(mb, f, size)).onFrame(f);
    return id;
}

// A picture of tiles in rows: the picture each place must show (0: any, left blank).
std::string goalPicture(MovieBuilder& mb, const std::string& id, const std::vector<int>& rows,
                        const std::vector<int>& frames) {
    if (mb.has(id)) return id;
    auto c = mb.clip(id, 1);
    kit().card(c, 0, 0, 60 + 3 * 56.0, 40 + rows.size() * 56.0, palette().paper);
    std::size_t k = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        double left = 30 + (3 - rows[r]) * 28.0;
        for (int col = 0; col < rows[r]; ++col, ++k)
            if (k < frames.size() && frames[k] > 0) c.place(tileFace(mb, frames[k], 50)).at(left + col * 56.0, 20 + r * 56.0);
    }
    return id;
}

// ---- the puzzle clips ------------------------------------------------------------------------

struct Clips {
    std::map<std::string, std::string> id;  // by instance name
};

std::string padButtonClip(MovieBuilder& mb, int number) {
    std::string id = "e8/button" + std::to_string(number);
    if (mb.has(id)) return id;
    auto c = mb.clip(id, 1);
    kit().prop(c, "e8/padbutton", {0, 0, 64, 64}, [](Sketch& s, const Box& b, const Palette& p) { draw::padButton(s, b, p); });
    c.place(draw::text(mb, std::to_string(number), 64, 40, {draw::type::heading, palette().ink, true})).at(0, 12);
    return id;
}

void buttonsGrid(ClipBuilder& clip, int count, int cols, double x, double y, int frame) {
    for (int k = 1; k <= count; ++k)
        clip.place(padButtonClip(clip.movie(), k))
            .at(x + ((k - 1) % cols) * 80.0, y + ((k - 1) / cols) * 80.0)
            .onFrame(frame)
            .name("n" + std::to_string(k))
            .button();
}

// A steel panel with a small door in its middle; open, the door stands swung aside and the
// dark compartment behind it shows what it keeps.
void compartment(Sketch& s, const Box& b, const Palette& p, bool open) {
    s.shadow(b.r(0, 0, 100, 100));
    draw::litRight(s.round(b.r(0, 0, 100, 100), b.len(4), draw::lighter(p.metal, 0.2)), 0.2);
    s.frame(b.r(3, 4, 94, 92), draw::darker(p.metal, 0.2), 2, b.len(3));
    if (!open) {
        draw::litRight(s.rect(b.r(36, 66, 28, 27), draw::darker(p.metal, 0.1)), 0.14);
        s.circle(b.at(60, 80), b.len(2.5), p.ink);
        return;
    }
    s.rect(b.r(36, 66, 28, 27), 0x24262c);
    s.polygon(b.pts({{36, 66}, {24, 62}, {24, 97}, {36, 93}}), draw::darker(p.metal, 0.1));
}

// A board a puzzle is mounted on, screwed to the wall at its corners.
draw::PropFn plate(std::uint32_t tone) {
    return [tone](Sketch& s, const Box& b, const Palette&) {
        s.shadow(b.r(0, 0, 100, 100));
        draw::litDown(s.round(b.r(0, 0, 100, 100), b.len(3), tone), 0.16);
        s.frame(b.r(2, 2, 96, 96), draw::lighter(tone, 0.15), b.len(0.8), b.len(2));
        for (auto [x, y] : {std::pair{4.0, 4.0}, {96.0, 4.0}, {4.0, 96.0}, {96.0, 96.0}})
            s.circle(b.at(x, y), b.len(1.2), draw::darker(tone, 0.3));
    };
}

// The colour memory's board: a steel panel, the cells' well, the swatch's window and the slip
// its message is written on.
void memoryBoard(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(0, 0, 100, 100));
    draw::litDown(s.round(b.r(0, 0, 100, 100), b.len(3), draw::darker(p.metal, 0.25)), 0.16);
    // The wells are sunk: their upper edge lies in the board's shade, their foot catches light.
    std::uint32_t well = draw::darker(p.metal, 0.45);
    s.round({b.area.x + 16, b.area.y + 16, 450, 340}, 8, draw::darker(well, 0.15)).shadeDown(well);
    s.round({b.area.x + 524, b.area.y + 104, 122, 122}, 8, draw::darker(well, 0.15)).shadeDown(well);
    s.rect({b.area.x + 464, b.area.y + 244, 252, 72}, p.paper);
    s.rect({b.area.x + 494, b.area.y + 60, 182, 42}, p.paper);
    for (auto [x, y] : {std::pair{12.0, 12.0}, {696.0, 12.0}, {12.0, 436.0}, {696.0, 436.0}})
        s.circle({b.area.x + x + 6, b.area.y + y + 6}, 5, draw::darker(p.metal, 0.1));
}

// The board the thirteen tiles lie in: a wooden frame round a sunk middle.
void tileBoard(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(0, 0, 100, 100));
    draw::litRight(s.round(b.r(0, 0, 100, 100), b.len(3), p.wood), 0.2);
    draw::litRight(s.round(b.r(4, 3, 92, 94), b.len(2), draw::darker(p.wood, 0.3)), 0.15);
}

Clips buildClips(MovieBuilder& mb) {
    Clips c;
    auto& id = c.id;
    const Palette& p = palette();
    // Loose objects are clips of their own picture.
    for (auto [name, picture] : std::vector<std::pair<const char*, int>>{
             {"zm1_mc", 1}, {"zm2_mc", 2}, {"zm3_mc", 3}, {"zm10_mc", 8}, {"zm26_mc", 19}})
        id[name] = kit().thing(mb, picture, 120);
    {  // zoom4: three symbol places; the key lies in the opened panel.
        // The places sit on a steel panel; filled, its middle door swings open on the key.
        auto clip = kit().opener(mb, "e8/zm4", 560, 320, [](Sketch& s, const Box& b, const Palette& pal, bool open) {
            compartment(s, b, pal, open);
        });
        const int symbolOf[] = {2, 1, 3};  // place n1 takes symbol 2, n2 symbol 1
        for (int k = 1; k <= 3; ++k)
            clip.place(place(mb, "e8/symbolplace" + std::to_string(k), symbolOf[k - 1]))
                .at(60 + (k - 1) * 170.0, 110)
                .span(1, clip.frames() - 1)
                .name("n" + std::to_string(k));
        // Open, the three symbols stay in their places above the door.
        for (int k = 1; k <= 3; ++k) {
            kit().prop(clip, "e8/symbolplacedone", {60 + (k - 1) * 170.0, 110, 100, 100},
                       [](Sketch& s, const Box& b, const Palette& pal) {
                           s.round(b.r(0, 0, 100, 100), b.len(10), draw::lighter(pal.metal, 0.25));
                       }, clip.frames(), clip.frames());
            clip.place(kit().thing(mb, symbolOf[k - 1], 70)).at(110 + (k - 1) * 170.0, 160).onFrame(clip.frames());
        }
        kit().offered(clip, 4, 280, 256);
        id["zm4_mc"] = clip.id();
    }
    id["zm5_mc"] = kit().opener(mb, "e8/zm5", 420, 360, kit().chestLook(p.metal)).id();
    {
        auto clip = kit().opener(mb, "e8/zm6", 420, 360, [](Sketch& s, const Box& b, const Palette& pal, bool open) {
            draw::drawers(s, Box{b.r(10, 10, 80, 86)}, pal, 2, open);
        });
        kit().offered(clip, 5, 210, 120);
        id["zm6_mc"] = clip.id();
    }
    {
        auto clip = lockClip(mb, "e8/zm7", 8, kDialFrames7, kit().chestLook());
        kit().offered(clip, 6, 360, 240);
        id["zm7_mc"] = clip.id();
    }
    {  // zoom8: sixteen buttons; the solved picture is the code of zoom9.
        auto clip = mb.clip("e8/zm8", 2);
        clip.stop(1).stop(2);
        kit().prop(clip, "e8/buttonplate16", {0, 0, 420, 420}, plate(draw::darker(p.metal, 0.2)));
        buttonsGrid(clip, kButtons8, 4, 60, 60, 1);
        // Solved: every button stays pressed in, the code's card laid over the middle.
        for (int k = 1; k <= kButtons8; ++k)
            kit().prop(clip, "e8/padpressed", {60 + ((k - 1) % 4) * 80.0, 60 + ((k - 1) / 4) * 80.0, 64, 64},
                       [](Sketch& s, const Box& b, const Palette& pal) { draw::padButton(s, b, pal, true); }, 2, 2);
        kit().card(clip, 40, 120, 340, 180, p.paper, 2, 2);
        kit().words(clip, "The four-dial safe:", 40, 136, 340, draw::type::heading, 2, 2, true);
        kit().words(clip, codeText(kAnswer9), 40, 196, 340, draw::type::title, 2, 2, true);
        id["zm8_mc"] = clip.id();
    }
    {
        auto clip = lockClip(mb, "e8/zm9", 4, kDialFrames9, kit().safeLook());
        kit().offered(clip, 7, 210, 250);
        id["zm9_mc"] = clip.id();
    }
    {  // zoom11: ten cells, three pieces, the gen button; frame 2 the keyhole.
        auto cellClip = mb.clip("e8/fillcell", 4);
        cellClip.stopOnEveryFrame();
        const std::uint32_t tones[] = {p.paper, 0x5a9e6f, 0x3d6fb9, 0xc9503c};
        for (int f = 1; f <= 4; ++f) {
            kit().card(cellClip, 0, 0, 70, 170, tones[f - 1], f, f);
            if (f == 3) kit().card(cellClip, 0, 0, 70, 85, p.paper, f, f);     // the lower half filled
            if (f == 4) kit().card(cellClip, 0, 85, 70, 85, p.paper, f, f);    // the upper half filled
        }
        auto area = mb.clip("e8/fillarea", 1);
        area.place(draw::propShape(mb, "e8/fillmark", 20, 20, p, [](Sketch& s, const Box& b, const Palette& pal) {
            s.circle(b.at(50, 50), b.len(40), draw::darker(pal.paper, 0.2));
        }));
        cellClip.place(area.id()).at(25, 20).name("t1");
        cellClip.place(area.id()).at(25, 75).name("f1");
        cellClip.place(area.id()).at(25, 130).name("b1");
        auto pieceClip = [&](int k, std::uint32_t tone, double h) {
            auto pc = mb.clip("e8/piece" + std::to_string(k), 2);
            pc.stopOnEveryFrame();
            kit().card(pc, 0, 0, 30, h, tone, 1, 1);
            kit().card(pc, 0, 0, 30, h, draw::lighter(tone, 0.6), 2, 2);
            return pc.id();
        };
        auto clip = mb.clip("e8/zm11", 6);
        clip.stop(1).stop(2).stop(6);
        // The cells stand in a wooden frame; the pieces wait on its tray below.
        kit().prop(clip, "e8/fillboard", {0, 0, 840, 480}, [](Sketch& s, const Box& b, const Palette& pal) {
            s.shadow(b.r(0, 0, 100, 100));
            draw::litRight(s.round(b.r(0, 0, 100, 100), b.len(2), pal.wood), 0.2);
            s.round({b.area.x + 10, b.area.y + 20, 820, 190}, 6, draw::darker(pal.wood, 0.35));
            draw::litRight(s.round({b.area.x + 120, b.area.y + 300, 600, 80}, 6, draw::lighter(pal.wood, 0.25)), 0.14);
        }, 1, 1);
        for (int k = 1; k <= kFillCells; ++k)
            clip.place(cellClip.id()).at(20 + (k - 1) * 82.0, 30).onFrame(1).name("clip" + std::to_string(k));
        clip.place(pieceClip(1, 0xc9503c, 30)).at(180, 330).onFrame(1).name("i1").button();
        clip.place(pieceClip(2, 0x5a9e6f, 30)).at(400, 330).onFrame(1).name("i2").button();
        clip.place(pieceClip(3, 0x3d6fb9, 30)).at(620, 330).onFrame(1).name("i3").button();
        clip.place(draw::wordButtonClip(mb, "Again", 90, 50, p)).at(730, 410).onFrame(1).name("gen").button();
        kit().prop(clip, "e8/keyhole11", {320, 120, 200, 260},
             [](Sketch& s, const Box& b, const Palette& pal) { draw::safe(s, b, pal, false); }, 2, 5);
        kit().prop(clip, "e8/keyhole11open", {320, 120, 200, 260},
             [](Sketch& s, const Box& b, const Palette& pal) { draw::safe(s, b, pal, true); }, 6, 6);
        kit().offered(clip, 9, 420, 250);
        id["zm11_mc"] = clip.id();
    }
    {  // zoom12: nine tiles; the solved picture carries the code of zoom13.
        auto clip = mb.clip("e8/zm12", 2);
        clip.stop(1).stop(2);
        kit().prop(clip, "e8/tileplate9", {0, 0, 560, 420}, plate(draw::darker(p.wood, 0.1)));
        std::string tile = tileClip(mb, "e8/tile9", 9, 100);
        for (int k = 1; k <= 9; ++k)
            clip.place(tile).at(30 + ((k - 1) % 3) * 110.0, 40 + ((k - 1) / 3) * 110.0).onFrame(1).name("i" + std::to_string(k)).button();
        std::vector<int> goal(9, 0);
        for (auto g : kGoal12) goal[static_cast<std::size_t>(g.tile - 1)] = g.frame;
        clip.place(goalPicture(mb, "e8/goal12", {3, 3, 3}, goal)).at(370, 80).scale(0.7).onFrame(1);
        kit().card(clip, 40, 120, 480, 180, p.paper, 2, 2);
        kit().words(clip, "The red chest:", 40, 136, 480, draw::type::heading, 2, 2, true);
        kit().words(clip, codeText(kAnswer13), 40, 196, 480, draw::type::title, 2, 2, true);
        id["zm12_mc"] = clip.id();
    }
    {
        auto clip = lockClip(mb, "e8/zm13", 4, kDialFrames13, kit().chestLook(0xb8463c));
        kit().offered(clip, 10, 210, 250);
        id["zm13_mc"] = clip.id();
    }
    {  // zoom14: twelve cells, the swatch and the message; frame 2 solved with the money.
        auto cellClip = mb.clip("e8/memcell", kColourFrames);
        cellClip.stopOnEveryFrame();
        static const std::uint32_t colours[] = {p.paper, 0xe0566b, 0xf2c230, 0x5a9e6f, 0x3d6fb9, 0x7d5cb0, 0xc98a4b};
        for (int f = 1; f <= kColourFrames; ++f) {
            char key[40];
            std::snprintf(key, sizeof key, "e8/memcell/%06x", static_cast<unsigned>(colours[f - 1]));
            std::uint32_t tone = colours[f - 1];
            kit().prop(cellClip, key, {0, 0, 90, 90}, [tone](Sketch& s, const Box& b, const Palette& pal) {
                draw::tile(s, b, pal, tone);
            }, f, f);
        }
        auto clip = mb.clip("e8/zm14", 2);
        clip.stop(1).stop(2);
        kit().prop(clip, "e8/memoryboard", {0, 0, 720, 460}, memoryBoard, 1, 1);
        kit().prop(clip, "e8/memoryboardsolved", {0, 0, 720, 460}, [](Sketch& s, const Box& b, const Palette& pal) {
            memoryBoard(s, b, pal);
            // Solved: every cell lit in its colour, and the tray under the swatch slid open.
            for (int k = 1; k <= kMemoryCells; ++k)
                draw::tile(s, Box{{b.area.x + 30 + ((k - 1) % 4) * 110.0, b.area.y + 30 + ((k - 1) / 4) * 110.0, 90, 90}}, pal,
                           colours[kMemoryColours[static_cast<std::size_t>(k - 1)] - 1]);
            s.rect({b.area.x + 500, b.area.y + 326, 180, 96}, 0x24262c);
            s.polygon({{b.area.x + 500, b.area.y + 422}, {b.area.x + 680, b.area.y + 422}, {b.area.x + 696, b.area.y + 450},
                       {b.area.x + 484, b.area.y + 450}},
                      draw::darker(pal.metal, 0.1));
        }, 2, 2);
        for (int k = 1; k <= kMemoryCells; ++k)
            clip.place(cellClip.id()).at(30 + ((k - 1) % 4) * 110.0, 30 + ((k - 1) / 4) * 110.0).onFrame(1)
                .name("i" + std::to_string(k)).button();
        clip.place(cellClip.id()).at(540, 120).onFrame(1).name("color");
        // Wide enough for the longest message the code writes (kWrongText).
        addText(clip, "txt", {470, 262, 246, 44}, "", draw::type::label, rt::TextDef::Align::Center).onFrame(1);
        kit().words(clip, "Find this colour", {500, 64, 170, 34}, draw::type::label, 1, 1);
        kit().offered(clip, 11, 590, 374);
        id["zm14_mc"] = clip.id();
    }
    {
        auto clip = lockClip(mb, "e8/zm16", 5, kDialFrames16, kit().safeLook());
        kit().offered(clip, 12, 240, 250);
        id["zm16_mc"] = clip.id();
    }
    {  // zoom17: the stand shows 0 to 4 moneys on frames 1 to 5, then opens.
        auto clip = mb.clip("e8/zm17", 9);
        clip.stop(1).stop(2).stop(3).stop(4).stop(5).stop(9);
        // A low wooden stand, the five places on its top board.
        kit().prop(clip, "e8/stand", {40, 196, 540, 200}, [](Sketch& s, const Box& b, const Palette& pal) {
            s.shadow(b.r(2, 80, 96, 20));
            s.rect(b.r(8, 14, 6, 86), draw::darker(pal.wood, 0.2));
            s.rect(b.r(86, 14, 6, 86), draw::darker(pal.wood, 0.2));
            draw::litRight(s.rect(b.r(10, 14, 80, 70), draw::darker(pal.wood, 0.1)), 0.2);
            s.frame(b.r(14, 22, 72, 56), draw::darker(pal.wood, 0.35), 2, b.len(2));
            draw::litRight(s.round(b.r(0, 0, 100, 16), b.len(2), pal.wood), 0.14);
        });
        for (int k = 1; k <= kMoneys; ++k) {
            kit().prop(clip, "e8/moneyplace", {70 + (k - 1) * 100.0, 140, 64, 64},
                 [](Sketch& s, const Box& b, const Palette& pal) { draw::socket(s, b, pal, 0); });
            if (k <= 4) clip.place(kit().thing(mb, 7, 70)).at(102 + (k - 1) * 100.0, 172).span(k + 1, 9);
        }
        // Full, the fifth money in its place, the stand's drawer slides out under the board.
        clip.place(kit().thing(mb, 7, 70)).at(102 + 4 * 100.0, 172).onFrame(9);
        kit().prop(clip, "e8/standdrawer", {170, 250, 280, 130}, [](Sketch& s, const Box& b, const Palette& pal) {
            s.shadow(b.r(0, 0, 100, 100));
            draw::litRight(s.polygon(b.pts({{0, 30}, {100, 30}, {100, 100}, {0, 100}}), pal.wood), 0.2);
            s.polygon(b.pts({{6, 0}, {94, 0}, {100, 30}, {0, 30}}), draw::darker(pal.wood, 0.55));
            s.round(b.r(40, 55, 20, 12), b.len(4), pal.metal);
        }, 9, 9);
        kit().offered(clip, 13, 310, 280);
        id["zm17_mc"] = clip.id();
    }
    {  // zoom18: the keyhole of the way out.
        auto clip = kit().opener(mb, "e8/zm18", 360, 480, [](Sketch& s, const Box& b, const Palette& pal, bool open) {
            draw::door(s, b, pal, open);
        });
        id["zm18_mc"] = clip.id();
    }
    {
        auto clip = lockClip(mb, "e8/zm19", 5, kDialFrames19, kit().chestLook(0x3d6fb9));
        kit().offered(clip, 14, 240, 250);
        id["zm19_mc"] = clip.id();
    }
    {  // zoom20: thirteen tiles in rows of 3, 2, 3, 2, 3.
        auto clip = art::opening(mb, "e8/zm20", 4);
        kit().prop(clip, "e8/tileboard", {0, 0, 420, 470}, tileBoard, 1, 3);
        kit().prop(clip, "e8/tileboardopen", {0, 0, 420, 470}, [](Sketch& s, const Box& b, const Palette& pal) {
            tileBoard(s, b, pal);
            // Solved, the tiles sink away and the board's middle swings open on what it kept.
            s.rect(b.r(20, 22, 60, 56), 0x24262c);
            s.polygon(b.pts({{20, 22}, {8, 18}, {8, 82}, {20, 78}}), draw::darker(pal.wood, 0.1));
        }, 4, 4);
        std::string tile = tileClip(mb, "e8/tile13", kTiles20, 80);
        const int rows[] = {3, 2, 3, 2, 3};
        int k = 1;
        for (int r = 0; r < 5; ++r)
            for (int col = 0; col < rows[r]; ++col, ++k)
                clip.place(tile).at(40 + (3 - rows[r]) * 50.0 + col * 120.0, 20 + r * 88.0).span(1, 3)
                    .name("i" + std::to_string(k)).button();
        kit().offered(clip, 15, 210, 230);
        id["zm20_mc"] = clip.id();
    }
    {  // zoom21: the lever's socket; with the lever in, the code of zoom22 shows.
        auto clip = kit().opener(mb, "e8/zm21", 420, 380, [](Sketch& s, const Box& b, const Palette& pal, bool open) {
            s.shadow(b.r(30, 50, 40, 40));  // it stands on the floor
            draw::socket(s, Box{b.r(30, 50, 40, 40)}, pal, 2);
            if (open) draw::lever(s, Box{b.r(35, 10, 30, 60)}, pal, true);
        });
        // The code shows on a card beside the socket (to its left: the close-up stands the
        // socket in its middle).
        kit().card(clip, -190, 100, 300, 104, p.paper, clip.frames(), clip.frames());
        kit().words(clip, "The green chest:", -190, 106, 300, draw::type::heading, clip.frames(), clip.frames(), true);
        kit().words(clip, codeText(kAnswer22), -190, 148, 300, draw::type::title, clip.frames(), clip.frames(), true);
        id["zm21_mc"] = clip.id();
    }
    {
        auto clip = lockClip(mb, "e8/zm22", 4, kDialFrames22, kit().chestLook(0x5a9e6f));
        kit().offered(clip, 16, 210, 250);
        id["zm22_mc"] = clip.id();
    }
    {
        auto clip = lockClip(mb, "e8/zm24", 4, kDialFrames24, kit().chestLook(0x7d5cb0));
        kit().offered(clip, 17, 210, 250);
        id["zm24_mc"] = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e8/zm25", 420, 360, [](Sketch& s, const Box& b, const Palette& pal, bool open) {
            draw::cupboard(s, Box{b.r(15, 5, 70, 90)}, pal, open);
        });
        kit().offered(clip, 18, 210, 200);
        id["zm25_mc"] = clip.id();
    }
    {  // zoom27: three bell places on a wooden frame, a glass when all three ring.
        auto clip = kit().opener(mb, "e8/zm27", 560, 340, [](Sketch& s, const Box& b, const Palette& pal, bool open) {
            s.shadow(b.r(0, 92, 100, 8));
            s.rect(b.r(3, 22, 5, 74), pal.wood).rect(b.r(92, 22, 5, 74), pal.wood);
            draw::litRight(s.round(b.r(0, 18, 100, 7), b.len(1.5), draw::lighter(pal.wood, 0.1)), 0.2);
            draw::litRight(s.round(b.r(0, 90, 100, 8), b.len(1.5), pal.wood), 0.2);
            if (!open) return;
            // All three ring: they hang in their places and a drawer slides out of the foot.
            for (int k = 0; k < 3; ++k) {
                s.line({{b.area.x + 110 + k * 170.0, b.area.y + 75}, {b.area.x + 110 + k * 170.0, b.area.y + 124}},
                       draw::darker(pal.metal, 0.2), 4);
                draw::drawThing(s, Box{{b.area.x + 75 + k * 170.0, b.area.y + 115, 70, 70}}, objectLooks().at(17 + k));
            }
            s.rect(b.r(36, 74, 28, 18), 0x24262c);
            s.polygon(b.pts({{36, 92}, {64, 92}, {68, 100}, {32, 100}}), draw::darker(pal.wood, 0.2));
        });
        for (int k = 1; k <= 3; ++k)
            clip.place(hangingPlace(mb, "e8/bellplace" + std::to_string(k), 16 + k))
                .at(60 + (k - 1) * 170.0, 100)
                .span(1, clip.frames() - 1)
                .name("n" + std::to_string(k));
        kit().offered(clip, 20, 280, 290);
        id["zm27_mc"] = clip.id();
    }
    {  // zoom28: nine buttons, then the board of seven tiles, then the key.
        auto clip = mb.clip("e8/zm28", 5);
        clip.stop(1).stop(2).stop(5);
        kit().prop(clip, "e8/buttonplate9", {0, 0, 620, 420}, plate(draw::darker(p.metal, 0.2)));
        buttonsGrid(clip, kButtons28, 3, 190, 90, 1);
        std::string tile = tileClip(mb, "e8/tile9", 9, 100);
        for (int k = kFirstTile28; k <= kLastTile28; ++k)
            clip.place(tile).at(30 + ((k - 1) % 3) * 110.0, 40 + ((k - 1) / 3) * 110.0).onFrame(2)
                .name("i" + std::to_string(k)).button();
        std::vector<int> goal(9, 0);
        for (auto g : kGoal28) goal[static_cast<std::size_t>(g.tile - 1)] = g.frame;
        clip.place(goalPicture(mb, "e8/goal28", {3, 3, 3}, goal)).at(390, 90).scale(0.7).onFrame(2);
        kit().prop(clip, "e8/zm28open", {100, 60, 420, 300}, [](Sketch& s, const Box& b, const Palette& pal) { compartment(s, b, pal, true); },
             3, 5);
        kit().offered(clip, 21, 310, 298);
        id["zm28_mc"] = clip.id();
    }
    {  // zoom30: the way out opens.
        auto clip = mb.clip("e8/zm30", 12);
        clip.stop(1).stop(12);
        // The door in its piece of wall, the floor at its foot.
        kit().prop(clip, "e8/exitwall", {0, 0, 700, 500}, [](Sketch& s, const Box& b, const Palette& pal) {
            s.noOutline();
            draw::litDown(s.rect(b.r(0, 0, 100, 92), pal.wall), 0.14);
            draw::litRight(s.rect(b.r(0, 92, 100, 8), pal.floor), 0.14);
            s.outline();
            s.rect(b.r(0, 90, 100, 3), draw::darker(pal.wood, 0.1));
        });
        kit().prop(clip, "e8/exitshut", {200, 20, 300, 460}, [](Sketch& s, const Box& b, const Palette& pal) { draw::door(s, b, pal, false); },
             1, 6);
        kit().prop(clip, "e8/exitopen", {200, 20, 300, 460}, [](Sketch& s, const Box& b, const Palette& pal) { draw::door(s, b, pal, true); },
             7, 12);
        id["zm30_mc"] = clip.id();
    }
    {  // iner1: the folded paper opens on a tap to the code of zoom7.
        auto clip = art::opening(mb, "e8/in1", 4);
        kit().card(clip, 0, 0, 600, 300, p.paper);
        kit().prop(clip, "e8/folded", {170, 20, 260, 260}, [](Sketch& s, const Box& b, const Palette&) {
            draw::drawThing(s, b, {draw::Thing::Paper});
        }, 1, 3);
        kit().words(clip, "The brown chest:", 0, 70, 600, draw::type::heading, 4, 4, true);
        kit().words(clip, codeText(kAnswer7), 0, 130, 600, draw::type::title, 4, 4, true);
        id["in1_mc"] = clip.id();
    }
    return c;
}

// ---- the views -------------------------------------------------------------------------------

// Each room is a wall and a floor (the floor starts at y 576): what a close-up shows larger
// stands at its own place, on a wall ledge, a table, a crate or the floor, or is a prop on the
// wall; the spot over it opens the close-up.
constexpr double kFoot = 680;  // where furniture stands on the floor

enum class Stand { Ledge, Table, Crate, Floor, Prop };

struct Spot {
    const char* zoom;
    const char* clip;  // the close-up's clip shown here ("" a drawn prop)
    rt::Rect at;       // the furniture's or the prop's box
    Stand stand;
    double scale = 1;
};

void ledge(Sketch& s, const Box& b, const Palette& p) {
    draw::litRight(s.rect(b.r(0, 0, 100, 55), p.wood), 0.2);
    s.polygon(b.pts({{10, 55}, {18, 55}, {12, 100}}), draw::darker(p.wood, 0.2));
    s.polygon(b.pts({{82, 55}, {90, 55}, {88, 100}}), draw::darker(p.wood, 0.2));
}

// The five plain shelves, each holding its own things: drawn the same small in the room and
// large in its close-up.
draw::PropFn shelfOf(const std::string& zoom) {
    using draw::Thing;
    auto boards = [](Sketch& k, const Box& b, const Palette& p) { draw::shelf(k, b, p, 2); };
    if (zoom == "zoom29")  // the workshop's tools
        return [boards](Sketch& k, const Box& b, const Palette& p) {
            draw::drawThing(k, Box{b.r(8, 2, 26, 36)}, {Thing::Hammer});
            draw::drawThing(k, Box{b.r(38, 2, 30, 36)}, {Thing::Hacksaw});
            draw::drawThing(k, Box{b.r(70, 4, 24, 34)}, {Thing::ScrewDriver});
            for (int i = 0; i < 3; ++i) k.round(b.r(12 + i * 28.0, 68, 20, 20), b.len(2), i == 1 ? p.accent : p.metal);
            boards(k, b, p);
        };
    if (zoom == "zoom33")  // tins of paint
        return [boards](Sketch& k, const Box& b, const Palette& p) {
            const std::uint32_t paints[] = {0xc9503c, 0x3d6fb9, 0xf2c230, 0x5a9e6f};
            for (int i = 0; i < 4; ++i)
                for (double board : {38.0, 88.0}) {
                    std::uint32_t c = paints[(i + (board > 50)) % 4];
                    draw::litRight(k.rect(b.r(8 + i * 22.0, board - 24, 16, 24), draw::lighter(p.metal, 0.3)), 0.22);
                    k.rect(b.r(8 + i * 22.0, board - 16, 16, 10), c);
                    k.rect(b.r(7 + i * 22.0, board - 26, 18, 3), draw::darker(p.metal, 0.2));
                }
            boards(k, b, p);
        };
    if (zoom == "zoom34")  // books
        return [boards](Sketch& k, const Box& b, const Palette& p) {
            const std::uint32_t books[] = {0x8a3c2c, 0x3d6fb9, 0x5a9e6f, 0xd9a441, 0x7d5cb0, 0xc98a4b};
            for (double board : {38.0, 88.0})
                for (int i = 0; i < 6; ++i) {
                    double h = 22 + ((i * 7 + int(board)) % 3) * 4.0;
                    k.rect(b.r(8 + i * 14.0, board - h, 11, h), books[(i + int(board)) % 6]);
                    k.rect(b.r(8 + i * 14.0, board - h + 4, 11, 2), draw::lighter(books[(i + int(board)) % 6], 0.5));
                }
            boards(k, b, p);
        };
    if (zoom == "zoom35")  // jars of preserves
        return [boards](Sketch& k, const Box& b, const Palette& p) {
            const std::uint32_t fill[] = {0xc9503c, 0xf2c230, 0x9b5a9e};
            for (double board : {38.0, 88.0})
                for (int i = 0; i < 3; ++i) {
                    draw::litRight(k.round(b.r(12 + i * 28.0, board - 28, 20, 28), b.len(3), draw::lighter(0xcfe3f0, 0.2)), 0.2);
                    k.round(b.r(14 + i * 28.0, board - 18, 16, 16), b.len(2), fill[(i + (board > 50)) % 3]);
                    k.rect(b.r(11 + i * 28.0, board - 32, 22, 5), p.metal);
                }
            boards(k, b, p);
        };
    // zoom36: potted plants and a clock
    return [boards](Sketch& k, const Box& b, const Palette& p) {
        draw::plant(k, Box{b.r(8, 0, 26, 38)}, p);
        k.circle(b.at(62, 20), b.len(16), p.paper);
        k.line({b.at(62, 20), b.at(62, 10)}, p.ink, b.len(2));
        k.line({b.at(62, 20), b.at(70, 22)}, p.ink, b.len(2));
        draw::plant(k, Box{b.r(20, 50, 26, 38)}, p);
        draw::plant(k, Box{b.r(56, 50, 26, 38)}, p);
        boards(k, b, p);
    };
}

void candle(Sketch& s, const Box& b, const Palette& p) {
    s.round(b.r(10, 88, 80, 12), b.len(6), p.metal);
    draw::litRight(s.rect(b.r(30, 30, 40, 58), p.paper), 0.16);
    s.noOutline();
    s.ellipse(b.r(-60, -30, 220, 80), 0xf6e6a8, 0.35);
    s.outline();
    s.ellipse(b.r(34, 6, 32, 24), 0xf2c230);
}

// What a close-up without a clip shows in its room, by the close-up.
draw::PropFn propOf(const std::string& zoom) {
    if (zoom == "zoom18") return [](Sketch& k, const Box& b, const Palette& p) { draw::door(k, b, p, false); };
    if (zoom == "zoom32") return [](Sketch& k, const Box& b, const Palette& p) { draw::painting(k, b, p); };
    if (zoom == "zoom15" || zoom == "zoom23" || zoom == "zoom31")
        return [](Sketch& k, const Box& b, const Palette& p) { draw::noteOnWall(k, b, p, 3); };
    return shelfOf(zoom);
}

rt::Rect unite(rt::Rect a, rt::Rect b) {
    double x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

void room(LevelArt& a, const char* view, const char* caption, const Clips& c, std::initializer_list<Spot> spots,
          std::pair<int, int> arrows) {
    a.caption(view, caption);
    for (const auto& s : spots) {
        const rt::Rect& at = s.at;
        if (s.stand == Stand::Prop) {
            a.addSpot(view, s.zoom, at, std::string("e8/spot/") + s.zoom, propOf(s.zoom));
            continue;
        }
        double foot = at.y;
        switch (s.stand) {
            case Stand::Ledge: a.addProp(view, "e8/ledge", at, ledge); break;
            case Stand::Table:
                a.addProp(view, "e8/table", at, [](Sketch& k, const Box& b, const Palette& p) { draw::table(k, b, p); });
                foot = at.y + at.height * 0.1;
                break;
            case Stand::Crate:
                a.addProp(view, "e8/crate", at, [](Sketch& k, const Box& b, const Palette& p) { draw::crate(k, b, p); });
                break;
            default: foot = at.y + at.height; break;
        }
        // The clip's copy stands on its furniture, in the middle of it.
        rt::Rect drawn = draw::drawnBounds(a.movie().movie(), c.id.at(s.clip));
        double w = drawn.width * s.scale, h = drawn.height * s.scale;
        double x = at.x + at.width / 2 - w / 2;
        a.addRoomCopy(view, c.id.at(s.clip), s.clip, x - drawn.x * s.scale, foot - h - drawn.y * s.scale, s.scale);
        rt::Rect copy{x, foot - h, w, h};
        a.addSpot(view, s.zoom, s.stand == Stand::Floor ? copy : unite(copy, at));
    }
    auto arrow = [&](int to, double x) {
        a.addSpot(view, "main" + std::to_string(to), {x, 688, 120, 56}, "e8/arrow" + std::to_string(x > 500),
                  [x](Sketch& k, const Box& b, const Palette& p) {
                      if (x > 500)
                          k.polygon(b.pts({{0, 20}, {70, 20}, {70, 0}, {100, 50}, {70, 100}, {70, 80}, {0, 80}}), p.accent);
                      else
                          k.polygon(b.pts({{100, 20}, {30, 20}, {30, 0}, {0, 50}, {30, 100}, {30, 80}, {100, 80}}), p.accent);
                  });
    };
    arrow(arrows.first, 20);
    arrow(arrows.second, 1000);
}

// The light of a room: a lamp hanging from the ceiling (small: a room's full redraw stays
// within its budget).
void roomLight(Sketch& s, const Box& b, const Palette& p) {
    s.line({b.at(50, 0), b.at(50, 60)}, p.ink, 2);
    draw::litRight(s.polygon(b.pts({{30, 60}, {70, 60}, {90, 95}, {10, 95}}), p.accent), 0.2);
    s.noOutline();
    s.ellipse(b.r(38, 88, 24, 12), 0xfff4d0);
    s.outline();
}

void rugOnFloor(Sketch& s, const Box& b, const Palette& p) {
    draw::litRight(s.polygon(b.pts({{8, 0}, {92, 0}, {100, 100}, {0, 100}}), draw::darker(p.accent, 0.2)), 0.14);
    s.noOutline();
    draw::litRight(s.polygon(b.pts({{12, 14}, {88, 14}, {94, 86}, {6, 86}}), draw::lighter(p.accent, 0.25)), 0.14);
    s.outline();
}

void furnish(LevelArt& a, const std::string& view, double lampX, rt::Rect rug) {
    a.addProp(view, "e8/light/" + view, {lampX * 11.4 - 60, 48, 120, 100},
              [](Sketch& k, const Box& b, const Palette& p) { roomLight(k, b, p); });
    a.addProp(view, "e8/rug", rug, rugOnFloor);
}

void rooms(LevelArt& a, const Clips& c) {
    const Stand ledge = Stand::Ledge, table = Stand::Table, crate = Stand::Crate, floor = Stand::Floor,
                prop = Stand::Prop;
    // The light and the rug first, under the furniture.
    furnish(a, "main1", 60, {90, 640, 780, 80});
    a.addProp("main1", "e8/entranceplant", {930, 470, 120, 210}, draw::plant);
    a.addProp("main1", "e8/entrancecoats", {10, 300, 40, 200}, [](Sketch& k, const Box& b, const Palette& p) {
        draw::hook(k, Box{b.r(0, 0, 100, 20)}, p);
        draw::litRight(k.round(b.r(5, 14, 90, 70), b.len(20), draw::darker(p.accent, 0.2)), 0.2);
    });
    furnish(a, "main2", 48, {200, 650, 640, 70});
    furnish(a, "main3", 44, {230, 650, 560, 70});
    furnish(a, "main4", 82, {760, 676, 300, 60});
    a.addProp("main4", "e8/waybench", {420, 540, 300, 140}, [](Sketch& k, const Box& b, const Palette& p) {
        k.shadow(b.r(0, 0, 100, 100));
        k.rect(b.r(6, 20, 8, 80), draw::darker(p.wood, 0.15));
        k.rect(b.r(86, 20, 8, 80), draw::darker(p.wood, 0.15));
        draw::litRight(k.round(b.r(0, 0, 100, 24), b.len(6), p.wood), 0.2);
        draw::litRight(k.round(b.r(0, 30, 100, 20), b.len(6), p.accent), 0.2);
        draw::litRight(k.rect(b.r(2, 50, 96, 8), p.wood), 0.2);
    });
    a.addProp("main4", "e8/wayplant", {1040, 500, 90, 180}, draw::plant);
    room(a, "main1", "The entrance", c,
         {{"zoom4", "zm4_mc", {60, 280, 240, 26}, ledge, 0.35},
          {"zoom1", "zm1_mc", {360, 250, 110, 26}, ledge, 0.6},
          {"zoom2", "zm2_mc", {500, 250, 110, 26}, ledge, 0.6},
          {"zoom3", "zm3_mc", {640, 250, 110, 26}, ledge, 0.6},
          {"zoom5", "zm5_mc", {100, kFoot - 210, 200, 210}, table, 0.4},
          {"zoom24", "zm24_mc", {420, kFoot - 210, 200, 210}, table, 0.4},
          {"zoom10", "zm10_mc", {720, kFoot - 120, 110, 120}, table, 0.6}},
         {4, 2});
    a.addProp("main1", "e8/window", {840, 110, 200, 150}, [](Sketch& k, const Box& b, const Palette& p) { draw::window(k, b, p); });
    room(a, "main2", "The parlour", c,
         {{"zoom14", "zm14_mc", {40, 250, 230, 26}, ledge, 0.3},
          {"zoom20", "zm20_mc", {300, 300, 150, 26}, ledge, 0.33},
          {"zoom28", "zm28_mc", {480, 290, 200, 26}, ledge, 0.3},
          {"zoom27", "zm27_mc", {710, 250, 150, 26}, ledge, 0.3},
          {"zoom31", "", {890, 110, 120, 130}, prop},
          {"zoom9", "zm9_mc", {40, kFoot - 160, 160, 160}, floor, 0.4},
          {"zoom7", "zm7_mc", {220, kFoot - 210, 210, 210}, table, 0.3},
          {"zoom13", "zm13_mc", {450, kFoot - 210, 170, 210}, table, 0.4},
          {"zoom22", "zm22_mc", {640, kFoot - 90, 160, 90}, crate, 0.4},
          {"zoom16", "zm16_mc", {820, kFoot - 160, 160, 160}, floor, 0.35},
          {"zoom25", "zm25_mc", {990, kFoot - 160, 130, 160}, floor, 0.4}},
         {1, 3});
    room(a, "main3", "The workshop", c,
         {{"zoom32", "", {40, 110, 180, 130}, prop},
          {"zoom11", "zm11_mc", {250, 270, 240, 26}, ledge, 0.26},
          {"zoom12", "zm12_mc", {520, 270, 180, 26}, ledge, 0.3},
          {"zoom15", "", {730, 110, 110, 130}, prop},
          {"zoom29", "", {870, 110, 150, 120}, prop},
          {"zoom33", "", {870, 270, 150, 120}, prop},
          {"zoom6", "zm6_mc", {40, kFoot - 160, 160, 160}, floor, 0.4},
          {"zoom8", "zm8_mc", {230, kFoot - 210, 180, 210}, table, 0.35},
          {"zoom19", "zm19_mc", {440, kFoot - 210, 190, 210}, table, 0.35},
          {"zoom26", "zm26_mc", {660, kFoot - 120, 110, 120}, table, 0.6},
          {"zoom21", "zm21_mc", {880, kFoot - 70, 100, 60}, floor, 0.4}},
         {2, 4});
    room(a, "main4", "The way out", c,
         {{"zoom23", "", {40, 110, 120, 140}, prop},
          {"zoom34", "", {200, 110, 170, 130}, prop},
          {"zoom35", "", {400, 110, 170, 130}, prop},
          {"zoom36", "", {600, 110, 170, 130}, prop},
          {"zoom17", "zm17_mc", {100, kFoot - 200, 220, 200}, floor, 0.42},
          {"zoom18", "", {820, 300, 180, kFoot - 300}, prop}},
         {3, 1});
}

void closeUps(LevelArt& a, const Clips& c) {
    static const char* captions[] = {"",
        "The left ledge", "The middle ledge", "The right ledge", "Three places", "A locked box", "A drawer", "The brown chest", "Sixteen buttons",
        "The four-dial safe", "The little table", "Ten cells", "Nine tiles", "The red chest", "Colours", "The first scrap", "The five-dial safe",
        "A stand", "The keyhole", "The blue chest", "Thirteen tiles", "The lever socket", "The green chest", "A note",
        "The purple chest", "A cupboard", "The side table", "Three bells", "The button panel", "The tool shelf", "The way out",
        "The last scrap", "A drawing", "The paint shelf", "The book shelf", "The jar shelf", "The plant shelf"};
    for (int n = 1; n <= kCloseUps; ++n) {
        a.caption("zoom" + std::to_string(n), captions[n]);
        if (n != 30) a.addBack("zoom" + std::to_string(n));
    }
    // The loose things on the ledge or the table they stand on in the room, with what else
    // stands there, so each close-up still shows its place once the thing is taken.
    for (auto [view, name] : std::vector<std::pair<const char*, const char*>>{{"zoom1", "zm1_mc"}, {"zoom2", "zm2_mc"}, {"zoom3", "zm3_mc"}}) {
        a.addProp(view, "e8/closeupledge", {240, 470, 680, 70}, ledge);
        a.addProp(view, "e8/ledgecandle", {780, 330, 60, 142}, candle);
        a.addProp(view, "e8/ledgeframe", {300, 250, 150, 200}, [](Sketch& k, const Box& b, const Palette& p) {
            draw::painting(k, b, p, 0x9fc7a0);
        });
        a.addToView(view, c.id.at(name)).at(580, 390).scale(1.4).name(name);
    }
    for (auto [view, name] : std::vector<std::pair<const char*, const char*>>{{"zoom10", "zm10_mc"}, {"zoom26", "zm26_mc"}}) {
        a.addProp(view, "e8/closeuptable", {280, 430, 600, 250}, draw::table);
        a.addProp(view, "e8/tablecloth", {420, 436, 320, 40}, [](Sketch& k, const Box& b, const Palette& p) {
            draw::litRight(k.polygon(b.pts({{8, 0}, {92, 0}, {100, 100}, {0, 100}}), draw::lighter(p.accent, 0.55)), 0.14);
        });
        a.addProp(view, "e8/tablevase", {740, 320, 90, 130}, draw::vase);
        a.addToView(view, c.id.at(name)).at(580, 400).scale(1.4).name(name);
    }
    for (auto [view, name] : std::vector<std::pair<const char*, const char*>>{
             {"zoom4", "zm4_mc"},   {"zoom5", "zm5_mc"},   {"zoom6", "zm6_mc"},   {"zoom7", "zm7_mc"},
             {"zoom8", "zm8_mc"},   {"zoom9", "zm9_mc"},   {"zoom11", "zm11_mc"}, {"zoom12", "zm12_mc"},
             {"zoom13", "zm13_mc"}, {"zoom14", "zm14_mc"}, {"zoom16", "zm16_mc"}, {"zoom17", "zm17_mc"},
             {"zoom18", "zm18_mc"}, {"zoom19", "zm19_mc"}, {"zoom20", "zm20_mc"}, {"zoom21", "zm21_mc"},
             {"zoom22", "zm22_mc"}, {"zoom24", "zm24_mc"}, {"zoom25", "zm25_mc"}, {"zoom27", "zm27_mc"},
             {"zoom28", "zm28_mc"}, {"zoom30", "zm30_mc"}}) {
        // The thing large, in the middle of the play area.
        rt::Rect drawn = draw::drawnBounds(a.movie().movie(), c.id.at(name));
        double scale = std::clamp(std::min(860 / drawn.width, 440 / drawn.height), 1.0, 1.3);
        a.addToView(view, c.id.at(name))
            .at(570 - (drawn.x + drawn.width / 2) * scale, 390 - (drawn.y + drawn.height / 2) * scale)
            .scale(scale)
            .name(name);
    }
    for (const char* view : {"zoom29", "zoom33", "zoom34", "zoom35", "zoom36"})
        a.addProp(view, std::string("e8/shelfcloseup/") + view, {270, 130, 600, 480}, shelfOf(view));
    // The way on to the green chest the code opens: the chest drawn small with an arrow to it.
    a.addToView("zoom21", draw::spotClip(a.movie(), "e8/togreenchest", 200, 90, palette(),
                                         [](Sketch& k, const Box& b, const Palette& p) {
                                             k.polygon(b.pts({{0, 35}, {34, 35}, {34, 15}, {56, 50}, {34, 85}, {34, 65}, {0, 65}}), p.accent);
                                             draw::chest(k, Box{b.r(60, 10, 40, 80)}, p, false, 0x5a9e6f);
                                         }))
        .at(900, 660)
        .name("zoom21A")
        .button();
    // The code of zoom16 is torn in two: the first part in the workshop, the rest in the parlour.
    a.addNote("zoom15", {"The five-dial safe, first part:", codeText(kAnswer16, "  ", 0, 3) + "  ..."}, 220);
    a.addNote("zoom31", {"The five-dial safe, last part:", "...  " + codeText(kAnswer16, "  ", 3)}, 220);
    a.addNote("zoom23", {"The purple chest:", codeText(kAnswer24)}, 220);
    // The order of the thirteen tiles, drawn.
    std::vector<int> order;
    for (int k = 1; k <= kTiles20; ++k) order.push_back(k);
    a.addToView("zoom32", goalPicture(a.movie(), "e8/goal20", {3, 2, 3, 2, 3}, order)).at(420, 120).scale(1.3);
}

void innerViews(LevelArt& a, const Clips& c) {
    static const char* captions[] = {"", "The paper", "The clue paper", "The clue paper", "The glasses"};
    for (int n = 1; n <= kInnerViews; ++n) {
        a.caption("iner" + std::to_string(n), captions[n]);
        a.addClose("iner" + std::to_string(n));
    }
    // The paper large in the middle of the tray; the clue papers fill it, their words large.
    const std::string& paper = c.id.at("in1_mc");
    draw::Fit fit = draw::fitInto(draw::drawnBoundsOfAllFrames(a.movie().movie(), paper), layout::kInnerTrayInside, 0.8);
    a.addToView("iner1", paper).at(fit.x, fit.y).scale(fit.scale).name("in1_mc").button();
    const rt::Rect sheet{310, 250, 520, 260};
    a.addNote("iner2", sheet, {"The sixteen buttons:", pressText(kPressOrder8, "  -  ")}, draw::type::title);
    a.addNote("iner3", sheet, {"The blue chest:", codeText(kAnswer19)}, draw::type::title);
    // Each glass carries a third of the order of zoom28's buttons.
    std::string order = pressText(kPressOrder28, " ");
    std::vector<std::string> parts = {order.substr(0, 5), order.substr(6, 5), order.substr(12)};
    for (int k = 1; k <= 3; ++k) {
        auto part = a.movie().clip("e8/glasspart" + std::to_string(k), 1);
        part.place(kit().thing(a.movie(), k == 1 ? 14 : k == 2 ? 16 : 20, 160)).at(100, 100);
        kit().words(part, parts[static_cast<std::size_t>(k - 1)], 0, 200, 200, draw::type::title, 0, 0, true);
        kit().words(part, "Button panel", 0, 252, 200, draw::type::body, 0, 0, true);
        kit().words(part, k == 1 ? "first" : k == 2 ? "then" : "last", 0, 282, 200, draw::type::body, 0, 0, true);
        // Side by side across the tray.
        a.addToView("iner4", part.id()).at(295 + (k - 1) * 190.0, 302).scale(0.85).name("n" + std::to_string(k));
    }
}

void instructions(LevelArt& a) {
    a.instructions(
        {"Tap a spot to look closer; the arrows lead to the next room.",
         "Tap an object to take it; drag it from the bar to where it belongs.",
         "Press a paper or a glass in the bar to read it; \"close\" returns.",
         "Tap dials to turn them; tap two neighbouring tiles to swap them.",
         "Drag the pieces onto the cells until every cell is full.",
         "Watch the colours, then tap the two cells of the colour shown."});
}

}  // namespace

rt::MoviePtr buildEscape8Movie() {
    LevelArt a(kLevel, viewLabels(kRooms, kCloseUps, kInnerViews), kObjects + 1);
    a.setObjectLooks(objectLooks());
    Clips c = buildClips(a.movie());
    instructions(a);
    rooms(a, c);
    closeUps(a, c);
    innerViews(a, c);
    slideSound(a.movie());
    return a.finish();
}

template <>
rt::MoviePtr levelMovie<8>() {
    return buildEscape8Movie();
}

}  // namespace art
