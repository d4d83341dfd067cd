// The drawing kit in one include: the pen (sketch.h), the look (look.h), props (props.h),
// objects (objects.h), the frame layout (layout.h), and the symbols made from them that a
// level's art places.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "art/lib/builder.h"
#include "art/lib/draw/layout.h"
#include "art/lib/draw/look.h"
#include "art/lib/draw/objects.h"
#include "art/lib/draw/props.h"
#include "art/lib/draw/sketch.h"
#include "art/lib/pieces.h"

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

// ---- a level's kit ---------------------------------------------------------------------------------

// What binds the kit to one level: its palette, its objects' pictures, how its clips open and
// name what they uncover, and where its furniture stands in a clip's box (in percent, as Box::r
// takes it: each level stands its chests and safes a little differently).
struct LevelLooks {
    LevelLooks(const Palette& levelPalette, std::map<int, ObjectLook> looks)
        : palette(levelPalette), objects(std::move(looks)) {}

    Palette palette;
    std::map<int, ObjectLook> objects;
    // An opening clip rests on frame 1 (labelled `rest` when given) and plays from `play` (frame 2).
    std::string rest;
    std::string play = "a1";
    int openFrames = 6;
    bool backing = true;     // an opening clip's thing stands on a light card of the wall's tone
    // Where the shut thing goes while the clip opens (from frame 2 to N-1): faded, squeezed;
    // without it the shut thing stands still until the open one replaces it.
    std::optional<Pose> shutGoesTo;
    bool boldWords = false;  // the level's words on things
    // The instance name of what an opened clip uncovers, by its picture, and its size.
    std::function<std::string(int picture)> offeredName = [](int) { return std::string("oc"); };
    double offeredSize = art::kObjectSize;
    rt::Rect chestIn{10, 30, 80, 66};
    rt::Rect safeIn{5, 5, 90, 90};
    int drawerRows = 2;
    rt::Rect drawersIn{10, 10, 80, 86};
    rt::Rect cupboardIn{15, 5, 70, 90};
    rt::Rect doorIn{20, 2, 60, 96};
    rt::Rect hatchIn{15, 15, 70, 70};
};

// The helpers a level's art draws with, bound to its looks: a level makes one and draws its
// rooms, views and clips through it.
class LevelKit {
public:
    explicit LevelKit(LevelLooks looks) : looks_(std::move(looks)) {}

    const Palette& palette() const { return looks_.palette; }
    const std::map<int, ObjectLook>& objects() const { return looks_.objects; }

    // An object's picture as a clip centred on its origin.
    std::string thing(MovieBuilder& mb, int picture, double size = art::kObjectSize) const;
    // A rounded card of one tone, on frames first..last (0: all).
    PlaceBuilder card(ClipBuilder& clip, double x, double y, double w, double h, std::uint32_t tone, int first = 0,
                      int last = 0) const;
    // One line of words from (x, y) fitted to the width w, in the level's weight or in `bold`.
    PlaceBuilder words(ClipBuilder& clip, const std::string& text, double x, double y, double w, double size,
                       int first = 0, int last = 0) const;
    PlaceBuilder words(ClipBuilder& clip, const std::string& text, double x, double y, double w, double size,
                       int first, int last, bool bold) const;
    // Words fitted to a box.
    PlaceBuilder words(ClipBuilder& clip, const std::string& text, rt::Rect box, double size, int first = 0,
                       int last = 0) const;
    // A prop in the level's palette placed into a clip, and the same as a shape of w x h.
    PlaceBuilder prop(ClipBuilder& clip, const std::string& key, rt::Rect box, const PropFn& draw, int first = 0,
                      int last = 0) const;
    std::string propShape(MovieBuilder& mb, const std::string& key, double w, double h, const PropFn& draw) const;
    // What an opened clip uncovers, on its last frame (or `frame`), under the level's name for
    // it or under `name`.
    PlaceBuilder offered(ClipBuilder& clip, int picture, double x, double y, int frame = 0) const;
    PlaceBuilder offered(ClipBuilder& clip, int picture, double x, double y, const std::string& name) const;
    // A drop area `hit` over art drawn beneath it, on frames first..last.
    PlaceBuilder dropArea(ClipBuilder& clip, const std::string& key, rt::Rect box, int first = 1, int last = 1) const;

    // ---- the makers of clips that open ----
    // A clip that rests on frame 1, plays from frame from + 1 (2) and stops open on its last
    // frame (frames 0: the level's count).
    ClipBuilder opening(MovieBuilder& mb, const std::string& id, int frames = 0, int from = 1) const;
    // The same with `look` drawn over w x h: shut on frames from .. N-1, open on N. A clip that
    // shows something else first (a cover to tap aside) starts its shut thing later.
    ClipBuilder opener(MovieBuilder& mb, const std::string& id, double w, double h, const OpenLook& look,
                       int frames = 0, int from = 1) const;
    // The level's furniture that opens, standing in its box.
    OpenLook chestLook(std::uint32_t color = 0) const { return draw::chestLook(color, looks_.chestIn); }
    OpenLook safeLook() const { return draw::safeLook(looks_.safeIn); }
    // Drawers of the level's rows, or of `rows`.
    OpenLook drawersLook(int rows = 0) const { return draw::drawersLook(rows ? rows : looks_.drawerRows, looks_.drawersIn); }
    OpenLook cupboardLook() const { return draw::cupboardLook(looks_.cupboardIn); }
    OpenLook doorLook() const { return draw::doorLook(looks_.doorIn); }
    OpenLook hatchLook() const { return draw::hatchLook(looks_.hatchIn); }
    ClipBuilder chest(MovieBuilder& mb, const std::string& id, double w, double h, std::uint32_t color = 0) const {
        return opener(mb, id, w, h, chestLook(color));
    }
    ClipBuilder safe(MovieBuilder& mb, const std::string& id, double w, double h) const {
        return opener(mb, id, w, h, safeLook());
    }
    ClipBuilder drawers(MovieBuilder& mb, const std::string& id, double w, double h) const {
        return opener(mb, id, w, h, drawersLook());
    }
    ClipBuilder cupboard(MovieBuilder& mb, const std::string& id, double w, double h) const {
        return opener(mb, id, w, h, cupboardLook());
    }
    ClipBuilder door(MovieBuilder& mb, const std::string& id, double w, double h) const {
        return opener(mb, id, w, h, doorLook());
    }
    ClipBuilder hatch(MovieBuilder& mb, const std::string& id, double w, double h) const {
        return opener(mb, id, w, h, hatchLook());
    }

    // ---- dial locks ----
    // A dial of `faces` digit faces (frame k shows k), made once under `id`.
    std::string dial(MovieBuilder& mb, const std::string& id, int faces) const;
    // A lock's dials, named prefix1 ..., `pitch` apart on a plate (prop `plateKey`) drawn on
    // `plate`, on one frame; at a pitch of 80 they stand in its middle.
    void dialsOn(ClipBuilder& clip, const std::string& plateKey, rt::Rect plate, const std::string& dialSymbol,
                 const std::string& prefix, int dials, double pitch = 80, int frame = 1) const;
    // A dial lock that opens: the thing over w x h, its dials on a plate on frame 1.
    ClipBuilder dialLock(MovieBuilder& mb, const std::string& id, double w, double h, const OpenLook& look,
                         const std::string& plateKey, rt::Rect plate, const std::string& dialSymbol,
                         const std::string& prefix, int dials, double pitch = 80) const;

private:
    LevelLooks looks_;
};

// Where a thing drawn as `drawn` (in its own coordinates) is placed to stand large in the
// middle of `area`: the corner of its placement and its scale, which grows it to fill the area
// but keeps it between minScale and maxScale.
struct Fit {
    double x = 0, y = 0, scale = 1;
};
Fit fitInto(rt::Rect drawn, rt::Rect area, double minScale = 1, double maxScale = 2);

}  // namespace art::draw
