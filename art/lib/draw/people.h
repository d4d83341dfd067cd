// People standing in a room: a figure in a coat, drawn flat like the props, filling its box
// from the crown of the head to the shoes.
#pragma once

#include <cstdint>

#include "art/lib/draw/sketch.h"

namespace art::draw {

// How a figure stands: its arms down at its sides, raised for joy, or the right arm held out
// (to the viewer's right) for something to be put in its hand.
enum class Arms { Down, Up, Out };

struct PersonLook {
    std::uint32_t coat = 0x3a7a5a;
    std::uint32_t skin = 0xf0c8a0;
    std::uint32_t hair = 0x4a3322;
    std::uint32_t trousers = 0x3b3f4a;
    Arms arms = Arms::Down;
    bool smiling = false;
};

// The figure over the whole box, its shadow on the floor at the box's foot.
void person(Sketch& s, const Box& b, const PersonLook& look);

}  // namespace art::draw
