// A chalkboard on the wall: a dark green slate in a wooden frame, a chalk tray under it.
#pragma once

#include "art/lib/draw/look.h"
#include "art/lib/draw/sketch.h"

namespace art::draw {

// The slate fills the box but for its frame and tray; `scribbled` chalks a few lines on it
// (for a small copy in a room; a close-up writes its words over a clean slate).
void chalkboard(Sketch& s, const Box& b, const Palette& p, bool scribbled = true);
// The colour of the slate, for words written on it.
inline constexpr std::uint32_t kSlate = 0x2f4a3a;

}  // namespace art::draw
