// The title picture of each level: the way out of one of its rooms (a door, a gate, a hatch,
// a window ...), drawn over the whole stage behind the level's name and the Play and Continue
// buttons. The title and finish frames of `LevelArt` draw it, so a level's own art file needs
// nothing for it.
#pragma once

#include "art/lib/draw/look.h"
#include "art/lib/draw/sketch.h"

namespace art::draw {

// Level N's title picture (1 to 16; any other number gets a plain room with a door). The
// middle band of the box (the level's name at the top, the buttons at 54 % to 72 % of the
// height) is kept calm enough for the words and buttons over it.
void titlePicture(int level, Sketch& s, const Box& b, const Palette& p);

}  // namespace art::draw
