// Pictures for the window tests: PNG files (the headless driver's screenshots) read and
// written with Cairo, and the comparison of two pictures with a small tolerance.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/window/x_screen.h"

namespace rt::testing {

// The PNG's pixels over black, as a window shows a picture with transparent parts.
inline std::optional<Picture> readPng(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    std::optional<Picture> result;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(s);
        Picture p;
        p.width = cairo_image_surface_get_width(s);
        p.height = cairo_image_surface_get_height(s);
        int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        p.rgb.resize(static_cast<size_t>(p.width) * p.height);
        // Cairo keeps colours premultiplied: a pixel's colour is already the colour over black.
        for (int y = 0; y < p.height; ++y) {
            auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
            for (int x = 0; x < p.width; ++x) p.rgb[static_cast<size_t>(y) * p.width + x] = row[x] & 0xFFFFFF;
        }
        result = std::move(p);
    }
    cairo_surface_destroy(s);
    return result;
}

inline bool writePng(const Picture& p, const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, p.width, p.height);
    bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
    if (ok) {
        cairo_surface_flush(s);
        int stride = cairo_image_surface_get_stride(s);
        unsigned char* data = cairo_image_surface_get_data(s);
        for (int y = 0; y < p.height; ++y)
            std::copy_n(&p.rgb[static_cast<size_t>(y) * p.width], p.width,
                        reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride));
        cairo_surface_mark_dirty(s);
        ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    }
    cairo_surface_destroy(s);
    return ok;
}

// How far one picture is from another: the pixels with a channel off by more than the
// tolerance, and the largest channel difference anywhere.
struct Difference {
    bool sameSize = false;
    long offPixels = 0;
    int largest = 0;
    std::string describe() const {
        if (!sameSize) return "the pictures differ in size";
        return std::to_string(offPixels) + " pixels off, largest channel difference " + std::to_string(largest);
    }
};

inline Difference compare(const Picture& a, const Picture& b, int tolerance) {
    Difference d;
    d.sameSize = a.width == b.width && a.height == b.height;
    if (!d.sameSize) return d;
    for (size_t i = 0; i < a.rgb.size(); ++i) {
        int worst = 0;
        for (int shift : {0, 8, 16})
            worst = std::max(worst, std::abs(int(a.rgb[i] >> shift & 0xFF) - int(b.rgb[i] >> shift & 0xFF)));
        d.largest = std::max(d.largest, worst);
        if (worst > tolerance) ++d.offPixels;
    }
    return d;
}

}  // namespace rt::testing
