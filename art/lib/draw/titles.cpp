#include "art/lib/draw/titles.h"

#include "art/lib/draw/props.h"

namespace art::draw {

namespace {

constexpr std::uint32_t kSky = 0x9fcbe6, kGrass = 0x7fae6b, kDark = 0x1d1a18, kGlow = 0xffe49a;

// The way out stands in the middle of the stage, behind the Play and Continue buttons.
const rt::Rect kMiddle{42, 26, 16, 44};

Box middle(const Box& b, double widen = 0, double raise = 0) {
    return Box{b.r(kMiddle.x - widen / 2, kMiddle.y - raise, kMiddle.width + widen, kMiddle.height + raise)};
}

// A sky over a ground line at `horizon` percent, for the levels that end outdoors.
void outdoors(Sketch& s, const Box& b, std::uint32_t sky, std::uint32_t ground, double horizon) {
    s.noOutline();
    s.rect(b.r(0, 0, 100, horizon), sky);
    s.rect(b.r(0, horizon * 0.55, 100, horizon * 0.45), mix(sky, kWhite, 0.25));
    s.rect(b.r(0, horizon, 100, 100 - horizon), ground);
    s.rect(b.r(0, horizon, 100, 3), darker(ground, 0.15));
    s.outline();
}

// Level 1: the window the player climbs out of, beside the jammed door.
void level1(Sketch& s, const Box& b, const Palette& p) {
    roomShell(s, b, p, 70);
    window(s, middle(b, 8, -4), p);
    door(s, Box{b.r(8, 28, 13, 42)}, p);
    plant(s, Box{b.r(78, 52, 8, 18)}, p);
}

// Level 2: a dark room, its door found in the torch's circle of light.
void level2(Sketch& s, const Box& b, const Palette& p) {
    roomShell(s, b, p, 70);
    s.noOutline();
    // The dark starts under the level's name, so the name still reads.
    s.rect(b.r(0, 20, 100, 4), kDark, 0.35);
    s.rect(b.r(0, 24, 100, 76), kDark, 0.72);
    s.ellipse(b.r(30, 22, 40, 62), kGlow, 0.22);
    s.ellipse(b.r(36, 26, 28, 52), kGlow, 0.2);
    s.outline();
    door(s, middle(b), p);
}

// Level 3: the ceiling hatch and the ladder up to it, to the right of the level's name.
void level3(Sketch& s, const Box& b, const Palette& p) {
    roomShell(s, b, p, 74);
    s.polygon(b.pts({{62, 0}, {90, 0}, {86, 10}, {66, 10}}), darker(p.wall, 0.3));
    hatch(s, Box{b.r(67, 1, 18, 8)}, p, true);
    const std::uint32_t rail = darker(p.wood, 0.1);
    s.line({b.at(69, 8), b.at(64, 92)}, rail, b.len(1.6));
    s.line({b.at(83, 8), b.at(88, 92)}, rail, b.len(1.6));
    for (int i = 0; i < 9; ++i) {
        double v = 14 + i * 9.0, t = (v - 8) / 84;
        s.line({b.at(69 - 5 * t, v), b.at(83 + 5 * t, v)}, p.wood, b.len(1.1));
    }
    s.shadow(b.r(62, 88, 28, 6));
    door(s, middle(b), p);
}

// Level 4: a steel door held by a lever, three bulbs over it waiting to light.
void level4(Sketch& s, const Box& b, const Palette& p) {
    roomShell(s, b, p, 70);
    Box d = middle(b);
    s.shadow(d.area);
    s.rect(d.r(-4, -2, 108, 102), darker(p.metal, 0.35));
    s.rect(d.r(6, 4, 88, 96), p.metal);
    for (int i = 0; i < 4; ++i) s.circle(d.at(14 + i * 24.0, 10), d.len(2), darker(p.metal, 0.3));
    s.rect(d.r(70, 46, 12, 10), darker(p.metal, 0.3));
    lever(s, Box{b.r(62, 36, 4, 14)}, p, true);
    for (int i = 0; i < 3; ++i) s.circle(b.at(45 + i * 5.0, 21), b.len(1.6), lighter(kGlow, 0.2));
    s.line({b.at(42, 21), b.at(58, 21)}, p.ink, 2);
}

// Level 5: an archway out to a pool in the garden.
void level5(Sketch& s, const Box& b, const Palette& p) {
    roomShell(s, b, p, 70);
    Box d = middle(b, 6);
    s.rect(d.r(-6, -4, 112, 104), darker(p.wall, 0.25));
    s.rect(d.r(0, 0, 100, 100), kSky);
    s.noOutline();
    s.rect(d.r(0, 60, 100, 40), kGrass);
    s.ellipse(d.r(14, 70, 72, 18), 0x4f8fbf);
    s.outline();
    plant(s, Box{b.r(30, 50, 8, 20)}, p);
    plant(s, Box{b.r(62, 50, 8, 20)}, p);
}

// Level 6: a door with a board of sliding tiles set into it.
void level6(Sketch& s, const Box& b, const Palette& p) {
    roomShell(s, b, p, 70);
    door(s, middle(b), p);
    Box panel{b.r(64, 34, 8, 12)};
    s.round(panel.area, 4, darker(p.metal, 0.2));
    for (int i = 0; i < 9; ++i)
        if (i != 8) tile(s, Box{panel.r(6 + (i % 3) * 30.0, 5 + (i / 3) * 30.0, 26, 26)}, p, p.accent);
}

// Level 7: a double door on a landing.
void level7(Sketch& s, const Box& b, const Palette& p) {
    roomShell(s, b, p, 70);
    Box d = middle(b, 10);
    door(s, Box{d.r(0, 0, 50, 100)}, p);
    door(s, Box{d.r(50, 0, 50, 100)}, p);
    lamp(s, Box{b.r(28, 8, 6, 16)}, p);
    lamp(s, Box{b.r(66, 8, 6, 16)}, p);
}

// Level 8: an arched door with a round light over it.
void level8(Sketch& s, const Box& b, const Palette& p) {
    roomShell(s, b, p, 70);
    Box d = middle(b, 2, 6);
    s.ellipse(d.r(-4, -2, 108, 40), darker(p.wood, 0.2));
    s.ellipse(d.r(6, 4, 88, 32), p.wood);
    door(s, Box{d.r(0, 18, 100, 82)}, p);
    s.circle(d.at(50, 12), d.len(9), lighter(kGlow, 0.3));
}

// Level 9: two doors side by side, one of them the way out.
void level9(Sketch& s, const Box& b, const Palette& p) {
    roomShell(s, b, p, 70);
    door(s, Box{b.r(22, 30, 14, 40)}, p);
    door(s, middle(b), p, true);
    painting(s, Box{b.r(68, 24, 14, 14)}, p);
}

// Level 10: the hub hall, doors all round it.
void level10(Sketch& s, const Box& b, const Palette& p) {
    roomShell(s, b, p, 66);
    for (double u : {6.0, 20.0, 72.0, 86.0}) door(s, Box{b.r(u, 34, 9, 32)}, p);
    door(s, middle(b, 0, -4), p);
    rug(s, Box{b.r(30, 76, 40, 16)}, p);
}

// Level 11: the workshop's roller shutter.
void level11(Sketch& s, const Box& b, const Palette& p) {
    roomShell(s, b, p, 70);
    Box d = middle(b, 14);
    s.shadow(d.area);
    s.rect(d.r(-3, -4, 106, 104), darker(p.metal, 0.4));
    s.rect(d.r(0, 0, 100, 100), p.metal);
    for (int i = 1; i < 14; ++i) s.line({d.at(0, i * 7.0), d.at(100, i * 7.0)}, darker(p.metal, 0.25), 2);
    s.round(d.r(40, 90, 20, 5), 3, darker(p.metal, 0.45));
    crate(s, Box{b.r(16, 54, 12, 16)}, p);
}

// Level 12: a round hatch turned by a wheel.
void level12(Sketch& s, const Box& b, const Palette& p) {
    roomShell(s, b, p, 72);
    Box d = middle(b, 8, 2);
    s.shadow(d.area);
    s.ellipse(d.r(0, 4, 100, 92), darker(p.metal, 0.35));
    s.ellipse(d.r(7, 11, 86, 78), p.metal);
    rt::Point c = d.at(50, 50);
    for (int a = 0; a < 360; a += 60) {
        auto rim = arc(c, d.len(22), d.len(22), a, a, 1);
        s.line({c, rim.front()}, darker(p.metal, 0.45), d.len(3));
    }
    s.frame({c.x - d.len(22), c.y - d.len(22), d.len(44), d.len(44)}, darker(p.metal, 0.45), d.len(3), d.len(22));
    s.circle(c, d.len(5), lighter(p.metal, 0.2));
}

// Level 13: the study's bookcase, swung aside on the way out.
void level13(Sketch& s, const Box& b, const Palette& p) {
    roomShell(s, b, p, 70);
    door(s, middle(b), p, true);
    shelf(s, Box{b.r(60, 24, 16, 46)}, p, 4);
    shelf(s, Box{b.r(24, 24, 16, 46)}, p, 4);
    plant(s, Box{b.r(82, 50, 7, 20)}, p);
}

// Level 14: a gate of iron bars at the end of the hall.
void level14(Sketch& s, const Box& b, const Palette& p) {
    roomShell(s, b, p, 70);
    Box d = middle(b, 10);
    s.rect(d.r(0, 0, 100, 100), darker(p.wall, 0.45));
    s.noOutline();
    s.rect(d.r(0, 70, 100, 30), darker(p.floor, 0.3));
    s.outline();
    for (int i = 0; i <= 8; ++i) s.line({d.at(i * 12.5, 0), d.at(i * 12.5, 100)}, darker(p.metal, 0.2), d.len(2.2));
    for (double v : {12.0, 88.0}) s.line({d.at(0, v), d.at(100, v)}, darker(p.metal, 0.2), d.len(3));
    s.round(d.r(44, 48, 12, 10), 3, p.accent);
    chest(s, Box{b.r(72, 56, 12, 14)}, p, false, p.accent);
}

// Level 15: the vault's round door.
void level15(Sketch& s, const Box& b, const Palette& p) {
    roomShell(s, b, p, 72);
    Box d = middle(b, 12, 4);
    s.shadow(d.area);
    s.ellipse(d.r(0, 0, 100, 100), darker(p.metal, 0.4));
    s.ellipse(d.r(6, 6, 88, 88), p.metal);
    s.ellipse(d.r(18, 18, 64, 64), lighter(p.metal, 0.12));
    rt::Point c = d.at(50, 50);
    for (int a = 0; a < 360; a += 45) {
        auto rim = arc(c, d.len(30), d.len(30), a, a, 1);
        s.circle(rim.front(), d.len(3), darker(p.metal, 0.3));
    }
    s.circle(c, d.len(10), darker(p.metal, 0.3));
    s.rect(d.r(48, 26, 4, 48), darker(p.metal, 0.5));
    s.rect(d.r(26, 48, 48, 4), darker(p.metal, 0.5));
}

// Level 16: the garden gate, outdoors under the sky.
void level16(Sketch& s, const Box& b, const Palette& p) {
    outdoors(s, b, kSky, kGrass, 66);
    s.noOutline();
    s.circle(b.at(84, 14), b.len(6), 0xfff0b0);
    s.outline();
    for (int i = 0; i < 40; ++i) {
        double u = i * 2.5;
        if (u > 38 && u < 62) continue;
        s.rect(b.r(u + 0.3, 44, 1.9, 26), lighter(p.wood, 0.25));
    }
    s.rect(b.r(0, 50, 38, 2), p.wood);
    s.rect(b.r(62, 50, 38, 2), p.wood);
    s.rect(b.r(62, 62, 38, 2), p.wood);
    s.rect(b.r(0, 62, 38, 2), p.wood);
    Box gate = middle(b, 6, -10);
    s.rect(gate.r(-4, -6, 8, 108), darker(p.wood, 0.2));
    s.rect(gate.r(96, -6, 8, 108), darker(p.wood, 0.2));
    for (int i = 0; i < 6; ++i) s.rect(gate.r(6 + i * 15.0, 6, 12, 90), p.wood);
    s.line({gate.at(6, 20), gate.at(94, 20)}, darker(p.wood, 0.2), gate.len(4));
    s.line({gate.at(6, 80), gate.at(94, 80)}, darker(p.wood, 0.2), gate.len(4));
    s.line({gate.at(6, 80), gate.at(94, 20)}, darker(p.wood, 0.2), gate.len(3));
    plant(s, Box{b.r(24, 62, 8, 18)}, p);
    plant(s, Box{b.r(70, 60, 9, 20)}, p);
}

void plainRoom(Sketch& s, const Box& b, const Palette& p) {
    roomShell(s, b, p, 70);
    door(s, middle(b), p);
}

}  // namespace

void titlePicture(int level, Sketch& s, const Box& b, const Palette& p) {
    using Drawer = void (*)(Sketch&, const Box&, const Palette&);
    static const Drawer drawers[] = {plainRoom, level1,  level2,  level3,  level4,  level5,  level6,  level7, level8,
                                     level9,    level10, level11, level12, level13, level14, level15, level16};
    constexpr int count = sizeof drawers / sizeof drawers[0];
    drawers[level >= 1 && level < count ? level : 0](s, b, p);
}

}  // namespace art::draw
