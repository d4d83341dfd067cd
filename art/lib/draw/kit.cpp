/*
 * Makes shapes and clips under ids built from what they show, and places them on timelines. Makers
 * with such an id ask has() first and return the existing symbol, since the movie builder throws
 * when an id is made twice. A prop is drawn in a box starting at (0, 0) and its placement carries
 * it to its corner, so equal props share one shape wherever they stand. LevelKit runs the same
 * functions with one level's looks; in its openers the order of calls is the stacking order, later
 * things on top. The bounds functions read made symbols back, so they need the symbol's contents
 * in place first.
 */
#include "art/lib/draw/kit.h"

#include <algorithm>
#include <cstdio>

namespace art::draw {

namespace {
// Gives 80 as "80" and 12.5 as "12.5". It keeps six significant digits, so sizes that differ
// beyond them, such as 100 and 100.00001, share an id.
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
// The mask leaves at most six digits, which with the terminator fit the buffer.
std::string hex(std::uint32_t c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%06x", static_cast<unsigned>(c & 0xffffff));
    return buf;
}
// Wall, accent and wood alone tell palettes apart in an id; a prop that depends on another palette
// colour needs that difference in its own key.
std::string paletteKey(const Palette& p) { return hex(p.wall) + hex(p.accent) + hex(p.wood); }
}  // namespace

std::string propShape(MovieBuilder& mb, const std::string& key, double w, double h, const Palette& p,
                      const PropFn& draw) {
    std::string id = "kit/prop/" + key + "/" + num(w) + "x" + num(h) + "/" + paletteKey(p);
    // On a hit the draw function does not run, so whatever changes the picture (a state, a tone,
    // an icon) has to be part of the key.
    if (mb.has(id)) return id;
    Sketch s;
    draw(s, Box{{0, 0, w, h}}, p);
    return s.shape(mb, id);
}

namespace {
// Zero leaves the span place() gave, the whole timeline. The handle is a copy, but it edits the
// same placement.
PlaceBuilder onFrames(PlaceBuilder place, int first, int last) {
    if (first > 0) place.span(first, last);
    return place;
}
}  // namespace

PlaceBuilder placeProp(ClipBuilder& clip, const Palette& p, const std::string& key, rt::Rect box, const PropFn& draw,
                       int first, int last) {
    return onFrames(clip.place(propShape(clip.movie(), key, box.width, box.height, p, draw)).at(box.x, box.y), first, last);
}

PlaceBuilder placeCard(ClipBuilder& clip, const Palette& p, rt::Rect box, std::uint32_t tone, int first, int last) {
    char key[32];
    // The tone comes from the caller and is not in the palette part of the id, so the key carries
    // it.
    std::snprintf(key, sizeof key, "card/%06x", static_cast<unsigned>(tone));
    return placeProp(clip, p, key, box, [tone](Sketch& s, const Box& b, const Palette&) {
        // The radius stops at 12 units, so a large card does not get rounder corners than that.
        s.round(b.r(0, 0, 100, 100), std::min(12.0, b.len(12)), tone);
    }, first, last);
}

// The captures are copies because the returned function outlives this call. The inner box is a
// percentage of the outer one: the default {10, 30, 80, 66} in a box of 200 x 100 puts the chest
// at (20, 30), 160 wide and 66 high.
OpenLook chestLook(std::uint32_t color, rt::Rect in) {
    return [color, in](Sketch& s, const Box& b, const Palette& p, bool open) {
        chest(s, Box{b.r(in.x, in.y, in.width, in.height)}, p, open, color);
    };
}
OpenLook safeLook(rt::Rect in) {
    return [in](Sketch& s, const Box& b, const Palette& p, bool open) {
        safe(s, Box{b.r(in.x, in.y, in.width, in.height)}, p, open);
    };
}
OpenLook drawersLook(int rows, rt::Rect in) {
    return [rows, in](Sketch& s, const Box& b, const Palette& p, bool open) {
        drawers(s, Box{b.r(in.x, in.y, in.width, in.height)}, p, rows, open);
    };
}
OpenLook cupboardLook(rt::Rect in) {
    return [in](Sketch& s, const Box& b, const Palette& p, bool open) {
        cupboard(s, Box{b.r(in.x, in.y, in.width, in.height)}, p, open);
    };
}
OpenLook doorLook(rt::Rect in) {
    return [in](Sketch& s, const Box& b, const Palette& p, bool open) {
        door(s, Box{b.r(in.x, in.y, in.width, in.height)}, p, open);
    };
}
OpenLook hatchLook(rt::Rect in) {
    return [in](Sketch& s, const Box& b, const Palette& p, bool open) {
        hatch(s, Box{b.r(in.x, in.y, in.width, in.height)}, p, open);
    };
}

void drawOpening(ClipBuilder& clip, const Palette& p, const std::string& id, rt::Rect box, const OpenLook& look,
                 bool backing) {
    // The clip needs at least two frames; with one, the shut prop would span 1 to 0.
    const int frames = clip.frames();
    // Placed first, so the card lies under both states.
    if (backing) placeCard(clip, p, box, lighter(p.wall, 0.3));
    placeProp(clip, p, id + "/shut", box, [look](Sketch& s, const Box& b, const Palette& q) { look(s, b, q, false); },
              1, frames - 1);
    placeProp(clip, p, id + "/open", box, [look](Sketch& s, const Box& b, const Palette& q) { look(s, b, q, true); },
              frames, frames);
}

PlaceBuilder placeWords(ClipBuilder& clip, const Palette& p, const std::string& words, double x, double y, double w,
                        double size, int first, int last, bool bold) {
    // The line's box is one and a half times the size high: 24 gives 36.
    return onFrames(clip.place(text(clip.movie(), words, w, size * 1.5, {size, p.ink, bold})).at(x, y), first, last);
}

std::string spotClip(MovieBuilder& mb, const std::string& key, double w, double h, const Palette& p,
                     const PropFn& draw) {
    std::string id = "kit/spot/" + key + "/" + num(w) + "x" + num(h) + "/" + paletteKey(p);
    if (mb.has(id)) return id;
    Sketch s;
    // An empty function draws nothing and leaves just the hit area. The id does not tell the two
    // cases apart, so a key belongs to one of them.
    if (draw) draw(s, Box{{0, 0, w, h}}, p);
    // Covers the whole box, so presses count also where the prop leaves gaps.
    s.hitArea({0, 0, w, h});
    auto clip = mb.clip(id, 1);
    clip.place(s.shape(mb, id + "/shape"));
    return id;
}

std::string objectClip(MovieBuilder& mb, const ObjectLook& look, double size) {
    std::string id = "kit/objectclip/" + lookName(look) + "/" + num(size);
    if (mb.has(id)) return id;
    Sketch hit;
    // Centred like the object: size 80 reaches from -40 to 40 both ways.
    hit.hitArea({-size / 2, -size / 2, size, size});
    auto clip = mb.clip(id, 1);
    clip.place(hit.shape(mb, "kit/hit/" + num(size)));
    clip.place(objectShape(mb, look, size));
    return id;
}

std::string wordButtonClip(MovieBuilder& mb, const std::string& words, double w, double h, const Palette& p) {
    std::string id = "kit/button/" + num(w) + "x" + num(h) + "/" + paletteKey(p) + "/" + words;
    if (mb.has(id)) return id;
    auto clip = mb.clip(id, 1);
    // The words are not in this key, so buttons of one size and palette share the face.
    clip.place(propShape(mb, "wordbutton", w, h, p, [](Sketch& s, const Box& b, const Palette& q) {
        wordButton(s, b, q);
    }));
    // White words on a dark face, the ink on a light one.
    TextStyle style{type::heading, wordsOn(p.accent), true};
    // The narrower margin wins: a 200 x 60 button gets 18, a 100 x 60 one gets 12.
    double inset = std::min(h * 0.3, w * 0.12);
    // One line of words in the middle of the face (the face is the top 92 % of the button).
    double size = fittedSize(words, w - 2 * inset, h * 0.9, style.size, true);
    // The fitted size sets the height of the line; text() receives the style with its heading
    // size. For h = 60 and a fitted size of 20 the line is 29 high and starts at (55.2 - 29) / 2 +
    // 1 = 14.1.
    double lineH = std::min(h * 0.9, size * 1.25 + 4);
    clip.place(text(mb, words, w - 2 * inset, lineH, style), inset, (h * 0.92 - lineH) / 2 + 1);
    return id;
}

std::string iconButtonClip(MovieBuilder& mb, Icon icon, double size, const Palette& p) {
    // The enum's number stands for the icon here and in the prop key, so different icons get
    // different symbols.
    std::string id = "kit/icon/" + std::to_string(int(icon)) + "/" + num(size) + "/" + paletteKey(p);
    if (mb.has(id)) return id;
    auto clip = mb.clip(id, 1);
    clip.place(propShape(mb, "icon" + std::to_string(int(icon)), size, size, p,
                         [icon](Sketch& s, const Box& b, const Palette& q) { iconButton(s, b, q, icon); }));
    return id;
}

std::string noteShape(MovieBuilder& mb, double w, double h, const Palette& p) {
    return propShape(mb, "sheet", w, h, p, [](Sketch& s, const Box& b, const Palette& q) {
        s.noOutline();
        // The shadow reaches 1.5 and 2.5 percent past the box, so the note draws a little more
        // than w x h.
        s.rect(b.r(1.5, 2.5, 100, 100), kBlack, 0.15);
        s.outline();
        s.polygon(b.pts({{0, 1}, {100, 0}, {99.5, 100}, {0.5, 99}}), q.paper);
        s.circle(b.at(50, 3), b.len(3), q.accent);
    });
}

void addLines(ClipBuilder& clip, const std::vector<std::string>& lines, rt::Rect area, const TextStyle& style,
              int first, int last) {
    // Also keeps a count of zero out of the division below.
    if (lines.empty()) return;
    // Lines move closer together when the area is too low. With size 20 in a height of 100, two
    // lines get a pitch of 32 and start 18 down, while five get 20 and fill the area.
    double pitch = std::min(style.size * 1.6, area.height / static_cast<double>(lines.size()));
    double top = area.y + (area.height - pitch * static_cast<double>(lines.size())) / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto p = clip.place(text(clip.movie(), lines[i], area.width, pitch, style))
                     .at(area.x, top + static_cast<double>(i) * pitch);
        if (first > 0) p.span(first, last);
    }
}

namespace {
rt::Rect united(const rt::Rect& a, const rt::Rect& b) {
    // An empty rectangle adds nothing, so a union can start from a default one without being
    // pulled to (0, 0).
    if (a.empty()) return b;
    if (b.empty()) return a;
    double x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

// Walks down through placed clips; `depth` counts the nesting, not the stacking.
rt::Rect boundsOf(const rt::Movie& movie, const std::string& symbol, int frame, int depth) {
    const rt::Symbol* sym = movie.find(symbol);
    // An unknown symbol counts as empty, and the nesting limit ends the walk if a clip contains
    // itself.
    if (!sym || depth > 12) return {};
    if (auto* shape = std::get_if<rt::ShapeDef>(&sym->def)) {
        rt::Rect r;
        // A path counts when its fill or stroke shows; fully transparent ones do not widen the
        // result.
        for (auto& path : shape->paths)
            if ((path.fill.on && path.fill.alpha > 0) || (path.stroke.on && path.stroke.alpha > 0)) r = united(r, path.bounds());
        return r;
    }
    // The whole text box counts, however little of it the words fill.
    if (auto* text = std::get_if<rt::TextDef>(&sym->def)) return {0, 0, text->width, text->height};
    rt::Rect r;
    if (auto* clip = std::get_if<rt::ClipDef>(&sym->def))
        for (auto& p : clip->placements) {
            if (!p.activeOn(frame)) continue;
            // Inner clips are measured on their first frame, whatever frame the outer one is on.
            rt::Rect inner = boundsOf(movie, p.symbol, 1, depth + 1);
            // The placement's matrix on this frame brings the inner area into this symbol's
            // coordinates before it is joined.
            if (!inner.empty()) r = united(r, p.at(frame).matrix.transformRect(inner));
        }
    return r;
}
}  // namespace

rt::Rect drawnBounds(const rt::Movie& movie, const std::string& symbol, int frame) {
    return boundsOf(movie, symbol, frame, 0);
}

rt::Rect drawnBoundsOfAllFrames(const rt::Movie& movie, const std::string& symbol) {
    // Shapes, texts and unknown symbols are measured once, as if they had one frame.
    int frames = 1;
    if (const rt::Symbol* sym = movie.find(symbol))
        if (auto* clip = std::get_if<rt::ClipDef>(&sym->def)) frames = std::max(1, clip->frames);
    rt::Rect r;
    for (int f = 1; f <= frames; ++f) r = united(r, boundsOf(movie, symbol, f, 0));
    return r;
}

Fit fitInto(rt::Rect drawn, rt::Rect area, double minScale, double maxScale) {
    // With nothing drawn there is no size to scale by, so the origin goes to the middle of the
    // area.
    if (drawn.empty()) return {area.x + area.width / 2, area.y + area.height / 2, 1};
    // The smaller ratio lets both sides fit, but minScale can still push a large thing beyond the
    // area.
    double scale = std::clamp(std::min(area.width / drawn.width, area.height / drawn.height), minScale, maxScale);
    // Puts middle on middle: drawn {-10, 0, 100, 50} in area {0, 0, 400, 300} has its ratio of 4
    // cut to 2, giving x = 200 - 40 * 2 = 120 and y = 150 - 25 * 2 = 100.
    return {area.x + area.width / 2 - (drawn.x + drawn.width / 2) * scale,
            area.y + area.height / 2 - (drawn.y + drawn.height / 2) * scale, scale};
}

// ---- a level's kit ---------------------------------------------------------------------------------

std::string LevelKit::thing(MovieBuilder& mb, int picture, double size) const {
    // at() throws std::out_of_range for a picture the level has no look for.
    return objectClip(mb, looks_.objects.at(picture), size);
}

PlaceBuilder LevelKit::card(ClipBuilder& clip, double x, double y, double w, double h, std::uint32_t tone, int first,
                            int last) const {
    return placeCard(clip, looks_.palette, {x, y, w, h}, tone, first, last);
}

PlaceBuilder LevelKit::words(ClipBuilder& clip, const std::string& text, double x, double y, double w, double size,
                             int first, int last) const {
    return words(clip, text, x, y, w, size, first, last, looks_.boldWords);
}

PlaceBuilder LevelKit::words(ClipBuilder& clip, const std::string& text, double x, double y, double w, double size,
                             int first, int last, bool bold) const {
    return placeWords(clip, looks_.palette, text, x, y, w, size, first, last, bold);
}

// Takes the height from the box, where the other overloads derive it from the size.
PlaceBuilder LevelKit::words(ClipBuilder& clip, const std::string& words, rt::Rect box, double size, int first,
                             int last) const {
    TextStyle style{size, looks_.palette.ink, looks_.boldWords};
    return onFrames(clip.place(text(clip.movie(), words, box.width, box.height, style)).at(box.x, box.y), first, last);
}

PlaceBuilder LevelKit::prop(ClipBuilder& clip, const std::string& key, rt::Rect box, const PropFn& draw, int first,
                            int last) const {
    return placeProp(clip, looks_.palette, key, box, draw, first, last);
}

std::string LevelKit::propShape(MovieBuilder& mb, const std::string& key, double w, double h,
                                const PropFn& draw) const {
    // The namespace is spelled out because the member of the same name hides the free function.
    return draw::propShape(mb, key, w, h, looks_.palette, draw);
}

// Frame 0 means the clip's last one, where an opening clip stands open.
PlaceBuilder LevelKit::offered(ClipBuilder& clip, int picture, double x, double y, int frame) const {
    return clip.place(thing(clip.movie(), picture, looks_.offeredSize))
        .at(x, y)
        .onFrame(frame ? frame : clip.frames())
        .name(looks_.offeredName(picture));
}

PlaceBuilder LevelKit::offered(ClipBuilder& clip, int picture, double x, double y, const std::string& name) const {
    // The level's own name is set first and then replaced.
    return offered(clip, picture, x, y).name(name);
}

// The span is set directly, so 0 does not mean the whole timeline here; frames count from 1.
PlaceBuilder LevelKit::dropArea(ClipBuilder& clip, const std::string& key, rt::Rect box, int first, int last) const {
    return clip.place(spotClip(clip.movie(), key, box.width, box.height, looks_.palette))
        .at(box.x, box.y)
        .span(first, last)
        .name("hit");
}

ClipBuilder LevelKit::opening(MovieBuilder& mb, const std::string& id, int frames, int from) const {
    // Resting and open need a frame each, hence at least two.
    auto clip = mb.clip(id, std::max(2, frames > 0 ? frames : looks_.openFrames));
    // With 6 frames and from = 1 it stops on 1 and 6, and the play label sits on 2. `from` has to
    // stay below the frame count, or the label falls past the end.
    clip.stop(1).stop(clip.frames()).label(from + 1, looks_.play);
    if (!looks_.rest.empty()) clip.label(1, looks_.rest);
    return clip;
}

ClipBuilder LevelKit::opener(MovieBuilder& mb, const std::string& id, double w, double h, const OpenLook& look,
                             int frames, int from) const {
    auto clip = opening(mb, id, frames, from);
    const int last = clip.frames();
    if (looks_.backing) placeCard(clip, looks_.palette, {0, 0, w, h}, lighter(looks_.palette.wall, 0.3));
    auto shut = prop(clip, id + "/shut", {0, 0, w, h},
                     [look](Sketch& s, const Box& b, const Palette& p) { look(s, b, p, false); }, from, last - 1);
    // The extra keyframe holds the thing still until the motion starts. With 6 frames and from = 1
    // the keys are 1, 2 and 5: it rests up to 2, moves until 5, and 6 shows the open one. With 2
    // frames there is no frame to move on, so this is skipped.
    if (looks_.shutGoesTo && last > from + 1) shut.key(from + 1, Pose{}).tweenTo(last - 1, *looks_.shutGoesTo);
    prop(clip, id + "/open", {0, 0, w, h}, [look](Sketch& s, const Box& b, const Palette& p) { look(s, b, p, true); },
         last, last);
    return clip;
}

std::string LevelKit::dial(MovieBuilder& mb, const std::string& id, int faces) const {
    // `faces` matters on the first call; later calls with this id return the dial as first made.
    if (!mb.has(id)) digitDial(mb, id, faces, 1, 60, 80);
    return id;
}

// Three dials at pitch 80 on a plate {100, 50, 300, 120} start at x = 100 + (300 - 240) / 2 + 10 =
// 140 and y = 50 + 20 = 70. The 10 is half the gap of 20 between dials, which the last one does
// not need.
void LevelKit::dialsOn(ClipBuilder& clip, const std::string& plateKey, rt::Rect plate, const std::string& dialSymbol,
                       const std::string& prefix, int dials, double pitch, int frame) const {
    // The number of dials is not added to the key, so plates for different counts need different
    // plate keys.
    prop(clip, plateKey, plate, [dials](Sketch& s, const Box& b, const Palette& p) { dialPlate(s, b, p, dials); },
         frame, frame);
    // A dial is 60 x 80: the row stands in the middle of the plate at the usual pitch of 80
    // (wider pitches keep the levels' pictures as they were drawn, a little left of it).
    dialRow(clip, dialSymbol, prefix, dials, plate.x + (plate.width - dials * pitch) / 2 + 10,
            plate.y + (plate.height - 80) / 2, pitch, frame);
}

ClipBuilder LevelKit::dialLock(MovieBuilder& mb, const std::string& id, double w, double h, const OpenLook& look,
                               const std::string& plateKey, rt::Rect plate, const std::string& dialSymbol,
                               const std::string& prefix, int dials, double pitch) const {
    auto clip = opener(mb, id, w, h, look);
    // Comes after opener() so that the plate and dials lie over the shut thing; they are gone once
    // the clip leaves frame 1.
    dialsOn(clip, plateKey, plate, dialSymbol, prefix, dials, pitch);
    return clip;
}

}  // namespace art::draw
