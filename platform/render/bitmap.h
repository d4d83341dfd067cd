// An off-screen bitmap of 32-bit pixels (alpha, red, green, blue) that display objects are
// drawn into, with exact per-channel colour transforms and blends, and a search for the
// pixels of one colour. The pixel-exact overlap test of dragged pieces works on these.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/geom.h"

namespace rt {

class DisplayObject;

enum class BlendMode {
    Normal,      // the drawn pixel over the one there
    Difference,  // each colour channel becomes |there - drawn|
};

class BitmapData {
public:
    // Size limits: at most 8191 pixels a side and 16,777,215 in all.
    static constexpr int kMaxSide = 8191;
    static constexpr long kMaxPixels = 16777215;

    // A size outside the limits (or below 1) makes an empty bitmap: valid() is false, it has
    // no pixels, and every operation on it does nothing. An opaque bitmap's alpha is always
    // 255, whatever is written into it.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
    ~BitmapData();
    BitmapData(const BitmapData& o);
    BitmapData& operator=(const BitmapData& o);

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    bool valid() const { return width_ > 0; }

    // ARGB, not premultiplied; 0 outside the bitmap.
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);
    // Fills the part of r (rounded to whole pixels) inside the bitmap.
    void fillRect(const Rect& r, std::uint32_t argb);

    // Draws the source's subtree through m, as if the source stood at the bitmap's origin
    // with no transform, alpha, colour transform or filters of its own (its own visibility
    // is ignored too; hidden children stay hidden). Figures are drawn without smoothing, so a
    // pixel is covered or not: covered when its centre is inside a figure. The colour
    // transform applies to every drawn colour, per channel: new = old * multiplier + offset,
    // rounded and clamped to 0..255, so an offset of +255 on alpha makes every figure opaque,
    // a fully transparent one included. Uncovered pixels keep what the bitmap had.
    void draw(const DisplayObject& source, const Matrix& m = {}, const ColorTransform* ct = nullptr,
              BlendMode blend = BlendMode::Normal);

    // The smallest rectangle holding every pixel where (pixel & mask) == color (with
    // findColor false: != color); (0, 0, 0, 0) when there is none.
    Rect getColorBoundsRect(std::uint32_t mask, std::uint32_t color, bool findColor = true) const;

    bool writePng(const std::string& path) const;

private:
    void blendPixel(std::uint32_t& there, std::uint32_t drawn, BlendMode blend) const;
    std::uint32_t stored(std::uint32_t argb) const { return transparent_ ? argb : argb | 0xFF000000u; }
    cairo_surface_t* scratch();

    int width_ = 0, height_ = 0;
    bool transparent_ = true;
    std::vector<std::uint32_t> pixels_;  // row by row
    cairo_surface_t* scratch_ = nullptr;  // where draw() renders the source first
};

}  // namespace rt
