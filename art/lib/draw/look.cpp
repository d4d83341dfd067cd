/*
 * Supplies the fixed colour themes and turns words into shared text symbols whose size has been
 * checked against their box. A text is measured and, where asked, shrunk step by step, and the
 * settled size then goes into the symbol's name, so equal requests give one symbol. Measuring goes
 * through a single Pango layout kept for the whole run, and each call sets its text, font and
 * width again before reading the extents.
 */
#include "art/lib/draw/look.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdio>

namespace art::draw {

// Row N-1 holds level N, so the bound of 16 below and the number of rows must change together.
// Each row gives five colours; paper and ink keep the struct's defaults.
const Palette& levelPalette(int level) {
    // Walls light, floors a step darker, one wood, one metal, one accent: rooms of one level
    // read as one house, the next level as another.
    static const Palette palettes[] = {
        {0xe8dcc2, 0xa77d57, 0x8a5a36, 0x8d9aa6, 0xc9503c},  // 1: warm plaster, oak
        {0xc9d6cf, 0x6f7d6a, 0x6b4a33, 0xa39a86, 0xd9a441},  // 2: sage, old walnut, brass
        {0xd7d3e8, 0x7a6f8f, 0x5d4a6b, 0x9aa3b5, 0xe07a5f},  // 3: lavender, plum
        {0xf0e3c9, 0x9c8a6c, 0x7b5b3a, 0x7d8b94, 0x3d8eb9},  // 4: sand, teal
        {0xdce8e6, 0x5f7f86, 0x4e5d63, 0xb4bcc2, 0xe2b13c},  // 5
        {0xf2d9c4, 0xa0674b, 0x70452f, 0x9d9a93, 0x5a9e6f},  // 6
        {0xe4e9d4, 0x8a9466, 0x6a5232, 0x9fa89b, 0xc45a84},  // 7
        {0xd8e2ef, 0x6d7f9c, 0x54463d, 0xaeb6c3, 0xe68a3a},  // 8
        {0xeadfd3, 0x8f7a68, 0x5b3f2e, 0x8e959c, 0x4aa3a2},  // 9
        {0xe6d4d4, 0x8e6464, 0x6a3f3f, 0xa7a2a2, 0x5d7fc4},  // 10
        {0xdfe6dc, 0x707e63, 0x5a4a34, 0x98a2a8, 0xd46a3e},  // 11
        {0xf0e8d8, 0xb08d5a, 0x7a5530, 0x8c98a4, 0x7d5cb0},  // 12
        {0xd5dde3, 0x5c6a78, 0x463f3a, 0xa9b1b8, 0xe0c14a},  // 13
        {0xeee0cf, 0x93705a, 0x66472f, 0x9aa0a0, 0x3f9c8a},  // 14
        {0xe3dcec, 0x6f6488, 0x4b3f5a, 0xa6a9b8, 0xe38b5b},  // 15
        {0xe9e4d0, 0x7f7a58, 0x5e4c2e, 0x9ea39c, 0xc0413c},  // 16
    };
    if (level < 1 || level > 16) level = 1;
    return palettes[level - 1];
}

const Palette& menuPalette() {
    static const Palette p{0xe6dcc6, 0x8a6a4a, 0x6b4a33, 0x9aa7b8, 0xd9822b};
    return p;
}

namespace {

// The renderer's inner margin of a text field (platform/renderer.cpp).
constexpr double kGutter = 2;

// The font map is Pango's shared default and is not released here, while the context and the
// layout are owned. With metric hinting off, glyph advances are not rounded to whole pixels.
struct Layouts {
    PangoContext* context;
    PangoLayout* layout;
    Layouts() {
        context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* fo = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(context, fo);
        cairo_font_options_destroy(fo);
        layout = pango_layout_new(context);
    }
    ~Layouts() {
        g_object_unref(layout);
        g_object_unref(context);
    }
};

std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

TextSize measureText(const std::string& text, double size, bool bold, double wrapWidth) {
    static Layouts l;
    pango_layout_set_text(l.layout, text.c_str(), static_cast<int>(text.size()));
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, kFont);
    pango_font_description_set_weight(desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is in pixels, not points, counted in units of 1/1024: 21 becomes 21504. The
    // floor of 1 keeps a zero or negative size from reaching Pango.
    pango_font_description_set_absolute_size(desc, std::max(size, 1.0) * PANGO_SCALE);
    pango_layout_set_font_description(l.layout, desc);
    pango_font_description_free(desc);
    if (wrapWidth > 0) {
        pango_layout_set_width(l.layout, static_cast<int>(wrapWidth * PANGO_SCALE));
        pango_layout_set_wrap(l.layout, PANGO_WRAP_WORD_CHAR);
    } else {
        // The layout is reused, so without this the width of an earlier wrapped call would still
        // break this text.
        pango_layout_set_width(l.layout, -1);
    }
    PangoRectangle logical;
    pango_layout_get_extents(l.layout, nullptr, &logical);
    return {static_cast<double>(logical.width) / PANGO_SCALE, static_cast<double>(logical.height) / PANGO_SCALE};
}

bool fitsItsBox(const rt::TextDef& def) {
    if (def.text.empty()) return true;
    // The width loses the gutter on both sides, the height only once: a 420 x 44 box takes words
    // up to 416.5 wide and 42.5 high, slack included.
    double inner = def.width - 2 * kGutter;
    TextSize s = measureText(def.text, def.size, def.bold, def.wordWrap ? inner : 0);
    // Half a pixel of slack for rounding in the layout.
    return s.width <= inner + 0.5 && s.height <= def.height - kGutter + 0.5;
}

double fittedSize(const std::string& words, double w, double h, double size, bool bold) {
    rt::TextDef def;
    def.text = words;
    def.size = size;
    def.bold = bold;
    def.width = w;
    def.height = h;
    while (def.size > type::fine && !fitsItsBox(def)) def.size = std::max(type::fine, def.size - 1);
    // The size went down by 1 at a time, for instance 17.5, 16.5, 15.5, 14.5, 14. At that floor
    // the words may still be too big, and a size that starts at or below it comes back unchanged.
    return def.size;
}

std::string text(MovieBuilder& mb, const std::string& words, double w, double h, const TextStyle& style) {
    rt::TextDef def;
    def.text = words;
    def.font = kFont;
    def.size = style.size;
    def.color = style.color;
    def.bold = style.bold;
    def.align = style.align;
    def.width = w;
    def.height = h;
    def.wordWrap = def.multiline = style.wrap;
    if (style.fit)
        while (def.size > type::fine && !fitsItsBox(def)) def.size = std::max(type::fine, def.size - 1);
    char hex[8];
    std::snprintf(hex, sizeof hex, "%06x", static_cast<unsigned>(def.color & 0xffffff));
    // Whatever changes the picture has to be part of this name, or mb.has would hand back a symbol
    // drawn another way.
    std::string id = "kit/text/" + num(def.size) + (def.bold ? "b" : "") + (style.wrap ? "w" : "") + "/" + num(w) +
                     "x" + num(h) + "/" + std::to_string(int(def.align)) + "/" + hex + "/" + words;
    return mb.has(id) ? id : mb.text(id, def);
}

}  // namespace art::draw
