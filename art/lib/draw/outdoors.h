// Outdoor scenery: a garden under the sky, a glass house, and what stands in them (a hedge,
// a tree, a pond, a garden wall, a potting bench). Each fills the box it is given, in the
// level's palette where the palette has a say (wood, metal); greens, sky and water are their own.
#pragma once

#include "art/lib/draw/look.h"
#include "art/lib/draw/sketch.h"

namespace art::draw {

// A garden over the whole box: sky, far trees and a hedge on the horizon (at `horizon`
// percent of the height), a striped lawn in perspective with a gravel path up its middle.
void gardenBackdrop(Sketch& s, const Box& b, const Palette& p, double horizon = 50);
// Inside a glass house over the whole box: the garden seen through framed panes above a low
// brick wall, the roof's rafters at the top, a tiled floor in perspective from `floorLine`.
void glassHouseBackdrop(Sketch& s, const Box& b, const Palette& p, double floorLine = 62);
// A clipped hedge, leafy on top, shaded at its foot.
void hedge(Sketch& s, const Box& b, const Palette& p);
// A round-crowned tree on its trunk.
void tree(Sketch& s, const Box& b, const Palette& p);
// A pond seen from above at an angle: a rim of stones, the water, a lily pad.
void pond(Sketch& s, const Box& b, const Palette& p);
// A piece of garden wall in brick courses with a coping on top.
void gardenWall(Sketch& s, const Box& b, const Palette& p);
// A wooden potting bench: a slatted top on four legs, a shelf below.
void pottingBench(Sketch& s, const Box& b, const Palette& p);
// A bed of dug soil edged with boards.
void flowerBed(Sketch& s, const Box& b, const Palette& p);
// A garden tap on its post, a drip under the spout.
void gardenTap(Sketch& s, const Box& b, const Palette& p);
// A low tree stump with its rings on top, moss at its foot.
void stump(Sketch& s, const Box& b, const Palette& p);

}  // namespace art::draw
