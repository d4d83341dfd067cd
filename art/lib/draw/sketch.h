// The pen of the drawing kit: a shape being drawn, figure by figure, in flat tones with an
// outline, and the boxes that props and objects are drawn in.
//
//   draw::Sketch s;
//   draw::Box b{{100, 200, 300, 400}};          // a prop's box on the stage or in its clip
//   s.round(b.r(10, 0, 80, 100), 6, pal.wood);  // a door leaf, in percent of the box
//   std::string id = s.shape(mb, "kit/door/...");
//
// A figure is drawn with the current outline (the kit's ink, 2 px, unless changed). Shapes
// are symbols made once per id, so equal props drawn twice are one symbol.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "art/lib/builder.h"
#include "platform/runtime/geom.h"
#include "platform/runtime/symbol.h"

namespace art::draw {

// The outline colour of every drawing: a warm near-black, softer than pure black.
inline constexpr std::uint32_t kInk = 0x2b2622;
inline constexpr std::uint32_t kWhite = 0xffffff;
inline constexpr std::uint32_t kBlack = 0x000000;

// Blends two colours: t = 0 gives a, t = 1 gives b.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t);
inline std::uint32_t darker(std::uint32_t c, double by = 0.25) { return mix(c, kBlack, by); }
inline std::uint32_t lighter(std::uint32_t c, double by = 0.3) { return mix(c, kWhite, by); }
// How far apart two colours stand for the eye: the ratio of their relative luminances (with
// the usual flare of 0.05), 1 for equal colours, 21 for black on white.
double contrastRatio(std::uint32_t a, std::uint32_t b);
// Words on a ground of this colour: white, or the ink where white would not stand out (3:1).
std::uint32_t wordsOn(std::uint32_t ground);

// A rectangle to draw in, addressed in percent of its width and height: at(50, 50) is its
// middle. Props take any box; objects take a square one.
struct Box {
    rt::Rect area;

    rt::Point at(double u, double v) const { return {area.x + u * area.width / 100, area.y + v * area.height / 100}; }
    rt::Rect r(double u, double v, double w, double h) const {
        return {area.x + u * area.width / 100, area.y + v * area.height / 100, w * area.width / 100,
                h * area.height / 100};
    }
    std::vector<rt::Point> pts(std::initializer_list<std::pair<double, double>> uv) const;
    // A length in percent of the box's smaller side (outline widths, radii).
    double len(double p) const { return p * std::min(area.width, area.height) / 100; }
};

// Points along an elliptic arc around c, from a0 to a1 degrees (0 is to the right, 90 down).
std::vector<rt::Point> arc(rt::Point c, double rx, double ry, double a0, double a1, int steps = 12);

class Sketch {
public:
    // The outline of the figures that follow.
    Sketch& outline(std::uint32_t rgb = kInk, double width = 2);
    Sketch& noOutline();

    Sketch& rect(rt::Rect r, std::uint32_t fill, double alpha = 1);
    Sketch& round(rt::Rect r, double radius, std::uint32_t fill, double alpha = 1);
    Sketch& ellipse(rt::Rect r, std::uint32_t fill, double alpha = 1);
    Sketch& circle(rt::Point c, double radius, std::uint32_t fill, double alpha = 1);
    Sketch& polygon(std::vector<rt::Point> points, std::uint32_t fill, double alpha = 1);
    // An open line (no fill) in its own colour and width.
    Sketch& line(std::vector<rt::Point> points, std::uint32_t color, double width, double alpha = 1);
    // A stroked figure without fill.
    Sketch& frame(rt::Rect r, std::uint32_t color, double width, double radius = 0);
    // The soft shadow a thing standing on the floor throws: stacked translucent ellipses
    // under the bottom of r (drawn first, without outline).
    Sketch& shadow(rt::Rect r);
    // Shades the figure drawn last: its fill runs from its own colour at its top (or its left
    // side) to `to` at its bottom (or right side). The light of the rooms falls from above and
    // from the left, so a shade darkens toward the bottom or the right.
    Sketch& shadeDown(std::uint32_t to);
    Sketch& shadeRight(std::uint32_t to);
    // An area that takes presses and shows nothing.
    Sketch& hitArea(rt::Rect r);

    bool empty() const { return def_.paths.empty(); }
    const rt::ShapeDef& def() const { return def_; }
    // The shape symbol of this drawing under id (made once per movie).
    std::string shape(MovieBuilder& mb, const std::string& id) const;

private:
    rt::Path& add(rt::Path p, bool filled, std::uint32_t fill, double alpha);
    rt::ShapeDef def_;
    rt::Stroke stroke_{true, kInk, 1, 2};
};

}  // namespace art::draw
