// A level's own title picture: drawn over the title room every level shares (its wall, its
// floor and its door), and under the title's words and buttons.
#pragma once

#include <string>

#include "art/lib/builder.h"

namespace art::draw {

// Places `picture` with its corner at (x, y) on frames first..last of `clip`, each time just
// above the prop keyed `backdrop` (propShape's key, "titleroom") on that frame, so that what
// stands over the backdrop stays over the picture. A frame without it gets the picture on top.
void placeOverBackdrop(ClipBuilder& clip, const std::string& backdrop, const std::string& picture, double x, double y,
                       int first, int last);

}  // namespace art::draw
