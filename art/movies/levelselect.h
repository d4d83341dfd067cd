// The level selection's art in the main movie: the clip `kestrin_35` (placed on the shell's
// menu frame as `game1`) and the level loading panel (placed on the menu frame as `mcLoadMC`).
#pragma once

#include <string>

#include "art/lib/builder.h"

namespace art {

// Adds the level selection's clip and its parts; returns its symbol id, "kestrin_35". The
// grid is drawn as a band along the bottom of the stage (y 540 to 800), below the menu.
//
// Frames 1 to 4, "Levels" on frame 3, the grid frame, which carries: the page background
// `bpanel` (two looks), the pages `icon_clip1` (eight pages of two icons `a1` ... `a16`, each
// with its lock `mcLock`), the page arrows `L1` and `L2`, the selected-level clip `icon_clip2`
// (frame N shows level N; child `mc` with the lock `mcLock`), the coin text `txtCoins`, the
// buttons `earnbtn` and `Homebtn`, the status text `txtInfo`, the loading picture `loadimg`
// and, above everything, the cover `mcHider` (hidden until a level loads).
std::string addLevelSelection(MovieBuilder& mb);

// Adds the loading panel; returns its symbol id. Children: the download bar `LoaderBar`
// (frame N: N %), the packaged bar `LoaderBar1` (class PackagedLoadBar, 41 frames), the
// percentage text `txtInfo`, the error text `txtInfo1` and the retry button `refresBtn`.
// The panel is drawn 640 x 260 from its origin; the shell hides it on its menu frame.
std::string addLevelLoadPanel(MovieBuilder& mb);

// Where the shell's menu frame puts the panel so that it sits in the middle of the stage.
inline constexpr double kLoadPanelX = 320, kLoadPanelY = 270;

}  // namespace art
