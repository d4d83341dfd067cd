/*
 * Builds the shared symbols of the art and places them into clips. Most looks get an id spelled
 * from their parameters; the function looks that id up in the movie first and makes the symbol
 * only when it is new, so whatever changes a look has to be part of its id. Strips, dials, opening
 * clips and most sounds take their id from the caller instead and are made without that lookup.
 * Boxes and captions go through one pair of drawing helpers, where a first frame of 0 means no
 * span is set and the placement covers the whole timeline.
 */
#include "art/lib/pieces.h"

#include "art/lib/draw/kit.h"

#include <algorithm>
#include <cstdio>

namespace art {

namespace {

// Symbol ids of shared looks are built from their parameters, so the same look is one
// symbol and the ids never depend on the order of authoring.
std::string num(double v) {
    // %g keeps six significant digits and drops trailing zeros: 80 gives "80", 0.35 gives "0.35".
    // Sizes that differ only past the sixth digit would share an id.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string hex(std::uint32_t rgb) {
    // The mask limits the value to six digits, which with the closing zero fit the buffer.
    char buf[8];
    std::snprintf(buf, sizeof buf, "%06x", static_cast<unsigned>(rgb & 0xffffff));
    return buf;
}

std::string size(double w, double h) { return num(w) + "x" + num(h); }

// A caption that fits its box on one line.
double captionSize(const std::string& caption, double w, double h) {
    // Wide letters (m, w, capitals) run past 0.6 em: leave room so a short word stays inside its box.
    double byWidth = 1.5 * w / static_cast<double>(std::max<size_t>(caption.size(), 1));
    // The smallest of three limits wins, but never less than 8. On an 80 x 80 card "i5" gets 25.6
    // from the height (the width would allow 60), while ten letters get 12 from the width. The
    // length counts bytes, and an empty caption counts as one to avoid dividing by zero.
    return std::max(8.0, std::min({h * 0.32, 26.0, byWidth}));
}

void drawCaption(ClipBuilder& clip, const std::string& caption, double x, double y, double w, double h, int first,
                 int last) {
    if (caption.empty()) return;
    double s = captionSize(caption, w, h);
    // The text box is one line high and never higher than the card, so centring it centres the
    // words: size 25.6 on a height of 80 gives 37.84, placed 21.08 below the top.
    double th = std::min(h, s * 1.4 + 2);
    // The kit's text shrinks a caption that would run out of its box.
    auto text = draw::text(clip.movie(), caption, w, th, {s, colors::ink});
    auto p = clip.place(text).at(x, y + (h - th) / 2);
    if (first > 0) p.span(first, last);
}

// Fills `def` and returns the id that belongs to it. Corners and radius follow from the width and
// height and the stroke is fixed, so size, fill and alpha are enough to tell two boxes apart. A
// further parameter would have to join the id, or the first box made would stand in for the
// others.
std::string shapeOfBox(double w, double h, std::uint32_t fill, double fillAlpha, rt::ShapeDef& def) {
    rt::Path p;
    // Cards have soft corners; grounds as large as the screen keep theirs square.
    bool ground = w >= 1000 || h >= 700;
    p.kind = ground ? rt::Path::Kind::Rect : rt::Path::Kind::RoundRect;
    // The radius shrinks with the shorter side: 10 on an 80 x 80 card, 6 when that side is 40.
    p.radius = std::min(10.0, std::min(w, h) * 0.15);
    p.width = w;
    p.height = h;
    p.fill = {true, fill, fillAlpha};
    p.stroke = {true, colors::ink, 1, 2};
    def.paths.push_back(p);
    return "art/box/" + size(w, h) + "/" + hex(fill) + "/" + num(fillAlpha);
}

}  // namespace

// ---- shapes and texts ----------------------------------------------------------------------

std::string boxShape(MovieBuilder& mb, double w, double h, std::uint32_t fill, double fillAlpha) {
    rt::ShapeDef def;
    std::string id = shapeOfBox(w, h, fill, fillAlpha, def);
    if (!mb.has(id)) mb.shape(id, std::move(def));
    return id;
}

std::string textSymbol(MovieBuilder& mb, const std::string& text, double size, double w, double h,
                       rt::TextDef::Align align, std::uint32_t color) {
    // The parameter `size` hides the helper of that name, hence `art::size`. The text comes last,
    // so slashes in it cannot be mistaken for the fields before it.
    std::string id = "art/text/" + num(size) + "/" + art::size(w, h) + "/" + std::to_string(int(align)) + "/" +
                     hex(color) + "/" + text;
    if (mb.has(id)) return id;
    rt::TextDef def;
    def.text = text;
    def.size = size;
    def.width = w;
    def.height = h;
    def.align = align;
    def.color = color;
    return mb.text(id, def);
}

void drawLabelledBox(ClipBuilder& clip, const std::string& caption, double x, double y, double w, double h,
                     std::uint32_t fill, double fillAlpha, int first, int last) {
    auto box = clip.place(boxShape(clip.movie(), w, h, fill, fillAlpha)).at(x, y);
    if (first > 0) box.span(first, last);
    drawCaption(clip, caption, x, y, w, h, first, last);
}

std::string labelledBox(MovieBuilder& mb, const std::string& caption, double w, double h, std::uint32_t fill) {
    std::string id = "art/labelled/" + size(w, h) + "/" + hex(fill) + "/" + caption;
    if (mb.has(id)) return id;
    auto clip = mb.clip(id, 1);
    drawLabelledBox(clip, caption, 0, 0, w, h, fill);
    return id;
}

// ---- placed pieces ---------------------------------------------------------------------------

PlaceBuilder addText(ClipBuilder& parent, const std::string& name, rt::Rect area, const std::string& text,
                     double size, rt::TextDef::Align align) {
    auto id = textSymbol(parent.movie(), text, size, area.width, area.height, align);
    return parent.place(id, area.x, area.y).name(name);
}

std::string hotspot(MovieBuilder& mb, const std::string& caption, double w, double h) {
    // Colour and alpha are fixed for hotspots, so the id leaves them out.
    std::string id = "art/hotspot/" + size(w, h) + "/" + caption;
    if (mb.has(id)) return id;
    auto clip = mb.clip(id, 1);
    drawLabelledBox(clip, caption, 0, 0, w, h, colors::hotspot, 0.35);
    return id;
}

PlaceBuilder addHotspot(ClipBuilder& parent, const std::string& name, rt::Rect area, const std::string& caption) {
    auto id = hotspot(parent.movie(), caption.empty() ? name : caption, area.width, area.height);
    return parent.place(id, area.x, area.y).name(name).button();
}

std::string button(MovieBuilder& mb, const std::string& caption, double w, double h) {
    // One fixed palette for every button made here, whichever level asks; built on the first call
    // and kept.
    static const draw::Palette look{colors::paper, colors::panel, colors::cover, colors::hud, colors::button};
    return draw::wordButtonClip(mb, caption, w, h, look);
}

PlaceBuilder addButton(ClipBuilder& parent, const std::string& name, rt::Rect area, const std::string& caption) {
    auto id = button(parent.movie(), caption.empty() ? name : caption, area.width, area.height);
    return parent.place(id, area.x, area.y).name(name).button();
}

std::string pickupObject(MovieBuilder& mb, const std::string& caption) {
    std::string id = "art/pickup/" + caption;
    if (mb.has(id)) return id;
    auto clip = mb.clip(id, 1);
    // Starting at minus half the size puts the origin in the middle, so pick-ups are placed by
    // their centre.
    drawLabelledBox(clip, caption, -kObjectSize / 2, -kObjectSize / 2, kObjectSize, kObjectSize, colors::object);
    return id;
}

PlaceBuilder addPickup(ClipBuilder& parent, const std::string& name, double x, double y,
                       const std::string& caption) {
    // Button mode is not set here, unlike for hotspots and buttons.
    return parent.place(pickupObject(parent.movie(), caption), x, y).name(name);
}

std::string objectStrip(MovieBuilder& mb, const std::string& id, int frames, const std::map<int, std::string>& captions) {
    auto clip = mb.clip(id, frames);
    clip.stopOnEveryFrame();
    // Frame 1 stays empty unless a level's object 1 is drawn there.
    for (int f = captions.count(1) ? 1 : 2; f <= frames; ++f) {
        // Frame 5 with the caption "key" reads "i5 key"; without one, or with an empty one, just
        // "i5". Captions for frames past the last are not drawn.
        std::string caption = "i" + std::to_string(f);
        if (auto it = captions.find(f); it != captions.end() && !it->second.empty()) caption += " " + it->second;
        drawLabelledBox(clip, caption, -kObjectSize / 2, -kObjectSize / 2, kObjectSize, kObjectSize, colors::object, 1,
                        f, f);
    }
    return id;
}

std::string dial(MovieBuilder& mb, const std::string& id, const std::vector<std::string>& faces, double w, double h) {
    // A clip needs a frame even without faces; an empty list leaves a single blank box.
    int frames = std::max<int>(1, static_cast<int>(faces.size()));
    auto clip = mb.clip(id, frames);
    clip.stopOnEveryFrame();
    // Placed without a span, the box stands behind every face, while each caption covers its own
    // frame only.
    clip.place(boxShape(mb, w, h, colors::dial));
    for (int f = 1; f <= static_cast<int>(faces.size()); ++f) drawCaption(clip, faces[f - 1], 0, 0, w, h, f, f);
    return id;
}

std::string digitDial(MovieBuilder& mb, const std::string& id, int faces, int first, double w, double h) {
    std::vector<std::string> names;
    // Frame f shows first + f - 1, so on a dial starting at 0 the digit 7 is on frame 8.
    for (int i = 0; i < faces; ++i) names.push_back(std::to_string(first + i));
    return dial(mb, id, names, w, h);
}

// ---- shared pieces of level art ---------------------------------------------------------------

void textLines(ClipBuilder& clip, const std::vector<std::string>& lines, double x, double y, double w, double size,
               int first, int last, std::uint32_t color) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto t = draw::text(clip.movie(), lines[i], w, size * 1.4, {size, color});
        // Lines advance by 1.5 sizes and are 1.4 high, so they do not overlap: at size 20 they
        // start 30 apart and are 28 high.
        auto p = clip.place(t).at(x, y + static_cast<double>(i) * size * 1.5);
        if (first > 0) p.span(first, last);
    }
}

ClipBuilder opening(MovieBuilder& mb, const std::string& id, int frames) {
    // At least two frames, because the label goes on frame 2; with exactly two, "a1" is also the
    // frame it stops on.
    auto clip = mb.clip(id, std::max(2, frames));
    clip.stop(1).stop(clip.frames()).label(2, "a1");
    return clip;
}

void dialRow(ClipBuilder& clip, const std::string& dialSymbol, const std::string& prefix, int dials, double x,
             double y, double pitch, int frame) {
    // `pitch` runs from origin to origin, not between edges: x 100 and pitch 70 put three dials at
    // 100, 170 and 240.
    for (int k = 1; k <= dials; ++k)
        clip.place(dialSymbol, x + (k - 1) * pitch, y).onFrame(frame).name(prefix + std::to_string(k)).button();
}

void slotRow(ClipBuilder& clip, const std::string& slotSymbol, int slots, double x, double y, double w,
             double slotWidth, int first, int last) {
    // Each slot is centred in an equal share of the width: four slots 80 wide over 400 start at
    // 10, 110, 210 and 310 from x. With no slots the division stays valid and the loop places
    // nothing. Here the frames go straight to the span, so 0 has no special meaning.
    double pitch = w / std::max(1, slots);
    for (int k = 1; k <= slots; ++k)
        clip.place(slotSymbol, x + (k - 1) * pitch + (pitch - slotWidth) / 2, y)
            .span(first, last)
            .name("i" + std::to_string(k));
}

// ---- sounds ------------------------------------------------------------------------------------

std::string slideSound(MovieBuilder& mb) {
    return tone(mb, "Esc_slide", rt::SoundDef::Wave::Saw, {{300, 0.08}, {450, 0.12}}, 0.3);
}

std::string tone(MovieBuilder& mb, const std::string& id, rt::SoundDef::Wave wave, std::vector<rt::SoundDef::Note> notes,
                 double volume) {
    rt::SoundDef def;
    def.wave = wave;
    def.notes = std::move(notes);
    def.volume = volume;
    return mb.sound(id, def);
}

std::string clickSound(MovieBuilder& mb, const std::string& id) {
    return tone(mb, id, rt::SoundDef::Wave::Square, {{1200, 0.03}}, 0.25);
}

std::string collectSound(MovieBuilder& mb, const std::string& id) {
    return tone(mb, id, rt::SoundDef::Wave::Triangle, {{660, 0.08}, {990, 0.14}}, 0.45);
}

std::string arrowSound(MovieBuilder& mb, const std::string& id) {
    return tone(mb, id, rt::SoundDef::Wave::Sine, {{520, 0.06}, {390, 0.09}}, 0.4);
}

std::string music(MovieBuilder& mb, const std::string& id, int seed) {
    // A pentatonic walk picked by a small fixed generator: the same seed, the same tune.
    static const double scale[] = {261.63, 293.66, 329.63, 392.00, 440.00, 523.25, 587.33, 659.25};
    // Unsigned arithmetic wraps in a defined way, so a seed gives the same tune on every platform.
    // Adding 1 keeps seed 0 from starting at state zero.
    std::uint32_t state = 2654435761u * static_cast<std::uint32_t>(seed + 1);
    std::vector<rt::SoundDef::Note> notes;
    for (int i = 0; i < 16; ++i) {
        state = state * 1664525u + 1013904223u;
        // Only the last note of each group of four can become a rest (0 Hz), decided by bit 28;
        // the pitch comes from bits 24 to 26. High bits are used because the low ones of such a
        // generator repeat after a few steps.
        double hz = (i % 4 == 3 && (state >> 28) % 2) ? 0 : scale[(state >> 24) % 8];
        notes.push_back({hz, 0.25});
    }
    rt::SoundDef def;
    def.wave = rt::SoundDef::Wave::Triangle;
    def.notes = std::move(notes);
    def.volume = 0.2;
    def.attack = 0.01;
    def.release = 0.08;
    return mb.sound(id, def);
}

}  // namespace art
