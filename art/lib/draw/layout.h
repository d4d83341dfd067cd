// Where things stand on every level's frame, the same in every level: the heads-up buttons
// along the top left, the time at the top right, the caption of a view at the top in the
// middle, the object's name at the bottom in the middle, back or close at the bottom left,
// the inventory bar at the right edge. A level's own art keeps to the play area.
#pragma once

#include "platform/runtime/geom.h"

namespace art::layout {

inline constexpr double kStageW = 1280, kStageH = 800;
// The inventory bar's window and its scroll track beside it.
inline constexpr rt::Rect kBar{1160, 0, 120, 800};
inline constexpr rt::Rect kScrollTrack{1140, 0, 20, 800};
// Everything left of the scroll track: what a view's backdrop covers.
inline constexpr rt::Rect kView{0, 0, 1140, 800};
// Where a level's own things go: clear of the heads-up row and of the bottom row.
inline constexpr rt::Rect kPlay{0, 76, 1140, 636};

// The heads-up row: round buttons of this size, from the left, this far apart.
inline constexpr double kHudSize = 54, kHudLeft = 12, kHudTop = 10, kHudPitch = 62;
inline constexpr rt::Rect hudButton(int slot) { return {kHudLeft + slot * kHudPitch, kHudTop, kHudSize, kHudSize}; }
inline constexpr rt::Rect kTime{930, 16, 200, 40};
inline constexpr rt::Rect kCaption{460, 14, 440, 46};
inline constexpr rt::Rect kObjectName{370, 740, 420, 44};
inline constexpr rt::Rect kBack{16, 724, 170, 60};  // back (close-ups) and close (inner views)
// The tray of an inner view's dimmed backdrop, where the object lies large, and the part of it
// clear of its rim.
inline constexpr rt::Rect kInnerTray{273.6, 160, 592.8, 496};
inline constexpr rt::Rect kInnerTrayInside{300, 186, 540, 444};

}  // namespace art::layout
