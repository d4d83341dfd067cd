// A stool: a round seat on splayed legs, for a thing to be put on or a player to stand on.
#pragma once

#include "art/lib/draw/look.h"
#include "art/lib/draw/sketch.h"

namespace art::draw {

// A wooden stool filling the box: its seat's top at 10 percent of the height, where a thing
// put on it stands.
void stool(Sketch& s, const Box& b, const Palette& p);

}  // namespace art::draw
