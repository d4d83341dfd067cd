// A keyhole on a door or a lid: where a key goes, drawn so the player sees it.
#pragma once

#include "art/lib/draw/look.h"
#include "art/lib/draw/sketch.h"

namespace art::draw {

// A brass escutcheon with a keyhole, filling the box (taller than wide reads best).
void keyhole(Sketch& s, const Box& b, const Palette& p);

}  // namespace art::draw
