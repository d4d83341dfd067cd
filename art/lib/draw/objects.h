// The objects a player picks up, each a small flat picture drawn in a square box. Two objects
// of one name look plainly different when their looks differ in colour or variant (a round
// grey stone, a flat brown one).
#pragma once

#include <cstdint>
#include <string>

#include "art/lib/builder.h"
#include "art/lib/draw/sketch.h"

namespace art::draw {

enum class Thing {
    Key, Stone, Stick, Rope, Feather, Flower, Skull, Mask, Torch, Battery, Book, Paper, Coin,
    Knife, ScrewDriver, Hacksaw, Hammer, Cutter, Magnet, Mobile, Pillow, Star, Symbol, Lever,
    LeverPart, Iron, SlingShot, Box, Wood, Pipe, Wheel, Bulb, Gold, Heart, Remote, Frame, Flask,
    Bug, Ant, Apple, Pot, FishFood, Handle, Ball, Button, Rod, Crown, Piece, Shape, Injection,
    Medicine, Magnifier, Sword, Arrow, Thread, Bell, Glass,
    Spade, Statue, Ladder, Mushroom, Scroll, WateringCan,
    Fuse,  // a cartridge fuse: a glass tube between two metal caps, its wire inside
    Spanner,
    Funnel,  // a cone narrowing to a short spout, a rim round its mouth
    Fence,  // a short piece of picket fence: pointed posts on two rails
    CrowBar,  // a bar bent into a hook at one end, its claw split at the other
    Pillar,   // a small column: a shaft with its flutes between a base and a capital
};

// How one object looks: the thing, its main colour (0: the thing's own) and a variant that
// changes its form (0, 1, 2 ...: e.g. a stone round, flat, pointed).
struct ObjectLook {
    Thing thing;
    std::uint32_t color = 0;
    int variant = 0;
};

// Draws the object into the square box.
void drawThing(Sketch& s, const Box& b, const ObjectLook& look);
// The object as a shape of size x size centred on (0, 0), made once per look and size.
std::string objectShape(MovieBuilder& mb, const ObjectLook& look, double size = 80);
// A stable name of the look, for symbol ids and messages.
std::string lookName(const ObjectLook& look);

}  // namespace art::draw
