/*
 * Draws the rooms, furniture, locks and buttons of a scene as flat pictures, each built from
 * simple shapes placed by percent of a box and coloured mostly from a palette. Shapes are laid
 * from back to front, so changing their order changes what is hidden. Flags such as open, pressed
 * or on pick one form of a picture; nothing is remembered between calls. The sketch does carry its
 * outline setting from call to call, so each function that turns it off turns it on again before
 * returning. Small helpers supply the knobs, the side shading and the floor joints.
 */
#include "art/lib/draw/props.h"

#include <cmath>

namespace art::draw {

namespace {
// These colours are the same under every palette. kDark fills openings and holes, and kGlow marks
// something lit, live or pressed.
constexpr std::uint32_t kSky = 0x9fcbe6, kNight = 0x243147, kDark = 0x1d1a18, kGlow = 0xffe49a;

// The radius is a length in the sketch, not a percent, so callers convert it with b.len first.
void knob(Sketch& s, rt::Point c, double r, const Palette& p) {
    s.circle(c, r, lighter(p.metal, 0.35)).shadeRight(lighter(p.metal, 0.1));
}
// The light of a room falls from above and from the left: a front turns darker toward its
// right side, a round thing toward its far side.
Sketch& lit(Sketch& s, std::uint32_t c, double by = 0.18) { return s.shadeRight(darker(c, by)); }
}  // namespace

// ---- the room ----------------------------------------------------------------------------------

void roomShell(Sketch& s, const Box& b, const Palette& p, double floorLine) {
    s.noOutline();
    // The wall lit from the ceiling, darker toward the floor, in faint wallpaper stripes.
    // The stripes are opaque in the colours they show over the wall: a translucent figure of
    // this size is blended pixel by pixel in the first frame of every view that shows it.
    const std::uint32_t top = lighter(p.wall, 0.12), foot = darker(p.wall, 0.1);
    s.rect(b.r(0, 0, 100, floorLine), top).shadeDown(foot);
    // A stripe is half as wide as the step between two, about 4.2 against 8.3, so stripes and bare
    // wall alternate evenly. Each is shaded downward like the wall itself, which keeps the
    // contrast faint from top to bottom.
    for (int i = 0; i < 12; ++i)
        s.rect(b.r(i * 100.0 / 12, 0, 100.0 / 24, floorLine), darker(top, 0.035)).shadeDown(darker(foot, 0.035));
    // The band under the ceiling comes after the stripes to cover their upper ends.
    s.rect(b.r(0, 0, 100, 6), darker(p.wall, 0.2)).shadeDown(darker(p.wall, 0.05));
    // The floor in the shade of the wall at the back, lighter toward the front, its boards
    // running to the middle of the far wall.
    s.rect(b.r(0, floorLine, 100, 100 - floorLine), darker(p.floor, 0.2)).shadeDown(lighter(p.floor, 0.06));
    for (int i = 1; i < 6; ++i) {
        // The gaps between the boards' cross lines grow with the square of i, which makes the
        // floor seem to come forward. With the floor line at 64 they fall at 65, 68, 73, 80 and
        // 89; i = 6 would be the box's lower edge and is left out.
        double v = floorLine + (100 - floorLine) * (i * i) / 36.0;
        s.line({b.at(0, v), b.at(100, v)}, darker(p.floor, 0.22), 1.5);
    }
    floorJoints(s, b, floorLine, 7, 7, 21, darker(p.floor, 0.18), 1.5);
    s.rect(b.r(0, floorLine, 100, 2), darker(p.floor, 0.3));  // the skirting's shadow
    // The skirting board stands on the wall just above the floor line and covers the lower ends of
    // the stripes, so it is drawn after them.
    s.rect(b.r(0, floorLine - 2.5, 100, 2.5), lighter(p.wood, 0.05)).shadeDown(darker(p.wood, 0.2));
    s.outline();
}

// Draws the lines that run from the far wall to the front, fanned out from the middle of the box.
// atWall and atFront are the distances between neighbours at the two ends; the more atFront
// exceeds atWall, the steeper the perspective looks. The outline setting is left as the caller has
// it.
void floorJoints(Sketch& s, const Box& b, double wall, int each, double atWall, double atFront, std::uint32_t color,
                 double width) {
    // Counting from -each to each gives one joint in the middle and the same number on both sides,
    // at most 2 * each + 1 in all.
    for (int i = -each; i <= each; ++i) {
        double u0 = 50 + i * atWall, u1 = 50 + i * atFront, v1 = 100;
        // A joint that already starts outside the box is dropped. For the cut below this means
        // that u0 is inside and u1 outside, so their difference is never zero and the end stays
        // between the wall and the front.
        if (u0 < 0 || u0 > 100) continue;
        if (u1 < 0 || u1 > 100) {
            double side = u1 < 0 ? 0 : 100;
            // Cuts the joint where it meets the side of the box, keeping its slope. With the wall
            // at 64 and distances of 7 and 21, joint 3 runs from 71 toward 113; it meets 100 after
            // 29/42 of the way, at a height of about 88.9.
            v1 = wall + (100 - wall) * (side - u0) / (u1 - u0);
            u1 = side;
        }
        s.line({b.at(u0, wall), b.at(u1, v1)}, color, width);
    }
}

void window(Sketch& s, const Box& b, const Palette& p, bool night) {
    s.rect(b.r(0, 0, 100, 92), lighter(p.wood, 0.5));
    s.rect(b.r(8, 7, 84, 78), night ? kNight : kSky);
    s.noOutline();
    if (!night) {
        s.ellipse(b.r(16, 18, 30, 12), kWhite, 0.8);
        s.ellipse(b.r(52, 30, 28, 10), kWhite, 0.7);
        s.polygon(b.pts({{8, 85}, {30, 62}, {50, 78}, {72, 58}, {92, 80}, {92, 85}}), 0x7fae6b);
    } else {
        s.circle(b.at(72, 25), b.len(8), 0xf3f0d0);
    }
    s.outline();
    // The glazing bars follow the view so that they stand in front of clouds, hills and moon.
    s.line({b.at(50, 7), b.at(50, 85)}, lighter(p.wood, 0.5), b.len(4));
    s.line({b.at(8, 46), b.at(92, 46)}, lighter(p.wood, 0.5), b.len(4));
    // The hills have no outline and reach the edge of the pane, and the bars end there too, so the
    // pane's ink edge is drawn once more on top.
    s.frame(b.r(8, 7, 84, 78), p.ink, 2);
    // The sill sticks out 4 percent beyond the box on both sides.
    s.rect(b.r(-4, 90, 108, 10), p.wood);
}

void closeUpBackdrop(Sketch& s, const Box& b, const Palette& p) {
    s.noOutline();
    const std::uint32_t wall = lighter(p.wall, 0.1);
    s.rect(b.r(0, 0, 100, 100), lighter(wall, 0.08)).shadeDown(darker(wall, 0.12));
    // The pale spot is opaque in the colour it shows over the wall: the same look, and a
    // translucent figure this size would be blended pixel by pixel in every close-up's first frame.
    s.ellipse(b.r(10, 10, 80, 75), mix(wall, lighter(p.wall, 0.35), 0.6));
    s.rect(b.r(0, 86, 100, 14), darker(p.floor, 0.18)).shadeDown(lighter(p.floor, 0.05));
    // This strip covers the line where wall and floor meet at 86.
    s.rect(b.r(0, 85, 100, 1.5), darker(p.wood, 0.1));
    s.outline();
}

void innerBackdrop(Sketch& s, const Box& b, const Palette& p) {
    s.noOutline();
    s.rect(b.r(0, 0, 100, 100), darker(p.floor, 0.55));
    s.ellipse(b.r(18, 16, 64, 70), darker(p.floor, 0.35), 0.8);
    // The outline has to be back on here so that the sheet gets an ink edge, unlike the dark
    // ground behind it.
    s.outline();
    s.round(b.r(24, 20, 52, 62), b.len(3), lighter(p.paper, 0.1), 0.96);
}

// ---- furniture ---------------------------------------------------------------------------------

void door(Sketch& s, const Box& b, const Palette& p, bool open) {
    s.shadow(b.r(0, 0, 100, 100));
    s.rect(b.r(0, 0, 100, 100), darker(p.wood, 0.2));  // the frame
    if (open) {
        s.rect(b.r(8, 5, 84, 95), kDark);
        s.noOutline();
        // Light falling through the doorway, drawn before the door leaf so that the leaf covers
        // its left corner.
        s.polygon(b.pts({{8, 100}, {92, 100}, {70, 70}, {30, 70}}), lighter(p.floor, 0.3), 0.5);
        s.outline();
        // The leaf keeps its full height at the hinge, 5 to 100, and shrinks to 12 to 94 at its
        // free edge, which makes it look swung away from the viewer. The return skips the closed
        // leaf with its panels and knob.
        s.polygon(b.pts({{8, 5}, {28, 12}, {28, 94}, {8, 100}}), p.wood);
        return;
    }
    // lit shades the figure that was drawn last, so it wraps the call that draws it. Its colour
    // argument sets the dark right side and may differ from the fill: the panels are filled with a
    // lighter wood but fade to a shade of the plain one.
    lit(s.rect(b.r(8, 5, 84, 95), p.wood), p.wood);
    lit(s.rect(b.r(18, 12, 64, 30), lighter(p.wood, 0.12)), p.wood, 0.1);
    lit(s.rect(b.r(18, 50, 64, 40), lighter(p.wood, 0.12)), p.wood, 0.1);
    knob(s, b.at(80, 55), b.len(5), p);
}

void cupboard(Sketch& s, const Box& b, const Palette& p, bool open) {
    s.shadow(b.r(0, 0, 100, 100));
    s.rect(b.r(0, 0, 100, 8), darker(p.wood, 0.1));
    lit(s.rect(b.r(3, 8, 94, 88), p.wood), p.wood);
    s.rect(b.r(6, 96, 10, 4), darker(p.wood, 0.3));
    s.rect(b.r(84, 96, 10, 4), darker(p.wood, 0.3));
    if (open) {
        s.rect(b.r(8, 12, 84, 80), kDark);
        s.line({b.at(8, 52), b.at(92, 52)}, darker(p.wood, 0.1), b.len(3));
        // The open doors reach 6 percent outside the box on each side, so neighbours placed close
        // to a cupboard can be overlapped.
        s.polygon(b.pts({{8, 12}, {-6, 18}, {-6, 88}, {8, 92}}), lighter(p.wood, 0.1));
        s.polygon(b.pts({{92, 12}, {106, 18}, {106, 88}, {92, 92}}), lighter(p.wood, 0.1));
        return;
    }
    // The left door is lighter and darkens less than the right one, so the light seems to fade
    // across the whole front.
    lit(s.rect(b.r(8, 12, 41, 80), lighter(p.wood, 0.14)), p.wood, 0.06);
    lit(s.rect(b.r(51, 12, 41, 80), lighter(p.wood, 0.08)), p.wood, 0.12);
    knob(s, b.at(45, 52), b.len(3), p);
    knob(s, b.at(55, 52), b.len(3), p);
}

void drawers(Sketch& s, const Box& b, const Palette& p, int count, bool open) {
    s.shadow(b.r(0, 0, 100, 100));
    lit(s.rect(b.r(0, 0, 100, 94), p.wood), p.wood);
    s.rect(b.r(4, 94, 10, 6), darker(p.wood, 0.3));
    s.rect(b.r(86, 94, 10, 6), darker(p.wood, 0.3));
    // A count of zero or less becomes one drawer, which also keeps the next line from dividing by
    // zero.
    count = std::max(1, count);
    double h = 86.0 / count;
    for (int i = 0; i < count; ++i) {
        // Each drawer takes h of the height and its front is 3 less, which leaves a rail between
        // fronts. With four drawers h is 21.5, so the second front starts at 25.5 and is 18.5
        // high.
        double v = 4 + i * h;
        if (open && i == 0) {
            s.rect(b.r(6, v, 88, h - 3), kDark);
            s.polygon(b.pts({{2, v + h - 3}, {98, v + h - 3}, {104, v + h + 6}, {-4, v + h + 6}}), lighter(p.wood, 0.15));
            continue;
        }
        lit(s.rect(b.r(6, v, 88, h - 3), lighter(p.wood, 0.14)), p.wood, 0.1);
        s.round(b.r(40, v + h / 2 - 4, 20, 5), b.len(1), lighter(p.metal, 0.2));
    }
}

void chest(Sketch& s, const Box& b, const Palette& p, bool open, std::uint32_t color) {
    // A colour of 0 means the palette's wood, so a pure black chest can't be asked for.
    std::uint32_t body = color ? color : p.wood;
    s.shadow(b.r(0, 0, 100, 100));
    if (open) {
        // The raised lid and the dark inside are drawn before the body, which then covers them
        // from 40 down and leaves only a strip of the opening, 36 to 40, in view.
        s.polygon(b.pts({{4, 40}, {96, 40}, {90, 0}, {10, 0}}), lighter(body, 0.1));
        s.rect(b.r(4, 36, 92, 10), kDark);
    }
    lit(s.rect(b.r(2, 40, 96, 60), body), body);
    s.rect(b.r(2, 40, 96, 8), darker(body, 0.15));
    // The closed lid goes on after the body, because it overlaps the body's upper edge by 4. The
    // straps and the clasp follow, so that they lie over both.
    if (!open) s.round(b.r(0, 22, 100, 22), b.len(6), lighter(body, 0.16)).shadeDown(darker(body, 0.05));
    s.rect(b.r(14, 22, 8, 78), p.metal);
    s.rect(b.r(78, 22, 8, 78), p.metal);
    s.rect(b.r(44, 40, 12, 16), lighter(p.metal, 0.2));
    s.circle(b.at(50, 49), b.len(2), p.ink);
}

void shelf(Sketch& s, const Box& b, const Palette& p, int boards) {
    boards = std::max(1, boards);
    for (int i = 0; i < boards; ++i) {
        // The boards share the height evenly, and the lowest starts at 88 for any count: two
        // boards start at 38 and 88. The brackets end 22 below a board's top, so the lowest pair
        // hangs to 110, outside the box.
        double v = 100.0 * (i + 1) / boards - 12;
        s.noOutline();
        s.rect(b.r(2, v + 10, 96, 4), kBlack, 0.12);
        s.outline();
        s.rect(b.r(0, v, 100, 10), lighter(p.wood, 0.1)).shadeDown(darker(p.wood, 0.12));
        s.polygon(b.pts({{12, v + 10}, {20, v + 10}, {14, v + 22}}), darker(p.wood, 0.2));
        s.polygon(b.pts({{80, v + 10}, {88, v + 10}, {86, v + 22}}), darker(p.wood, 0.2));
    }
}

void table(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(0, 0, 100, 100));
    s.rect(b.r(8, 20, 8, 80), darker(p.wood, 0.15));
    s.rect(b.r(84, 20, 8, 80), darker(p.wood, 0.15));
    // The table top and the rail beneath it come after the legs and hide their upper ends.
    lit(s.rect(b.r(0, 10, 100, 12), lighter(p.wood, 0.08)), p.wood, 0.12);
    lit(s.rect(b.r(6, 22, 88, 10), darker(p.wood, 0.12)), p.wood, 0.3);
}

void bed(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(0, 0, 100, 100));
    s.rect(b.r(0, 10, 10, 90), p.wood);
    s.rect(b.r(8, 50, 90, 36), lighter(p.accent, 0.45));
    s.round(b.r(12, 36, 26, 18), b.len(6), p.paper);
    lit(s.polygon(b.pts({{40, 44}, {98, 44}, {98, 86}, {40, 86}}), lighter(p.accent, 0.08)), p.accent);
    s.rect(b.r(6, 86, 94, 8), darker(p.wood, 0.1));
    // The foot post is drawn last to cover the right end of the blanket and of the bed's frame.
    s.rect(b.r(90, 60, 10, 40), p.wood);
}

void painting(Sketch& s, const Box& b, const Palette& p, std::uint32_t scene) {
    s.noOutline();
    s.rect(b.r(3, 4, 100, 100), kBlack, 0.12);
    s.outline();
    s.rect(b.r(0, 0, 100, 100), lighter(p.wood, 0.25));
    s.rect(b.r(10, 10, 80, 80), lighter(scene, 0.45));
    s.noOutline();
    // One scene colour does for the whole picture: a lighter tone fills the background and the
    // plain colour the hills.
    s.polygon(b.pts({{10, 90}, {10, 62}, {34, 40}, {56, 64}, {72, 50}, {90, 66}, {90, 90}}), scene);
    s.circle(b.at(70, 28), b.len(7), lighter(p.accent, 0.3));
    s.outline();
    // The hills touch the picture's inner edge without an outline, so the edge is inked again at
    // the end.
    s.frame(b.r(10, 10, 80, 80), p.ink, 2);
}

void noteOnWall(Sketch& s, const Box& b, const Palette& p, int lines) {
    s.noOutline();
    s.rect(b.r(4, 5, 98, 98), kBlack, 0.12);
    s.outline();
    s.polygon(b.pts({{0, 2}, {100, 0}, {98, 100}, {2, 98}}), p.paper);
    for (int i = 0; i < lines; ++i) {
        // The lines of writing share 64 percent of the height below 22: four of them fall at 22,
        // 38, 54 and 70. The last is shorter, like the end of a paragraph. With no lines the loop
        // does not run and the sheet stays blank.
        double v = 22 + i * 64.0 / std::max(1, lines);
        s.line({b.at(14, v), b.at(i == lines - 1 ? 60 : 86, v)}, mix(p.ink, p.paper, 0.5), b.len(3));
    }
    s.circle(b.at(50, 6), b.len(4), p.accent);
}

// Inside this function the parameter hides the shading helper of the same name, so lit can't be
// called here.
void lamp(Sketch& s, const Box& b, const Palette& p, bool lit) {
    if (lit) {
        s.noOutline();
        // The glow lies behind the lamp and spreads 20 percent past the box to the left and right.
        s.ellipse(b.r(-20, -10, 140, 80), kGlow, 0.25);
        s.outline();
    }
    s.shadow(b.r(20, 0, 60, 100));
    s.polygon(b.pts({{20, 40}, {80, 40}, {66, 4}, {34, 4}}), lit ? kGlow : lighter(p.accent, 0.3));
    s.rect(b.r(46, 40, 8, 48), p.metal);
    s.round(b.r(26, 88, 48, 12), b.len(4), darker(p.metal, 0.2));
}

void plant(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(15, 0, 70, 100));
    const std::uint32_t leaf = 0x5f9a52;
    for (int i = 0; i < 5; ++i) {
        // The five leaves point to -150, -120, -90, -60 and -30 degrees. Heights grow downward in
        // the sketch, so negative angles point up and the third leaf stands upright.
        double a = -150 + i * 30;
        rt::Point base = b.at(50, 62);
        double len = b.area.height * 0.5;
        rt::Point tip{base.x + len * std::cos(a * M_PI / 180), base.y + len * std::sin(a * M_PI / 180)};
        // The third corner is the leaf's midpoint pushed out at a right angle to its direction.
        // For the upright leaf the sine is -1 and the cosine 0, so it moves b.len(10) to the left.
        rt::Point side{(base.x + tip.x) / 2 + b.len(10) * std::sin(a * M_PI / 180),
                       (base.y + tip.y) / 2 - b.len(10) * std::cos(a * M_PI / 180)};
        s.polygon({base, side, tip}, i % 2 ? leaf : lighter(leaf, 0.15));
    }
    // The pot and then its rim cover the point at 62 where the leaves meet.
    lit(s.polygon(b.pts({{24, 60}, {76, 60}, {68, 100}, {32, 100}}), lighter(p.accent, 0.12)), p.accent, 0.25);
    s.rect(b.r(20, 58, 60, 8), darker(p.accent, 0.15));
}

void vase(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(15, 0, 70, 100));
    std::vector<rt::Point> body = arc(b.at(50, 62), b.area.width * 0.4, b.area.height * 0.36, -30, 210, 16);
    // The arc ends on the left, so the neck's left corner must come before the right one; the
    // other way round the polygon's edges would cross.
    body.push_back(b.at(38, 18));
    body.push_back(b.at(62, 18));
    lit(s.polygon(body, lighter(p.accent, 0.15)), p.accent, 0.25);
    s.rect(b.r(34, 8, 32, 10), darker(p.accent, 0.15));
    s.line({b.at(20, 60), b.at(80, 60)}, lighter(p.accent, 0.4), b.len(4));
}

void rug(Sketch& s, const Box& b, const Palette& p) {
    s.ellipse(b.r(0, 0, 100, 100), darker(p.accent, 0.1));
    s.ellipse(b.r(12, 15, 76, 70), lighter(p.accent, 0.25));
}

void crate(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(0, 0, 100, 100));
    lit(s.rect(b.r(0, 0, 100, 100), lighter(p.wood, 0.24)), p.wood, 0.05);
    for (double v : {0.0, 88.0}) lit(s.rect(b.r(0, v, 100, 12), p.wood), p.wood);
    // The brace has six corners so that both ends fit squarely into the corners left between the
    // two boards and the sides of the crate.
    s.polygon(b.pts({{0, 12}, {12, 12}, {100, 80}, {100, 88}, {88, 88}, {0, 20}}), p.wood);
}

void grate(Sketch& s, const Box& b, const Palette& p) {
    s.rect(b.r(0, 0, 100, 100), kDark);
    for (int i = 1; i < 6; ++i) s.line({b.at(i * 100 / 6.0, 0), b.at(i * 100 / 6.0, 100)}, p.metal, b.len(5));
    // The frame follows the bars to cover their ends.
    s.frame(b.r(0, 0, 100, 100), darker(p.metal, 0.3), b.len(6));
}

void bell(Sketch& s, const Box& b, const Palette& p) {
    s.line({b.at(50, 0), b.at(50, 14)}, p.ink, b.len(3));
    std::vector<rt::Point> body = arc(b.at(50, 40), b.area.width * 0.3, b.area.height * 0.26, 180, 360, 12);
    // Here the arc runs over the top from left to right, so the right corner of the mouth is added
    // first.
    body.push_back(b.at(92, 84));
    body.push_back(b.at(8, 84));
    // An accent of 0 counts as none: the fixed metal colour is then used alone instead of being
    // mixed with black.
    s.polygon(body, p.accent == 0 ? 0xd9a441 : mix(p.accent, 0xd9a441, 0.6));
    s.circle(b.at(50, 90), b.len(8), darker(p.metal, 0.2));
}

void hook(Sketch& s, const Box& b, const Palette& p) {
    s.rect(b.r(30, 0, 40, 16), p.wood);
    s.line({b.at(50, 16), b.at(50, 64)}, darker(p.metal, 0.2), b.len(8));
    // The arc is centred 12 percent left of the shaft with a radius of 12 percent of the width, so
    // it starts exactly at the shaft's lower end at 50.
    s.line(arc(b.at(38, 64), b.area.width * 0.12, b.area.height * 0.14, 0, 180, 8), darker(p.metal, 0.2), b.len(8));
}

void screen(Sketch& s, const Box& b, const Palette& p, bool on) {
    s.shadow(b.r(10, 0, 80, 100));
    s.round(b.r(0, 0, 100, 82), b.len(5), darker(p.metal, 0.5)).shadeDown(darker(p.metal, 0.7));
    s.rect(b.r(6, 6, 88, 68), on ? 0x3f86a8 : 0x2b2b30).shadeDown(on ? 0x24556e : kDark);
    s.rect(b.r(44, 82, 12, 10), darker(p.metal, 0.4));
    s.rect(b.r(28, 92, 44, 8), darker(p.metal, 0.4));
}

void cushion(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(0, 0, 100, 100));
    lit(s.round(b.r(0, 20, 100, 78), b.len(20), lighter(p.accent, 0.12)), p.accent, 0.2);
    s.line({b.at(12, 58), b.at(88, 58)}, darker(p.accent, 0.2), b.len(2));
    s.circle(b.at(50, 58), b.len(5), darker(p.accent, 0.25));
}

void hatch(Sketch& s, const Box& b, const Palette& p, bool open) {
    s.rect(b.r(0, 0, 100, 100), darker(p.wood, 0.2));
    if (open) {
        s.rect(b.r(8, 8, 84, 84), kDark);
        s.line({b.at(30, 20), b.at(30, 92)}, p.wood, b.len(4));
        s.line({b.at(70, 20), b.at(70, 92)}, p.wood, b.len(4));
        // The rungs fall at 28, 46, 64 and 82, between the two rails drawn just before. The return
        // leaves out the lid and its handle.
        for (int i = 0; i < 4; ++i) s.line({b.at(30, 28 + i * 18.0), b.at(70, 28 + i * 18.0)}, p.wood, b.len(3));
        return;
    }
    s.rect(b.r(8, 8, 84, 84), p.wood);
    s.round(b.r(40, 70, 20, 10), b.len(3), p.metal);
}

// ---- locks and puzzles ---------------------------------------------------------------------------

void safe(Sketch& s, const Box& b, const Palette& p, bool open) {
    s.shadow(b.r(0, 0, 100, 100));
    lit(s.round(b.r(0, 0, 100, 94), b.len(5), darker(p.metal, 0.15)), p.metal, 0.4);
    s.rect(b.r(10, 94, 14, 6), darker(p.metal, 0.5));
    s.rect(b.r(76, 94, 14, 6), darker(p.metal, 0.5));
    if (open) {
        s.rect(b.r(8, 8, 84, 78), kDark);
        // The open door is drawn to the right of the body and reaches 8 percent outside the box.
        s.polygon(b.pts({{92, 8}, {108, 16}, {108, 80}, {92, 86}}), p.metal);
        return;
    }
    lit(s.round(b.r(8, 8, 84, 78), b.len(3), lighter(p.metal, 0.08)), p.metal, 0.15);
    s.circle(b.at(50, 46), b.len(14), lighter(p.metal, 0.4)).shadeRight(lighter(p.metal, 0.15));
    s.circle(b.at(50, 46), b.len(4), darker(p.metal, 0.4));
    s.rect(b.r(80, 40, 6, 14), darker(p.metal, 0.4));
}

void dialPlate(Sketch& s, const Box& b, const Palette& p, int dials) {
    s.round(b.r(0, 0, 100, 100), b.len(8), darker(p.metal, 0.15));
    s.round(b.r(3, 6, 94, 88), b.len(6), p.metal);
    dials = std::max(1, dials);
    for (int k = 0; k < dials; ++k) {
        double w = 90.0 / dials;
        // Each slot takes 84 percent of its share of the width, centred in it. With three dials a
        // share is 30, so the second slot starts at 5 + 30 + 2.4 = 37.4 and is 25.2 wide. Only the
        // empty slots are drawn here, not the faces.
        s.round(b.r(5 + k * w + w * 0.08, 14, w * 0.84, 72), b.len(4), darker(p.metal, 0.45));
    }
}

void dialFace(Sketch& s, const Box& b, const Palette& p) {
    s.round(b.r(0, 0, 100, 100), b.len(14), p.paper);
    s.noOutline();
    s.rect(b.r(6, 4, 88, 14), darker(p.paper, 0.12));
    s.rect(b.r(6, 82, 88, 14), darker(p.paper, 0.12));
    s.outline();
    s.polygon(b.pts({{42, 2}, {58, 2}, {50, 10}}), p.accent);
}

void padButton(Sketch& s, const Box& b, const Palette& p, bool pressed) {
    if (pressed) {
        s.round(b.r(0, 0, 100, 100), b.len(16), kGlow);
        // The inner face is smaller than the glowing shape beneath it, which stays visible as a
        // bright rim.
        s.round(b.r(8, 12, 84, 84), b.len(14), darker(p.accent, 0.15));
        return;
    }
    // A released button shows 10 percent of this darker base below its face, which makes it look
    // raised.
    s.round(b.r(0, 6, 100, 94), b.len(16), darker(p.metal, 0.4));
    s.round(b.r(0, 0, 100, 90), b.len(16), lighter(p.metal, 0.45));
}

void tile(Sketch& s, const Box& b, const Palette& p, std::uint32_t color) {
    // As with the chest, 0 picks the default, here the paper colour.
    std::uint32_t c = color ? color : p.paper;
    s.round(b.r(0, 0, 100, 100), b.len(10), darker(c, 0.2));
    // The face is 4 percent narrower and 6 percent lower than the shape under it, so a dark edge
    // shows at the right and at the bottom.
    s.round(b.r(0, 0, 96, 94), b.len(10), c);
    s.noOutline();
    s.round(b.r(8, 8, 80, 16), b.len(6), lighter(c, 0.35), 0.7);
    s.outline();
}

void lever(Sketch& s, const Box& b, const Palette& p, bool up) {
    s.round(b.r(20, 60, 60, 36), b.len(6), darker(p.metal, 0.2));
    rt::Point pivot = b.at(50, 72);
    rt::Point end = up ? b.at(70, 8) : b.at(70, 96);
    s.line({pivot, end}, darker(p.metal, 0.5), b.len(8));
    s.circle(end, b.len(9), p.accent);
    // The pivot is drawn after the rod to cover its inner end.
    s.circle(pivot, b.len(6), p.metal);
}

void wire(Sketch& s, const Box& b, std::uint32_t color, bool live) {
    std::vector<rt::Point> w;
    // Nine points zigzag between 25 and 75 percent of the height, and the first and last touch the
    // sides of the box.
    for (int i = 0; i <= 8; ++i) w.push_back(b.at(i * 12.5, 50 + (i % 2 ? 25 : -25)));
    // The wire's border is a wider ink line laid under the coloured one: 26 against 16 leaves 5 on
    // either side.
    s.line(w, kInk, b.len(26));
    s.line(w, color, b.len(16));
    if (live) {
        s.noOutline();
        for (int i : {2, 6}) s.circle(b.at(i * 12.5, 50), b.len(30), kGlow, 0.7);
        s.outline();
    }
}

void socket(Sketch& s, const Box& b, const Palette& p, int hole) {
    s.round(b.r(0, 0, 100, 100), b.len(12), p.metal);
    // Hole 1 is a star and 2 a square; any other number, negative ones included, gives the round
    // hole.
    if (hole == 1) {
        std::vector<rt::Point> star;
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart alternate between an outer and an inner radius, starting
            // straight up. The radii come from the shorter side, so the star stays regular in a
            // box that is not square.
            double r = (i % 2 ? 16 : 34) * std::min(b.area.width, b.area.height) / 100;
            double a = (-90 + i * 36) * M_PI / 180;
            rt::Point c = b.at(50, 50);
            star.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
        }
        s.polygon(star, kDark);
    } else if (hole == 2) {
        s.rect(b.r(28, 28, 44, 44), kDark);
    } else {
        s.circle(b.at(50, 50), b.len(28), kDark);
    }
}

// ---- the heads-up set ----------------------------------------------------------------------------

void iconButton(Sketch& s, const Box& b, const Palette& p, Icon icon, bool pressed) {
    std::uint32_t face = pressed ? darker(p.accent, 0.2) : p.accent;
    s.circle(b.at(50, 54), b.len(46), darker(p.accent, 0.45));
    // A pressed face sits 4 percent lower, so only 2 of the 6 percent offset to the dark base
    // remain. The sign on it keeps its place in both states.
    s.circle(b.at(50, pressed ? 52 : 48), b.len(46), face);
    const std::uint32_t g = kWhite;
    // The signs are drawn without an outline, which is switched on again after the switch. A new
    // case must therefore leave with break, not return; an icon with no case gives a bare button.
    s.noOutline();
    switch (icon) {
        case Icon::Pause:
            s.rect(b.r(34, 28, 11, 40), g).rect(b.r(55, 28, 11, 40), g);
            break;
        case Icon::Sound:
            s.polygon(b.pts({{26, 38}, {40, 38}, {56, 24}, {56, 72}, {40, 58}, {26, 58}}), g);
            s.line(arc(b.at(58, 48), b.area.width * 0.14, b.area.height * 0.16, -50, 50, 6), g, b.len(6));
            break;
        case Icon::Home:
            s.polygon(b.pts({{50, 20}, {78, 46}, {70, 46}, {70, 72}, {30, 72}, {30, 46}, {22, 46}}), g);
            break;
        case Icon::Hint:
            s.circle(b.at(50, 40), b.len(16), g);
            s.rect(b.r(42, 54, 16, 16), g);
            break;
        case Icon::MoreGames:
            // The remainder gives the column and the quotient the row, so the four squares fill
            // two rows of two with a gap of 5.
            for (int i = 0; i < 4; ++i) s.round(b.r(28 + (i % 2) * 24, 26 + (i / 2) * 24, 19, 19), b.len(4), g);
            break;
        case Icon::News: {
            std::vector<rt::Point> star;
            for (int i = 0; i < 10; ++i) {
                double r = (i % 2 ? 12 : 26) * std::min(b.area.width, b.area.height) / 100;
                double a = (-90 + i * 36) * M_PI / 180;
                rt::Point c = b.at(50, 48);
                star.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
            }
            s.polygon(star, g);
            break;
        }
        case Icon::Comment:
            s.round(b.r(24, 26, 52, 34), b.len(10), g);
            s.polygon(b.pts({{34, 58}, {46, 58}, {32, 72}}), g);
            break;
        case Icon::Back:
        case Icon::Resume:
        case Icon::Play:
            // Resume and Play share one triangle; only Back gets the arrow to the left.
            if (icon == Icon::Back)
                s.polygon(b.pts({{24, 48}, {50, 24}, {50, 38}, {76, 38}, {76, 58}, {50, 58}, {50, 72}}), g);
            else
                s.polygon(b.pts({{38, 26}, {74, 48}, {38, 70}}), g);
            break;
        case Icon::Close:
            s.line({b.at(32, 30), b.at(68, 66)}, g, b.len(10));
            s.line({b.at(68, 30), b.at(32, 66)}, g, b.len(10));
            break;
        case Icon::Retry:
            // The arc covers 300 degrees and leaves a gap of 60 at the top. The arrowhead below
            // sits on its starting end, to the right of that gap.
            s.line(arc(b.at(50, 48), b.area.width * 0.22, b.area.height * 0.22, -60, 240, 12), g, b.len(8));
            s.polygon(b.pts({{58, 18}, {74, 30}, {56, 38}}), g);
            break;
    }
    s.outline();
}

void wordButton(Sketch& s, const Box& b, const Palette& p, bool pressed) {
    // A corner radius of half the box's height gives the button rounded ends.
    double r = b.area.height / 2;
    s.round(b.r(0, 8, 100, 92), r, darker(p.accent, 0.45));
    // Pressing moves the face down by 6, which cuts the visible base from 8 percent to 2; the
    // highlight moves by the same 6 to stay on it.
    s.round(b.r(0, pressed ? 6 : 0, 100, 92), r, pressed ? darker(p.accent, 0.2) : p.accent);
    s.noOutline();
    s.round(b.r(6, pressed ? 12 : 6, 88, 28), r / 2, lighter(p.accent, 0.3), 0.6);
    s.outline();
}

void plaque(Sketch& s, const Box& b, const Palette& p) {
    s.noOutline();
    s.round(b.r(1, 8, 100, 100), b.area.height / 2, kBlack, 0.15);
    s.outline();
    s.round(b.r(0, 0, 100, 100), b.area.height / 2, p.paper);
}

void panelCard(Sketch& s, const Box& b, const Palette& p) {
    s.noOutline();
    s.round(b.r(1, 2, 100, 100), b.len(5), kBlack, 0.25);
    s.outline();
    s.round(b.r(0, 0, 100, 100), b.len(5), p.paper);
    s.noOutline();
    // The heading strip takes a fifth of a low card but is never more than 50 units high. At a
    // height of 200 it is 20 percent, or 40 units; at 500 the second value gives 10 percent, or
    // 50.
    s.round(b.r(0, 0, 100, std::min(20.0, 5000 / b.area.height)), b.len(5), p.wall);
    s.outline();
    // The strip was drawn without an outline over the card's upper edge, so the whole border is
    // inked again last.
    s.frame(b.r(0, 0, 100, 100), p.ink, 2, b.len(5));
}

}  // namespace art::draw
