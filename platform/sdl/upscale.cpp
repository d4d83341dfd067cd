/*
 * Enlarges a drawing into the window's pixel memory with Cairo. The requested rectangles are cut
 * into bands of rows, and each band becomes a separate job for the shared painters; the scale and
 * filter are chosen once for all of them.
 */
#include "platform/sdl/upscale.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>

#include "platform/render/painters.h"

namespace rt::sdl {

PixelRect reachInWindow(const PixelRect& r, double kx, double ky, int width, int height) {
    // One drawn pixel is added on each side before scaling, then the edges are rounded outwards.
    // At a factor of 1.5, columns 10 to 14 reach window columns 13 to 23.
    int l = std::max(0, static_cast<int>(std::floor((r.x - 1) * kx)));
    int t = std::max(0, static_cast<int>(std::floor((r.y - 1) * ky)));
    int rr = std::min(width, static_cast<int>(std::ceil((r.right() + 1) * kx)));
    int b = std::min(height, static_cast<int>(std::ceil((r.bottom() + 1) * ky)));
    return rr > l && b > t ? PixelRect{l, t, rr - l, b - t} : PixelRect{};
}

void upscale(cairo_surface_t* drawing, unsigned char* pixels, int stride, int width, int height,
             const std::vector<PixelRect>& rects) {
    constexpr int kBandRows = 96;
    unsigned char* from = cairo_image_surface_get_data(drawing);
    int fromWidth = cairo_image_surface_get_width(drawing), fromHeight = cairo_image_surface_get_height(drawing);
    int fromStride = cairo_image_surface_get_stride(drawing);
    double kx = static_cast<double>(width) / fromWidth, ky = static_cast<double>(height) / fromHeight;
    // Both axes must divide evenly, though their factors may differ.
    bool whole = width % fromWidth == 0 && height % fromHeight == 0;
    cairo_filter_t filter = whole ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR;
    // Each band has surfaces of its own over the same memory: the drawing is only read, and
    // no two bands write the same pixel.
    std::vector<std::function<void()>> work;
    // The rectangles must not overlap, or two bands could write the same pixel. One of 200 rows
    // gives bands of 96, 96 and 8.
    for (const PixelRect& r : rects)
        for (int y = r.y; y < r.bottom(); y += kBandRows) {
            PixelRect band{r.x, y, r.width, std::min(kBandRows, r.bottom() - y)};
            // Captures by value, because the jobs run after the loop's band is gone.
            work.emplace_back([=] {
                cairo_surface_t* source =
                    cairo_image_surface_create_for_data(from, CAIRO_FORMAT_RGB24, fromWidth, fromHeight, fromStride);
                cairo_surface_t* target = cairo_image_surface_create_for_data(
                    pixels + static_cast<std::ptrdiff_t>(band.y) * stride, CAIRO_FORMAT_RGB24, width, band.height, stride);
                cairo_t* cr = cairo_create(target);
                // The target's memory starts at the band's first row, so window coordinates are
                // shifted up by that much. The clip is set before the scale because the band is in
                // window pixels.
                cairo_translate(cr, 0, -band.y);
                cairo_rectangle(cr, band.x, band.y, band.width, band.height);
                cairo_clip(cr);
                cairo_scale(cr, kx, ky);
                cairo_set_source_surface(cr, source, 0, 0);
                cairo_pattern_set_filter(cairo_get_source(cr), filter);
                // Bilinear filtering at the border looks past the drawing; repeating the edge
                // pixels keeps the border from fading.
                cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
                cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
                cairo_paint(cr);
                cairo_destroy(cr);
                cairo_surface_flush(target);
                cairo_surface_destroy(target);
                cairo_surface_destroy(source);
            });
        }
    Painters::shared().runAll(work);
}

}  // namespace rt::sdl
