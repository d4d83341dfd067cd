// The art of Level 4 ("Escape4.movie", downloaded from the content server): four rooms, 36
// close-ups and the inner views of its examined objects. Every clip a script drives is one
// symbol, shown full size in its close-up and small in its room under the same instance name,
// where it works as well; the furniture it stands on leads to the close-up. The clue of
// every code is drawn in a view the player passes; colours pair the balls with their pockets
// and the wires with their sockets.
//
// Clips that open stand closed on frame 1, play from "a1" (frame 2) and stand open on their
// last frame, which carries what they uncover as `oc`. Dials start on frame 1 and show the
// value of their frame.
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/lib/draw/lit.h"
#include "art/lib/level_art.h"
#include "art/lib/movies.h"
#include "art/lib/pieces.h"
#include "art/lib/draw/chalkboard.h"
#include "art/lib/draw/stool.h"
#include "art/lib/draw/way_arrow.h"
#include "levels/level_movie.h"
#include "levels/escape4/tables.h"

namespace art {

namespace {

namespace l4 = levels::escape4;

constexpr int kOpenFrames = 6;  // closed, four frames opening, open

// What each object looks like, by picture frame: no two alike.
const std::map<int, std::string>& objectCaptions() {
    static const std::map<int, std::string> c = {
        {1, "brass wheel"},  {2, "egg"},         {3, "iron wheel"},  {4, "small key"},   {5, "knife"},
        {6, "torn paper"},   {7, "box"},         {8, "board key"},   {9, "scroll"},      {10, "lever"},
        {11, "folded paper"}, {12, "toy bear"},  {13, "toy car"},    {14, "red key"},    {15, "blue paper"},
        {16, "star piece"},  {17, "moon piece"}, {18, "pin"},        {19, "green paper"}, {20, "exit key"},
        {21, "wooden wheel"}, {22, "sponge"},    {23, "knob"}};
    return c;
}

const std::string& looksOf(int picture) { return objectCaptions().at(picture); }

// The pictures of the objects, no two alike: the wheels, keys and papers differ by colour and form.
const std::map<int, draw::ObjectLook>& objectLooks() {
    using draw::Thing;
    static const std::map<int, draw::ObjectLook> looks = {
        {1, {Thing::Wheel, 0xc8a040, 0}},  {2, {Thing::Ball, 0xf2ead2, 1}},   {3, {Thing::Wheel, 0x707880, 1}},
        {4, {Thing::Key, 0xc0a030, 0}},    {5, {Thing::Knife}},               {6, {Thing::Paper, 0xf0e0c0, 0}},
        {7, {Thing::Box}},                 {8, {Thing::Key, 0x8090a0, 1}},    {9, {Thing::Paper, 0xe8d8a0, 2}},
        {10, {Thing::Lever}},              {11, {Thing::Paper, 0xd0e0f0, 1}}, {12, {Thing::Ball, 0xd04848, 0}},
        {13, {Thing::Shape, 0x4868d0, 0}}, {14, {Thing::Key, 0xd04848, 2}},   {15, {Thing::Paper, 0x80a0e0, 0}},
        {16, {Thing::Star, 0xe0c030}},     {17, {Thing::Symbol, 0xb8b8e0}},   {18, {Thing::Rod, 0x909090}},
        {19, {Thing::Paper, 0x80c090, 1}}, {20, {Thing::Key, 0x48a058, 0}},   {21, {Thing::Wheel, 0x9a6a3a, 2}},
        {22, {Thing::Pillow, 0xe0d040}},   {23, {Thing::Button, 0x604030}}};
    return looks;
}


// The four balls (frames 2 to 5) and the three wire pairs.
constexpr std::uint32_t kBallColors[] = {0, 0, 0xd04848, 0x48a058, 0x4868d0, 0xe0b830};
constexpr std::uint32_t kPairColors[] = {0xd04848, 0x48a058, 0x4868d0};

// A code as its clue shows it, dial by dial; dials outside [from, to) show "?".
std::string code(const std::vector<int>& answer, std::size_t from = 0, std::size_t to = 99) {
    std::string s;
    for (std::size_t k = 0; k < answer.size(); ++k)
        s += (s.empty() ? "" : " ") + (k >= from && k < to ? std::to_string(answer[k]) : std::string("?"));
    return s;
}

std::string caption(MovieBuilder& mb, const std::string& text, double size, double w,
                    std::uint32_t color = colors::ink) {
    return textSymbol(mb, text, size, w, size * 1.5, rt::TextDef::Align::Center, color);
}

// Lines of text centred in a box of width w from (x, y), on frames first..last (0: all).
void writeLines(ClipBuilder& clip, const std::vector<std::string>& lines, double x, double y, double w, double size,
                int first = 0, int last = 0) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto p = clip.place(caption(clip.movie(), lines[i], size, w)).at(x, y + static_cast<double>(i) * size * 1.6);
        if (first > 0) p.span(first, last);
    }
}

// How a thing that opens is drawn, shut or open, into its box.
using Thing = draw::OpenLook;

const draw::Palette& palette() { return draw::levelPalette(l4::kLevel); }

// The things that open fill their boxes.
const draw::LevelKit& kit() {
    static const draw::LevelKit k = [] {
        draw::LevelLooks looks(palette(), objectLooks());
        looks.chestIn = looks.safeIn = looks.drawersIn = looks.cupboardIn = looks.doorIn = looks.hatchIn = {0, 0, 100, 100};
        looks.drawerRows = 1;
        looks.backing = false;
        Pose faded;  // a clip's thing fades open from "a1" on
        faded.alpha = 0.3;
        looks.shutGoesTo = faded;
        return draw::LevelKit(looks);
    }();
    return k;
}

// A cushion; cut open by the knife, its seam gapes and the stuffing shows.
void cushionThing(draw::Sketch& s, const draw::Box& b, const draw::Palette& p, bool o) {
    draw::cushion(s, b, p);
    if (!o) return;
    s.polygon(b.pts({{14, 58}, {50, 44}, {86, 58}, {50, 72}}), draw::darker(p.accent, 0.45));
    for (auto [u, v] : {std::pair{30.0, 56.0}, {44.0, 50.0}, {58.0, 52.0}, {70.0, 58.0}, {40.0, 62.0}, {60.0, 63.0}})
        s.circle(b.at(u, v), b.len(6), 0xf4f1ea);
}
// A folded cloth in a heap; lifted, it lies spread flat.
void clothThing(draw::Sketch& s, const draw::Box& b, const draw::Palette& p, bool o) {
    const std::uint32_t cloth = draw::mix(p.paper, 0x6a8fc0, 0.55);
    if (o) {
        draw::litDown(s.polygon(b.pts({{4, 86}, {96, 86}, {90, 98}, {10, 98}}), cloth));
        for (int i = 1; i < 4; ++i) s.line({b.at(6 + i * 22.0, 86), b.at(8 + i * 21.0, 98)}, draw::darker(cloth, 0.2), 2);
        return;
    }
    s.shadow(b.r(0, 40, 100, 60));
    s.polygon(b.pts({{4, 96}, {7, 74}, {14, 58}, {24, 48}, {36, 46}, {46, 40}, {58, 42}, {70, 36}, {82, 40}, {90, 52},
                     {94, 70}, {96, 96}, {84, 92}, {72, 97}, {58, 92}, {44, 97}, {30, 92}, {16, 97}}),
              cloth);
    draw::litRight(s);
    s.line({b.at(22, 94), b.at(26, 62), b.at(36, 48)}, draw::darker(cloth, 0.18), 2);
    s.line({b.at(50, 94), b.at(52, 60), b.at(58, 44)}, draw::darker(cloth, 0.18), 2);
    s.line({b.at(78, 94), b.at(76, 58), b.at(70, 40)}, draw::darker(cloth, 0.18), 2);
    // A corner of the cloth folded over, its hem striped.
    s.polygon(b.pts({{60, 60}, {86, 56}, {80, 78}}), draw::lighter(cloth, 0.15));
    s.line({b.at(62, 63), b.at(84, 59)}, p.accent, 2);
}
// A board of the level's mechanisms with a little door in it: shut, and swung open on the
// compartment that holds what the board gives.
void compartment(draw::Sketch& k, const draw::Box& b, const draw::Palette& p, bool open) {
    k.round(b.r(0, 0, 100, 100), b.len(4), draw::darker(p.metal, 0.3));
    draw::litDown(k.round(b.r(3, 4, 94, 92), b.len(3), p.metal));
    for (auto [u, v] : {std::pair{7.0, 9.0}, {93.0, 9.0}, {7.0, 91.0}, {93.0, 91.0}})
        k.circle(b.at(u, v), b.len(2), draw::darker(p.metal, 0.35));
    draw::Box d{b.r(30, 28, 40, 50)};
    if (open) {
        k.rect(d.area, 0x1d1a18);
        draw::litRight(k.polygon(d.pts({{0, 0}, {-24, 8}, {-24, 92}, {0, 100}}), draw::lighter(p.metal, 0.15)));
        return;
    }
    draw::litRight(k.rect(d.area, draw::lighter(p.metal, 0.12)));
    k.round(d.r(80, 40, 8, 20), d.len(3), draw::darker(p.metal, 0.45));
}
// An examined object drawn large in the middle of its box; opened, it lies broken open.
Thing objectThing(int picture) {
    return [picture](draw::Sketch& s, const draw::Box& b, const draw::Palette&, bool o) {
        double side = std::min(b.area.width, b.area.height) * 0.85;
        draw::Box square{{b.area.x + (b.area.width - side) / 2, b.area.y + (b.area.height - side) / 2, side, side}};
        draw::drawThing(s, square, objectLooks().at(picture));
        if (o) s.polygon(square.pts({{30, 40}, {45, 52}, {55, 44}, {70, 56}, {62, 66}, {38, 66}}), draw::kInk, 0.85);
    };
}

// A dial lock of the level's tables: dials n1 ... on frame 1, what it guards on its last.
ClipBuilder lockClip(MovieBuilder& mb, const l4::LockData& lock, const Thing& thing) {
    int dials = static_cast<int>(lock.answer.size());
    double w = 60 + dials * 80.0;
    auto clip = kit().opener(mb, std::string("e4/") + lock.clip, w, 260, thing, kOpenFrames);
    clip.place(draw::propShape(mb, "e4plate" + std::to_string(dials), w - 40, 110, palette(),
                               [dials](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
                                   draw::dialPlate(s, b, p, dials);
                               }))
        .at(20, 65)
        .onFrame(1);
    std::string dialId = "e4/dial" + std::to_string(lock.dialFrames);
    if (!mb.has(dialId)) digitDial(mb, dialId, lock.dialFrames, 1, 60, 80);
    for (int k = 1; k <= dials; ++k)
        clip.place(dialId, 40 + (k - 1) * 80.0, 80).onFrame(1).name("n" + std::to_string(k)).button();
    return clip;
}

// A clip that takes a set of objects, each into its own place n1, n2, ...
ClipBuilder setClip(MovieBuilder& mb, const std::string& id, const std::vector<int>& objects) {
    double w = 80 + objects.size() * 160.0;
    auto clip = kit().opener(mb, id, w, 300, compartment, kOpenFrames);
    for (std::size_t k = 0; k < objects.size(); ++k) {
        std::string what = looksOf(objects[k]);
        std::string place = "e4/place/" + what;
        if (!mb.has(place)) {
            // An empty socket with the object's outline; the object settles into it.
            auto s = mb.clip(place, 4);
            s.stop(1).stop(4);
            s.place(draw::propShape(mb, "e4place", 130, 130, palette(),
                                    [](draw::Sketch& k, const draw::Box& b, const draw::Palette& p) {
                                        draw::socket(k, b, p, 0);
                                    }));
            auto ghost = s.place(kit().thing(mb, objects[k])).at(65, 65).onFrame(1);
            Pose faint;
            faint.x = 65;
            faint.y = 65;
            faint.alpha = 0.25;
            ghost.pose(faint);
            auto settling = s.place(kit().thing(mb, objects[k])).at(65, 65).span(2, 4);
            Pose half = faint;
            half.alpha = 0.6;
            settling.key(2, half).tweenTo(4, Pose{65, 65});
        }
        clip.place(place, 55 + k * 160.0, 110).span(1, clip.frames() - 1).name("n" + std::to_string(k + 1));
    }
    return clip;
}

// A door that a key opens: its last frame leads on to the next room.
ClipBuilder doorClip(MovieBuilder& mb, const std::string& id, const std::string& room) {
    auto clip = kit().opener(mb, id, 360, 420, kit().doorLook(), kOpenFrames);
    // The open doorway itself leads on (drawn beneath).
    clip.place(draw::spotClip(mb, "", 240, 320, palette())).at(60, 60).onFrame(clip.frames()).name(room).button();
    return clip;
}

// ---- the ball board ----------------------------------------------------------------------------

constexpr double kCell = 80, kPitch = 90, kBoardX = 110, kBoardY = 110;

rt::Point cellAt(int k) {
    switch (k) {
        case 1: return {kBoardX, kBoardY - kPitch};
        case 2: return {kBoardX + 4 * kPitch, kBoardY};
        case 3: return {kBoardX + 3 * kPitch, kBoardY + 4 * kPitch};
        case 4: return {kBoardX - kPitch, kBoardY + 3 * kPitch};
        default: return {kBoardX + ((k - 5) % 4) * kPitch, kBoardY + ((k - 5) / 4) * kPitch};
    }
}

// The margin place beside the board where a bar may rest with one end.
rt::Point marginOf(int bar) {
    switch (bar) {
        case 1: return {cellAt(5).x - kPitch, cellAt(5).y};
        case 2: return {cellAt(8).x, cellAt(8).y - kPitch};
        case 3: return {cellAt(20).x + kPitch, cellAt(20).y};
        default: return {cellAt(17).x, cellAt(17).y + kPitch};
    }
}

// A bar: one frame per place, its body over the cells of that place and its ends l1 and r1
// (the block also t1 and b1) pressable on it. Drawn in the board's own coordinates.
std::string barClip(MovieBuilder& mb, int bar) {
    const auto& places = l4::kBarCovers[static_cast<std::size_t>(bar)];
    int frames = static_cast<int>(places.size()) - 1;
    auto clip = mb.clip("e4/bar" + std::to_string(bar), frames);
    clip.stopOnEveryFrame();
    // An end: a grip with an arrow pointing the way a press slides the bar.
    enum Way { Left, Right, Up, Down };
    auto tab = [&](Way way, double w, double h) {
        std::string id = "e4/barend/" + std::to_string(way) + "/" + std::to_string(static_cast<int>(w)) + "x" +
                         std::to_string(static_cast<int>(h));
        if (!mb.has(id)) {
            auto t = mb.clip(id, 1);
            t.place(draw::propShape(mb, id, w, h, palette(), [way](draw::Sketch& k, const draw::Box& b, const draw::Palette& p) {
                k.round(b.r(0, 0, 100, 100), b.len(18), draw::lighter(p.accent, 0.1));
                k.noOutline();
                switch (way) {
                    case Left: k.polygon(b.pts({{25, 50}, {70, 25}, {70, 75}}), draw::kWhite); break;
                    case Right: k.polygon(b.pts({{75, 50}, {30, 25}, {30, 75}}), draw::kWhite); break;
                    case Up: k.polygon(b.pts({{50, 25}, {25, 70}, {75, 70}}), draw::kWhite); break;
                    case Down: k.polygon(b.pts({{50, 75}, {25, 30}, {75, 30}}), draw::kWhite); break;
                }
                k.outline();
            }));
        }
        return id;
    };
    for (int f = 1; f <= frames; ++f) {
        std::vector<rt::Point> at;
        for (int cell : places[static_cast<std::size_t>(f)]) at.push_back(cellAt(cell));
        if (at.size() == 1) at.push_back(marginOf(bar));
        double x0 = at[0].x, y0 = at[0].y, x1 = x0, y1 = y0;
        for (auto p : at) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        double w = x1 - x0 + kCell + 6, h = y1 - y0 + kCell + 6;
        x0 -= 3;
        y0 -= 3;
        std::string body = "e4bar" + std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h));
        clip.place(draw::propShape(mb, body, w, h, palette(), [](draw::Sketch& k, const draw::Box& b, const draw::Palette& p) {
                // Lit from the upper left: a lying bar darkens toward its foot, a standing one
                // toward its right side.
                k.round(b.r(0, 0, 100, 100), b.len(14), p.metal);
                if (b.area.width > b.area.height)
                    draw::litDown(k);
                else
                    draw::litRight(k);
                k.noOutline();
                k.round(b.r(6, 6, 88, 20), b.len(6), draw::lighter(p.metal, 0.35), 0.8);
                k.outline();
            }))
            .at(x0, y0)
            .onFrame(f);
        const double t = 34;
        if (bar == l4::kBlock) {
            clip.place(tab(Left, t, 70)).at(x0, y0 + h / 2 - 35).onFrame(f).name("l1");
            clip.place(tab(Right, t, 70)).at(x0 + w - t, y0 + h / 2 - 35).onFrame(f).name("r1");
            clip.place(tab(Up, 70, t)).at(x0 + w / 2 - 35, y0).onFrame(f).name("t1");
            clip.place(tab(Down, 70, t)).at(x0 + w / 2 - 35, y0 + h - t).onFrame(f).name("b1");
        } else if (w > h) {
            clip.place(tab(Left, t, h)).at(x0, y0).onFrame(f).name("l1");
            clip.place(tab(Right, t, h)).at(x0 + w - t, y0).onFrame(f).name("r1");
        } else {
            clip.place(tab(Up, w, t)).at(x0, y0).onFrame(f).name("l1");
            clip.place(tab(Down, w, t)).at(x0, y0 + h - t).onFrame(f).name("r1");
        }
    }
    return clip.id();
}

std::string ballBoard(MovieBuilder& mb) {
    auto cell = mb.clip("e4/cell", 5);
    cell.stopOnEveryFrame();
    // A hollow in the board on every frame (it takes the press), a ball of its colour on 2 ... 5.
    cell.place(draw::propShape(mb, "e4cell", kCell, kCell, palette(), [](draw::Sketch& k, const draw::Box& b, const draw::Palette& p) {
        k.round(b.r(0, 0, 100, 100), b.len(14), draw::lighter(p.wood, 0.3));
        k.noOutline();
        k.circle(b.at(50, 50), b.len(30), draw::darker(p.wood, 0.15), 0.6);
        k.outline();
    }));
    for (int f = 2; f <= 5; ++f) {
        std::uint32_t color = kBallColors[f];
        cell.place(draw::propShape(mb, "e4ball" + std::to_string(f), kCell, kCell, palette(),
                                   [color](draw::Sketch& k, const draw::Box& b, const draw::Palette&) {
                                       k.circle(b.at(50, 50), b.len(36), color);
                                       k.noOutline();
                                       k.circle(b.at(38, 36), b.len(10), draw::kWhite, 0.6);
                                       k.outline();
                                   }))
            .onFrame(f);
    }

    constexpr int kFrames = 6;  // 1-2 the board, 3-5 it opens, 6 open
    auto clip = mb.clip("e4/zm10_mc", kFrames);
    clip.stop(1).stop(kFrames);
    clip.place(draw::propShape(mb, "e4board", 560, 560, palette(), [](draw::Sketch& k, const draw::Box& b, const draw::Palette& p) {
            draw::litDown(k.round(b.r(0, 0, 100, 100), b.len(4), p.wood));
            draw::litDown(k.round(b.r(14, 14, 72, 72), b.len(2), draw::darker(p.wood, 0.2)));
        }))
        .span(1, 5);
    // Each pocket is ringed in the colour of the ball it wants.
    for (int pocket = 1; pocket <= 4; ++pocket) {
        auto p = cellAt(pocket);
        std::uint32_t color = kBallColors[l4::kPocketGoal[static_cast<std::size_t>(pocket)]];
        clip.place(draw::propShape(mb, "e4pocket" + std::to_string(pocket), kCell + 16, kCell + 16, palette(),
                                   [color](draw::Sketch& k, const draw::Box& b, const draw::Palette&) {
                                       k.round(b.r(0, 0, 100, 100), b.len(20), color);
                                   }))
            .at(p.x - 8, p.y - 8)
            .span(1, 2);
    }
    for (int k = 1; k <= l4::kCells; ++k) {
        auto p = cellAt(k);
        clip.place(cell.id(), p.x, p.y).span(1, 2).name("i" + std::to_string(k)).button();
    }
    // Above the cells: a cell under a bar takes no click.
    // A bar takes the presses on it (its ends slide it), as the level makes it a button.
    for (int bar = 1; bar <= l4::kBars; ++bar)
        clip.place(barClip(mb, bar)).span(1, 2).name("bar" + std::to_string(bar)).button();
    auto lid = clip.place(draw::propShape(mb, "e4lid", 560, 560, palette(), [](draw::Sketch& k, const draw::Box& b, const draw::Palette& p) {
                       k.round(b.r(0, 0, 100, 100), b.len(4), p.wood);
                       draw::litDown(k.round(b.r(4, 4, 92, 92), b.len(3), draw::lighter(p.wood, 0.12)));
                       k.round(b.r(40, 84, 20, 6), b.len(2), p.metal);
                   }))
                   .span(3, 5);
    Pose up;
    up.y = -300;
    up.alpha = 0.2;
    lid.key(3, Pose{}).tweenTo(5, up);
    clip.place(draw::propShape(mb, "e4boardopen", 560, 560, palette(), [](draw::Sketch& k, const draw::Box& b, const draw::Palette& p) {
            compartment(k, b, p, true);
        }))
        .onFrame(kFrames);
    kit().offered(clip, l4::pictures::key2, 280, 300);
    return clip.id();
}

// ---- the lever and the circuit ------------------------------------------------------------------

std::string leverClip(MovieBuilder& mb) {
    constexpr int kFrames = 40;
    auto clip = mb.clip("e4/zm15_mc", kFrames);
    clip.stop(1).stop(kFrames);
    // A plate with the lever's socket and three marks, one lit for each turn made.
    auto plate = [&](int turns) {
        return draw::propShape(mb, "e4leverplate" + std::to_string(turns), 460, 320, palette(),
                               [turns](draw::Sketch& k, const draw::Box& b, const draw::Palette& p) {
                                   draw::litDown(k.round(b.r(0, 0, 100, 100), b.len(6), p.metal));
                                   draw::socket(k, draw::Box{b.r(42, 55, 16, 24)}, p, 2);
                                   for (int m = 0; m < 3; ++m)
                                       k.circle(b.at(30 + m * 20, 14), b.len(4), m < turns ? draw::kWhite : draw::darker(p.metal, 0.4));
                               });
    };
    clip.place(plate(0)).span(1, 21);
    clip.place(plate(1)).span(22, 34);
    clip.place(plate(2)).onFrame(35);
    clip.place(draw::propShape(mb, "e4leverpanel", 460, 320, palette(), [](draw::Sketch& k, const draw::Box& b, const draw::Palette& p) {
            compartment(k, b, p, false);
        }))
        .span(36, 39);
    clip.place(draw::propShape(mb, "e4leverpanel/open", 460, 320, palette(), [](draw::Sketch& k, const draw::Box& b, const draw::Palette& p) {
            compartment(k, b, p, true);
        }))
        .onFrame(kFrames);
    // The handle turns a quarter with each stage.
    auto handle = clip.place(draw::propShape(mb, "e4handle", 24, 120, palette(), [](draw::Sketch& k, const draw::Box& b, const draw::Palette& p) {
                          k.round(b.r(20, 0, 60, 100), b.len(30), draw::darker(p.metal, 0.5));
                          k.circle(b.at(50, 8), b.len(40), p.accent);
                      }))
                      .at(218, 200)
                      .span(2, 39);
    for (int stage = 0; stage < 3; ++stage) {
        Pose from, to;
        from.x = to.x = 218;
        from.y = to.y = 200;
        from.rotation = stage * 90.0;
        to.rotation = (stage + 1) * 90.0;
        const int starts[] = {9, 23, 36}, ends[] = {21, 34, 39};
        handle.key(starts[stage], from).tweenTo(ends[stage], to);
    }
    kit().offered(clip, l4::pictures::paper11, 230, 200);
    return clip.id();
}

std::string circuitClip(MovieBuilder& mb) {
    constexpr int kFrames = 9;  // 1 shut, 2-3 the cover opens, 4-5 the circuit, 6-8 it lights, 9 open
    auto clip = mb.clip("e4/zm17_mc", kFrames);
    clip.stop(1).stop(kFrames).label(2, "a1");
    auto panel = [&](const std::string& key, const draw::PropFn& fn) {
        return draw::propShape(mb, "e4panel/" + key, 720, 520, palette(), fn);
    };
    clip.place(panel("shut", [](draw::Sketch& k, const draw::Box& b, const draw::Palette& p) { compartment(k, b, p, false); }))
        .span(1, 3);
    auto board = [](bool lit) {
        return [lit](draw::Sketch& k, const draw::Box& b, const draw::Palette& p) {
            k.round(b.r(0, 0, 100, 100), b.len(3), draw::darker(p.metal, 0.35));
            const std::uint32_t face = lit ? draw::lighter(p.metal, 0.2) : p.metal;
            draw::litDown(k.round(b.r(2, 2, 96, 96), b.len(3), face), 0.12);
        };
    };
    clip.place(panel("board", board(false))).span(4, 5);
    writeLines(clip, {"each wire into a socket of its colour"}, 0, 10, 720, 20, 4, 5);
    auto wireY = [](int k) { return 60 + (k - 1) * 72.0; };
    auto socketPair = [](int s) {
        for (int b = 0; b < l4::kBulbs; ++b) {
            const auto& p = l4::kBulbPairs[static_cast<std::size_t>(b)];
            if (p.socketA == s || p.socketB == s) return b;
        }
        return 0;
    };
    auto wirePair = [](int k) {
        for (int b = 0; b < l4::kBulbs; ++b) {
            const auto& p = l4::kBulbPairs[static_cast<std::size_t>(b)];
            if (p.wireA == k || p.wireB == k) return b;
        }
        return 0;
    };
    constexpr double kWireX = 40, kSocketX = 380;
    for (int k = 1; k <= l4::kWires; ++k) {
        std::string n = std::to_string(k);
        int pair = wirePair(k);
        auto wire = mb.clip("e4/wire" + n, l4::kWires + 1);
        wire.stopOnEveryFrame();
        std::uint32_t color = kPairColors[pair];
        // The plug: a coloured head on a stub of its cable.
        std::string plug = draw::propShape(mb, "e4plug" + std::to_string(pair), 150, 56, palette(),
                                           [color](draw::Sketch& k, const draw::Box& b, const draw::Palette& p) {
                                               k.hitArea(b.r(0, 0, 100, 100));
                                               draw::wire(k, draw::Box{b.r(0, 30, 60, 40)}, color);
                                               k.round(b.r(55, 10, 45, 80), b.len(20), color);
                                               k.rect(b.r(92, 35, 8, 30), p.metal);
                                           });
        std::string stub = draw::propShape(mb, "e4stub", 150, 56, palette(),
                                           [](draw::Sketch& k, const draw::Box& b, const draw::Palette& p) {
                                               k.hitArea(b.r(0, 0, 100, 100));
                                               k.round(b.r(0, 20, 30, 60), b.len(10), draw::darker(p.metal, 0.3));
                                           });
        wire.place(plug).onFrame(1);
        for (int s = 1; s <= l4::kWires; ++s) {
            wire.place(stub).onFrame(s + 1);
            // The cable from the wire's place to its plug; it takes a press along its length.
            std::string cable = "e4/cable" + n + "/" + std::to_string(s);
            rt::Path line;
            line.kind = rt::Path::Kind::Polyline;
            line.points = {{75, 28}, {kSocketX - kWireX + 75, wireY(s) - wireY(k) + 28}};
            line.stroke = {true, kPairColors[pair], 1, 12};
            rt::ShapeDef shape;
            shape.paths.push_back(line);
            wire.place(mb.shape(cable, std::move(shape))).onFrame(s + 1);
            wire.place(plug).at(kSocketX - kWireX, wireY(s) - wireY(k)).onFrame(s + 1);
        }
        auto socket = mb.clip("e4/socket" + n, 2);
        socket.stopOnEveryFrame();
        int sp = socketPair(k);
        // A socket ringed in the colour of the wires it takes.
        std::uint32_t ring = kPairColors[sp];
        for (bool taken : {false, true})
            socket.place(draw::propShape(mb, "e4socket" + std::to_string(sp) + (taken ? "/taken" : ""), 150, 56, palette(),
                                         [ring, taken](draw::Sketch& k, const draw::Box& b, const draw::Palette& p) {
                                             k.round(b.r(0, 0, 100, 100), b.len(30), taken ? draw::darker(ring, 0.4) : ring);
                                             draw::socket(k, draw::Box{b.r(62, 10, 30, 80)}, p, 0);
                                         }))
                .onFrame(taken ? 2 : 1);
        clip.place(socket.id(), kSocketX, wireY(k)).span(4, 5).name("h" + n);
    }
    // The wires above the sockets: a plugged wire lies over its socket.
    for (int k = 1; k <= l4::kWires; ++k)
        clip.place("e4/wire" + std::to_string(k), kWireX, wireY(k)).span(4, 5).name("r" + std::to_string(k));
    for (int b = 1; b <= l4::kBulbs; ++b) {
        auto bulb = mb.clip("e4/bulb" + std::to_string(b), 2);
        bulb.stopOnEveryFrame();
        // A bulb in its socket: clear glass when off, glowing in its pair's colour when lit.
        std::uint32_t glow = kPairColors[b - 1];
        for (bool lit : {false, true})
            bulb.place(draw::propShape(mb, "e4bulb" + std::to_string(b) + (lit ? "/lit" : ""), 130, 80, palette(),
                                       [glow, lit](draw::Sketch& k, const draw::Box& q, const draw::Palette& p) {
                                           if (lit) {
                                               k.noOutline();
                                               k.circle(q.at(50, 40), q.len(50), glow, 0.35);
                                               k.outline();
                                           }
                                           k.rect(q.r(40, 70, 20, 26), p.metal);
                                           k.circle(q.at(50, 40), q.len(32), lit ? draw::lighter(glow, 0.3) : 0xd8dde0);
                                           k.frame(q.r(10, 4, 80, 92), glow, 3, q.len(10));
                                       }))
                .onFrame(lit ? 2 : 1);
        clip.place(bulb.id(), 570, 70 + (b - 1) * 110.0).span(4, 5).name("b" + std::to_string(b));
    }
    clip.place(draw::wordButtonClip(mb, "Reset", 130, 56, palette())).at(570, 420).span(4, 5).name("reset_btn").button();
    clip.place(panel("lit", board(true))).span(6, 8);
    clip.place(panel("open", [](draw::Sketch& k, const draw::Box& b, const draw::Palette& p) { compartment(k, b, p, true); }))
        .onFrame(kFrames);
    kit().offered(clip, l4::pictures::toy2, 360, 280);
    return clip.id();
}

// ---- the clips -------------------------------------------------------------------------------

struct Clips {
    std::map<std::string, std::string> symbol;  // instance name -> symbol
    std::map<std::string, rt::Point> size;      // instance name -> width and height of frame 1
};

Clips buildClips(MovieBuilder& mb) {
    using namespace l4::pictures;
    Clips c;
    auto& s = c.symbol;
    {
        auto clip = kit().opener(mb, "e4/zm1_mc", 420, 260, kit().drawersLook(), kOpenFrames);
        clip.place(draw::noteShape(mb, 340, 80, palette())).at(40, 100).onFrame(clip.frames());
        writeLines(clip, {"the wheel box " + code(l4::kLockZm2.answer)}, 0, 120, 420, 26, clip.frames(), clip.frames());
        s["zm1_mc"] = clip.id();
        c.size["zm1_mc"] = {420, 260};
    }
    auto lockWith = [&](const l4::LockData& lock, int picture, const Thing& thing) {
        auto clip = lockClip(mb, lock, thing);
        kit().offered(clip, picture, 30 + lock.answer.size() * 40.0, 170);
        s[lock.clip] = clip.id();
        c.size[lock.clip] = {60 + lock.answer.size() * 80.0, 260};
    };
    lockWith(l4::kLockZm2, wheel1, kit().chestLook(0xb08040));
    lockWith(l4::kLockZm4, egg, kit().chestLook(0x8a9a50));
    lockWith(l4::kLockZm8, box, kit().cupboardLook());
    lockWith(l4::kLockZm13, scroll, kit().chestLook(0x7a5030));
    lockWith(l4::kLockZm16, toy1, kit().chestLook(0xc05050));
    // The two safes told apart by the emblem on their doors: a star, a key.
    auto markedSafe = [](draw::ObjectLook emblem) -> Thing {
        return [emblem](draw::Sketch& k, const draw::Box& b, const draw::Palette& p, bool open) {
            kit().safeLook()(k, b, p, open);
            double side = b.len(20);
            draw::drawThing(k, draw::Box{{b.area.x + b.area.width - side - b.len(6), b.area.y + b.len(6), side, side}}, emblem);
        };
    };
    lockWith(l4::kLockZm22, symbol1, markedSafe({draw::Thing::Star, 0xe0c030}));
    lockWith(l4::kLockZm26, exitKey, markedSafe({draw::Thing::Key, 0x48a058, 0}));
    {
        auto clip = setClip(mb, "e4/zm5_mc", {wheel1, wheel2, wheel3});
        kit().offered(clip, key1, 280, 180);
        s["zm5_mc"] = clip.id();
        c.size["zm5_mc"] = {560, 300};
    }
    {
        auto clip = setClip(mb, "e4/zm18_mc", {toy1, toy2});
        kit().offered(clip, key3, 200, 180);
        s["zm18_mc"] = clip.id();
        c.size["zm18_mc"] = {400, 300};
    }
    {
        auto clip = setClip(mb, "e4/zm24_mc", {symbol1, symbol2});
        kit().offered(clip, pin, 200, 180);
        s["zm24_mc"] = clip.id();
        c.size["zm24_mc"] = {400, 300};
    }
    c.size["zm6_mc"] = {360, 420};
    s["zm6_mc"] = doorClip(mb, "e4/zm6_mc", "main2").id();
    c.size["zm11_mc"] = {360, 420};
    s["zm11_mc"] = doorClip(mb, "e4/zm11_mc", "main3").id();
    c.size["zm19_mc"] = {360, 420};
    s["zm19_mc"] = doorClip(mb, "e4/zm19_mc", "main4").id();
    {
        auto clip = kit().opener(mb, "e4/zm7_mc", 420, 260, clothThing, kOpenFrames);
        kit().offered(clip, knife, 210, 218);  // on the cloth spread flat
        s["zm7_mc"] = clip.id();
        c.size["zm7_mc"] = {420, 260};
    }
    {
        constexpr int kFrames = 14;  // 1 no knob, 2-8 the knob turns in, 9 waits, 10-13 opens, 14 open
        auto clip = mb.clip("e4/zm9_mc", kFrames);
        clip.stop(1).stop(l4::kKnobBoxWaitFrame).stop(kFrames);
        // A chest with a hole for the knob; the knob turns in, then the lid lifts once the board
        // below is solved.
        auto chestShape = [&](bool open) {
            return draw::propShape(mb, std::string("e4knobbox") + (open ? "/open" : ""), 420, 300, palette(),
                                   [open](draw::Sketch& k, const draw::Box& b, const draw::Palette& p) {
                                       draw::chest(k, b, p, open, 0x6a5a8a);
                                       if (!open) k.circle(b.at(50, 62), b.len(7), draw::kInk);
                                   });
        };
        clip.place(chestShape(false)).span(1, 13);
        clip.place(chestShape(true)).onFrame(kFrames);
        auto knobIn = clip.place(kit().thing(mb, knob)).span(2, 13);
        Pose out{210, 120}, in{210, 186};
        out.alpha = 0.4;
        in.scaleX = in.scaleY = 0.6;
        knobIn.key(2, out).tweenTo(8, in).key(9, in);
        clip.place(kit().thing(mb, key2)).at(120, 170).onFrame(kFrames).name("oc");
        // The ball board below the box: a small board of four balls leads to it.
        clip.place(draw::spotClip(mb, "e4boardspot", 170, 80, palette(),
                                  [](draw::Sketch& k, const draw::Box& b, const draw::Palette& p) {
                                      k.round(b.r(0, 0, 100, 100), b.len(10), p.wood);
                                      for (int i = 0; i < 4; ++i)
                                          k.circle(b.at(16 + i * 22.5, 50), b.len(18), kBallColors[i + 2]);
                                  }))
            .at(230, 200)
            .span(l4::kKnobBoxWaitFrame, kFrames)
            .name("zoom10")
            .button();
        s["zm9_mc"] = clip.id();
        c.size["zm9_mc"] = {420, 300};
    }
    s["zm10_mc"] = ballBoard(mb);
    s["zm15_mc"] = leverClip(mb);
    s["zm17_mc"] = circuitClip(mb);
    c.size["zm15_mc"] = {460, 320};
    c.size["zm17_mc"] = {720, 520};
    {
        auto clip = kit().opener(mb, "e4/zm25_mc", 420, 260, kit().chestLook(0x607080), kOpenFrames);
        kit().offered(clip, paper19, 210, 160);
        s["zm25_mc"] = clip.id();
        c.size["zm25_mc"] = {420, 260};
    }
    {
        auto clip = kit().opener(mb, "e4/zm27_mc", 420, 480, kit().doorLook(), 12);
        s["zm27_mc"] = clip.id();
        c.size["zm27_mc"] = {420, 480};
    }
    {
        auto clip = kit().opener(mb, "e4/zm28_mc", 420, 260, cushionThing, kOpenFrames);
        kit().offered(clip, paper6, 210, 160);
        s["zm28_mc"] = clip.id();
        c.size["zm28_mc"] = {420, 260};
    }
    {
        auto clip = kit().opener(mb, "e4/in1_mc", 460, 320, objectThing(egg), kOpenFrames);
        kit().offered(clip, wheel3, 230, 190);
        s["in1_mc"] = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e4/in4_mc", 460, 320, kit().chestLook(0x9a7040), kOpenFrames);
        kit().offered(clip, sponge, 230, 190);
        s["in4_mc"] = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e4/in5_mc", 460, 320, objectThing(sponge), kOpenFrames);
        kit().offered(clip, knob, 230, 190);
        s["in5_mc"] = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e4/in6_mc", 560, 320, [](draw::Sketch& k, const draw::Box& b, const draw::Palette& p, bool o) {
                                // Rolled up, then spread open between its two rolled ends for its words.
                                if (o) {
                                    const std::uint32_t sheet = draw::mix(p.paper, 0xe8d8a0, 0.5);
                                    draw::litDown(k.rect(b.r(6, 8, 88, 84), sheet), 0.1);
                                    for (double u : {0.0, 92.0}) {
                                        const std::uint32_t roll = draw::darker(0xe8d8a0, 0.15);
                                        draw::litRight(k.round(b.r(u, 2, 8, 96), b.len(4), roll), 0.22);
                                        k.rect(b.r(u + 2, 0, 4, 100), draw::darker(p.wood, 0.1));
                                    }
                                } else
                                    objectThing(scroll)(k, b, p, false);
                            }, kOpenFrames);
        writeLines(clip, {"The lever turns three times.", "Put it in, then press it", "once for every turn."}, 0,
                   90, 560, 24, clip.frames(), clip.frames());
        s["in6_mc"] = clip.id();
    }
    for (auto [name, picture] : {std::pair{"zm14_mc", lever}, std::pair{"zm20_mc", paper15},
                                 std::pair{"zm23_mc", symbol2}, std::pair{"mn1_mc", wheel2}})
        s[name] = kit().thing(mb, picture);
    return c;
}

// ---- the views -------------------------------------------------------------------------------

using draw::Box;
using draw::Palette;
using draw::Sketch;

// ---- the rooms -------------------------------------------------------------------------------
//
// Each room is a wall and a floor (the floor starts at y 576). Things that are looked at
// closer hang on the wall or stand on furniture on the floor; the furniture under a working
// copy is the spot that leads to its close-up, while the copy's own pieces take their presses
// in the room.

constexpr double kFoot = 680;  // where furniture stands on the floor

// What a working copy stands on or hangs from.
void ledge(Sketch& s, const Box& b, const Palette& p) {
    // The wall under the board in its shadow.
    s.noOutline();
    s.rect(b.r(2, 60, 96, 30), draw::kBlack, 0.1);
    s.outline();
    draw::litRight(s.rect(b.r(0, 0, 100, 60), p.wood));
    s.polygon(b.pts({{10, 60}, {18, 60}, {12, 100}}), draw::darker(p.wood, 0.2));
    s.polygon(b.pts({{82, 60}, {90, 60}, {88, 100}}), draw::darker(p.wood, 0.2));
}
// The casing of a doorway, round a door's copy.
void casing(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(0, 92, 100, 8));
    draw::litRight(s.rect(b.r(0, 0, 100, 100), draw::lighter(p.wood, 0.15)));
    draw::litDown(s.rect(b.r(8, 6, 84, 94), draw::darker(p.wall, 0.5)), 0.2);
}
void table(Sketch& s, const Box& b, const Palette& p) { draw::table(s, b, p); }
void stool(Sketch& s, const Box& b, const Palette& p) { draw::stool(s, b, p); }
void lowChest(Sketch& s, const Box& b, const Palette& p) { draw::drawers(s, b, p, 2); }
void crate(Sketch& s, const Box& b, const Palette& p) { draw::crate(s, b, p); }
void openDoor(Sketch& s, const Box& b, const Palette& p) { draw::door(s, b, p, true); }
void notes(Sketch& s, const Box& b, const Palette& p) { draw::noteOnWall(s, b, p, 4); }
// The painting of the four balls, each resting in the corner ringed in its colour on the board.
void balls(Sketch& k, const Box& b, const Palette& p) {
    draw::painting(k, b, p, draw::lighter(p.wood, 0.5));
    const double corner[][2] = {{22, 24}, {78, 24}, {78, 76}, {22, 76}};
    for (int ball = 2; ball <= 5; ++ball) {
        auto c = b.at(corner[ball - 2][0], corner[ball - 2][1]);
        k.circle(c, b.len(14), kBallColors[ball]);
        k.circle(c, b.len(9), draw::lighter(kBallColors[ball], 0.2));
    }
}
void yard(Sketch& s, const Box& b, const Palette& p) { draw::window(s, b, p); }
void scratches(Sketch& s, const Box& b, const Palette& p) {
    for (int i = 0; i < 4; ++i) s.line({b.at(8, 14 + i * 22.0), b.at(92, 26 + i * 20.0)}, draw::darker(p.wall, 0.45), 3);
}

// Where furniture's top is, in percent of its height: a thing on it stands there.
double topOf(void (*prop)(Sketch&, const Box&, const Palette&)) {
    if (prop == table || prop == stool) return 10;
    if (prop == draw::rug) return 50;
    return 0;
}

// A working copy of a clip at `scale`, standing centred on its furniture: the copy acts in the
// room as in its close-up, and the furniture below it, clear of every state the copy shows,
// is the spot that leads closer.
void standOn(LevelArt& a, const Clips& c, const std::string& room, const std::string& clip, const std::string& zoom,
             double scale, rt::Rect furniture, const char* key, void (*prop)(Sketch&, const Box&, const Palette&)) {
    a.addProp(room, std::string("e4/") + key, furniture, prop);
    rt::Point box = c.size.at(clip);
    double w = box.x * scale, h = box.y * scale;
    double foot = furniture.y + furniture.height * topOf(prop) / 100;
    double x = furniture.x + (furniture.width - w) / 2, y = foot - h;
    a.addToView(room, c.symbol.at(clip)).at(x, y).scale(scale).name(clip);
    rt::Rect all = draw::drawnBoundsOfAllFrames(a.movie().movie(), c.symbol.at(clip));
    double top = std::clamp(y + all.bottom() * scale, furniture.y, furniture.bottom() - 16);
    a.addSpot(room, zoom, {furniture.x, top, furniture.width, furniture.bottom() - top});
}
// A door's copy standing on the floor at x in its casing. The upper part of the door and the
// casing's head lead to the close-up of its lock; below, the open doorway leads on.
void doorway(LevelArt& a, const Clips& c, const std::string& room, const std::string& clip, const std::string& zoom,
             double scale, double x) {
    rt::Point box = c.size.at(clip);
    double w = box.x * scale, h = box.y * scale;
    rt::Rect frame{x - 16, kFoot - h - 18, w + 32, h + 24};
    a.addProp(room, "e4/casing", frame, casing);
    a.addToView(room, c.symbol.at(clip)).at(x, kFoot - h).scale(scale).name(clip);
    a.addSpot(room, zoom, {frame.x, frame.y, frame.width, 18 + h * 0.3});
}
// A loose object lying on its furniture, above the spot that leads to its close-up and clear
// of the spot's middle (on a rug, towards its end).
void lyingOn(LevelArt& a, const Clips& c, const std::string& room, const std::string& clip, const std::string& zoom,
             rt::Rect furniture, const char* key, void (*prop)(Sketch&, const Box&, const Palette&)) {
    double foot = furniture.y + furniture.height * topOf(prop) / 100;
    double along = prop == draw::rug ? 0.22 : 0.5;
    // The room only shows it (it is taken in its close-up): a press on it goes through to the
    // spot beneath, which takes in the furniture and the thing on it.
    rt::Point at{furniture.x + furniture.width * along, foot - 34};
    double top = std::min(furniture.y, at.y - kObjectSize / 2);
    double left = std::min(furniture.x, at.x - kObjectSize / 2);
    double right = std::max(furniture.x + furniture.width, at.x + kObjectSize / 2);
    a.addProp(room, std::string("e4/") + key, furniture, prop);
    a.addSpot(room, zoom, {left, top, right - left, furniture.y + furniture.height - top});
    a.addToView(room, c.symbol.at(clip))
        .at(at.x, at.y)
        .name(clip)
        .mouseEnabled(false)
        .mouseChildren(false);
}
// The way back: an open door on the left of the room.
void wayBack(LevelArt& a, const std::string& room, const std::string& to) {
    a.addSpot(room, to, {24, kFoot - 300, 130, 300}, "e4/door", openDoor);
}

// The close-ups of the last room that hold no puzzle, each one thing seen large.
struct Corner {
    const char* zoom;
    const char* caption;
    const char* key;
    draw::PropFn prop;
    rt::Rect spot;  // where it stands in the room
};
const std::vector<Corner>& corners() {
    static const std::vector<Corner> c = {
        {"zoom31", "A lamp", "lamp", [](Sketch& s, const Box& b, const Palette& p) { draw::lamp(s, b, p, true); },
         {760, kFoot - 290, 100, 290}},
        {"zoom32", "A plant", "plant", draw::plant, {640, kFoot - 150, 100, 150}},
        {"zoom34", "A crate", "crate", draw::crate, {394, kFoot - 100, 106, 100}},
        {"zoom35", "A vase", "vase", draw::vase, {660, 120, 80, 110}},
        {"zoom36", "A bell", "bell", draw::bell, {540, 110, 80, 110}},
    };
    return c;
}

void room1(LevelArt& a, const Clips& c) {
    a.caption("main1", "The workshop");
    a.addSpot("main1", "zoom3", {40, 120, 200, 150}, "e4/chalkboard",
              [](Sketch& s, const Box& b, const Palette& p) { draw::chalkboard(s, b, p); });
    a.addProp("main1", "e4/window", {890, 120, 210, 150}, yard);
    a.addProp("main1", "e4/plant", {640, kFoot - 150, 110, 150}, draw::plant);
    lyingOn(a, c, "main1", "mn1_mc", "zoom29", {280, 250, 160, 26}, "ledge", ledge);
    standOn(a, c, "main1", "zm2_mc", "zoom2", 0.32, {480, 270, 150, 28}, "ledge", ledge);
    standOn(a, c, "main1", "zm4_mc", "zoom4", 0.32, {660, 270, 150, 28}, "ledge", ledge);
    standOn(a, c, "main1", "zm5_mc", "zoom5", 0.36, {40, 420, 220, 28}, "ledge", ledge);
    standOn(a, c, "main1", "zm1_mc", "zoom1", 0.4, {320, kFoot - 210, 210, 210}, "table", table);
    doorway(a, c, "main1", "zm6_mc", "zoom6", 0.6, 890);
}

void room2(LevelArt& a, const Clips& c) {
    a.caption("main2", "The store room");
    wayBack(a, "main2", "main1");
    a.addSpot("main2", "zoom21", {180, 120, 140, 100}, "e4/scratches", scratches);
    standOn(a, c, "main2", "zm8_mc", "zoom8", 0.34, {340, 300, 160, 26}, "ledge", ledge);
    standOn(a, c, "main2", "zm13_mc", "zoom13", 0.34, {530, 300, 160, 26}, "ledge", ledge);
    standOn(a, c, "main2", "zm16_mc", "zoom16", 0.34, {720, 300, 160, 26}, "ledge", ledge);
    standOn(a, c, "main2", "zm7_mc", "zoom7", 0.4, {175, kFoot - 200, 190, 200}, "table", table);
    standOn(a, c, "main2", "zm28_mc", "zoom28", 0.32, {385, kFoot - 130, 150, 130}, "crate", crate);
    standOn(a, c, "main2", "zm9_mc", "zoom9", 0.4, {555, kFoot - 210, 200, 210}, "table", table);
    lyingOn(a, c, "main2", "zm23_mc", "zoom23", {780, kFoot - 110, 90, 110}, "stool", stool);
    lyingOn(a, c, "main2", "zm14_mc", "zoom14", {420, kFoot + 2, 260, 40}, "rug", draw::rug);
    doorway(a, c, "main2", "zm11_mc", "zoom11", 0.6, 905);
}

void room3(LevelArt& a, const Clips& c) {
    a.caption("main3", "The engine room");
    wayBack(a, "main3", "main2");
    a.addSpot("main3", "zoom12", {180, 110, 130, 160}, "e4/poster", notes);
    a.addSpot("main3", "zoom33", {340, 110, 200, 150}, "e4/window", yard);
    standOn(a, c, "main3", "zm17_mc", "zoom17", 0.3, {570, 280, 230, 26}, "ledge", ledge);
    standOn(a, c, "main3", "zm15_mc", "zoom15", 0.3, {840, 250, 160, 26}, "ledge", ledge);
    standOn(a, c, "main3", "zm18_mc", "zoom18", 0.4, {180, kFoot - 210, 200, 210}, "table", table);
    standOn(a, c, "main3", "zm25_mc", "zoom25", 0.34, {420, kFoot - 140, 160, 140}, "crate", crate);
    a.addProp("main3", "e4/drawers", {630, kFoot - 170, 200, 170}, lowChest);
    doorway(a, c, "main3", "zm19_mc", "zoom19", 0.6, 905);
}

void room4(LevelArt& a, const Clips& c) {
    a.caption("main4", "The last room");
    wayBack(a, "main4", "main3");
    a.addSpot("main4", "zoom30", {180, 110, 170, 130}, "e4/painting", balls);
    standOn(a, c, "main4", "zm24_mc", "zoom24", 0.3, {380, 220, 140, 26}, "ledge", ledge);
    standOn(a, c, "main4", "zm26_mc", "zoom26", 0.3, {790, 290, 200, 26}, "ledge", ledge);
    standOn(a, c, "main4", "zm22_mc", "zoom22", 0.38, {195, kFoot - 210, 190, 210}, "table", table);
    lyingOn(a, c, "main4", "zm20_mc", "zoom20", {505, kFoot - 120, 110, 120}, "smalltable", table);
    // The corners of the last room: nothing to solve there, but a player looks.
    a.addProp("main4", "e4/vaseledge", {645, 230, 110, 24}, ledge);
    for (auto& corner : corners()) a.addSpot("main4", corner.zoom, corner.spot, std::string("e4/") + corner.key, corner.prop);
    doorway(a, c, "main4", "zm27_mc", "zoom27", 0.52, 900);
}

// Where a close-up's thing stands: the middle of the play area; what a loose thing lies on
// stands a little lower, so the thing on it stays inside the area too.
constexpr rt::Rect kCloseUpArea{140, 150, 860, 470};
constexpr rt::Rect kLyingArea{240, 330, 660, 300};
// How large a loose thing lies in its close-up.
constexpr double kLooseScale = 2.4;

void closeUps(LevelArt& a, const Clips& c) {
    const char* captions[] = {"",           "A drawer",      "The wheel box", "A chalkboard",  "The nest box",
                              "Three wheels", "A small door", "A cloth",      "The cupboard",  "The knob box",
                              "The board",  "A square lock", "A poster",      "The scroll case", "The rug",
                              "The lever",  "The toy chest", "The panel",     "Two toys",      "A red lock",
                              "The table",  "The wall",      "The star safe", "The stool",       "Two pieces",
                              "A pin case", "The key safe",  "The way out",   "A cushion",     "The shelf",
                              "A painting", "",              "",              "The window"};
    for (int n = 1; n <= 36; ++n) {
        std::string view = "zoom" + std::to_string(n);
        if (n <= 33 && *captions[n]) a.caption(view, captions[n]);
        a.addBack(view);
    }
    // Each thing large in the middle of the play area (measured over all its frames, so an
    // open lid stays inside it too).
    auto put = [&](int zoom, const std::string& clip, std::optional<rt::Rect> measured = std::nullopt) {
        const std::string& id = c.symbol.at(clip);
        rt::Rect drawn = measured ? *measured : draw::drawnBoundsOfAllFrames(a.movie().movie(), id);
        if (drawn.empty()) throw std::logic_error("Escape4: " + clip + " draws nothing");
        draw::Fit fit = draw::fitInto(drawn, kCloseUpArea, 1, 2);
        a.addToView("zoom" + std::to_string(zoom), id).at(fit.x, fit.y).scale(fit.scale).name(clip);
    };
    // A loose thing lies large on its furniture, drawn large as well.
    auto lying = [&](int zoom, const std::string& clip, double w, double h, const char* key,
                     void (*prop)(Sketch&, const Box&, const Palette&)) {
        const std::string view = "zoom" + std::to_string(zoom);
        draw::Fit fit = draw::fitInto({0, 0, w, h}, kLyingArea, 1, 4);
        rt::Rect at{fit.x, fit.y, w * fit.scale, h * fit.scale};
        a.addProp(view, std::string("e4/closeup/") + key, at, prop);
        a.addToView(view, c.symbol.at(clip))
            .at(at.x + at.width / 2, at.y + at.height * topOf(prop) / 100 - 34 * kLooseScale)
            .scale(kLooseScale)
            .name(clip);
    };
    const rt::Rect sheet{300, 240, 560, 200};
    put(1, "zm1_mc");
    put(2, "zm2_mc");
    // The chalkboard itself, large, the code chalked on it.
    a.addProp("zoom3", "e4/closeup/chalkboard", {250, 150, 640, 440},
              [](Sketch& s, const Box& b, const Palette& p) { draw::chalkboard(s, b, p, false); });
    draw::addLines(a.gameMc(), {"the nest box", code(l4::kLockZm4.answer)}, {300, 250, 540, 160},
                   {draw::type::title, 0xf4f1ea}, a.frameOf("zoom3"), a.frameOf("zoom3"));
    put(4, "zm4_mc");
    put(5, "zm5_mc");
    put(6, "zm6_mc");
    put(7, "zm7_mc");
    put(8, "zm8_mc");
    put(9, "zm9_mc");
    // The board's lid lifts away above it as it opens: the board is measured at rest.
    put(10, "zm10_mc", draw::drawnBounds(a.movie().movie(), c.symbol.at("zm10_mc")));
    put(11, "zm11_mc");
    a.addNote("zoom12", sheet, {"A poster of a scroll case:", code(l4::kLockZm13.answer)});
    put(13, "zm13_mc");
    lying(14, "zm14_mc", 260, 40, "rug", draw::rug);
    put(15, "zm15_mc");
    put(16, "zm16_mc");
    put(17, "zm17_mc");
    put(18, "zm18_mc");
    put(19, "zm19_mc");
    lying(20, "zm20_mc", 110, 120, "smalltable", table);
    // The scratches themselves, large on the wall, the half code scratched under them.
    a.addProp("zoom21", "e4/scratchedwall", {300, 170, 560, 300}, [](Sketch& k, const Box& b, const Palette& p) {
        k.noOutline();
        k.polygon(b.pts({{4, 10}, {30, 2}, {70, 4}, {97, 14}, {99, 70}, {88, 97}, {40, 99}, {3, 88}}), draw::darker(p.wall, 0.06));
        draw::litDown(k, 0.12);
        k.outline();
        scratches(k, Box{b.r(20, 8, 60, 44)}, p);
    });
    draw::addLines(a.gameMc(), {"the star safe " + code(l4::kLockZm22.answer, 0, 2)}, {320, 350, 520, 90},
                   {draw::type::heading, draw::darker(a.palette().wall, 0.75)}, a.frameOf("zoom21"), a.frameOf("zoom21"));
    // The way on to the star safe: an arrow with a little safe on it.
    a.addToView("zoom21", draw::spotClip(a.movie(), "e4/tostarsafe", 170, 110, a.palette(),
                                         [](Sketch& k, const Box& b, const Palette& p) {
                                             draw::wayArrow(k, b, p);
                                             draw::safe(k, Box{b.r(12, 34, 30, 32)}, p);
                                         }))
        .at(900, 460)
        .name("zoom21A")
        .button();
    put(22, "zm22_mc");
    lying(23, "zm23_mc", 90, 110, "stool", stool);
    put(24, "zm24_mc");
    put(25, "zm25_mc");
    put(26, "zm26_mc");
    put(27, "zm27_mc");
    put(28, "zm28_mc");
    lying(29, "mn1_mc", 160, 26, "ledge", ledge);
    a.addNote("zoom30", {60, 300, 440, 200}, {"A painting of four balls,", "each in the corner of its colour"});
    // The painting itself, large beside the note, as the room shows it.
    a.addProp("zoom30", "ballpainting", {560, 170, 460, 420}, balls);
    // The window itself, large: the yard beyond its glass.
    a.addProp("zoom33", "e4/closeup/window", {300, 150, 540, 440}, yard);
    for (auto& corner : corners()) {
        a.caption(corner.zoom, corner.caption);
        a.addProp(corner.zoom, corner.key, {370, 150, 400, 500}, corner.prop);
    }
}

void innerViews(LevelArt& a, const Clips& c) {
    const std::pair<const char*, const char*> captions[] = {{"iner1", "The egg"},        {"iner2", "The torn paper"},
                                                            {"iner4", "The box"},        {"iner5", "The sponge"},
                                                            {"iner6", "The scroll"},     {"iner7", "The folded paper"},
                                                            {"iner8", "The blue paper"}, {"iner9", "The green paper"},
                                                            {"iner3", "A pebble"},       {"iner10", "A feather"},
                                                            {"iner11", "A coin"}};
    for (auto [view, text] : captions) {
        a.caption(view, text);
        a.addClose(view);
    }
    // The object large in the middle of the tray; a paper fills the tray, its words large.
    auto put = [&](const char* view, const std::string& clip) {
        const std::string& id = c.symbol.at(clip);
        draw::Fit fit = draw::fitInto(draw::drawnBoundsOfAllFrames(a.movie().movie(), id), layout::kInnerTrayInside);
        a.addToView(view, id).at(fit.x, fit.y).scale(fit.scale).name(clip);
    };
    const rt::Rect sheet{300, 230, 540, 320};
    const double words = draw::type::title;
    put("iner1", "in1_mc");
    a.addNote("iner2", sheet, {"The torn paper reads:", "the cupboard " + code(l4::kLockZm8.answer)}, words);
    put("iner4", "in4_mc");
    put("iner5", "in5_mc");
    put("iner6", "in6_mc");
    a.addNote("iner7", sheet, {"The folded paper reads:", "the toy chest " + code(l4::kLockZm16.answer)}, words);
    a.addNote("iner8", sheet, {"The blue paper reads:", "the star safe " + code(l4::kLockZm22.answer, 2)}, words);
    a.addNote("iner9", sheet, {"The green paper reads:", "the key safe", code(l4::kLockZm26.answer)}, words);
    // Views no object of this level opens: each shows a keepsake large, to look at only.
    using draw::Thing;
    const std::pair<const char*, draw::ObjectLook> keepsakes[] = {
        {"iner3", {Thing::Stone, 0x8a8a90, 0}}, {"iner10", {Thing::Feather, 0x6a9ad0, 0}}, {"iner11", {Thing::Coin, 0xd0a030, 0}}};
    for (auto& [view, look] : keepsakes) a.addToView(view, draw::objectClip(a.movie(), look, 320)).at(570, 400);
}

// How to play, under the instructions frame's heading and above its "Start" button.
void instructions(LevelArt& a) {
    int inst = a.frameOf("inst");
    writeLines(a.gameMc(),
               {"Tap a thing in a room to look closer; \"back\" returns. Tap an object to take it.",
                "Drag an object from the bar onto where it belongs; press a paper or a box in the bar",
                "to look at it closely, and tap it there to open it.",
                "Tap a dial to turn it. On the board: tap a ball, then a free cell beside it;",
                "tap a bar's end to slide it. Each ball goes to the corner of its colour.",
                "Wires: tap a wire, then a socket of its colour; \"reset\" frees them all."},
               140, 310, 1000, 20, inst, inst);
}

}  // namespace

template <>
rt::MoviePtr levelMovie<4>() {
    LevelArt a(l4::kLevel, viewLabels(4, 36, 11), l4::kObjects + 1);
    a.setObjectLooks(objectLooks());
    Clips c = buildClips(a.movie());
    instructions(a);
    room1(a, c);
    room2(a, c);
    room3(a, c);
    room4(a, c);
    closeUps(a, c);
    innerViews(a, c);
    slideSound(a.movie());
    return a.finish();
}

}  // namespace art
