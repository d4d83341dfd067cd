/*
 * Paints back to front in percent of the box, so the tray and chalk stub overlap the frame's lower
 * edge.
 */
#include "art/lib/draw/chalkboard.h"

namespace art::draw {

void chalkboard(Sketch& s, const Box& b, const Palette& p, bool scribbled) {
    s.shadow(b.r(0, 0, 100, 94));
    s.rect(b.r(0, 0, 100, 90), p.wood);
    s.rect(b.r(4, 6, 92, 78), kSlate);
    s.rect(b.r(8, 88, 84, 8), darker(p.wood, 0.15));
    s.rect(b.r(20, 86, 10, 3), 0xf4f1ea);
    if (!scribbled) return;
    const std::uint32_t chalk = mix(kSlate, 0xf4f1ea, 0.7);
    // The last line stops short, at 56.
    for (int i = 0; i < 3; ++i) s.line({b.at(14, 22 + i * 20.0), b.at(i == 2 ? 56 : 84, 24 + i * 20.0)}, chalk, b.len(3));
}

}  // namespace art::draw
