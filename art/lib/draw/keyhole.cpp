/*
 * Draws a rounded plate, then a circle and a flared slot, overlapping without outlines to form one
 * hole.
 */
#include "art/lib/draw/keyhole.h"

namespace art::draw {

void keyhole(Sketch& s, const Box& b, const Palette& p) {
    s.round(b.r(0, 0, 100, 100), b.len(30), lighter(p.accent, 0.1));
    s.noOutline();
    s.circle(b.at(50, 38), b.len(16), kInk);
    s.polygon(b.pts({{42, 40}, {58, 40}, {64, 80}, {36, 80}}), kInk);
    s.outline();
}

}  // namespace art::draw
