// The art of Level 9 ("Escape9.movie", on the content server): twelve rooms, 36 close-ups and
// the clue paper's inner view. Every puzzle clip is one symbol, shown full size in its close-up
// and small in its room under the same instance name; every code, order and goal has its clue
// drawn in a view.
//
// Clips that open stand closed on frame 1, play from "a1" (frame 2) and stand open on their
// last frame, which carries what they uncover as `mc` (and `mc1`). Dials start on frame 1 and
// show the number of their frame. The board of zoom19 has three frames: the nine slots, the
// colour rows, the solved picture.
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "art/lib/draw/kit.h"
#include "art/lib/draw/lit.h"
#include "art/lib/level_art.h"
#include "art/lib/movies.h"
#include "art/lib/pieces.h"
#include "levels/escape9/tables.h"
#include "levels/level_movie.h"

namespace art {

namespace {

using namespace levels::escape9;
using draw::Box;
using draw::Palette;
using draw::Sketch;
using draw::Thing;

constexpr int kOpenFrames = 6;  // closed, four frames opening, open
constexpr int kFillFrames = 6;  // a board slot: empty, four frames filling, filled (under 200 ms)

const Palette& palette() { return draw::levelPalette(kLevel); }

// The three colours of the buttons and of the colour rows: blue, green, pink.
constexpr std::uint32_t kBlue = 0x3d6fb9, kGreen = 0x4e9a5e, kPink = 0xe0709a;
constexpr std::uint32_t kColourTones[] = {0, kBlue, kGreen, kPink};
// The four tokens of the sliding board (frames 2 to 5).
constexpr std::uint32_t kTokenTones[] = {0, 0, 0xc9503c, 0xf2c230, 0x7d5cb0, 0x2f9c9c};

// Each object's picture: the buttons of one colour differ in shade and in their holes.
const std::map<int, draw::ObjectLook>& objectLooks() {
    static const std::map<int, draw::ObjectLook> looks = {
        {pictures::blue1, {Thing::Button, kBlue, 1}},
        {pictures::blue2, {Thing::Button, 0x2f5a9c, 3}},
        {pictures::green1, {Thing::Button, kGreen, 1}},
        {pictures::green2, {Thing::Button, 0x3a8049, 2}},
        {pictures::green3, {Thing::Button, 0x67b476, 3}},
        {pictures::pink1, {Thing::Button, kPink, 1}},
        {pictures::pink2, {Thing::Button, 0xc95a84, 2}},
        {pictures::pink3, {Thing::Button, 0xee8fb2, 3}},
        {pictures::pink4, {Thing::Button, 0xd4688e, 4}},
        {pictures::key, {Thing::Key, 0x9a6a3a, 1}},
        {pictures::cluePaper, {Thing::Paper, 0xe9d8a6, 1}},
    };
    return looks;
}

const draw::LevelKit& kit() {
    static const draw::LevelKit k = [] {
        draw::LevelLooks looks(palette(), objectLooks());
        looks.backing = false;
        looks.offeredName = [](int) { return std::string("mc"); };
        return draw::LevelKit(looks);
    }();
    return k;
}

// A dial lock: dials n1 ... on a plate over its body, frame k of a dial showing k.
ClipBuilder lockClip(MovieBuilder& mb, const std::string& id, int dials, int faces, const draw::OpenLook& look,
                     std::uint32_t plateTone) {
    double w = std::max(420.0, 80 + dials * 80.0), h = 360;
    auto clip = kit().opener(mb, id, w, h, look);
    kit().card(clip, 10, 110, w - 20, 130, plateTone, 1, 1);
    kit().dialsOn(clip, "e9/plate" + std::to_string(dials), {20, 120, w - 40, 110},
                  kit().dial(mb, "e9/dial" + std::to_string(faces), faces), "n", dials);
    return clip;
}
// ---- the pieces of the boards ------------------------------------------------------------------

// The four emblems of the pair matching (r1 ... r4) as the clue paper draws them too.
const draw::ObjectLook& emblem(int k) {
    static const draw::ObjectLook looks[] = {
        {Thing::Star, 0xf2c230, 0}, {Thing::Heart, 0xd2433c, 0}, {Thing::Flower, 0x7d5cb0, 0}, {Thing::Feather, 0x4e9a5e, 0}};
    return looks[k - 1];
}

// An emblem card: plain on frames 1 and 2, ringed once matched (frame 3).
std::string emblemCard(MovieBuilder& mb, int k) {
    std::string id = "e9/emblem" + std::to_string(k);
    if (mb.has(id)) return id;
    auto c = mb.clip(id, kMatchedFrame);
    c.stopOnEveryFrame();
    kit().prop(c, "e9/emblemback", {0, 0, 90, 90}, [](Sketch& s, const Box& b, const Palette& p) { s.round(b.r(0, 0, 100, 100), 10, p.paper); });
    kit().prop(c, "e9/emblemlit", {0, 0, 90, 90}, [](Sketch& s, const Box& b, const Palette&) {
        s.round(b.r(0, 0, 100, 100), 10, 0xbfe3b4);
    }, kMatchedFrame, kMatchedFrame);
    c.place(draw::objectShape(mb, emblem(k), 70)).at(45, 45);
    return id;
}

// A numbered card of the pair matching.
std::string numberCard(MovieBuilder& mb, int n) {
    std::string id = "e9/numbercard" + std::to_string(n);
    if (mb.has(id)) return id;
    auto c = mb.clip(id, 1);
    kit().prop(c, "e9/numberback", {0, 0, 70, 70}, [](Sketch& s, const Box& b, const Palette& p) {
        s.round(b.r(0, 0, 100, 100), 8, draw::lighter(p.wood, 0.5));
    });
    c.place(draw::text(mb, std::to_string(n), 70, 40, {draw::type::heading, palette().ink, true})).at(0, 14);
    return id;
}

// A cell of the sliding board: empty on frame 1, token k on frame k (2 to 5), each token with
// its child; the mark `mc` (frame 2 marked) over every frame.
std::string slideCell(MovieBuilder& mb) {
    std::string id = "e9/slidecell";
    if (mb.has(id)) return id;
    auto mark = mb.clip("e9/slidemark", 2);
    mark.stopOnEveryFrame();
    kit().prop(mark, "e9/slidemarkon", {0, 0, 56, 56}, [](Sketch& s, const Box& b, const Palette&) {
        s.frame(b.r(2, 2, 96, 96), 0xffffff, 4, 8);
    }, 2, 2);
    auto c = mb.clip(id, 5);
    c.stopOnEveryFrame();
    kit().prop(c, "e9/slidehole", {0, 0, 56, 56}, [](Sketch& s, const Box& b, const Palette& p) {
        s.round(b.r(0, 0, 100, 100), 8, draw::darker(p.wood, 0.1));
    });
    for (int f = 2; f <= 5; ++f) {
        std::uint32_t tone = kTokenTones[f];
        auto token = mb.clip("e9/token" + std::to_string(f), 1);
        char key[32];
        std::snprintf(key, sizeof key, "e9/tokenface%d", f);
        token.place(draw::propShape(mb, key, 44, 44, palette(), [tone](Sketch& s, const Box& b, const Palette&) {
            s.circle(b.at(50, 50), b.len(46), tone);
            s.circle(b.at(50, 50), b.len(24), draw::lighter(tone, 0.4));
        }));
        c.place(token.id()).at(6, 6).onFrame(f).name(std::string(kTokenChildren[static_cast<std::size_t>(f)]));
    }
    c.place(mark.id()).name("mc");
    return id;
}

// Where each cell of the sliding board stands: cells 5 to 29 five rows of five, the end cells
// off the middle of each side.
rt::Point slidePlace(int cell, double pitch) {
    int col = 0, row = 0;
    if (cell == 1) col = -1, row = 2;
    else if (cell == 2) col = 2, row = -1;
    else if (cell == 3) col = 5, row = 2;
    else if (cell == 4) col = 2, row = 5;
    else col = (cell - 5) % 5, row = (cell - 5) / 5;
    return {(col + 1) * pitch, (row + 1) * pitch};
}

// The sliding board's picture with tokens where the list puts them (the goal's drawing).
std::string slidePicture(MovieBuilder& mb, const std::string& id, const std::vector<Token>& tokens, double pitch) {
    if (mb.has(id)) return id;
    auto c = mb.clip(id, 1);
    for (int k = 1; k <= kSlideCells; ++k) {
        rt::Point at = slidePlace(k, pitch);
        int frame = 1;
        for (auto t : tokens)
            if (t.cell == k) frame = t.frame;
        std::uint32_t tone = frame > 1 ? kTokenTones[frame] : draw::darker(palette().wood, 0.1);
        char key[40];
        std::snprintf(key, sizeof key, "e9/slidedot/%06x/%g", static_cast<unsigned>(tone), pitch);
        c.place(draw::propShape(mb, key, pitch - 4, pitch - 4, palette(), [tone, frame](Sketch& s, const Box& b, const Palette&) {
            if (frame > 1)
                s.circle(b.at(50, 50), b.len(44), tone);
            else
                s.round(b.r(0, 0, 100, 100), 6, tone);
        })).at(at.x, at.y);
    }
    return id;
}

// A cell of the colour rows: the three colours on frames 1 to 3, empty on 4.
std::string colourCell(MovieBuilder& mb) {
    std::string id = "e9/colourcell";
    if (mb.has(id)) return id;
    auto c = mb.clip(id, kColourEmpty);
    c.stopOnEveryFrame();
    for (int f = 1; f <= 3; ++f) kit().card(c, 0, 0, 60, 60, kColourTones[f], f, f);
    kit().prop(c, "e9/colourhole", {0, 0, 60, 60}, [](Sketch& s, const Box& b, const Palette& p) {
        s.round(b.r(0, 0, 100, 100), 8, draw::darker(p.metal, 0.35));
    }, kColourEmpty, kColourEmpty);
    return id;
}

// Where each cell of the colour rows stands: three rows of five joined by two columns.
rt::Point colourPlace(int cell, double pitch) {
    static const int cols[] = {0, 0, 1, 2, 3, 4, 1, 3, 0, 1, 2, 3, 4, 1, 3, 0, 1, 2, 3, 4};
    static const int rows[] = {0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 2, 2, 2, 3, 3, 4, 4, 4, 4, 4};
    return {cols[cell] * pitch, rows[cell] * pitch};
}

std::string colourPicture(MovieBuilder& mb, const std::string& id, const std::vector<int>& frames, double pitch) {
    if (mb.has(id)) return id;
    auto c = mb.clip(id, 1);
    for (int k = 1; k <= kColourCells; ++k) {
        int f = frames[static_cast<std::size_t>(k - 1)];
        std::uint32_t tone = f < kColourEmpty ? kColourTones[f] : draw::darker(palette().metal, 0.35);
        char key[40];
        std::snprintf(key, sizeof key, "e9/colourdot/%06x/%g", static_cast<unsigned>(tone), pitch);
        rt::Point at = colourPlace(k, pitch);
        c.place(draw::propShape(mb, key, pitch - 4, pitch - 4, palette(), [tone](Sketch& s, const Box& b, const Palette&) {
            s.round(b.r(0, 0, 100, 100), 6, tone);
        })).at(at.x, at.y);
    }
    return id;
}

// A slot of the board of zoom19: an empty socket ringed in its colour, filled by its button.
std::string buttonSlot(MovieBuilder& mb, std::uint32_t tone, int picture) {
    std::string id = "e9/slot" + std::to_string(picture);
    if (mb.has(id)) return id;
    auto c = mb.clip(id, kFillFrames);
    c.stop(1).stop(kFillFrames);
    char key[32];
    std::snprintf(key, sizeof key, "e9/socket/%06x", static_cast<unsigned>(tone));
    c.place(draw::propShape(mb, key, 90, 90, palette(), [tone](Sketch& s, const Box& b, const Palette& p) {
        s.circle(b.at(50, 50), b.len(48), tone);
        s.circle(b.at(50, 50), b.len(36), draw::darker(p.metal, 0.3));
    }));
    for (int f = 2; f <= kFillFrames; ++f)
        c.place(kit().thing(mb, picture, 70)).at(45, 45).onFrame(f).scale(static_cast<double>(f - 1) / (kFillFrames - 1));
    return id;
}

// ---- the puzzle clips ------------------------------------------------------------------------------

struct Clips {
    std::map<std::string, std::string> id;  // by instance name (and "room/" for a room's own copy)
};

std::string padButtonClip(MovieBuilder& mb, int number) {
    std::string id = "e9/button" + std::to_string(number);
    if (mb.has(id)) return id;
    auto c = mb.clip(id, 1);
    kit().prop(c, "e9/padbutton", {0, 0, 64, 64}, [](Sketch& s, const Box& b, const Palette& p) { draw::padButton(s, b, p); });
    c.place(draw::text(mb, std::to_string(number), 64, 40, {draw::type::heading, palette().ink, true})).at(0, 12);
    return id;
}

void statueClip(MovieBuilder& mb, Clips& c) {
    const auto& lock = kLocks[0];
    auto look = [](Sketch& s, const Box& b, const Palette& p, bool open) {
        s.shadow(b.r(6, 88, 88, 10));
        draw::litRight(s.rect(b.r(8, 60, 84, 36), draw::lighter(p.metal, 0.2)));  // the pedestal, its lock on its front
        // A bust: head, neck, shoulders and chest, the face lit from the left.
        const std::uint32_t stone = 0xd8d2c4;
        draw::litRight(s.round(b.r(24, 34, 52, 28), 14, stone), 0.15);
        s.rect(b.r(45, 26, 10, 10), draw::darker(stone, 0.08));
        draw::litRight(s.ellipse(b.r(39, 3, 22, 27), stone), 0.12);
        s.noOutline().ellipse(b.r(50, 7, 9, 20), draw::darker(stone, 0.1)).outline();
        s.rect(b.r(5, 58, 90, 4), draw::lighter(p.metal, 0.4));  // the plinth's top
        if (open) s.rect(b.r(40, 70, 20, 18), draw::darker(p.metal, 0.5));
    };
    auto clip = kit().opener(mb, "e9/statue", 520, 420, look);
    std::string dial = "e9/dial" + std::to_string(lock.dialFrames);
    if (!mb.has(dial)) digitDial(mb, dial, lock.dialFrames, 1, 60, 80);
    kit().card(clip, 50, 272, 420, 100, draw::darker(palette().metal, 0.2), 1, 1);
    dialRow(clip, dial, "n", static_cast<int>(lock.answer.size()), 70, 282, 80);
    kit().offered(clip, pictures::blue2, 260, 330);
    c.id["statue"] = clip.id();
}

Clips buildClips(MovieBuilder& mb) {
    Clips c;
    auto& id = c.id;
    const Palette& p = palette();
    statueClip(mb, c);
    // The dial locks of the close-ups, each in a tone of its own that its clue names.
    id["puzz4"] = lockClip(mb, "e9/puzz4", 4, kLocks[1].dialFrames, kit().safeLook(), 0xc9503c).id();
    {
        auto clip = lockClip(mb, "e9/puzz7", 4, kLocks[2].dialFrames, kit().chestLook(0x7d5cb0), 0x7d5cb0);
        kit().offered(clip, pictures::green2, 210, 250);
        id["puzz7"] = clip.id();
    }
    id["puzz9"] = lockClip(mb, "e9/puzz9", 4, kLocks[3].dialFrames, kit().safeLook(), 0x3d6fb9).id();
    {  // main4's copy of the blue safe: it opens there once the close-up's lock is open.
        auto clip = lockClip(mb, "e9/mpuzz9", 4, kLocks[3].dialFrames, kit().safeLook(), 0x3d6fb9);
        kit().offered(clip, pictures::green3, 150, 310);
        kit().offered(clip, pictures::cluePaper, 290, 310, "mc1");
        id["room/puzz9"] = clip.id();
    }
    id["puzz18"] = lockClip(mb, "e9/puzz18", 4, kLocks[4].dialFrames, kit().safeLook(), 0xf2c230).id();
    {
        auto clip = lockClip(mb, "e9/mpuzz18", 4, kLocks[4].dialFrames, kit().safeLook(), 0xf2c230);
        kit().offered(clip, pictures::pink4, 210, 310);
        id["room/puzz18"] = clip.id();
    }
    // The clips opened by a tap.
    {
        auto clip = kit().opener(mb, "e9/puzz2", 420, 360, kit().chestLook(0x8a5a36));
        kit().offered(clip, pictures::green1, 210, 200);
        id["puzz2"] = clip.id();
    }
    id["puzz5"] = kit().opener(mb, "e9/puzz5", 420, 420, [](Sketch& s, const Box& b, const Palette& pal, bool open) {
        draw::cupboard(s, Box{b.r(15, 5, 70, 90)}, pal, open);
    }).id();
    {
        auto clip = kit().opener(mb, "e9/puzz8", 420, 360, kit().chestLook(0x5a9e6f));
        kit().offered(clip, pictures::pink2, 210, 200);
        id["puzz8"] = clip.id();
    }
    {
        auto clip = kit().opener(mb, "e9/puzz11", 420, 420, [](Sketch& s, const Box& b, const Palette& pal, bool open) {
            draw::drawers(s, Box{b.r(10, 10, 80, 86)}, pal, 3, open);
        });
        kit().offered(clip, pictures::pink3, 210, 110);
        id["puzz11"] = clip.id();
    }
    {  // puzz6: a painting that swings aside to the code of the blue safe.
        auto clip = mb.clip("e9/puzz6", kOpenFrames);
        clip.stop(1).stop(kOpenFrames);
        kit().card(clip, 0, 0, 420, 320, draw::lighter(p.wall, 0.2), kOpenFrames, kOpenFrames);
        kit().words(clip, "The blue safe:", 20, 80, 380, draw::type::heading, kOpenFrames, kOpenFrames, true);
        kit().words(clip, codeText(kLocks[3].answer), 20, 150, 380, draw::type::title, kOpenFrames, kOpenFrames, true);
        for (int f = 1; f < kOpenFrames; ++f)
            kit().prop(clip, "e9/painting6", {0, 0, 420, 320},
                 [](Sketch& s, const Box& b, const Palette& pal) { draw::painting(s, b, pal, 0x3d6fb9); }, f, f);
        id["puzz6"] = clip.id();
    }
    {  // mpuzz4: a wall hatch that opens once the red safe is open.
        auto clip = kit().opener(mb, "e9/mpuzz4", 300, 300, [](Sketch& s, const Box& b, const Palette& pal, bool open) {
            draw::hatch(s, b, pal, open);
        });
        kit().offered(clip, pictures::pink1, 150, 150);
        id["mpuzz4"] = clip.id();
    }
    {  // puzz3: four emblems, twenty numbered cards; matched, the box below opens to the key.
        auto clip = mb.clip("e9/puzz3", kOpenFrames);
        clip.stop(1).stop(kOpenFrames);
        kit().card(clip, 0, 0, 780, 520, draw::darker(p.wood, 0.15));
        for (int k = 1; k <= 4; ++k)
            clip.place(emblemCard(mb, k)).at(20 + (k - 1) * 110.0, 20).onFrame(1).name("r" + std::to_string(k)).button();
        for (int n = 1; n <= kPairCards; ++n)
            clip.place(numberCard(mb, n)).at(20 + ((n - 1) % 10) * 76.0, 150 + ((n - 1) / 10) * 80.0).onFrame(1)
                .name("i" + std::to_string(n)).button();
        auto lid = mb.clip("e9/puzz3lid", 1);
        kit().prop(lid, "e9/puzz3lidface", {0, 0, 300, 150}, [](Sketch& s, const Box& b, const Palette& pal) {
            draw::chest(s, b, pal, false, 0x8a5a36);
        });
        clip.place(lid.id()).at(480, 340).span(1, kOpenFrames - 1).name("wopen");
        kit().prop(clip, "e9/puzz3open", {240, 320, 300, 180},
             [](Sketch& s, const Box& b, const Palette& pal) { draw::chest(s, b, pal, true, 0x8a5a36); }, kOpenFrames,
             kOpenFrames);
        kit().offered(clip, pictures::key, 390, 420);
        id["puzz3"] = clip.id();
    }
    {  // puzz16: twelve buttons; pressed in order, the panel opens to blue button 1.
        auto clip = kit().opener(mb, "e9/puzz16", 420, 360, [](Sketch& s, const Box& b, const Palette& pal, bool open) {
            draw::litDown(s.round(b.r(0, 0, 100, 100), 12, draw::darker(pal.metal, 0.2)));
            if (open) draw::hatch(s, Box{b.r(25, 20, 50, 60)}, pal, true);
        });
        for (int k = 1; k <= kSequenceButtons; ++k)
            clip.place(padButtonClip(mb, k)).at(60 + ((k - 1) % 4) * 80.0, 50 + ((k - 1) / 4) * 90.0).onFrame(1)
                .name("n" + std::to_string(k)).button();
        kit().offered(clip, pictures::blue1, 210, 180);
        id["puzz16"] = clip.id();
    }
    {  // puzz14: the sliding board; its last frame shows the tokens home and the passage.
        constexpr double pitch = 62;
        auto clip = mb.clip("e9/puzz14", 2);
        clip.stop(1).stop(2);
        kit().card(clip, 0, 0, 8 * pitch, 8 * pitch, draw::lighter(p.wood, 0.2));
        for (const auto& g : kSlideGoal) {  // each end cell ringed in the colour of the token it wants
            rt::Point at = slidePlace(g.cell, pitch);
            std::uint32_t tone = kTokenTones[g.frame];
            char key[32];
            std::snprintf(key, sizeof key, "e9/endring%d", g.frame);
            kit().prop(clip, key, {at.x - 4, at.y - 4, 64, 64}, [tone](Sketch& s, const Box& b, const Palette&) {
                s.round(b.r(0, 0, 100, 100), 10, tone);
            }, 1, 1);
        }
        std::string cellId = slideCell(mb);
        for (int k = 1; k <= kSlideCells; ++k) {
            rt::Point at = slidePlace(k, pitch);
            clip.place(cellId).at(at.x, at.y).onFrame(1).name("i" + std::to_string(k)).button();
        }
        clip.place(slidePicture(mb, "e9/slidesolved", kSlideGoal, pitch)).onFrame(2);
        auto passage = draw::spotClip(mb, "e9/passage", 120, 120, p, [](Sketch& s, const Box& b, const Palette& pal) {
            draw::hatch(s, b, pal, true);
        });
        clip.place(passage).at(4 * pitch - 60 + 31, 4 * pitch - 60 + 31).onFrame(2).name("main8").button();
        id["puzz14"] = clip.id();
    }
    {  // puzz19: the nine slots, then the colour rows, then the solved picture.
        constexpr double pitch = 74;
        auto clip = mb.clip("e9/puzz19", kBoardFrames);
        clip.stopOnEveryFrame();
        // The board itself, on every frame: a framed metal plate screwed to the wall.
        kit().prop(clip, "e9/colourboard", {0, 0, 420, 420}, [](Sketch& s, const Box& b, const Palette& pal) {
            s.round(b.r(0, 0, 100, 100), b.len(3), draw::darker(pal.metal, 0.3));
            draw::litDown(s.round(b.r(3, 3, 94, 94), b.len(2), draw::darker(pal.metal, 0.15)));
            for (auto [x, y] : {std::pair{1.8, 1.8}, {98.2, 1.8}, {1.8, 98.2}, {98.2, 98.2}})
                s.circle(b.at(x, y), b.len(1.2), draw::lighter(pal.metal, 0.3));
        });
        const std::uint32_t tones[] = {kBlue, kGreen, kPink};
        for (std::size_t colour = 0; colour < kColourSlots.size(); ++colour) {
            const auto& cs = kColourSlots[colour];
            for (std::size_t k = 0; k < cs.slots.size(); ++k)
                clip.place(buttonSlot(mb, tones[colour], cs.buttons[k]))
                    .at(20 + k * 98.0, 40 + colour * 130.0)
                    .onFrame(1)
                    .name(std::string(cs.slots[k].clip));
        }
        std::string cellId = colourCell(mb);
        for (int k = 1; k <= kColourCells; ++k) {
            rt::Point at = colourPlace(k, pitch);
            clip.place(cellId).at(22 + at.x, 22 + at.y).onFrame(2).name("i" + std::to_string(k)).button();
        }
        clip.place(colourPicture(mb, "e9/coloursolved", kColourGoal, pitch)).at(22, 22).onFrame(3);
        id["puzz19"] = clip.id();
    }
    {  // The door of main1: the key opens it on the passage to the third room.
        auto clip = kit().opener(mb, "e9/doorMc", 220, 420, [](Sketch& s, const Box& b, const Palette& pal, bool open) {
            draw::door(s, b, pal, open);
            if (!open) s.circle(b.at(80, 55), b.len(5), draw::kInk);
        });
        clip.place(draw::spotClip(mb, "e9/doorway", 150, 340, p)).at(35, 40).onFrame(clip.frames()).name("main3").button();
        id["doorMc"] = clip.id();
    }
    {  // The final door of main11.
        auto clip = mb.clip("e9/fdoorMc", 12);
        clip.stop(1).stop(12);
        kit().prop(clip, "e9/exitshut", {0, 0, 240, 440}, [](Sketch& s, const Box& b, const Palette& pal) { draw::door(s, b, pal, false); },
             1, 6);
        kit().prop(clip, "e9/exitopen", {0, 0, 240, 440}, [](Sketch& s, const Box& b, const Palette& pal) { draw::door(s, b, pal, true); },
             7, 12);
        id["fdoorMc"] = clip.id();
    }
    return c;
}

// ---- the views -------------------------------------------------------------------------------------

// The places of a room: four columns and three rows between the heads-up row and the arrows.
rt::Rect cell(int col, int row) { return {20 + col * 275.0, 96 + row * 205.0, 250, 185}; }

// Furniture that stands for a close-up with nothing to work in it.
enum class Look { Painting, Shelf, Vase, Plant, Lamp, Crate, Cupboard, Drawers, Note, Table, Bell, Screen, Safe, Magnifier };

draw::PropFn lookFn(Look look) {
    switch (look) {
        case Look::Painting: return [](Sketch& s, const Box& b, const Palette& p) { draw::painting(s, Box{b.r(15, 10, 70, 60)}, p); };
        case Look::Shelf: return [](Sketch& s, const Box& b, const Palette& p) { draw::shelf(s, Box{b.r(10, 10, 80, 80)}, p, 3); };
        case Look::Vase: return [](Sketch& s, const Box& b, const Palette& p) { draw::vase(s, Box{b.r(35, 20, 30, 70)}, p); };
        case Look::Plant: return [](Sketch& s, const Box& b, const Palette& p) { draw::plant(s, Box{b.r(30, 5, 40, 90)}, p); };
        case Look::Lamp: return [](Sketch& s, const Box& b, const Palette& p) { draw::lamp(s, Box{b.r(35, 5, 30, 90)}, p); };
        case Look::Crate: return [](Sketch& s, const Box& b, const Palette& p) { draw::crate(s, Box{b.r(25, 30, 50, 60)}, p); };
        case Look::Cupboard: return [](Sketch& s, const Box& b, const Palette& p) { draw::cupboard(s, Box{b.r(25, 5, 50, 90)}, p); };
        case Look::Drawers: return [](Sketch& s, const Box& b, const Palette& p) { draw::drawers(s, Box{b.r(20, 20, 60, 70)}, p); };
        case Look::Note: return [](Sketch& s, const Box& b, const Palette& p) { draw::noteOnWall(s, Box{b.r(30, 10, 40, 60)}, p, 3); };
        case Look::Table: return [](Sketch& s, const Box& b, const Palette& p) { draw::table(s, Box{b.r(10, 40, 80, 55)}, p); };
        case Look::Bell: return [](Sketch& s, const Box& b, const Palette& p) { draw::bell(s, Box{b.r(35, 15, 30, 50)}, p); };
        case Look::Screen: return [](Sketch& s, const Box& b, const Palette& p) { draw::screen(s, Box{b.r(20, 15, 60, 55)}, p, false); };
        case Look::Safe: return [](Sketch& s, const Box& b, const Palette& p) { draw::safe(s, Box{b.r(25, 20, 50, 70)}, p); };
        case Look::Magnifier:
            return [](Sketch& s, const Box& b, const Palette&) { draw::drawThing(s, Box{b.r(30, 20, 40, 60)}, {Thing::Magnifier}); };
    }
    return {};
}

const char* lookKey(Look look) {
    static const char* keys[] = {"painting", "shelf", "vase", "plant", "lamp", "crate", "cupboard",
                                 "drawers", "note", "table", "bell", "screen", "safe", "magnifier"};
    return keys[static_cast<int>(look)];
}

void standUnder(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(10, 82, 80, 16));
    s.round(b.r(6, 82, 88, 8), 3, p.wood);
}

// A close-up's place in a room: its clip's copy on a stand (covered by the spot), or the
// furniture it stands for.
struct Spot {
    const char* zoom;
    const char* clip;  // "" a drawn prop
    Look look;
    int col, row;
    double scale;
};

void spots(LevelArt& a, const char* view, const Clips& c, std::initializer_list<Spot> list) {
    for (const auto& s : list) {
        rt::Rect box = cell(s.col, s.row);
        if (*s.clip) {
            a.addProp(view, "e9/stand", box, standUnder);
            a.addRoomCopy(view, c.id.at(s.clip), s.clip, box.x + 20, box.y + 5, s.scale);
            a.addSpot(view, s.zoom, box);
        } else {
            a.addSpot(view, s.zoom, box, std::string("e9/spot/") + lookKey(s.look), lookFn(s.look));
        }
    }
}

// The furnished rooms place each close-up where its thing stands: a puzzle clip's copy
// `height` high with the middle of its foot at (x, bottom) and the close-up's spot over what it
// draws (a shadow under it when it stands on the floor), or the furniture a close-up with
// nothing to work shows, drawn in its own box (the kit's furniture casts its own shadow).
void copyAt(LevelArt& a, const char* view, const Clips& c, const char* zoom, const char* clip, double x,
            double bottom, double height, bool onFloor) {
    rt::Rect box = a.addStandingCopy(view, c.id.at(clip), clip, x, bottom, height, onFloor).box;
    a.addSpot(view, zoom, {box.x - 4, box.y - 4, box.width + 8, box.height + 8});
}
void furnish(LevelArt& a, const char* view, const char* zoom, Look look, rt::Rect box) {
    a.addSpot(view, zoom, box, std::string("e9/spot/") + lookKey(look), lookFn(look));
}

// A room's own clip, not covered by any spot: it is worked in the room.
void roomClip(LevelArt& a, const char* view, const Clips& c, const std::string& name, const std::string& symbolKey,
              double x, double y, double scale) {
    a.addRoomCopy(view, c.id.at(symbolKey), name, x, y, scale);
}

// The arrows of a room, named after the rooms they lead to: left and right along the bottom.
void arrows(LevelArt& a, const char* view, int left, int right) {
    auto arrow = [&](int to, bool toRight) {
        rt::Rect box = toRight ? rt::Rect{880, 724, 120, 60} : rt::Rect{200, 724, 120, 60};
        a.addSpot(view, "main" + std::to_string(to), box, toRight ? "e9/arrowright" : "e9/arrowleft",
                  [toRight](Sketch& k, const Box& b, const Palette& p) {
                      if (toRight)
                          k.polygon(b.pts({{0, 20}, {70, 20}, {70, 0}, {100, 50}, {70, 100}, {70, 80}, {0, 80}}), p.accent);
                      else
                          k.polygon(b.pts({{100, 20}, {30, 20}, {30, 0}, {0, 50}, {30, 100}, {30, 80}, {100, 80}}), p.accent);
                  });
    };
    if (left) arrow(left, false);
    if (right) arrow(right, true);
}

// What furnishes a room beside its spots: drawn first, under everything the player taps.
void decor(LevelArt& a, const char* view, const std::string& key, rt::Rect box, const draw::PropFn& look) {
    a.addProp(view, "e9/decor/" + key, box, look);
}
void windowLook(Sketch& s, const Box& b, const Palette& p) { draw::window(s, b, p); }
void plantLook(Sketch& s, const Box& b, const Palette& p) { draw::plant(s, b, p); }
void rugLook(Sketch& s, const Box& b, const Palette& p) { draw::rug(s, b, p); }
void crateLook(Sketch& s, const Box& b, const Palette& p) { draw::crate(s, b, p); }
// The frame the music room's big bell hangs from: two posts on feet and a beam.
void bellFrame(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(0, 94, 100, 6));
    s.rect(b.r(4, 4, 7, 92), p.wood);
    s.rect(b.r(89, 4, 7, 92), p.wood);
    s.rect(b.r(0, 0, 100, 7), draw::darker(p.wood, 0.1));
    s.rect(b.r(0, 92, 16, 6), draw::darker(p.wood, 0.2));
    s.rect(b.r(84, 92, 16, 6), draw::darker(p.wood, 0.2));
}

void rooms(LevelArt& a, const Clips& c) {
    const Palette& p = a.palette();
    a.caption("main1", "The hall");
    spots(a, "main1", c, {{"zoom1", "", Look::Note, 0, 0, 1}, {"zoom2", "puzz2", Look::Crate, 0, 1, 0.5}});
    a.addProp("main1", "e9/hallwindow", {330, 110, 240, 200}, [](Sketch& s, const Box& b, const Palette& pal) { draw::window(s, b, pal); });
    roomClip(a, "main1", c, "doorMc", "doorMc", 700, 200, 1.1);
    a.addProp("main1", "e9/hallrug", {300, 600, 360, 90}, [](Sketch& s, const Box& b, const Palette& pal) { draw::rug(s, b, pal); });
    arrows(a, "main1", 12, 2);

    a.caption("main2", "The parlour");
    // On the wall: the board of emblems, the hatch over the red safe, the painting. On the
    // floor: a standing lamp, the drawers, the safe, the table with its vase, the cupboard.
    copyAt(a, "main2", c, "zoom3", "puzz3", 170, 286, 172, false);
    roomClip(a, "main2", c, "mpuzz4", "mpuzz4", 382, 150, 0.45);
    copyAt(a, "main2", c, "zoom6", "puzz6", 725, 272, 160, false);
    furnish(a, "main2", "zoom23", Look::Lamp, {40, 330, 120, 280});
    furnish(a, "main2", "zoom21", Look::Drawers, {170, 380, 200, 220});
    furnish(a, "main2", "zoom4", Look::Safe, {360, 380, 180, 220});
    a.addProp("main2", "e9/parlourtable", {580, 430, 240, 160}, [](Sketch& s, const Box& b, const Palette& pal) { draw::table(s, b, pal); });
    furnish(a, "main2", "zoom20", Look::Vase, {650, 320, 100, 140});
    copyAt(a, "main2", c, "zoom5", "puzz5", 1000, 596, 300, true);
    arrows(a, "main2", 1, 4);

    a.caption("main3", "The study");
    // A shelf and a note on the wall, the desk with its screen and bell, the drawers in the
    // corner, a plant, and the two chests on the floor in front.
    furnish(a, "main3", "zoom24", Look::Shelf, {60, 120, 280, 160});
    furnish(a, "main3", "zoom25", Look::Note, {380, 130, 140, 150});
    furnish(a, "main3", "zoom26", Look::Plant, {20, 330, 120, 270});
    a.addProp("main3", "e9/studydesk", {560, 400, 360, 190}, [](Sketch& s, const Box& b, const Palette& pal) { draw::table(s, b, pal); });
    furnish(a, "main3", "zoom28", Look::Screen, {600, 299, 220, 170});
    furnish(a, "main3", "zoom27", Look::Bell, {820, 328, 100, 140});
    furnish(a, "main3", "zoom29", Look::Drawers, {940, 360, 200, 240});
    copyAt(a, "main3", c, "zoom7", "puzz7", 215, 640, 130, true);
    copyAt(a, "main3", c, "zoom8", "puzz8", 470, 660, 130, true);
    arrows(a, "main3", 1, 0);

    a.caption("main4", "The library");
    // The blue safe opens here once its close-up's lock is open; its top leads to the close-up.
    // It stands on the floor at the left, under the shelves; the table with its vase, a lamp
    // and a painting on the right, a crate in front.
    decor(a, "main4", "tablerug", {815, 578, 230, 34}, rugLook);  // the rug of zoom33, under the table
    a.addFloorShadow("main4", {30, 556, 270, 34});
    roomClip(a, "main4", c, "puzz9", "room/puzz9", 40, 375, 0.6);
    a.addSpot("main4", "zoom9", {40, 375, 252, 150});
    furnish(a, "main4", "zoom10", Look::Shelf, {60, 100, 250, 200});
    furnish(a, "main4", "zoom30", Look::Shelf, {480, 110, 230, 180});
    furnish(a, "main4", "zoom35", Look::Painting, {840, 90, 240, 190});
    furnish(a, "main4", "zoom32", Look::Table, {800, 380, 260, 220});
    furnish(a, "main4", "zoom31", Look::Vase, {850, 354, 100, 140});
    furnish(a, "main4", "zoom34", Look::Lamp, {1030, 290, 110, 310});
    furnish(a, "main4", "zoom36", Look::Crate, {380, 470, 240, 200});
    // The statue's code hangs here, in the statue's own colour.
    a.addNote("main4", {300, 320, 480, 150}, {"Under the statue:", codeText(kLocks[0].answer)}, draw::type::body);
    arrows(a, "main4", 2, 5);

    a.caption("main5", "The music room");
    decor(a, "main5", "musicwindow", {250, 110, 260, 200}, windowLook);
    decor(a, "main5", "musicrug", {240, 640, 420, 70}, rugLook);
    decor(a, "main5", "musicplant", {560, 430, 100, 210}, plantLook);
    decor(a, "main5", "bellframe", {690, 250, 320, 400}, bellFrame);
    spots(a, "main5", c, {{"zoom11", "puzz11", Look::Drawers, 0, 1, 0.4}, {"zoom12", "", Look::Note, 2, 0, 1}});
    a.addProp("main5", "e9/musicbell", {750, 280, 200, 300}, [](Sketch& s, const Box& b, const Palette& pal) { draw::bell(s, b, pal); });
    arrows(a, "main5", 4, 6);

    a.caption("main6", "The games room");
    spots(a, "main6", c, {{"zoom13", "", Look::Note, 0, 0, 1}, {"zoom14", "", Look::Magnifier, 0, 2, 1}});
    a.addProp("main6", "e9/boardtable", {380, 620, 500, 80}, [](Sketch& s, const Box& b, const Palette& pal) { draw::table(s, b, pal); });
    roomClip(a, "main6", c, "puzz14", "puzz14", 440, 100, 1.0);
    arrows(a, "main6", 5, 7);

    a.caption("main7", "The gallery");
    decor(a, "main7", "gallerywindow", {700, 110, 250, 200}, windowLook);
    decor(a, "main7", "galleryrug", {300, 686, 500, 46}, rugLook);
    decor(a, "main7", "galleryplant1", {120, 400, 120, 240}, plantLook);
    decor(a, "main7", "galleryplant2", {880, 400, 120, 240}, plantLook);
    spots(a, "main7", c, {{"zoom15", "", Look::Painting, 1, 0, 1}});
    a.addProp("main7", "e9/gallerybench", {300, 520, 500, 160}, [](Sketch& s, const Box& b, const Palette& pal) { draw::table(s, b, pal); });
    arrows(a, "main7", 6, 9);

    a.caption("main8", "The hidden room");
    decor(a, "main8", "hiddencrate2", {580, 540, 110, 100}, crateLook);
    decor(a, "main8", "hiddenlamp", {960, 270, 110, 350}, [](Sketch& s, const Box& b, const Palette& pal) {
        draw::lamp(s, b, pal, false);
    });
    spots(a, "main8", c, {{"zoom16", "puzz16", Look::Crate, 1, 0, 0.5}});
    a.addProp("main8", "e9/hiddencrate", {700, 440, 200, 200}, [](Sketch& s, const Box& b, const Palette& pal) { draw::crate(s, b, pal); });
    arrows(a, "main8", 6, 0);

    a.caption("main9", "The statue");
    decor(a, "main9", "statuerug", {300, 610, 520, 70}, rugLook);
    decor(a, "main9", "statueplant1", {130, 380, 130, 260}, plantLook);
    decor(a, "main9", "statueplant2", {860, 380, 130, 260}, plantLook);
    roomClip(a, "main9", c, "statue", "statue", 300, 150, 1.0);
    arrows(a, "main9", 7, 10);

    a.caption("main10", "The bedroom");
    decor(a, "main10", "bedroomwindow", {520, 110, 240, 200}, windowLook);
    decor(a, "main10", "bedroomrug", {360, 660, 420, 56}, rugLook);
    decor(a, "main10", "bedroomlamp", {880, 300, 110, 340}, [](Sketch& s, const Box& b, const Palette& pal) {
        draw::lamp(s, b, pal, true);
    });
    spots(a, "main10", c, {{"zoom17", "", Look::Note, 3, 0, 1}});
    a.addProp("main10", "e9/bed", {80, 380, 520, 300}, [](Sketch& s, const Box& b, const Palette& pal) { draw::bed(s, b, pal); });
    arrows(a, "main10", 9, 11);

    a.caption("main11", "The way out");
    // The yellow safe stands on a wall shelf.
    decor(a, "main11", "safeshelf", {44, 300, 290, 26}, [](Sketch& s, const Box& b, const Palette& pal) {
        draw::litRight(s.rect(b.r(0, 0, 100, 60), pal.wood));
        s.polygon(b.pts({{8, 60}, {16, 60}, {10, 100}}), draw::darker(pal.wood, 0.2));
        s.polygon(b.pts({{84, 60}, {92, 60}, {90, 100}}), draw::darker(pal.wood, 0.2));
    });
    // The colour board can be worked where it hangs; the buttons go in through its close-up.
    spots(a, "main11", c, {{"zoom19", "", Look::Magnifier, 0, 2, 1}});
    roomClip(a, "main11", c, "puzz18", "room/puzz18", 60, 100, 0.6);
    a.addSpot("main11", "zoom18", {60, 100, 252, 150});
    roomClip(a, "main11", c, "puzz19", "puzz19", 340, 250, 0.9);
    roomClip(a, "main11", c, "fdoorMc", "fdoorMc", 760, 140, 1.0);
    arrows(a, "main11", 10, 12);

    a.caption("main12", "The attic");
    decor(a, "main12", "atticwindow", {420, 100, 200, 170}, [](Sketch& s, const Box& b, const Palette& pal) {
        draw::window(s, b, pal, true);
    });
    decor(a, "main12", "atticcrate2", {370, 560, 100, 100}, crateLook);
    decor(a, "main12", "atticrug", {520, 650, 420, 60}, rugLook);
    a.addProp("main12", "e9/atticcrate", {120, 420, 240, 240}, [](Sketch& s, const Box& b, const Palette& pal) { draw::crate(s, b, pal); });
    a.addProp("main12", "e9/atticlamp", {700, 200, 160, 420}, [](Sketch& s, const Box& b, const Palette& pal) { draw::lamp(s, b, pal, false); });
    arrows(a, "main12", 11, 1);
    (void)p;
}

// A clue on a sheet across the middle of a close-up, in large words.
void clueNote(LevelArt& a, const std::string& view, const std::vector<std::string>& lines) {
    a.addNote(view, {240, 200, 660, 110 + static_cast<double>(lines.size()) * 50.0}, lines, draw::type::title);
}

void closeUps(LevelArt& a, const Clips& c) {
    static const char* captions[] = {"",
        "A note in the hall", "A small box", "Emblems and numbers", "A red safe", "A cupboard",
        "The parlour's painting", "A purple chest", "A green chest", "A blue safe", "The library's left shelf",
        "A chest of drawers", "The buttons' note", "The yellow safe's note", "A board of tokens",
        "The two boards' goals", "Twelve buttons", "A note in the bedroom", "A yellow safe", "The colour board",
        "The parlour's vase", "The open drawers", "Behind the drawers", "The parlour's lamp", "The study's shelf",
        "The purple chest's note", "A plant", "A bell", "A screen", "The study's drawers", "The library's right shelf",
        "The library's vase", "A table", "The rug under the table", "The library's lamp", "The library's painting",
        "A crate"};
    for (int n = 1; n <= kCloseUps; ++n) {
        a.caption("zoom" + std::to_string(n), captions[n]);
        a.addBack("zoom" + std::to_string(n));
    }
    // The puzzle clips full size.
    for (auto [view, name, x, y] : std::vector<std::tuple<const char*, const char*, double, double>>{
             {"zoom2", "puzz2", 360, 200},  {"zoom3", "puzz3", 180, 130},  {"zoom4", "puzz4", 360, 200},
             {"zoom5", "puzz5", 360, 160},  {"zoom6", "puzz6", 360, 200},  {"zoom7", "puzz7", 360, 200},
             {"zoom8", "puzz8", 360, 200},  {"zoom9", "puzz9", 360, 200},  {"zoom11", "puzz11", 360, 160},
             {"zoom14", "puzz14", 320, 90}, {"zoom16", "puzz16", 360, 200}, {"zoom18", "puzz18", 360, 200},
             {"zoom19", "puzz19", 360, 150}})
        a.addToView(view, c.id.at(name)).at(x, y).name(name);
    // The red safe's code torn in two: the first half in the hall, the rest in the bedroom.
    clueNote(a, "zoom1", {"The red safe:", codeText(kLocks[1].answer, "  ", 0, 2) + "  . ."});
    clueNote(a, "zoom17", {"The red safe:", ". .  " + codeText(kLocks[1].answer, "  ", 2)});
    clueNote(a, "zoom12", {"The twelve buttons:", pressText(kSequence, "  ")});
    clueNote(a, "zoom13", {"The yellow safe:", codeText(kLocks[4].answer)});
    clueNote(a, "zoom25", {"The purple chest:", codeText(kLocks[2].answer)});
    // Both boards' goals.
    a.addToView("zoom15", slidePicture(a.movie(), "e9/slidegoal", kSlideGoal, 40)).at(120, 180);
    a.addToView("zoom15", colourPicture(a.movie(), "e9/colourgoal", kColourGoal, 56)).at(640, 220);
    // The way on from the drawers of zoom21, and a closer look under the table of zoom32.
    a.addProp("zoom21", "e9/drawers21", {360, 160, 420, 420}, [](Sketch& s, const Box& b, const Palette& p) {
        draw::drawers(s, b, p, 3, true);
    });
    a.addSpot("zoom21", "zoom21A", {450, 190, 240, 120});
    a.addProp("zoom32", "e9/table32", {300, 300, 560, 320}, [](Sketch& s, const Box& b, const Palette& p) { draw::table(s, b, p); });
    a.addSpot("zoom32", "zoom33", {440, 560, 280, 80}, "e9/spot/under", [](Sketch& s, const Box& b, const Palette& p) {
        draw::rug(s, b, p);
    });
    // The close-ups with nothing to work: the furniture they show.
    const std::vector<std::pair<int, Look>> plain = {
        {10, Look::Shelf},    {20, Look::Vase},     {23, Look::Lamp},   {24, Look::Shelf},
        {26, Look::Plant},    {27, Look::Bell},     {28, Look::Screen},   {29, Look::Drawers}, {30, Look::Shelf},
        {31, Look::Vase},    {34, Look::Lamp},     {35, Look::Painting}, {36, Look::Crate}};
    for (auto [n, look] : plain)
        a.addProp("zoom" + std::to_string(n), std::string("e9/big/") + lookKey(look), {320, 130, 520, 520}, lookFn(look));
    // Behind the drawers: their back, pulled from the wall, its boards and the gap it left.
    a.addProp("zoom22", "e9/big/drawersback", {320, 130, 520, 520}, [](Sketch& s, const Box& b, const Palette& p) {
        s.noOutline().rect(b.r(4, 6, 92, 90), draw::darker(p.wall, 0.3)).outline();  // the shade on the wall
        s.shadow(b.r(12, 88, 76, 10));
        draw::litRight(s.rect(b.r(12, 10, 76, 82), draw::darker(p.wood, 0.1)));
        for (int i = 1; i < 4; ++i) s.line({b.at(12 + i * 19.0, 10), b.at(12 + i * 19.0, 92)}, draw::darker(p.wood, 0.35), 2);
        for (double u : {16.0, 84.0})
            for (double v : {14.0, 88.0}) s.circle(b.at(u, v), b.len(1.5), p.metal);
        s.rect(b.r(16, 92, 8, 6), draw::darker(p.wood, 0.3));
        s.rect(b.r(76, 92, 8, 6), draw::darker(p.wood, 0.3));
    });
    // Under the table: the rug its close-up shows there, large.
    a.addProp("zoom33", "e9/big/rugundertable", {220, 300, 720, 320}, [](Sketch& s, const Box& b, const Palette& p) {
        draw::rug(s, b, p);
    });
}

void innerView(LevelArt& a) {
    a.caption("iner1", "The clue paper");
    a.addClose("iner1");
    auto paper = a.movie().clip("e9/cluepaper", 1);
    kit().card(paper, 0, 0, 640, 420, palette().paper);
    for (int k = 1; k <= 4; ++k) {
        std::string pair(kPairs[static_cast<std::size_t>(k - 1)]);
        std::string number = pair.substr(pair.find('i') + 1);
        double x = 40 + ((k - 1) % 2) * 310.0, y = 40 + ((k - 1) / 2) * 190.0;
        paper.place(draw::objectShape(a.movie(), emblem(k), 110)).at(x + 60, y + 70);
        kit().words(paper, "= " + number, x + 130, y + 40, 140, draw::type::title, 0, 0, true);
    }
    // The paper large in the middle of the tray.
    const std::string& id = paper.id();
    draw::Fit fit =
        draw::fitInto(draw::drawnBoundsOfAllFrames(a.movie().movie(), id), layout::kInnerTrayInside, 0.5);
    a.addToView("iner1", id).at(fit.x, fit.y).scale(fit.scale);
}

void instructions(LevelArt& a) {
    a.instructions(
        {"Tap a spot to look closer; the arrows lead on to the next room.",
         "Tap an object to take it; drag it from the bar to where it belongs.",
         "Tap dials to turn them. Tap an emblem, then the number it belongs to.",
         "Tokens and colours: tap one, then an empty place next to it to move it.",
         "Bring the nine buttons to the colour board of the way out."});
}

}  // namespace

rt::MoviePtr buildEscape9Movie() {
    LevelArt a(kLevel, viewLabels(kRooms, kCloseUps, kInnerViews), kObjects);
    a.setObjectLooks(objectLooks());
    Clips c = buildClips(a.movie());
    instructions(a);
    rooms(a, c);
    closeUps(a, c);
    innerView(a);
    slideSound(a.movie());
    return a.finish();
}

template <>
rt::MoviePtr levelMovie<9>() {
    return buildEscape9Movie();
}

}  // namespace art
