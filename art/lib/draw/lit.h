// Light and shade for a level's own figures, in the rooms' one light: it falls from above and
// from the left. Called right after a figure, these shade it from its own colour to `by`
// darker, so a level need not name the colour twice:
//
//   draw::litRight(s.rect(b.r(0, 0, 100, 100), p.wood));        // a cabinet's front
//   draw::litDown(s.round(b.r(0, 0, 100, 100), 8, p.metal), 0.15);  // a panel on the wall
#pragma once

#include "art/lib/draw/sketch.h"

namespace art::draw {

// A front, a body or a round thing: darker toward its right side.
inline Sketch& litRight(Sketch& s, double by = 0.18) {
    if (s.empty()) return s;
    return s.shadeRight(darker(s.def().paths.back().fill.rgb, by));
}
// A top, a wall or a large panel: darker toward its bottom.
inline Sketch& litDown(Sketch& s, double by = 0.15) {
    if (s.empty()) return s;
    return s.shadeDown(darker(s.def().paths.back().fill.rgb, by));
}

}  // namespace art::draw
