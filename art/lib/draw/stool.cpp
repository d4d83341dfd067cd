#include "art/lib/draw/stool.h"

namespace art::draw {

void stool(Sketch& s, const Box& b, const Palette& p) {
    s.shadow(b.r(6, 84, 88, 16));
    // The legs spread from under the seat to the floor, a rung across them halfway.
    const std::uint32_t leg = darker(p.wood, 0.2);
    s.polygon(b.pts({{22, 24}, {32, 24}, {18, 100}, {8, 100}}), leg);
    s.polygon(b.pts({{68, 24}, {78, 24}, {92, 100}, {82, 100}}), leg);
    s.polygon(b.pts({{46, 24}, {54, 24}, {55, 94}, {45, 94}}), darker(p.wood, 0.3));
    s.rect(b.r(16, 62, 68, 6), darker(p.wood, 0.1));
    // The seat: a thick round top seen a little from above.
    s.round(b.r(4, 14, 92, 14), b.len(7), darker(p.wood, 0.12));
    s.round(b.r(4, 8, 92, 12), b.len(6), lighter(p.wood, 0.1));
}

}  // namespace art::draw
