#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/upscale.h"

namespace rt::sdl {
namespace {

constexpr std::uint32_t kUntouched = 0x00ABCDEF;

// A drawing whose every pixel has a colour of its own.
cairo_surface_t* numberedDrawing(int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    auto* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<std::uint32_t*>(data + y * cairo_image_surface_get_stride(s))[x] =
                static_cast<std::uint32_t>(y * 1000 + x + 1);
    cairo_surface_mark_dirty(s);
    return s;
}

std::uint32_t at(cairo_surface_t* s, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                   y * cairo_image_surface_get_stride(s))[x] &
           0xFFFFFF;
}

// The window's pixels, each row padded as a window surface's pitch may be.
struct WindowPixels {
    WindowPixels(int w, int h) : width(w), height(h), stride((w + 3) * 4), bytes(static_cast<size_t>(stride) * h) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixel(x, y) = kUntouched;
    }
    std::uint32_t& pixel(int x, int y) { return reinterpret_cast<std::uint32_t*>(bytes.data() + y * stride)[x]; }
    int width, height, stride;
    std::vector<unsigned char> bytes;
};

// A whole factor repeats each drawn pixel, in every band, within the rectangles only.
TEST(Upscale, AWholeFactorRepeatsEachPixelWithinTheRectanglesAsked) {
    struct Case {
        const char* what;
        int drawnW, drawnH, factor;
        std::vector<PixelRect> rects;  // window pixels
    };
    const std::vector<Case> cases = {
        {"all of it, twice each way", 6, 4, 2, {{0, 0, 12, 8}}},
        {"all of it, three times, in several bands", 20, 100, 3, {{0, 0, 60, 300}}},
        {"two rectangles", 20, 100, 2, {{3, 5, 9, 7}, {20, 150, 20, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cairo_surface_t* drawing = numberedDrawing(c.drawnW, c.drawnH);
        WindowPixels window(c.drawnW * c.factor, c.drawnH * c.factor);
        upscale(drawing, window.bytes.data(), window.stride, window.width, window.height, c.rects);
        int wrong = 0;
        for (int y = 0; y < window.height; ++y)
            for (int x = 0; x < window.width; ++x) {
                bool asked = false;
                for (const PixelRect& r : c.rects) asked = asked || (x >= r.x && x < r.right() && y >= r.y && y < r.bottom());
                std::uint32_t want = asked ? at(drawing, x / c.factor, y / c.factor) : kUntouched;
                wrong += (window.pixel(x, y) & 0xFFFFFF) != (want & 0xFFFFFF);
            }
        EXPECT_EQ(wrong, 0);
        cairo_surface_destroy(drawing);
    }
}

// Any other factor filters: a plain drawing stays plain, and every pixel asked is written.
TEST(Upscale, AnotherFactorFiltersEveryPixelAsked) {
    cairo_surface_t* drawing = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 64, 40);
    cairo_t* cr = cairo_create(drawing);
    cairo_set_source_rgb(cr, 0x20 / 255.0, 0x80 / 255.0, 0xC0 / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    WindowPixels window(85, 53);  // 4/3 each way
    upscale(drawing, window.bytes.data(), window.stride, window.width, window.height, {{0, 0, 85, 53}});
    int wrong = 0;
    for (int y = 0; y < window.height; ++y)
        for (int x = 0; x < window.width; ++x) wrong += (window.pixel(x, y) & 0xFFFFFF) != 0x2080C0;
    EXPECT_EQ(wrong, 0);
    cairo_surface_destroy(drawing);
}

// A drawn rectangle reaches the window's pixels it covers scaled up, a drawn pixel more on
// each side (the filter's reach), within the window.
TEST(Upscale, ADrawnRectangleReachesItsScaledPlaceAndThePixelAround) {
    struct Case {
        const char* what;
        PixelRect drawn;
        double kx, ky;
        PixelRect window;
    };
    const std::vector<Case> cases = {
        {"twice each way", {10, 20, 5, 4}, 2, 2, {18, 38, 14, 12}},
        {"at the window's corner", {0, 0, 3, 3}, 2, 2, {0, 0, 8, 8}},
        {"at its far edge", {1916, 1076, 4, 4}, 2, 2, {3830, 2150, 10, 10}},
        {"by 4/3", {3, 3, 3, 3}, 4.0 / 3, 4.0 / 3, {2, 2, 8, 8}},
        {"outside the window", {2000, 10, 5, 5}, 2, 2, {}},
    };
    for (const Case& c : cases) {
        PixelRect r = reachInWindow(c.drawn, c.kx, c.ky, 3840, 2160);
        EXPECT_EQ(r.x, c.window.x) << c.what;
        EXPECT_EQ(r.y, c.window.y) << c.what;
        EXPECT_EQ(r.width, c.window.width) << c.what;
        EXPECT_EQ(r.height, c.window.height) << c.what;
    }
}

}  // namespace
}  // namespace rt::sdl
