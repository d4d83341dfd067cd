// The drawing kit in one include: the pen (sketch.h), the look (look.h), props (props.h),
// objects (objects.h), the frame layout (layout.h), and the symbols made from them that a
// level's art places.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "art/lib/builder.h"
#include "art/lib/draw/layout.h"
#include "art/lib/draw/look.h"
#include "art/lib/draw/objects.h"
#include "art/lib/draw/props.h"
#include "art/lib/draw/sketch.h"

namespace art::draw {

// Draws a prop into a sketch's box in a palette.
using PropFn = std::function<void(Sketch&, const Box&, const Palette&)>;

// A prop as a shape from (0, 0) to (w, h). `key` names the look (with its state): one key and
// size, one symbol.
std::string propShape(MovieBuilder& mb, const std::string& key, double w, double h, const Palette& p,
                      const PropFn& draw);
// A prop placed into a clip with its box's corner at (box.x, box.y), on frames first..last
// (0: the whole timeline).
PlaceBuilder placeProp(ClipBuilder& clip, const Palette& p, const std::string& key, rt::Rect box, const PropFn& draw,
                       int first = 0, int last = 0);
// How a thing that opens looks in its box, shut or open.
using OpenLook = std::function<void(Sketch&, const Box&, const Palette&, bool open)>;
// The usual things that open, standing in `in` (in percent of the box, as Box::r takes it):
// each level stands them a little differently in its clips.
OpenLook chestLook(std::uint32_t color = 0, rt::Rect in = {10, 30, 80, 66});
OpenLook safeLook(rt::Rect in = {5, 5, 90, 90});
OpenLook drawersLook(int rows = 2, rt::Rect in = {10, 10, 80, 86});
OpenLook cupboardLook(rt::Rect in = {15, 5, 70, 90});
OpenLook doorLook(rt::Rect in = {20, 2, 60, 96});
OpenLook hatchLook(rt::Rect in = {15, 15, 70, 70});
// Draws an opening clip's thing over its box: shut on frames 1 .. N-1, open on its last frame
// (props keyed "<id>/shut" and "<id>/open"); with a backing, on a light card of the wall's tone.
void drawOpening(ClipBuilder& clip, const Palette& p, const std::string& id, rt::Rect box, const OpenLook& look,
                 bool backing = true);
// A rounded card of one tone placed into a clip (the ground a clip's thing stands on).
PlaceBuilder placeCard(ClipBuilder& clip, const Palette& p, rt::Rect box, std::uint32_t tone, int first = 0,
                       int last = 0);
// One line of words in the palette's ink, from (x, y), fitted to the width w.
PlaceBuilder placeWords(ClipBuilder& clip, const Palette& p, const std::string& words, double x, double y, double w,
                        double size, int first = 0, int last = 0, bool bold = false);
// A clip that takes presses, drawn as the prop (w x h from its origin), with nothing inside it
// that would take the press from it. Without draw, an invisible area (a spot over art drawn
// beneath it).
std::string spotClip(MovieBuilder& mb, const std::string& key, double w, double h, const Palette& p,
                     const PropFn& draw = {});
// A clip of one frame showing an object (a thing to pick up), centred on its origin.
std::string objectClip(MovieBuilder& mb, const ObjectLook& look, double size = 80);
// A button of words on a pill; the words fit the button.
std::string wordButtonClip(MovieBuilder& mb, const std::string& words, double w, double h, const Palette& p);
// A round icon button.
std::string iconButtonClip(MovieBuilder& mb, Icon icon, double size, const Palette& p);
// A note: a sheet with lines of words, centred, the words fitting the sheet.
std::string noteShape(MovieBuilder& mb, double w, double h, const Palette& p);
void addLines(ClipBuilder& clip, const std::vector<std::string>& lines, rt::Rect area, const TextStyle& style,
              int first = 0, int last = 0);
// The area a symbol draws on one frame (its shapes and texts, and what the clips it places
// there draw on their first frame), in its own coordinates; empty when it draws nothing. A
// level's art uses it to stand a small copy of a clip on the furniture under it.
rt::Rect drawnBounds(const rt::Movie& movie, const std::string& symbol, int frame = 1);
// The same over every frame of a clip (an open lid, a swung door, what it uncovers).
rt::Rect drawnBoundsOfAllFrames(const rt::Movie& movie, const std::string& symbol);

// Where a thing drawn as `drawn` (in its own coordinates) is placed to stand large in the
// middle of `area`: the corner of its placement and its scale, which grows it to fill the area
// but keeps it between minScale and maxScale.
struct Fit {
    double x = 0, y = 0, scale = 1;
};
Fit fitInto(rt::Rect drawn, rt::Rect area, double minScale = 1, double maxScale = 2);

}  // namespace art::draw
