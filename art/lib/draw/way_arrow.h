// A way on inside a close-up, drawn as a thing: a broad arrow that points where a tap leads.
#pragma once

#include "art/lib/draw/look.h"
#include "art/lib/draw/sketch.h"

namespace art::draw {

// A broad arrow pointing right over the box, in the palette's accent, with a soft shadow.
void wayArrow(Sketch& s, const Box& b, const Palette& p);

}  // namespace art::draw
