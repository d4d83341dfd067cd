/*
 * Draws the game's small objects as stacked flat shapes and registers each drawing once as a named
 * symbol. objectShape builds a name from the look and the size, returns at once if the builder has
 * it, and otherwise sets the outline and lets drawThing fill a sketch that becomes the symbol.
 * Shapes are placed on a grid of 100 laid over the box, and later ones cover earlier ones, so the
 * order of calls is part of the picture. A recipe that turns the outline off turns it on again
 * before it ends.
 */
#include "art/lib/draw/objects.h"

#include <cmath>
#include <cstdio>

namespace art::draw {

namespace {

// 0 means that no colour was chosen and the thing's own default is used, so pure black cannot be
// asked for this way.
std::uint32_t or_(std::uint32_t c, std::uint32_t fallback) { return c ? c : fallback; }

// Walks 2 x tips points round the box's centre, tips and notches in turn, 180 / tips degrees
// apart. With 5 tips from -90 the first stands straight up, since y grows downward, the notch
// follows at -54 and the next tip at -18. Radii are hundredths of the shorter side, so the star
// keeps its proportions in a box that is not square.
std::vector<rt::Point> starPoints(const Box& b, int tips, double outer, double inner, double turn = -90) {
    std::vector<rt::Point> out;
    rt::Point c = b.at(50, 50);
    double unit = std::min(b.area.width, b.area.height) / 100;
    for (int i = 0; i < 2 * tips; ++i) {
        double r = (i % 2 ? inner : outer) * unit;
        double a = (turn + i * 180.0 / tips) * M_PI / 180;
        out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return out;
}

// A long thing lying on a slant, from (u0, v0) to (u1, v1), in its colour with an outline.
void bar(Sketch& s, const Box& b, double u0, double v0, double u1, double v1, double width, std::uint32_t color) {
    // Ink first and 4 units wider, then the colour along the same path, which leaves a rim of 2
    // units on either side. Swapped, the ink would hide the colour.
    s.line({b.at(u0, v0), b.at(u1, v1)}, kInk, b.len(width + 4));
    s.line({b.at(u0, v0), b.at(u1, v1)}, color, b.len(width));
}

// The shaft starts at 40, inside either bow (the square one ends at 44, the round one at 48), and
// the bow is drawn later so that it hides that end. Variant 1 has the square bow and a second
// tooth of 10 instead of 20.
void key(Sketch& s, const Box& b, std::uint32_t c, int variant) {
    bar(s, b, 40, 50, 88, 50, 9, c);
    s.rect(b.r(72, 50, 6, 16), c).rect(b.r(82, 50, 6, variant == 1 ? 10 : 20), c);
    if (variant == 1) {
        s.round(b.r(8, 30, 36, 40), b.len(6), c);
        s.rect(b.r(18, 42, 16, 16), darker(c, 0.4));
    } else {
        s.circle(b.at(28, 50), b.len(20), c);
        s.circle(b.at(28, 50), b.len(8), darker(c, 0.45));
    }
}

void stone(Sketch& s, const Box& b, std::uint32_t c, int variant) {
    s.shadow(b.r(10, 10, 80, 80));
    if (variant == 1) {  // flat
        s.polygon(b.pts({{8, 62}, {26, 44}, {66, 40}, {92, 54}, {84, 72}, {36, 78}}), c);
        s.noOutline();
        s.polygon(b.pts({{26, 50}, {62, 46}, {78, 54}, {40, 56}}), lighter(c, 0.25));
    } else if (variant == 2) {  // pointed
        s.polygon(b.pts({{18, 80}, {40, 20}, {60, 26}, {84, 80}}), c);
    } else {  // round
        s.ellipse(b.r(14, 22, 72, 60), c);
        s.noOutline();
        s.ellipse(b.r(28, 32, 24, 14), lighter(c, 0.35));
    }
    // Undoes noOutline for the flat and the round stone; without it, whatever is drawn next in
    // this sketch would lack its outline.
    s.outline();
}

void flower(Sketch& s, const Box& b, std::uint32_t c, int variant) {
    s.line({b.at(50, 50), b.at(50, 96)}, 0x4f8a43, b.len(6));
    s.polygon(b.pts({{50, 78}, {70, 66}, {66, 78}}), 0x5f9a52);
    // Each step of the variant adds a petal to the five, spread evenly: 0 puts them 72 degrees
    // apart, 1 puts them 60. Their centres lie 18 out with a radius of 13, so they leave a gap of
    // 5 in the middle, which the centre disc of 11, drawn afterwards, covers.
    int petals = 5 + variant;
    for (int i = 0; i < petals; ++i) {
        double a = i * 360.0 / petals * M_PI / 180;
        rt::Point c0 = b.at(50, 36);
        double r = b.len(18);
        s.circle({c0.x + r * std::cos(a), c0.y + r * std::sin(a)}, b.len(13), c);
    }
    s.circle(b.at(50, 36), b.len(11), variant == 1 ? 0x6b3d1e : 0xf6d04d);
}

void feather(Sketch& s, const Box& b, std::uint32_t c, int variant) {
    // Added to the points at the lower left and taken from those at the upper right, so a higher
    // variant stands steeper: the quill runs from 16 to 76 across for variant 0 and from 24 to 68
    // for variant 1.
    double tilt = variant * 8;
    s.polygon(b.pts({{20 + tilt, 90}, {28 + tilt, 52}, {48, 18}, {80 - tilt, 6}, {70 - tilt, 36}, {50, 66}}), c);
    s.noOutline();
    s.polygon(b.pts({{30 + tilt, 70}, {50, 40}, {72 - tilt, 14}, {56, 42}}), lighter(c, 0.3));
    s.outline();
    s.line({b.at(16 + tilt, 96), b.at(76 - tilt, 10)}, darker(c, 0.5), b.len(3));
}

void torch(Sketch& s, const Box& b, std::uint32_t c, bool lit) {
    // The glow goes down first so that the torch lies on top of it, and it has no ink, which would
    // give the light a hard edge.
    if (lit) {
        s.noOutline();
        s.circle(b.at(24, 50), b.len(26), 0xffe49a, 0.6);
        s.outline();
    }
    s.round(b.r(30, 38, 60, 24), b.len(6), c);
    s.polygon(b.pts({{12, 30}, {32, 36}, {32, 64}, {12, 70}}), lighter(c, 0.2));
    s.ellipse(b.r(8, 30, 10, 40), lit ? 0xfff3b0 : 0xc9d6df);
    s.rect(b.r(56, 44, 10, 12), darker(c, 0.4));
}

}  // namespace

// Paints one object into a box of the caller's sketch, starting with whatever outline the caller
// has set. What the variant changes is decided case by case, and a case that does not test it
// looks the same for all variants. There is no default branch, so a thing without a case would
// leave the sketch as it was.
void drawThing(Sketch& s, const Box& b, const ObjectLook& look) {
    const std::uint32_t c0 = look.color;
    const int v = look.variant;
    switch (look.thing) {
        case Thing::Key: key(s, b, or_(c0, 0xd4a73a), v); break;
        case Thing::Stone: stone(s, b, or_(c0, 0x9a9a96), v); break;
        case Thing::Stick: {
            std::uint32_t c = or_(c0, 0x8a5a36);
            bar(s, b, 12, v ? 70 : 84, 88, v ? 30 : 16, 9, c);
            if (!v) bar(s, b, 52, 50, 66, 64, 5, c);
            break;
        }
        case Thing::Rope: {
            std::uint32_t c = or_(c0, 0xc9a46a);
            // Both coils stop short of a full turn, by 30 and by 20 degrees, so the rope shows
            // loose ends. The outer one gets its ink and colour before the inner one starts, so
            // the inner lies on top where their rims meet.
            std::vector<rt::Point> coil = arc(b.at(50, 50), b.area.width * 0.34, b.area.height * 0.3, 0, 330, 22);
            s.line(coil, kInk, b.len(14));
            s.line(coil, c, b.len(10));
            auto inner = arc(b.at(50, 50), b.area.width * 0.2, b.area.height * 0.17, 0, 340, 16);
            s.line(inner, kInk, b.len(14));
            s.line(inner, c, b.len(10));
            break;
        }
        case Thing::Feather: feather(s, b, or_(c0, 0xe9e4d8), v); break;
        case Thing::Flower: flower(s, b, or_(c0, 0xe0566b), v); break;
        case Thing::Skull: {
            std::uint32_t c = or_(c0, 0xeee7d6);
            s.ellipse(b.r(18, 10, 64, 60), c);
            s.rect(b.r(32, 62, 36, 24), c);
            s.circle(b.at(37, 42), b.len(9), kInk).circle(b.at(63, 42), b.len(9), kInk);
            s.polygon(b.pts({{50, 52}, {45, 62}, {55, 62}}), kInk);
            break;
        }
        case Thing::Mask: {
            std::uint32_t c = or_(c0, 0xc9503c);
            s.polygon(b.pts({{14, 20}, {86, 20}, {82, 60}, {50, 92}, {18, 60}}), c);
            // Variant 1 adds a peak above the brow and 2 a yellow band across it; any other
            // variant is the bare face.
            if (v == 1) s.polygon(b.pts({{14, 20}, {50, 8}, {86, 20}}), darker(c, 0.2));
            if (v == 2) s.rect(b.r(14, 16, 72, 8), 0xf2c230);
            s.ellipse(b.r(26, 36, 18, 12), kInk).ellipse(b.r(56, 36, 18, 12), kInk);
            s.line({b.at(40, 70), b.at(60, 70)}, kInk, b.len(4));
            break;
        }
        case Thing::Torch: torch(s, b, or_(c0, 0x5a6a78), v == 1); break;
        case Thing::Battery: {
            // The default colour follows the variant, green for 0 and blue for the rest; a colour
            // given in the look overrides both.
            std::uint32_t c = or_(c0, v ? 0x3d8eb9 : 0x4f9d5a);
            s.round(b.r(22, 18, 56, 72), b.len(6), c);
            s.rect(b.r(40, 10, 20, 8), 0xb0b4b8);
            s.rect(b.r(22, 62, 56, 28), darker(c, 0.35));
            s.noOutline();
            s.polygon(b.pts({{54, 26}, {40, 46}, {50, 46}, {44, 60}, {60, 38}, {50, 38}}), 0xf6d04d);
            s.outline();
            break;
        }
        case Thing::Book: {
            std::uint32_t c = or_(c0, 0x7b3f61);
            // The pages are drawn first, 4 units to the right of the cover and below it, so only a
            // strip along those two edges stays visible.
            s.rect(b.r(18, 16, 64, 72), 0xf3ecd8);
            s.rect(b.r(14, 12, 64, 72), c);
            s.rect(b.r(14, 12, 10, 72), darker(c, 0.25));
            s.rect(b.r(34, 30, 34, 10), lighter(c, 0.5));
            break;
        }
        case Thing::Paper: {
            std::uint32_t c = or_(c0, 0xf7f1e3);
            // Each corner slides 6 units per variant toward the next, the top left one to the
            // right, the top right one down and so on, which turns the sheet clockwise. Variant 1
            // has its first corner at 22 instead of 16.
            double t = v * 6;
            s.polygon(b.pts({{16 + t, 12}, {76, 10 + t}, {84 - t, 88}, {20, 86 - t}}), c);
            for (int i = 0; i < 4; ++i)
                s.line({b.at(28, 28 + i * 14.0), b.at(i == 3 ? 52 : 70, 28 + i * 14.0)}, 0x8a8478, b.len(3));
            break;
        }
        case Thing::Coin: {
            std::uint32_t c = or_(c0, 0xf2c230);
            s.circle(b.at(50, 50), b.len(34), darker(c, 0.15));
            s.circle(b.at(50, 50), b.len(24), c);
            s.rect(b.r(46, 36, 8, 28), darker(c, 0.3));
            break;
        }
        // Where a thing has two materials, the look's colour goes to one part and the other stays
        // fixed: here it is the blade, on the screwdriver the grip.
        case Thing::Knife:
            s.polygon(b.pts({{10, 56}, {60, 44}, {62, 56}, {14, 62}}), or_(c0, 0xc9d1d6));
            s.round(b.r(60, 42, 30, 16), b.len(5), 0x6b4a33);
            break;
        case Thing::ScrewDriver:
            bar(s, b, 12, 50, 56, 50, 5, 0xb8c0c6);
            s.round(b.r(52, 38, 38, 24), b.len(10), or_(c0, 0xd9a441));
            break;
        case Thing::Hacksaw:
            s.line(b.pts({{12, 64}, {12, 30}, {80, 30}, {80, 64}}), or_(c0, 0x3d6fb9), b.len(6));
            s.rect(b.r(12, 60, 70, 8), 0xc9d1d6);
            s.round(b.r(78, 40, 14, 36), b.len(5), 0x2b2622);
            break;
        case Thing::Hammer:
            bar(s, b, 30, 88, 54, 30, 8, 0x8a5a36);
            s.polygon(b.pts({{24, 20}, {76, 34}, {72, 48}, {20, 34}}), or_(c0, 0x7d8b94));
            break;
        case Thing::Cutter:
            bar(s, b, 20, 80, 56, 40, 6, 0xc9d1d6);
            bar(s, b, 80, 80, 44, 40, 6, 0xc9d1d6);
            s.circle(b.at(24, 84), b.len(12), or_(c0, 0xc9503c)).circle(b.at(76, 84), b.len(12), or_(c0, 0xc9503c));
            break;
        case Thing::Magnet: {
            std::uint32_t c = or_(c0, 0xd2433c);
            // Angles grow clockwise on the screen, so 180 to 360 is the upper half. The bend ends
            // at 24 and 76 across, the middles of the two legs, and its width of 20 equals theirs,
            // so in a square box bend and legs join without a step.
            auto u = arc(b.at(50, 44), b.area.width * 0.26, b.area.height * 0.26, 180, 360, 12);
            s.line(u, kInk, b.len(24));
            s.line(u, c, b.len(20));
            s.rect(b.r(14, 44, 20, 40), c).rect(b.r(66, 44, 20, 40), c);
            s.rect(b.r(14, 72, 20, 12), 0xd8dde0).rect(b.r(66, 72, 20, 12), 0xd8dde0);
            break;
        }
        case Thing::Mobile:
            s.round(b.r(28, 8, 44, 84), b.len(8), or_(c0, 0x2b2f36));
            s.rect(b.r(33, 16, 34, 60), 0x6fa3c7);
            s.circle(b.at(50, 84), b.len(4), 0x9aa0a6);
            break;
        case Thing::Pillow:
            s.polygon(b.pts({{8, 26}, {50, 34}, {92, 24}, {86, 50}, {92, 78}, {50, 70}, {8, 80}, {14, 52}}),
                      or_(c0, 0xe8e2f2));
            s.line({b.at(26, 52), b.at(74, 52)}, 0xb8afc9, b.len(3));
            break;
        case Thing::Star:
            // Each variant turns the star by 36 degrees, half the distance between tips, so 1
            // stands on its head. Any variant but 0 is also fatter, its notches at 24 rather than
            // 18.
            s.polygon(starPoints(b, 5, 44, v ? 24 : 18, -90 + v * 36), or_(c0, 0xf2c230));
            break;
        case Thing::Symbol: {
            std::uint32_t c = or_(c0, 0x3d8eb9);
            // The variant counts round in threes: 0 and 3 are the six-pointed star, 1 is the
            // diamond, 2 the triangle.
            if (v % 3 == 0) s.polygon(starPoints(b, 6, 40, 20), c);
            else if (v % 3 == 1) s.polygon(b.pts({{50, 8}, {92, 50}, {50, 92}, {8, 50}}), c);
            else s.polygon(b.pts({{50, 10}, {90, 84}, {10, 84}}), c);
            s.circle(b.at(50, 54), b.len(8), lighter(c, 0.5));
            break;
        }
        case Thing::Lever:
            bar(s, b, 16, 84, 70, 24, 8, 0x7d8b94);
            s.circle(b.at(74, 20), b.len(12), or_(c0, 0xc9503c));
            break;
        case Thing::LeverPart:
            s.round(b.r(30, 20, 40, 60), b.len(10), or_(c0, 0xc9503c));
            s.rect(b.r(44, 70, 12, 22), 0x7d8b94);
            break;
        case Thing::Iron:
            if (v == 1) {  // a bar of iron
                s.polygon(b.pts({{10, 60}, {24, 40}, {90, 40}, {76, 60}}), or_(c0, 0x6e7378));
                s.polygon(b.pts({{10, 60}, {76, 60}, {76, 70}, {10, 70}}), darker(or_(c0, 0x6e7378), 0.3));
            } else {  // a cast iron weight
                s.polygon(b.pts({{18, 86}, {28, 36}, {72, 36}, {82, 86}}), or_(c0, 0x4b4f54));
                s.line(arc(b.at(50, 36), b.area.width * 0.14, b.area.height * 0.16, 180, 360, 8), 0x4b4f54, b.len(8));
            }
            break;
        case Thing::SlingShot:
            bar(s, b, 50, 92, 50, 56, 8, or_(c0, 0x8a5a36));
            // The arms start at 58, below the stem's upper end at 56, so the three bars overlap at
            // the fork and leave no gap.
            bar(s, b, 50, 58, 26, 18, 7, or_(c0, 0x8a5a36));
            bar(s, b, 50, 58, 74, 18, 7, or_(c0, 0x8a5a36));
            s.line({b.at(26, 20), b.at(50, 40), b.at(74, 20)}, 0xc9a46a, b.len(3));
            break;
        case Thing::Box: {
            std::uint32_t c = or_(c0, 0xb07a48);
            // Three faces share the corner at 50, 48. The top is lightened, the left keeps the
            // colour and the right is darkened, to suit light from above and from the left.
            s.polygon(b.pts({{12, 34}, {50, 20}, {88, 34}, {50, 48}}), lighter(c, 0.2));
            s.polygon(b.pts({{12, 34}, {50, 48}, {50, 90}, {12, 74}}), c);
            s.polygon(b.pts({{88, 34}, {50, 48}, {50, 90}, {88, 74}}), darker(c, 0.2));
            break;
        }
        case Thing::Wood:
            s.round(b.r(10, 34, 76, 32), b.len(14), or_(c0, 0x9a6a40));
            s.ellipse(b.r(72, 34, 20, 32), 0xd9b98a);
            s.ellipse(b.r(77, 44, 10, 12), 0xb8925f);
            break;
        case Thing::Pipe:
            s.rect(b.r(10, 38, 80, 24), or_(c0, 0x8d9aa6));
            s.rect(b.r(6, 34, 10, 32), darker(or_(c0, 0x8d9aa6), 0.2));
            s.rect(b.r(84, 34, 10, 32), darker(or_(c0, 0x8d9aa6), 0.2));
            break;
        case Thing::Wheel: {
            std::uint32_t c = or_(c0, 0x5a6a78);
            s.circle(b.at(50, 50), b.len(40), c);
            s.circle(b.at(50, 50), b.len(28), lighter(c, 0.5));
            // Three lines through the centre, 60 degrees apart, make six spokes. Their half length
            // equals the radius of the pale disc, so they meet the rim, and the hub drawn last
            // covers the crossing.
            for (int i = 0; i < 3; ++i) {
                double a = i * 60 * M_PI / 180;
                rt::Point m = b.at(50, 50);
                double r = b.len(28);
                s.line({{m.x - r * std::cos(a), m.y - r * std::sin(a)}, {m.x + r * std::cos(a), m.y + r * std::sin(a)}},
                       c, b.len(5));
            }
            s.circle(b.at(50, 50), b.len(8), c);
            break;
        }
        case Thing::Bulb:
            s.circle(b.at(50, 38), b.len(28), or_(c0, 0xfff0a8));
            s.rect(b.r(38, 62, 24, 22), 0xb0b4b8);
            s.line({b.at(38, 70), b.at(62, 70)}, kInk, b.len(2));
            break;
        case Thing::Gold:
            s.polygon(b.pts({{10, 70}, {26, 40}, {78, 40}, {92, 70}}), or_(c0, 0xf2c230));
            s.noOutline();
            s.polygon(b.pts({{30, 46}, {74, 46}, {78, 52}, {28, 52}}), 0xfbe58a);
            s.outline();
            break;
        case Thing::Heart: {
            std::uint32_t c = or_(c0, 0xd2433c);
            // The outline runs as one path: the left lobe from its outer side to the dip, the
            // right lobe from the dip outward, then the lower point. The left arc ends near 49, 28
            // and the right one starts near 51, 28, so the lobes meet with hardly a step. Joining
            // the parts in another order would make the path cross itself.
            auto pts = arc(b.at(32, 38), b.area.width * 0.2, b.area.height * 0.2, 150, 330, 8);
            auto right = arc(b.at(68, 38), b.area.width * 0.2, b.area.height * 0.2, 210, 390, 8);
            pts.insert(pts.end(), right.begin(), right.end());
            pts.push_back(b.at(50, 88));
            s.polygon(pts, c);
            break;
        }
        case Thing::Remote:
            s.round(b.r(32, 8, 36, 84), b.len(8), or_(c0, 0x3a3f46));
            for (int i = 0; i < 3; ++i) s.circle(b.at(50, 30 + i * 18.0), b.len(6), i ? 0xd8dde0 : 0xd2433c);
            break;
        case Thing::Frame:
            s.rect(b.r(14, 14, 72, 72), or_(c0, 0xb07a48));
            s.rect(b.r(26, 26, 48, 48), 0x9fcbe6);
            break;
        case Thing::Flask:
            s.polygon(b.pts({{40, 10}, {60, 10}, {60, 36}, {86, 88}, {14, 88}, {40, 36}}), 0xdfeef5);
            // The liquid takes the look's colour, the glass does not. Its top corners lie on the
            // sloping walls: at height 64 the right wall is at 60 + 26 x 28 / 52 = 74. Another
            // level needs new corners worked out the same way.
            s.polygon(b.pts({{26, 64}, {74, 64}, {86, 88}, {14, 88}}), or_(c0, 0x5a9e6f));
            break;
        case Thing::Bell: {
            std::uint32_t c = or_(c0, 0xd9a441);
            s.polygon(b.pts({{30, 24}, {70, 24}, {78, 70}, {88, 80}, {12, 80}, {22, 70}}), c);
            s.circle(b.at(50, 86), b.len(7), darker(c, 0.3));
            s.rect(b.r(44, 12, 12, 12), darker(c, 0.2));
            break;
        }
        case Thing::Glass: {
            // A drinking glass; the variant draws a different third of a picture on it.
            s.polygon(b.pts({{22, 12}, {78, 12}, {70, 88}, {30, 88}}), 0xdfeef5);
            // At height 50 the walls stand at 26 and 74, halfway between 22 and 78 at the top and
            // 30 and 70 at the foot, so the tint ends exactly on them.
            s.noOutline().polygon(b.pts({{26, 50}, {74, 50}, {70, 88}, {30, 88}}), or_(c0, 0x6fa3c7), 0.7).outline();
            if (v == 1) s.circle(b.at(50, 34), b.len(8), kInk);
            if (v == 2) s.rect(b.r(40, 26, 20, 16), kInk);
            break;
        }
        case Thing::Bug:
            s.ellipse(b.r(26, 24, 48, 62), or_(c0, 0x3f7a3a));
            s.circle(b.at(50, 20), b.len(12), kInk);
            s.line({b.at(50, 30), b.at(50, 86)}, kInk, b.len(3));
            break;
        case Thing::Ant:
            for (int i = 0; i < 3; ++i) s.circle(b.at(24 + i * 26.0, 50), b.len(12 + (i == 2 ? 4 : 0)), or_(c0, 0x4a2e22));
            break;
        case Thing::Apple:
            s.circle(b.at(50, 56), b.len(34), or_(c0, 0xd2433c));
            s.line({b.at(50, 22), b.at(54, 10)}, 0x6b4a33, b.len(5));
            s.polygon(b.pts({{54, 18}, {74, 8}, {68, 22}}), 0x5f9a52);
            break;
        case Thing::Pot:
            s.polygon(b.pts({{18, 30}, {82, 30}, {74, 88}, {26, 88}}), or_(c0, 0xb8643c));
            s.rect(b.r(14, 24, 72, 10), darker(or_(c0, 0xb8643c), 0.2));
            if (v == 1) s.noOutline().ellipse(b.r(20, 26, 60, 8), 0x6fa3c7).outline();
            break;
        case Thing::FishFood:
            // This branch leaves the case by its own break, so the closed tin below is not drawn
            // over it.
            if (v == 2) {  // cut open: the tin without its lid, flakes heaped over the rim
                s.round(b.r(24, 30, 52, 60), b.len(8), or_(c0, 0xe2b13c));
                s.ellipse(b.r(22, 22, 56, 16), 0x5a3a20);
                for (int i = 0; i < 5; ++i) s.circle(b.at(32 + i * 9.0, 24 - (i % 2) * 6.0), b.len(5), 0xd06a2a);
                s.ellipse(b.r(34, 52, 32, 18), 0x3d8eb9);
                break;
            }
            s.round(b.r(24, 20, 52, 70), b.len(8), or_(c0, 0xe2b13c));
            s.rect(b.r(24, 12, 52, 12), 0xd8dde0);
            s.ellipse(b.r(34, 46, 32, 18), 0x3d8eb9);
            break;
        case Thing::Handle:
            s.line(b.pts({{20, 70}, {20, 30}, {80, 30}, {80, 70}}), kInk, b.len(16));
            s.line(b.pts({{20, 70}, {20, 30}, {80, 30}, {80, 70}}), or_(c0, 0x7d8b94), b.len(11));
            break;
        case Thing::Ball:
            s.circle(b.at(50, 50), b.len(36), or_(c0, 0x3d8eb9));
            s.line(arc(b.at(50, 50), b.area.width * 0.36, b.area.height * 0.14, 0, 180, 10), kWhite, b.len(4));
            break;
        case Thing::Button:
            s.circle(b.at(50, 50), b.len(34), or_(c0, 0xc9503c));
            s.circle(b.at(50, 50), b.len(22), lighter(or_(c0, 0xc9503c), 0.3));
            // Variants 1 to 4 are sewing buttons with that many holes (1: two, 2: three ...).
            if (v > 0) {
                int holes = v + 1;
                // Starting from -90 puts the first hole at the top, and the rest follow evenly:
                // variant 1 gives holes at 50, 40 and 50, 60.
                for (int h = 0; h < holes; ++h) {
                    double a = (h * 360.0 / holes - 90) * 3.14159265358979 / 180;
                    s.circle(b.at(50 + 10 * std::cos(a), 50 + 10 * std::sin(a)), b.len(4), darker(or_(c0, 0xc9503c), 0.4));
                }
            }
            break;
        case Thing::Rod:
            bar(s, b, 12, 80, 88, 20, 8, or_(c0, 0x6e7378));
            break;
        case Thing::Crown:
            s.polygon(b.pts({{14, 78}, {14, 30}, {32, 52}, {50, 22}, {68, 52}, {86, 30}, {86, 78}}), or_(c0, 0xf2c230));
            s.circle(b.at(50, 64), b.len(6), 0xd2433c);
            break;
        case Thing::Piece:
            s.polygon(b.pts({{20, 20}, {60, 20}, {60, 40}, {80, 40}, {80, 80}, {20, 80}}), or_(c0, 0x5a9e6f));
            break;
        case Thing::Shape:
            s.polygon(starPoints(b, 4, 42, 16, -90), or_(c0, 0x7d5cb0));
            break;
        case Thing::Injection:
            bar(s, b, 14, 50, 70, 50, 16, or_(c0, 0xdfeef5));
            bar(s, b, 70, 50, 90, 50, 3, 0x9aa0a6);
            s.rect(b.r(8, 38, 6, 24), 0x7d8b94);
            if (v == 1) s.rect(b.r(30, 45, 36, 10), or_(c0, 0x5a9e6f));  // filled
            break;
        case Thing::Medicine:
            s.round(b.r(28, 24, 44, 64), b.len(8), or_(c0, 0xf7f1e3));
            s.rect(b.r(24, 12, 52, 14), 0xd2433c);
            s.rect(b.r(44, 44, 12, 28), 0xd2433c).rect(b.r(36, 52, 28, 12), 0xd2433c);
            break;
        case Thing::Magnifier:
            // The handle's inner end lies about 23 from the lens's centre, within the rim's radius
            // of 28, so the rim drawn afterwards hides it.
            bar(s, b, 56, 56, 86, 86, 9, 0x6b4a33);
            s.circle(b.at(40, 40), b.len(28), or_(c0, 0x7d8b94));
            s.circle(b.at(40, 40), b.len(20), 0xcfe8f3);
            break;
        case Thing::Sword:
            s.polygon(b.pts({{12, 88}, {18, 80}, {80, 14}, {88, 12}, {86, 20}, {24, 86}}), or_(c0, 0xc9d1d6));
            s.line({b.at(14, 70), b.at(34, 90)}, 0x6b4a33, b.len(8));
            break;
        case Thing::Arrow:
            bar(s, b, 10, 86, 80, 16, 4, 0x8a5a36);
            s.polygon(b.pts({{90, 6}, {66, 18}, {82, 34}}), or_(c0, 0x7d8b94));
            s.polygon(b.pts({{10, 86}, {8, 70}, {18, 78}}), 0xc9503c);
            break;
        case Thing::Thread: {  // a spool of thread, wound in its colour, its loose end hanging
            std::uint32_t c = or_(c0, 0xc9503c);
            // How far each side draws in at mid-height: variant 1 narrows the winding from 44 to
            // 32, variant 2 to 20, and the others stay straight.
            double waist = v == 1 ? 6 : v == 2 ? 12 : 0;
            s.polygon(b.pts({{28, 22}, {72, 22}, {72 - waist, 50}, {72, 78}, {28, 78}, {28 + waist, 50}}), c);
            for (double y : {34.0, 50.0, 66.0}) s.line({b.at(30, y), b.at(70, y)}, darker(c, 0.25), b.len(2));
            s.round(b.r(20, 12, 60, 10), 3, 0xb07a48).round(b.r(20, 78, 60, 10), 3, 0xb07a48);
            s.line({b.at(72, 60), b.at(84, 74), b.at(80, 90)}, c, b.len(3));
            break;
        }
        case Thing::Spade:  // a handle and a pointed blade
            bar(s, b, 22, 12, 52, 58, 7, 0x8a5a36);
            s.polygon(b.pts({{44, 52}, {66, 42}, {86, 78}, {74, 92}, {56, 84}}), or_(c0, 0x9aa4ac));
            break;
        case Thing::Statue: {  // a figure on a plinth; the variant changes its head and arms
            std::uint32_t c = or_(c0, 0xb8b2a6);
            s.shadow(b.r(20, 80, 60, 14));
            s.rect(b.r(28, 78, 44, 12), darker(c, 0.2));
            s.polygon(b.pts({{38, 78}, {40, 44}, {60, 44}, {62, 78}}), c);
            // Head and arms follow separate tests on the variant: 1 has the square head and the
            // left arm, 3 the round head and both arms, 4 the square head and the right arm.
            if (v % 3 == 1)
                s.rect(b.r(40, 20, 20, 22), c);
            else
                s.circle(b.at(50, 32), b.len(11), c);
            if (v % 2 == 1) s.line({b.at(40, 50), b.at(26, 36)}, darker(c, 0.15), b.len(6));
            if (v >= 3) s.line({b.at(60, 50), b.at(74, 36)}, darker(c, 0.15), b.len(6));
            break;
        }
        case Thing::Ladder: {
            std::uint32_t c = or_(c0, 0xa0703e);
            s.line({b.at(30, 8), b.at(30, 92)}, c, b.len(7)).line({b.at(70, 8), b.at(70, 92)}, c, b.len(7));
            for (double y : {20.0, 38.0, 56.0, 74.0}) s.line({b.at(30, y), b.at(70, y)}, darker(c, 0.15), b.len(5));
            break;
        }
        case Thing::Mushroom: {  // a cap on a stem; the variant spots or stripes the cap
            std::uint32_t c = or_(c0, 0xc9503c);
            s.round(b.r(40, 50, 20, 38), b.len(6), 0xf1e6cf);
            s.polygon(b.pts({{12, 56}, {24, 28}, {50, 16}, {76, 28}, {88, 56}}), c);
            s.noOutline();
            // Spots belong to variants 0 and 2 and the stripe to 1 and up, so 2 shows both and 3
            // only the stripe.
            if (v == 0 || v == 2)
                for (const rt::Point& spot : {rt::Point{34, 36}, rt::Point{56, 28}, rt::Point{68, 44}})
                    s.circle(b.at(spot.x, spot.y), b.len(5), 0xf7f1e3);
            if (v >= 1) s.rect(b.r(20, 46, 60, 5), darker(c, 0.3));
            s.outline();
            break;
        }
        case Thing::Scroll:  // a rolled sheet with a ribbon
            s.round(b.r(14, 34, 72, 32), b.len(10), or_(c0, 0xe9d8a6));
            s.ellipse(b.r(8, 32, 14, 36), darker(or_(c0, 0xe9d8a6), 0.15));
            s.rect(b.r(46, 32, 8, 36), 0xc9503c);
            break;
        case Thing::Fuse:  // the colour is the glass; variant 1 is blown, its wire broken
            s.round(b.r(24, 36, 52, 28), b.len(6), or_(c0, 0xd8e4ea));
            if (look.variant == 1) {
                s.line({b.at(26, 50), b.at(40, 44), b.at(46, 52)}, kInk, b.len(2));
                s.line({b.at(56, 48), b.at(60, 44), b.at(74, 50)}, kInk, b.len(2));
            } else {
                s.line({b.at(26, 50), b.at(40, 44), b.at(50, 56), b.at(60, 44), b.at(74, 50)}, kInk, b.len(2));
            }
            // The caps end at 26 and begin at 74, just where the wire stops, so it seems to run
            // into them. They also overlap the glass by 2 units at each end.
            s.round(b.r(8, 32, 18, 36), b.len(4), 0xb0b4b8);
            s.round(b.r(74, 32, 18, 36), b.len(4), 0xb0b4b8);
            break;
        case Thing::WateringCan: {  // a round-bellied can, its spout reaching up to a rose
            std::uint32_t c = or_(c0, 0x5a9e6f);
            // Spout and handle come before the body, which covers the spout's root at 66, 58; the
            // dark ellipse of the opening, drawn last, covers the handle's feet at height 40.
            s.line({b.at(66, 58), b.at(90, 28)}, darker(c, 0.1), b.len(7));
            s.polygon(b.pts({{86, 20}, {98, 28}, {92, 36}, {82, 30}}), darker(c, 0.2));
            s.line(arc(b.at(40, 40), b.len(20), b.len(18), 180, 360), darker(c, 0.25), b.len(6));
            s.round(b.r(14, 40, 54, 48), b.len(10), c);
            s.noOutline().rect(b.r(18, 46, 10, 36), lighter(c, 0.3), 0.8).outline();
            s.ellipse(b.r(14, 36, 54, 10), darker(c, 0.15));
            break;
        }
        case Thing::Spanner: {  // a flat bar with an open jaw at one end and a ring at the other
            std::uint32_t c = or_(c0, 0x8d9aa6);
            bar(s, b, 28, 72, 72, 28, 10, c);
            // The hole in the ring is a painted pale disc, not an opening, so what lies behind the
            // spanner does not show through it.
            s.circle(b.at(24, 76), b.len(15), c).noOutline().circle(b.at(24, 76), b.len(7), 0xf7f1e3).outline();
            s.polygon(b.pts({{64, 16}, {78, 10}, {92, 24}, {86, 38}, {80, 32}, {84, 24}, {76, 18}, {70, 22}}), c);
            break;
        }
        case Thing::Funnel: {
            std::uint32_t c = or_(c0, 0xb8c0c6);
            s.rect(b.r(44, 58, 12, 32), darker(c, 0.15));
            s.polygon(b.pts({{12, 18}, {88, 18}, {56, 60}, {44, 60}}), c);
            s.noOutline().polygon(b.pts({{22, 22}, {34, 22}, {48, 56}, {45, 56}}), lighter(c, 0.4), 0.8).outline();
            s.ellipse(b.r(10, 12, 80, 12), darker(c, 0.25));
            break;
        }
        case Thing::Fence: {
            std::uint32_t c = or_(c0, 0xe8dcc0);
            s.rect(b.r(8, 40, 84, 9), darker(c, 0.2)).rect(b.r(8, 66, 84, 9), darker(c, 0.2));
            // x is a picket's left edge: each is 10 wide with its point at x + 5, so the last
            // stands from 78 to 88. The rails are already down, so the pickets pass in front of
            // them.
            for (double x : {12.0, 34.0, 56.0, 78.0})
                s.polygon(b.pts({{x, 26}, {x + 5, 16}, {x + 10, 26}, {x + 10, 88}, {x, 88}}), c);
            break;
        }
        case Thing::CrowBar: {
            std::uint32_t c = or_(c0, 0xb8463c);
            std::vector<rt::Point> hook = arc(b.at(72, 24), b.len(12), b.len(12), 150, 360, 8);
            // Putting the foot before the arc's first point makes shaft and hook one path, from
            // 22, 84 straight to about 62, 30 and then round to 84, 24. As two separate inked
            // lines, the second's ink would cut across the first's colour.
            hook.insert(hook.begin(), b.at(22, 84));
            s.line(hook, kInk, b.len(12)).line(hook, c, b.len(8));
            s.line({b.at(22, 84), b.at(12, 88)}, kInk, b.len(7)).line({b.at(22, 84), b.at(12, 88)}, c, b.len(4));
            break;
        }
        case Thing::Pillar: {
            std::uint32_t c = or_(c0, 0xcfc8b8);
            s.rect(b.r(36, 20, 28, 62), c);
            for (double u : {43.0, 50.0, 57.0}) s.line({b.at(u, 22), b.at(u, 80)}, darker(c, 0.2), 2);
            s.rect(b.r(26, 10, 48, 10), lighter(c, 0.2)).rect(b.r(24, 82, 52, 10), lighter(c, 0.2));
            break;
        }
    }
}

// The thing goes in as its enum number, so adding one in the middle of the enum renames those
// after it. The colour goes in as given: 0 stays 000000 and is not replaced by the thing's
// default.
std::string lookName(const ObjectLook& look) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d/%06x/%d", static_cast<int>(look.thing), static_cast<unsigned>(look.color),
                  look.variant);
    return buf;
}

// The size is part of the name because the drawing itself depends on it: the outline does not grow
// in step with small sizes.
std::string objectShape(MovieBuilder& mb, const ObjectLook& look, double size) {
    char sz[16];
    std::snprintf(sz, sizeof sz, "%g", size);
    std::string id = "kit/object/" + lookName(look) + "/" + sz;
    if (mb.has(id)) return id;
    Sketch s;
    // One fortieth of the size, but at least 1.5: an object of 100 gets 2.5, and from 60 down the
    // line stays at 1.5.
    s.outline(kInk, std::max(1.5, size / 40));
    // The box is centred on the origin, so the symbol is placed by its middle: size 100 spans -50
    // to 50 both ways.
    drawThing(s, Box{{-size / 2, -size / 2, size, size}}, look);
    return s.shape(mb, id);
}

}  // namespace art::draw
