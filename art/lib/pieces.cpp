#include "art/lib/pieces.h"

#include "art/lib/draw/kit.h"

#include <algorithm>
#include <cstdio>

namespace art {

namespace {

// Symbol ids of shared looks are built from their parameters, so the same look is one
// symbol and the ids never depend on the order of authoring.
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string hex(std::uint32_t rgb) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%06x", static_cast<unsigned>(rgb & 0xffffff));
    return buf;
}

std::string size(double w, double h) { return num(w) + "x" + num(h); }

// A caption that fits its box on one line.
double captionSize(const std::string& caption, double w, double h) {
    // Wide letters (m, w, capitals) run past 0.6 em: leave room so a short word stays inside its box.
    double byWidth = 1.5 * w / static_cast<double>(std::max<size_t>(caption.size(), 1));
    return std::max(8.0, std::min({h * 0.32, 26.0, byWidth}));
}

void drawCaption(ClipBuilder& clip, const std::string& caption, double x, double y, double w, double h, int first,
                 int last) {
    if (caption.empty()) return;
    double s = captionSize(caption, w, h);
    double th = std::min(h, s * 1.4 + 2);
    // The kit's text shrinks a caption that would run out of its box.
    auto text = draw::text(clip.movie(), caption, w, th, {s, colors::ink});
    auto p = clip.place(text).at(x, y + (h - th) / 2);
    if (first > 0) p.span(first, last);
}

std::string shapeOfBox(double w, double h, std::uint32_t fill, double fillAlpha, rt::ShapeDef& def) {
    rt::Path p;
    // Cards have soft corners; grounds as large as the screen keep theirs square.
    bool ground = w >= 1000 || h >= 700;
    p.kind = ground ? rt::Path::Kind::Rect : rt::Path::Kind::RoundRect;
    p.radius = std::min(10.0, std::min(w, h) * 0.15);
    p.width = w;
    p.height = h;
    p.fill = {true, fill, fillAlpha};
    p.stroke = {true, colors::ink, 1, 2};
    def.paths.push_back(p);
    return "art/box/" + size(w, h) + "/" + hex(fill) + "/" + num(fillAlpha);
}

Pose grown(double scale, double w, double h) {
    Pose p;
    p.scaleX = p.scaleY = scale;
    p.x = (1 - scale) * w / 2;
    p.y = (1 - scale) * h / 2;
    return p;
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

PlaceBuilder addBox(ClipBuilder& parent, const std::string& caption, rt::Rect area, std::uint32_t fill) {
    return parent.place(labelledBox(parent.movie(), caption, area.width, area.height, fill), area.x, area.y);
}

PlaceBuilder addText(ClipBuilder& parent, const std::string& name, rt::Rect area, const std::string& text,
                     double size, rt::TextDef::Align align) {
    auto id = textSymbol(parent.movie(), text, size, area.width, area.height, align);
    return parent.place(id, area.x, area.y).name(name);
}

std::string hotspot(MovieBuilder& mb, const std::string& caption, double w, double h) {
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
    drawLabelledBox(clip, caption, -kObjectSize / 2, -kObjectSize / 2, kObjectSize, kObjectSize, colors::object);
    return id;
}

PlaceBuilder addPickup(ClipBuilder& parent, const std::string& name, double x, double y,
                       const std::string& caption) {
    return parent.place(pickupObject(parent.movie(), caption), x, y).name(name);
}

std::string objectStrip(MovieBuilder& mb, const std::string& id, int frames, const std::map<int, std::string>& captions) {
    auto clip = mb.clip(id, frames);
    clip.stopOnEveryFrame();
    // Frame 1 stays empty unless a level's object 1 is drawn there.
    for (int f = captions.count(1) ? 1 : 2; f <= frames; ++f) {
        std::string caption = "i" + std::to_string(f);
        if (auto it = captions.find(f); it != captions.end() && !it->second.empty()) caption += " " + it->second;
        drawLabelledBox(clip, caption, -kObjectSize / 2, -kObjectSize / 2, kObjectSize, kObjectSize, colors::object, 1,
                        f, f);
    }
    return id;
}

std::string dial(MovieBuilder& mb, const std::string& id, const std::vector<std::string>& faces, double w, double h) {
    int frames = std::max<int>(1, static_cast<int>(faces.size()));
    auto clip = mb.clip(id, frames);
    clip.stopOnEveryFrame();
    clip.place(boxShape(mb, w, h, colors::dial));
    for (int f = 1; f <= static_cast<int>(faces.size()); ++f) drawCaption(clip, faces[f - 1], 0, 0, w, h, f, f);
    return id;
}

std::string digitDial(MovieBuilder& mb, const std::string& id, int faces, int first, double w, double h) {
    std::vector<std::string> names;
    for (int i = 0; i < faces; ++i) names.push_back(std::to_string(first + i));
    return dial(mb, id, names, w, h);
}

std::vector<std::string> addTileGrid(ClipBuilder& parent, const TileGrid& g) {
    MovieBuilder& mb = parent.movie();
    std::string tile = "art/tile/" + std::to_string(g.faces) + "/" + num(g.cell);
    if (!mb.has(tile)) digitDial(mb, tile, g.faces, 1, g.cell, g.cell);
    std::vector<std::string> names;
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.cols; ++c) {
            std::string name = g.prefix + std::to_string(names.size() + 1);
            parent.place(tile, g.x + c * (g.cell + g.gap), g.y + r * (g.cell + g.gap)).name(name).button();
            names.push_back(name);
        }
    return names;
}

std::string reveal(MovieBuilder& mb, const std::string& id, const std::string& caption, int frames, double w,
                   double h) {
    frames = std::max(2, frames);
    auto clip = mb.clip(id, frames);
    clip.stop(1).stop(frames);
    drawLabelledBox(clip, caption, 0, 0, w, h, colors::closeUp);
    Pose gone;
    gone.y = -h;
    gone.alpha = 0;
    clip.place(boxShape(mb, w, h, colors::cover)).tweenTo(frames, gone);
    double s = captionSize(caption + " (closed)", w, h);
    auto coverText = textSymbol(mb, caption + " (closed)", s, w, s * 1.4, rt::TextDef::Align::Center, colors::paper);
    Pose textStart;
    textStart.y = (h - s * 1.4) / 2;
    Pose textGone = textStart;
    textGone.y -= h;
    textGone.alpha = 0;
    clip.place(coverText).pose(textStart).tweenTo(frames, textGone);
    return id;
}

std::string introButton(MovieBuilder& mb, const std::string& id, const std::string& caption, int frames, double w,
                        double h) {
    frames = std::max(1, frames);
    auto clip = mb.clip(id, frames);
    clip.stop(frames);
    double s = captionSize(caption, w, h);
    auto text = textSymbol(mb, caption, s, w, s * 1.4);
    auto box = clip.place(boxShape(mb, w, h, colors::button));
    Pose textPose;
    textPose.y = (h - s * 1.4) / 2;
    auto label = clip.place(text).pose(textPose);
    if (frames > 1) {
        // Grows in from a fifth of its size, around its middle.
        box.pose(grown(0.2, w, h)).tweenTo(frames, Pose{});
        Pose small = grown(0.2, w, h);
        small.y += 0.2 * textPose.y;
        label.pose(small).tweenTo(frames, textPose);
    }
    return id;
}

std::string panel(MovieBuilder& mb, const std::string& id, const std::string& title, double w, double h,
                  const std::vector<PanelButton>& buttons) {
    auto clip = mb.clip(id, 1);
    clip.place(boxShape(mb, w, h, colors::panel));
    double s = std::min(26.0, captionSize(title, w, 80));
    clip.place(textSymbol(mb, title, s, w, s * 1.4, rt::TextDef::Align::Center, colors::paper), 0, 8);
    for (auto& b : buttons) addButton(clip, b.name, b.area, b.caption);
    return id;
}

std::string languageFrames(MovieBuilder& mb, const std::string& id,
                           const std::vector<std::pair<std::string, std::string>>& textByLanguage, double w, double h) {
    int frames = std::max<int>(1, static_cast<int>(textByLanguage.size()));
    auto clip = mb.clip(id, frames);
    clip.stopOnEveryFrame();
    clip.place(boxShape(mb, w, h, colors::paper));
    for (int f = 1; f <= static_cast<int>(textByLanguage.size()); ++f) {
        auto& [language, text] = textByLanguage[f - 1];
        clip.label(f, language);
        drawCaption(clip, text, 0, 0, w, h, f, f);
    }
    return id;
}

// ---- sounds ------------------------------------------------------------------------------------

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
    std::uint32_t state = 2654435761u * static_cast<std::uint32_t>(seed + 1);
    std::vector<rt::SoundDef::Note> notes;
    for (int i = 0; i < 16; ++i) {
        state = state * 1664525u + 1013904223u;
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
