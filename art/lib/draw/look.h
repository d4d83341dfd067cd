// The look every level shares: one type scale, the text styles drawn on it, and a palette
// per level (a theme of five colours from which the kit derives its shades).
#pragma once

#include <cstdint>
#include <string>

#include "art/lib/builder.h"
#include "platform/runtime/symbol.h"

namespace art::draw {

// The type scale of the game. Every text the art draws takes one of these sizes.
namespace type {
inline constexpr double display = 52;  // titles of the title screens
inline constexpr double title = 34;    // headings of panels and finish screens
inline constexpr double heading = 26;  // captions of views, button words
inline constexpr double body = 21;     // notes, clues, instructions
inline constexpr double label = 17;    // small words on things and heads-up texts
inline constexpr double fine = 14;     // the least a player is asked to read
}  // namespace type

inline constexpr const char* kFont = "DejaVu Sans";

// A level's theme. wall and floor make the room; wood the furniture; metal the locks,
// frames and tools; accent what stands out (cloth, lit things, the caption plaque).
struct Palette {
    std::uint32_t wall, floor, wood, metal, accent;
    std::uint32_t paper = 0xf7f1e3;  // notes, plaques
    std::uint32_t ink = 0x2b2622;    // outlines and words
};

// The palette of level N (1 to 16; any other number gets the first).
const Palette& levelPalette(int level);
// The palette of the main movie (title, menu, panels).
const Palette& menuPalette();

// The size a text takes when drawn in `font` at `size` on one line (or wrapped to `wrapWidth`
// when it is above 0), as the renderer lays it out.
struct TextSize {
    double width = 0, height = 0;
};
TextSize measureText(const std::string& text, double size, bool bold = false, double wrapWidth = 0);
// Whether a text field's text shows whole inside its box.
bool fitsItsBox(const rt::TextDef& def);

// The size a one-line text takes to fit a w x h box: `size`, or less down to type::fine.
double fittedSize(const std::string& words, double w, double h, double size, bool bold = false);

// A text symbol in the kit's style. With fit, the size shrinks (down the scale, never below
// type::fine) until the text fits the box on one line.
struct TextStyle {
    double size = type::body;
    std::uint32_t color = 0x2b2622;
    bool bold = false;
    rt::TextDef::Align align = rt::TextDef::Align::Center;
    bool fit = true;
    bool wrap = false;
};
std::string text(MovieBuilder& mb, const std::string& words, double w, double h, const TextStyle& style = {});

}  // namespace art::draw
