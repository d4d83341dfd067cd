#include "art/lib/draw/title_picture.h"

#include <climits>

namespace art::draw {

void placeOverBackdrop(ClipBuilder& clip, const std::string& backdrop, const std::string& picture, double x, double y,
                       int first, int last) {
    const std::string id = "kit/prop/" + backdrop + "/";  // as propShape names its shapes
    for (int f = first; f <= last; ++f) {
        int under = INT_MAX;
        for (auto& p : clip.def().placements)
            if (p.activeOn(f) && p.symbol.rfind(id, 0) == 0) under = p.depth;
        auto placed = clip.place(picture).at(x, y).onFrame(f);
        if (under == INT_MAX) continue;
        // Make room just above the backdrop: everything deeper moves one up.
        rt::Placement* mine = &placed.placement();
        for (auto& p : clip.def().placements)
            if (&p != mine && p.depth > under) ++p.depth;
        mine->depth = under + 1;
    }
}

}  // namespace art::draw
