/*
 * Holds an image as rows of plain (not premultiplied) ARGB pixels and draws display objects into
 * it. draw() renders the source with cairo onto a cleared scratch surface, turns each touched
 * pixel back to plain ARGB and blends it into pixels_. writePng() goes the other way and
 * premultiplies a copy for cairo. draw(), fillRect() and writePng() ask valid() first, as the
 * constructor leaves a bitmap without pixels when it refuses the size.
 */
#include "platform/render/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/runtime/display_object.h"
#include "platform/render/renderer.h"

namespace rt {

namespace {

// Bitmaps are short-lived; one renderer per thread keeps its text layouts between them.
Renderer& painter() {
    thread_local Renderer r;
    return r;
}

// A matrix that is not finite or cannot be inverted would put the cairo context into an error
// state.
bool drawable(const Matrix& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty) && m.invertible();
}

std::uint32_t byteAt(std::uint32_t v, int shift) { return (v >> shift) & 0xFF; }

// A rendered pixel (premultiplied) back to plain ARGB.
std::uint32_t plainPixel(std::uint32_t p) {
    // Adding a / 2 rounds to nearest: alpha 128 with component 64 gives (16320 + 64) / 128 = 128.
    // Alpha must not be 0, which would divide by zero; draw() skips such pixels.
    std::uint32_t a = p >> 24;
    if (a == 255) return p;
    auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return a << 24 | un(byteAt(p, 16)) << 16 | un(byteAt(p, 8)) << 8 | un(byteAt(p, 0));
}

std::uint32_t premultiplied(std::uint32_t p) {
    std::uint32_t a = p >> 24;
    // Rounds to nearest as well: component 128 at alpha 128 gives 16511 / 255 = 64, which
    // plainPixel() turns back into 128.
    auto pm = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | pm(byteAt(p, 16)) << 16 | pm(byteAt(p, 8)) << 8 | pm(byteAt(p, 0));
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : transparent_(transparent) {
    // The sides are tested first, so the product is taken only for sides within kMaxSide.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide ||
        static_cast<long>(width) * height > kMaxPixels)
        return;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * height, stored(fillColor));
}

BitmapData::~BitmapData() {
    if (scratch_) cairo_surface_destroy(scratch_);
}

// The scratch surface is not copied, as two owners would both destroy it; the copy gets its own
// when it first draws.
BitmapData::BitmapData(const BitmapData& o)
    : width_(o.width_), height_(o.height_), transparent_(o.transparent_), pixels_(o.pixels_) {}

BitmapData& BitmapData::operator=(const BitmapData& o) {
    if (this == &o) return *this;
    // The old surface has the old size, and scratch() does not check the size of one it already
    // has.
    if (scratch_) cairo_surface_destroy(scratch_);
    scratch_ = nullptr;
    width_ = o.width_;
    height_ = o.height_;
    transparent_ = o.transparent_;
    pixels_ = o.pixels_;
    return *this;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = stored(argb);
}

void BitmapData::fillRect(const Rect& r, std::uint32_t argb) {
    if (!valid() || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) ||
        !std::isfinite(r.height))
        return;
    // Rounds the two edges, not the size, so rectangles that share an edge neither overlap nor
    // leave a gap: x 0.4 with width 1.2 covers columns 0 and 1. The clamp comes before the cast,
    // because converting an out-of-range double to int is undefined.
    auto edge = [](double v, int limit) { return static_cast<int>(std::clamp(std::round(v), 0.0, double(limit))); };
    int x0 = edge(r.x, width_), x1 = edge(r.x + r.width, width_);
    int y0 = edge(r.y, height_), y1 = edge(r.y + r.height, height_);
    std::uint32_t v = stored(argb);
    for (int y = y0; y < y1; ++y)
        std::fill(pixels_.begin() + static_cast<long>(y) * width_ + x0,
                  pixels_.begin() + static_cast<long>(y) * width_ + x1, v);
}

// Made on first use and kept for later draws. On failure cairo returns an error surface, not null,
// so draw() checks the status.
cairo_surface_t* BitmapData::scratch() {
    if (!scratch_) scratch_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    return scratch_;
}

void BitmapData::draw(const DisplayObject& source, const Matrix& m, const ColorTransform* ct, BlendMode blend) {
    if (!valid() || !drawable(m)) return;
    cairo_surface_t* surface = scratch();
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return;
    cairo_t* cr = cairo_create(surface);
    // Wipes what the previous draw left on the shared surface; the operator must then go back to
    // OVER or the source would erase too.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_transform(cr, &cm);
    painter().drawContent(source, cr, ct ? *ct : ColorTransform{});
    cairo_destroy(cr);
    // cairo may hold back drawing until a flush, so this comes before the pixels are read
    // directly.
    cairo_surface_flush(surface);

    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height_; ++y) {
        // Rows are found by stride, which may be larger than the width in bytes.
        auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<long>(y) * stride);
        std::uint32_t* out = &pixels_[static_cast<size_t>(y) * width_];
        // Pixels with alpha 0 were not drawn on and keep their value in every blend mode.
        for (int x = 0; x < width_; ++x)
            if (row[x] >> 24) blendPixel(out[x], plainPixel(row[x]), blend);
    }
}

// Separable blending of plain (not premultiplied) pixels: where both are opaque the result
// is exactly the blend of the two colours.
void BitmapData::blendPixel(std::uint32_t& there, std::uint32_t drawn, BlendMode blend) const {
    std::uint32_t sa = drawn >> 24;
    // An opaque bitmap counts as fully covered, whatever alpha its pixel holds.
    std::uint32_t da = transparent_ ? there >> 24 : 255;
    auto mix = [blend](std::uint32_t d, std::uint32_t s) {
        return blend == BlendMode::Difference ? (d > s ? d - s : s - d) : s;
    };
    // Whole-number path without rounding: Difference of 200 and 50 gives exactly 150.
    if (sa == 255 && da == 255) {
        std::uint32_t out = 0xFF000000u;
        for (int shift : {16, 8, 0}) out |= mix(byteAt(there, shift), byteAt(drawn, shift)) << shift;
        there = out;
        return;
    }
    double fs = sa / 255.0, fd = da / 255.0;
    double fa = fs + fd * (1 - fs);
    if (fa <= 0) return;
    std::uint32_t out = transparent_ ? static_cast<std::uint32_t>(std::lround(fa * 255)) << 24 : 0xFF000000u;
    for (int shift : {16, 8, 0}) {
        double d = byteAt(there, shift), s = byteAt(drawn, shift);
        // Weighs three shares: the drawn colour alone, the blend where both cover, and the old
        // colour alone. Dividing by the joint alpha makes the result plain again. White at alpha
        // 128 over opaque black gives 128 per component.
        double c = (fs * (1 - fd) * s + fs * fd * mix(byteAt(there, shift), byteAt(drawn, shift)) +
                    (1 - fs) * fd * d) / fa;
        out |= static_cast<std::uint32_t>(std::clamp(std::lround(c), 0L, 255L)) << shift;
    }
    there = out;
}

Rect BitmapData::getColorBoundsRect(std::uint32_t mask, std::uint32_t color, bool findColor) const {
    // The bounds start crossed, so the first hit sets all four, and r stays -1 if there is none.
    int l = width_, t = height_, r = -1, b = -1;
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* row = &pixels_[static_cast<size_t>(y) * width_];
        for (int x = 0; x < width_; ++x) {
            // With findColor false the pixels that differ count: mask 0xFF000000 and color 0 then
            // bound everything not fully transparent. `color` is compared unmasked, so bits
            // outside the mask match nothing.
            if (((row[x] & mask) == color) != findColor) continue;
            l = std::min(l, x);
            r = std::max(r, x);
            t = std::min(t, y);
            b = std::max(b, y);
        }
    }
    if (r < 0) return {};
    // Both ends are included: hits in columns 2 to 4 give x 2 and width 3.
    return {double(l), double(t), double(r - l + 1), double(b - t + 1)};
}

bool BitmapData::writePng(const std::string& path) const {
    if (!valid()) return false;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<long>(y) * stride);
        for (int x = 0; x < width_; ++x) row[x] = premultiplied(pixels_[static_cast<size_t>(y) * width_ + x]);
    }
    // Tells cairo that its memory was written directly, so that the PNG is made from these pixels.
    cairo_surface_mark_dirty(s);
    bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace rt
