/*
 * Paints outdoor scenes and garden objects into a given box, with places and sizes mostly in
 * percent of that box. Shapes go down from back to front, so a later one hides the edges of those
 * before it and the order of calls matters. The sketch remembers whether figures get an ink
 * outline; each function here that switches it off switches it on again before it ends. Both
 * backdrops start with the shared sky helper, and the glass house borrows its floor joints from
 * the props code. Nothing is kept between calls.
 */
#include "art/lib/draw/outdoors.h"

#include "art/lib/draw/props.h"

#include <algorithm>

namespace art::draw {

namespace {
constexpr std::uint32_t kSkyHigh = 0x8fc1e3, kSkyLow = 0xcfe6f2, kLeaf = 0x5f9a4a, kLeafDark = 0x3f7236,
                        kLawn = 0x86b95c, kGravel = 0xd8cdb4, kWater = 0x5d9cc4, kBrick = 0xa9573e,
                        kSoil = 0x6b4a2e, kTerracotta = 0xc77a52;

// Sky from the top down to `to` percent, lighter toward the horizon, with two clouds.
void sky(Sketch& s, const Box& b, double to) {
    s.noOutline();
    // The extra 0.5 lets the sky run a little under whatever starts at `to`, so no gap can show at
    // the join: with `to` at 50 the sky ends at 50.5, and the lawn or brick wall drawn from 50
    // covers the rest.
    s.rect(b.r(0, 0, 100, to + 0.5), kSkyHigh).shadeDown(kSkyLow);
    // Opaque clouds: a translucent figure is blended pixel by pixel.
    s.ellipse(b.r(12, to * 0.22, 16, to * 0.14), kWhite);
    s.ellipse(b.r(20, to * 0.16, 12, to * 0.14), kWhite);
    s.ellipse(b.r(62, to * 0.34, 18, to * 0.12), mix(kWhite, kSkyLow, 0.3));
    s.outline();
}
}  // namespace

void gardenBackdrop(Sketch& s, const Box& b, const Palette&, double horizon) {
    sky(s, b, horizon);
    // The sky helper has just switched the outline back on, so it has to be switched off again for
    // the trees, hedge and lawn.
    s.noOutline();
    // Far trees, then the hedge that closes the garden.
    s.polygon(b.pts({{0, horizon - 14}, {8, horizon - 20}, {18, horizon - 15}, {30, horizon - 22}, {44, horizon - 16},
                     {58, horizon - 23}, {72, horizon - 15}, {86, horizon - 21}, {100, horizon - 16}, {100, horizon},
                     {0, horizon}}),
              mix(kLeafDark, kSkyLow, 0.45));
    s.rect(b.r(0, horizon - 9, 100, 9), kLeafDark);
    // The leafy tops are 12 wide at steps of 10, so neighbours overlap by 2 and the row runs from
    // -1 to 101, past both sides. They reach down to horizon - 5, below the hedge's top edge at
    // horizon - 9, which breaks up its straight line.
    for (int i = 0; i < 10; ++i) s.ellipse(b.r(i * 10 - 1, horizon - 12, 12, 7), mix(kLeafDark, kLeaf, 0.4));
    // The lawn, mown in stripes that widen toward the front.
    const double depth = 100 - horizon;
    for (int i = 0; i < 5; ++i) {
        // Squares of i space the stripes for perspective. With the horizon at 50 the edges fall at
        // 50, 52, 58, 68, 82 and 100, so the stripes are 2, 6, 10, 14 and 18 high.
        double top = horizon + depth * (i * i) / 25.0, bottom = horizon + depth * ((i + 1) * (i + 1)) / 25.0;
        // The extra 0.3 runs under the next stripe, which is drawn later and covers it, so no thin
        // line of hedge or sky shows between two stripes.
        s.rect(b.r(0, top, 100, bottom - top + 0.3), i % 2 ? kLawn : mix(kLawn, kLeaf, 0.35));
    }
    // The gravel path from the front up to the hedge.
    s.polygon(b.pts({{44, horizon}, {52, horizon}, {70, 100}, {30, 100}}), kGravel);
    s.line({b.at(44, horizon), b.at(30, 100)}, darker(kGravel, 0.25), 2);
    s.line({b.at(52, horizon), b.at(70, 100)}, darker(kGravel, 0.25), 2);
    s.outline();
}

void glassHouseBackdrop(Sketch& s, const Box& b, const Palette& p, double floorLine) {
    const double sill = floorLine - 12;  // the top of the low brick wall
    // The sky stops at the sill and not at the floor line, since the brick wall fills the 12
    // percent between them.
    sky(s, b, sill);
    s.noOutline();
    // The garden outside, green behind the glass.
    s.rect(b.r(0, sill - 14, 100, 14), mix(kLeaf, kSkyLow, 0.35));
    // These bushes start 6 above the green band and end 4 below its top, so they give it an uneven
    // upper edge.
    for (int i = 0; i < 8; ++i) s.ellipse(b.r(i * 13 - 2, sill - 20, 16, 10), mix(kLeafDark, kSkyLow, 0.35));
    s.outline();
    // Rafters under the roof and the mullions between the panes, painted white.
    const std::uint32_t frame = 0xf2f0ea;
    s.polygon(b.pts({{0, 0}, {100, 0}, {100, 7}, {0, 7}}), frame);
    for (int i = 0; i <= 8; ++i) {
        double x = i * 12.5;
        s.line({b.at(x, 7), b.at(x, sill)}, frame, b.len(1.2));
        // The rafters spread from the middle: a mullion at 12.5 gets its rafter's upper end at 50
        // - 37.5 * 1.25 = 3.125. The outer two would land at -12.5 and 112.5 and are held at 0 and
        // 100.
        double u = std::clamp(50 + (x - 50) * 1.25, 0.0, 100.0);  // cut at the sides, as the floor's joints
        // When u equals x the rafter is upright and simply goes to the top; the test also keeps
        // the middle one, where x is 50, from dividing zero by zero. For x = 12.5 the quotient is
        // 1, so that rafter ends at 0 too.
        s.line({b.at(x, 7), b.at(u, x == u ? 0 : 7 - 7 * (u - x) / ((x - 50) * 0.25))}, frame, b.len(1));
    }
    s.line({b.at(0, sill * 0.45), b.at(100, sill * 0.45)}, frame, b.len(0.8));
    // The low brick wall the glass stands on, and its sill.
    s.noOutline();
    s.rect(b.r(0, sill, 100, floorLine - sill), kBrick);
    for (int i = 1; i < 4; ++i) {
        double v = sill + (floorLine - sill) * i / 4;
        s.line({b.at(0, v), b.at(100, v)}, darker(kBrick, 0.2), 1.5);
    }
    s.outline();
    // Drawn after the mullions and the wall, the sill lies from 1.5 above their meeting line to 1
    // below it and hides the join.
    s.rect(b.r(0, sill - 1.5, 100, 2.5), lighter(p.wood, 0.2));
    // The tiled floor, its joints running to the middle of the far wall.
    s.noOutline();
    s.rect(b.r(0, floorLine, 100, 100 - floorLine), kTerracotta);
    s.rect(b.r(0, floorLine, 100, 3), darker(kTerracotta, 0.25));
    for (int i = 1; i < 5; ++i) {
        // The cross joints use the same spacing by squares as the lawn: with the floor line at 62
        // they fall at about 63.5, 68.1, 75.7 and 86.3. A fifth would lie on the box's lower edge,
        // so the loop stops at four.
        double v = floorLine + (100 - floorLine) * (i * i) / 25.0;
        s.line({b.at(0, v), b.at(100, v)}, darker(kTerracotta, 0.18), 2);
    }
    floorJoints(s, b, floorLine, 6, 6, 20, darker(kTerracotta, 0.18), 2);
    s.outline();
}

void hedge(Sketch& s, const Box& b, const Palette&) {
    s.shadow(b.r(0, 80, 100, 20));
    s.round(b.r(0, 14, 100, 86), b.len(8), kLeafDark);
    s.noOutline();
    // The clumps reach from 6 down to 28, across the body's top edge at 14, and the last one ends
    // at 104, slightly outside the box.
    for (int i = 0; i < 6; ++i) s.ellipse(b.r(i * 17 - 1, 6, 20, 22), mix(kLeafDark, kLeaf, 0.5));
    s.rect(b.r(2, 30, 96, 40), mix(kLeafDark, kLeaf, 0.25));
    s.rect(b.r(2, 82, 96, 16), darker(kLeafDark, 0.2));
    s.outline();
}

void tree(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(20, 92, 60, 8));
    // The trunk comes first because the crown circles must cover its top end.
    s.polygon(b.pts({{44, 98}, {46, 50}, {54, 50}, {56, 98}}), darker(p.wood, 0.1));
    s.circle(b.at(34, 38), b.len(24), kLeafDark);
    s.circle(b.at(66, 36), b.len(24), kLeafDark);
    s.circle(b.at(50, 24), b.len(26), kLeaf);
    s.noOutline().circle(b.at(42, 18), b.len(10), lighter(kLeaf, 0.2), 0.8).outline();
}

void pond(Sketch& s, const Box& b, const Palette&) {
    s.ellipse(b.r(0, 0, 100, 100), 0x9a958a);
    s.noOutline();
    for (int i = 0; i < 12; ++i) {
        // An arc with equal start and end angles serves here to find one point on an ellipse; only
        // its first point is used. Twelve steps of 30 degrees go once round, and the radii put the
        // stones between the rim's outer edge and the water.
        auto pt = arc(b.at(50, 50), b.area.width * 0.47, b.area.height * 0.44, i * 30, i * 30, 1)[0];
        s.ellipse({pt.x - b.len(5), pt.y - b.len(3.5), b.len(10), b.len(7)}, i % 2 ? 0xb5b0a4 : 0x8a857a);
    }
    s.outline();
    // The water is drawn after the stones and cuts off their inner sides, so they seem to stand
    // round it.
    s.ellipse(b.r(6, 10, 88, 80), kWater);
    s.noOutline();
    s.ellipse(b.r(16, 18, 50, 22), lighter(kWater, 0.3), 0.7);
    s.outline();
    // The arc leaves out 40 degrees of the full turn, and the polygon's closing edge runs straight
    // across that gap.
    s.polygon(arc(b.at(72, 62), b.area.width * 0.08, b.area.height * 0.1, 20, 340, 10), kLeaf);
}

void gardenWall(Sketch& s, const Box& b, const Palette&) {
    s.shadow(b.r(0, 94, 100, 6));
    s.rect(b.r(0, 6, 100, 94), kBrick);
    s.noOutline();
    for (int i = 1; i < 10; ++i) {
        double v = 6 + 94 * i / 10.0;
        s.line({b.at(0, v), b.at(100, v)}, darker(kBrick, 0.22), 1.5);
    }
    s.outline();
    // The coping is 3 percent wider than the box on each side and overlaps the wall's top by 1.
    s.rect(b.r(-3, 0, 106, 7), 0xb8b2a6);
}

void pottingBench(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(0, 92, 100, 8));
    for (double x : {4.0, 90.0}) s.rect(b.r(x, 10, 6, 88), darker(p.wood, 0.15));
    s.rect(b.r(2, 64, 96, 8), darker(p.wood, 0.05));
    s.rect(b.r(0, 0, 100, 14), p.wood);
    s.noOutline();
    for (double x : {25.0, 50.0, 75.0}) s.line({b.at(x, 1), b.at(x, 13)}, darker(p.wood, 0.25), 2);
    // The light front strip goes over the upper ends of the gaps between the boards, so it has to
    // follow them.
    s.rect(b.r(0, 0, 100, 3), lighter(p.wood, 0.25));
    s.outline();
}

void flowerBed(Sketch& s, const Box& b, const Palette& p) {
    s.polygon(b.pts({{8, 0}, {92, 0}, {100, 80}, {0, 80}}), kSoil);
    s.noOutline();
    for (int i = 0; i < 4; ++i) s.line({b.at(12 + i * 2, 16 + i * 16), b.at(88 - i * 2, 16 + i * 16)}, darker(kSoil, 0.25), 2);
    s.outline();
    s.rect(b.r(0, 80, 100, 20), p.wood);
}

void gardenTap(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(20, 94, 60, 6));
    s.rect(b.r(36, 10, 28, 90), darker(p.wood, 0.1));
    s.rect(b.r(30, 24, 40, 12), p.metal);
    s.polygon(b.pts({{64, 26}, {86, 26}, {86, 44}, {78, 44}, {78, 34}, {64, 34}}), p.metal);
    s.rect(b.r(42, 14, 16, 6), darker(p.metal, 0.2));
    // The drop has the same left and right edges as the spout's mouth, 78 and 86, and hangs 6
    // below it.
    s.noOutline().ellipse(b.r(78, 50, 8, 10), kWater).outline();
}

void stump(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(0, 88, 100, 12));
    s.rect(b.r(10, 24, 80, 66), darker(p.wood, 0.1));
    s.ellipse(b.r(10, 80, 80, 18), darker(p.wood, 0.1));
    // The cut face is centred on 24, the upper edge of the trunk's rectangle, and is just as wide,
    // so the two sides meet it at its widest points.
    s.ellipse(b.r(10, 12, 80, 24), lighter(p.wood, 0.35));
    s.noOutline();
    s.ellipse(b.r(26, 17, 48, 14), lighter(p.wood, 0.15));
    s.ellipse(b.r(40, 21, 20, 6), lighter(p.wood, 0.3));
    s.ellipse(b.r(0, 84, 40, 14), kLeaf, 0.9);
    s.outline();
}

}  // namespace art::draw
