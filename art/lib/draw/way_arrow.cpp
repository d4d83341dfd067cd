/*
 * Paints a right-pointing arrow in three layers, back to front: a faint black copy shifted 2 right
 * and 5 down, the accent body, then a pale highlight.
 */
#include "art/lib/draw/way_arrow.h"

namespace art::draw {

void wayArrow(Sketch& s, const Box& b, const Palette& p) {
    s.noOutline();
    s.polygon(b.pts({{2, 37}, {60, 37}, {60, 11}, {100, 55}, {60, 99}, {60, 73}, {2, 73}}), kBlack, 0.18);
    s.outline();
    s.polygon(b.pts({{0, 32}, {58, 32}, {58, 6}, {98, 50}, {58, 94}, {58, 68}, {0, 68}}), p.accent);
    s.noOutline();
    s.polygon(b.pts({{4, 36}, {60, 36}, {60, 16}, {70, 27}, {62, 42}, {4, 44}}), lighter(p.accent, 0.35), 0.8);
    s.outline();
}

}  // namespace art::draw
